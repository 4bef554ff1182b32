/*
 * Runs the program and the test as two threads that take turns by a pair of semaphores, so the
 * state they share needs no lock. Time is a number that only stepTowards() moves. runUntil() sets
 * a deadline and a condition and gives the turn away; the program's sleep() hands it back when
 * either is met. Once the program has ended, the clock stands still.
 */
#include "support/virtual_machine.h"

#include <unistd.h>

#include <algorithm>
#include <thread>
#include <utility>

#include "host/graphics.h"
#include "host/ports.h"

namespace photometer::test {
namespace {

// What a pass of a loop that does not sleep is taken to last.
constexpr Duration kBusyPass = 10us;

void takeTurns(sem_t& other, sem_t& own) {
    sem_post(&other);
    // sem_wait also returns, with an error, when a signal interrupts it; the turn has not come
    // then.
    while (sem_wait(&own) != 0) {
    }
}

}  // namespace

VirtualMachine::VirtualMachine(std::chrono::system_clock::time_point utcAtZero) : utcAtZero_(utcAtZero) {
    sem_init(&programsTurn_, 0, 0);
    sem_init(&testsTurn_, 0, 0);
    host::runOn(*this);
}

// The thread is never joined: a program that has not ended is left where it sleeps, as if it were killed.
void VirtualMachine::launch(std::function<int()> program) {
    launched_ = true;
    std::thread([this, program = std::move(program)] {
        sem_wait(&programsTurn_);
        quit(program());
    }).detach();
    // With no patience at all, this lets the program run just up to its first sleep.
    runUntil([] { return false; }, 0s);
}

void VirtualMachine::quit(int status) {
    exitStatus = status;
    sem_post(&testsTurn_);
    while (true) ::pause();
}

bool VirtualMachine::runUntil(const std::function<bool()>& condition, Duration patience) {
    deadline_ = now_ + patience;
    if (!launched_) {
        while (!condition() && now_ < deadline_)
            stepTowards(std::min(deadline_, now_ + host::kPollingInterval));
    } else if (!exitStatus) {
        awaited_ = &condition;
        takeTurns(programsTurn_, testsTurn_);
    }
    return condition();
}

void VirtualMachine::sleep(Duration atMost) {
    // Even a sleep of 0 moves the clock by 10 us, or a loop that polls for a later time would
    // never end.
    const Duration end = now_ + std::max(atMost, kBusyPass);
    if (launched_ && (now_ >= deadline_ || (*awaited_)())) takeTurns(testsTurn_, programsTurn_);
    do {
        stepTowards(end);
    } while (now_ < end && !std::exchange(woken_, false));
}

void VirtualMachine::stepTowards(Duration end) {
    const Duration nextSecond = (now_ / 1s + 1) * 1s;
    // From 2.4 s towards 5 s the first stop is 3 s, where the handlers run, unless a line event is
    // nearer. max() keeps an overdue event from turning the clock back.
    now_ = std::max(now_, std::min({end, nextSecond, host::lineWatch().nextEvent.value_or(end)}));
    if (now_ == nextSecond) {
        for (const auto handler : secondHandlers_) handler();
    }
    host::serviceLines();
}

host::Failure VirtualMachine::startGraphicsLibrary() {
    set_uformat(U_ASCII);
    install_allegro(SYSTEM_NONE, &errno, nullptr);
    return std::nullopt;
}

host::Failure VirtualMachine::openScreen(const std::string& windowTitle) {
    title = windowTitle;
    set_color_depth(8);
    screen = create_bitmap(host::kScreenWidth, host::kScreenHeight);
    clear_bitmap(screen);
    set_palette(default_palette);
    return std::nullopt;
}

host::Failure VirtualMachine::installMouse(void (*hook)(int flags)) {
    mouseHook_ = hook;
    return std::nullopt;
}

host::Pointer VirtualMachine::pointer() {
    ++pointerReads;
    return pointer_;
}

void VirtualMachine::movePointer(int x, int y) {
    pointer_.x = x;
    pointer_.y = y;
}

void VirtualMachine::mouseEvent(int x, int y, int flags) {
    movePointer(x, y);
    // An event with both flags, as Night::click() sends, leaves the button up.
    pointer_.leftHeld = (pointer_.leftHeld || flags & host::kLeftDown) && !(flags & host::kLeftUp);
    mouseHook_(flags);
}

void VirtualMachine::sound(int hertz) {
    if (hertz > 0) tones.push_back(hertz);
}

}  // namespace photometer::test
