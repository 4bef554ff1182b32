/*
 * Works the image dialog as a user would, by clicks and keys, and judges it by the palette, the
 * pixels on the screen and the files on the disk. SetUp opens the dialog before each test, so a
 * test that leaves it must choose it again. The same tests serve both programs, and inPelsin()
 * picks the expected values where they differ.
 */
#include "camera/picture.h"
#include "camera_night.h"
#include "host/graphics.h"
#include "support/crash_walk.h"

namespace photometer::test {
namespace {

constexpr Point kBrightness{140, 220}, kBrighter{181, 215}, kDarker{181, 225};
constexpr Point kContrast{240, 220}, kHarder{282, 215};
constexpr Point kAngle{330, 220}, kTurnOn{375, 215}, kTurnBack{375, 225};
constexpr Point kFileName{180, 275};

class ImageDialog : public CameraNight {
protected:
    void SetUp() override {
        start();
        choose('c', 'i');
    }

    // What the ramp's entries 0, 1, 10, 40 and 63 show.
    static std::vector<int> greys() {
        PALETTE palette;
        get_palette(palette);
        std::vector<int> levels;
        for (const int k : {0, 1, 10, 40, 63}) levels.push_back(palette[64 + k].g);
        return levels;
    }

    // A column holds one green pixel even for a value that does not occur, hence the 1 taken off.
    static int barHeight(int value) {
        return static_cast<int>(
                   std::ranges::count(pixelsOf({120 + value, 52, 120 + value, 158}), kit::kGreen)) -
               1;
    }

    static std::string bytesInMemory() { return {image_buffer.begin(), image_buffer.end()}; }

    // Whether the crosshair, which inverts four bits of a black picture, lies this far from its centre.
    static bool crosshairAt(int right, int down) {
        return pixelAt(inPelsin() ? Point{512 + right, 104 + down} : Point{530 + right, 95 + down}) ==
               (64 ^ 15);
    }
};

// Brightness shifts the whole ramp and the ends are held at 0 and 63: with 5, entry 10 shows 15
// and entry 63 stays at 63. Contrast changes the slope: with 32, entry 10 shows 20 and entry 40
// would show 80, held at 63. Input beyond the limits, such as 257 or -64, is not cut to the limit
// but counts as 0, as does text that is no number.
TEST_F(ImageDialog, BrightnessAndContrastReshapeTheGreyRamp) {
    const struct {
        const char *brightness, *contrast;
        std::vector<int> levels;
    } ramps[] = {{"5", "0", {5, 6, 15, 45, 63}},
                 {"63", "0", {63, 63, 63, 63, 63}},
                 {"-63", "0", {0, 0, 0, 0, 0}},
                 {"0", "16", {0, 1, 14, 56, 63}},
                 {"0", "32", {0, 2, 20, 63, 63}},
                 {"0", "-32", {0, 1, 1, 1, 1}},
                 {"60", "-48", {60, 59, 46, 4, 0}},
                 {"256", "-63", {63, 63, 0, 0, 0}},
                 {"-256", "63", {0, 0, 63, 63, 63}},
                 {"257", "-64", {0, 1, 10, 40, 63}},
                 {"-99999999999", "x", {0, 1, 10, 40, 63}}};
    for (const auto& [brightness, contrast, levels] : ramps) {
        fillIn(kBrightness, brightness);
        fillIn(kContrast, contrast);
        EXPECT_EQ(greys(), levels) << brightness << ' ' << contrast;
    }
    EXPECT_TRUE(shows("  0  ", {110, 210, 170, 230}));
}

// Both values start one step below their limit, so the first click reaches it and the second only
// rings the bell: two bells in all. Clearing the console first keeps earlier output out of that
// count.
TEST_F(ImageDialog, TheStepsStopAtTheirLimits) {
    fillIn(kBrightness, "255");
    fillIn(kContrast, "62");
    machine.console.clear();
    for (const Point button : {kBrighter, kBrighter, kHarder, kHarder}) click(button);
    EXPECT_TRUE(shows(" 256 ", {110, 210, 170, 230}));
    EXPECT_TRUE(shows(" 63 ", {211, 210, 271, 230}));
    EXPECT_EQ(machine.console, "\a\a");
}

// OK stores a brightness of -1, which Cancel must bring back in place of 30: entry 10 shows 9
// again. The angle takes effect as it is typed and has no stored value to return to.
TEST_F(ImageDialog, CancelGoesBackToTheLastOkButKeepsTheAngle) {
    click(kDarker);
    press(altKey('o'));
    choose('c', 'i');
    fillIn(kBrightness, "30");
    fillIn(kAngle, "45");
    cancelDialog();
    EXPECT_THAT(greys(), ElementsAre(0, 0, 9, 39, 62));
    choose('c', 'i');
    EXPECT_TRUE(shows(" -1 ", {110, 210, 170, 230}));
    EXPECT_TRUE(shows(" 45 ", {304, 210, 364, 230}));
}

// In Pelsin small letters step up and capitals down: b gives 3 - 1 = 2, c and r give 2 - 1 = 1
// each. A contrast of 1 is too weak to show in these five entries, so they are just 2 brighter,
// with the last held at 63.
TEST_F(ImageDialog, OnlyPelsinHasKeysForTheValues) {
    for (const char key : std::string("bbbBccCrrR")) press(key);
    EXPECT_EQ(greys(), inPelsin() ? (std::vector{2, 3, 12, 42, 63}) : (std::vector{0, 1, 10, 40, 63}));
    EXPECT_EQ(camera::angle(), inPelsin() ? 1 : 0);
    press(host::ctrlKey('r'));
    type("77");
    EXPECT_EQ(camera::angle(), inPelsin() ? 77 : 0);
}

// Whole turns are taken off, but 360 and 720 stay at 360 while -360 becomes 0. The eleven-digit
// number is first held at the largest int: 2147483647 - 5965232 * 360 = 127. The last entry leaves
// the angle at 360, from where a step on must wrap to 0 and a step back to 360.
TEST_F(ImageDialog, TheAngleRunsFrom0To360) {
    const std::pair<const char*, int> typed[] = {{"725", 5},           {"-1", 359},  {"-360", 0},
                                                 {"99999999999", 127}, {"720", 360}, {"360", 360}};
    for (const auto& [text, degrees] : typed) {
        fillIn(kAngle, text);
        EXPECT_TRUE(shows(' ' + std::to_string(degrees) + ' ', {304, 210, 364, 230})) << text;
    }
    click(kTurnOn);
    EXPECT_EQ(camera::angle(), 0);
    click(kTurnBack);
    EXPECT_EQ(camera::angle(), 360);
}

TEST_F(ImageDialog, TheCrosshairTurnsSurvivesANewPictureAndLeavesNoTrace) {
    // Loading needs a file, so the black picture is saved first.
    press('s');
    press('l');
    cancelDialog();
    choose('c', 'g');
    EXPECT_TRUE(crosshairAt(80, 0) && crosshairAt(0, -80) && crosshairAt(14, 14));

    choose('c', 'i');
    fillIn(kAngle, "30");
    // The arm's end at 80 pixels moves to 80 * cos 30 = 69 to the right and 80 * sin 30 = 40 down,
    // which the screen shows as 39.
    EXPECT_TRUE(crosshairAt(69, 39) && !crosshairAt(80, 0));
    press('l');
    EXPECT_TRUE(crosshairAt(69, 39));
    cancelDialog();
    // The same menu entry now takes the crosshair off. Inverting a pixel twice restores it, so one
    // drawn on a stale picture or at another angle would leave marks.
    choose('c', 'g');
    EXPECT_EQ(pixelsDiffering(), 0);
}

TEST_F(ImageDialog, ARawFileIsLoadedWithItsHistogramAndSavedAsItCame) {
    EXPECT_EQ(barHeight(0), 100);
    EXPECT_EQ(barHeight(1), 0);
    EXPECT_EQ(pixelAt({120 + 7, 170}), 65) << "the grey bar";
    EXPECT_EQ(pixelAt({120 + 255, 180}), 127);

    // The bytes 10 and 13 would suffer if the file were opened as text. The lengths add up to 192
    // * 165 = 31680, and the bars are scaled to the most frequent value: 10000 of 20000 gives 50,
    // and 1680 gives 8.
    const std::string picture =
        std::string(20000, '\n') + std::string(10000, '\r') + std::string(1680, '\xFF');
    writeFile("my.dat", picture + "beyond the picture");
    press('l');
    EXPECT_EQ(pixelsDiffering(), 0);
    EXPECT_THAT((std::vector{barHeight(0), barHeight(10), barHeight(13), barHeight(255)}),
                ElementsAre(0, 100, 50, 8));

    fillIn(kFileName, "C:\\copy.raw");
    press('s');
    EXPECT_TRUE(contentsOf("copy.raw") == picture);
    // New contents, so that the copy saved before cannot pass for the new one.
    image_buffer.fill(0);
    crashThrough(machine, [&] { press('s'); });
    EXPECT_EQ(contentsOf("copy.raw"), std::string(image_buffer.size(), '\0'));
}

TEST_F(ImageDialog, FilesThatFailAreReported) {
    image_buffer.fill('o');
    press('l');
    waitForToast("File error");

    writeFile("my.dat", "short");
    press('l');
    waitForToast("Reading error");
    // A short file overwrites only as many bytes as it has: 5 of 31680, which leaves 31675.
    EXPECT_TRUE(bytesInMemory() == "short" + std::string(31675, 'o'));
    EXPECT_EQ(pixelsDiffering(), 0);

    // Opening, writing and closing fail in turn.
    for (int failing = 0; const char* toast : {"File error", "Reading error", "File error"}) {
        // Each hook counts its own calls down and refuses the one at which left is 0, so the first
        // refuses the opening, the second the writing and the third the closing.
        machine.disk = [left = failing++](const std::string&) mutable { return left-- != 0; };
        press('s');
        waitForToast(toast);
    }

    // A picture must take the place of no file of the programs'.
    std::filesystem::create_directory("BAG");
    writeFile("BAG/0.bag", "kept");
    for (const char* name : {"a.dat", "tqa.ini", "BAG/0.bag"}) {
        const std::string before = contentsOf(name);
        fillIn(kFileName, name);
        press('s');
        waitForToast("File error");
        EXPECT_EQ(contentsOf(name), before);
    }
}

}  // namespace
}  // namespace photometer::test
