/*
 * Checks how the marks and texts of the preferences dialog become the instruction table of the
 * box, and when applied settings reach pelsin.ini, a running series and a saved file. The first
 * tests fill the global marks and fields themselves and read the returned rows together with
 * photo_status; the others drive the program by its keys. A key toggles its mark, so each
 * applyPreferences builds on what the ones before it left. All three channels and the filters F1
 * and F2 are marked at the start.
 */
#include "pelsin/setup.h"

#include <map>

#include "common/preference_fields.h"
#include "link/status.h"
#include "series_night.h"

namespace photometer::test {
namespace {

using host::charKey;
using host::ctrlKey;
using host::functionKey;
using link::photo_status;
using Preferences = SeriesNight;

// The exposures are by wheel position.
Lines tableFor(link::PerChannel<int> channels, const std::map<int, const char*>& exposures) {
    // Every channel and filter mark is set afresh, so calls do not add up; the texts of filters
    // that are not listed stay as they were.
    for (int c = 0; c < link::kChannels; ++c) common::channelMarks[c].state = channels[c];
    for (int f = 0; f < link::kWheelPositions; ++f) common::filterMarks[f].state = exposures.contains(f);
    for (const auto& [f, seconds] : exposures) common::amountFields[f].text = seconds;
    const auto rows = pelsin::ApplayOptions();
    return {rows.begin(), rows.end()};
}

// A second is 1250000 ticks. A move by one position takes 112500 of them (0x1b774, 90 ms), so 1 s
// is sent as 1250000 - 112500 = 1137500 (0x115b5c), and exposure and move together fill the
// second. The last move leads back to the first filter.
TEST(InstructionTable, EachExposureIsShortByTheMoveThatFollowsIt) {
    EXPECT_THAT(tableFor({1, 0, 1}, {{0, "1"}, {1, "1"}}),
                ElementsAre("000100000000000000i", "0100010000115b5c01i", "020100000001b77402i",
                            "0100010000115b5c03i", "020000000001b77404i", "000100000000000005i"));
    EXPECT_EQ(photo_status.exposureTicks, (link::PerFilter<int>{1137500, 1137500}));
    EXPECT_EQ(photo_status.period, 2000);

    // Moves by 2, 3 and 5 positions take 162500, 206250 and 281250 ticks. The 0.05 s are 62500
    // ticks, less than the move back: exposureTicks keeps 62500 - 281250 = -218750, while row 5 is
    // sent with 0. The period adds up the entered times in ms: 1000 + 500 + 50.
    EXPECT_THAT(tableFor({1, 1, 0}, {{0, "1"}, {2, "0.5"}, {5, "0.05"}}),
                ElementsAre("000100000000000000i", "010001000010980c01i", "0222000000027ac402i",
                            "01000100000663be03i", "02550000000325aa04i", "010001000000000005i",
                            "0200000000044aa206i", "000100000000000007i"));
    EXPECT_EQ(photo_status.exposureTicks, (link::PerFilter<int>{1087500, 0, 418750, 0, 0, -218750}));
    EXPECT_EQ(photo_status.period, 1550);
}

// The full 2500000 ticks (0x2625a0) remain, and a row without ticks stands in the place of the
// move, so the table still has two rows for each filter and two more.
TEST(InstructionTable, OneFilterNeedsNoMove) {
    EXPECT_THAT(tableFor({1, 1, 1}, {{3, "2"}}), ElementsAre("000100000000000000i", "01000100002625a001i",
                                                             "000100000000000002i", "000100000000000003i"));
    EXPECT_EQ(photo_status.exposureTicks, (link::PerFilter<int>{0, 0, 0, 2500000}));
    EXPECT_EQ(photo_status.period, 2000);
    EXPECT_EQ(photo_status.startFilters.a, 3);
    EXPECT_EQ(photo_status.startFilters.b, 3);
}

TEST(InstructionTable, TenFiltersOnCh2AloneMoveOnlyWheelB) {
    std::map<int, const char*> exposures;
    for (int f = 0; f < link::kWheelPositions; ++f) exposures[f] = "1";
    const Lines rows = tableFor({0, 1, 0}, exposures);
    ASSERT_EQ(rows.size(), 22U);
    // The n-th filter has its exposure in row 2n - 1 and its move in row 2n. Row 18 thus goes from
    // position 8 to 9, with the 9 in the digit of wheel B and 0 for wheel A.
    EXPECT_EQ(rows[18], "029000000001b77412i");
    EXPECT_EQ(rows[21], "000100000000000015i");
}

TEST_F(Preferences, ExposuresAreSteppedInSinglePrecisionAndNeverBelowZero) {
    constexpr Point kUp{190, 175};
    constexpr Point kDown{190, 185};
    start();
    choose('p', 'p');
    press(functionKey(1, host::kCtrl | host::kShift));
    type("0.1");
    // In single precision 0.1 + 1 is 1.100000024, and taking the 1 off again leaves .1000000238.
    // The next step down would end at -0.9 and stops at .0 instead.
    for (const auto& [button, text] :
         {std::pair{kUp, "1.100000024"}, {kDown, ".1000000238"}, {kDown, ".0"}, {kUp, "1"}}) {
        click(button);
        EXPECT_EQ(common::amountFields[0].text.str(), text);
    }
}

TEST_F(Preferences, ApplyWritesTheFileAtOnceButStartImmediatelyLastsOneNight) {
    inEarlierProcess([&] {
        Lines expected = linesOf("pelsin.ini");
        start();
        applyPreferences({ctrlKey('2'), functionKey(3, host::kCtrl), charKey('s'), charKey('2')});
        expected[6] = "0 0 ";
        expected[10] = "-1 4 20\"";
        expected[33] = expected[41] = "1 0 ";
        EXPECT_EQ(linesOf("pelsin.ini"), expected);
    });
    start();
    quit();
    EXPECT_EQ(linesOf("pelsin.ini")[41], "0 0 ");
}

TEST_F(Preferences, EditsDuringARunWaitForTheNextSeries) {
    const std::string settings = contentsOf("pelsin.ini");
    startLinked();
    startRun();
    applyPreferences({ctrlKey('2'), functionKey(1, host::kCtrl)});
    stopRun();
    continueRun();
    record(4);
    stopRun();
    save("old.pls");
    EXPECT_EQ(contentsOf("pelsin.ini"), settings);
    EXPECT_EQ(linesOf("old.pls")[7], "ch1 1 ch2 1 ch3 1");
    EXPECT_EQ(dataLinesOf("old.pls"), sentLines());

    choose('f', 'n');
    closeMenu();
    sent.clear();
    startRun();
    record(2);
    stopRun();
    save("new.pls");
    EXPECT_THAT(linesOf("new.pls")[21], HasSubstr("channels 2 filters 1 items"));
    EXPECT_EQ(dataLinesOf("new.pls"), sentLines());
}

// A record that came while the dialog was open is of the series that ended, and is read as one of its own.
TEST_F(Preferences, ApplyTakesTheRecordsThatWaitBeforeItChangesTheChannels) {
    startLinked();
    startRun();
    record(2);
    resetSilently();
    choose('p', 'p');
    // A record names its channels last first: 000001 is channel 3 and 000003 channel 1, hence 3,
    // 2, 1 in the saved line. Being said by hand, it is not in sent and has to be checked apart.
    box.say("h000000010000020000030000FFFF\n");
    wait(1s);
    press(ctrlKey('2'));
    press(altKey('a'));
    closeMenu();
    save("old.pls");
    Lines saved = dataLinesOf("old.pls");
    ASSERT_FALSE(saved.empty());
    EXPECT_THAT(saved.back(), testing::EndsWith("              3              2              1"));
    saved.pop_back();
    EXPECT_EQ(saved, sentLines());
}

TEST_F(Preferences, GoRefusesWhatTheBoxCannotDo) {
    startLinked();
    const auto expectRefusal = [&](const std::string& toast) {
        press('g');
        waitForToast(toast);
        wait(1s);
        EXPECT_THAT(commands, testing::IsEmpty());
        EXPECT_FALSE(goIsPressed());
    };
    applyPreferences({ctrlKey('1'), ctrlKey('2'), ctrlKey('3')});
    expectRefusal("no channel");
    applyPreferences({ctrlKey('1'), functionKey(1, host::kCtrl), functionKey(2, host::kCtrl)});
    expectRefusal("no filter");
    // 1718 s would be 2147500000 ticks, just above 2147483647, the most that a signed 32-bit
    // number holds; 1717 s would still fit.
    common::amountFields[1].text = "1718";
    applyPreferences({functionKey(2, host::kCtrl)});
    expectRefusal("F2: too long");
}

}  // namespace
}  // namespace photometer::test
