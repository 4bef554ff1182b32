#pragma once

#include <functional>
#include <map>

#include "host/serial_line.h"
#include "sim/wire.h"

namespace photometer::sim {

// A device at the far end of a serial line. It lives by an agenda, and so behaves the same however seldom
// it is told the time.
class SerialInstrument : public host::SerialLine {
public:
    std::optional<std::string> open() override;
    void close() override;
    void setSpeed(int baud) override;
    void setBreak(bool /*on*/) override {}
    std::size_t send(std::string_view bytes) override;
    std::string receive() override;
    void advanceTo(Duration now) override;
    std::optional<Duration> nextEvent() const override;

    // Sends bytes to the computer. Tests may use it too.
    void say(std::string_view bytes);
    // While set, nothing that the device says reaches the line.
    bool silent = false;

    // Tells a test what was still on its way to the computer when the port was closed.
    std::function<void(const std::string& bytes)> onCutOff;

protected:
    virtual void hear(char /*byte*/) {}

    Duration now() const { return now_; }
    Duration lineFreeAt() const { return outbound_.freeAt(); }
    void at(Duration moment, std::function<void()> task);
    void after(Duration delay, std::function<void()> task) { at(now_ + delay, std::move(task)); }
    void clearAgenda() { agenda_.clear(); }

private:
    std::optional<Duration> nextTask() const;

    Duration now_{};
    bool open_ = false;
    Wire inbound_;
    Wire outbound_;
    std::multimap<Duration, std::function<void()>> agenda_;
};

}  // namespace photometer::sim
