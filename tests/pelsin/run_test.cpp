/*
 * Drives the program through GO, stop, interruption, reset, save and exit against a simulated box,
 * and checks the commands the box hears, the screen and the saved files. `commands` and `sent`
 * gather what went each way, and tests clear them where the next stretch is to be judged alone.
 * The helper used tells whether GO begins a series or goes on with one: `startRun` needs the clock
 * question to come, `continueRun` answers none. `misbehave` has to come before the command that it
 * spoils.
 */
#include "link/status.h"
#include "series_night.h"

namespace photometer::test {
namespace {

using host::charKey;
using testing::IsEmpty;

class PelsinRun : public SeriesNight {
protected:
    // How many "01l" polls there are depends on how long a start waits for its cycle, so exact
    // comparisons of commands leave them out.
    Lines commandsButTimePolls() const {
        Lines heard = commands;
        std::erase(heard, "01l");
        return heard;
    }

    void synchroniseByGps() {
        choose('t', 'm');
        press('l');
        wait(1s);
        press(altKey('o'));
        waitForText("Latitude");
        wait(3s);
        press('i');
        wait(15s);
        cancelDialog();
        closeMenu();
    }

    // In ms of the day.
    long trueTime() {
        // The remainder after whole days is the time since midnight, so 26 h after the epoch gives
        // 7200000.
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   machine.universalTime().time_since_epoch() % 24h)
            .count();
    }
};

// Every start sends these in this order, be it a fresh one, a continued one or one after an
// interruption. The last is the start command itself.
const Lines kPositioningAndStart{"1000u", "0000u", "1100u", "0100u", "0203u", "0303u", "0402u", "00m"};

TEST_F(PelsinRun, OnlyAFreshGoSendsTheTableAndTheFormat) {
    startLinked();
    startRun();
    Lines expected{"000100000000000000i",
                   "0100010000030d4001i",
                   "021100000001b77402i",
                   "0100010000030d4003i",
                   "020000000001b77404i",
                   "000100000000000005i",
                   "9FFEu"};
    expected.insert(expected.end(), kPositioningAndStart.begin(), kPositioningAndStart.end());
    EXPECT_EQ(commandsButTimePolls(), expected);
    EXPECT_TRUE(goIsPressed());

    stopRun();
    EXPECT_FALSE(goIsPressed());
    // Drops the stop's own commands too, so that the comparison below sees only what the second GO
    // sends.
    commands.clear();
    continueRun();
    EXPECT_EQ(commandsButTimePolls(), kPositioningAndStart);
}

TEST_F(PelsinRun, GoAsksBeforeItDoesAnything) {
    start();
    press('g');
    EXPECT_TRUE(shows("Port not ready"));
    press('c');
    link();

    press('g');
    waitForText("synchronized by the GPS");
    // Declining at the clock question must leave the box untouched: not one command may have gone
    // out 5 s later.
    press('a');
    wait(5s);
    EXPECT_THAT(commands, IsEmpty());

    startRun();
    commands.clear();
    press('g');
    EXPECT_TRUE(shows("Do you really wish to stop run?"));
    press('n');
    wait(1s);
    EXPECT_THAT(commands, IsEmpty());

    // With "q" ignored the stop stays pending, which keeps "WAIT!" on the screen. Another GO in
    // that state may only beep; a second "q" in `commands` would mean that it had asked for the
    // stop again.
    misbehave(sim::Box::kIgnore, "q");
    press('g');
    press('y');
    waitForText("WAIT!");
    machine.tones.clear();
    press('g');
    wait(1s);
    EXPECT_THAT(machine.tones, ElementsAre(3000, 1500));
    EXPECT_THAT(commands, ElementsAre("q"));
}

TEST_F(PelsinRun, StartsJustBeforeAWholeNumberOfCyclesUnlessToldNotToWait) {
    replaceLine("pelsin.ini", kIniExposures, "-1 0 6.75");  // a cycle of 7 s
    startLinked();
    startRun();
    // The remainder is the place within the 7 s cycle in ms, and 6500 or more is its last half
    // second. A start at 20600 gives 6600 and passes; one at 21100 gives 100, just after the whole
    // cycle, and fails.
    EXPECT_GE((link::photo_status.syncTime + link::photo_status.elapsed) % 7000, 6500);
    EXPECT_GT(timesHeard("01l"), 1);

    // The reset ends the run, so that the preference can be changed and the next GO is a fresh
    // start.
    choose('p', 'r');
    press('y');
    closeMenu();
    applyPreferences({charKey('s')});
    commands.clear();
    startRun();
    EXPECT_EQ(timesHeard("01l"), 0);
}

TEST_F(PelsinRun, AfterGpsSynchronisationTheStampsAreTrueTime) {
    startLinked();
    synchroniseByGps();
    std::vector<long> trueTimes;
    // The record is left as it is; the hook serves only to note the machine's true time as each
    // one passes, for comparison with the stamps in the file.
    tamper = [&](std::string&) { trueTimes.push_back(trueTime()); };
    continueRun();  // no question about the clock
    record(6);
    stopRun();
    save("a.pls");

    EXPECT_THAT(linesOf("a.pls")[19], testing::EndsWith(".000000 s synchronized by the GPS "));
    const Lines lines = dataLinesOf("a.pls");
    ASSERT_EQ(lines.size(), trueTimes.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The first three characters hold the filter letter. `stod` then reads the stamp in
        // seconds and stops at the blanks before the counts: "  B   12345.678000" becomes 12345678
        // ms, which may differ from the true time by up to 2 ms.
        EXPECT_NEAR(std::stod(lines[i].substr(3)) * 1000, trueTimes[i], 2);
    }
}

TEST_F(PelsinRun, GoesOnAfterAnInterruption) {
    constexpr Rect kGraphCorner{15, 208, 60, 230};
    startLinked();
    startRun();
    record(3);
    // Taken while records arrive, this picture has to change during the interruption and come back
    // exactly after it.
    const auto online = pixelsOf(kGraphCorner);
    box.beginInterruption();
    waitForText("Interupted by user");
    wait(5s);
    EXPECT_FALSE(shows("Interupted by user"));
    EXPECT_NE(pixelsOf(kGraphCorner), online);

    commands.clear();
    box.endInterruption();
    record(4);
    // No key was pressed: the end of the interruption alone makes the program position the optics
    // and start again.
    EXPECT_EQ(commandsButTimePolls(), kPositioningAndStart);
    EXPECT_EQ(pixelsOf(kGraphCorner), online);
    stopRun();
    save("a.pls");
    EXPECT_EQ(dataLinesOf("a.pls"), sentLines());

    // B came twice in a row, so only the letters can tell which curve a line belongs to.
    load("a.pls");
    EXPECT_EQ(wordsIn("a.dat"), sentWords());
}

// Stopped while the box was interrupted, the run does not go on when the interruption ends, nor does the
// next GO move the optics twice.
TEST_F(PelsinRun, AnInterruptionThatEndsAfterAStopLeavesTheNextGoAlone) {
    startLinked();
    startRun();
    record(1);
    box.beginInterruption();
    wait(5s);
    // The stop must still be unanswered when the interruption ends, so the box ignores "q" and the
    // test gives the answer "y" by hand afterwards.
    misbehave(sim::Box::kIgnore, "q");
    press('g');
    press('y');
    box.endInterruption();
    box.say("y");
    wait(20s);
    EXPECT_FALSE(box.isCounting() || goIsPressed());

    commands.clear();
    continueRun();
    wait(5s);
    EXPECT_EQ(commandsButTimePolls(), kPositioningAndStart);
}

TEST_F(PelsinRun, ARunThatTheBoxRefusesHasNotStarted) {
    startLinked();
    // Fails a start at the given command and checks that nothing of it remains. The next call
    // proves more: `pressFreshGo` needs the clock question, which would not come if the failed
    // start had left a series to continue.
    const auto expectFailedStart = [&](sim::Box::Conduct conduct, const char* command, const char* toast) {
        misbehave(conduct, command);
        pressFreshGo();  // each of them is a fresh one again
        waitForToast(toast);
        wait(1s);
        EXPECT_FALSE(goIsPressed() || link::job || box.isCounting()) << toast;
    };
    expectFailedStart(sim::Box::kRefuse, "0211", "failure command I");
    expectFailedStart(sim::Box::kIgnore, "0211", "Timeout-Instructions command I");
    expectFailedStart(sim::Box::kIgnore, "0203u", "No response");
    expectFailedStart(sim::Box::kIgnore, "01l", "Interface not responding");
    expectFailedStart(sim::Box::kRefuse, "00m", "failure");

    startRun();
    record(1);
    box.beginInterruption();
    wait(5s);
    misbehave(sim::Box::kRefuse, "00m");
    box.endInterruption();
    waitForText(" Restart failure");
    press('c');
    EXPECT_FALSE(goIsPressed() || link::job);
}

TEST_F(PelsinRun, SilenceAfterTheStartCommandLeavesTheRunActive) {
    replaceLine("pelsin.ini", kIniExposures, "-1 0 5");
    startLinked();
    // The box does start counting and only its answer is missing, so the toast appears and yet the
    // records that follow must be kept.
    misbehave(sim::Box::kObeySilently, "00m");
    pressFreshGo();
    waitForToast("No response");
    record(2);
    stopRun();
    save("a.pls");
    EXPECT_EQ(dataLinesOf("a.pls"), sentLines());
}

TEST_F(PelsinRun, ResetAndReloadPauseASeriesAndNewEndsIt) {
    startLinked();
    startRun();
    Lines expected;
    const auto noteSent = [&] {  // before a Reload sets the clock anew
        for (const std::string& line : sentLines()) expected.push_back(line);
        sent.clear();
    };
    for (const char item : {'r', 'e'}) {
        record(3);
        choose('p', item);
        press('y');
        wait(500ms);
        // `sentLines` adds the present `syncTime` to the ticks, so the lines must be made before
        // the clock changes, and `sent` emptied so that none is noted twice.
        noteSent();
        closeMenu();
        wait(1s);
        EXPECT_FALSE(box.isCounting() || goIsPressed() || shows("WAIT!"));
        continueRun();
    }
    record(3);
    choose('f', 'n');
    EXPECT_TRUE(shows("It will stop the current run"));
    press('y');
    closeMenu();
    wait(1s);
    EXPECT_FALSE(box.isCounting() || goIsPressed() || shows("WAIT!"));

    press('g');
    answerSaveQuestion('y');
    press('s');
    waitForText("Interface clock hasn't been");
    // The new start is held at the clock question, so `sent` has only the records made before New.
    noteSent();
    EXPECT_EQ(dataLinesOf("a.pls"), expected);
}

TEST_F(PelsinRun, ARecordAheadOfALateAnswerToTheStopBelongsToTheOldSeries) {
    startLinked();
    startRun();
    record(2);
    resetSilently();
    save("old.pls");
    // Apply ends the stopped series, so the GO below has to begin a new one.
    applyPreferences({});

    press('g');
    wait(1s);
    // The series was saved above, so the save question can come only because this record, ahead of
    // the "y", was added to it.
    box.say("h000000010000020000030000FFFF\ny");
    answerSaveQuestion('n');
    press('y');

    waitForText("Interface clock hasn't been");
    box.say("h000000010000020000030001FFFF\n");
    wait(10ms);
    commands.clear();
    press('c');
    wait(5s);
    EXPECT_THAT(commands, IsEmpty()) << "one that is later still holds the start back";
}

TEST_F(PelsinRun, OnlyAWholeSaveOrAnExpressDiscardLetsANewSeriesBegin) {
    recordSeries(4);
    choose('f', 's');
    cancelDialog();
    closeMenu();
    applyPreferences({});
    commands.clear();
    const auto answerGo = [&](char answer) {
        press('g');
        answerSaveQuestion(answer);
    };

    // Four ways of not settling the series: Cancel, a discard not confirmed, a save cancelled in
    // the browser, and a save that fails on the disk. None may let the start send a command.
    answerGo('c');
    answerGo('n');
    press('n');
    answerGo('y');
    cancelDialog();
    machine.disk = [](const std::string& path) { return !path.ends_with("a.pls"); };
    answerGo('y');
    press('s');
    waitForToast("ERROR");
    cancelDialog();
    EXPECT_FALSE(goIsPressed());
    EXPECT_THAT(commands, IsEmpty());

    // Taken before the new run, whose records are added to `sent` as well.
    const Words discarded = sentWords();
    answerGo('n');
    press('y');
    waitForText("Interface clock hasn't been");
    press('c');
    record(1);
    EXPECT_EQ(wordsIn("a.bak"), discarded) << "the backup has the tail of the series too";
}

// Saved or given up at File/Exit, a series is over, even when the user then stays.
TEST_F(PelsinRun, ASeriesSettledAtExitIsOverThoughTheProgramGoesOn) {
    // Stays at "Are you sure?", and records a series of two.
    const auto stayAndRecord = [this] {
        waitForText("Are you sure?");
        press('n');
        closeMenu();
        // The file saved later must hold the new series alone, so the records of the settled one
        // are forgotten here. `startRun` in turn fails if GO merely continues.
        sent.clear();
        startRun();
        record(2);
        stopRun();
    };
    recordSeries(2);
    for (const char answer : {'y', 'n'}) {
        choose('f', 'e');
        answerSaveQuestion(answer);
        if (answer == 'y') {
            press('n');
            type("settled.pls");
            press('s');
        } else {
            press('y');
        }
        stayAndRecord();
    }
    save("last.pls");
    EXPECT_EQ(dataLinesOf("last.pls"), sentLines());

    // A restored series that was given up is not continued either.
    restore();
    choose('f', 'e');
    answerSaveQuestion('n');
    press('y');
    stayAndRecord();
    save("fresh.pls");
    EXPECT_EQ(dataLinesOf("fresh.pls"), sentLines());
}

// Only a save written whole settles a series: after one that failed at File/Exit, GO goes on with it.
TEST_F(PelsinRun, ASeriesWhoseSaveFailedAtExitGoesOn) {
    recordSeries(2);
    machine.disk = [](const std::string& path) { return !path.ends_with("a.pls"); };
    choose('f', 'e');
    answerSaveQuestion('y');
    press('s');
    waitForToast("ERROR");
    cancelDialog();
    waitForText("Are you sure?");
    press('n');
    closeMenu();
    machine.disk = nullptr;
    // GO has to go on without the clock question. As `sent` was not cleared, the file must have
    // all four records, two from each side of the failed exit.
    continueRun();
    record(2);
    stopRun();
    save("all.pls");
    EXPECT_EQ(dataLinesOf("all.pls"), sentLines());
}

}  // namespace
}  // namespace photometer::test
