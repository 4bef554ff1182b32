/*
 * Checks the drawing of plates, fields, buttons, points, shadows and clock icons pixel by pixel.
 * Small areas are turned into rows of letters, one for each colour, so that the expected picture
 * can be read in the source. The icon tests build BMP files byte by byte or damage an intact one,
 * have the icon drawn, and then look at the screen and the error stream. Many checks rely on the
 * screen being plain blue beforehand.
 */
#include "kit/painters.h"

#include <map>

#include "host/files.h"
#include "kit/symbols.h"
#include "workbench.h"

namespace photometer::test {
namespace {

using namespace kit;
using Painters = Workbench;
using Sketch = std::vector<std::string>;

Sketch sketchOf(Rect area) {
    std::map<int, char> letters{{0, '#'}, {1, ' '}, {7, '.'}, {8, 's'}, {15, 'W'}, {25, 'b'}, {27, 'd'}};
    Sketch rows;
    for (int y = area.y1; y <= area.y2; ++y) {
        rows.emplace_back();
        // A colour that is not in the map yields a null character, so an unexpected colour makes
        // the sketch differ instead of passing for another.
        for (const int colour : pixelsOf({area.x1, y, area.x2, y})) rows.back() += letters[colour];
    }
    return rows;
}

// clang-format off
TEST_F(Painters, APlateIsRaisedAndAFieldIsSunken) {
    const Window base = plate({10, 10, 19, 17});
    const Window field{.area = {21, 10, 30, 17}};
    draw_output_screen(&base);
    draw_output_window(&field);
    // An area includes its last pixel: x 10 to 19 gives ten columns of plate, then comes one
    // column of bare screen, then ten of field. The light and dark edges of the two are exchanged.
    EXPECT_EQ(sketchOf({10, 10, 30, 17}), (Sketch{"bWWWWWWWWb bbbbbbbbbW",
                                                  "WbWWWWWWbb bbbbbbbbWW",
                                                  "WWWWWWWbbb bb......WW",
                                                  "WWW....bbb bb.WWWW.WW",
                                                  "WWW....bbb bb.WWWW.WW",
                                                  "WWbbbbbbbb bb......WW",
                                                  "Wbbbbbbbbb bWWWWWWWWW",
                                                  "bbbbbbbbbb WWWWWWWWWW"}));
}

TEST_F(Painters, AButtonIsPressedAndComesBack) {
    const Button button{.area = {10, 10, 24, 20}, .glyph = Plus};
    const Sketch released{"###############",
                          "#WWWWWWWWWWWWs#",
                          "#WWWWWWWWWWWss#",
                          "#WWs...#...sss#",
                          "#WW....#....ss#",
                          "#WW..#####..ss#",
                          "#WW....#....ss#",
                          "#WWs...#...sss#",
                          "#Wssssssssssss#",
                          "#sssssssssssss#",
                          "###############"};
    draw_button(&button);
    EXPECT_EQ(sketchOf(button.area), released);
    {
        // The pressed look lasts as long as this object. Its destructor at the closing brace draws
        // the button released again, so the block decides when that happens.
        const Pressed look{button};
        EXPECT_EQ(sketchOf(button.area), (Sketch{"sssssssssssssss",
                                                 "s#############s",
                                                 "s#############W",
                                                 "s##s...#...s##W",
                                                 "s##....#....##W",
                                                 "s##..#####..##W",
                                                 "s##....#....##W",
                                                 "s##s...#...s##W",
                                                 "s#############W",
                                                 "s#############W",
                                                 "ssWWWWWWWWWWWWW"}));
    }
    EXPECT_EQ(sketchOf(button.area), released);
}

TEST_F(Painters, APointGrowsFromAPixelToADisc) {
    // Size 0 at x 10 leaves no mark, size 1 sets the pixel (15, 12), size 2 fills two by two
    // pixels from (20, 12), and size 3 draws a disc five pixels across around (25, 12).
    for (int size = 0; size <= 3; ++size) plotPoint(screen, {10 + 5 * size, 12}, kBlack, size);
    EXPECT_EQ(sketchOf({10, 10, 27, 14}), (Sketch{"              ### ",
                                                  "             #####",
                                                  "     #    ## #####",
                                                  "          ## #####",
                                                  "              ### "}));
}
// clang-format on

TEST_F(Painters, TheShadowFallsBelowThePlateAndGoesWithIt) {
    const Window base = plate({10, 10, 19, 17});
    // The shadow comes before the plate because the call also saves the ground beneath both. Saved
    // after the plate was drawn, the ground would contain the plate, and drawLight() would not
    // bring back the blue.
    SavedArea beneath = DrawShadow(&base);
    draw_output_screen(&base);
    // The shadow takes the two rows y 18 and 19 right below the plate, in the same columns x 10 to
    // 19 and not shifted sideways.
    EXPECT_EQ(sketchOf({9, 17, 21, 20}),
              (Sketch{" bbbbbbbbbb  ", " dddddddddd  ", " dddddddddd  ", "             "}));
    drawLight(beneath);
    EXPECT_TRUE(isBlank(kWholeScreen));
}

TEST_F(Painters, AFieldKeepsItsWholeTextAndShowsWhatFits) {
    Window field{.area = {100, 100, 160, 120}, .centred = true};
    text_in_window("Vega", &field);
    // Four characters take 32 pixels around the middle at x 130, hence 130 - 16 = 114.
    EXPECT_EQ(findText("Vega"), (Point{114, 106}));
    EXPECT_EQ(pixelAt({157, 110}), inPelsin() ? kWhite : kBlue) << "Pelsin clears one more column";

    text_in_window("Betelgeuse", &field);
    // A text too long to be centred starts at the left instead. Six characters reach x 151, and
    // the seventh is left out whole, not cut.
    EXPECT_EQ(findText("Betelg "), (Point{104, 106}));
    EXPECT_EQ(field.text.str(), "Betelgeuse");
    EXPECT_THAT(pixelsOf(field.area), testing::Contains(kBlack));

    field.colour = kFace;
    text_in_window(std::string(300, 'x'), &field);
    // The stored text ends at 127 characters, so the rest of the 300 is dropped without a failure.
    EXPECT_EQ(field.text.str().size(), 127U);
    EXPECT_THAT(pixelsOf(field.area), testing::Not(testing::Contains(kBlack))) << "white on a dark face";
}

TEST_F(Painters, TheClockIconIsReadAnewAndMayBeMissing) {
    host::removeFile("clock1.bmp");
    DisplayClock(1, {100, 100});
    EXPECT_TRUE(isBlank(kWholeScreen));
    host::moveFile("clock2.bmp", "clock1.bmp");
    // The file that was missing a moment ago is found now, so an earlier failure does not keep the
    // icon away.
    DisplayClock(1, {100, 100});
    EXPECT_FALSE(isBlank({100, 100, 110, 110}));
}

// A picture of one colour with the older form of header, whose sizes have 16 bits.
std::string olderPicture(int width, int height, int colour) {
    constexpr int kHeaders = 14 + 12;
    constexpr int kPalette = 256 * 3;
    // BMP rows are padded to a multiple of four bytes: a width of 641 takes 644, and a width of 2
    // takes 4.
    const int row = (width + 3) / 4 * 4;
    std::string file = "BM" + std::string(kHeaders - 2 + kPalette, '\0') +
                       std::string(row * height, static_cast<char>(colour));
    // The entries give offset, value and size in bytes: the length of the file, the start of the
    // pixels, the length of the second header, then width, height, planes and bits a pixel.
    for (const auto& [at, value, size] : {std::tuple{2, kHeaders + kPalette + row * height, 4},
                                          {10, kHeaders + kPalette, 4},
                                          {14, 12, 4},
                                          {18, width, 2},
                                          {20, height, 2},
                                          {22, 1, 2},
                                          {24, 8, 2}}) {
        patchNumber(file, at, value, size);
    }
    return file;
}

// A picture of one row in 24 bits, as image editors write them: the clock's red, its grey, and black.
std::string truecolourPicture() {
    constexpr int kHeaders = 14 + 40;
    // Blue comes first, and a row fills whole words.
    const std::string pixels("\x55\x55\xFF\xAA\xAA\xAA\0\0\0\0\0\0", 12);
    std::string file = "BM" + std::string(kHeaders - 2, '\0') + pixels;
    for (const auto& [at, value, size] : {std::tuple{2, kHeaders + 12, 4},
                                          {10, kHeaders, 4},
                                          {14, 40, 4},
                                          {18, 3, 4},
                                          {22, 1, 4},
                                          {26, 1, 2},
                                          {28, 24, 2}}) {
        patchNumber(file, at, value, size);
    }
    return file;
}

// The same in 32 bits, whose red, green and blue lie in an order of bits that the library does not take.
std::string maskedPicture() {
    enum Field : std::size_t { kPixels = 10, kHeaders = 54, kDepth = 28, kPacking = 30 };
    std::string file = truecolourPicture();
    // Three masks of four bytes go between the headers and the pixels, for red, green and blue in
    // turn. Red gets the lowest byte, and the start of the pixels moves on by 12.
    file.insert(kHeaders, std::string("\xFF\0\0\0\0\xFF\0\0\0\0\xFF\0", 12));
    patchNumber(file, kPixels, kHeaders + 12);
    // Three pixels of four bytes need 12 bytes, just what the padded row of three-byte pixels has,
    // so the pixel data can stay.
    patchNumber(file, kDepth, 32, 2);
    patchNumber(file, kPacking, 3);
    return file;
}

TEST_F(Painters, AnIconInTrueColourKeepsItsColours) {
    writeFile("clock0.bmp", truecolourPicture());
    DisplayClock(0, {100, 100});
    PALETTE palette;
    get_palette(palette);
    std::vector<std::array<int, 3>> colours;  // in six bits
    for (const int index : pixelsOf({100, 100, 102, 100}))
        colours.push_back({palette[index].r, palette[index].g, palette[index].b});
    // Eight bits become six by dropping the lowest two: 255 gives 63, 170 gives 42 and 85 gives
    // 21. The comparison goes through the palette because the pixels themselves hold colour
    // numbers.
    EXPECT_THAT(colours, ElementsAre(std::array{63, 21, 21}, std::array{42, 42, 42}, std::array{0, 0, 0}));
}

TEST_F(Painters, AnIconThatIsNoPictureForTheScreenIsLeftOutAndNamedOnce) {
    enum Field : std::size_t { kForm = 14, kWidth = 18, kHeight = 22, kDepth = 28, kPacking = 30 };
    // The intact file must be read before overstatePicture() changes it on disk, since the damaged
    // cases and the mending below start from it.
    const std::string sound = contentsOf("clock1.bmp");
    const auto damaged = [&sound](Field at, std::int64_t value, int size = 4) {
        // Working on a copy gives each case a single fault in an otherwise intact file.
        std::string file = sound;
        patchNumber(file, at, value, size);
        return file;
    };
    overstatePicture("clock1.bmp");
    // The sizes 641 and 481 are one beyond the screen. A negative height is how BMP marks rows
    // stored from the top down.
    const std::pair<const char*, std::string> cases[] = {
        {"wide and low", contentsOf("clock1.bmp")},
        {"wider than the screen", damaged(kWidth, 641)},
        {"higher than the screen", damaged(kHeight, 481)},
        {"no width", damaged(kWidth, 0)},
        {"upside down", damaged(kHeight, -19)},
        {"seven bits a pixel", damaged(kDepth, 7, 2)},
        {"packed by runs", damaged(kPacking, 1)},
        {"a later form of header", damaged(kForm, 108)},
        {"colours in bits of its own order", maskedPicture()},
        {"no BMP", "PM" + sound.substr(2)},
        {"cut short", sound.substr(0, 30)},
        {"older form, wider than the screen", olderPicture(641, 2, kWhite)},
        {"older form, higher than the screen", olderPicture(2, 481, kWhite)},
    };
    for (const auto& [what, file] : cases) {
        machine.errorStream.clear();
        writeFile("clock1.bmp", file);
        // Three calls must leave a single message, so a file that stays damaged is not reported at
        // every drawing.
        for (int second = 0; second < 3; ++second) DisplayClock(1, {100, 100});
        EXPECT_TRUE(isBlank(kWholeScreen)) << what;
        EXPECT_EQ(machine.errorStream,
                  "clock1.bmp is not a BMP picture that fits the screen, and is left out\n")
            << what;

        writeFile("clock1.bmp", sound);  // mended, it is shown, and named again when it is damaged again
        DisplayClock(1, {100, 100});
        EXPECT_FALSE(isBlank({100, 100, 110, 110})) << what;
        // The mended icon is still on the screen and would spoil the blank check of the next case.
        clear_to_color(screen, kBlue);
    }

    machine.errorStream.clear();
    writeFile("clock1.bmp", olderPicture(640, 480, kWhite));
    DisplayClock(1, {0, 0});
    // This is the largest picture that fits. Its palette is all zeros, so the result also shows
    // that the pixel bytes serve directly as colour numbers.
    EXPECT_THAT(pixelsOf(kWholeScreen), testing::Each(kWhite));
    EXPECT_EQ(machine.errorStream, "");
}

}  // namespace
}  // namespace photometer::test
