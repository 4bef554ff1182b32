/*
 * Runs the whole program against a simulated box, from GO to the saved file. `commands` holds what
 * the box was told and `sent` the exposures it delivered; the tests compare both with the expected
 * orders and with the numbers in tarvik.dat. A fresh start sends the table of rows ending in "i",
 * then the orders for the optics ending in "u", then "00m"; "q" stops the run at the end of a
 * cycle, and "0400u" for the prisms follows. A continued run leaves out the table.
 */
#include <cmath>

#include "host/text.h"
#include "tarvik_night.h"

namespace photometer::test {
namespace {

using host::format;
using sim::Box;
using testing::IsEmpty;

// Heard when a run starts, and also when GO is refused for want of a mode.
const std::vector<int> kThreeBeeps{3000, 1500, 3000, 1500, 3000, 1500};
// Shows "A" during the automatic series and "W" during the main one.
constexpr Rect kSeriesLetter{15, 443, 30, 462};

class TarvikRun : public TarvikNight {
protected:
    // The settings must let the run end by itself, for instance by a time limit, since nothing
    // here stops it.
    void runToItsEndAndSave() {
        press('g');
        answer('y');
        waitUntilSaved();
    }

    // For a filter whose sky was measured by `channel` through `skyFilter`.
    double starLessSky(int filter, int channel, int skyFilter, double ratio) const {
        const Total star = totalSent(0, filter);
        const Total sky = totalSent(channel, skyFilter);
        return std::trunc(star.counts - sky.counts * ratio * star.exposures / sky.exposures);
    }

    // The commands are cleared first, so that the caller can examine those of this start alone.
    // Afterwards GO must be free again and the box at rest.
    void expectStartFails(const std::string& toast) {
        commands.clear();
        press('g');
        waitForToast(toast);
        wait(1s);
        EXPECT_TRUE(goIsReleased()) << toast;
        EXPECT_FALSE(box.isCounting()) << toast;
    }
};

TEST_F(TarvikRun, TheStarterSettingsMakeAFirstRunInUnderAMinute) {
    start();
    link();
    press('g');
    waitForText(kSaveQuestion, 60s);
    press('y');
    waitForToast(std::to_string(3 * sent.size()) + "items of data saved");
    expectAllSaved({0, 1, 2, 3});
    EXPECT_TRUE(heardTones({2500})) << "the automatic series";
    // Position 3 serves the sky only, and its time does not count towards the limit.
    EXPECT_LT(0.2 * (totalSent(0, 0).exposures + totalSent(0, 1).exposures + totalSent(0, 2).exposures), 30)
        << "it ends on its accuracy, not on its time limit";
}

// The three modes

TEST_F(TarvikRun, ModeSMeasuresTheSkyThroughEveryUsedFilter) {
    // The ratio of Ch2 is set to an odd value to show that mode S takes no notice of it.
    prepare({.mode = 'S', .repetitions = {3, 2}, .maxTime = 8, .ratioOfCh2 = 7, .ratioOfCh3 = 1.5});
    runToItsEndAndSave();

    // The cycle goes through positions 2, 1, 0 and back through 0, 1, 2. Position 1 serves F2 and
    // also the sky of F1, so it gets the greater of 2 and 3 repetitions; position 2 serves the sky
    // of F2 alone and gets 2.
    EXPECT_THAT(commands, ElementsAre("000100000000000000i", "010002000009896801i", "021100000002318602i",
                                      "010003000009896803i", "020000000002318604i", "010003000009896805i",
                                      "010003000009896806i", "021100000002318607i", "010003000009896808i",
                                      "022200000002318609i", "01000200000989680ai", "00010000000000000bi",
                                      "9FFEu", "1000u", "0002u", "1100u", "0102u", "0203u", "0303u", "0402u",
                                      "00m", "q", "0400u"));
    expectAllSaved({0, 1, 2});
    // The third column belongs to a position used for the sky alone, so its counts appear with
    // nothing taken off.
    EXPECT_THAT(savedRow("Star (Channel 1 - Channel 3)", "Count"),
                ElementsAre(starLessSky(0, 2, 0, 1.5), starLessSky(1, 2, 1, 1.5), totalSent(0, 2).counts));
    EXPECT_TRUE(goIsReleased());
}

TEST_F(TarvikRun, ModePTakesTheSkyFromTheNeighbouringFilter) {
    prepare({.channels = "13", .exposure = "1.0", .maxTime = 7});
    runToItsEndAndSave();

    EXPECT_THAT(commands, ElementsAre("000100000000000000i", "01000100001312d001i", "020000000002318602i",
                                      "01000100001312d003i", "01000100001312d004i", "020100000002318605i",
                                      "01000100001312d006i", "000100000000000007i", "9DFEu", "1000u", "0001u",
                                      "0203u", "0402u", "00m", "q", "0400u"));
    expectAllSaved({0, 1});
    EXPECT_THAT(contentsOf("tarvik.dat"), testing::Not(HasSubstr("\nChannel 2")));
    // The neighbour is the position before, modulo 10: F1 takes its sky from position 9, F2 from
    // position 0.
    EXPECT_THAT(savedRow("Star (Channel 1 - Channel 3)", "Count"),
                ElementsAre(starLessSky(0, 2, 9, 1), starLessSky(1, 2, 0, 1)));
}

TEST_F(TarvikRun, ModeDTakesTheSkyFromCh2AndWritesANegativeStarWithItsSign) {
    prepare({.mode = 'D', .channels = "12", .maxTime = 3, .ratioOfCh2 = 2, .ratioOfCh3 = 7});
    runToItsEndAndSave();

    expectAllSaved({0, 1});
    EXPECT_THAT(contentsOf("tarvik.dat"), HasSubstr("Background channel 2\n"));
    // Makes sure that the simulated counts do give a negative star, without which the check of the
    // sign would prove nothing.
    ASSERT_LT(starLessSky(0, 1, 0, 2), 0);
    EXPECT_THAT(savedRow("Star (Channel 1 - Channel 2)", "Count"),
                ElementsAre(starLessSky(0, 1, 0, 2), starLessSky(1, 1, 1, 2)));
    // 9999 stands for the accuracy of a star that is not above zero.
    EXPECT_THAT(savedRow("Star", "SD"), ElementsAre(9999, 9999));
}

// The two series

TEST_F(TarvikRun, AnAccurateSeriesStillLastsItsLeastTime) {
    prepare({.accuracy = 0.5, .minTime = 5});
    go();
    waitUntil([this] { return heardTones(kThreeBeeps); }, "the beeps of the start");
    waitForRecords(1);
    // The beeps of the start are over once a record has come, so the next tone belongs to the end.
    machine.tones.clear();
    waitUntil([this] { return !machine.tones.empty(); }, "the tone of the end");
    // The target of 0.5 is met almost at once, and the least time decides. Ten exposures of 0.5 s
    // make exactly 5 s, which is not enough; the eleventh exceeds it.
    EXPECT_EQ(sent.size(), 11) << "five seconds must be exceeded";
    waitForText(kSaveQuestion);
    EXPECT_THAT(machine.tones, ElementsAre(3000, 3000, 1500));
}

TEST_F(TarvikRun, TheAutomaticSeriesSharesOutTheRepetitionsWhateverIsEditedMeanwhile) {
    // Ch1 counts 1000 through B and 4000 through V, and Ch3 250.
    box.onRecord = [this](Box::Exposure exposure, std::string& record) {
        exposure.counts = {exposure.position == 0 ? 1000U : 4000U, 0, 250};
        // The record carries Ch3 and then Ch1 in six hexadecimal digits each, here 0000FA and
        // 0003E8 or 000FA0. The altered exposure goes into `sent`, so that the expected totals are
        // those the program has heard.
        record.replace(3, 12, format("%06X%06X", exposure.counts[2], exposure.counts[0]));
        sent.push_back(exposure);
    };
    prepare({.channels = "13",
             .repetitions = {10, 10},
             .automatic = true,
             .mostRepetitions = 20,
             .accuracy = 0.005,
             .automaticAccuracy = 0.02});
    go();
    waitForRecords(3);
    EXPECT_TRUE(shows("A", kSeriesLetter));

    // The exposure is changed and Ch2 is switched over while the automatic series runs. Neither
    // may reach the main series, which belongs to the same run.
    choose('p', 'p');
    enter({100, 150}, "2");
    press(host::ctrlKey('2'));
    cancelDialog();
    closeMenu();
    commands.clear();
    waitUntil([this] { return std::ranges::count(commands, "00m") == 1; }, "the main series");

    // The automatic series is stopped first and a new table loaded. The 20 repetitions are split
    // 16 to 4 because F1 counts a quarter of what F2 does; 16 is the 10 in hexadecimal. The
    // exposure is still 98968 ticks, that is 0.5 s, and the optics get no new orders.
    EXPECT_THAT(commands,
                ElementsAre("q", "000100000000000000i", "010004000009896801i", "020000000002318602i",
                            "010010000009896803i", "010010000009896804i", "020100000002318605i",
                            "010004000009896806i", "000100000000000007i", "00m"));
    waitForRecords(2);
    EXPECT_TRUE(shows("W", kSeriesLetter));
    answer('y');
    waitUntilSaved();
    expectAllSaved({0, 1});
    // Averages are per second: 1000 and 4000 counts in 0.5 s.
    EXPECT_THAT(savedRow("Channel 1", "Average"), ElementsAre(2000, 8000));
    EXPECT_THAT(contentsOf("tarvik.dat"), HasSubstr("Exposure      0.50(s)\n"));
}

// Pausing, stopping and going on

TEST_F(TarvikRun, GoPausesARunAndContinuesItWithTheSameSums) {
    prepare({.channels = "13", .repetitions = {4, 4}});
    go();
    waitForRecords(2);
    commands.clear();
    // The run goes on to the end of its cycle before it pauses, and meanwhile the program shows
    // WAIT!.
    press('g');
    waitForText("WAIT!");
    pause();  // this second GO only beeps
    EXPECT_THAT(commands, ElementsAre("q", "0400u"));
    wait(5s);
    EXPECT_FALSE(shows("WAIT!") || shows(kSaveQuestion));

    commands.clear();
    go();
    // No table is sent again: the box still has it, and the sums go on.
    EXPECT_THAT(commands, ElementsAre("1000u", "0001u", "0203u", "0402u", "00m"));
    waitForRecords(2);
    choose('f', 's');
    closeMenu();
    waitForRecords(2);
    EXPECT_FALSE(shows(kSaveQuestion)) << "not before the run has ended";
    pause();
    answer('y');
    waitUntilSaved();
    // A cycle has four rows of 4 repetitions, 16 exposures. Each pause lets its cycle finish, so
    // the two parts make 32.
    EXPECT_EQ(sent.size(), 32);
    expectAllSaved({0, 1});
}

TEST_F(TarvikRun, EveryOrderToStopIsSentAndNoSurplusAnswerPassesForThePrisms) {
    prepare({.repetitions = {8, 8}, .maxTime = 1});
    const std::function<void()> secondOrders[] = {
        [this] { press('g'); },
        [this] {
            press('g');
            choose('p', 'r');
            press('y');
            closeMenu();
        },
    };
    // If the first "q" is ignored, the second has to do the stopping. If it is obeyed, the second
    // one brings an answer too many, which must not be taken for that of the prisms: their refusal
    // still has to be reported.
    for (const auto firstOrder : {Box::kIgnore, Box::kObey}) {
        for (const auto& order : secondOrders) {
            commands.clear();
            misbehave(firstOrder, "q");
            misbehave(Box::kRefuse, "0400u");
            go();
            waitUntil([this] { return commands.back() == "q"; }, "the stop rule");
            order();
            waitForToast("error prism motor ");
            wait(1s);
            EXPECT_EQ(std::ranges::count(commands, "q"), 2);
            EXPECT_TRUE(goIsReleased() && !box.isCounting());
        }
    }
}

// The user's order to finish stands for the stop rule's too, while it waits for its answer.
TEST_F(TarvikRun, AStopRuleSendsNoSecondOrderWhileTheUsersWaits) {
    prepare({.repetitions = {8, 8}, .maxTime = 3});
    go();
    waitForRecords(1);
    commands.clear();
    pause();  // at the end of a cycle of 8 s, long past the rule's time
    wait(1s);
    EXPECT_THAT(commands, ElementsAre("q", "0400u"));
}

TEST_F(TarvikRun, ResetAndReloadPauseARunAndKeepWhatCameWhileTheMenuWasOpen) {
    prepare();
    for (const char item : {'r', 'e'}) {
        go();
        waitForRecords(2);
        choose('p', item);
        waitForRecords(3);
        press('y');
        wait(20s);
        EXPECT_FALSE(box.isCounting());
        closeMenu();
    }
    // The table for two filters has eight rows. No more than these were heard, so the second GO
    // continued the run instead of loading it anew.
    EXPECT_EQ(rowsHeard().size(), 8);
    save();
    expectAllSaved({0, 1});
}

TEST_F(TarvikRun, NewAsksBeforeItEndsARunAndEmptiesTheTableWithoutOne) {
    prepare();
    go();
    waitForRecords(2);
    choose('f', 'n');
    waitForText("It will stop the current run ");
    // With "n" the run goes on as if nothing had been asked.
    press('n');
    waitForRecords(2);
    press(host::kEnter);
    press('y');
    wait(2s);
    // New breaks the run off with "s", not with the "q" that a pause sends.
    EXPECT_EQ(commands.back(), "s");
    EXPECT_TRUE(goIsReleased());
    EXPECT_TRUE(shows("Mean time"));

    // Without a run there is no question, and the table on the screen is emptied at once.
    press(host::kEnter);
    closeMenu();
    wait(1s);
    EXPECT_FALSE(shows("Mean time"));
    // The counts are still unsaved although the table is empty, so GO asks about them before it
    // clears anything.
    press('g');
    answer('y');
    waitUntilSaved();
    expectAllSaved({0, 1});
}

// During a run and after it: the next GO begins afresh, and so first asks about the counts.
TEST_F(TarvikRun, NewEndsTheRunSoThatGoBeginsAfresh) {
    prepare();
    go();
    // The second round takes up the run that GO has started at the end of the first.
    for (const bool during : {true, false}) {
        waitForRecords(2);
        if (!during) pause();
        choose('f', 'n');
        // Only a run that is counting makes New ask; a paused one is ended without a question.
        if (during) press('y');
        closeMenu();
        commands.clear();
        press('g');
        answer('y');
        waitUntil([this] { return box.isCounting(); }, "the fresh run");
        EXPECT_EQ(commands.at(0), "000100000000000000i") << during;
    }
}

TEST_F(TarvikRun, GoesOnAfterAnInterruptionAtTheBox) {
    prepare({.channels = "13", .maxTime = 6});
    go();
    waitForRecords(3);
    box.beginInterruption();
    waitForText("Interupted by user");
    wait(10s);
    commands.clear();
    box.endInterruption();
    waitForText("End of interupt");
    answer('y');
    waitUntilSaved();
    // The program restarts the run by itself, with the optics and "00m" but without a table; the
    // time limit then ends it as usual.
    EXPECT_THAT(commands, ElementsAre("1000u", "0001u", "0203u", "0402u", "00m", "q", "0400u"));
    expectAllSaved({0, 1});
}

TEST_F(TarvikRun, ARestartThatFailsLeavesTheRunPaused) {
    // The restart fails once at the optics and once at the start itself. Both times the run must
    // be left paused, so that the GO of the next round can continue it.
    prepare();
    for (const auto& [conduct, command, toast] : {std::tuple(Box::kIgnore, "1000u", "No response (wheel a)"),
                                                  std::tuple(Box::kRefuse, "00m", "failure")}) {
        go();
        waitForRecords(3);
        box.beginInterruption();
        wait(6s);
        misbehave(conduct, command);
        box.endInterruption();
        waitForToast(toast);
        wait(1s);
    }
    save();
    expectAllSaved({0, 1});
}

TEST_F(TarvikRun, TheEndOfAnInterruptionDoesNotReviveARunThatTheUserHasFinished) {
    prepare();
    go();
    waitForRecords(3);
    box.beginInterruption();
    wait(6s);
    // The user's GO asks for the end of the run, but its "q" gets no answer. Neither the end of
    // the interruption nor the late "y" of the box may set the counting going again.
    misbehave(Box::kIgnore, "q");
    press('g');
    box.endInterruption();
    box.say("y");
    wait(20s);
    EXPECT_FALSE(box.isCounting());
    EXPECT_TRUE(goIsReleased());

    // The restart that was not taken up is over, and leaves the next GO to move the optics alone.
    commands.clear();
    go();
    wait(5s);
    EXPECT_THAT(commands, ElementsAre("1000u", "0001u", "1100u", "0101u", "0203u", "0303u", "0402u", "00m"));
    EXPECT_TRUE(box.isCounting());
}

// Starts that fail

TEST_F(TarvikRun, GoNeedsALink) {
    start();
    press('g');
    EXPECT_TRUE(shows("Link not esatblished"));
    wait(31s);
    EXPECT_FALSE(shows("Link not esatblished"));
}

TEST_F(TarvikRun, GoRefusesSettingsThatMakeNoRunAndClearsNothing) {
    // A saved run comes first, so that there is a file and a table that a refused GO could wrongly
    // clear.
    prepare({.channels = "1", .repetitions = {1}});
    go();
    waitForRecords(2);
    pause();
    save();
    const std::string data = contentsOf("c.dat");

    // Leaving the dialog by Cancel keeps the edits. They add up, as no earlier value is put right
    // before the next one is changed.
    const auto edit = [this](const std::function<void()>& change) {
        choose('p', 'p');
        change();
        cancelDialog();
        closeMenu();
    };
    const auto expectRefusal = [&](const std::string& field) {
        expectStartFails(field);
        EXPECT_THAT(commands, IsEmpty()) << field;
    };
    // The count of repetitions must fit two hexadecimal digits, which ends at 255.
    for (const char* repetitions : {"256", "-1"}) {
        edit([&] { enter({120, 205}, repetitions); });
        expectRefusal("Iterations of F1");
    }
    // 1717.99 s would be 2147487500 ticks of 0.8 us, more than the 2147483647 of a signed 32-bit
    // number.
    for (const char* exposure : {"0", "-1", "soon", "1717.99"}) {
        edit([&] { enter({100, 150}, exposure); });
        expectRefusal("Exposure (s)");
    }
    // Takes away the mark of the only filter; the next edit does the same to the only channel.
    edit([&] { press(host::functionKey(1, host::kCtrl)); });
    expectRefusal("no filter");
    edit([&] { press(host::ctrlKey('1')); });
    expectRefusal("no channel");
    EXPECT_EQ(contentsOf("c.dat"), data);
    EXPECT_TRUE(shows("Mean time"));
}

TEST_F(TarvikRun, GoRefusesToRunWithoutAMode) {
    prepare({.mode = ' '});
    machine.tones.clear();
    press('g');
    waitForToast("Mode");
    wait(1s);
    EXPECT_EQ(machine.tones, kThreeBeeps);
    EXPECT_THAT(commands, IsEmpty());
}

TEST_F(TarvikRun, AFreshStartThatFailsIsRepeatedFromItsBeginning) {
    prepare();
    // The four failures strike one stage after another: a refused row, an unanswered row, an order
    // for the optics and the start itself. Each new GO must begin with the first row again,
    // whatever the box had already taken.
    for (const auto& [conduct, command, toast] : {
             std::tuple(Box::kRefuse, "02", "failure command I"),
             std::tuple(Box::kIgnore, "01", "Timeout-Instructions command I"),
             std::tuple(Box::kIgnore, "0203u", "No response"),
             std::tuple(Box::kRefuse, "00m", "failure"),
         }) {
        misbehave(conduct, command);
        expectStartFails(toast);
        EXPECT_EQ(commands.at(0), "000100000000000000i") << toast;
    }
}

TEST_F(TarvikRun, KeepsTheRecordsOfABoxThatStartsWithoutAnswering) {
    prepare({.maxTime = 5});
    // The box carries out both orders but gives no answer. The program reports the missing
    // answers, and yet the records that arrive must be kept and saved.
    misbehave(Box::kObeySilently, "9FFEu");
    misbehave(Box::kObeySilently, "00m");
    press('g');
    waitForToast("Timeout-format[command U]");
    waitForToast("No response");
    answer('y');
    waitUntilSaved();
    expectAllSaved({0, 1});
}

TEST_F(TarvikRun, ARefusalAfterTheAutomaticSeriesLeavesTheRunPaused) {
    prepare({.automatic = true});
    for (const auto& [command, toast] : {std::pair("00m", "failure"), std::pair("02", "failure command I")}) {
        // Each round saves its run, so the next one begins afresh with an automatic series and
        // must be compared with its own exposures only.
        sent.clear();
        go();
        // Set after the automatic series has started, so that the refusal meets the start or the
        // table of the main series.
        misbehave(Box::kRefuse, command);
        waitForToast(toast);
        wait(1s);
        EXPECT_TRUE(goIsReleased() && !box.isCounting()) << toast;

        // This GO continues the paused run directly with the main series; the automatic one is not
        // repeated.
        go();
        waitForRecords(2);
        EXPECT_TRUE(shows("W", kSeriesLetter));
        pause();
        save();
        expectAllSaved({0, 1});
    }
}

}  // namespace
}  // namespace photometer::test
