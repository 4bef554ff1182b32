/*
 * Plays the UART's registers between a program and a SerialLine. The program's reads drain
 * incoming_ and its writes fill outgoing_, while receive() and transmit() trade those queues with
 * the line. Interrupts are not stored: raisesInterrupt() works them out from the queues and
 * registers each time it is asked.
 */
#include "host/uart.h"

#include <utility>

#include "host/clock.h"
#include "host/console.h"

namespace photometer::host {
namespace {

using namespace uart;

// At 115200 baud a byte with its start and stop bits takes ten bits, so 11520 arrive in a second
// and 67108864 bytes last about 5825 seconds.
constexpr std::size_t kReceiveQueueLimit = 64 << 20;  // over an hour and a half at full speed
constexpr std::size_t kNewestBytes = 64 << 10;
constexpr std::size_t kTransmitFifoSize = 16;
constexpr int kBaudAtDivisorOne = 115200;
constexpr int kDataReady = 0x01;
constexpr int kTransmitterIdle = 0x60;

}  // namespace

// Calls to the line go through here, because a simulated line must know the time before anything
// else is asked of it.
SerialLine& Uart::line() {
    line_.advanceTo(now());
    return line_;
}

std::uint8_t Uart::read(int offset) {
    const bool divisorAccess = (lineControl_ & kDivisorAccess) != 0;
    switch (offset) {
        case kData: {
            if (divisorAccess) return divisorLow_;
            if (incoming_.empty()) return 0;
            const char byte = incoming_.front();
            incoming_.pop_front();
            return byte;
        }
        case kInterruptEnable: return divisorAccess ? divisorHigh_ : interruptEnable_;
        case kInterruptCause: return interruptCause() | (fifoOn_ ? kFifoPresent | kFifoUsable : 0);
        case kLineControl: return lineControl_;
        case kModemControl: return modemControl_;
        case kLineStatus:
            return (incoming_.empty() ? 0 : kDataReady) | (outgoing_.empty() ? kTransmitterIdle : 0);
        case kScratch: return scratch_;
        default: return 0;
    }
}

void Uart::write(int offset, std::uint8_t value) {
    const bool divisorAccess = (lineControl_ & kDivisorAccess) != 0;
    switch (offset) {
        case kData:
            if (divisorAccess) {
                divisorLow_ = value;
            } else {
                outgoing_ += static_cast<char>(value);
            }
            break;
        case kInterruptEnable: (divisorAccess ? divisorHigh_ : interruptEnable_) = value; break;
        case kFifoControl: controlFifos(value); break;
        case kLineControl: controlLine(value); break;
        case kModemControl:
            modemControl_ = value;
            line().setModemLines((value & kDtr) != 0, (value & kRts) != 0);
            break;
        case kScratch: scratch_ = value; break;
        default: break;
    }
}

void Uart::controlFifos(std::uint8_t value) {
    fifoOn_ = (value & kFifoOn) != 0;
    if (value & kClearReceiver) {
        // Fetches and drops what the line still holds, or bytes from before the clearing would
        // turn up after it.
        line().receive();
        incoming_.clear();
    }
    if (value & kClearTransmitter) outgoing_.clear();
}

void Uart::controlLine(std::uint8_t value) {
    // The XOR leaves the bits that changed: going from 0x83 to 0x03 gives 0x80, the end of divisor
    // access. Only then is the speed set, when both divisor bytes are in place; a divisor of 12
    // gives 115200 / 12 = 9600.
    const int changed = std::exchange(lineControl_, value) ^ value;
    const int divisor = divisorHigh_ << 8 | divisorLow_;
    if (changed & kBreak) line().setBreak((value & kBreak) != 0);
    if (changed & kDivisorAccess && !(value & kDivisorAccess) && divisor != 0) {
        line().setSpeed(kBaudAtDivisorOne / divisor);
    }
}

int Uart::interruptCause() const {
    // Received bytes come first, as one cause is shown at a time.
    if (interruptEnable_ & kOnReceived && !incoming_.empty()) return kReceived;
    // Holds while fewer than 16 bytes wait, so a handler can top up the queue before it runs dry.
    if (interruptEnable_ & kOnTransmitterEmpty && outgoing_.size() < kTransmitFifoSize)
        return kTransmitterEmpty;
    return kNothingPending;
}

bool Uart::raisesInterrupt() const {
    return modemControl_ & kInterruptOutput && interruptCause() != kNothingPending;
}

bool Uart::receive() {
    const std::string bytes = line().receive();
    if (incoming_.size() + bytes.size() <= kReceiveQueueLimit) {
        incoming_.insert(incoming_.end(), bytes.begin(), bytes.end());
        // An empty batch leaves the flag alone; the first bytes that fit again clear it, so each
        // spell of overflow is reported once.
        overflowed_ = overflowed_ && bytes.empty();
    } else if (!std::exchange(overflowed_, true)) {
        report("serial port: 64 MiB are waiting unread; further bytes are lost");
    }
    if (backlog_ == Backlog::kNewestOnly && incoming_.size() > kNewestBytes) {
        incoming_.erase(incoming_.begin(), incoming_.end() - kNewestBytes);
    }
    return !bytes.empty();
}

bool Uart::transmit() {
    const std::size_t taken = outgoing_.empty() ? 0 : line().send(outgoing_);
    // What the line did not take stays for the next call.
    outgoing_.erase(0, taken);
    return taken > 0;
}

}  // namespace photometer::host
