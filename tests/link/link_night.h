#pragma once

#include <string>
#include <utility>
#include <vector>

#include "link/status.h"
#include "support/night.h"

namespace photometer::test {

// The whole program, for the dialogs of the link.
class LinkNight : public Night {
protected:
    void startLinked() {
        start();
        link();
    }

    void startRun() {
        press('g');
        if (inPelsin()) {
            waitForText("Interface clock hasn't been");
            press('c');
        }
        waitUntil([this] { return box.isCounting(); }, "the box to count");
        wait(1s);
    }

    // Presses a key, and gives the box time to do what it asks.
    void order(char key) {
        press(key);
        wait(1s);
    }

    // What the box has heard, and the speaker has sounded, since the last time.
    std::vector<std::string> heard() { return std::exchange(commands, {}); }
    std::vector<int> sounded() { return std::exchange(machine.tones, {}); }

    static std::vector<int> doubleBeeps(int count) {
        std::vector<int> tones;
        while (count-- > 0) tones.insert(tones.end(), {3000, 1500});
        return tones;
    }

    // The true time of day, in milliseconds.
    long trueTime() { return machine.universalTime().time_since_epoch() / 1ms % (24h / 1ms); }

    // The state that the main screen's clock icon stands for, or -1.
    static int clockIcon();
    static bool prismFieldShows(const std::string& name) {
        return shows(name, inPelsin() ? Rect{295, 40, 365, 60} : Rect{345, 40, 403, 60});
    }
};

}  // namespace photometer::test
