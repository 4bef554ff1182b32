/*
 * Checks the program's windows pixel by pixel: the results table, the list of newest exposures and
 * the debug listing. The box's own records are blanked and chosen ones sent in their place, so
 * each figure on the screen can be worked out from the record's hexadecimal counts. Text is looked
 * for at exact places, which ties these tests to the layout of the windows.
 */
#include "tarvik_night.h"

namespace photometer::test {
namespace {

class TarvikScreen : public TarvikNight {
protected:
    // Makes a run in which the box sends these records, as far as their counts, and no others.
    void receive(const Settings& settings, const std::vector<std::string>& records) {
        // Set before the run starts, so that none of the box's own records reaches the program and
        // the injected ones alone make up the totals.
        tamper = [](std::string& record) { record.clear(); };
        prepare(settings);
        go();
        wait(1s);
        for (const std::string& record : records) {
            box.say(record + "00000000\n");
            wait(100ms);
        }
    }

    // A character takes 8 by 8 pixels and the corners are inclusive, so a text of 9 characters at
    // x 37 ends at x 108.
    static bool showsAt(const std::string& text, Point at) {
        return shows(text, {at.x, at.y, at.x + 8 * static_cast<int>(text.size()) - 1, at.y + 7});
    }

    // The table's bitmap begins at (15,190), and a cell's text 2 and 7 pixels from the lines before it.
    static bool cellShows(int lineX, int filter, const std::string& text) {
        // For filter 1 the row's text lies at y 190 + 40 + 20 + 7 = 257, the height at which the
        // filter's letter V is looked for.
        return showsAt(text, {15 + lineX + 2, 190 + 40 + 20 * filter + 7});
    }
};

TEST_F(TarvikScreen, TheTableShowsEachFigureInItsCellAndIsDraggedSideways) {
    // The counts are 10000 in channel 1, 0x9C4 = 2500 in channel 2 and 7 in channel 3. In this
    // mode channel 2 is the background, so the star has 7500, and the root of 12500 over 7500 is
    // 0.0149, of which the first five characters are checked.
    receive({.mode = 'D', .exposure = "1", .maxTime = 1.5}, {"h110000070009C4002710"});
    EXPECT_TRUE(showsAt("V", {22, 257}));
    EXPECT_TRUE(cellShows(20, 1, "   7500.0"));
    EXPECT_TRUE(cellShows(100, 1, "     7500"));
    EXPECT_TRUE(cellShows(180, 1, "0.014"));
    EXPECT_TRUE(cellShows(231, 1, "  10000.0"));
    EXPECT_TRUE(cellShows(311, 1, "    10000"));
    EXPECT_TRUE(cellShows(391, 1, " 0.00"));
    EXPECT_TRUE(cellShows(441, 1, "  1.0"));
    EXPECT_TRUE(cellShows(492, 0, "      7.0")) << "Ch3 looks through the filter before";
    EXPECT_TRUE(showsAt("Mean time: 21: 0: 0.00", {66, 449}));
    EXPECT_TRUE(showsAt("Time left: 1.5(s)", {316, 449}));
    EXPECT_EQ(pixelAt({15 + 230, 200}), kit::kBlack);
    EXPECT_EQ(pixelAt({15 + 180, 260}), kit::kShade);
    EXPECT_EQ(pixelAt({15 + 229, 260}), kit::kWhite) << "what does not fit a cell is cut";

    // The drag moves the table 500 pixels to the left, hence the 500 taken from each place below.
    drag({600, 300}, {100, 300});
    EXPECT_TRUE(showsAt("Channel 2", {15 + 778 - 500, 196}));
    EXPECT_TRUE(cellShows(833 - 500, 1, "     2500"));
    EXPECT_THAT(pixelsOf({540, 190, 625, 465}), testing::Each(kit::kWhite));
}

TEST_F(TarvikScreen, TheDataWindowListsTheNewestExposuresFromTheBottomUp) {
    // With two channels a record has two counts, channel 3 before channel 1. The first record
    // gives U 5 and B 6, the second B 7 and V 16777215, the largest that six digits hold. The
    // older record stands 11 pixels higher.
    receive({.channels = "13"}, {"h00000005000006", "h11000007FFFFFF"});
    EXPECT_TRUE(showsAt("21: 0: 0.00", {15, 167}));
    EXPECT_TRUE(showsAt("V:16777215", {125, 167}));
    EXPECT_TRUE(showsAt("B:       7", {305, 167}));
    EXPECT_TRUE(showsAt("B:       6", {125, 156}));
    EXPECT_TRUE(showsAt("U:       5", {305, 156}));
    EXPECT_THAT(pixelsOf({13, 68, 421, 155}), testing::Each(kit::kWhite));

    const auto before = pixelsOf({13, 68, 421, 176});
    box.beginInterruption();
    wait(6s);
    EXPECT_NE(pixelsOf({13, 68, 421, 176}), before) << "the picture of the interruption";
    box.endInterruption();
    wait(3s);
    // The picture has to give way to exactly the same list, so the window must be drawn again from
    // kept data.
    EXPECT_EQ(pixelsOf({13, 68, 421, 176}), before);
}

TEST_F(TarvikScreen, TheDebugWindowListsTheSetUp) {
    // No record is needed, since the listing shows what was set up for the run.
    receive({.mode = 'S', .channels = "13", .repetitions = {3, 12}}, {});
    press(altKey('p'));
    press(host::kEnd);
    press(host::kEnter);
    for (const auto& [y, text] :
         std::initializer_list<std::pair<int, const char*>>{{75, " 1 1 0 0 0 0 0 0 0 0"},
                                                            {85, " 0 1 1 0 0 0 0 0 0 0"},
                                                            {95, " 1 1 1 0 0 0 0 0 0 0"},
                                                            {105, " 0 1 2"},
                                                            {115, " filters 3  channels 2"},
                                                            {145, "Iterations :"},
                                                            {165, " 3 1 0"},  // a second digit is overwritten
                                                            {185, " 3 1 1 0"},
                                                            {245, "Writing :"},
                                                            {255, " 9 0 1"},
                                                            {275, "  1  0 1"}}) {
        EXPECT_TRUE(showsAt(text, {25, y})) << text;
    }
}

}  // namespace
}  // namespace photometer::test
