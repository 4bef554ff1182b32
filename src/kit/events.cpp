#include "kit/events.h"

#include <atomic>

#include "host/input.h"
#include "host/memory.h"

namespace photometer::kit {
namespace {

std::atomic<int> mouse_flag = 0;

bool GetMouseEvent(MouseEvent* event) {
    if ((mouse_flag & (host::kLeftDown | host::kRightDown | host::kMouseMoved)) == 0) return false;
    const int flags = mouse_flag.exchange(0);
    event->at = pointerPosition();
    event->kind = flags & host::kLeftDown    ? MouseEvent::kLeftPress
                  : flags & host::kRightDown ? MouseEvent::kRightPress
                                             : MouseEvent::kMovement;
    return true;
}

template <typename Record>
int runChosen(KeyCode code, std::span<Record* const> records) {
    for (int i = 0; i < std::ssize(records); ++i) {
        Record* record = records[i];
        if (record->active && record->callback != nullptr && chooses(code, record->hotKey, record->area)) {
            const host::HiddenPointer hidden;
            record->callback(record);
            return i;
        }
    }
    return -1;
}

}  // namespace

MouseEvent catch_a_mouse;

void MouseCallback(int flags) {
    mouse_flag |= flags;
}

void lock_my_mouse() {
    host::lockInMemory(mouse_flag);
    host::lockCode(MouseCallback);
}

Point pointerPosition() {
    const host::Pointer pointer = host::pointer();
    return {pointer.x, pointer.y};
}

KeyCode getSscanCodeLast() {
    KeyCode last = 0;
    while (host::keyWaiting()) last = host::takeKey();
    return last;
}

bool ClickOrPress(MouseEvent* event, KeyCode* code) {
    *code = getSscanCodeLast();
    return *code != 0 || GetMouseEvent(event);
}

bool Double_Click() {
    return catch_a_mouse.kind == MouseEvent::kLeftPress;
}

bool chooses(KeyCode code, KeyCode hotKey, Rect area) {
    return code != 0 ? code == hotKey : Double_Click() && area.holdsStrictly(catch_a_mouse.at);
}

int ScanButtons(KeyCode code, ButtonList buttons) {
    return runChosen(code, buttons);
}

int ScanWindows(KeyCode code, WindowList windows) {
    return runChosen(code, windows);
}

}  // namespace photometer::kit
