/*
 * Sends two sentences after each whole second of UTC and tells when the next pulse comes. While
 * the port is open, each report schedules the next. Times are offsets from the host's zero, to
 * which utcAtZero_ is added for printing.
 */
#include "sim/gps.h"

#include <array>
#include <ctime>

#include "sim/digits.h"

namespace photometer::sim {
namespace {

using namespace std::chrono_literals;

// The delay also puts the printed time clearly inside the second that the pulse began.
constexpr auto kDelayAfterPulse = 60ms;
constexpr const char* kPlace = "2915.4200,S,07044.2800,W";

std::string printed(const char* pattern, std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm parts{};
    std::array<char, 16> text{};
    std::strftime(text.data(), text.size(), pattern, gmtime_r(&seconds, &parts));
    return text.data();
}

}  // namespace

// It talks only while someone listens, and so costs nothing otherwise.
std::optional<std::string> Gps::open() {
    reportNextSecond();
    return SerialInstrument::open();
}

// Emptying the agenda breaks the chain of reports; open() starts it afresh.
void Gps::close() {
    clearAgenda();
    SerialInstrument::close();
}

// Strictly later: on a whole second the result is a full second away. With zero at 0.3 s past,
// moment 0.5 s gives 0.8, hence 0.7 s.
Duration Gps::wholeSecondAfter(Duration moment) const {
    const auto time = std::chrono::floor<Duration>(utcAtZero_) + moment;
    return moment + 1s - time.time_since_epoch() % 1s;
}

std::optional<Duration> Gps::pulseAfter(Duration moment) const {
    return hasFix && pulseIsWired ? std::optional(wholeSecondAfter(moment)) : std::nullopt;
}

void Gps::reportNextSecond() {
    at(wholeSecondAfter(now()) + kDelayAfterPulse, [this] {
        const std::string time = printed("%H%M%S", utcAtZero_ + now());
        const std::string date = printed("%d%m%y", utcAtZero_ + now());
        saySentence("GPRMC," + time + (hasFix ? ",A," : ",V,") + kPlace + ",000.0,000.0," + date +
                    ",000.0,E");
        saySentence("GPGGA," + time + ',' + kPlace + (hasFix ? ",1,08" : ",0,00") + ",0.9,2347.0,M,28.0,M,,");
        reportNextSecond();
    });
}

// The checksum is the XOR of the characters between $ and *, without either.
void Gps::saySentence(const std::string& body) {
    int checksum = 0;
    for (const char character : body) checksum ^= character;
    say('$' + body + '*' + toHex(checksum, 2) + "\r\n");
}

}  // namespace photometer::sim
