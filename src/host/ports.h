#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/parallel_line.h"
#include "host/serial_line.h"
#include "host/uart.h"

// A small PC: the I/O port bus with its UARTs and its parallel port, and the interrupt lines.
namespace photometer::host {

inline constexpr std::array kSerialAddresses{0x3F8, 0x2F8, 0x3E8, 0x2E8, 0x2F0, 0x3E0, 0x2E0};  // COMM1..7
inline constexpr int kParallelAddress = 0x378;                                                  // LPT1

// An address at which nothing answers reads 0xFF.
std::uint8_t inportb(int address);
void outportb(int address, int value);

// `name` tells the user which line is meant when it cannot be opened.
void plugSerialLine(int base, std::shared_ptr<SerialLine> line, std::string name);
// For an address with nothing plugged in: the line for the error stream when its port is opened all the same.
void explainEmptySocket(int base, std::string reason);
void plugParallelLine(std::shared_ptr<ParallelLine> line);

// Opens the line at this address and gives it a UART that raises `irq`. Fails, with the reason on the error
// stream where one is known, when nothing is plugged in there or the line cannot be had.
bool connectUart(int base, int irq, Backlog backlog = Backlog::kKeptWhole);
void disconnectUart(int base);

// While one of these lives no handler runs; those that became due run when it ends.
class InterruptsOff {
public:
    InterruptsOff();
    InterruptsOff(const InterruptsOff&) = delete;
    ~InterruptsOff();
};

using InterruptHandler = int (*)();

constexpr int vectorOf(int irq) {
    return irq < 8 ? irq + 8 : irq + 0x68;
}

// Several handlers may share a line; each is called when any of their devices raises it.
int _install_irq(int vector, InterruptHandler handler);
void _remove_irq(int vector, InterruptHandler handler);
void _enable_irq(int irq);
void _disable_irq(int irq);
// Masks the line as it was at the start, unless another handler still needs it.
void _restore_irq(int irq);

// For the machine, which keeps the lines moving: trades bytes with each and runs the handlers.
void serviceLines();

// When serviceLines() is next needed.
struct LineWatch {
    struct Descriptor {
        int number;
        bool forWriting;
    };
    std::vector<Descriptor> descriptors;
    std::optional<Duration> nextEvent;
};
LineWatch lineWatch();

}  // namespace photometer::host
