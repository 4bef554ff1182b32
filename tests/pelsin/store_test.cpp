#include "series_night.h"

namespace photometer::test {
namespace {

using host::ctrlKey;
using host::functionKey;
using Store = SeriesNight;

Words firstOf(Words words, std::size_t count) {
    words.resize(count);
    return words;
}

TEST_F(Store, WritesWholeBlocksDuringARunAndTheRestAtShutDown) {
    writeFile("buf.ini", "32\n12\n");
    startLinked();
    startRun();
    record(3);
    EXPECT_EQ(contentsOf("a.dat"), "") << "a block goes out only when there is a word more";
    record(1);
    EXPECT_EQ(wordsIn("a.dat"), firstOf(sentWords(), 12));
    record(10);
    EXPECT_EQ(wordsIn("a.dat"), firstOf(sentWords(), 48));

    // A save writes out all that there is, and the blocks go on from there.
    save("a.pls");
    const std::size_t saved = 4 * dataLinesOf("a.pls").size();
    record(8);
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
        record(23);  // 90 words reach the disk: 22 records and a half
        Lines onDisk = sentLines();
        onDisk.pop_back();
        std::string text;
        for (const std::string& line : onDisk) text += line + '\n';
        writeFile("expected", text);
    });
    const std::string broken = contentsOf("a.dat");
    startLinked();
    restore("352bytes read");
    restore("352bytes read");
    startRun();
    record(5);
    stopRun();
    save("a.pls");

    Lines expected = linesOf("expected");
    for (const std::string& line : sentLines()) expected.push_back(line);
    EXPECT_EQ(dataLinesOf("a.pls"), expected);
    EXPECT_EQ(contentsOf("a.bak"), broken);
}

TEST_F(Store, RestoreGoesByTheChannelsOfThePreferencesAndTheFiltersOfTheFile) {
    const Words ch1AndCh3{1000, countWord(0, 0, 11), countWord(2, 0, 12),
                          2000, countWord(0, 1, 21), countWord(2, 1, 22)};
    startLinked();
    restore("can't be restored");
    writeFile("a.bak", "");
    restore("0bytes read");
    writeWords("a.bak", ch1AndCh3);
    restore("can't be restored");
    EXPECT_EQ(contentsOf("a.dat"), "");

    applyPreferences({ctrlKey('2'), functionKey(2, host::kCtrl), functionKey(3, host::kCtrl)});
    restore("24bytes read");
    save("restored.pls");
    EXPECT_EQ(linesOf("restored.pls")[21], "channels 2 filters 2 items 2");
    EXPECT_THAT(dataLinesOf("restored.pls"), ElementsAre("  B       1.000000             11             12",
                                                         "  V       2.000000             21             22"));

    // With other channels it cannot be continued.
    applyPreferences({ctrlKey('1')});
    startRun();
    record(2);
    stopRun();
    save("new.pls");
    EXPECT_EQ(dataLinesOf("new.pls"), sentLines("BVR"));
    EXPECT_EQ(wordsIn("a.bak"), ch1AndCh3);
}

TEST_F(Store, RestoreIsNotOfferedOverUnsavedData) {
    recordSeries(2);
    choose('f', 'r');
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
    EXPECT_EQ(wordsIn("a.dat"), firstOf(sentWords(), 10));

    machine.disk = nullptr;
    record(1);
    EXPECT_EQ(wordsIn("a.dat"), firstOf(sentWords(), (4 * sent.size() - 1) / 10 * 10));
}

}  // namespace
}  // namespace photometer::test
