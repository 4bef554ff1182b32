#pragma once

#include <cstdint>

#include "support/night.h"

namespace photometer::test {

using Lines = std::vector<std::string>;
using Words = std::vector<std::uint32_t>;

// Where "pelsin.ini" has the first of its lines for each of these.
enum IniLine { kIniExposures = 22, kIniCurves = 45, kIniSensitivity = 75 };

// Channels and filters are counted from 0.
constexpr std::uint32_t countWord(int channel, int filter, int count) {
    return channel << 28 | filter << 24 | count;
}

Words wordsIn(const std::string& path);
void writeWords(const std::string& path, const Words& words);
// Of a data set: the lines that follow its data header.
Lines dataLinesOf(const std::string& path);

// A night with Pelsin. The starter settings take B and V in turn, a quarter of a second each, in all three
// channels. Every step ends on the main screen.
class SeriesNight : public Night {
protected:
    // For a program that has not been started yet.
    static void useSmallRing() { writeFile("buf.ini", "64\n10\n"); }

    void startLinked();
    // GO for a new series, on a clock that the GPS has not set. It does not wait for the run.
    void pressFreshGo();
    void startRun();
    void continueRun();
    void record(std::size_t exposures);
    void stopRun();
    // Ends the run by Photometer/Reset, which the box obeys silently: later records are those the test says.
    void resetSilently();
    // Starts the program, and leaves it with a stopped series that is not saved.
    void recordSeries(std::size_t exposures);

    // Through the File menu; `toast` is what has to come of it.
    void save(const std::string& name);
    void load(const std::string& name, const std::string& toast = "Bytes read");
    void restore(const std::string& toast = "bytes read");
    // Answers the save question, once it has come.
    void answerSaveQuestion(char answer);
    // Presses these keys in the Preferences dialog, and Apply.
    void applyPreferences(std::initializer_list<KeyCode> keys);

    // What the data file and a data set have to hold of the records that the box has sent.
    Words sentWords() const;
    Lines sentLines(const std::string& letters = "BV") const;
    long timesHeard(const std::string& command) const { return std::ranges::count(commands, command); }
    bool goIsPressed() const { return pixelsOf(kGoButton) != releasedGo_; }

private:
    static constexpr Rect kGoButton{165, 40, 215, 60};

    void browse(char item, const std::string& name, const std::string& toast);

    std::vector<unsigned char> releasedGo_;
};

}  // namespace photometer::test
