/*
 * Runs the GPS monitor against a simulated receiver and a simulated box. Its main concern is the
 * synchronisation that 'i' starts: the receiver's sentences name the time, its pulse marks the
 * second, and the box's clock zero must come out as a whole second of the true time. The outcome
 * has to agree in three places, photo_status.syncTime, link::synch and the icon on the main
 * screen, which is why success and failure have a shared check each. Tests that need sentences of
 * their own silence the receiver first.
 */
#include "common/data_ring.h"
#include "host/text.h"
#include "link/serial_port.h"
#include "link_night.h"

namespace photometer::test {
namespace {

using link::photo_status;
using sim::Box;

class GpsMonitor : public LinkNight {
protected:
    // By way of the port dialog, which comes first while the receiver is not linked.
    void open() {
        choose('t', 'm');
        press('l');
        wait(1100ms);
        press(altKey('o'));
        wait(1500ms);
    }

    void close() {
        cancelDialog();
        wait(100ms);
    }

    // In place of its own sentences. Its pulse goes on.
    void receiverSays(const std::string& bytes) {
        // The receiver is let loose just for this call, so that its own sentences do not mix with
        // the given ones.
        gps.silent = false;
        gps.say(bytes);
        gps.silent = true;
    }

    // Takes milliseconds since midnight: 75600123 becomes 210000.123.
    static std::string position(long time) {
        return host::format("$GPGGA,%02ld%02ld%02ld.%03ld,,,,,1,08,,,,,,,\r\n", time / 3600000,
                            time / 60000 % 60, time / 1000 % 60, time % 1000);
    }

    void waitUntilPastPulse(long milliseconds) {
        // The 2000 keeps the sum positive before the remainder is taken. At 700 ms past the pulse,
        // with 350 wanted, 1650 leaves a wait of 650 ms; at the wanted place the wait is 0.
        wait((2000 + milliseconds - trueTime() % 1000) % 1000 * 1ms);
    }

    // The box's stamps tell the true time. The monitor is open, and keeps asking for them.
    void expectSynchronised() {
        waitUntil([] { return photo_status.syncTime != -1; }, "the synchronisation", 12s);
        wait(1s);
        // A pulse falls on a whole second, so the zero must too.
        EXPECT_EQ(photo_status.syncTime % 1000, 0);
        // The tolerance of 100 ms is far below a second, so a time taken from the neighbouring
        // pulse fails here.
        EXPECT_NEAR(photo_status.syncTime + photo_status.elapsed, trueTime(), 100);
        EXPECT_EQ(sounded(), doubleBeeps(4));
        EXPECT_EQ(clockIcon(), 2);
    }

    void expectNotSynchronised() {
        EXPECT_EQ(photo_status.syncTime, -1);
        EXPECT_EQ(link::synch, 0);
        EXPECT_EQ(clockIcon(), 0);
    }
};

TEST_F(GpsMonitor, ShowsTheFixAndSetsTheComputersClock) {
    start();
    choose('t', 'm');
    cancelDialog();
    EXPECT_FALSE(shows("Latitude")) << "no receiver, no monitor";
    closeMenu();

    // Hours away from the receiver's time, so that the two cannot be mistaken for each other.
    host::setComputerClock({3, 0, 0});
    open();
    // Each text has a row of its own, 25 pixels below the last. Of the time only hour and minute
    // are compared, since the seconds run on.
    for (int y = 60; const char* text : {"2100", "150324", "2915.4200,S", "07044.2800,W", "2347.0M", "08"}) {
        EXPECT_TRUE(shows(text, {150, y, 270, y + 20})) << text;
        y += 25;
    }
    EXPECT_TRUE(shows("A", {250, 185, 270, 205}));

    press('p');
    wait(2s);
    EXPECT_NEAR(host::computerClock().time.inSeconds(), trueTime() / 1000, 1);
    close();
    EXPECT_FALSE(shows("Computer DATE is wrong."));

    gps.silent = true;
    press(host::kEnter);
    // One day later than the date shown above, which raised no warning.
    receiverSays("$GPRMC,210030,A,,,,,,,160324,,\r\n");
    wait(1s);
    close();
    EXPECT_TRUE(shows("Computer DATE is wrong.") && shows("160324", {50, 85, 350, 92}));
}

TEST_F(GpsMonitor, SynchronisesTheBoxAtTheTenthSentenceAndLeavesNoAnswerBehind) {
    writeFile("cpelsin.ini", "0 1 0 1 1 1");  // a slow line to the box, and one IRQ for both
    startLinked();
    // A zero taken from the computer instead of the receiver would be hours off in
    // expectSynchronised.
    host::setComputerClock({3, 0, 0});
    open();
    waitUntilPastPulse(500);
    press('i');
    wait(9s);
    EXPECT_EQ(commands.front(), "5av");
    // After nine seconds the synchronisation must still be pending; the check below allows it
    // twelve more.
    EXPECT_EQ(photo_status.syncTime, -1);
    expectSynchronised();

    close();
    wait(1s);
    EXPECT_EQ(link::photo.waiting, 0) << "the next command would take it for its answer";
    EXPECT_EQ(link::synch, 2);
}

TEST_F(GpsMonitor, AFastReceiverGivesTheSameTimeWheneverTheBoxAnswers) {
    startLinked();
    open();
    gps.silent = true;
    gps.setSpeed(115200);
    // Starts late and early in the second, crossed with a box that answers before or after the
    // pulse. All four must give the same zero.
    for (const auto& [pressedAt, beforePulse] :
         {std::pair{850, false}, {350, false}, {850, true}, {350, true}}) {
        box.answersBeforePulse = beforePulse;
        waitUntilPastPulse(pressedAt);
        press('i');
        // Twenty sentences a second for eleven seconds, each with a time that is 30 ms old when it
        // is sent.
        for (int i = 0; i < 20 * 11; ++i) {
            receiverSays(position(trueTime() - 30));
            wait(50ms);
        }
        expectSynchronised();
    }
}

TEST_F(GpsMonitor, TheBoxsTimeIsShownToTheMillisecond) {
    startLinked();
    open();
    misbehave(Box::kIgnore, "01l");
    press('i');
    waitUntil([this] { return commands.size() == 2; }, "the first question for the time");
    gps.silent = true;
    misbehave(Box::kIgnore, "01l");
    // 0xE4FF is 58623 ticks of 0.2048 ms, or 12006 ms. Adding the zero of -1 gives the 12.005 on
    // the screen.
    box.say("t0000E4FF\n");  // 12.006 s, from a clock whose zero is still at -1
    wait(100ms);
    EXPECT_EQ(findText("/12.005"), (Point{203, 66}));
}

TEST_F(GpsMonitor, ASynchronisationThatFailsOrIsAbandonedCountsAsNone) {
    startLinked();
    gps.hasFix = false;
    open();
    press('i');
    EXPECT_EQ(shows("No sattelites available"), inPelsin());
    wait(3s);
    EXPECT_THAT(heard(), ElementsAre());
    // Without a fix nothing is sent, and the synchronisation by the computer's clock stays valid.
    // Once an attempt has really begun, its failure costs the old one too.
    EXPECT_EQ(clockIcon(), 1);

    gps.hasFix = true;
    wait(2s);
    for (const auto& [conduct, toast] :
         {std::pair{Box::kRefuse, "No PPS signal"}, {Box::kIgnore, "No response (synch.)"}}) {
        misbehave(conduct, "5av");
        press('i');
        waitForToast(toast);
        expectNotSynchronised();
    }

    press('i');
    wait(3s);
    box.silent = true;
    waitForToast("Interface not responding");
    expectNotSynchronised();

    box.silent = false;
    press('i');
    wait(5s);
    // Closing abandons the attempt. The monitor is then opened again for twelve seconds, so that
    // an attempt that had merely been suspended would show.
    close();
    press(host::kEnter);
    wait(12s);
    expectNotSynchronised();
}

TEST_F(GpsMonitor, SentencesDoNotPileUpWhileItIsClosed) {
    start();
    open();
    close();
    gps.setSpeed(1'000'000'000);
    // The speed lets a million bytes through within the second. The mark at their end shows that
    // the newest bytes are the ones kept.
    receiverSays(std::string(1'000'000, 'x') + '!');
    wait(1s);

    link::EnableUARTinterrupts(&link::gps, host::uart::kOnReceived);
    std::string kept;
    while (link::gps.waiting > 0) kept += static_cast<char>(link::PhotomAnswer(&link::gps));
    EXPECT_LT(kept.size(), 100'000);
    EXPECT_TRUE(kept.ends_with('!'));
}

TEST_F(GpsMonitor, ARunGoesOnBeingRecordedAndKeepsItsClock) {
    startLinked();
    startRun();
    open();
    const std::size_t before = sent.size();
    waitUntil([&] { return sent.size() == before + 3; }, "three records");
    wait(20ms);
    EXPECT_EQ(common::storedGroups(), std::ssize(sent));

    press('i');
    waitForText("Stop run before !");
    // The refused attempt leaves the synchronisation by the computer's clock as it was.
    EXPECT_EQ(link::synch, 1);
}

}  // namespace
}  // namespace photometer::test
