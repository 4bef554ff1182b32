/*
 * Drives a parallel port through Linux's ppdev, where each access after a successful open() is one
 * ioctl.
 */
#include "host/parallel_device.h"

#include <fcntl.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "host/files.h"

namespace photometer::host {

ParallelDevice::~ParallelDevice() {
    if (descriptor_ >= 0) close(descriptor_);  // which releases the port too
}

std::optional<std::string> ParallelDevice::open(const std::string& path) {
    descriptor_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (descriptor_ < 0) return lastError();
    const int input = 0;  // the data lines drive the camera
    // The claim comes first, as ppdev refuses to set the direction of a port that is not claimed.
    // A direction of 0 means output.
    if (ioctl(descriptor_, PPCLAIM) != 0 || ioctl(descriptor_, PPDATADIR, &input) != 0) {
        return "cannot claim it as a parallel port: " + lastError();
    }
    return std::nullopt;
}

void ParallelDevice::writeData(std::uint8_t value, Duration /*now*/) {
    ioctl(descriptor_, PPWDATA, &value);
}

std::uint8_t ParallelDevice::readStatus() {
    // Stays as it is when the ioctl fails, so the caller then reads 0xFF, as from a port where
    // nobody answers.
    std::uint8_t status = 0xFF;
    ioctl(descriptor_, PPRSTATUS, &status);
    return status;
}

}  // namespace photometer::host
