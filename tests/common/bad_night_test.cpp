// A night on which everything goes wrong that can, in an order that follows from a seed. To try other seeds,
// or to replay one with its diary:
//
//     PHOTOMETER_SEEDS=1-1000 build/test/tarvik_tests --gtest_filter='BadNight.*'

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <random>

#include "link/serial_port.h"
#include "support/data_lines.h"

namespace photometer::test {
namespace {

using host::charKey;
using host::format;

constexpr Duration kMidnight = 4min;  // after the program's start
constexpr Duration kNap = 7min;       // more than the receive ring holds

constexpr Rect kMessageBox{50, 50, 350, 130};
constexpr Rect kYesButton{120, 100, 200, 120};
constexpr Point kNowhere{2, 2};

class BadNight : public Night {
protected:
    BadNight() : Night(3h - kMidnight) {}

    void observe(unsigned seed, bool keepsDiary) {
        keepsDiary_ = keepsDiary;
        random_.seed(seed);
        chooseSettings();
        start();
        link();
        box.onRecord = [this](const auto& exposure, std::string& record) { carry(exposure, record); };
        box.onCommand = [this](const std::string& command) { return conductFor(command); };
        box.onCutOff = [this](const std::string& bytes) { excuseIfCutOff(bytes); };

        keepTheRunGoing();
        wait(5s);
        troubled_ = true;
        while (machine.now() < dawn_) {
            meetTrouble();
            if (oneIn(2)) keepTheRunGoing();
            linger(8s);
        }
        troubled_ = box.silent = false;
        keepTheRunGoing();
        wait(5s);
        saveAndLeave();
        checkSavedFiles();
    }

private:
    // Chance. The standard distributions differ between libraries, and a seed is to mean the same everywhere.

    int below(long limit) { return static_cast<int>(random_() % limit); }
    bool oneIn(int times) { return below(times) == 0; }
    template <typename List>
    auto anyOf(const List& list) {
        return list[below(std::ssize(list))];
    }
    void linger(Duration atMost) { wait(1ms * below(atMost / 1ms)); }

    void note(const std::string& event) {
        if (keepsDiary_) std::cout << format("%7ld ms  %s\n", machine.now() / 1ms, event.c_str());
    }

    // A small ring, so that the run outgrows it. At the fast pace a record is often half-way down the line.
    void chooseSettings() {
        writeFile("buf.ini", "256\n50\n");
        const bool fast = oneIn(16);
        if (inPelsin()) {
            if (!fast) return;
            replaceLine("pelsin.ini", 22, "-1 0 .04");
            for (const int otherFilter : {33, 34}) replaceLine("pelsin.ini", otherFilter, "0 0 ");
        } else {
            replaceLine("tarvik.ini", 43, fast ? "-1 0 .02" : "-1 0 .3");  // exposure
            replaceLine("tarvik.ini", 64, oneIn(2) ? "9000" : "40");       // least integration
            replaceLine("tarvik.ini", 65, "9000");                         // and most
        }
    }

    // The line and the box

    void carry(const sim::Box::Exposure& exposure, std::string& record) {
        const bool spoilt = troubled_ && oneIn(25);
        if (spoilt) spoil(record);
        const bool due = !spoilt && !box.silent && link::photo.isOpen();
        ledger_.push_back({dataLineOf(exposure), machine.now(), due});
        lastRecord_ = record;
    }

    // A record that is half-way down the line at Unlink has never reached the computer.
    void excuseIfCutOff(const std::string& bytes) {
        note("closed ahead of " + testing::PrintToString(bytes));
        if (!bytes.empty() && lastRecord_.ends_with(bytes)) ledger_.back().due = false;
    }

    // Never with a digit: one that takes another's place cannot be noticed.
    void spoil(std::string& record) {
        char noise = oneIn(2) ? anyOf(std::string("hstyn\n\r\0", 8)) : static_cast<char>(below(256));
        if (std::isxdigit(noise & 0xFF) != 0) noise = '?';
        const int at = below(std::ssize(record));
        switch (below(4)) {
            case 0: record[at] = noise; break;
            case 1: record.insert(at, 1, noise); break;
            case 2: record.erase(at, 1); break;
            default: record.resize(at);
        }
        note("spoilt " + testing::PrintToString(record));
    }

    sim::Box::Conduct conductFor(const std::string& command) {
        if (command.ends_with('/') || command == "01l") return sim::Box::kObey;  // they come by the hundred
        const auto conduct =
            troubled_ && oneIn(command.size() == 1 || command == "00m" ? 5 : 40)
                ? anyOf(std::array{sim::Box::kRefuse, sim::Box::kIgnore, sim::Box::kObeySilently})
                : sim::Box::kObey;
        note("box " + command + std::array{"", " refused", " ignored", " obeyed silently"}[conduct]);
        return conduct;
    }

    void meetTrouble() {
        switch (below(10)) {
            case 0:
                note("silence");
                box.silent = true;
                fidget();
                box.silent = false;
                return;
            case 1:
                note("interruption");
                box.beginInterruption();
                fidget();
                note("end of interruption");
                return box.endInterruption();
            case 2:
                note("error at the box");
                return oneIn(2) ? box.reportError(4) : box.say(anyOf(std::array{"y", "n", "\n", "h1"}));
            case 3: return pressGo();
            case 4: return orderFromMenu();
            case 5:
            case 6: return leaveSomethingOpen();
            default: return fidget();
        }
    }

    // The observer, who does anything at all but confirm that counts be discarded or the program be ended.
    // Nor are paths typed that lead out of the folder.

    void strayKey() {
        constexpr std::array kSpecial{host::kEnter, host::kEnter, host::kEscape, host::kUp,     host::kDown,
                                      host::kLeft,  host::kRight, host::kHome,   host::kPageUp, host::kDelete,
                                      altKey('f'),  altKey('p'),  altKey('t'),   altKey('c'),   altKey('a')};
        const KeyCode code =
            oneIn(2) ? anyOf(kSpecial) : charKey(anyOf(std::string_view("acdefggilmnoprsuwz123=-,")));
        note(format("key %04X %c", code, std::isgraph(code & 0xFF) != 0 ? code & 0xFF : ' '));
        host::postKey(code);
    }

    void strayClick() {
        const Point at = oneIn(3) ? Point{below(640), below(480)} : Point{below(430), below(200)};
        if (kYesButton.holds(at)) return;
        note(format("click %d,%d", at.x, at.y));
        machine.mouseEvent(at.x, at.y, oneIn(8) ? host::kRightDown : host::kLeftDown | host::kLeftUp);
    }

    // Without waiting for the program, so that some of it is typed ahead.
    void fidget() {
        for (int count = below(16); count >= 0; --count) {
            oneIn(3) ? strayClick() : strayKey();
            linger(800ms);
        }
    }

    void leaveSomethingOpen() {
        returnToMainScreen();
        note("opens a menu");
        press(altKey(anyOf(std::string_view("fptc"))));
        for (int steps = below(9); steps > 0; --steps) press(host::kDown);
        if (!oneIn(4)) press(host::kEnter);
        linger(45s);
        if (oneIn(16)) {
            note("falls asleep");
            wait(kNap);
            dawn_ += kNap;
        }
        if (oneIn(2)) fidget();
    }

    void pressGo() {
        returnToMainScreen();
        note("GO");
        press('g');
        answerQuestions();
    }

    void orderFromMenu() {
        const char* keys = anyOf(std::array{"pr", "pr", "pe", "fn", "fs"});  // Reset, Reload, New, Save
        order(keys[0], keys[1]);
        if (oneIn(2)) linger(10s);
    }

    void order(char menu, char item) {
        returnToMainScreen();
        note(format("menu %c, item %c", menu, item));
        choose(menu, item);
        if (menu == 'p' && asks("Are you sure?")) press('y');
        answerQuestions();
    }

    static bool asks(const char* text) { return shows(text, kMessageBox); }

    // Returns once the program listens again. No dialog has a use for Tab.
    void awaitAttention() {
        machine.mouseEvent(kNowhere.x, kNowhere.y, host::kMouseMoved);
        waitUntil([] { return !host::keyWaiting(); }, "the keys to be taken");
        press(host::kTab);
        wait(20ms);
    }

    void answerQuestions() {
        for (int asked = 0; asked < 20; ++asked) {
            awaitAttention();
            const char answer = asks("Are you sure?")                   ? 'n'
                                : asks("to save collected")             ? 'y'
                                : asks("Yes")                           ? 'y'
                                : asks("to overwrite")                  ? 'o'
                                : asks("Abort")                         ? 'c'
                                : shows("Cancel", {160, 100, 290, 120}) ? 'c'
                                : shows("Save", {240, 120, 300, 140})   ? 's'
                                                                        : '\0';
            if (answer == '\0') return;
            note(format("answers %c", answer));
            if (answer == 's') nameDataSet();
            press(answer);
        }
    }

    void nameDataSet() {
        press(host::kEscape);  // a field may be open
        press('i');
        type(".");
        press('n');
        type("a.pls");
    }

    // The key that cancels a dialog opens the Camera menu when there is none.
    void returnToMainScreen() {
        for (int tries = 0; tries < 20; ++tries) {
            answerQuestions();
            press(host::kEscape);
            if (shows("OK", {240, 140, 400, 200})) press(altKey('o'));  // the camera's set-up has no Cancel
            cancelDialog();
            if (!shows("Grid", {240, 35, 332, 80})) continue;
            closeMenu();
            awaitAttention();
            return;
        }
        waitUntil([] { return false; }, "the main screen", 0s);
    }

    void keepTheRunGoing() {
        returnToMainScreen();
        if (!link::photo.isOpen()) {
            note("links again");
            choose('p', 'l');
            press('l');
        } else if (link::job != box.isCounting()) {
            order('p', link::job ? 'r' : 'e');
        }
        if (!link::job) pressGo();
    }

    void saveAndLeave() {
        order('p', box.isCounting() && link::job ? 'r' : 'e');
        order('f', 's');
        returnToMainScreen();
        choose('f', 'e');
        press('y');
        if (!machine.exitStatus && shows("Look in")) cancelDialog();
        waitForExit();
        EXPECT_EQ(machine.exitStatus, 0);
    }

    // The morning after. A run may have been saved more than once as it grew.

    std::vector<DataLines> savedRuns() {
        if (!inPelsin()) return runsSavedIn("tarvik.dat");
        std::vector<DataLines> runs;
        for (const auto& file : std::filesystem::recursive_directory_iterator(".")) {
            if (!file.is_regular_file() || !contentsOf(file.path()).starts_with(" Object")) continue;
            std::ranges::move(runsSavedIn(file.path()), std::back_inserter(runs));
        }
        return runs;
    }

    void checkSavedFiles() {
        for (const DataLines& run : savedRuns()) {
            auto next = ledger_.begin();
            for (const std::string& line : run) {
                next = std::ranges::find(next, ledger_.end(), line, &Entry::line);
                ASSERT_TRUE(next != ledger_.end()) << "Wrong, doubled or out of order: " << line;
                ASSERT_EQ(next->savedIn.value_or(run.front()), run.front()) << "In two runs: " << line;
                next++->savedIn = run.front();
            }
        }
        const auto isLost = [](const Entry& entry) { return entry.due && !entry.savedIn; };
        const auto lost = std::ranges::find_if(ledger_, isLost);
        ASSERT_TRUE(lost == ledger_.end()) << std::ranges::count_if(ledger_, isLost) << " lost, from "
                                           << lost->sentAt / 1ms << " ms: " << lost->line;
        std::cout << std::ranges::count(ledger_, true, &Entry::due) << " of " << ledger_.size()
                  << " records came intact, and all of those are saved\n";
    }

    struct Entry {
        std::string line;
        Duration sentAt;
        bool due;                              // it was intact, and the port open to its end
        std::optional<std::string> savedIn{};  // the run, by its first line
    };
    std::vector<Entry> ledger_;
    std::string lastRecord_;
    std::mt19937 random_;
    Duration dawn_ = 2 * kMidnight;
    bool troubled_ = false;
    bool keepsDiary_ = false;
};

TEST_F(BadNight, LosesNoCount) {
    forEachSeed([this](int seed, bool alone) { inEarlierProcess([&] { observe(seed, alone); }); });
}

}  // namespace
}  // namespace photometer::test
