/*
 * Checks the editors of a text field and of a one-character field by what the field holds and
 * shows after each series of keys, and the printing of numbers without needless zeros. The fixture
 * loops for ever and hands control to the chosen editor when a key has arrived. A test therefore
 * sets the text, sends one key to open the field, and then sends the keys to be edited with.
 */
#include "kit/line_editor.h"

#include "kit/painters.h"
#include "workbench.h"

namespace photometer::test {
namespace {

using namespace kit;
using namespace host;

class LineEditor : public Workbench {
protected:
    // The field is opened by any key, again and again.
    void offer(int (*editor)(Window*)) {
        draw_output_window(&field);
        begin([this, editor] {
            for (;; idle()) {
                if (getSscanCodeLast() != 0) editor(&field);
            }
        });
    }

    void open(const std::string& text) {
        field.text = text;
        // Tab is a key that the editor ignores, so opening the field cannot alter its text.
        press(kTab);
    }

    Window field{.area = {100, 100, 160, 120}};  // five characters and the cursor
};

TEST_F(LineEditor, EditsAText) {
    const KeyCode x = charKey('x'), y = charKey('Y');
    const struct {
        const char* what;
        // Insert switches to overwriting: from "abc", Right puts the cursor on b, two x replace b
        // and c, and Y is appended. Delete at the end removes the last character, so "abc" becomes
        // "bc" and then "b".
        std::vector<KeyCode> keys;
        const char* result;
    } edits[] = {
        {"the first character replaces all", {x, y, kEnter}, "xY"},
        {"Esc takes all back", {x, kEscape}, "abc"},
        {"a cursor key keeps the text", {kRight, x, kEnter}, "axbc"},
        {"the cursor stops at both ends", {kLeft, x, kEnd, kRight, y, kHome, y, kEnter}, "YxabcY"},
        {"Backspace at the start does nothing", {kBackspace, kEnter}, "abc"},
        {"Backspace", {kEnd, kLeft, kBackspace, kEnter}, "ac"},
        {"Delete under the cursor and at the end", {kDelete, kEnd, kDelete, kEnter}, "b"},
        {"Delete down to nothing", {kDelete, kDelete, kDelete, kDelete, kEnter}, ""},
        {"overwriting appends at the end", {kRight, kInsert, x, x, y, kEnter}, "axxY"},
        {"other keys are ignored", {kTab, ctrlKey('b'), 0x27E8, kEnter}, "abc"},
    };
    offer(GetText);
    for (const auto& [what, keys, result] : edits) {
        open("abc");
        for (const KeyCode code : keys) press(code);
        EXPECT_EQ(field.text.str(), result) << what;
    }
}

TEST_F(LineEditor, ALongTextScrollsAndIsShownFromItsStartAfterwards) {
    offer(GetText);
    open("Betelgeuse");
    press(kEnd);
    EXPECT_EQ(findText("geuse"), (Point{104, 106}));
    // Five characters of eight pixels precede the cursor, which therefore starts at 104 + 5 * 8 =
    // 144.
    EXPECT_THAT(pixelsOf({144, 114, 151, 114}), testing::Each(kBlack)) << "the cursor";
    press(kEnter);
    EXPECT_EQ(findText("Betelg"), (Point{104, 106}));

    field.centred = true;
    open("Betelgeuse");
    type("Ori");
    EXPECT_EQ(findText(" Ori "), (Point{111, 106}));
}

TEST_F(LineEditor, AFullFieldRingsTheBellButCanBeOverwritten) {
    offer(GetText);
    open("");
    for (int i = 0; i < 128; ++i) press('a');
    // The field holds 127 characters. The bell rings for the 128th a, for b inserted at the start
    // and for d at the end, while c overwrites and is taken.
    for (const KeyCode code : {kHome, charKey('b'), kInsert, charKey('c'), kEnd, charKey('d'), kEnter}) {
        press(code);
    }
    EXPECT_EQ(field.text.str(), 'c' + std::string(126, 'a'));
    EXPECT_EQ(machine.console, "\a\a\a");
}

TEST_F(LineEditor, AOneCharacterFieldTakesOnlyAPrintableKey) {
    offer(GetChar);
    for (const KeyCode code : {kEnter, kEscape, kUp, ctrlKey('b')}) {
        open("V");
        press(code);
        EXPECT_EQ(field.text.str(), "V");
    }
    open("V");
    press('R');
    EXPECT_EQ(field.text.str(), "R");
    EXPECT_EQ(findText("R"), (Point{126, 106}));
}

TEST(NumberText, HasNoZerosThatSayNothing) {
    const std::pair<double, const char*> numbers[] = {{2, "2"},     {100, "100"},    {1.25, "1.25"},
                                                      {0.5, ".5"},  {-0.5, "-.5"},   {0, ".0"},
                                                      {-0.0, ".0"}, {0.003, ".003"}, {12346, "1.235e+04"}};
    // With four significant digits, 12346 needs the exponent form. Zeros that carry value stay, as
    // in 100, and a zero of either sign becomes ".0".
    for (const auto& [value, text] : numbers) EXPECT_EQ(numberText(value, 4), text);
}

}  // namespace
}  // namespace photometer::test
