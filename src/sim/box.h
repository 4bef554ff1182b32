#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "sim/cycle.h"
#include "sim/gps.h"
#include "sim/monitor.h"
#include "sim/serial_instrument.h"
#include "sim/sky.h"

namespace photometer::sim {

// The interface box. A break throws it into its monitor; started from there, its measuring program moves
// the motors, keeps a clock, and counts its way through the table that it was sent. Table and record format
// outlive a restart, but not a new upload.
class Box final : public SerialInstrument {
public:
    Box(std::uint32_t seed, const Gps& gps) : sky_(seed), gps_(gps) {}

    void setBreak(bool on) override;

    const Optics& optics() const { return optics_; }
    bool isCounting() const { return counting_; }
    Monitor monitor;

    // What tests can watch and do.

    struct Exposure {
        std::uint32_t ticks = 0;  // on the box's clock, at its end
        int position = 0;         // of the filter wheel
        int channelMask = 0;
        std::array<std::uint32_t, 3> counts{};
    };
    // Sees every counter record before it is sent, and may spoil it.
    std::function<void(const Exposure&, std::string& record)> onRecord;

    enum Conduct { kObey, kRefuse, kIgnore, kObeySilently };
    // Sees every command, the monitor's too, and says what becomes of it.
    std::function<Conduct(const std::string& command)> onCommand;

    // To "5av", which restarts the clock at the next pulse.
    bool answersBeforePulse = false;

    // Each of these stops the counting and sends a status.
    void reportError(int code);
    void beginInterruption();
    void endInterruption();

private:
    void hear(char byte) override;
    void obeyMonitor(const std::string& command);
    void obeyProgram(const std::string& command);
    void obeyMotorCommand(const std::string& command);
    void restartClockAtPulse();
    void answer(bool yes, Duration delay = {});
    std::uint32_t clockTicks() const;
    void sendStatus();

    void startCounting();
    void stopCounting();
    void takeStep();
    void continueAt(Duration moment, void (Box::*next)());
    void finishExposure();

    Sky sky_;
    const Gps& gps_;
    std::string heard_;
    bool inMonitor_ = true;
    bool answering_ = true;  // the command in hand

    Optics optics_;
    Duration clockZero_{};
    int errorCode_ = 0;
    static constexpr int kAllChannels = 7;
    int channelMask_ = kAllChannels;
    Cycle cycle_;

    bool counting_ = false;
    int run_ = 0;  // tells the agenda's steps of this run from those of one that was stopped
    std::size_t row_ = 0;
    int exposuresDone_ = 0;   // in that row
    bool finishing_ = false;  // at the end of this cycle
    int answersOwed_ = 0;     // one for each request to finish
    Duration cycleBegan_{};
};

}  // namespace photometer::sim
