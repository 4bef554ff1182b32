/*
 * Drives two UARTs through ring buffers. The interrupt handler moves bytes between the chip and
 * the rings, while PhotomAnswer and SerialWrite work on the other end of the rings. Both sides
 * share `waiting` and `transmitPosition`, and `heldBack` tells the reader that reception was
 * paused because the ring was full. Register changes and resets shut the handler out while they
 * last.
 */
#include "link/serial_port.h"

#include "host/clock.h"
#include "host/memory.h"
#include "host/ports.h"

namespace photometer::link {
namespace {

using namespace host::uart;
using namespace std::chrono_literals;
using host::inportb;
using host::InterruptsOff;
using host::outportb;

constexpr int kFirstController = 0x20;
constexpr int kSecondController = 0xA0;  // serves IRQ 8 to 15
constexpr int kEndOfInterrupt = 0x20;
constexpr int kClearFifos = kClearReceiver | kClearTransmitter;

// The sizes must be powers of two for mask(), and equal within a pair, because size() is taken
// from the receive ring and also limits what SerialWrite copies.
std::array<char, 32768> ser_buffer_IN;
std::array<char, 32768> ser_buffer_OUT;
std::array<char, 1024> GPS_buffer_IN;
std::array<char, 1024> GPS_buffer_OUT;

// Returns the register's new value.
int changeBits(const SerialPort* port, Register offset, int bits, bool on) {
    // The handler changes the interrupt-enable register too, so an interrupt between the read and
    // the write could have its change undone.
    const InterruptsOff off;
    if (!port->isOpen()) return 0;
    const int before = inportb(port->base + offset);
    const int after = on ? before | bits : before & ~bits;
    outportb(port->base + offset, after);
    return after;
}

// Sends one byte for each interrupt. With the last byte the transmitter interrupt is turned off,
// until SerialWrite turns it on for new data.
void sendNextByte(SerialPort& port) {
    if (port.transmitPosition < port.transmitLength) {
        outportb(port.base + kData, port.transmitRing[port.transmitPosition++]);
    }
    if (port.transmitPosition >= port.transmitLength) DisableUARTinterrupts(&port, kOnTransmitterEmpty);
}

// With a full ring the byte stays in the UART. Turning the interrupt off also removes its cause,
// without which the loop in serveInterrupt would go round until there was room. If the second look
// finds room, that loop comes back for the byte.
void receiveNextByte(SerialPort& port) {
    if (port.waiting == port.size()) {
        port.heldBack = true;
        // A second look: the reader may have emptied the ring meanwhile, without seeing the flag.
        if (port.waiting == port.size()) DisableUARTinterrupts(&port, kOnReceived);
        return;
    }
    port.receiveRing[port.writeIndex] = static_cast<char>(inportb(port.base + kData));
    port.writeIndex = (port.writeIndex + 1) & port.mask();
    // Counted only once the byte is in the ring, so the reader does not take a cell that is not
    // yet filled.
    ++port.waiting;
}

void letBytesFlow(SerialPort* port) {
    const InterruptsOff off;
    if (port->heldBack.exchange(false)) EnableUARTinterrupts(port, kOnReceived);
}

int serveInterrupt(SerialPort& port) {
    // Several causes can be pending at once, so the loop serves them until none is left before it
    // signals the end of the interrupt.
    while (true) {
        switch (inportb(port.base + kInterruptCause) & kCauseBits) {
            case kTransmitterEmpty: sendNextByte(port); break;
            case kReceived: receiveNextByte(port); break;
            // The value is not used; reading the register is what clears this cause.
            case kModemChanged: inportb(port.base + kModemStatus); break;
            default:
                outportb(kFirstController, kEndOfInterrupt);
                if (port.irq > 7) outportb(kSecondController, kEndOfInterrupt);
                return 0;
        }
    }
}

int Serial_Isr_PHO() {
    return serveInterrupt(photo);
}

int Serial_Isr_GPS() {
    return serveInterrupt(gps);
}

// Whether a register gives back both patterns. It is left as it was.
bool keeps(int address, int first, int second) {
    const auto givesBack = [address](int pattern) {
        outportb(address, pattern);
        return inportb(address) == pattern;
    };
    const int saved = inportb(address);
    const bool kept = givesBack(first) && givesBack(second);
    outportb(address, saved);
    return kept;
}

}  // namespace

SerialPort photo{.receiveRing = ser_buffer_IN, .transmitRing = ser_buffer_OUT, .handler = Serial_Isr_PHO};
SerialPort gps{.receiveRing = GPS_buffer_IN, .transmitRing = GPS_buffer_OUT, .handler = Serial_Isr_GPS};

// The result plus 1 indexes UartType: a usable FIFO and a scratch register give 4 + 1 = 5, which
// is "16550A". The FIFO is turned on only for the question and is off again on return.
int uart_detect_type(int base) {
    if (!keeps(base + kLineControl, 0x1B, 0x03)) return kNoUart;
    const int scratch = keeps(base + kScratch, 0x55, 0xAA) ? 1 : 0;

    outportb(base + kFifoControl, kFifoOn);
    const int identification = inportb(base + kInterruptCause);
    outportb(base + kFifoControl, 0);
    if ((identification & kFifoPresent) == 0) return scratch;
    return (identification & kFifoUsable ? kFirstTypeWithFifo : 2) + scratch;
}

void SetSerialPort(SerialPort* port) {
    // While divisor access is on, kData and kInterruptEnable are the low and high bytes of the
    // divisor. The high byte is set to 0, so the divisor must fit in one byte. Writing lineControl
    // ends this access, and must come before the last line, which would otherwise change the
    // divisor.
    outportb(port->base + kLineControl, kDivisorAccess);
    outportb(port->base + kData, port->divisor);
    outportb(port->base + kInterruptEnable, 0);
    outportb(port->base + kFifoControl, port->fifoControl);
    outportb(port->base + kFifoControl, port->fifoControl | kClearFifos);
    outportb(port->base + kLineControl, port->lineControl);
    outportb(port->base + kModemControl, port->modemControl);
    outportb(port->base + kInterruptEnable, kOnReceived);
}

int SetNewIntrpHandler(SerialPort* port) {
    const InterruptsOff off;
    // The handler is in place before the line is enabled, so the first interrupt already finds it.
    const int result = host::_install_irq(host::vectorOf(port->irq), port->handler);
    host::_enable_irq(port->irq);
    return result;
}

void SetOldIntrpHandler(SerialPort* port) {
    const InterruptsOff off;
    host::_disable_irq(port->irq);
    host::_remove_irq(host::vectorOf(port->irq), port->handler);
    host::_restore_irq(port->irq);
}

// Discards unread bytes and the unsent rest of a write. The line is disabled meanwhile because the
// handler uses the same indexes.
void ResetSerial(SerialPort* port) {
    host::_disable_irq(port->irq);
    if (port->isOpen()) {
        outportb(port->base + kFifoControl, port->fifoControl | kClearFifos);
        port->writeIndex = port->readIndex = port->waiting = 0;
        port->transmitLength = port->transmitPosition = 0;
        // An empty ring gives PhotomAnswer nothing to take, so a paused reception would not be
        // resumed there.
        letBytesFlow(port);
    }
    host::_enable_irq(port->irq);
}

void Close_Serial(SerialPort* port) {
    host::_disable_irq(port->irq);
    outportb(port->base + kInterruptEnable, 0);
    host::disconnectUart(port->base);
    // Marks the port closed: from here on changeBits and SerialWrite do nothing. `irq` stays, as
    // SetOldIntrpHandler still needs it.
    port->base = 0;
}

void AddLinkCallBack(PortNumber number, int (*callback)()) {
    commport[number]->linkCallback = callback;
}

int LinkCallBack(SerialPort* port) {
    return port->linkCallback != nullptr ? port->linkCallback() : 1;
}

// Locks what the handlers touch, so that an interrupt does not meet memory that has been paged
// out.
void LockSerial() {
    for (const SerialPort* port : commport) {
        host::lockInMemory(*port);
        host::lockInMemory(port->receiveRing.data(), port->size());
        host::lockInMemory(port->transmitRing.data(), port->size());
        host::lockCode(port->handler);
    }
}

int EnableUARTinterrupts(SerialPort* port, int bits) {
    return changeBits(port, kInterruptEnable, bits, true);
}

int DisableUARTinterrupts(SerialPort* port, int bits) {
    return changeBits(port, kInterruptEnable, bits, false);
}

void setBreak(SerialPort* port, bool on) {
    changeBits(port, kLineControl, kBreak, on);
}

// Returns once the bytes are in the ring, not when they are sent. After a timeout the new bytes
// are dropped, and so is anything beyond the size of the ring.
void SerialWrite(SerialPort* port, std::string_view bytes) {
    if (!port->isOpen()) return;
    if (!host::waitUntil([port] { return port->transmitPosition >= port->transmitLength; }, 2s)) return;

    // The handler must see length and position change together: after a write of 5 bytes the
    // position is 5, and with a new length of 10 it would start in the middle.
    const InterruptsOff off;
    port->transmitLength = static_cast<int>(bytes.copy(port->transmitRing.data(), port->size()));
    port->transmitPosition = 0;
    EnableUARTinterrupts(port, kOnTransmitterEmpty);
}

int PhotomAnswer(SerialPort* port) {
    if (port->waiting == 0) return 0;
    // Byte 0xFF comes back as -1, so a caller can't take a negative value for an error.
    const auto byte = static_cast<signed char>(port->receiveRing[port->readIndex]);
    port->readIndex = (port->readIndex + 1) & port->mask();
    // Reception resumes only when the ring is down to half, 16384 bytes for the photometer, so
    // that it does not stop and start with each byte.
    if (--port->waiting <= port->size() / 2 && port->heldBack) letBytesFlow(port);
    if (port->waiting > 0) host::stayAwake();
    return byte;
}

}  // namespace photometer::link
