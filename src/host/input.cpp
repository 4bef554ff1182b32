#include "host/input.h"

#include <deque>
#include <mutex>

#include "host/machine.h"

namespace photometer::host {
namespace {

std::mutex keysLock;
std::deque<KeyCode> keys;
bool pointerShown = true;

void setPointerShown(bool shown) {
    if (shown != pointerShown) machine().showPointer(shown);
    pointerShown = shown;
}

}  // namespace

void postKey(KeyCode code) {
    {
        const std::lock_guard lock(keysLock);
        keys.push_back(code);
    }
    machine().wake();
}

bool keyWaiting() {
    const std::lock_guard lock(keysLock);
    return !keys.empty();
}

KeyCode takeKey() {
    const std::lock_guard lock(keysLock);
    if (keys.empty()) return 0;
    const KeyCode code = keys.front();
    keys.pop_front();
    return code;
}

Pointer pointer() {
    return machine().pointer();
}

void movePointer(int x, int y) {
    machine().movePointer(x, y);
}

PointerScope::PointerScope(bool shown) : wasShown_(pointerShown) {
    setPointerShown(shown);
}

PointerScope::~PointerScope() {
    setPointerShown(wasShown_);
}

}  // namespace photometer::host
