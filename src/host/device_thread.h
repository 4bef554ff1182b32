#pragma once

#include <atomic>
#include <thread>

namespace photometer::host {

// Keeps the serial lines moving and their interrupts coming, whatever the program is doing.
class DeviceThread {
public:
    DeviceThread();
    DeviceThread(const DeviceThread&) = delete;
    ~DeviceThread();

    // Makes the thread look again at what it has to wait for.
    void nudge() const;

private:
    void run();

    int nudges_;  // an eventfd
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace photometer::host
