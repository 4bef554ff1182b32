/*
 * Gives programs the port and interrupt calls of a PC, with a Uart object answering for each open
 * serial line. Bytes come in through serviceLines() and go out through outportb(), and in both
 * cases the handlers run when the outermost InterruptsOff ends, on the thread that ends it. The
 * serial sockets and interrupt lines are shared under that one lock. A line has to be plugged in
 * before connectUart() can open it.
 */
#include "host/ports.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "host/clock.h"
#include "host/console.h"
#include "host/machine.h"

namespace photometer::host {
namespace {

constexpr std::uint8_t kNobodyAnswers = 0xFF;

// The chip is built on *line. Members are destroyed in reverse order, so the chip goes before its
// line does.
struct SerialSocket {
    int base;
    std::shared_ptr<SerialLine> line;
    std::string name;
    std::optional<Uart> uart = std::nullopt;  // while the line is open
    int irq = 0;
};

struct InterruptLine {
    bool masked = true;
    std::vector<InterruptHandler> handlers;
};

// Recursive, because handlers run while it is held, and a handler that reads or writes a serial
// port takes it again.
std::recursive_mutex interruptLock;
int interruptsOffDepth = 0;
std::vector<SerialSocket> sockets;
std::map<int, std::string> emptySockets;      // by address, why nothing is plugged in there
std::map<int, InterruptLine> interruptLines;  // by vector

// No handler touches the parallel port, so it needs no lock.
std::shared_ptr<ParallelLine> parallelLine;

SerialSocket* socketAt(int address) {
    // Clears the low bits to get from a register to its base, which works only for a power of two.
    // With 8 registers, 0x3FD would find the socket at 0x3F8. The pointer returned holds only
    // until a socket is added.
    const auto found = std::ranges::find(sockets, address & -uart::kRegisters, &SerialSocket::base);
    return found != sockets.end() ? &*found : nullptr;
}

// Alternates between handlers and sending until the chip has nothing more to send. Each byte sent
// may raise the next interrupt, whose handler may write the next byte. A masked line skips the
// handlers but still sends.
void deliverInterrupts(Uart& chip, int irq) {
    for (bool sent = true; sent;) {
        const InterruptLine& line = interruptLines[vectorOf(irq)];
        if (!line.masked && chip.raisesInterrupt()) {
            for (const InterruptHandler handler : line.handlers) handler();
        }
        sent = chip.transmit();
        if (sent) machine().linesChanged();
    }
}

}  // namespace

InterruptsOff::InterruptsOff() {
    interruptLock.lock();
    ++interruptsOffDepth;
}

InterruptsOff::~InterruptsOff() {
    // The depth is still 1 while the handlers run, so an InterruptsOff inside a handler counts to
    // 2 and does not start a second delivery within the first.
    if (interruptsOffDepth == 1) {
        for (SerialSocket& socket : sockets) {
            if (socket.uart) deliverInterrupts(*socket.uart, socket.irq);
        }
    }
    --interruptsOffDepth;
    interruptLock.unlock();
}

std::uint8_t inportb(int address) {
    if (address == kParallelAddress + 1) return parallelLine ? parallelLine->readStatus() : kNobodyAnswers;
    const InterruptsOff off;
    SerialSocket* socket = socketAt(address);
    return socket != nullptr && socket->uart ? socket->uart->read(address - socket->base) : kNobodyAnswers;
}

void outportb(int address, int value) {
    const auto byte = static_cast<std::uint8_t>(value);
    if (address == kParallelAddress) {
        if (parallelLine) parallelLine->writeData(byte, now());
        return;
    }
    const InterruptsOff off;
    SerialSocket* socket = socketAt(address);
    if (socket == nullptr || !socket->uart) return;
    socket->uart->write(address - socket->base, byte);
    machine().linesChanged();
}

void plugSerialLine(int base, std::shared_ptr<SerialLine> line, std::string name) {
    const InterruptsOff off;
    sockets.push_back({base, std::move(line), std::move(name)});
}

void explainEmptySocket(int base, std::string reason) {
    const InterruptsOff off;
    emptySockets[base] = std::move(reason);
}

void plugParallelLine(std::shared_ptr<ParallelLine> line) {
    parallelLine = std::move(line);
}

bool connectUart(int base, int irq, Backlog backlog) {
    const InterruptsOff off;
    SerialSocket* socket = socketAt(base);
    // Without a recorded reason for the empty socket, the call fails silently.
    if (socket == nullptr) {
        if (const auto reason = emptySockets.find(base); reason != emptySockets.end()) report(reason->second);
        return false;
    }
    socket->line->advanceTo(now());
    // A socket that has a chip is connected already, so open() is not called on its line again.
    if (const Failure failure = socket->uart ? "in use by the other port" : socket->line->open()) {
        report(socket->name + ": " + *failure);
        return false;
    }
    // Made only after open() has succeeded, so that a chip in the socket means an open line.
    socket->uart.emplace(*socket->line, backlog);
    socket->irq = irq;
    machine().linesChanged();
    return true;
}

void disconnectUart(int base) {
    const InterruptsOff off;
    SerialSocket* socket = socketAt(base);
    if (socket == nullptr || !socket->uart) return;
    // The chip goes first, as it was built on the line that is closed next.
    socket->uart.reset();
    socket->line->advanceTo(now());
    socket->line->close();
    machine().linesChanged();
}

int _install_irq(int vector, InterruptHandler handler) {
    const InterruptsOff off;
    interruptLines[vector].handlers.push_back(handler);
    return 0;
}

void _remove_irq(int vector, InterruptHandler handler) {
    const InterruptsOff off;
    // Removes the handler wherever it stands in the list, also when it was installed twice.
    std::erase(interruptLines[vector].handlers, handler);
}

void _enable_irq(int irq) {
    const InterruptsOff off;
    // An interrupt that the chip still raises from behind the mask is delivered when `off` ends.
    interruptLines[vectorOf(irq)].masked = false;
}

void _disable_irq(int irq) {
    const InterruptsOff off;
    interruptLines[vectorOf(irq)].masked = true;
}

void _restore_irq(int irq) {
    const InterruptsOff off;
    InterruptLine& line = interruptLines[vectorOf(irq)];
    // Stays unmasked while another handler is left on the vector. A handler that is going must
    // therefore be removed before this call.
    line.masked = line.handlers.empty();
}

void serviceLines() {
    bool arrived = false;
    {
        const InterruptsOff off;
        // receive() stands before `arrived`, since the other order would skip the remaining
        // sockets once one had received something.
        for (SerialSocket& socket : sockets) arrived = (socket.uart && socket.uart->receive()) || arrived;
    }
    // Comes after the block, so that the handlers have normally taken the bytes before the sleeper
    // wakes and looks for them.
    if (arrived) machine().wake();
}

LineWatch lineWatch() {
    const InterruptsOff off;
    LineWatch watch;
    for (const SerialSocket& socket : sockets) {
        if (!socket.uart) continue;
        if (const int descriptor = socket.line->descriptor(); descriptor >= 0) {
            watch.descriptors.push_back({descriptor, socket.uart->hasBytesToSend()});
        }
        if (const auto event = socket.line->nextEvent()) {
            // Keeps the earliest event. The first one found is compared with itself, and with no
            // event at all the field stays empty.
            watch.nextEvent = std::min(*event, watch.nextEvent.value_or(*event));
        }
    }
    return watch;
}

}  // namespace photometer::host
