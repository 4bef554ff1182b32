#include "kit/line_editor.h"

#include "host/clock.h"
#include "host/console.h"
#include "host/text.h"
#include "kit/drawing.h"
#include "kit/events.h"
#include "kit/variant.h"

namespace photometer::kit {
namespace {

bool isPrintable(KeyCode code) {
    return host::characterOf(code) >= 0x20 && host::characterOf(code) <= 0x7F;
}

KeyCode waitForKey() {
    while (!host::keyWaiting()) host::idle();
    return getSscanCodeLast();
}

struct Edit {
    std::string InputText;
    std::size_t cursor = 0;
    bool inserting = true;
    bool firstKey = true;  // the first character typed replaces the whole text
};

void typeCharacter(Edit& edit, char character) {
    if (edit.firstKey) edit = {.InputText = "", .firstKey = false};
    const bool lengthens = edit.inserting || edit.cursor == edit.InputText.size();
    if (lengthens && edit.InputText.size() == Text::kCapacity) return host::bell();
    edit.InputText.replace(edit.cursor++, lengthens ? 0 : 1, 1, character);
}

void moveOrDelete(Edit& edit, KeyCode code) {
    const std::size_t length = edit.InputText.size();
    edit.firstKey = false;
    switch (code) {
        case host::kRight: edit.cursor = std::min(edit.cursor + 1, length); break;
        case host::kLeft: edit.cursor -= edit.cursor > 0 ? 1 : 0; break;
        case host::kHome: edit.cursor = 0; break;
        case host::kEnd: edit.cursor = length; break;
        case host::kInsert: edit.inserting = !edit.inserting; break;
        case host::kDelete:
            edit.cursor = std::min(edit.cursor, length - 1);
            edit.InputText.erase(edit.cursor, 1);
            break;
        default: break;
    }
}

void applyKey(Edit& edit, KeyCode code) {
    if (code == host::kBackspace) {
        if (edit.cursor > 0) edit.InputText.erase(--edit.cursor, 1);
    } else if (host::characterOf(code) == 0) {
        if (!edit.InputText.empty()) moveOrDelete(edit, code);
    } else if (isPrintable(code)) {
        typeCharacter(edit, static_cast<char>(host::characterOf(code)));
    }
}

// A text longer than the field scrolls, so that the cursor stays in sight. Drawing in white erases.
void drawEdit(const Edit& edit, std::size_t width, Point at, int colour) {
    const std::size_t first = edit.cursor > width ? edit.cursor - width : 0;
    drawText(screen, edit.InputText.substr(first, width), at, colour);
    drawText(screen, "_", {at.x + static_cast<int>(edit.cursor - first) * wdth, at.y + 1}, colour);
}

Text TextInput(const Text& initial, int width, Point at) {
    Edit edit{initial.str()};
    while (true) {
        drawEdit(edit, width, at, kBlack);
        const KeyCode code = waitForKey();
        drawEdit(edit, width, at, kWhite);
        if (code == host::kEnter) return edit.InputText;
        if (code == host::kEscape) return initial;
        applyKey(edit, code);
    }
}

Text CharInput(const Text& initial) {
    const KeyCode code = waitForKey();
    return isPrintable(code) ? std::string(1, static_cast<char>(host::characterOf(code))) : initial;
}

Rect textArea(const Window& window) {
    const Rect inner = window.area.inset(window.bevel);
    return {inner.x1 + 1, inner.y1, inner.x2 - 1, inner.y2};
}

}  // namespace

int GetText(Window* window) {
    const HiddenPointer hidden;
    const Rect area = textArea(*window);
    const int width = (area.x2 - area.x1) / wdth - 1;
    const int y = (area.y1 + area.y2 - hght) / 2;

    Rect cleared = area.inset(1);
    if (variant.clearsFieldsWider) cleared.x1 -= 1;
    fill(screen, cleared, kWhite);
    window->text = TextInput(window->text, width, {area.x1 + 1, y});

    const std::string whole = window->text.str();
    const int centredX = (area.x1 + area.x2 - static_cast<int>(whole.size()) * wdth) / 2;
    const int x = window->centred ? std::max(area.x1, centredX) : area.x1;
    fill(screen, area.inset(1), kWhite);
    drawText(screen, whole.substr(0, width + 1), {x + 1, y}, kBlack, kWhite);
    return 1;
}

int GetChar(Window* window) {
    const HiddenPointer hidden;
    const Rect area = textArea(*window);
    window->text = CharInput(window->text);
    fill(screen, area.inset(1), kWhite);
    drawText(screen, window->text.str().substr(0, 1),
             {(area.x1 + area.x2 - wdth) / 2, (area.y1 + area.y2 - hght) / 2}, kBlack);
    return 1;
}

std::string numberText(double value, int digits) {
    std::string text = host::format("%#.*g", digits, value + 0.0);  // the sum has no negative zero
    if (text.starts_with("0.") || text.starts_with("-0.")) text.erase(text.find('0'), 1);
    if (const auto point = text.find(".e"); point != text.npos) text.erase(point, 1);
    if (text.find('e') == text.npos) {
        while (text.size() > 2 && text.ends_with('0')) text.pop_back();
        if (text.ends_with('.')) text.pop_back();
    }
    return text;
}

}  // namespace photometer::kit
