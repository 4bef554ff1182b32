#pragma once

#include <string_view>

// Keys as a PC keyboard reports them.
namespace photometer::host {

// The scan code times 256, plus the character; 0 is no key. Function and grey keys have no character, and
// carry the modifiers in its place.
using KeyCode = int;

enum Modifier { kShift = 1, kCtrl = 2, kAlt = 4 };

inline constexpr KeyCode kEnter = 0x1C0D;
inline constexpr KeyCode kEscape = 0x011B;
inline constexpr KeyCode kBackspace = 0x0E08;
inline constexpr KeyCode kTab = 0x0F09;
inline constexpr KeyCode kInsert = 0x5200;
inline constexpr KeyCode kDelete = 0x5300;
inline constexpr KeyCode kHome = 0x4700;
inline constexpr KeyCode kEnd = 0x4F00;
inline constexpr KeyCode kPageUp = 0x4900;
inline constexpr KeyCode kPageDown = 0x5100;
inline constexpr KeyCode kUp = 0x4800;
inline constexpr KeyCode kDown = 0x5000;
inline constexpr KeyCode kLeft = 0x4B00;
inline constexpr KeyCode kRight = 0x4D00;

constexpr int characterOf(KeyCode code) {
    return code & 0xFF;
}

// The key without its character.
constexpr KeyCode scanOf(KeyCode code) {
    return code & 0xFF00;
}

// The key that types this character on a US keyboard, with Shift where that is needed.
constexpr KeyCode charKey(char character) {
    struct Row {
        int firstScanCode;
        std::string_view plain, shifted;
    };
    constexpr Row kRows[] = {{0x02, "1234567890-=", "!@#$%^&*()_+"},
                             {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
                             {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
                             {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
                             {0x39, " ", " "}};
    for (const Row& row : kRows) {
        for (int place = 0; place < std::ssize(row.plain); ++place) {
            if (row.plain[place] == character || row.shifted[place] == character) {
                return (row.firstScanCode + place) << 8 | character;
            }
        }
    }
    return 0;
}

constexpr KeyCode altKey(char character) {
    return scanOf(charKey(character));
}

// For a lower-case letter or a digit.
constexpr KeyCode ctrlKey(char character) {
    return scanOf(charKey(character)) | (character >= 'a' ? character - 'a' + 1 : kCtrl);
}

// For F1 to F10.
constexpr KeyCode functionKey(int number, int modifiers = 0) {
    return (0x3A + number) << 8 | modifiers;
}

// From the graphics library's scan code, character and shift flags; 0 for a key that a PC would not report.
KeyCode translateKey(int scanCode, int character, int shiftFlags);

}  // namespace photometer::host
