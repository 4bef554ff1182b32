/*
 * Carries raw bytes over a Linux terminal device through one non-blocking descriptor. While
 * descriptor_ is -1 the line is closed: send() claims to take everything and receive() returns
 * nothing, so callers need no special case. A read or write error that will not pass leads to
 * vanish(), which reports it and closes, and only another open() brings the line back.
 */
#include "host/serial_device.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "host/console.h"
#include "host/files.h"

namespace photometer::host {
namespace {

constexpr std::pair<int, speed_t> kSpeeds[] = {{2400, B2400},    {4800, B4800},   {9600, B9600},
                                               {19200, B19200},  {38400, B38400}, {57600, B57600},
                                               {115200, B115200}};

bool isPassing(int error) {
    return error == EAGAIN || error == EINTR;
}

}  // namespace

std::optional<std::string> SerialDevice::open() {
    // O_NOCTTY keeps the device from becoming the program's controlling terminal. O_NONBLOCK keeps
    // open() from waiting for a carrier and lets later reads and writes return at once.
    descriptor_ = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor_ < 0) return lastError();

    std::optional<std::string> failure;
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
        failure = "busy: another program has it open";
    } else if (!makeRaw()) {
        failure = "not a serial device";
    }
    // close() sets descriptor_ back to -1, so a failed open leaves the object as it was before.
    if (failure) close();
    return failure;
}

bool SerialDevice::makeRaw() const {
    termios settings{};
    if (tcgetattr(descriptor_, &settings) != 0) return false;
    cfmakeraw(&settings);
    // Replaces all input flags, so XON and XOFF bytes pass as data and a received break is not
    // read as a zero byte.
    settings.c_iflag = IGNBRK;
    settings.c_cflag = (settings.c_cflag & ~(CSTOPB | CRTSCTS)) | CLOCAL | CREAD;
    settings.c_cc[VMIN] = 1;  // so that a read of nothing can only mean a hang-up
    return tcsetattr(descriptor_, TCSANOW, &settings) == 0;
}

void SerialDevice::close() {
    if (descriptor_ < 0) return;
    flock(descriptor_, LOCK_UN);  // now, although the device thread may still be watching the descriptor
    ::close(std::exchange(descriptor_, -1));
}

void SerialDevice::vanish() {
    report(path_ + ": the device is gone; plug it in, then Unlink and Link");
    close();
}

void SerialDevice::setSpeed(int baud) {
    termios settings{};
    if (tcgetattr(descriptor_, &settings) != 0) return;
    // A rate that is not in the table leaves the speed as it was.
    for (const auto& [rate, speed] : kSpeeds) {
        if (rate == baud) cfsetspeed(&settings, speed);
    }
    tcsetattr(descriptor_, TCSANOW, &settings);
}

void SerialDevice::setBreak(bool on) {
    ioctl(descriptor_, on ? TIOCSBRK : TIOCCBRK);
}

// A pseudo-terminal has no modem lines, and needs none.
void SerialDevice::setModemLines(bool dtr, bool rts) {
    const int dtrBit = TIOCM_DTR;
    const int rtsBit = TIOCM_RTS;
    ioctl(descriptor_, dtr ? TIOCMBIS : TIOCMBIC, &dtrBit);
    ioctl(descriptor_, rts ? TIOCMBIS : TIOCMBIC, &rtsBit);
}

std::size_t SerialDevice::send(std::string_view bytes) {
    if (descriptor_ < 0) return bytes.size();
    const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
    // May be fewer than offered; the caller keeps the rest.
    if (written >= 0) return written;
    if (!isPassing(errno)) vanish();
    return 0;
}

std::string SerialDevice::receive() {
    constexpr std::size_t kMostAtOnce = 65536;  // a flood must not keep interrupts off for ever
    std::string bytes;
    std::array<char, 4096> chunk;
    // The limit is tested before each read, so up to 65535 + 4096 bytes can come back. vanish()
    // ends the loop by setting descriptor_ to -1, and what was read before it is still returned.
    while (descriptor_ >= 0 && bytes.size() < kMostAtOnce) {
        const ssize_t count = read(descriptor_, chunk.data(), chunk.size());
        if (count > 0) {
            bytes.append(chunk.data(), count);
        } else if (count < 0 && isPassing(errno)) {
            break;
        } else {
            vanish();
        }
    }
    return bytes;
}

}  // namespace photometer::host
