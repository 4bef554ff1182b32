#pragma once

#include "kit/widgets.h"

// Polling the keyboard and the mouse, and finding the record that an event is meant for.
namespace photometer::kit {

struct MouseEvent {
    enum Kind { kMovement, kLeftPress, kRightPress };

    Point at;
    Kind kind = kMovement;
};

// The last mouse event. Keys leave it as it is.
extern MouseEvent catch_a_mouse;

// The mouse hook, which runs at interrupt time.
void MouseCallback(int flags);
void lock_my_mouse();

// Where the pointer is now.
Point pointerPosition();

// The last of the keys that are waiting, or 0. The others are dropped.
KeyCode getSscanCodeLast();
// Takes a key or, failing that, a mouse event, for which the key is 0. False when there was neither.
bool ClickOrPress(MouseEvent* event, KeyCode* code);
// Whether the last mouse event was a left press.
bool Double_Click();

// Whether a key, or with key 0 the last mouse event, chooses a record with this hot key and area.
bool chooses(KeyCode code, KeyCode hotKey, Rect area);

// Run the callback of the first record that the event chooses. They return its position, or -1.
int ScanButtons(KeyCode code, ButtonList buttons);
int ScanWindows(KeyCode code, WindowList windows);

}  // namespace photometer::kit
