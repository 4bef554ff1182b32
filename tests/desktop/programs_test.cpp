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
        };
        thread_ = std::jthread([this](const std::stop_token& stop) { serve(stop); });
    }

    std::string device() const { return cable_.device(); }

    // Returns what it has sent.
    const std::vector<sim::Box::Exposure>& switchOff() {
        thread_ = {};
        return sent_;
    }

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

TEST_F(Dome, WithoutADisplayOneLineSaysSo) {
    launch("pelsin", {"DISPLAY="});
    EXPECT_EQ(waitForExit(), 1);
    EXPECT_THAT(linesOf("program.err"), testing::ElementsAre(HasSubstr("No display")));
}

}  // namespace
}  // namespace photometer::test
