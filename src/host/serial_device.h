#pragma once

#include <string>
#include <utility>

#include "host/serial_line.h"

namespace photometer::host {

// A Linux serial device or a pseudo-terminal, raw and locked while it is open. One that vanishes becomes
// a silent line until it is opened again.
class SerialDevice final : public SerialLine {
public:
    explicit SerialDevice(std::string path) : path_(std::move(path)) {}
    ~SerialDevice() override { close(); }

    std::optional<std::string> open() override;
    void close() override;
    void setSpeed(int baud) override;
    void setBreak(bool on) override;
    void setModemLines(bool dtr, bool rts) override;
    std::size_t send(std::string_view bytes) override;
    std::string receive() override;
    int descriptor() const override { return descriptor_; }

private:
    bool makeRaw() const;
    void vanish();

    std::string path_;
    int descriptor_ = -1;
};

}  // namespace photometer::host
