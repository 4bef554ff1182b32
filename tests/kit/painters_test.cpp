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
    SavedArea beneath = DrawShadow(&base);
    draw_output_screen(&base);
    EXPECT_EQ(sketchOf({9, 17, 21, 20}),
              (Sketch{" bbbbbbbbbb  ", " dddddddddd  ", " dddddddddd  ", "             "}));
    drawLight(beneath);
    EXPECT_TRUE(isBlank(kWholeScreen));
}

TEST_F(Painters, AFieldKeepsItsWholeTextAndShowsWhatFits) {
    Window field{.area = {100, 100, 160, 120}, .centred = true};
    text_in_window("Vega", &field);
    EXPECT_EQ(findText("Vega"), (Point{114, 106}));
    EXPECT_EQ(pixelAt({157, 110}), inPelsin() ? kWhite : kBlue) << "Pelsin clears one more column";

    text_in_window("Betelgeuse", &field);
    EXPECT_EQ(findText("Betelg "), (Point{104, 106}));
    EXPECT_EQ(field.text.str(), "Betelgeuse");
    EXPECT_THAT(pixelsOf(field.area), testing::Contains(kBlack));

    field.colour = kFace;
    text_in_window(std::string(300, 'x'), &field);
    EXPECT_EQ(field.text.str().size(), 127U);
    EXPECT_THAT(pixelsOf(field.area), testing::Not(testing::Contains(kBlack))) << "white on a dark face";
}

TEST_F(Painters, TheClockIconIsReadAnewAndMayBeMissing) {
    host::removeFile("clock1.bmp");
    DisplayClock(1, {100, 100});
    EXPECT_TRUE(isBlank(kWholeScreen));
    host::moveFile("clock2.bmp", "clock1.bmp");
    DisplayClock(1, {100, 100});
    EXPECT_FALSE(isBlank({100, 100, 110, 110}));
}

}  // namespace
}  // namespace photometer::test
