/*
 * Checks translateKey against a table: a key's scan code, character and modifier flags, as Allegro
 * reports them, must become the two-byte code of a PC keyboard. The high byte names the key, and
 * the low byte holds its character, or the modifiers where it has none. The rows are independent,
 * so a new case needs just one more row.
 */
#include "host/keys.h"

#include <allegro.h>
#include <gtest/gtest.h>

namespace photometer::host {
namespace {

TEST(Keys, ArriveAsAPcKeyboardReportsThem) {
    constexpr int shift = KB_SHIFT_FLAG, ctrl = KB_CTRL_FLAG, alt = KB_ALT_FLAG;
    const struct {
        const char* name;
        // The character can exceed one byte, as 0x10D does; that key yields 0.
        int scanCode, character, flags;  // from the graphics library
        // 0x1579 is key 0x15 with 0x79, the letter y. A "#" on the 2 key keeps that key's 0x03 and
        // gives 0x0323. Where no character counts, Shift adds 1 and Ctrl 2, so Ctrl+Shift+F10 is
        // 0x4403. Alt leaves the low byte 0 even if a letter is reported.
        KeyCode code;
    } keys[] = {
        {"y", KEY_Y, 'y', 0, 0x1579},
        {"y with Num Lock on", KEY_Y, 'y', KB_NUMLOCK_FLAG, 0x1579},
        {"Shift+B", KEY_B, 'B', shift, 0x3042},
        {"B with Caps Lock", KEY_B, 'B', KB_CAPSLOCK_FLAG, 0x3042},
        {"Ctrl+B", KEY_B, 2, ctrl, 0x3002},
        {"Ctrl+C", KEY_C, 3, ctrl, 0x2E03},
        {"Alt+C", KEY_C, 0, alt, 0x2E00},
        {"Alt+F, reported with its letter", KEY_F, 'f', alt, 0x2100},
        {"1", KEY_1, '1', 0, 0x0231},
        {"Shift+2", KEY_2, '@', shift, 0x0340},
        {"Ctrl+1", KEY_1, 0x31, ctrl, 0x0202},
        {"Ctrl+2", KEY_2, 0x00, ctrl, 0x0302},
        {"Ctrl+3", KEY_3, 0x1B, ctrl, 0x0402},
        {"=", KEY_EQUALS, '=', 0, 0x0D3D},
        {"-", KEY_MINUS, '-', 0, 0x0C2D},
        {"<", KEY_COMMA, '<', shift, 0x333C},
        {".", KEY_STOP, '.', 0, 0x342E},
        {"# on the 2 key of another layout", KEY_2, '#', shift, 0x0323},
        {"& on the comma key of another layout", KEY_COMMA, '&', shift, 0x3326},
        {"Shift+F1", KEY_F1, 0, shift, 0x3B01},
        {"Ctrl+F1", KEY_F1, 0, ctrl, 0x3B02},
        {"Ctrl+Shift+F1", KEY_F1, 0, ctrl | shift, 0x3B03},
        {"Ctrl+Shift+F10", KEY_F10, 0, ctrl | shift, 0x4403},
        {"Up", KEY_UP, 0, 0, 0x4800},
        {"Shift+Up", KEY_UP, 0, shift, 0x4801},
        {"Shift+Down", KEY_DOWN, 0, shift, 0x5001},
        {"Left", KEY_LEFT, 0, 0, 0x4B00},
        {"Right", KEY_RIGHT, 0, 0, 0x4D00},
        {"Home", KEY_HOME, 0, 0, 0x4700},
        {"End", KEY_END, 0, 0, 0x4F00},
        {"PgUp", KEY_PGUP, 0, 0, 0x4900},
        {"PgDn", KEY_PGDN, 0, 0, 0x5100},
        {"Insert", KEY_INSERT, 0, 0, 0x5200},
        {"Delete", KEY_DEL, 0x7F, 0, 0x5300},
        {"Enter", KEY_ENTER, '\r', 0, 0x1C0D},
        {"Esc", KEY_ESC, 0x1B, 0, 0x011B},
        {"Backspace", KEY_BACKSPACE, 8, 0, 0x0E08},
        {"the number pad's Enter", KEY_ENTER_PAD, '\r', 0, 0x1C0D},
        {"the number pad's 8", KEY_8_PAD, '8', KB_NUMLOCK_FLAG, 0x4838},
        {"the same without Num Lock", KEY_8_PAD, 0, 0, 0x4800},
        {"Shift alone", KEY_LSHIFT, 0, shift, 0},
        {"a letter that the font lacks", KEY_COLON, 0x10D, 0, 0},
    };
    for (const auto& [name, scanCode, character, flags, code] : keys) {
        // The name tells which row failed, as the codes print as bare numbers.
        EXPECT_EQ(translateKey(scanCode, character, flags), code) << name;
    }
}

}  // namespace
}  // namespace photometer::host
