#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "host/duration.h"
#include "host/input.h"

namespace photometer::host {

// The reason why something could not be done, or nothing when it was.
using Failure = std::optional<std::string>;

// All that differs between a night on a real desktop and one under test. The programs use the functions
// of the other host headers, which end here.
class Machine {
public:
    virtual ~Machine() = default;

    virtual Duration now() = 0;
    virtual std::chrono::system_clock::time_point universalTime() = 0;
    // Ends early when wake() is called, or has been since the last sleep.
    virtual void sleep(Duration atMost) = 0;
    virtual void wake() = 0;
    virtual void everySecond(void (*handler)()) = 0;
    // A serial line was opened, closed or written to, so its next event may have moved.
    virtual void linesChanged() = 0;

    virtual Failure startGraphicsLibrary() = 0;
    virtual Failure openScreen(const std::string& title) = 0;
    virtual void closeScreen() = 0;

    virtual Failure installMouse(void (*hook)(int flags)) = 0;
    virtual Pointer pointer() = 0;
    virtual void movePointer(int x, int y) = 0;
    virtual void showPointer(bool shown) = 0;
    virtual void recolourPointer() = 0;

    // 0 Hz is silence.
    virtual void sound(int hertz) = 0;

    virtual void print(std::string_view text) = 0;
    virtual void printError(std::string_view text) = 0;
    virtual void waitForConsoleKey() = 0;

    // Asked before every change to the disk, so that a test can make any one of them fail.
    virtual bool diskAccepts(const std::string& /*path*/) { return true; }
    // Whether the disk gives a file a second name at all. A test can refuse, as a stick without hard links
    // does.
    virtual bool givesSecondNames() { return true; }

    [[noreturn]] virtual void quit(int status) = 0;
};

// Called once, before anything else in the host layer.
void runOn(Machine& chosen);
Machine& machine();

}  // namespace photometer::host
