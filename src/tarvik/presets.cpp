#include "tarvik/presets.h"

#include "common/preference_fields.h"
#include "common/program_files.h"
#include "common/row_list.h"
#include "host/console.h"
#include "host/text.h"
#include "host/text_files.h"
#include "kit/dialog.h"
#include "kit/events.h"
#include "kit/messages.h"
#include "tarvik/preferences.h"

namespace photometer::tarvik {
namespace {

using namespace kit;

using common::kPresetFile;
constexpr const char* kNoFile = "File doesn't exist";
constexpr int Nlines = 35;  // rows to a page

struct PresetField {
    Window* window;
    std::size_t longest;
    const char* pattern;

    std::string cutText() const { return window->text.str().substr(0, longest); }
};

// In the order of a line's words.
std::vector<PresetField> presetFields() {
    std::vector<PresetField> fields{{&output_46p, 9, "%9s "}, {&output_38p, 9, "%9s "}};
    for (Window& repetitions : common::amountFields) fields.push_back({&repetitions, 2, "%3s"});
    return fields;
}

// A line is read back word by word, so anything else would shift the fields after it.
bool isOneWord(const PresetField& field) {
    const std::string text = field.cutText();
    return !text.empty() && text.find(' ') == text.npos;
}

std::optional<std::vector<std::string>> fileRows;  // none without a file
int firstRow = 0;                                  // of the page
bool peekup = false;

int PeekUpOptions(Window* field);

Window output_plate_O = plate({20, 60, 450, 460});
Window output_O_1{.area = {25, 65, 445, 420}, .callback = PeekUpOptions};
common::RowList page{&output_O_1};

// A longer line goes on in the next row.
void ReadOptions() {
    constexpr std::size_t kLongestRow = 79;
    fileRows.reset();
    host::TextReader option_file(kPresetFile);
    if (option_file) fileRows.emplace();
    while (const auto text = option_file.line()) {
        const std::size_t length = text->size() + (option_file.lineWasEnded() ? 1 : 0);
        for (std::size_t at = 0; at < length; at += kLongestRow) {
            fileRows->push_back(text->substr(at, kLongestRow));
        }
    }
}

// Past the end of the file the page is empty.
void DispleyOnePage(int first) {
    if (!fileRows) return Message(kNoFile);
    firstRow = first;
    const auto begin = fileRows->begin() + first;
    common::DispleyNames(page, {begin, begin + std::min<std::ptrdiff_t>(Nlines, fileRows->end() - begin)});
    common::HighlightRow(page, 0);
}

int PageUpO(Button* button) {
    const Pressed look{*button};
    DispleyOnePage(std::max(0, firstRow - Nlines));
    return 1;
}

int PageDownO(Button* button) {
    const Pressed look{*button};
    DispleyOnePage(firstRow + static_cast<int>(page.rows.size()));
    return 1;
}

// The loop's hook still runs in this pass, and moves the highlight to where the click was.
int PeekUpOptions(Window* /*field*/) {
    peekup = true;
    goPlate1 = false;
    return 1;
}

void HighlightOption(KeyCode code) {
    common::followFocus(page, code);
}

Button key_O_1{.hotKey = host::kPageUp, .area = {180, 430, 240, 450}, .label = "PgU", .callback = PageUpO};
Button key_O_2{
    .hotKey = host::kPageDown, .area = {245, 430, 305, 450}, .label = "PgD", .callback = PageDownO};
Button key_O_3 = cancelButton({310, 430, 370, 450});
Window* const wo[] = {&output_plate_O, &output_O_1};
Button* const bo[] = {&key_O_1, &key_O_2, &key_O_3};

// Returns the row that was picked.
std::optional<std::string> Options() {
    peekup = false;
    page.rows.clear();
    const OpenDialog dialog({wo, bo});
    ReadOptions();
    DispleyOnePage(0);
    dialog.run(HighlightOption);

    // The Preferences dialog goes on, and the click that ended this one is used up.
    goPlate1 = true;
    catch_a_mouse.kind = MouseEvent::kMovement;
    const auto row = common::highlightedRow(page);
    return peekup && row ? std::optional(page.rows[*row]) : std::nullopt;
}

}  // namespace

int AddButton(Button* button) {
    const Pressed look{*button};
    const std::vector<PresetField> fields = presetFields();
    if (!std::ranges::all_of(fields, isOneWord)) {
        Message("Not added: a field is empty or holds a blank");
        return 1;
    }
    std::string preset;
    for (const PresetField& field : fields) {
        text_in_window(field.cutText(), field.window);
        preset += host::format(field.pattern, field.window->text.c_str());
    }
    if (!host::appendToFile(kPresetFile, preset + '\n')) Message(kNoFile);
    for (const int hertz : {3000, 2000, 1000, 500, 300, 100}) host::tone(hertz, 100);
    return 1;
}

int ReadButton(Button* button) {
    const Pressed look{*button};
    const std::string preset = Options().value_or("");
    const auto values = host::words(preset);
    const std::vector<PresetField> fields = presetFields();
    for (std::size_t i = 0; i < std::min(values.size(), fields.size()); ++i)
        text_in_window(values[i], fields[i].window);
    return 1;
}

}  // namespace photometer::tarvik
