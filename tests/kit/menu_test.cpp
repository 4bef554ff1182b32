/*
 * Drives the menus of the started program with keys and the pointer, and reads the outcome back
 * from the screen. The highlighted row is found by its colour at fixed places, and night vision by
 * the palette, so the tests depend on the layout of the drop-downs. The program comes in two
 * variants with different items, and inPelsin() selects the lists and row numbers that apply.
 */
#include "host/graphics.h"
#include "support/night.h"

namespace photometer::test {
namespace {

using namespace host;

class Menus : public Night {
protected:
    void SetUp() override { start(); }

    // The highlighted item, as "Tools 2", or "closed".
    static std::string highlighted() {
        const std::pair<std::string, int> menus[] = {
            {"File", 20}, {"Photometer", 70}, {"Tools", 170}, {"Camera", 240}};
        for (const auto& [title, left] : menus) {
            // An open drop-down is black in the top two pixels of its left edge. If either has
            // another colour, this menu is not open and the next is tried.
            if (pixelAt({left, 35}) != kit::kBlack || pixelAt({left, 36}) != kit::kBlack) continue;
            for (int row = 0; row < 9; ++row) {
                // Row n starts at y 37 + 10 * n, and two pixels in from the edge lies left of the
                // text, which starts at 10. For "Tools 2" the pixel is (172, 57).
                if (pixelAt({left + 2, 37 + 10 * row}) == kit::kBlue)
                    return title + ' ' + std::to_string(row);
            }
        }
        // An open menu without a blue row ends up here too.
        return "closed";
    }

    static bool isNight() {
        RGB white;
        get_color(kit::kWhite, &white);
        // Night vision takes the blue out of the palette's white, so the mode can be read without
        // looking at a pixel.
        return white.b == 0;
    }

    // Pelsin has "Plot" at the head of this menu, which moves the item down by one row.
    const int nightVision = inPelsin() ? 4 : 3;
    const Point onNightVision{200, 40 + 10 * nightVision};
};

TEST_F(Menus, ListTheirItemsWithTheirHotKeys) {
    struct DropDown {
        char letter;
        Rect area;
        // The character at position n belongs to item n, so the string must be as long as the list
        // of items.
        std::string hotKeys;  // a blank for none
        std::vector<std::string> items;
    };
    const DropDown tarvik[] = {
        {'f', {20, 35, 112, 100}, "nsao e", {"New", "Save data", "Save As", "Notes", "----------", "Exit"}},
        {'p',
         {70, 35, 202, 130},
         "lmpasire ",
         {"Link", "Manual control", "Preferences", "Accuracy", "Sensitivity", "Info", "Reset", "Reload",
          "Debug"}},
        {'t', {170, 35, 285, 80}, "gmcn", {"GPS  link", "Monitor GPS", "Clock", "Night vision"}},
        {'c', {240, 35, 332, 80}, "cisg", {"Camera", "Image", "Setup", "Grid"}}};
    const DropDown pelsin[] = {
        {'f',
         {20, 35, 112, 110},
         "nlsor e",
         {"New", "Load", "Save", "Notes", "Restore", "----------", "Exit"}},
        {'p',
         {70, 35, 202, 120},
         "lmpsired",
         {"Link", "Manual control", "Preferences", "Sensitivity", "Info", "Reset", "Reload", "Debug info"}},
        {'t', {170, 35, 285, 90}, "pgmcn", {"Plot", "GPS link", "Monitor GPS", "Clock", "Night vision"}},
        tarvik[3]};

    for (const auto& [letter, area, hotKeys, items] : inPelsin() ? pelsin : tarvik) {
        press(altKey(letter));
        EXPECT_THAT(pixelsOf({area.x1, area.y2, area.x2, area.y2}), testing::Each(kit::kBlack)) << letter;
        for (int row = 0; row < std::ssize(items); ++row) {
            const Point at{area.x1 + 10, 37 + 10 * row};
            EXPECT_TRUE(shows(items[row], {at.x, at.y, area.x2, at.y + 7})) << items[row];
            if (hotKeys[row] == ' ') continue;
            press(hotKeys[row]);
            // A letter merely highlights its item and leaves the menu open, which is why the whole
            // list can be tried in one go.
            EXPECT_EQ(pixelAt({area.x1 + 2, at.y}), kit::kBlue) << items[row];
        }
    }
}

TEST_F(Menus, AreWalkedWithTheKeysAndLeaveNoTrace) {
    wait(100ms);
    const Rect belowTheClock{0, 31, 639, 479};
    const auto before = pixelsOf(belowTheClock);
    // Movement wraps both within a menu and from Camera to File. A letter without an item, here x,
    // changes nothing. Camera is left on row 2 and comes back on row 2, so a menu remembers its
    // row.
    const std::pair<KeyCode, const char*> walk[] = {
        {altKey('f'), "File 0"},    {kLeft, "Camera 0"}, {kUp, "Camera 3"},
        {kDown, "Camera 0"},        {kEnd, "Camera 3"},  {kPageUp, "Camera 0"},
        {kPageDown, "Camera 3"},    {kHome, "Camera 0"}, {charKey('s'), "Camera 2"},
        {charKey('x'), "Camera 2"}, {kRight, "File 0"},  {kRight, "Photometer 0"},
        {altKey('c'), "Camera 2"},  {kEscape, "closed"}};
    for (const auto& [code, expected] : walk) {
        press(code);
        EXPECT_EQ(highlighted(), expected) << std::hex << code;
    }
    EXPECT_TRUE(pixelsOf(belowTheClock) == before);
}

TEST_F(Menus, FollowThePointerAndStayOpenUntilARightPress) {
    click({170, 20});
    EXPECT_EQ(highlighted(), "closed") << "the outline between two titles";
    click({200, 20});
    // This already counts as row 1, although the text of that row starts at y 47.
    moveTo({200, 45});
    EXPECT_EQ(highlighted(), "Tools 1");
    click({200, onNightVision.y + 10});  // the margin below the last item
    click({100, 300});
    EXPECT_EQ(highlighted(), "Tools 1");

    click(onNightVision);
    EXPECT_TRUE(isNight());
    EXPECT_EQ(highlighted(), "Tools " + std::to_string(nightVision));

    click({40, 20});
    click({190, 50});  // GO, which does not answer now
    EXPECT_EQ(highlighted(), "File 0");
    EXPECT_THAT(machine.tones, ElementsAre());
    rightClick({500, 400});
    EXPECT_EQ(highlighted(), "closed");
}

TEST_F(Menus, APressOnAnItemThatIsNotHighlightedOnlyHighlightsIt) {
    press(altKey('t'));
    moveTo(onNightVision);
    press(kHome);
    // Home has moved the highlight to row 0 while the pointer stayed on "Night vision", so this
    // press meets a row that is not highlighted.
    machine.mouseEvent(onNightVision.x, onNightVision.y, kLeftDown);
    wait(100ms);
    EXPECT_EQ(highlighted(), "Tools " + std::to_string(nightVision));
    EXPECT_FALSE(isNight());
    press(kEnter);
    EXPECT_TRUE(isNight());
    // The event repeated is the press on "Night vision". Its row is highlighted by now, so the
    // press switches the mode back.
    press('1');
    EXPECT_FALSE(isNight()) << "a key outside the letter rows repeats the last mouse event";
}

}  // namespace
}  // namespace photometer::test
