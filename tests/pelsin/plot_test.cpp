/*
 * Writes a made-up series into a.dat, lets Pelsin restore it, and reads the light curves back from
 * the pixels of the graph and the texts of the panel. The first six curves have colours of their
 * own, so a dot's colour tells its channel and filter, and its row tells the count. Other tests
 * press keys or use the "Lightcurves" dialog and follow zoom, scrolling, marker, freezing and
 * deviation. Looks are set through pelsin.ini before the program starts.
 */
#include <set>

#include "host/text.h"
#include "pelsin/curves.h"
#include "series_night.h"

namespace photometer::test {
namespace {

using host::charKey;
using pelsin::lightCurves;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// This gives columns 0 to 609 and rows 0 to 256. The newest cycle stands in column 609, and a
// value v in row 255 - (v & 255).
constexpr Rect kGraph{15, 208, 624, 464};
constexpr Rect kPanel{13, 93, 386, 194};

// A pixel of the graph: its column, its row and its colour.
using Dot = std::array<int, 3>;
// The colour is 1 + 2 * channel + filter, as the fixture's constructor sets it.
enum { kCh1B = 1, kCh1V = 2, kCh2B = 3, kCh2V = 4, kCh3B = 5, kCh3V = 6 };

// Looks at a made-up series of B and V. The curves begin as single pixels, a count to a row.
class Plot : public SeriesNight {
protected:
    Plot() {
        for (int channel = 0; channel < 3; ++channel) {
            for (int filter = 0; filter < 2; ++filter) {
                setLook(channel, filter, host::format("0 0 %d 1 1", 1 + 2 * channel + filter));
            }
        }
    }

    // Magnification, roll, colour, shown, size.
    static void setLook(int channel, int filter, const std::string& line) {
        // Every channel has ten lines in the file, one for each filter, whether it is used or not.
        replaceLine("pelsin.ini", kIniCurves + 10 * channel + filter, line);
    }

    // Exposure i ends i seconds after one o'clock.
    void show(const std::vector<std::array<int, 3>>& exposures) {
        Words words;
        for (int i = 0; const auto& counts : exposures) {
            words.push_back(3600000 + 1000 * i);
            // Even exposures are in B and odd ones in V, so two exposures make a cycle.
            for (int channel = 0; channel < 3; ++channel)
                words.push_back(countWord(channel, i % 2, counts[channel]));
            ++i;
        }
        writeWords("a.dat", words);
        start();
        restore();
    }

    // Exposure i has 1000 + i counts in Ch1.
    void showRamp(int length) {
        std::vector<std::array<int, 3>> exposures;
        // The Ch1 count identifies an exposure, and listsExposure() relies on that.
        for (int i = 0; i < length; ++i) exposures.push_back({1000 + i, 7 * i, 50});
        show(exposures);
    }

    // Without a colour, everything that is not white counts, a marker included.
    static std::vector<Dot> dots(std::optional<int> colour = std::nullopt) {
        constexpr int kWidth = kGraph.x2 - kGraph.x1 + 1;
        const auto pixels = pixelsOf(kGraph);
        std::vector<Dot> found;
        for (int i = 0; const int pixel : pixels) {
            if (colour ? pixel == colour : pixel != kit::kWhite)
                found.push_back({i % kWidth, i / kWidth, pixel});
            ++i;
        }
        return found;
    }

    static std::set<int> columnsOf(int colour) {
        std::set<int> columns;
        for (const Dot& dot : dots(colour)) columns.insert(dot[0]);
        return columns;
    }

    // Whether the panel's row at `y` has the text in the cells from `x` on.
    static bool panelHas(const std::string& text, int x, int y) {
        const Point at{kPanel.x1 + x, kPanel.y1 + y};
        // A character cell is 8 by 8 pixels, so ten characters take 80 columns.
        return shows(text, {at.x, at.y, at.x + 8 * static_cast<int>(text.size()) - 1, at.y + 7});
    }

    static bool listsExposure(int i, int y) { return panelHas(host::format("%10d", 1000 + i), 112, y); }

    static std::set<int> panelColours(int x, int y) {
        const auto pixels = pixelsOf({kPanel.x1 + x, kPanel.y1 + y, kPanel.x1 + x + 79, kPanel.y1 + y + 7});
        return {pixels.begin(), pixels.end()};
    }

    static bool showsDeviation(const std::string& text) { return shows(text, {455, 210, 606, 217}); }

    void pressAll(const std::string& keys) {
        for (const char key : keys) press(key);
    }

    // In the "Lightcurves" dialog; a line's end is Enter.
    void setOptions(const std::string& keys) {
        choose('t', 'p');
        for (const char key : keys) press(key == '\n' ? host::kEnter : charKey(key));
        press(altKey('o'));
        closeMenu();
    }

    void tickSkySubtraction() {
        choose('t', 'p');
        click({360, 180});
        press(altKey('o'));
        closeMenu();
    }
};

TEST_F(Plot, ACycleSharesAColumnAndACurveShowsEightBitsOfItsCounts) {
    // Magnification 4 takes the count from its fifth bit on: 0x12345 becomes 0x1234, of which 0x34
    // = 52 is shown. The roll of 250 makes it 302, which wraps to 46.
    setLook(0, 1, "4 250 2 1 1");
    // A negative magnification shifts the other way: 5 becomes 20, and 65 becomes 260, which wraps
    // to 4.
    setLook(1, 0, "-2 0 3 1 1");
    // This curve is switched off and the next one has size 0, so neither leaves a dot. The last
    // has size 2 and draws a square of four.
    setLook(1, 1, "0 0 4 0 1");
    setLook(2, 0, "0 0 5 1 0");
    setLook(2, 1, "0 0 6 1 2");
    show({{10, 5, 1}, {0x12345, 2, 100}, {256 + 30, 65, 3}});
    EXPECT_THAT(dots(), UnorderedElementsAre(Dot{608, 245, kCh1B}, Dot{609, 225, kCh1B},  //
                                             Dot{608, 255 - 46, kCh1V},                   // 0x34 + 250
                                             Dot{608, 235, kCh2B}, Dot{609, 251, kCh2B},  //
                                             Dot{608, 155, kCh3V}, Dot{609, 155, kCh3V}, Dot{608, 156, kCh3V},
                                             Dot{609, 156, kCh3V}));
}

TEST_F(Plot, ZoomSpreadsOrGathersTheCyclesAndLeavesColumnZeroEmpty) {
    showRamp(1300);
    EXPECT_EQ(columnsOf(kCh1B).size(), 609U);
    EXPECT_FALSE(columnsOf(kCh1B).contains(0));

    pressAll("---");  // 650 cycles, four to a column
    // 650 cycles in fours need 163 columns, the last only partly filled, hence 162 columns to the
    // left of 609.
    EXPECT_EQ(*columnsOf(kCh1B).begin(), 609 - 162);
    pressAll("======");
    // Now a cycle takes four columns. Counted back from 609 these are 605, 601 and so on down to
    // 1, which makes 153.
    EXPECT_EQ(columnsOf(kCh1B).size(), 153U);
    for (const int x : columnsOf(kCh1B)) EXPECT_EQ(x % 4, 1);

    for (const auto& [limit, key] : {std::pair{127, '='}, {-127, '-'}}) {
        // Set directly, as reaching the limit by keys would take more than a hundred presses.
        lightCurves.expand = limit;
        press(key);
        EXPECT_EQ(lightCurves.expand, limit);
    }
}

TEST_F(Plot, SkySubtractionAndDivisionChangeTheGraphButNotTheFigures) {
    replaceLine("pelsin.ini", kIniSensitivity, "2");
    replaceLine("pelsin.ini", kIniSensitivity + 1, "0");  // counts as 1
    show({{241, 60, 20}, {90, 30, 30}});
    const auto figures = pixelsOf(kPanel);
    const auto expectValue = [](int colour, int value) {
        // Only the low eight bits matter: 100 + kZero ends in 99 and stands in row 156.
        EXPECT_THAT(dots(colour), ElementsAre(Dot{609, 255 - (value & 255), colour}));
    };
    constexpr int kZero = 0x7FFFFF;

    tickSkySubtraction();
    // Ch1 is first divided by its sensitivity, 241 / 2 = 120 without the fraction, and then loses
    // the 20 of the sky in Ch3.
    expectValue(kCh1B, 120 - 20 + kZero);
    expectValue(kCh2B, 60 - 20 + kZero);
    expectValue(kCh3B, 20);

    setOptions("dm31\n");  // and V divides by zero
    // Ch1 is multiplied by 31 and divided by Ch2, both after the sky subtraction: 3100 / 40 gives
    // 77.
    expectValue(kCh1B, 100 * 31 / 40 + kZero);
    expectValue(kCh2B, 60 - 20 + kZero);

    tickSkySubtraction();
    // Without sky subtraction the sensitivities play no part either: the full 241 goes in, and
    // 7471 / 60 gives 124.
    expectValue(kCh1B, 241 * 31 / 60);
    expectValue(kCh1V, 90 * 31 / 30);
    EXPECT_TRUE(pixelsOf(kPanel) == figures);
}

TEST_F(Plot, TheDataFileGivesTheSamePixelsAsTheRing) {
    // Collects graph and panel at several places and scales, with a deviation over 3000 points,
    // into one string that a file can carry to the other process.
    const auto lookAround = [&] {
        showRamp(9000);
        setOptions("to3000\n");
        std::string views;
        for (const KeyCode key : {host::kEnd, host::kPageUp, host::kHome, host::kPageDown}) {
            press(key);
            for (const auto& view : {pixelsOf(kGraph), pixelsOf(kPanel)})
                views.append(view.begin(), view.end());
            pressAll("---");
        }
        return views;
    };
    inEarlierProcess([&] { writeFile("from the ring", lookAround()); });
    // The same views again, but now most of the 9000 exposures are no longer in the ring and must
    // come from the data file.
    useSmallRing();
    EXPECT_TRUE(lookAround() == contentsOf("from the ring"));
}

TEST_F(Plot, ThePanelListsTheNewestExposureAndThoseAtTheMarker) {
    setLook(1, 1, "0 0 4 0 1");
    showRamp(100);
    // Exposure 99 is odd and so in V. It ends 99 s after one o'clock, and its Ch2 count is 7 * 99
    // = 693.
    EXPECT_TRUE(panelHas("V", 5, 90) && panelHas(" 1: 1:39.00", 22, 90));
    EXPECT_TRUE(panelHas("       693", 202, 90) && panelHas("        50", 292, 90));
    // Lines are 10 pixels apart with the newest at the bottom, so 99 stands at y 90 and 90 at y 0.
    EXPECT_TRUE(listsExposure(99, 90) && listsExposure(98, 80) && listsExposure(90, 0));
    EXPECT_THAT(panelColours(112, 90), ElementsAre(kCh1V, kit::kWhite));
    EXPECT_THAT(panelColours(202, 90), ElementsAre(kit::kFace, kit::kWhite)) << "a hidden curve";

    click({kGraph.x1 + 605, 300});  // five cycles from the edge
    EXPECT_EQ(dots(kit::kBlack).size(), 256U);
    EXPECT_THAT(columnsOf(kit::kBlack), ElementsAre(605));
    EXPECT_EQ(pixelAt({kPanel.x1 + 5, kPanel.y1 + 84}), kit::kBlack);
    // Five cycles are ten exposures, so the list at the marker begins with 99 - 10 = 89, at y 70
    // below which a line is left out. The newest exposure keeps its place at y 90.
    EXPECT_TRUE(listsExposure(99, 90) && listsExposure(89, 70) && listsExposure(82, 0));

    pressAll("==");  // 3 1/3 exposures, rounded up
    press(host::kLeft);
    // The marker stands 4 exposures back and the key goes one further: 99 - 5 = 94.
    EXPECT_TRUE(listsExposure(94, 70));

    click({628, 300});
    EXPECT_THAT(dots(kit::kBlack), IsEmpty());
    // A click beside the graph takes the marker away, but the one exposure scrolled by the Left
    // key remains, so 98 is listed.
    EXPECT_TRUE(listsExposure(98, 70));
}

TEST_F(Plot, RatesGoByTheProgrammedExposureAndAreZeroWithoutOne) {
    replaceLine("pelsin.ini", kIniExposures + 1, "-1 0 .05");  // V is shorter than the move after it
    show({{1000, 16777215, 1}, {1000, 2, 3}});
    setOptions("i");
    // The B exposure is 0.16 s, so 1000 counts are 6250 a second. The largest count gives
    // 104857593.75, which the ten cells of the next column cut off.
    EXPECT_TRUE(panelHas("    6250.0", 112, 80));
    EXPECT_TRUE(panelHas("104857593.", 202, 80));
    // Without a usable exposure time V shows zero instead of dividing by it.
    EXPECT_TRUE(panelHas("       0.0", 112, 90));
}

TEST_F(Plot, TheDeviationIsOfTheSelectedCurveFromTheMarkerBackwards) {
    show({{400, 0, 7}, {1, 0, 7}, {90, 0, 7}, {1, 0, 7}, {110, 0, 7}, {4, 0, 7}});
    setOptions("to2\n");
    // The selected curve is Ch1 in B with 400, 90 and 110. The newest two have the mean 100 and
    // deviate by 10, divided by the number of points and not by one less.
    EXPECT_TRUE(showsDeviation("     100.0  10.000%"));
    click({kGraph.x1 + 609, 300});
    // The marker leaves out the newest cycle, so 400 and 90 count: the mean is 245, and 155 / 245
    // is 63.265%.
    EXPECT_TRUE(showsDeviation("     245.0  63.265%"));
    click({628, 300});
    setOptions("o50\n");
    press('f');
    // Fifty points are asked for, but V has only 1, 1 and 4. The mean is 2 and the deviation the
    // root of 2.
    EXPECT_TRUE(showsDeviation("       2.0  70.711%"));
    press('c');
    // With a mean of zero there is no percentage, and -1 is shown for it.
    EXPECT_TRUE(showsDeviation("       0.0  -1.000%"));
    press('c');
    EXPECT_TRUE(showsDeviation("       7.0   0.000%"));
}

TEST_F(Plot, ADeviationThatRoundsBelowZeroIsZero) {
    // Fifty squares of 16777215 add up to about 1.4e16, more than a double can hold exactly. A
    // variance taken from such sums can come out slightly negative, and its root would not be a
    // number.
    show(std::vector<std::array<int, 3>>(100, {16777215, 0, 0}));
    setOptions("to50\n");
    EXPECT_TRUE(showsDeviation("16777215.0   0.000%"));
}

TEST_F(Plot, ScrollingStaysWithinTheSeries) {
    using namespace host;
    showRamp(200);
    // The offset is the number of exposures scrolled back, and each step starts from the one
    // before. A page is 150 exposures; a page up that would pass the oldest one is not carried out
    // at all, so 151 stays.
    for (const auto& [key, offset] : {std::pair{kRight, 0},
                                      {kLeft, 1},
                                      {kPageUp, 151},
                                      {kPageUp, 151},
                                      {kRight, 150},
                                      {kPageDown, 0},
                                      {kHome, 199},
                                      {kLeft, 199},
                                      {kPageDown, 49},
                                      {kEnd, 0}}) {
        press(key);
        // Once scrolled, the list moves up to y 70 and leaves y 90 to the newest exposure.
        EXPECT_TRUE(listsExposure(199 - offset, offset == 0 ? 90 : 70)) << offset;
        EXPECT_EQ(*columnsOf(kCh1B).begin(), 609 - (199 - offset) / 2);
    }

    machine.mouseEvent(240, 75, kLeftDown);
    wait(100ms);
    machine.mouseEvent(240, 75, kLeftUp);
    // A single click would move by one only.
    EXPECT_GT(lightCurves.DXScale, 5) << "a button that is held repeats";
}

TEST_F(Plot, FrozenCurvesStandStillWhileTheNewestFiguresGoOn) {
    startLinked();
    startRun();
    record(6);
    press('z');
    const auto frozen = dots();
    record(5);
    EXPECT_EQ(dots(), frozen);
    EXPECT_TRUE(panelHas(host::format("%10u", sent[10].counts[0]), 112, 90));
    // The lower line follows the run with its eleventh exposure, while the list above stays at the
    // sixth, where the freeze began.
    EXPECT_TRUE(panelHas(host::format("%10u", sent[5].counts[0]), 112, 70));

    press('z');
    record(1);
    // Twelve exposures are six cycles, so the frozen ones have been caught up with.
    EXPECT_EQ(*columnsOf(kCh3V).begin(), 609 - 5);

    // What came during a freeze is not taken off another series.
    save("short.pls");
    writeFile("a.bak", contentsOf("a.dat"));
    press('z');
    record(40);
    stopRun();
    press('z');
    save("long.pls");
    for (const bool restored : {false, true}) {
        // Sets the freeze's count by hand, since the load before has already used up the real one.
        // If it were kept, the restored curve would end short of column 609.
        if (restored) lightCurves.freez_scale = 40;
        restored ? restore() : load("short.pls");
        EXPECT_EQ(*columnsOf(kCh3B).rbegin(), 609);
    }
}

TEST_F(Plot, KeysTuneOneCurveOrAllWithinTheirLimitsAndAreRemembered) {
    // Values beyond the limits are drawn in on reading: here to magnification 24, roll 0, colour
    // 15, shown 1 and size 5, and in the next line to magnification -8 and roll 255.
    setLook(0, 0, "99 -5 77 3 9");
    setLook(1, 1, "-99 999 4 1 1");
    start();
    machine.console.clear();
    // The magnification is already at its limit, so this key changes nothing and gives the one
    // beep expected below.
    press('.');
    press(host::kDown);
    pressAll("cf");
    EXPECT_TRUE(shows("CH2", {10, 65, 63, 85}) && shows("V", {86, 65, 139, 85}));
    EXPECT_EQ(pixelAt({15, 70}), kCh2V);
    press(host::kUp);
    // These act on all curves: two down and one up. A curve at the lower limit stays at -8 twice
    // and ends at -7, while one at 0 ends at -1.
    pressAll("<<>");
    press(host::kUp | host::kShift);
    EXPECT_EQ(machine.console, "\a");

    applyPreferences({host::functionKey(2, host::kCtrl)});
    EXPECT_TRUE(shows("B", {86, 65, 139, 85})) << "V is no longer there to be selected";
    quit();
    const Lines settings = linesOf("pelsin.ini");
    // The magnification went from 24 to 22 and back to 23. The roll went down from 0 to 255, and
    // the step for all curves brought it round to 0 again.
    EXPECT_EQ(settings[kIniCurves - 1], "23 0 15 1 5");
    EXPECT_EQ(settings[kIniCurves], "-1 1 2 1 1");
    EXPECT_EQ(settings[kIniCurves + 10], "-7 1 4 1 1");
}

TEST_F(Plot, SelectingRefillsTheDialogEvenWithOneCurve) {
    start();
    // Leaves one channel and one filter, so c and f have nothing else to go to.
    applyPreferences({host::ctrlKey('2'), host::ctrlKey('3'), host::functionKey(2, host::kCtrl)});
    for (const char* keys : {"to77\nc", "to77\nf"}) {
        setOptions(keys);
        // Choosing a curve fills the dialog from the settings in force, so the entries typed
        // before it are lost and OK keeps the old ones.
        EXPECT_FALSE(lightCurves.sd_on) << keys;
        EXPECT_EQ(lightCurves.sd_points, 15) << keys;
    }
}

TEST_F(Plot, TheDialogsChangesWaitForOkExceptTheZoom) {
    show({{10, 20, 30}, {40, 50, 60}, {70, 80, 90}});
    const auto editFirstCurve = [&] {
        choose('t', 'p');
        press('.');
        for (const KeyCode key : {host::kDown, host::kRight, host::kRight, host::kRight}) press(key);
        click({74, 200});
        pressAll("t=");
    };
    editFirstCurve();
    EXPECT_TRUE(shows("1", {10, 110, 63, 130}) && shows("255", {86, 110, 139, 130}));
    EXPECT_EQ(pixelAt({41, 181}), 14) << "the sample";
    cancelDialog();
    closeMenu();
    // Cancel has dropped the new look, but the = already took effect: the two cycles stand two
    // columns apart.
    EXPECT_THAT(dots(kCh1B), ElementsAre(Dot{609, 185, kCh1B}, Dot{607, 245, kCh1B}));
    EXPECT_THAT(dots(kit::kBlack), IsEmpty());

    editFirstCurve();
    press(altKey('o'));
    closeMenu();
    EXPECT_EQ(lightCurves.curves[0][0],
              (pelsin::CurveLook{.curve_scale = 1, .curve_shift = 255, .curve_colour = 14, .curve_size = 2}));
    // The second = makes it three columns a cycle. At size 2 the older dot covers 606 and 607, and
    // the newer one is cut off at the edge.
    EXPECT_THAT(columnsOf(14), ElementsAre(606, 607, 609));
    // The counts 10 and 70 have the mean 40 and deviate by 30.
    EXPECT_TRUE(showsDeviation("      40.0  75.000%"));

    // The p hides the curve, and the s both enlarges its dots and switches on the sky subtraction.
    setOptions("ps");
    EXPECT_THAT(dots(14), IsEmpty());
    EXPECT_EQ(lightCurves.curves[0][0].curve_size, 3);
    EXPECT_TRUE(lightCurves.sky_on) << "the same key serves both";
}

}  // namespace
}  // namespace photometer::test
