/*
 * Drives a modal dialog of three windows and four buttons with simulated clicks and keys, and
 * checks which callbacks run, what is drawn and when the dialog ends. The noting callbacks append
 * to one shared string, so its text gives both the records served and their order. Changes to a
 * record while the dialog is open take effect at the next input.
 */
#include "kit/dialog.h"

#include "kit/messages.h"
#include "workbench.h"

namespace photometer::test {
namespace {

using namespace kit;

std::string calls;  // the index of each record whose callback ran

template <typename Record>
int noteCall(Record* record) {
    calls += static_cast<char>(record->index);
    return 1;
}

// Its value says whether the dialog is to stay open afterwards.
int askQuestion(Button* button) {
    askAreYouSure();
    // A message box ends the dialog that called it, unless goPlate1 is set after the answer: with
    // value 1 the dialog goes on, with 0 it closes.
    if (button->value != 0) goPlate1 = true;
    return 1;
}

class Dialogs : public Workbench {
protected:
    void open() {
        begin([this] { runDialog({windows, buttons}); });
    }

    Window base = plate({20, 90, 300, 300});
    // It lies under the "Yes" of a message box.
    Window field{.hotKey = charKey('a'), .index = 'F', .area = {120, 100, 200, 120}, .callback = noteCall};
    Window mark = checkMark({30, 100}, charKey('m'), 0);
    Button first{.hotKey = charKey('a'), .index = '1', .area = {30, 150, 60, 170}, .callback = noteCall};
    Button second{.hotKey = charKey('a'), .index = '2', .area = {70, 150, 100, 170}, .callback = noteCall};
    Button question{.hotKey = charKey('q'), .area = {30, 200, 60, 220}, .callback = askQuestion};
    Button cancel = cancelButton({200, 250, 280, 270});
    const std::array<Window*, 3> windows{&base, &field, &mark};
    const std::array<Button*, 4> buttons{&first, &second, &question, &cancel};
};

TEST_F(Dialogs, OnlyALeftPressInsideAnActiveRecordCounts) {
    open();
    for (const Point onOutline : {Point{30, 160}, {60, 160}, {45, 150}, {45, 170}}) click(onOutline);
    rightClick({45, 160});
    second.active = false;
    click({85, 160});
    EXPECT_EQ(calls, "");

    // The outline does not count, but the pixel next to it does: these are the top left inner
    // corner of the first button and the bottom right one of the field.
    click({31, 151});
    click({199, 119});
    EXPECT_EQ(calls, "1F");
}

TEST_F(Dialogs, AKeyServesTheFirstButtonAndThenTheField) {
    open();
    press('A');
    press('a');
    // One press runs a button and then the field, as "2F" below shows, so "1F" after two presses
    // means that the capital did nothing.
    EXPECT_EQ(calls, "1F");
    first.active = false;
    press('a');
    EXPECT_EQ(calls, "1F2F");
}

TEST_F(Dialogs, APassTakesTheLastKeyAndLeavesAClickForTheNext) {
    open();
    machine.mouseEvent(85, 160, host::kLeftDown);
    host::postKey(charKey('m'));
    host::postKey(charKey('a'));
    wait(100ms);
    // The key m is lost because a came after it before the pass. That pass runs the first button
    // and the field, and the next one takes the click on the second button.
    EXPECT_EQ(calls, "1F2");
    EXPECT_EQ(mark.state, 0);
}

TEST_F(Dialogs, ATickComesAndGoes) {
    open();
    const auto unticked = pixelsOf(mark.area);
    press('m');
    EXPECT_EQ(mark.state, 1);
    for (const Point end : {Point{36, 108}, {38, 112}, {45, 105}}) EXPECT_EQ(pixelAt(end), kBlack);
    click({40, 110});
    EXPECT_EQ(pixelsOf(mark.area), unticked);
}

TEST_F(Dialogs, ClosingPutsBackTheScreenAndThePointer) {
    catch_a_mouse.at = {500, 400};
    open();
    click({240, 260});
    EXPECT_TRUE(finished);
    EXPECT_TRUE(isBlank({0, 30, 639, 479}));
    EXPECT_EQ(pointerPosition(), (Point{500, 400}));
}

TEST_F(Dialogs, AMessageBoxClosesTheDialogUnlessItsCallerKeepsItOpen) {
    question.value = 1;
    open();
    click({45, 210});
    click({160, 110});
    EXPECT_FALSE(finished);
    EXPECT_EQ(calls, "") << "the click on Yes is not meant for the field beneath";

    question.value = 0;
    press('q');
    press('n');
    EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace photometer::test
