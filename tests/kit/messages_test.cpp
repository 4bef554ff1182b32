/*
 * Checks the modal message box, the toast and the wait plate: where their texts stand, how long
 * they stay, and that the screen is restored after them. The fixture shows a series of boxes one
 * after another in the program's place and collects their answers in a list, which grows as boxes
 * close.
 */
#include "kit/messages.h"

#include "workbench.h"

namespace photometer::test {
namespace {

using namespace kit;

constexpr Rect kBelowTheClock{0, 30, 639, 479};

class Messages : public Workbench {
protected:
    void ask(const std::vector<ButtonSet>& sets) {
        begin([this, sets] {
            for (const ButtonSet& set : sets) answers.push_back(MessageBoX("One", "Second", "3", set));
        });
    }

    std::vector<int> answers;
};

TEST_F(Messages, TheBoxCentresItsLinesAndButtonsAndTellsWhichWasChosen) {
    ask({MSQ8, MSQ6, MSQ5});
    EXPECT_EQ(findText("One"), (Point{188, 65}));
    // Lines are centred on x 200 at eight pixels a character: six take 48, so the text starts at
    // 200 - 24 = 176.
    EXPECT_EQ(findText("Second"), (Point{176, 75}));
    EXPECT_EQ(findText("3"), (Point{196, 85}));
    EXPECT_EQ(findText("Yes"), (Point{108, 106}));
    EXPECT_EQ(findText("No"), (Point{197, 106}));
    EXPECT_EQ(findText("Cancel"), (Point{266, 106}));
    for (const KeyCode ignored : {host::kEnter, host::kEscape, charKey('Y')}) press(ignored);
    click({329, 119});

    EXPECT_EQ(findText("Continue"), (Point{128, 106}));
    EXPECT_EQ(findText("Abort"), (Point{225, 106}));
    click({300, 110});  // where the last box had a button
    press('a');

    EXPECT_EQ(findText("Cancel"), (Point{176, 106}));
    press('c');
    // Buttons are numbered from 0 at the left, so "Cancel" is 2 in the first box and 0 in the
    // last.
    EXPECT_THAT(answers, ElementsAre(2, 1, 0));
    EXPECT_TRUE(isBlank(kBelowTheClock));
}

TEST_F(Messages, TheBoxClosesByItselfUnlessItHasNoTimeOut) {
    ask({MSQ3, MSQ9, {MSQ4.choices, 0}});
    wait(29s);
    EXPECT_THAT(answers, ElementsAre());
    wait(1100ms);
    EXPECT_THAT(answers, ElementsAre(-1));
    wait(58s);
    EXPECT_THAT(answers, ElementsAre(-1));
    wait(200s);
    // A box that runs out answers -1. The third has a time-out of 0, which means none, and so
    // outlasts the rest of this wait.
    EXPECT_THAT(answers, ElementsAre(-1, -1));
    press('c');
    EXPECT_THAT(answers, ElementsAre(-1, -1, 0));
}

TEST_F(Messages, ALineWiderThanTheBoxIsShownWholeAndLeavesNoTrace) {
    const std::string path = "/home/observer/photometry/2024/march/hd8890.pls";
    // The function keeps running after begin() returns and holds the path by reference, so the
    // path must outlive the box.
    begin([&path] { MessageBoX(path, path, path, MSQ10); });
    EXPECT_TRUE(shows(path));
    press('c');
    EXPECT_TRUE(isBlank(kBelowTheClock));
}

TEST_F(Messages, TheToastFitsItsTextAndStaysForTwoTicks) {
    wait(700ms);
    begin([] { Message("Hello"); });
    EXPECT_EQ(findText("Hello"), (Point{210, 220}));
    for (const Point corner : {Point{200, 200}, {259, 249}}) EXPECT_EQ(pixelAt(corner), 0);
    EXPECT_EQ(pixelAt({258, 248}), 12);
    EXPECT_EQ(pixelAt({260, 250}), kBlue);

    // Ticks fall on whole seconds. Started at 700 ms, the toast sees its second tick at about 2000
    // ms, between the checks at 1950 and 2050.
    wait(1250ms);
    EXPECT_FALSE(finished);
    wait(100ms);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(isBlank(kWholeScreen));
}

TEST_F(Messages, TheWaitPlateKeepsItsFirstText) {
    // Taking the plate down when none is up must leave the screen as it is.
    DeleteMessage();
    PutMessage("WAIT!");
    PutMessage("Prism!");
    EXPECT_EQ(findText("WAIT!"), (Point{130, 35}));
    EXPECT_EQ(pixelAt({200, 62}), kDropShadow);
    DeleteMessage();
    EXPECT_TRUE(isBlank(kWholeScreen));
}

}  // namespace
}  // namespace photometer::test
