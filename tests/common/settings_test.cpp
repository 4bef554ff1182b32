/*
 * Drives the program through its dialogs and compares what it writes to its settings file with
 * what was there or was typed. A test that needs special contents puts them in before start(), and
 * reads the file again only after the program has quit. Values are looked up by line number,
 * because a value is known by its place alone: one line lost or added would shift all that follow.
 */
#include "common/sensitivity.h"
#include "support/night.h"

namespace photometer::test {
namespace {

using host::functionKey;

// The notes, the shared fields of the Preferences dialog and the ratios, and the file that keeps them.
class SharedSettings : public Night {
protected:
    const std::string file = std::string(program.name) + ".ini";
    const int folderLine = inPelsin() ? 43 : 51;
    const int ratioLine = inPelsin() ? 75 : 66;

    // Counted from 1.
    std::vector<std::string> lines(int first, int last) const {
        // `last` is included: lines(6, 8) copies the elements at indices 5, 6 and 7. The file must
        // have at least `last` lines, as nothing checks the iterators.
        const std::vector<std::string> all = linesOf(file);
        return {all.begin() + first - 1, all.begin() + last};
    }

    void closeMenuAndQuit() {
        closeMenu();
        quit();
    }
};

TEST_F(SharedSettings, NotesShowTodayAndKeepTheirEditsAfterCancel) {
    start();
    choose('f', 'o');
    EXPECT_TRUE(shows("15.03.2024 FRI", {170, 70, 315, 90}));
    for (const auto& [key, text] : {std::pair(0x1F73, "La Silla"),
                                    {0x186F, "A. N."},
                                    {0x1474, "1 m"},
                                    {0x0231, "windy"},
                                    {0x0323, "full moon"}}) {
        press(key);
        type(text);
    }
    // Cancel keeps the typed notes, whereas it drops a typed ratio.
    cancelDialog();
    closeMenuAndQuit();
    EXPECT_THAT(lines(1, 6), ElementsAre("La Silla", "A. N.", "1 m", "windy", "full moon", "1 0 "));
}

TEST_F(SharedSettings, AperturesGoRoundAndTheGridAnswersToTheFunctionKeys) {
    start();
    choose('p', 'p');
    for (int step = 0; step < 3; ++step) press('!');
    EXPECT_TRUE(shows("Field", {80, 100, 129, 120}));
    EXPECT_TRUE(shows("Wide", {131, 100, 180, 120}));
    press('!');
    for (int step = 0; step < 7; ++step) press(inPelsin() ? '2' : '3');
    press(host::ctrlKey('2'));
    press(functionKey(5, host::kShift));
    press('H');
    press(functionKey(5, host::kCtrl | host::kShift));
    type("7");
    press(functionKey(5, host::kCtrl));
    cancelDialog();
    closeMenuAndQuit();

    // The second number is a place among the ten apertures: 0 for Field, 8 for 80", 9 for Wide.
    EXPECT_THAT(lines(6, 11), ElementsAre("1 0 ", "0 0 ", "1 0 ", "-1 9 Wide", "-1 8 80\"", "-1 0 Field"));
    EXPECT_THAT((std::array{lines(16, 16)[0], lines(26, 26)[0], lines(36, 36)[0]}),
                ElementsAre("-1 0 H", "-1 0 7", "1 0 "));
}

TEST_F(SharedSettings, RatiosChangeOnlyWithApplyAndPelsinTakesOnlyPositiveOnes) {
    const Rect first{200, 90, 300, 110};
    replaceLine(file, ratioLine, "1.234567");
    start();
    choose('p', 's');
    EXPECT_TRUE(shows(inPelsin() ? "Ch2/Ch3" : "Ch1/Ch3", {110, 120, 165, 127}));
    click(first.centre());
    type("5");
    cancelDialog();

    // The menu is still open after Cancel, so Enter brings the dialog back. It shows the file's
    // 1.234567 rounded to 1.235, not the 5 typed before.
    press(host::kEnter);
    EXPECT_TRUE(shows(" 1.235 ", first));
    press(functionKey(1, host::kCtrl | host::kShift));
    type("0.85");
    press(functionKey(2, host::kCtrl | host::kShift));
    type("-2");
    press(altKey('a'));
    // The first field is entry 0 in Pelsin and entry 1 in Tarvik. Pelsin does not take the -2, and
    // that entry ends as 1.
    if (inPelsin()) {
        EXPECT_THAT(common::sensitiv, ElementsAre(0.85, 1, 1));
    } else {
        EXPECT_THAT(common::sensitiv, ElementsAre(testing::_, 0.85, -2));
    }
    closeMenuAndQuit();
    EXPECT_THAT(lines(ratioLine, ratioLine + 1),
                ElementsAre("0.850000", inPelsin() ? "1.000000" : "-2.000000"));
}

TEST_F(SharedSettings, LongAndEmptyLinesKeepTheirPlaces) {
    const std::string longest(127, 'x');
    replaceLine(file, 1, longest);
    replaceLine(file, 2, "");
    replaceLine(file, 22, "-1 0 " + longest);
    replaceLine(file, folderLine, longest);
    replaceLine(file, folderLine + 1, "");
    // An empty line must be read as a value. Were it skipped, everything below it would move up
    // and the contents would differ.
    const std::string before = contentsOf(file);
    start();
    quit();
    EXPECT_EQ(contentsOf(file), before);
}

TEST_F(SharedSettings, WhatIsGarbledOrMissingKeepsItsBuiltInValue) {
    writeFile(file, std::string(9000, 'x') +
                        "\r\n\n\n\n\n7 0 \nrubbish\n0\n-1 44 far\n-1 10 near\n\n-1 0 two words\n");
    start();
    quit();
    EXPECT_EQ(lines(1, 1)[0], std::string(127, 'x'));
    EXPECT_THAT(lines(6, 8), ElementsAre("1 0 ", "1 0 ", "0 0 "));
    // Positions run from 0 to 9, so 10 is the first one out of range; it falls back to 0 just as
    // 44 does.
    EXPECT_THAT(lines(9, 10), testing::Each(testing::StartsWith("-1 0 "))) << "there are ten positions";
    EXPECT_THAT(lines(12, 13), ElementsAre("-1 0 two", "-1 0  "));
    EXPECT_EQ(lines(folderLine, folderLine)[0], inPelsin() ? "C:/private/datum" : "C:/");
    EXPECT_THAT(lines(ratioLine, ratioLine + 1), testing::Each(inPelsin() ? "1.000000" : "0.000000"));
}

}  // namespace
}  // namespace photometer::test
