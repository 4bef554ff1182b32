/*
 * Drives the whole program by keys, menus and dialogs against a simulated box, and checks what
 * becomes of a run's counts when they are saved, given up, left unanswered or met by a failing
 * disk. A test writes its settings with prepare, makes a run, answers the save question, and
 * compares the results in tarvik.dat and the records in c.dat with what the box sent. The lists
 * sent and commands run on from step to step, so a test clears them just before the part it
 * judges. Instruction rows after a GO tell a fresh run from a continued one.
 */
#include <filesystem>

#include "host/leaving.h"
#include "tarvik_night.h"

namespace photometer::test {
namespace {

using testing::IsEmpty;
using testing::StartsWith;

class TarvikSaving : public TarvikNight {
protected:
    // Needs prepare first. Since pause waits for the cycle to finish, more than two records may
    // have come; the run is left at rest with unsaved counts.
    void makePausedRun() {
        go();
        waitForRecords(2);
        pause();
    }
};

TEST_F(TarvikSaving, ABlockIsExactToTheByteAndReportsTheSettingsOfItsGo) {
    prepare();
    press('o');
    type("RR Lyr");
    // After two digits come six hexadecimal digits a channel, the highest channel first: 00001E,
    // 000014 and 002710 are 30 for channel 3, 20 for channel 2 and 10000 for channel 1.
    std::vector<const char*> records{"h1100001E000014002710", "h0000003200002800044C",
                                     "h00000046000028000384", "h1100001E000014002710"};
    box.onRecord = [&, n = 0](const sim::Box::Exposure&, std::string& record) mutable {
        // Once the four records are used up the text is emptied, so the totals stay fixed however
        // many exposures the box still makes before the pause.
        record = n < 4 ? records[n] + std::string("00000000\n") : "";
        ++n;
    };
    go();
    wait(3s);
    pause();
    // This edit comes after GO and is cancelled, so the summary below must still give the 0.50 s
    // that prepare set.
    choose('p', 'p');
    press('1');
    enter({100, 150}, "9");
    cancelDialog();
    closeMenu();
    save();

    const std::string summary =
        "Aperture1 14\" aperture2 10\" aperture3  14\"\n"
        "Background channel 3\n"
        "Exposure      0.50(s)\n"
        "                         B              V\n";
    EXPECT_EQ(contentsOf("tmp.tvk"), summary);
    // Channel 1 counted 1100 and 900 in B, in two exposures of 0.5 s: 2000 in 1 s. Their scatter
    // of 141.4 over the root of 2 is 100, or 0.100 of the mean of 1000. The star's B count is 2000
    // - 120 = 1880, and its SD is the root of 2000 + 120 over 1880, or 0.024.
    EXPECT_EQ(contentsOf("tarvik.dat"),
              "#  RR Lyr\n"
              "Time 21: 0: 0.00\n" +
                  summary +
                  "\nChannel 1\n"
                  "Average  (1/s)       2000.000      20000.000\n"
                  "Sd                      0.100          0.000\n"
                  "Count                    2000          20000\n"
                  "Integ.time (s)          1.000          1.000\n"
                  "\nChannel 2\n"
                  "Average  (1/s)         80.000         40.000\n"
                  "Sd                      0.000          0.000\n"
                  "Count                      80             40\n"
                  "Integ.time (s)          1.000          1.000\n"
                  "\nChannel 3\n"
                  "Average  (1/s)        120.000         60.000\n"
                  "Sd                      0.167          0.000\n"
                  "Count                     120             60\n"
                  "Integ.time (s)          1.000          1.000\n"
                  "\nStar (Channel 1 - Channel 3)\n"
                  "Average  (1/s)       1880.000      19940.000\n"
                  "SD                      0.024          0.007\n"
                  "Count                    1880          19940\n"
                  "$\n"
                  "channels 3 filters 2 records 4\n"
                  "    21: 0: 0.00  V          10000  V             20  B             30\n"
                  "    21: 0: 0.00  B           1100  B             40  U             50\n"
                  "    21: 0: 0.00  B            900  B             40  U             70\n"
                  "    21: 0: 0.00  V          10000  V             20  B             30\n");
    EXPECT_EQ(contentsOf("c.dat").size(), 4 * 16);
}

TEST_F(TarvikSaving, SumsBeyond32BitsAreWrittenWholeEvenWithoutTheSummaryFile) {
    box.onRecord = [this](sim::Box::Exposure exposure, std::string& record) {
        // The exposure and the text are altered alike, because the program reads the text while
        // totalSent and expectAllSaved work from sent.
        exposure.counts = {0xFFFFFF};
        record.replace(3, 6, "FFFFFF");
        sent.push_back(exposure);
    };
    prepare({.channels = "1", .repetitions = {150}, .exposure = ".007"});
    makePausedRun();
    const std::string summary = contentsOf("tmp.tvk");
    std::filesystem::remove("tmp.tvk");
    save();
    // This takes at least 257 full counts, as 256 * 16777215 falls 256 short of 2^32. Without the
    // check a short run would pass and prove nothing about large sums.
    ASSERT_GT(totalSent(0, 0).counts, 1L << 32);
    expectAllSaved({0});
    // With one channel there is no background to take away, so the star's count is the whole sum.
    EXPECT_THAT(savedRow("Star", "Count"), ElementsAre(totalSent(0, 0).counts));
    EXPECT_THAT(savedRow("Channel 1", "Sd"), ElementsAre(0));
    EXPECT_THAT(contentsOf("tarvik.dat"), HasSubstr(summary));
}

TEST_F(TarvikSaving, TheQuestionReturnsUntilTheDataAreSavedOrDiscarded) {
    prepare({.maxTime = 1});
    press('g');
    waitForText(kSaveQuestion);
    wait(45s);  // it has closed by itself once
    answer('c');
    answer('n');
    press('n');
    answer('n');
    // The confirmation outlasts 58 s, and when it does close by itself it counts as a No: the save
    // question is back for the next answer, and nothing has been written.
    wait(58s);
    EXPECT_TRUE(shows("Are you sure?"));
    answer('n');
    press('y');
    wait(5s);
    EXPECT_FALSE(shows(kSaveQuestion));
    EXPECT_THAT(contentsOf("tarvik.dat"), IsEmpty());

    choose('f', 's');
    waitForText("There is nothing to save");
    EXPECT_THAT(machine.console, testing::EndsWith("\a\a"));
}

TEST_F(TarvikSaving, AFreshGoChangesNothingWhileTheDataAreUnsaved) {
    prepare();
    makePausedRun();
    choose('f', 'n');
    closeMenu();
    commands.clear();
    // Cancel, a No that is taken back, and no answer at all must each leave the box without a
    // command. The 31 s let an unanswered question close by itself.
    for (const std::string answers : {"c", "nn", ""}) {
        press('g');
        waitForText(kSaveQuestion);
        for (const char key : answers) press(key);
        wait(31s);
        EXPECT_TRUE(goIsReleased()) << answers;
        EXPECT_THAT(commands, IsEmpty()) << answers;
    }
    // Yes saves the old run and lets this same GO begin the new one, so records come below without
    // another press.
    press('g');
    answer('y');
    waitUntilSaved();
    expectAllSaved({0, 1});

    const std::string firstBlock = contentsOf("tarvik.dat");
    const std::size_t firstRecords = sent.size();
    sent.clear();
    waitForRecords(2);
    pause();
    save();
    expectAllSaved({0, 1});
    EXPECT_THAT(contentsOf("tarvik.dat"), StartsWith(firstBlock + "#  \n"));
    // The new run begins its own record file, and the first run's records are found in c.bak, 16
    // bytes each.
    EXPECT_EQ(contentsOf("c.bak").size(), 16 * firstRecords);
}

TEST_F(TarvikSaving, ARecordThatComesDuringTheQuestionDoesNotPassIntoTheNextRun) {
    prepare();
    makePausedRun();
    choose('f', 'n');
    closeMenu();
    commands.clear();
    press('g');
    waitForText(kSaveQuestion);
    // This record arrives after the run has paused but before the answer. It leaves something
    // unsaved, so Yes does not let GO start a run, and the next GO has to ask again.
    box.say("h000000010000020000030000FFFF\n");
    press('y');
    wait(5s);
    EXPECT_THAT(commands, IsEmpty());
    press('g');
    waitForText(kSaveQuestion, 1s);
}

TEST_F(TarvikSaving, ApplyWaitsForTheRunToEndAndForItsDataToBeSettled) {
    prepare();
    go();
    waitForRecords(2);
    choose('p', 'p');
    press(host::functionKey(3, host::kCtrl));
    press(altKey('a'));
    wait(1s);
    // While the box counts, Apply is refused with a tone and the dialog stays open.
    EXPECT_EQ(machine.tones.back(), 100);
    EXPECT_TRUE(shows("Name of setting"));
    cancelDialog();
    closeMenu();
    pause();

    // Applies the settings, gives these answers to the save question, then runs again. Commands
    // are cleared just before GO, so rowsHeard tells whether that GO set the box up anew.
    const auto applyAndGo = [this](const std::string& answers) {
        choose('p', 'p');
        press(altKey('a'));
        for (const char key : answers) press(key);
        wait(31s);
        EXPECT_FALSE(shows("Name of setting"));
        closeMenu();
        commands.clear();
        makePausedRun();
    };
    for (const char* answers : {"c", "nn", ""}) {
        applyAndGo(answers);
        EXPECT_THAT(rowsHeard(), IsEmpty()) << "the old run goes on after " << answers;
    }
    applyAndGo("ny");
    EXPECT_EQ(rowsHeard().size(), 12);
}

// Even a paused run that nothing came from, and one whose data are unsaved.
TEST_F(TarvikSaving, ApplyAndADataSetEndAPausedRunSoThatGoStartsAfresh) {
    // An exposure of 30 s leaves no time for a record before the run is broken off, so Apply has
    // no counts to ask about.
    prepare({.exposure = "30"});
    go();
    choose('p', 'r');
    press('y');
    closeMenu();
    choose('p', 'p');
    press(altKey('a'));
    closeMenu();
    commands.clear();
    go();
    EXPECT_THAT(rowsHeard(), testing::Not(IsEmpty())) << "after Apply";
    pause();

    choose('f', 'a');
    press('s');
    closeMenu();
    // A paused run would simply continue here. The data set has ended it, so GO means a fresh run
    // and must first ask about the unsaved counts.
    press('g');
    waitForText(kSaveQuestion, 2s);
}

TEST_F(TarvikSaving, AFailedSaveIsAnErrorAndALaterOneWritesOneWholeBlock) {
    prepare({.maxTime = 1});
    machine.disk = [](const std::string& path) { return path != "tarvik.dat"; };
    press('g');
    answer('y');
    waitForToast("ERROR");
    machine.disk = nullptr;
    answer('y');
    waitUntilSaved();
    expectAllSaved({0, 1});
    // A # opens each block, so a single one shows that the failed attempt left no part of a block
    // behind.
    EXPECT_EQ(std::ranges::count(contentsOf("tarvik.dat"), '#'), 1);
}

TEST_F(TarvikSaving, SavesAndDataSetsGoByTheFileThatNowBearsTheName) {
    prepare();
    makePausedRun();
    save();
    // Each entry changes the file from outside and brings text to what the next save must keep.
    // Removal leaves text as it is, since the earlier blocks are expected back in the new file.
    // The link comes last: annotating in place would write through a link left by an earlier
    // round, and the is_symlink check would then fail.
    const std::pair<const char*, std::function<void(std::string&)>> meddlings[] = {
        {"replaced",
         [](std::string& text) {
             writeFile("edited", text = "cloudy\n" + text);
             std::filesystem::rename("edited", "tarvik.dat");
         }},
        {"annotated in place", [](std::string& text) { writeFile("tarvik.dat", text += "no line's end"); }},
        {"removed", [](std::string&) { std::filesystem::remove("tarvik.dat"); }},
        {"linked to a file elsewhere",
         [](std::string& text) {
             std::filesystem::create_directory("kept");
             writeFile("kept/results", text);
             std::filesystem::remove("tarvik.dat");
             std::filesystem::create_symlink("kept/results", "tarvik.dat");
         }},
    };
    for (const auto& [name, meddle] : meddlings) {
        SCOPED_TRACE(name);
        std::string earlier = contentsOf("tarvik.dat");
        meddle(earlier);
        sent.clear();
        makePausedRun();
        save();
        expectAllSaved({0, 1});
        // A last line without an end gets one before the next block, so that # still begins a
        // line.
        EXPECT_THAT(contentsOf("tarvik.dat"), StartsWith(earlier + (earlier.ends_with('\n') ? "#" : "\n#")));
        EXPECT_EQ(std::filesystem::is_symlink("tarvik.dat"), std::string_view(name).starts_with("linked"));

        earlier = contentsOf("tarvik.dat");
        meddle(earlier);
        // Removed so that the text compared below was written after this change to the results
        // file.
        std::filesystem::remove("a.pls");
        choose('f', 'a');
        press('s');
        closeMenu();
        EXPECT_THAT(contentsOf("a.pls"), testing::EndsWith(" \n" + earlier));
    }
}

TEST_F(TarvikSaving, ExitOffersToSaveTheRunAndThenADataSet) {
    writeFile("tarvik.dat", "last night");
    prepare();
    EXPECT_EQ(contentsOf("BAG/0.bag"), "last night");
    makePausedRun();
    choose('f', 'e');
    answer('y');
    waitUntilSaved();
    // Saving does not yet end the program; Exit has to be chosen a second time, from the menu that
    // is still open.
    EXPECT_FALSE(machine.exitStatus);

    press(host::kEnter);
    press('y');
    waitForText("Look in");
    press('s');
    waitForExit();
    expectAllSaved({0, 1});
    EXPECT_EQ(
        contentsOf("a.pls"),
        " Date      15.03.2024 FRI\n Site      Simulated dome\n Observer  NN\n Telescope Simulated\n \n \n" +
            contentsOf("tarvik.dat"));
}

TEST_F(TarvikSaving, ASecondExitLeavesWhileTheBoxCountsAndKeepsWhatCameSince) {
    prepare();
    go();
    // The open File menu holds the run's records back, so those that come after the save do not
    // raise the save question again.
    press(altKey('f'));
    waitForRecords(2);
    choose('f', 'e');
    answer('y');
    waitUntilSaved();
    waitForRecords(2);
    press(host::kEnter);
    waitForText("Are you sure?", 1s);
    press('y');
    waitForRecords(2);
    wait(10ms);
    cancelDialog();
    waitForExit();
    // Records that came after the save reach c.dat but make no second block here.
    EXPECT_EQ(std::ranges::count(contentsOf("tarvik.dat"), '#'), 1);
    EXPECT_EQ(contentsOf("c.dat").size(), 16 * sent.size());
}

TEST_F(TarvikSaving, ExitAsksAgainOnceTheMenuWasClosedAndTheCloseButtonLeavesToo) {
    prepare({.exposure = "5"});
    go();
    // Closing the menu lets new records into the run, so the second round must ask again although
    // the first counts were given up.
    for (int times = 0; times < 2; ++times) {
        press(altKey('f'));
        waitForRecords(1);
        wait(10ms);
        choose('f', 'e');
        EXPECT_TRUE(shows(kSaveQuestion)) << times;
        press('n');
        press('y');
        closeMenu();
    }
    waitForRecords(1);
    wait(10ms);
    host::askToClose();
    answer('y');
    waitForText("Are you sure?", 5s);
}

// The close button has no menu to hold the run's records back, and leaves only once the counts are saved or
// given up.
TEST_F(TarvikSaving, TheCloseButtonStaysDuringARunWhileItsCountsAreUnsaved) {
    prepare({.exposure = "5"});
    go();
    const std::pair<const char*, bool> staying[] = {{"y", true}, {"c", false}, {"nn", false}, {"", false}};
    for (const auto& [keys, diskFails] : staying) {
        if (diskFails) machine.disk = [](const std::string& path) { return path != "tarvik.dat"; };
        waitForRecords(1);
        wait(10ms);
        host::askToClose();
        waitForText(kSaveQuestion);
        for (const char key : std::string_view(keys)) press(key);
        wait(31s);
        // The same words also confirm giving up counts, but after 31 s that question has gone, so
        // finding them here would mean the program was about to leave.
        EXPECT_FALSE(shows("Are you sure?")) << keys;
        machine.disk = nullptr;
    }
    host::askToClose();
    answer('n');
    press('y');
    waitForText("Are you sure?", 5s);
}

TEST_F(TarvikSaving, ExitAsksForNoDataSetWhenOneHoldsEveryBlock) {
    prepare();
    makePausedRun();
    save();
    choose('f', 'a');
    press('s');
    closeMenu();
    quit();
}

// What an answer leaves of the run: the next GO continues it, begins afresh, or first asks again about its
// unsaved counts. The question comes from File/Save data or File/Exit on a paused run, or from the stop rule.
enum class NextGo { kContinues, kBeginsAfresh, kAsksFirst };
struct Answer {
    const char* name;
    char item;  // of the File menu, or 0 for the stop rule
    const char* keys;
    bool diskFails;
    NextGo nextGo;
};
// Cancel differs from silence. After it the run is over with its counts unsaved, so GO asks first,
// whereas an unanswered question, a No taken back or a failed save leaves a run that GO continues.
constexpr Answer kAnswers[] = {
    {"Yes", 's', "y", false, NextGo::kBeginsAfresh},
    {"YesButTheSaveFails", 's', "y", true, NextGo::kContinues},
    {"No", 's', "ny", false, NextGo::kBeginsAfresh},
    {"NoButNotSure", 's', "nn", false, NextGo::kContinues},  // it returns, and closes by itself
    {"Cancel", 's', "c", false, NextGo::kAsksFirst},         // so does it here
    {"None", 's', "", false, NextGo::kContinues},
    {"CancelAtExit", 'e', "c", false, NextGo::kAsksFirst},
    {"CancelAfterTheStopRule", 0, "c", false, NextGo::kAsksFirst},
};

class TarvikAnswers : public TarvikSaving, public testing::WithParamInterface<Answer> {};

TEST_P(TarvikAnswers, DecideWhetherGoContinuesTheRun) {
    const Answer& given = GetParam();
    // A limit of 1 s makes the stop rule end the run and ask by itself; 1000 s keeps it out of the
    // way of the menu cases.
    prepare({.maxTime = given.item ? 1000.0 : 1.0});
    if (given.item) {
        makePausedRun();
        choose('f', given.item);
    } else {
        press('g');
    }
    if (given.diskFails) machine.disk = [](const std::string& path) { return path != "tarvik.dat"; };
    waitForText(kSaveQuestion);
    for (const char key : std::string_view(given.keys)) press(key);
    wait(45s);  // a question that returns has closed by itself
    ASSERT_FALSE(shows(kSaveQuestion));
    machine.disk = nullptr;
    if (given.item) closeMenu();

    commands.clear();
    press('g');
    if (given.nextGo == NextGo::kAsksFirst) {
        waitForText(kSaveQuestion, 2s);
        EXPECT_THAT(commands, IsEmpty());
        return;
    }
    waitUntil([this] { return box.isCounting(); }, "the box to count");
    // A fresh run sends instruction rows to the box; a continued one counts again without them.
    EXPECT_EQ(rowsHeard().empty(), given.nextGo == NextGo::kContinues);
    EXPECT_FALSE(shows(kSaveQuestion));
}

// The names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Table, TarvikAnswers, testing::ValuesIn(kAnswers),
                         [](const testing::TestParamInfo<Answer>& row) { return row.param.name; });

}  // namespace
}  // namespace photometer::test
