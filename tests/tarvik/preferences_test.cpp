/*
 * Drives the dialogs for exposure and accuracy and the preset list by keys and clicks, and then
 * reads what the program has written. Settings reach tarvik.ini when the program quits, so the
 * tests quit before they look at `savedLines`; presets go to tarvik.opt at once. The two dialogs
 * differ in what Cancel does: the first keeps its edits, while the second takes them over only on
 * Apply.
 */
#include <filesystem>

#include "host/text.h"
#include "tarvik_night.h"

namespace photometer::test {
namespace {

// Areas of the screen, as left, top, right and bottom, to which a search for text is confined.
constexpr Rect kExposure{80, 143, 180, 163};
constexpr Rect kName{265, 143, 410, 163};
constexpr Rect kPresetList{25, 65, 445, 420};

class TarvikPreferences : public TarvikNight {
protected:
    // Without the file the load fails and the built-in settings stay. The toast proves that this
    // has happened.
    void startWithBuiltInSettings() {
        std::filesystem::remove("tarvik.ini");
        launch();
        waitForToast("can't open file TARVIK.INI");
        wait(1s);
    }

    void leaveDialogAndQuit() {
        cancelDialog();
        closeMenu();
        quit();
    }

    // Counted from 1.
    static std::vector<std::string> savedLines(int first, int last) {
        // Both ends are included, so 22 and 23 give two lines. The file must have at least `last`
        // lines.
        const std::vector<std::string> lines = linesOf("tarvik.ini");
        return {lines.begin() + first - 1, lines.begin() + last};
    }
};

TEST_F(TarvikPreferences, TheBuiltInSettingsMakeAWholeFile) {
    startWithBuiltInSettings();
    quit();
    ASSERT_EQ(linesOf("tarvik.ini").size(), 74);
    // A saved mark is its state with an empty text, as in "1 0 "; a text field has -1 in that
    // place and its text at the end.
    EXPECT_THAT(savedLines(6, 8), testing::Each("1 0 "));
    EXPECT_THAT(savedLines(12, 21), testing::Each("-1 0  "));
    EXPECT_THAT(savedLines(22, 31), testing::Each("-1 0 1"));
    EXPECT_THAT(savedLines(32, 41), testing::Each("1 0 "));
    EXPECT_THAT(savedLines(42, 52), ElementsAre("1 0 ", "-1 0 1.0", "-1 0 2", "-1 0 10", "0 0 ", "0 0 ",
                                                "1 0 ", "1 0 ", "-1 0 A0V", "C:/", "a.pls"));
    EXPECT_THAT(savedLines(53, 62), testing::Each("0.010000"));
    EXPECT_THAT(savedLines(63, 67), ElementsAre("0.500000", "1.000000", "10.000000", "0.000000", "0.000000"));
}

TEST_F(TarvikPreferences, KeysAndButtonsEditTheSettingsAndCancelKeepsTheEdits) {
    startWithBuiltInSettings();
    choose('p', 'p');
    press('d');
    press('f');
    // The blank after the digit shows that nothing of the former text 1.0 is left beside it.
    for (const auto& [button, shown] : {std::pair(Point{190, 148}, "2 "), {{190, 158}, "1 "}}) {
        click(button);
        EXPECT_TRUE(shows(shown, kExposure)) << shown;
    }
    enter(kExposure.centre(), "1.25");
    click({190, 158});
    EXPECT_TRUE(shows(".25", kExposure));
    // A step down takes off 1 but does not pass zero: 1.25 becomes .25 and then .0, which is what
    // gets saved.
    click({190, 158});

    click({190, 210});                                        // F1 down, which stops at 1
    click({375, 200});                                        // F2 up
    click({190, 330});                                        // Min. up
    click({375, 340});                                        // Max. down
    press(host::functionKey(9, host::kCtrl | host::kShift));  // the grid's, though Min. has the same key
    // The arrow stops at 1, but a typed number is kept as it is, even a negative one; GO judges it
    // later.
    type("-4");
    leaveDialogAndQuit();

    EXPECT_THAT(savedLines(22, 23), ElementsAre("-1 0 1", "-1 0 2"));
    EXPECT_THAT(savedLines(30, 30), ElementsAre("-1 0 -4"));
    EXPECT_THAT(savedLines(42, 49),
                ElementsAre("0 0 ", "-1 0 .0", "-1 0 3", "-1 0 9", "0 0 ", "1 0 ", "0 0 ", "1 0 "));
}

TEST_F(TarvikPreferences, TheAccuracyDialogChangesNothingBeforeApply) {
    startWithBuiltInSettings();
    choose('p', 'a');
    press('i');
    type("77");
    cancelDialog();

    // The menu is still open on the same item, so Enter opens the dialog again, now with the old
    // values.
    press(host::kEnter);
    EXPECT_TRUE(shows(" .01 ", {100, 90, 180, 110}));
    EXPECT_TRUE(shows(" 1 ", {220, 240, 300, 260}));
    press(host::functionKey(2, host::kCtrl | host::kShift));
    type("2e-3");
    // A text that is no number is saved as zero, here as the last of the ten targets.
    enter({260, 200}, "fine");
    press('a');
    type(".25");
    press('m');
    type("600");
    press(altKey('a'));
    closeMenu();
    quit();
    EXPECT_THAT(savedLines(53, 54), ElementsAre("0.010000", "0.002000"));
    EXPECT_THAT(savedLines(62, 65), ElementsAre("0.000000", "0.250000", "1.000000", "600.000000"));
}

TEST_F(TarvikPreferences, ANewTimeLimitCountsAtOnceAndANewTargetOnlyFromTheNextRun) {
    prepare({.repetitions = {1}});
    go();
    const auto change = [this](KeyCode field, const char* text) {
        choose('p', 'a');
        press(field);
        type(text);
        press(altKey('a'));
        closeMenu();
        wait(10s);
    };
    // A target of 0.5 is so loose that the run would end within the 10 s if it counted already.
    change(host::functionKey(1, host::kCtrl | host::kShift), ".5");
    EXPECT_TRUE(box.isCounting());
    // More than 5 s have been measured by now, so the new limit ends the run at once and the time
    // left is negative.
    change(host::charKey('m'), "5");
    EXPECT_TRUE(shows(kSaveQuestion));
    EXPECT_TRUE(shows("Time left: -"));
}

// Presets

TEST_F(TarvikPreferences, AddAppendsAPresetCutToItsColumnsAndRefusesOneThatWouldShift) {
    startWithBuiltInSettings();
    choose('p', 'p');
    // The tones are those of a preset that was added.
    press('A');
    wait(1s);
    EXPECT_THAT(machine.tones, ElementsAre(3000, 2000, 1000, 500, 300, 100));

    // The columns of the file are parted by blanks, so a name with a blank in it, or no name at
    // all, would shift the numbers behind it when the line is read.
    enter(kName.centre(), "two words");
    press('A');
    waitForToast("Not added");
    click(kName.centre());
    press('x');
    press(host::kBackspace);
    press(host::kEnter);
    press('A');
    waitForToast("Not added");

    // The name has nine columns and a repetition two digits: "twelve-chars" is cut to "twelve-ch"
    // and 123 to 12. The two refused presets have left no line.
    enter(kName.centre(), "twelve-chars");
    enter({320, 305}, "123");
    press('A');
    EXPECT_TRUE(shows("twelve-ch ", kName));
    EXPECT_EQ(contentsOf("tarvik.opt"),
              "      A0V       1.0   1  1  1  1  1  1  1  1  1  1\n"
              "twelve-ch       1.0   1  1  1  1  1  1  1  1  1 12\n");
}

TEST_F(TarvikPreferences, ReadPagesThroughThePresetsAndAClickPicksOne) {
    std::string presets;
    for (int line = 1; line <= 80; ++line) presets += host::format("star%02d .%d 7 8\n", line, line);
    writeFile("tarvik.opt", presets);
    start();
    choose('p', 'p');
    press('r');
    EXPECT_EQ(pixelAt({29 + 8 * 14, 72}), kit::kWhite) << "the line's end takes no cell";

    using host::kPageDown, host::kPageUp;
    // A page has 35 lines. Page Up on the first page stays there, and Page Down on the last one
    // shows an empty page. Going back from beyond the end gives the last 35 lines, 80 - 34 = 46 to
    // 80, not the pages seen on the way down.
    for (const auto& [key, first, last] : {std::tuple(kPageUp, 1, 35),
                                           {kPageDown, 36, 70},
                                           {kPageDown, 71, 80},
                                           {kPageDown, 0, 0},
                                           {kPageUp, 46, 80},
                                           {kPageUp, 11, 45}}) {
        press(key);
        if (first == 0) {
            EXPECT_FALSE(shows("star", kPresetList));
            continue;
        }
        EXPECT_EQ(findText(host::format("star%02d", first)), (Point{29, 69}));
        EXPECT_EQ(findText(host::format("star%02d", last)), (Point{29, 69 + 10 * (last - first)}));
    }
    // The lines are 10 pixels apart and the first lies at 69, so 90 meets the third one of 11 to
    // 45, which is star13.
    click({100, 90});
    EXPECT_TRUE(shows("star13", kName));
    leaveDialogAndQuit();
    // The preset gives two repetitions only, so the 3 of F3 does not come from it.
    EXPECT_THAT(savedLines(22, 24), ElementsAre("-1 0 7", "-1 0 8", "-1 0 3"));
    EXPECT_THAT(savedLines(43, 43), ElementsAre("-1 0 .13"));
}

TEST_F(TarvikPreferences, ReadPicksNothingFromAMissingFileOrAfterCancel) {
    start();
    choose('p', 'p');
    press('r');
    waitForToast("File doesn't exist");
    press(host::kPageDown);
    waitForToast("File doesn't exist");
    click({215, 205});  // over the mark of F1, which must not take the click too
    EXPECT_TRUE(shows("BVR", kName));

    writeFile("tarvik.opt", "other 5\n");
    // With the file there, the list does open, and Cancel must leave it without picking a preset.
    press('r');
    cancelDialog();
    EXPECT_TRUE(shows("BVR", kName));
    leaveDialogAndQuit();
    EXPECT_THAT(savedLines(32, 32), ElementsAre("1 0 "));
}

}  // namespace
}  // namespace photometer::test
