#include "kit/dialog.h"

#include "host/clock.h"
#include "kit/clock_field.h"
#include "kit/events.h"

namespace photometer::kit {

bool goPlate1 = false;

KeyCode scan(ButtonList buttons, WindowList windows, DialogHook hook) {
    const ShownPointer shown;
    goPlate1 = true;
    while (true) {
        DispleyComputerTime();
        KeyCode code = 0;
        if (ClickOrPress(&catch_a_mouse, &code)) {
            // A key may serve a button and a field at once. After a click on a button, the last mouse
            // event may be one that answered a message box, and is not meant for the fields.
            if (ScanButtons(code, buttons) < 0 || code != 0) ScanWindows(code, windows);
        }
        if (hook != nullptr) hook(code);
        if (!goPlate1) return code;
        host::idle();
    }
}

OpenDialog::OpenDialog(const Dialog& dialog) : dialog_(dialog), pointerWas_(catch_a_mouse.at) {
    const HiddenPointer hidden;
    beneath_ = DrawShadow(dialog.windows.front());
    draw_plate1(dialog.windows, dialog.buttons);
    PlateText(dialog.labels);
    for (const Line& separator : dialog.lines) draw_line(&separator);
}

OpenDialog::~OpenDialog() {
    const HiddenPointer hidden;
    drawLight(beneath_);
    host::movePointer(pointerWas_.x, pointerWas_.y);
}

void OpenDialog::showValues() const {
    const HiddenPointer hidden;
    for (Window* field : dialog_.windows.subspan(1)) {
        field->state == kNoMark ? text_in_window(field->text, field) : Mark(field);
    }
}

void OpenDialog::run(DialogHook hook) const {
    scan(dialog_.buttons, dialog_.windows.subspan(1), hook);
}

void runDialog(const Dialog& dialog) {
    const OpenDialog open(dialog);
    open.showValues();
    open.run();
}

int CancelButton(Button* /*button*/) {
    goPlate1 = false;
    return 1;
}

int ChangeMark(Window* window) {
    window->state = 1 - window->state;
    Mark(window);
    return 1;
}

int ChangeRadioMark(Window* window) {
    for (Window* member : window->group) {
        member->state = member == window ? 1 : 0;
        Mark(member);
    }
    return 1;
}

}  // namespace photometer::kit
