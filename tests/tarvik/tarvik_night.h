#pragma once

#include <string>
#include <vector>

#include "support/night.h"

namespace photometer::test {

inline constexpr const char* kSaveQuestion = "Do you wish to save collected data?";

// What a test wants in "tarvik.ini".
struct Settings {
    char mode = 'P';
    std::string channels = "123";
    std::vector<int> repetitions{1, 1};  // from F1 on; the filters after them are not used
    std::string exposure = "0.5";
    bool automatic = false;
    int leastRepetitions = 2;
    int mostRepetitions = 10;
    double accuracy = 0;  // never reached
    double automaticAccuracy = 0.5;
    double minTime = 1;
    double maxTime = 1000;
    double ratioOfCh2 = 1;
    double ratioOfCh3 = 1;
};

// The filters are called B, V, R and I, and the tenth U.
class TarvikNight : public Night {
protected:
    static void prefer(const Settings& settings);
    // Afterwards the box's clock counts from 21:00, however long linking took.
    void link();
    // Starts the program with these settings, and links it.
    void prepare(const Settings& settings = {});

    // GO, until the box counts.
    void go();
    // GO during a run, until the box has finished its cycle and the program is at rest.
    void pause();
    // Answers the save question, once it is there.
    void answer(char key);
    // File/Save data, and Yes.
    void save();
    void waitUntilSaved();
    // Clicks a field and types over its text.
    void enter(Point field, const std::string& text);

    // The instruction rows among the commands that the box has heard.
    std::vector<std::string> rowsHeard() const;
    bool heardTones(const std::vector<int>& tones) const;
    bool goIsReleased() const { return pixelAt({166, 41}) == kit::kWhite; }

    // What the box sent through one filter.
    struct Total {
        long counts = 0;
        int exposures = 0;
    };
    Total totalSent(int channel, int filter) const;
    // The results file's last block holds every record that the box sent, and their sums.
    void expectAllSaved(const std::vector<int>& positions) const;
};

// The numbers of a row in the results file's last block that has this title.
std::vector<double> savedRow(const std::string& title, const std::string& label);

}  // namespace photometer::test
