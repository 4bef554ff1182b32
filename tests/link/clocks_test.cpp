/*
 * Drives the clock dialog through the running program and checks the time on display, the
 * computer's clock and the box's. A test presses keys and then reads the screen, the toast, the
 * commands that the box heard and photo_status.syncTime. That field holds the box's clock zero in
 * milliseconds of the day, or -1 when there is none.
 */
#include "common/data_ring.h"
#include "link_night.h"

namespace photometer::test {
namespace {

using link::photo_status;
using sim::Box;

class Clocks : public LinkNight {
protected:
    void open() { choose('t', 'c'); }
    static bool displays(const char* time) { return findText(time, {295, 50, 390, 70}) == Point{303, 56}; }
};

TEST_F(Clocks, TheDisplayIsFrozenSteppedOverMidnightAndSetsTheComputersClock) {
    start();
    host::setComputerClock({23, 59, 59});
    open();
    press('=');
    wait(5s);
    EXPECT_TRUE(displays(" 0  0  0"));
    press('-');
    press('-');
    // Two steps back from midnight: 0 0 0, 23 59 59, 23 59 58.
    EXPECT_TRUE(displays("23 59 58"));

    press('s');
    wait(1500ms);
    EXPECT_TRUE(displays("23 59 59"));
    press('s');
    wait(5s);
    EXPECT_TRUE(displays("23 59 59"));

    press('w');  // drops the frozen time
    waitForToast("Link not established");
    EXPECT_EQ(host::computerClock().time.hour, 0);
    EXPECT_EQ(photo_status.syncTime, -1);
}

TEST_F(Clocks, TheBoxIsSetToTheComputersWholeSecond) {
    startLinked();
    open();
    misbehave(Box::kRefuse, "2av");
    order('w');
    EXPECT_EQ(photo_status.syncTime, -1);
    EXPECT_EQ(clockIcon(), 0);

    host::setComputerClock({1, 2, 3});
    wait(700ms);
    press('w');
    waitForToast("  done   ");
    // 1:02:03 is 3723 s; the 700 ms that have passed since are dropped.
    EXPECT_EQ(photo_status.syncTime, 3723000);
    EXPECT_EQ(clockIcon(), 1);
    EXPECT_THAT(heard(), ElementsAre("2av", "2av"));
}

TEST_F(Clocks, AGpsTimeIsGivenUpOnlyAfterAQuestion) {
    startLinked();
    link::synch = link::kByGps;
    open();
    press('w');
    waitForText("Do you really wish to do it again?");
    order('n');
    EXPECT_THAT(heard(), ElementsAre());
    EXPECT_EQ(clockIcon(), 2);

    misbehave(Box::kObeySilently, "2av");
    press(host::kEnter);  // the question has closed the dialog too
    press('w');
    press('y');
    wait(3900ms);
    EXPECT_EQ(clockIcon(), 2);
    // The icon still stands after 3.9 s and is gone by 5.1 s, so the missing answer is given up in
    // between.
    wait(1200ms);
    EXPECT_EQ(clockIcon(), 0);
}

TEST_F(Clocks, TheBoxIsNotSetDuringARunAndItsLastRecordsKeepTheirTimes) {
    startLinked();
    startRun();
    open();
    press('w');
    waitForText("Stop run before !");
    press('c');
    wait(5s);

    // From menu to menu, so that the records of all that time are still unread.
    const int clockZero = photo_status.syncTime;
    choose('p', 'r');
    press('y');
    wait(1s);
    open();
    press('w');
    waitForToast("  done   ");
    ASSERT_EQ(common::storedGroups(), std::ssize(sent));
    EXPECT_NEAR((*common::groupAt(std::ssize(sent) - 1))[0], clockZero + sent.back().ticks * 0.2048, 1);
}

}  // namespace
}  // namespace photometer::test
