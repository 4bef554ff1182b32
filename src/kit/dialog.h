#pragma once

#include "kit/painters.h"
#include "kit/widgets.h"

namespace photometer::kit {

// The one run flag of all modal loops; a callback closes its dialog by clearing it. A dialog or message box
// opened from a callback therefore closes the outer dialog too, unless the callback sets the flag again.
extern bool goPlate1;

// Called at the end of every pass, with that pass's key or 0.
using DialogHook = void (*)(KeyCode);

// The modal loop. Returns the key of its last pass.
KeyCode scan(ButtonList buttons, WindowList windows, DialogHook hook = nullptr);

// A dialog on the screen, its fields still empty. When this ends, the screen and the pointer are put back.
class OpenDialog {
public:
    explicit OpenDialog(const Dialog& dialog);
    OpenDialog(const OpenDialog&) = delete;
    ~OpenDialog();

    // Paints the text or the tick that each field holds.
    void showValues() const;
    void run(DialogHook hook = nullptr) const;

private:
    Dialog dialog_;
    Point pointerWas_;
    SavedArea beneath_;
};

// Opens a dialog with the values that its fields hold, and returns when it is closed.
void runDialog(const Dialog& dialog);

// Callbacks that many dialogs share.
int CancelButton(Button* button);
int ChangeMark(Window* window);
int ChangeRadioMark(Window* window);

constexpr Button cancelButton(Rect area, int (*callback)(Button*) = CancelButton) {
    return {.hotKey = altKey('c'), .area = area, .label = "Cancel", .callback = callback};
}

// A check window of 20 by 20 pixels.
constexpr Window checkMark(Point at, KeyCode hotKey, int state, int (*callback)(Window*) = ChangeMark) {
    return {.hotKey = hotKey,
            .state = state,
            .bevel = 1,
            .area = {at.x, at.y, at.x + 20, at.y + 20},
            .callback = callback};
}

}  // namespace photometer::kit
