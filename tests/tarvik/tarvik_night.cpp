/*
 * Gives the tests the steps they share: writing settings into tarvik.ini, starting and linking the
 * program, running and pausing it, and saving. It also works out from the exposures in sent what
 * the results file should hold, and compares the sums and the raw records with the file's last
 * block. Both the program's clock and the expected times start from kClockZero, so they agree to
 * the digit.
 */
#include "tarvik_night.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "host/text.h"
#include "kit/time_of_day.h"
#include "link/status.h"

namespace photometer::test {
namespace {

using host::format;

constexpr int kClockZero = 21 * 3600 * 1000;
constexpr const char* kLetters = "BVRI     U";

// The third channel looks through the filter one place before the others, around a wheel of ten:
// at position 1 it sees filter 0, and at position 0 filter 9.
int filterSeen(int channel, int position) {
    return channel == 2 ? (position + 9) % 10 : position;
}

bool isIn(const sim::Box::Exposure& exposure, int channel) {
    return (exposure.channelMask >> channel & 1) != 0;
}

std::string rawLine(const sim::Box::Exposure& exposure) {
    // A tick is 0.2048 ms, and the time is rounded up to a whole millisecond: 5 ticks are 1.024 ms
    // and give (10240 + 9999) / 10000 = 2.
    const long sinceClockZero = (exposure.ticks * 2048L + 9999) / 10000;
    const auto time = static_cast<double>(kClockZero + sinceClockZero);
    std::string line = format("%15s", kit::hourToStr(time).c_str());
    for (int channel = 0; channel < 3; ++channel) {
        if (!isIn(exposure, channel)) continue;
        line += format("%3c%15u", kLetters[filterSeen(channel, exposure.position)], exposure.counts[channel]);
    }
    return line + '\n';
}

}  // namespace

void TarvikNight::prefer(const Settings& settings) {
    // The dialog's fields, counted from 1, follow five lines of notes.
    const auto mark = [](int field, bool on) { replaceLine("tarvik.ini", 5 + field, on ? "1 0 " : "0 0 "); };
    const auto fill = [](int field, const std::string& text) {
        replaceLine("tarvik.ini", 5 + field, "-1 0 " + text);
    };
    for (int channel = 1; channel <= 3; ++channel) {
        mark(channel, settings.channels.find(std::to_string(channel)) != std::string::npos);
    }
    for (int f = 0; f < 10; ++f) {
        const bool used = f < std::ssize(settings.repetitions);
        // Filters that are not used still get a repetition of 1, so nothing remains from earlier
        // settings.
        fill(17 + f, std::to_string(used ? settings.repetitions[f] : 1));
        mark(27 + f, used);
    }
    mark(37, settings.mode == 'S');
    fill(38, settings.exposure);
    fill(39, std::to_string(settings.leastRepetitions));
    fill(40, std::to_string(settings.mostRepetitions));
    mark(41, settings.mode == 'P');
    mark(42, settings.mode == 'D');
    mark(43, settings.automatic);
    mark(44, !settings.automatic);

    std::vector<double> numbers(10, settings.accuracy);
    numbers.insert(numbers.end(), {settings.automaticAccuracy, settings.minTime, settings.maxTime,
                                   settings.ratioOfCh2, settings.ratioOfCh3});
    for (int line = 53; const double number : numbers)
        replaceLine("tarvik.ini", line++, std::to_string(number));
}

void TarvikNight::link() {
    Night::link();
    link::photo_status.syncTime = kClockZero;
}

void TarvikNight::prepare(const Settings& settings) {
    prefer(settings);
    start();
    link();
}

void TarvikNight::go() {
    press('g');
    waitUntil([this] { return box.isCounting(); }, "the box to count");
}

void TarvikNight::pause() {
    press('g');
    waitUntil([this] { return !box.isCounting() && goIsReleased(); }, "the run to pause");
}

// The wait comes first because a key pressed before the question is up would go to whatever has
// the keyboard then.
void TarvikNight::answer(char key) {
    waitForText(kSaveQuestion);
    press(key);
}

void TarvikNight::save() {
    choose('f', 's');
    answer('y');
    waitUntilSaved();
    closeMenu();
}

void TarvikNight::waitUntilSaved() {
    waitForToast("items of data saved");
}

void TarvikNight::enter(Point field, const std::string& text) {
    click(field);
    type(text);
}

// An instruction row is known by its final i. The list covers everything since commands was last
// cleared.
std::vector<std::string> TarvikNight::rowsHeard() const {
    std::vector<std::string> rows;
    std::ranges::copy_if(commands, std::back_inserter(rows),
                         [](const std::string& command) { return command.ends_with('i'); });
    return rows;
}

bool TarvikNight::heardTones(const std::vector<int>& tones) const {
    // The tones must follow one another without others between them. An empty list gives false.
    return !std::ranges::search(machine.tones, tones).empty();
}

// The filter is the one this channel sees, not the wheel's position: for the third channel, filter
// 0 collects the exposures made at position 1.
TarvikNight::Total TarvikNight::totalSent(int channel, int filter) const {
    Total total;
    for (const sim::Box::Exposure& exposure : sent) {
        if (filterSeen(channel, exposure.position) != filter) continue;
        total.counts += exposure.counts[channel];
        ++total.exposures;
    }
    return total;
}

// The positions must be in the order of the file's columns. The first exposure decides which
// channels are expected for the whole run.
void TarvikNight::expectAllSaved(const std::vector<int>& positions) const {
    ASSERT_FALSE(sent.empty());
    int channels = 0;
    for (int channel = 0; channel < 3; ++channel) {
        if (!isIn(sent.front(), channel)) continue;
        ++channels;
        std::vector<double> sums;
        for (const int position : positions) {
            sums.push_back(static_cast<double>(totalSent(channel, filterSeen(channel, position)).counts));
        }
        EXPECT_EQ(savedRow(format("Channel %d", channel + 1), "Count"), sums) << "Ch" << channel + 1;
    }

    std::string raw =
        format("$\nchannels %d filters %zu records %zu\n", channels, positions.size(), sent.size());
    for (const sim::Box::Exposure& exposure : sent) raw += rawLine(exposure);
    EXPECT_THAT(contentsOf("tarvik.dat"), testing::EndsWith(raw));
}

std::vector<double> savedRow(const std::string& title, const std::string& label) {
    constexpr std::size_t kLabelWidth = 14;
    const std::string results = contentsOf("tarvik.dat");
    // Searching backwards for the title finds the last block, and the leading line break keeps a
    // match to the start of a line. Title and label must both be in the file.
    const std::size_t row = results.find('\n' + label, results.rfind('\n' + title) + 1) + 1;
    // Labels such as "Average  (1/s)" fill 14 characters; cutting them off keeps their text out of
    // the numbers.
    std::istringstream numbers(results.substr(row, results.find('\n', row) - row).substr(kLabelWidth));
    return {std::istream_iterator<double>(numbers), {}};
}

}  // namespace photometer::test
