/*
 * Checks what a series leaves on the disk while it runs and what Restore makes of it afterwards. A
 * record is one time word and one count word for each channel in use, at four bytes a word. The
 * words go out to a.dat in blocks, and Restore reads the earlier series from a.bak. A restored
 * series can be continued as long as the channels stay the same and no new series has begun. Work
 * done in an earlier process reaches the rest of a test through files.
 */
#include "series_night.h"

namespace photometer::test {
namespace {

using host::ctrlKey;
using host::functionKey;
using testing::EndsWith;
using Store = SeriesNight;

// The count must not exceed the size, or resize would pad the result with zeros.
Words firstOf(Words words, std::size_t count) {
    words.resize(count);
    return words;
}

TEST_F(Store, WritesTheFirstGroupAtOnceThenWholeBlocksAndTheRestAtShutDown) {
    // The second number makes the blocks 12 words long, which is three records of three channels.
    writeFile("buf.ini", "32\n12\n");
    startLinked();
    startRun();
    record(1);
    wait(100ms);
    EXPECT_EQ(wordsIn("a.dat"), sentWords()) << "or a crash would bring back the star before";
    record(3);
    EXPECT_EQ(wordsIn("a.dat").size(), 4) << "a block goes out only when there is a word more";
    record(1);
    // Five records are 20 words. Four went out at once and 16 wait, so one block goes and 4 + 12 =
    // 16 are on the disk. After 15 records 56 wait, and four blocks make 4 + 48 = 52.
    EXPECT_EQ(wordsIn("a.dat"), firstOf(sentWords(), 16));
    record(10);
    EXPECT_EQ(wordsIn("a.dat"), firstOf(sentWords(), 52));

    // A save writes out all that there is, and the blocks go on from there.
    save("a.pls");
    const std::size_t saved = 4 * dataLinesOf("a.pls").size();
    record(8);
    // Blocks are counted from the length at the save. The - 1 holds back a block that has no
    // further word behind it.
    EXPECT_EQ(wordsIn("a.dat"), firstOf(sentWords(), saved + (4 * sent.size() - saved - 1) / 12 * 12));

    stopRun();
    choose('f', 'e');
    answerSaveQuestion('c');
    press('y');
    waitForExit();
    EXPECT_EQ(wordsIn("a.dat"), sentWords());
}

TEST_F(Store, ARunThatWasKilledIsRestoredAndContinued) {
    useSmallRing();
    inEarlierProcess([&] {
        startLinked();
        startRun();
        record(24);  // 94 words reach the disk: 23 records and a half
        // Half of the last record is missing on the disk, so 23 can come back: 23 * 4 words * 4
        // bytes = 368.
        Lines onDisk = sentLines();
        onDisk.pop_back();
        std::string text;
        for (const std::string& line : onDisk) text += line + '\n';
        writeFile("expected", text);
    });
    const std::string broken = contentsOf("a.dat");
    startLinked();
    restore("368bytes read");
    applyPreferences({host::charKey('1')});  // the description stays that of Restore
    misbehave(sim::Box::kRefuse, "00m");
    // Removed so that a write by the start that is refused next would show. The file may come back
    // only with the start that succeeds.
    std::remove("pelsin.ini");
    pressFreshGo();
    waitForToast("failure");
    EXPECT_EQ(contentsOf("pelsin.ini"), "") << "nothing was measured with these settings yet";
    startRun();
    record(5);
    stopRun();
    save("a.pls");

    // The continued series is the restored records with the new ones behind them.
    Lines expected = linesOf("expected");
    for (const std::string& line : sentLines()) expected.push_back(line);
    EXPECT_EQ(dataLinesOf("a.pls"), expected);
    EXPECT_EQ(linesOf("a.pls").at(8), "aperture_CH1 3 14\" aperture_CH3 2 10\" aperture_CH2 3 14\"");
    EXPECT_EQ(contentsOf("a.bak"), broken);
    EXPECT_NE(contentsOf("pelsin.ini"), "");
}

TEST_F(Store, RestoreGoesByTheChannelsOfThePreferencesAndTheFiltersOfTheFile) {
    // Two records of three words, 24 bytes: the time in ms, then channels 1 and 3, first in filter
    // B and then in V.
    const Words ch1AndCh3{1000, countWord(0, 0, 11), countWord(2, 0, 12),
                          2000, countWord(0, 1, 21), countWord(2, 1, 22)};
    startLinked();
    restore("can't be restored");
    writeFile("a.bak", "");
    restore("0bytes read");
    writeWords("a.bak", ch1AndCh3);
    // All three channels are still marked, and six words do not divide into records of four.
    restore("can't be restored");
    EXPECT_EQ(contentsOf("a.dat"), "");

    // Without channel 2 a record has three words, and the file fits. F2 goes off and F3 on, yet
    // the filters counted are B and V, as in the file.
    applyPreferences({ctrlKey('2'), functionKey(2, host::kCtrl), functionKey(3, host::kCtrl)});
    restore("24bytes read");
    save("restored.pls");
    const Lines restored = linesOf("restored.pls");
    EXPECT_EQ(restored[21], "channels 2 filters 2 items 2");
    EXPECT_THAT(Lines(restored.begin() + 9, restored.begin() + 12),
                ElementsAre(EndsWith("used 1 .25"), EndsWith("used 1 .25"), EndsWith("used 0 .25")))
        << "B and V have counts, and R is only marked";
    EXPECT_THAT(dataLinesOf("restored.pls"), ElementsAre("  B       1.000000             11             12",
                                                         "  V       2.000000             21             22"));

    // With other channels it cannot be continued.
    applyPreferences({ctrlKey('1')});
    // Only channel 3 is still marked, so this is a new series, and a.bak must keep the old one.
    startRun();
    record(2);
    stopRun();
    save("new.pls");
    EXPECT_EQ(dataLinesOf("new.pls"), sentLines("BVR"));
    EXPECT_EQ(wordsIn("a.bak"), ch1AndCh3);
}

TEST_F(Store, ATailOfZerosIsAnUnfinishedBlock) {
    const Words three{1000, countWord(0, 0, 11), countWord(1, 0, 0), countWord(2, 0, 0)};
    const Words ch1{1000, countWord(0, 0, 11), 2000, countWord(0, 0, 0)};
    // What must survive is whole; cut is an unfinished record behind it, and zeros is the padding
    // behind both. In the third case the cut words and one zero have the length of a record and
    // are dropped all the same. The last case has no padding, so its final count of 0 was measured
    // and stays.
    const struct {
        Words whole, cut;
        std::size_t zeros;
    } cases[] = {{three, {}, 1024},
                 {three, {2000, countWord(0, 1, 21)}, 1023},
                 {three, {2000, 1, 1 << 28}, 1},
                 {{}, {}, 1024},
                 {{1000, 11}, {}, 1024},
                 {{1000, 11}, {2000}, 9},
                 {ch1, {}, 0}};
    for (const auto& [whole, cut, zeros] : cases) {
        Words file = whole;
        file.insert(file.end(), cut.begin(), cut.end());
        file.resize(file.size() + zeros);
        writeWords("a.dat", file);
        // replaceLine counts from 1, so these are the marks of channels 2 and 3. They settle
        // whether a record has four words or two, and have to be in place before start().
        for (const int line : {7, 8}) replaceLine("pelsin.ini", line, whole == three ? "1 0 " : "0 0 ");
        inEarlierProcess([&] {
            start();
            restore(std::to_string(4 * whole.size()) + "bytes read");
            EXPECT_EQ(wordsIn("a.dat"), whole) << zeros;
        });
    }

    // The marks are still those of the last case, so the words are read in pairs.
    writeWords("a.dat", {1000, 11, 0, 0, 3000, 31});  // zeros in the middle are no exposure either
    start();
    restore("can't be restored");
}

TEST_F(Store, ARestoredSeriesIsUnsavedDataAndEndsWithFileNew) {
    writeWords("a.dat", {1000, countWord(0, 0, 11), countWord(1, 0, 12), countWord(2, 0, 13)});
    startLinked();
    restore();
    for (const char item : {'l', 'n'}) {
        choose('f', item);
        answerSaveQuestion('c');
        closeMenu();
    }
    // Without channel 2 the series cannot be continued and Go would replace it, hence the
    // question. With the channel back on, Go must not ask it.
    applyPreferences({ctrlKey('2')});
    press('g');
    answerSaveQuestion('c');
    applyPreferences({ctrlKey('2')});
    press('g');
    waitForText("Interface clock hasn't been", 5s);  // still to be continued, and so no question
    press('a');

    // File/New before the save, as just now, or after it.
    for (const bool after : {false, true}) {
        if (after) restore();
        save(after ? "again.pls" : "old.pls");
        if (after) {
            choose('f', 'n');
            closeMenu();
        }
        // From here on sentLines() gives the new series alone, so a restored record that slipped
        // into the file would show.
        sent.clear();
        startRun();
        record(2);
        stopRun();
        const std::string name = after ? "third.pls" : "second.pls";
        save(name);
        EXPECT_EQ(dataLinesOf(name), sentLines());
    }
    EXPECT_EQ(dataLinesOf("old.pls").size(), 1);
}

// A restored series that is saved can still be continued, but not once a new one has begun, even one that
// failed to start.
TEST_F(Store, ANewSeriesThatFailedToStartEndsTheRestoredOne) {
    writeWords("a.dat", {1000, countWord(0, 0, 11), countWord(1, 0, 12), countWord(2, 0, 13)});
    startLinked();
    restore();
    save("restored.pls");
    applyPreferences({ctrlKey('2')});
    misbehave(sim::Box::kRefuse, "00m");
    pressFreshGo();
    waitForToast("failure");
    // Applied after the failed start, the new exposure must already count for the next series: 2 s
    // less the 90 ms of the move from B to V is 1.91 s.
    applyPreferences({functionKey(1, host::kCtrl | host::kShift), host::charKey('2'), host::kEnter});
    startRun();
    record(1);
    stopRun();
    save("new.pls");
    EXPECT_EQ(dataLinesOf("new.pls"), sentLines());
    EXPECT_EQ(linesOf("new.pls").at(9), "filter B  exposure        1.910000 s used 1 2");
}

TEST_F(Store, ARestoredSeriesStartsAfreshThoughARunWasStoppedBefore) {
    writeWords("a.dat", {1000, countWord(0, 0, 11), countWord(1, 0, 12), countWord(2, 0, 13)});
    // Leaves a stopped run behind, which Go must not take for the one to continue.
    recordSeries(1);
    save("stopped.pls");
    restore();
    startRun();  // with the question that only a fresh start asks
}

TEST_F(Store, AFreshGoKeepsItsSettingsForRestoreOrSaysThatItCannot) {
    inEarlierProcess([&] {
        startLinked();
        // Only paths that begin with pelsin.ini are refused, so the measuring itself goes on.
        machine.disk = [](const std::string& path) { return !path.starts_with("pelsin.ini"); };
        pressFreshGo();
        waitForToast("can't open file PELSIN.INI");
        record(1);
        machine.disk = nullptr;
        // Entered while the first series runs, the 2 s belong to the second one, whose start has
        // to write them for Restore.
        applyPreferences({functionKey(1, host::kCtrl | host::kShift), host::charKey('2'), host::kEnter});
        stopRun();
        save("first.pls");
        choose('f', 'n');
        closeMenu();
        startRun();
        record(1);
    });

    start();
    // Object and date are altered so that whatever Restore took over from the loaded set would
    // show in second.pls.
    replaceLine("first.pls", 1, " Object    another star");
    replaceLine("first.pls", 2, " Date      02.01.2003 THU");
    for (int look = 0; look < 2; ++look) load("first.pls");  // looks at another set must not rub off on it
    restore();
    save("second.pls");
    const Lines saved = linesOf("second.pls");
    EXPECT_EQ(saved.at(0), " Object     ");
    EXPECT_EQ(saved.at(1), " Date      15.03.2024 FRI");
    EXPECT_EQ(saved.at(9), "filter B  exposure        1.910000 s used 1 2");
}

TEST_F(Store, RestoreIsNotOfferedOverUnsavedData) {
    recordSeries(2);
    choose('f', 'r');
    // Time for the question to appear, without which its absence would prove nothing.
    wait(1s);
    EXPECT_FALSE(shows("It will restore"));
}

TEST_F(Store, AFullDiskIsReportedOnceAndMadeUpForLater) {
    useSmallRing();
    startLinked();
    startRun();
    record(4);
    machine.disk = [](const std::string&) { return false; };
    waitForToast("ERROR");
    for (int i = 0; i < 5; ++i) {
        record(4);
        EXPECT_FALSE(shows("ERROR"));
    }
    // The blocks here have 10 words: of the first 16 words, 4 and one block went out, and nothing
    // is added while the disk refuses.
    EXPECT_EQ(wordsIn("a.dat"), firstOf(sentWords(), 14));

    machine.disk = nullptr;
    // One record more is enough to bring out all the blocks that have piled up.
    record(1);
    EXPECT_EQ(wordsIn("a.dat"), firstOf(sentWords(), 4 + (4 * sent.size() - 5) / 10 * 10));
}

}  // namespace
}  // namespace photometer::test
