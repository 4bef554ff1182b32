/*
 * Checks the monitor that loads and starts the program of the box: M writes bytes, L reads them
 * and J starts.
 */
#include "bench.h"

namespace photometer::sim {
namespace {

struct BoxMonitor : testing::Test, Bench {};

TEST_F(BoxMonitor, ReadsBackWhatWasWrittenAndStartsOnlyThat) {
    EXPECT_EQ(ask("L/").size(), 2U);
    EXPECT_EQ(ask("J8000/"), "@n");
    // The address runs on from FFFF to 0000, so 3C lands in the first byte of the memory.
    EXPECT_EQ(ask("MFFFF/a5/3C/"), "");
    EXPECT_EQ(ask("LFFFF//"), "A53C");
    EXPECT_EQ(box.monitor.memory[0], 0x3C);
    EXPECT_EQ(ask("J8000/"), "@n");
    EXPECT_EQ(ask("M80x0/zz/"), "");
    upload();
    EXPECT_EQ(ask("802Cu", 1s), "y");
}

TEST_F(BoxMonitor, AnswersInTheTimeOfTheWireAlone) {
    for (const int baud : {1000, 100'000}) {
        const Duration byte = Duration(10s) / baud;
        box.setSpeed(baud);
        // Six characters of command and one of answer make seven bytes of 10 bits, 10 ms each at
        // 1000 baud.
        EXPECT_EQ(ask("L8000/", 7 * byte - 1us), "");
        EXPECT_EQ(wait(1us), "0");
        EXPECT_EQ(box.nextEvent(), now + byte);
        EXPECT_EQ(wait(byte), "0");
        EXPECT_EQ(box.nextEvent(), std::nullopt);
    }
}

TEST_F(BoxMonitor, HearsNothingOfACommandThatABreakCutOff) {
    upload();
    box.send("s");
    reset();
    EXPECT_EQ(ask("J8000/"), "@y");
}

TEST_F(BoxMonitor, HearsNothingWhileTheLineIsClosed) {
    box.close();
    // Had this been heard, J8000/ would answer @y.
    ask("M8000/00/");
    box.open();
    EXPECT_EQ(ask("J8000/"), "@n");
}

}  // namespace
}  // namespace photometer::sim
