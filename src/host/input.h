#pragma once

#include "host/duration.h"
#include "host/keys.h"

namespace photometer::host {

// Any thread may post a key. The program does not see it before the moment `due`.
void postKey(KeyCode code, Duration due = {});
bool keyWaiting();
// 0 when none is waiting.
KeyCode takeKey();

// The events that the mouse hook is told of.
enum MouseFlag { kMouseMoved = 1, kLeftDown = 2, kLeftUp = 4, kRightDown = 8, kRightUp = 16 };

struct Pointer {
    int x = 0;
    int y = 0;
    bool leftHeld = false;
    bool inWindow = true;  // otherwise x and y are where it was last seen there
};

Pointer pointer();
void movePointer(int x, int y);

// Holds the pointer hidden or shown for a scope, and then puts back what was before.
class PointerScope {
public:
    PointerScope(const PointerScope&) = delete;
    ~PointerScope();

protected:
    explicit PointerScope(bool shown);

private:
    bool wasShown_;
};

// Every drawing on the screen happens inside one of these.
struct HiddenPointer : PointerScope {
    HiddenPointer() : PointerScope(false) {}
};

// For a callback that waits, or runs a loop of its own: callbacks begin with the pointer hidden.
struct ShownPointer : PointerScope {
    ShownPointer() : PointerScope(true) {}
};

}  // namespace photometer::host
