#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "host/serial_line.h"

namespace photometer::host {

// The registers of a PC's UART, as offsets from its base address, and their bits.
namespace uart {

enum Register {
    kData = 0,             // the divisor's low byte while kDivisorAccess is set
    kInterruptEnable = 1,  // the divisor's high byte while kDivisorAccess is set
    kInterruptCause = 2,   // when read
    kFifoControl = 2,      // when written
    kLineControl = 3,
    kModemControl = 4,
    kLineStatus = 5,
    kModemStatus = 6,
    kScratch = 7,
    kRegisters = 8,
};

enum InterruptEnable { kOnReceived = 0x01, kOnTransmitterEmpty = 0x02 };
enum InterruptCause {
    kModemChanged = 0,
    kNothingPending = 1,
    kTransmitterEmpty = 2,
    kReceived = 4,
    kCauseBits = 0x07,
    kFifoUsable = 0x40,
    kFifoPresent = 0x80,
};
enum FifoControl { kFifoOn = 0x01, kClearReceiver = 0x02, kClearTransmitter = 0x04, kTriggerAt14 = 0xC0 };
enum LineControl { kEightBitsNoParity = 0x03, kBreak = 0x40, kDivisorAccess = 0x80 };
enum ModemControl { kDtr = 0x01, kRts = 0x02, kInterruptOutput = 0x08 };

}  // namespace uart

// What becomes of the bytes that arrive while nobody reads.
enum class Backlog { kKeptWhole, kNewestOnly };

// A 16550A whose receive FIFO can be so deep that no byte is lost.
class Uart {
public:
    Uart(SerialLine& line, Backlog backlog) : line_(line), backlog_(backlog) {}

    std::uint8_t read(int offset);
    void write(int offset, std::uint8_t value);

    bool raisesInterrupt() const;
    bool hasBytesToSend() const { return !outgoing_.empty(); }

    // Trade bytes with the line. Each returns whether any moved.
    bool receive();
    bool transmit();

private:
    int interruptCause() const;
    void controlFifos(std::uint8_t value);
    void controlLine(std::uint8_t value);
    SerialLine& line();

    SerialLine& line_;
    Backlog backlog_;
    std::deque<char> incoming_;
    std::string outgoing_;
    bool overflowed_ = false;
    bool fifoOn_ = false;
    std::uint8_t divisorLow_ = 0;
    std::uint8_t divisorHigh_ = 0;
    std::uint8_t interruptEnable_ = 0;
    std::uint8_t lineControl_ = 0;
    std::uint8_t modemControl_ = 0;
    std::uint8_t scratch_ = 0;
};

}  // namespace photometer::host
