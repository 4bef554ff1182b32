/*
 * Turns Allegro's scan code, character and shift flags into the key code of a PC keyboard, without
 * keeping any state. translateKey() looks the scan code up in the tables in a fixed order, and the
 * first match decides. Letters, digits and punctuation come last, as their codes depend on both
 * the modifiers and the typed character.
 */
#include "host/keys.h"

#include <allegro.h>

#include <array>

namespace photometer::host {
namespace {

struct FixedKey {
    int scanCode;
    KeyCode code;
};

constexpr FixedKey kControlKeys[] = {{KEY_ENTER, kEnter},
                                     {KEY_ENTER_PAD, kEnter},
                                     {KEY_ESC, kEscape},
                                     {KEY_BACKSPACE, kBackspace},
                                     {KEY_TAB, kTab}};

// The low byte of these codes is zero, which leaves room for the modifiers that translateKey()
// puts there.
constexpr FixedKey kGreyKeys[] = {{KEY_INSERT, kInsert}, {KEY_DEL, kDelete},  {KEY_HOME, kHome},
                                  {KEY_END, kEnd},       {KEY_PGUP, kPageUp}, {KEY_PGDN, kPageDown},
                                  {KEY_UP, kUp},         {KEY_DOWN, kDown},   {KEY_LEFT, kLeft},
                                  {KEY_RIGHT, kRight},   {KEY_F11, 0x5700},   {KEY_F12, 0x5800}};

// Without Num Lock these type nothing, and so are the grey keys.
constexpr FixedKey kNumberPad[] = {{KEY_0_PAD, kInsert},   {KEY_1_PAD, kEnd},     {KEY_2_PAD, kDown},
                                   {KEY_3_PAD, kPageDown}, {KEY_4_PAD, kLeft},    {KEY_5_PAD, 0x4C00},
                                   {KEY_6_PAD, kRight},    {KEY_7_PAD, kHome},    {KEY_8_PAD, kUp},
                                   {KEY_9_PAD, kPageUp},   {KEY_DEL_PAD, kDelete}};

// Only the scan code of these is used; the low byte is filled with the character that was really
// typed.
constexpr FixedKey kPunctuation[] = {
    {KEY_MINUS, charKey('-')},      {KEY_EQUALS, charKey('=')},     {KEY_OPENBRACE, charKey('[')},
    {KEY_CLOSEBRACE, charKey(']')}, {KEY_COLON, charKey(';')},      {KEY_QUOTE, charKey('\'')},
    {KEY_TILDE, charKey('`')},      {KEY_BACKSLASH, charKey('\\')}, {KEY_COMMA, charKey(',')},
    {KEY_STOP, charKey('.')},       {KEY_SLASH, charKey('/')},      {KEY_SPACE, charKey(' ')}};

KeyCode find(const auto& keys, int scanCode) {
    for (const FixedKey& fixed : keys) {
        if (fixed.scanCode == scanCode) return fixed.code;
    }
    return 0;
}

// The letter or digit engraved on a key, or 0.
char engraving(int scanCode) {
    if (scanCode >= KEY_A && scanCode <= KEY_Z) return static_cast<char>('a' + scanCode - KEY_A);
    if (scanCode >= KEY_0 && scanCode <= KEY_9) return static_cast<char>('0' + scanCode - KEY_0);
    return 0;
}

}  // namespace

KeyCode translateKey(int scanCode, int character, int shiftFlags) {
    const int modifiers = (shiftFlags & KB_SHIFT_FLAG ? kShift : 0) |
                          (shiftFlags & KB_CTRL_FLAG ? kCtrl : 0) | (shiftFlags & KB_ALT_FLAG ? kAlt : 0);
    const bool printable = character >= ' ' && character < 0x7F;

    if (const KeyCode code = find(kControlKeys, scanCode)) return code;
    if (const KeyCode code = find(kGreyKeys, scanCode)) return code | modifiers;
    // With Num Lock, 7 on the pad gives 0x4737, the scan code of Home with the digit; without it,
    // 0x4700 with the modifiers.
    if (const KeyCode code = find(kNumberPad, scanCode)) return code | (printable ? character : modifiers);
    // F1 gives 0x3B00 and F10 gives 0x4400. F11 and F12 do not go on from there, so they stand
    // among the grey keys.
    if (scanCode >= KEY_F1 && scanCode <= KEY_F10) return functionKey(scanCode - KEY_F1 + 1, modifiers);

    if (const char engraved = engraving(scanCode)) {
        // Alt is asked before Ctrl, so Ctrl+Alt+A is 0x1E00 like Alt+A, while Ctrl+A is 0x1E01.
        if (modifiers & kAlt) return altKey(engraved);
        if (modifiers & kCtrl) return ctrlKey(engraved);
        return printable ? scanOf(charKey(engraved)) | character : 0;
    }
    const KeyCode place = find(kPunctuation, scanCode);
    if (modifiers & kAlt) return scanOf(place);
    if (!printable) return 0;
    // A key in none of the tables is placed by its character: a plus from the number pad becomes
    // 0x0D2B, and a character that no US key types becomes 0.
    return place != 0 ? scanOf(place) | character : charKey(static_cast<char>(character));
}

}  // namespace photometer::host
