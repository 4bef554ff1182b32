#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "host/keys.h"

// The records that every screen and dialog is made of. They are static data of the file that shows them.
namespace photometer::kit {

using host::altKey;
using host::charKey;
using host::ctrlKey;
using host::functionKey;
using host::KeyCode;

// Palette indexes.
enum Colour {
    kTransparent = -1,  // as the background of a text
    kBlack = 0,
    kBlue = 1,
    kGreen = 2,
    kFace = 7,
    kShade = 8,
    kRed = 12,
    kWhite = 15,
    kBevelShade = 25,
    kDropShadow = 27,
    kFirstGrey = 64,  // the camera's ramp, from black
    kLastGrey = 127,
};

// The character cell.
inline constexpr int wdth = 8;
inline constexpr int hght = 8;

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

// Both corners belong to it.
struct Rect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;

    constexpr Point centre() const { return {(x1 + x2) / 2, (y1 + y2) / 2}; }
    constexpr Rect inset(int by) const { return {x1 + by, y1 + by, x2 - by, y2 - by}; }
    constexpr bool holds(Point p) const { return p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2; }
    // A point on the outline is a miss.
    constexpr bool holdsStrictly(Point p) const { return inset(1).holds(p); }
};

// The text of a field. What does not fit is cut off.
class Text {
public:
    static constexpr std::size_t kCapacity = 127;

    constexpr Text() = default;
    constexpr Text(std::string_view text) { text.copy(characters_.data(), kCapacity); }
    constexpr Text(const char* text) : Text(std::string_view(text)) {}
    Text(const std::string& text) : Text(std::string_view(text)) {}

    constexpr const char* c_str() const { return characters_.data(); }
    constexpr operator std::string_view() const { return c_str(); }
    std::string str() const { return c_str(); }

private:
    std::array<char, kCapacity + 1> characters_{};
};

inline constexpr int kNoMark = -1;

// A field that shows one value or a tick, or the plate under a dialog.
struct Window {
    KeyCode hotKey = 0;
    bool active = true;   // without a callback it answers nothing all the same
    int state = kNoMark;  // the tick of a check or radio window: 0 or 1
    int index = 0;        // the list position that it shows
    int colour = kWhite;
    int bevel = 2;
    Rect area{};
    bool centred = false;
    Text text{};
    int (*callback)(Window*) = nullptr;
    std::span<Window* const> group{};  // of radio windows, itself among them
};

enum Glyph {
    ArowLeft,
    ArowRight,
    ArowUp,
    ArowDown,
    Rectangle,
    Cycle,
    TrianglUp,
    TrianglDown,
    Minus,
    Plus,
    StopLeft,
    StopRight,
    HalfLeft,
    HalfRight,
    NoGlyph,
};

struct Button {
    KeyCode hotKey = 0;
    bool active = true;
    int value = 0;  // its step, its current choice, or the answer it stands for
    int index = 0;  // which setting it changes
    int colour = kFace;
    int bevel = 3;
    Rect area{};
    const char* label = nullptr;  // without one, the glyph is drawn
    Glyph glyph = NoGlyph;
    int (*callback)(Button*) = nullptr;
    Window* linked = nullptr;  // the fields that show the value it changes
    Window* secondLinked = nullptr;
};

struct Label {
    Point at{};
    const char* text = "";
    int colour = kBlack;
};

// An engraved separator.
struct Line {
    Point from{};
    Point to{};
    int colour = kWhite;
};

using WindowList = std::span<Window* const>;
using ButtonList = std::span<Button* const>;
using LabelList = std::span<const Label>;

struct Dialog {
    WindowList windows{};  // the plate first
    ButtonList buttons{};
    LabelList labels{};
    std::span<const Line> lines{};
};

constexpr Window plate(Rect area, int bevel = 2) {
    return {.active = false, .colour = kFace, .bevel = bevel, .area = area};
}

// How a value is stepped: by the two halves of a 20-pixel square.
struct Steps {
    Point at{};
    Glyph upGlyph = Plus;  // or TrianglUp
    KeyCode upKey = 0;
    KeyCode downKey = 0;
    int index = 0;
    int (*callback)(Button*) = nullptr;
    Window* linked = nullptr;
    Window* secondLinked = nullptr;
};

// The pair of buttons that does it.
struct Stepper {
    constexpr explicit Stepper(const Steps& steps = {})
        : up{.hotKey = steps.upKey,
             .value = +1,
             .index = steps.index,
             .bevel = 2,
             .area = {steps.at.x, steps.at.y, steps.at.x + 20, steps.at.y + 10},
             .glyph = steps.upGlyph,
             .callback = steps.callback,
             .linked = steps.linked,
             .secondLinked = steps.secondLinked},
          down(up) {
        down.hotKey = steps.downKey;
        down.value = -1;
        down.area.y1 += 10;
        down.area.y2 += 10;
        down.glyph = steps.upGlyph == Plus ? Minus : TrianglDown;
    }

    Button up;
    Button down;
};

// A position in a list of `count`, stepping off one end and on at the other.
constexpr int wrapped(int position, int count) {
    return position < 0 ? count - 1 : position >= count ? 0 : position;
}

}  // namespace photometer::kit
