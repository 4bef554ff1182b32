/*
 * Runs a thread that by turns waits in ppoll() and services the lines. The wait ends with a ready
 * descriptor, the next due event or a nudge.
 */
#include "host/device_thread.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "host/clock.h"
#include "host/ports.h"

namespace photometer::host {
namespace {

thread_local bool isDeviceThread = false;

void waitForLines(int nudges) {
    const LineWatch watch = lineWatch();
    std::vector<pollfd> descriptors{{nudges, POLLIN, 0}};
    for (const auto& [number, forWriting] : watch.descriptors) {
        descriptors.push_back({number, static_cast<short>(forWriting ? POLLIN | POLLOUT : POLLIN), 0});
    }
    timespec patience{};
    if (watch.nextEvent) {
        // An overdue event gives a wait of zero, since ppoll() rejects a negative time.
        const std::chrono::nanoseconds left = std::max(*watch.nextEvent - now(), Duration::zero());
        patience = {left / 1s, (left % 1s).count()};
    }
    ppoll(descriptors.data(), descriptors.size(), watch.nextEvent ? &patience : nullptr, nullptr);

    eventfd_t count = 0;
    // Reading resets the eventfd, which would otherwise end every later wait at once.
    if (descriptors[0].revents != 0) eventfd_read(nudges, &count);
}

}  // namespace

DeviceThread::DeviceThread() : nudges_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), thread_([this] { run(); }) {}

DeviceThread::~DeviceThread() {
    // Set before the nudge, or the thread could wake, find it still false and wait again.
    stopping_ = true;
    nudge();
    thread_.join();
    close(nudges_);
}

void DeviceThread::nudge() const {
    // The device thread itself needs no nudge, as it asks for a new watch before each wait.
    if (!isDeviceThread) eventfd_write(nudges_, 1);
}

void DeviceThread::run() {
    isDeviceThread = true;
    prctl(PR_SET_TIMERSLACK, 1000);  // in ns; at full speed a byte lasts 87 microseconds
    while (!stopping_) {
        waitForLines(nudges_);
        serviceLines();
    }
}

}  // namespace photometer::host
