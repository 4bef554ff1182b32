/*
 * Plays the interface box on the serial line. Bytes gather in hear() until a closing character,
 * then the command goes to the monitor or to the measuring program, whichever is running. Counting
 * is a chain of agenda entries: takeStep() reads the current row, an exposure passes through
 * finishExposure() and back, and other rows lead straight to the next takeStep(). The run number
 * ties each entry to its run, so stopping needs no search of the agenda. Row, exposure count,
 * channel mask and motor positions are shared by all these steps.
 */
#include "sim/box.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "sim/digits.h"

namespace photometer::sim {
namespace {

using namespace std::chrono_literals;

constexpr int kUserInterruption = 0x80;
constexpr int kDacLevel = 128;
constexpr std::size_t kLongestCommand = 32;

// Bit n of a mask stands for the channel with index n, so kCh3 = 4 is index 2 in finishExposure().
enum ChannelBit { kCh1 = 1, kCh2 = 2, kCh3 = 4 };

// At 1.25 MHz a tick is 0.8 microseconds: 1250000 ticks become 1000000. Multiplying first keeps
// the fraction until the final, truncating division.
Duration fromTicks(std::uint64_t ticks) {
    return Duration(ticks * 4 / 5);
}

}  // namespace

// Commands

void Box::setBreak(bool on) {
    heard_.clear();  // at its end too: bytes may have been on their way when it began
    if (!on) return;
    // Pending answers and counting steps go with the agenda. Finish requests still owed an answer
    // are dropped below, whereas stopCounting() would pay them.
    clearAgenda();
    inMonitor_ = true;
    counting_ = finishing_ = false;
    answersOwed_ = errorCode_ = 0;
    clockZero_ = now();
}

void Box::hear(char byte) {
    // After 32 bytes without a closing character the start is thrown away, which bounds the buffer
    // on a noisy line.
    if (heard_.size() == kLongestCommand) heard_.clear();
    heard_ += byte;
    if (std::string_view(inMonitor_ ? "/" : "uimlvqs/").find(byte) == std::string_view::npos) return;

    const std::string command = std::exchange(heard_, {});
    const Conduct conduct = onCommand ? onCommand(command) : kObey;
    answering_ = conduct != kObeySilently;
    if (conduct == kIgnore) return;
    if (conduct == kRefuse) return say(inMonitor_ ? "@n" : "n");
    inMonitor_ ? obeyMonitor(command) : obeyProgram(command);
}

// Silence is decided when the answer is scheduled, not when it is due, so a later command cannot
// change it.
void Box::answer(bool yes, Duration delay) {
    if (answering_) after(delay, [this, yes] { say(yes ? "y" : "n"); });
}

void Box::obeyMonitor(const std::string& command) {
    const Monitor::Reply reply = monitor.obey(std::string_view(command).substr(0, command.size() - 1));
    if (answering_) say(reply.text);
    // A write to memory counts as a new upload, so the table and the channel choice of the old
    // program go.
    if (reply.wroteMemory) {
        cycle_.forget();
        channelMask_ = kAllChannels;
    }
    inMonitor_ = !reply.startsProgram;
}

// The order of the branches is the rule: status and clock are served at all times, q and s also
// during counting, and whatever else arrives while counting gets n.
void Box::obeyProgram(const std::string& command) {
    if (command == "00l") {
        sendStatus();
    } else if (command == "01l") {
        say('t' + toHex(clockTicks(), 8) + '\n');
    } else if (command == "q" && counting_) {
        // The y is held back until the cycle ends. Two such requests followed by s bring three:
        // two from stopCounting() and one for s itself.
        finishing_ = true;
        answersOwed_ += answering_ ? 1 : 0;
    } else if (command == "q" || command == "s") {
        stopCounting();
        answer(true);
    } else if (counting_) {
        answer(false);
    } else if (command == "00m") {
        answer(cycle_.isComplete());
        if (cycle_.isComplete()) startCounting();
    } else if (command == "2av") {
        clockZero_ = now();
        answer(true);
    } else if (command == "5av") {
        restartClockAtPulse();
    } else if (command.ends_with('u')) {
        obeyMotorCommand(command);
    } else {
        answer(command.ends_with('i') &&
               cycle_.take(std::string_view(command).substr(0, command.size() - 1)));
    }
}

void Box::obeyMotorCommand(const std::string& command) {
    const auto digits = command.size() == 5 ? fromHex(command.substr(0, 4)) : std::nullopt;
    // Place 0 is the leftmost digit. Text that is not hexadecimal reads as FFFF, whose digits
    // match none of the branches below.
    const auto digit = [&digits](int place) {
        return static_cast<int>(digits.value_or(0xFFFF) >> (12 - 4 * place) & 15);
    };
    const std::array motors{&optics_.filterA, &optics_.filterB, &optics_.apertureA, &optics_.apertureB,
                            &optics_.prism};
    constexpr std::array kPositions{10, 10, 10, 10, 3};

    if (command == "802Cu" || command == "1000u" || command == "1100u") {
        answer(true, 20ms);
    } else if (command == "5000u") {
        optics_ = {};
        answer(true, 800ms);
    } else if (digit(0) == 9 && digit(1) >= 8 && command.ends_with("FEu")) {
        // The second digit less 8 is the mask: 9FFEu selects 7, all three channels, and 9CFEu
        // selects 4, channel 3 alone.
        channelMask_ = digit(1) - 8;
        answer(true);
    } else if (digit(0) == 0 && digit(1) < std::ssize(motors) && digit(2) == 0 &&
               digit(3) < kPositions[digit(1)]) {
        // The position changes at once and only the answer waits: from 2 to 7 is 5 places, so 100
        // + 250 = 350 ms. The distance is a plain difference, so 0 to 9 counts as 9.
        const int distance = std::abs(std::exchange(*motors[digit(1)], digit(3)) - digit(3));
        answer(true, 100ms + 50ms * distance);
    } else {
        answer(false);
    }
}

// The clock and the status

void Box::restartClockAtPulse() {
    const auto pulse = gps_.pulseAfter(now());
    if (!pulse) return answer(false, 2s);
    at(*pulse, [this] { clockZero_ = now(); });
    answer(true, answersBeforePulse ? 0s : *pulse - now());
}

// One tick is 204.8 microseconds.
std::uint32_t Box::clockTicks() const {
    // Integer arithmetic drops the fraction: 1 s is 1000000 * 10 / 2048 = 4882 ticks.
    return static_cast<std::uint32_t>((now() - clockZero_).count() * 10 / 2048);
}

void Box::sendStatus() {
    std::string record = 's' + toHex(row_, 2) + toHex(errorCode_, 4);
    for (const int position :
         {optics_.prism, optics_.apertureB, optics_.apertureA, optics_.filterB, optics_.filterA})
        record += toHex(position, 1);
    say(record + "0000" + toHex(kDacLevel, 2) + toHex(clockTicks(), 8) + '\n');
}

void Box::reportError(int code) {
    // Stopping first sends any owed answers ahead of the status. It leaves row_ alone, so the
    // record names the row at which counting ended.
    stopCounting();
    errorCode_ = code;
    sendStatus();
}

void Box::beginInterruption() {
    reportError(kUserInterruption);
}

void Box::endInterruption() {
    reportError(0);
}

// Counting

void Box::startCounting() {
    counting_ = true;
    errorCode_ = exposuresDone_ = 0;
    row_ = 0;
    cycleBegan_ = now();
    continueAt(now(), &Box::takeStep);
}

void Box::stopCounting() {
    counting_ = finishing_ = false;
    // Steps already on the agenda carry the old number and do nothing when their time comes.
    ++run_;
    say(std::string(std::exchange(answersOwed_, 0), 'y'));
}

void Box::continueAt(Duration moment, void (Box::*next)()) {
    at(moment, [this, next, run = run_] {
        if (run == run_) (this->*next)();
    });
}

void Box::takeStep() {
    constexpr Duration kShortestCycle = 1ms;  // a table that takes no time must not hold the clock up
    if (row_ == cycle_.steps().size()) {
        row_ = 0;
        // A finish request is looked at only here, after the last row, so the cycle is always
        // completed.
        if (finishing_) return stopCounting();
        cycleBegan_ = std::max(now(), cycleBegan_ + kShortestCycle);
        return continueAt(cycleBegan_, &Box::takeStep);
    }

    const Step& step = cycle_.steps()[row_];
    // A row comes back here after each exposure until its repetitions are used up, then falls
    // through to the next row. With 0 repetitions it is skipped.
    if (step.kind == Step::kExpose && exposuresDone_ < step.repetitions) {
        // The box holds one record at a time, and waits when the line is slower than the exposures.
        return continueAt(std::max(now() + fromTicks(step.ticks), lineFreeAt()), &Box::finishExposure);
    }
    if (step.kind == Step::kMove) {
        // Channels 1 and 3 look through wheel A and channel 2 through wheel B. Mask 7 therefore
        // moves both, and mask 2 leaves A where it is.
        if (channelMask_ & (kCh1 | kCh3)) optics_.filterA = step.wheelA;
        if (channelMask_ & kCh2) optics_.filterB = step.wheelB;
    }
    ++row_;
    exposuresDone_ = 0;
    continueAt(now() + (step.kind == Step::kMove ? fromTicks(step.ticks) : 0s), &Box::takeStep);
}

void Box::finishExposure() {
    const double seconds = static_cast<double>(cycle_.steps()[row_].ticks) / 1.25e6;
    Exposure exposure{clockTicks(), channelMask_ == kCh2 ? optics_.filterB : optics_.filterA, channelMask_};
    std::string record = 'h' + toHex(exposure.position, 1) + toHex(exposure.position, 1);
    // Channel 3 comes first, and an unselected channel takes no room: three channels make a record
    // of 30 characters with its newline, one channel 18.
    for (int channel = 2; channel >= 0; --channel) {
        if ((channelMask_ >> channel & 1) == 0) continue;
        exposure.counts[channel] = sky_.count(channel, optics_, seconds, now());
        record += toHex(exposure.counts[channel], 6);
    }
    record += toHex(exposure.ticks, 8) + '\n';
    if (onRecord) onRecord(exposure, record);
    say(record);
    ++exposuresDone_;
    continueAt(now(), &Box::takeStep);
}

}  // namespace photometer::sim
