#pragma once

#include <array>
#include <atomic>
#include <span>
#include <string>
#include <string_view>

#include "host/uart.h"

// The driver of the two serial ports: a ring for each direction, served by an interrupt handler.
namespace photometer::link {

struct SerialPort {
    int base = 0;  // 0 while the port is closed
    std::string status = "Not opened";
    int divisor = 0;
    int fifoControl = 0;
    int lineControl = host::uart::kEightBitsNoParity;
    int modemControl = host::uart::kInterruptOutput;
    int irq = 0;

    // Both rings have the same size, a power of two.
    std::span<char> receiveRing{};
    std::span<char> transmitRing{};

    std::atomic<int> waiting = 0;  // bytes received and not yet taken
    int writeIndex = 0;            // the handler's
    int readIndex = 0;             // the reader's
    // The ring was full, so the handler has left the rest in the UART until the reader makes room.
    std::atomic<bool> heldBack = false;

    // The transmit ring holds one write at a time.
    int transmitLength = 0;
    std::atomic<int> transmitPosition = 0;

    int (*handler)() = nullptr;
    int (*linkCallback)() = nullptr;

    bool isOpen() const { return base != 0; }
    int size() const { return static_cast<int>(receiveRing.size()); }
    int mask() const { return size() - 1; }
};

extern SerialPort photo;  // the interface box
extern SerialPort gps;

enum PortNumber { kPhotometerPort, kGpsPort, kPorts };
inline constexpr std::array<SerialPort*, kPorts> commport{&photo, &gps};

inline constexpr int kNoUart = -1;
inline constexpr int kFirstTypeWithFifo = 4;
// By type + 1. "-SCR" is a chip without a scratch register.
inline constexpr std::array UartType{"No UART", "8250",       "16450", "16550-SCR",
                                     "16550",   "16550A-SCR", "16550A"};

int uart_detect_type(int base);

// A port is opened by filling in its record and calling these, in this order.
void SetSerialPort(SerialPort* port);
int SetNewIntrpHandler(SerialPort* port);
void ResetSerial(SerialPort* port);
// The callback's result, or 1 when there is none.
int LinkCallBack(SerialPort* port);

// And closed by these.
void Close_Serial(SerialPort* port);
void SetOldIntrpHandler(SerialPort* port);

void AddLinkCallBack(PortNumber number, int (*callback)());
void LockSerial();

// Both return the new interrupt-enable bits.
int EnableUARTinterrupts(SerialPort* port, int bits);
int DisableUARTinterrupts(SerialPort* port, int bits);
void setBreak(SerialPort* port, bool on);

// Waits for the previous write to leave, and gives up when that takes two seconds.
void SerialWrite(SerialPort* port, std::string_view bytes);
// The next byte as a signed character. 0 is an empty ring, or a NUL.
int PhotomAnswer(SerialPort* port);

}  // namespace photometer::link
