/*
 * Queues posted keys under a lock, hands them out in order once they are due, and passes pointer
 * calls on to the machine.
 */
#include "host/input.h"

#include <deque>
#include <mutex>

#include "host/machine.h"

namespace photometer::host {
namespace {

struct PostedKey {
    KeyCode code;
    Duration due;
};

std::mutex keysLock;
std::deque<PostedKey> keys;
bool pointerShown = true;

void setPointerShown(bool shown) {
    if (shown != pointerShown) machine().showPointer(shown);
    pointerShown = shown;
}

}  // namespace

void postKey(KeyCode code, Duration due) {
    {
        const std::lock_guard lock(keysLock);
        keys.push_back({code, due});
    }
    machine().wake();
}

bool keyWaiting() {
    const std::lock_guard lock(keysLock);
    // Only the front counts: a key that is not yet due holds back those behind it, so that keys
    // keep their order.
    return !keys.empty() && keys.front().due <= machine().now();
}

KeyCode takeKey() {
    // keyWaiting() takes the lock itself, and the mutex is not recursive, so it has to be asked
    // before the lock is taken here.
    if (!keyWaiting()) return 0;
    const std::lock_guard lock(keysLock);
    const KeyCode code = keys.front().code;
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
