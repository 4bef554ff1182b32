/*
 * Drives the CCD by writing lists of bytes to the parallel port, and reads each pixel back in two
 * halves. A picture takes wake_ccd, clear_ccd, expose and read_ccd in that order; the last three
 * repeat for the next one. clear_ccd and read_ccd both end by sending kIntegrate, the state in
 * which expose then waits.
 */
#include "camera/sensor.h"

#include <initializer_list>

#include "host/clock.h"
#include "host/input.h"
#include "host/ports.h"
#include "host/text.h"

namespace photometer::camera {
namespace {

constexpr int parallel_port = host::kParallelAddress;
constexpr double kClockUnitsPerSecond = 91.0;

using Clocking = std::initializer_list<int>;

constexpr Clocking kWake = {0x30};
constexpr Clocking kRest = {0x02};
constexpr Clocking kShiftRows = {0x06, 0x07, 0x03, 0x02};
constexpr Clocking kSkipPixel = {0x03, 0x02};
constexpr Clocking kShiftPixel = {0x00, 0x01, 0x00, 0x02};
constexpr Clocking kHighHalf = {0x0A};
constexpr Clocking kTrail = {0x22};
constexpr Clocking kIntegrate = {0x33};
constexpr Clocking kAntibloomingPulse = {0xB2, 0xF2};
constexpr Clocking kEndAntiblooming = {0x32};

constexpr int kShiftsToClear = 3 * kRows;
constexpr int kLeadingPixels = 7;
constexpr int kTrailingPixels = 12;

void send(Clocking bytes) {
    for (const int byte : bytes) host::outportb(parallel_port, byte);
}

void rest(int milliseconds) {
    // A delay of 0 makes no pause call at all; shots run that way, since DataPreparation zeroes
    // the delays.
    if (milliseconds > 0) host::pause(std::chrono::milliseconds(milliseconds));
}

// Four bits come on the upper status lines, the topmost of which the port inverts.
int readHalf(const Delays& delays) {
    rest(delays.data_delay);
    // A status byte of 0x50 becomes 0xD0, and the shift leaves 0x0D.
    return (host::inportb(parallel_port + 1) ^ 0x80) >> 4;
}

// The low half is read after kShiftPixel and the high half after kHighHalf: 0x0D and then 0x0A
// make 0xAD. Leading and trailing pixels are clocked through but not stored. The constants in
// bench/camera.cpp count these port accesses and must follow a change here.
void readRow(std::uint8_t* pixels, const Delays& delays) {
    send(kShiftRows);
    for (int i = 0; i < kLeadingPixels; ++i) send(kSkipPixel);
    for (int column = 0; column < kColumns; ++column) {
        send(kShiftPixel);
        const int low = readHalf(delays);
        send(kHighHalf);
        pixels[column] = static_cast<std::uint8_t>(readHalf(delays) << 4 | low);
    }
    for (int i = 0; i < kTrailingPixels; ++i) {
        send(kShiftPixel);
        rest(delays.data_delay);
        send(kTrail);
        rest(delays.iag_delay);
        send(kRest);
    }
}

}  // namespace

CcdImage image_buffer{};

void wake_ccd() {
    send(kWake);
}

void clear_ccd(const Delays& delays) {
    send(kRest);
    rest(delays.shutter_delay);
    for (int i = 0; i < kShiftsToClear; ++i) {
        send(kShiftRows);
        rest(delays.iag_delay);
    }
    send(kIntegrate);
}

bool expose(float seconds, bool abg_flag) {
    // 2 seconds give 182 clock units. For 0 or less the loop is skipped and the exposure counts as
    // complete.
    const int limit = host::saturate(host::toSingle(seconds * kClockUnitsPerSecond));
    const long start = host::processClock();
    for (long elapsed = 0; elapsed < limit; elapsed = host::processClock() - start) {
        if (abg_flag) send(kAntibloomingPulse);
        if (host::keyWaiting()) return false;
        host::idle();
    }
    if (abg_flag) send(kEndAntiblooming);
    return true;
}

void read_ccd(const Delays& delays) {
    send(kRest);
    rest(delays.shutter_delay);
    for (int row = 0; row < kRows; ++row) readRow(&image_buffer[row * kColumns], delays);
    send(kIntegrate);
}

}  // namespace photometer::camera
