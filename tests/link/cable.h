#pragma once

#include <memory>
#include <string>
#include <utility>

#include "host/ports.h"
#include "kit/workbench.h"
#include "link/serial_port.h"

namespace photometer::test {

// A serial line whose far end is the test.
struct Cable final : host::SerialLine {
    std::optional<std::string> open() override { return std::nullopt; }
    void close() override {}
    void setSpeed(int speed) override { baud = speed; }
    void setBreak(bool /*on*/) override {}
    std::string receive() override { return std::exchange(incoming, {}); }

    std::size_t send(std::string_view bytes) override {
        if (jammed) return 0;
        written += bytes;
        if (std::string_view("uim").find(bytes.back()) != bytes.npos && !answers.empty()) {
            incoming += answers.front();
            answers.erase(0, 1);
        }
        return bytes.size();
    }

    int baud = 0;
    bool jammed = false;
    std::string written;
    std::string incoming;
    std::string answers;  // one byte for each command, then silence
};

// The link without a program around it, the interface port open on a cable.
class OnCable : public Workbench {
protected:
    OnCable() : cable(*connect(link::photo, 0x3E8, 9)) {}

    static std::shared_ptr<Cable> connect(link::SerialPort& port, int base, int irq) {
        const auto line = std::make_shared<Cable>();
        host::plugSerialLine(base, line, "cable");
        host::connectUart(base, irq);
        port.base = base;
        port.divisor = 3;
        port.fifoControl = 0xC7;
        port.irq = irq;
        link::SetSerialPort(&port);
        link::SetNewIntrpHandler(&port);
        link::ResetSerial(&port);
        return line;
    }

    static void disconnect(link::SerialPort& port) {
        link::Close_Serial(&port);
        link::SetOldIntrpHandler(&port);
    }

    void arrive(const std::string& bytes) {
        cable.incoming += bytes;
        wait(1ms);
    }

    std::string written() { return std::exchange(cable.written, {}); }

    Duration timeOf(const std::function<void()>& action) {
        const Duration before = machine.now();
        action();
        return machine.now() - before;
    }

    // A countdown of whole seconds runs out during its last one.
    static auto lastsSeconds(int seconds) {
        return testing::AllOf(testing::Gt((seconds - 1) * 1s), testing::Le(seconds * 1s + 10ms));
    }

    Cable& cable;
};

}  // namespace photometer::test
