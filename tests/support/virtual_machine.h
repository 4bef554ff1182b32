#pragma once

#include <semaphore.h>

#include <functional>
#include <string>
#include <vector>

#include "host/clock.h"
#include "host/machine.h"

namespace photometer::test {

using namespace std::chrono_literals;
using host::Duration;

// A machine whose time passes only while the program sleeps, with a screen in memory. Making one puts the
// host layer on it.
//
// A test may call into the code directly. Or it launches a whole program, which then gets a thread of its
// own; the two threads take strict turns, so that everything happens the same way every time.
class VirtualMachine final : public host::Machine {
public:
    explicit VirtualMachine(std::chrono::system_clock::time_point utcAtZero);

    // Returns when the program sleeps for the first time.
    void launch(std::function<int()> program);
    // Lets time pass until the condition holds, the patience is over, or the program has ended. The condition
    // is looked at whenever the program sleeps. Returns whether it holds.
    bool runUntil(const std::function<bool()>& condition, Duration patience);
    std::optional<int> exitStatus;

    // Moves the pointer and tells the program's mouse hook.
    void mouseEvent(int x, int y, int flags);
    long pointerReads = 0;

    std::string console;
    std::string errorStream;
    std::string title;
    std::vector<int> tones;  // in Hz
    // Decides for every change to the disk whether it succeeds.
    std::function<bool(const std::string& path)> disk;
    bool secondNames = true;  // as a folder without hard links, or a file of another user's, would refuse

    Duration now() override { return now_; }
    std::chrono::system_clock::time_point universalTime() override { return utcAtZero_ + now_; }
    void sleep(Duration atMost) override;
    void wake() override { woken_ = true; }
    void everySecond(void (*handler)()) override { secondHandlers_.push_back(handler); }
    void linesChanged() override {}

    host::Failure startGraphicsLibrary() override;
    host::Failure openScreen(const std::string& windowTitle) override;
    void closeScreen() override {}

    host::Failure installMouse(void (*hook)(int flags)) override;
    host::Pointer pointer() override;
    void movePointer(int x, int y) override;
    void showPointer(bool /*shown*/) override {}
    void recolourPointer() override {}

    void sound(int hertz) override;
    void print(std::string_view text) override { console += text; }
    void printError(std::string_view text) override { errorStream += text; }
    void waitForConsoleKey() override {}
    bool diskAccepts(const std::string& path) override { return !disk || disk(path); }
    bool givesSecondNames() override { return secondNames; }
    [[noreturn]] void quit(int status) override;

private:
    void stepTowards(Duration end);

    const std::chrono::system_clock::time_point utcAtZero_;
    Duration now_{};
    bool woken_ = false;
    std::vector<void (*)()> secondHandlers_;
    host::Pointer pointer_;
    void (*mouseHook_)(int flags) = nullptr;

    bool launched_ = false;
    const std::function<bool()>* awaited_ = nullptr;
    Duration deadline_{};
    sem_t programsTurn_{};
    sem_t testsTurn_{};
};

}  // namespace photometer::test
