/*
 * Carries out the steps that the series tests share, and works out what the program's files should
 * hold from the exposures the box has sent. The steps press keys and then wait for a text, a toast
 * or a state, so a later step finds the program ready. `startLinked` comes first, since
 * `goIsPressed` compares with the picture it takes. `sentWords` and `sentLines` build their
 * expectations from the same exposures and time stamps.
 */
#include "series_night.h"

#include <cstring>

#include "host/text.h"
#include "link/status.h"

namespace photometer::test {
namespace {

// A tick of the box's clock lasts 0.2048 ms.
std::uint32_t millisecondsOfDay(const sim::Box::Exposure& exposure) {
    // Rounds up to whole ms: 5 ticks are 1.024 ms and count as 2, while 0 ticks add nothing. The
    // product is formed in 64 bits so that many ticks cannot overflow it.
    return link::photo_status.syncTime + (exposure.ticks * 2048LL + 9999) / 10000;
}

// Bit 0 stands for channel 0, so a mask of 5 means channels 0 and 2.
bool hasChannel(const sim::Box::Exposure& exposure, int channel) {
    return (exposure.channelMask >> channel & 1) != 0;
}

}  // namespace

// An incomplete word at the end is dropped: 10 bytes give two words.
Words wordsIn(const std::string& path) {
    const std::string bytes = contentsOf(path);
    Words words(bytes.size() / 4);
    if (!words.empty()) std::memcpy(words.data(), bytes.data(), 4 * words.size());
    return words;
}

void writeWords(const std::string& path, const Words& words) {
    writeFile(path, {reinterpret_cast<const char*>(words.data()), 4 * words.size()});
}

Lines dataLinesOf(const std::string& path) {
    constexpr std::size_t kHeadLines = 22;
    const Lines lines = linesOf(path);
    // A file shorter than its head gives no lines, instead of a start beyond the end.
    return {lines.begin() + std::min(kHeadLines, lines.size()), lines.end()};
}

void SeriesNight::startLinked() {
    start();
    link();
    // GO has not been pressed yet, so this is its released look.
    releasedGo_ = pixelsOf(kGoButton);
}

void SeriesNight::pressFreshGo() {
    press('g');
    waitForText("Interface clock hasn't been");
    press('c');
}

void SeriesNight::startRun() {
    pressFreshGo();
    waitUntil([this] { return box.isCounting(); }, "the run to start");
}

void SeriesNight::continueRun() {
    press('g');
    waitUntil([this] { return box.isCounting(); }, "the run to go on");
}

void SeriesNight::record(std::size_t exposures) {
    waitForRecords(exposures);
    wait(50ms);
}

void SeriesNight::stopRun() {
    press('g');
    press('y');
    // This needs the box to answer the stop. Tests that make it ignore "q" press the two keys
    // themselves.
    waitUntil([] { return !link::job; }, "the run to end");
    wait(500ms);
}

void SeriesNight::resetSilently() {
    misbehave(sim::Box::kObeySilently, "s");
    choose('p', 'r');
    press('y');
    closeMenu();
}

void SeriesNight::recordSeries(std::size_t exposures) {
    startLinked();
    startRun();
    record(exposures);
    stopRun();
}

// `item` is pressed twice, first to choose from the menu and then to confirm the name in the
// browser.
void SeriesNight::browse(char item, const std::string& name, const std::string& toast) {
    choose('f', item);
    press('n');
    type(name);
    press(item);
    waitForToast(toast);
    closeMenu();
}

void SeriesNight::save(const std::string& name) {
    browse('s', name, "bytes saved");
}

void SeriesNight::load(const std::string& name, const std::string& toast) {
    browse('l', name, toast);
}

void SeriesNight::restore(const std::string& toast) {
    choose('f', 'r');
    press('r');
    waitForToast(toast);
    closeMenu();
}

void SeriesNight::answerSaveQuestion(char answer) {
    waitForText("Do you wish to save collected data?", 5s);
    press(answer);
}

void SeriesNight::applyPreferences(std::initializer_list<KeyCode> keys) {
    choose('p', 'p');
    for (const KeyCode key : keys) press(key);
    press(altKey('a'));
    closeMenu();
}

Words SeriesNight::sentWords() const {
    Words words;
    for (const sim::Box::Exposure& exposure : sent) {
        words.push_back(millisecondsOfDay(exposure));
        for (int channel = 0; channel < 3; ++channel) {
            if (!hasChannel(exposure, channel)) continue;
            // Channels that are off leave no gap, so a mask of 5 gives three words per exposure.
            // Channel 2, filter 1 and a count of 1000 make 0x210003E8.
            words.push_back(countWord(channel, exposure.position, exposure.counts[channel]));
        }
    }
    return words;
}

Lines SeriesNight::sentLines(const std::string& letters) const {
    Lines lines;
    for (const sim::Box::Exposure& exposure : sent) {
        // `at` throws for a filter without a letter, so the default "BV" covers positions 0 and 1
        // only.
        std::string line =
            host::format("%3c%15.6f", letters.at(exposure.position), millisecondsOfDay(exposure) / 1000.0);
        for (int channel = 0; channel < 3; ++channel) {
            if (hasChannel(exposure, channel)) line += host::format("%15u", exposure.counts[channel]);
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace photometer::test
