#include <atomic>
#include <csignal>
#include <thread>

#include "desktop/dome.h"
#include "desktop/pseudo_terminal.h"
#include "host/text.h"
#include "sim/instrument.h"

namespace photometer::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// The simulated box at the far end of a cable, in real time. A pseudo-terminal passes no break, but a box
// that was just switched on needs none.
class BoxOnCable {
public:
    BoxOnCable() {
        instrument_.box.open();
        instrument_.box.setSpeed(115200);
        instrument_.box.onRecord = [this](const sim::Box::Exposure& exposure, std::string&) {
            sent_.push_back(exposure);
            ++records;
        };
        thread_ = std::jthread([this](const std::stop_token& stop) { serve(stop); });
    }

    std::string device() const { return cable_.device(); }

    // Returns what it has sent.
    const std::vector<sim::Box::Exposure>& switchOff() {
        thread_ = {};
        return sent_;
    }

    std::atomic<int> records = 0;

private:
    void serve(const std::stop_token& stop) {
        const auto start = std::chrono::steady_clock::now();
        for (; !stop.stop_requested(); std::this_thread::sleep_for(1ms)) {
            instrument_.box.advanceTo(
                std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start));
            instrument_.box.send(cable_.receive());
            cable_.send(instrument_.box.receive());
        }
    }

    PseudoTerminal cable_;
    sim::Instrument instrument_{1, {}};
    std::vector<sim::Box::Exposure> sent_;
    std::jthread thread_;
};

TEST_F(Dome, TarvikLinksOverACableAndSavesEveryCountOfARun) {
    BoxOnCable box;
    launch("tarvik", {"PHOTOMETER_COMM1=" + box.device()});
    waitForText("Channel 1");
    click({80, 50});
    xdotool({"type", "--delay", "60", "RR Lyr"});
    press({"Return"});
    waitForText("RR Lyr");
    link();

    // One cycle through one filter, renamed, by the keys that need modifiers.
    press({"alt+p", "p", "Return"});
    waitForText("Name of setting");
    press({"ctrl+F2", "ctrl+F3", "shift+F1", "X", "ctrl+2", "p", "f", "alt+a"});
    waitForTextToGo("Name of setting");
    press({"a", "Return"});
    waitForText("Max. total integ.(s)");
    press({"m", "1", "Return", "alt+a", "Escape", "g"});
    waitForText("Do you wish to save collected data?");
    click({120, 110});
    waitForText("items of data saved");
    waitForTextToGo("items of data saved");

    press({"alt+f", "e", "Return"});
    waitForText("Are you sure?");
    press({"y"});
    waitForText("Look in");
    press({"s"});
    EXPECT_EQ(waitForExit(), 0);
    EXPECT_THAT(contentsOf("program.err"), IsEmpty());

    const std::string saved = contentsOf("a.pls");
    const auto& sent = box.switchOff();
    EXPECT_THAT(saved, HasSubstr("#  RR Lyr\n"));
    EXPECT_THAT(saved, HasSubstr(host::format("channels 2 filters 1 records %zu\n", sent.size())));
    for (const auto& exposure : sent) {
        EXPECT_THAT(saved,
                    HasSubstr(host::format("  X%15u  U%15u\n", exposure.counts[0], exposure.counts[2])));
    }
}

TEST_F(Dome, PelsinRecordsAndSavesASeriesAndASignalLosesNoCount) {
    launch("pelsin", {"PHOTOMETER_COMM1=sim:box"});
    waitForText("should be disabled!");
    xdotool({"search", "--name", "simulated"});
    press({"c"});
    link();
    press({"g"});
    waitForText("Interface clock hasn't been");
    press({"c"});
    waitForText("V ", {13, 93, 40, 102});  // the data panel has filled to its top row

    press({"alt+f", "s", "Return"});
    waitForText("Look in");
    press({"s"});
    waitForText("bytes saved");
    const std::size_t savedRecords = linesOf("a.pls").size() - 22;
    EXPECT_GE(savedRecords, 10);

    // The run goes on behind the open menu, and its records wait unread.
    waitForTextToGo("bytes saved");
    program->signal(SIGTERM);
    EXPECT_EQ(waitForExit(), 128 + SIGTERM);
    EXPECT_GT(contentsOf("a.dat").size(), 16 * savedRecords);
    EXPECT_THAT(contentsOf("program.err"), IsEmpty());
}

class LostDisplay : public Dome {
protected:
    // The display goes while a fast run keeps the program drawing, or while its records wait behind a menu.
    void expectEveryRecordKept(const std::string& name, bool behindMenu, const std::function<void()>& lose) {
        replaceLine("tarvik.ini", 43, "-1 0 .003");  // exposure
        replaceLine("tarvik.ini", 63, "0");          // an automatic series that never ends
        BoxOnCable box;
        launch(name, {"PHOTOMETER_COMM1=" + box.device()});
        waitForText(name == "pelsin" ? "should be disabled!" : "Channel 1");
        press({"c"});  // Pelsin's warnings; in Tarvik the key does nothing
        link();
        press({"g"});
        if (name == "pelsin") waitForText("Interface clock hasn't been");
        press({"c"});
        waitUntil([&] { return box.records > 10; }, "records");
        if (behindMenu) press({"alt+f"});
        waitUntil([&, more = box.records + 10] { return box.records > more; }, "more records");

        const int sent = box.records - 1;  // the last may still be on the line
        lose();
        EXPECT_EQ(waitForExit(), 128 + SIGTERM);
        EXPECT_GE(contentsOf(name == "pelsin" ? "a.dat" : "c.dat").size(), 16 * sent);
        EXPECT_EQ(contentsOf("program.err"), lastWords);
    }

    std::string lastWords = "The display is lost\n";
};

TEST_F(LostDisplay, TheServerEnds) {
    expectEveryRecordKept("tarvik", false, [this] { display.signal(SIGTERM); });
}

TEST_F(LostDisplay, TheConnectionIsCut) {
    expectEveryRecordKept("pelsin", true, [this] { xdotool({"search", "--name", "Pelsin", "windowkill"}); });
}

// The program takes the keys one after another, so it is held up just as it begins to draw Preferences, and
// draws all of that when the display has been given up.
TEST_F(LostDisplay, ItFallsSilentBeforeALargeDrawingAndTheProgramIsTerminated) {
#ifdef __SANITIZE_THREAD__
    GTEST_SKIP() << "ThreadSanitizer holds signals back from a thread that waits for a lock";
#endif
    lastWords = "";
    expectEveryRecordKept("tarvik", true, [this] {
        press({"alt+p"});
        xdotool({"key", "--delay", "0", "--repeat", "50", "p", "key", "Return", "sleep", "0.2"});
        display.signal(SIGSTOP);
        std::this_thread::sleep_for(2s);
        waitUntil([this] { return program->signal(SIGTERM), program->exitStatus().has_value(); }, "the end");
        display.signal(SIGCONT);
    });
}

TEST_F(LostDisplay, TheWindowIsDestroyed) {
    expectEveryRecordKept("tarvik", true, [this] { xdotool({"search", "--name", "Tarvik", "windowclose"}); });
}

TEST_F(Dome, AFolderServesOneCopyOfEachProgramAndNohupHasItsWay) {
    std::signal(SIGHUP, SIG_IGN);
    launch("tarvik", {});
    waitForText("Channel 1");
    program->signal(SIGHUP);

    const auto runToItsEnd = [](const std::string& name) {
        EXPECT_EQ(
            Process({"env", "-i", "ASAN_OPTIONS=detect_leaks=0", PROGRAM_FOLDER "/" + name, "other.hex"},
                    "second")
                .wait(),
            1);
        return contentsOf("second.out") + contentsOf("second.err");
    };
    EXPECT_EQ(runToItsEnd("tarvik"), "Tarvik is already running in this folder\n");
    EXPECT_EQ(contentsOf("firmw.ini"), "simbox.hex\n");
    EXPECT_THAT(runToItsEnd("pelsin"), HasSubstr("No display"));

    program->signal(SIGKILL);
    EXPECT_EQ(waitForExit(), -SIGKILL);
    EXPECT_THAT(runToItsEnd("tarvik"), HasSubstr("No display"));
}

// Without a window manager the keys go to the window under the pointer, until one is given the focus.
TEST_F(Dome, WhatHappensOutsideTheWindowHoldsNoKey) {
    launch("tarvik", {});
    waitForText("Channel 1");
    click({80, 50});
    xdotool({"keydown", "alt", "mousemove", "700", "100", "keyup", "alt", "mousemove", "80", "100"});
    press({"2", "5", "Return"});
    waitForText("25 ", {10, 40, 160, 60});

    xdotool({"search", "--name", "Tarvik", "windowfocus"});
    press({"alt+c", "Return"});
    waitForText("Coordinates");
    click({500, 90});
    waitForText("]:");
    xdotool({"mousemove", "700", "100"});
    press({"alt+c"});
    waitForTextToGo("Coordinates");
}

TEST_F(Dome, WithoutADisplayOneLineSaysSo) {
    launch("pelsin", {"DISPLAY="});
    EXPECT_EQ(waitForExit(), 1);
    EXPECT_THAT(linesOf("program.err"), testing::ElementsAre(HasSubstr("No display")));
}

}  // namespace
}  // namespace photometer::test
