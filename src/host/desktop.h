#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>

#include "host/device_thread.h"
#include "host/machine.h"

struct SAMPLE;

namespace photometer::host {

// The real machine: a window on an X display, the terminal, and time that really passes. Making one puts
// the host layer on it.
class Desktop final : public Machine {
public:
    Desktop();
    ~Desktop() override;

    Duration now() override;
    std::chrono::system_clock::time_point universalTime() override;
    void sleep(Duration atMost) override;
    void wake() override;
    void everySecond(void (*handler)()) override;
    void linesChanged() override;

    Failure startGraphicsLibrary() override;
    Failure openScreen(const std::string& title) override;
    void closeScreen() override;

    Failure installMouse(void (*hook)(int flags)) override;
    Pointer pointer() override;
    void movePointer(int x, int y) override;
    void showPointer(bool shown) override;
    void recolourPointer() override;

    void sound(int hertz) override;

    void print(std::string_view text) override;
    void printError(std::string_view text) override;
    void waitForConsoleKey() override;

    [[noreturn]] void quit(int status) override;

private:
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::mutex sleepLock_;
    std::condition_variable alarm_;
    bool woken_ = false;
    bool hasMouse_ = false;
    SAMPLE* squareWave_ = nullptr;  // none without a sound device
    std::optional<DeviceThread> deviceThread_;
};

}  // namespace photometer::host
