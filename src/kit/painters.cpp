#include "kit/painters.h"

#include <vector>

#include "kit/variant.h"

namespace photometer::kit {
namespace {

// Its ends are offsets from a centre.
struct Stroke {
    int x1, y1, x2, y2;
};

const std::vector<Stroke> kGlyphStrokes[NoGlyph] = {
    /* ArowLeft */ {{-3, 0, 3, 0}, {0, -3, -3, 0}, {-3, 0, 0, 3}},
    /* ArowRight */ {{-3, 0, 3, 0}, {0, -3, 3, 0}, {3, 0, 0, 3}},
    /* ArowUp */ {{0, -3, 0, 3}, {-3, 0, 0, -3}, {0, -3, 3, 0}},
    /* ArowDown */ {{-3, 0, 0, 3}, {0, 3, 3, 0}, {0, -3, 0, 3}},
    /* Rectangle */ {{-3, -3, 3, -3}, {3, -3, 3, 3}, {3, 3, -3, 3}, {-3, 3, -3, -3}},
    /* Cycle */ {{5, -6, 0, -5}, {0, -5, 2, 0}},
    /* TrianglUp */ {{-2, 2, 2, 2}, {0, -2, 2, 2}, {-2, 2, 0, -2}},
    /* TrianglDown */ {{-2, -2, 2, -2}, {2, -2, 0, 2}, {0, 2, -2, -2}},
    /* Minus */ {{-2, 0, 2, 0}},
    /* Plus */ {{-2, 0, 2, 0}, {0, -2, 0, 2}},
    /* StopLeft */ {{-3, 0, 3, 0}, {-3, -3, -3, 3}},
    /* StopRight */ {{-3, 0, 3, 0}, {3, -3, 3, 3}},
    /* HalfLeft */ {{0, -3, -3, 0}, {-3, 0, 0, 3}, {3, -3, 0, 0}, {0, 0, 3, 3}},
    /* HalfRight */ {{0, -3, 3, 0}, {3, 0, 0, 3}, {-3, -3, 0, 0}, {0, 0, -3, 3}},
};

constexpr Stroke kTickStrokes[] = {{-4, -2, -3, 2}, {-3, -2, -2, 2}, {-2, 2, 5, -5}};

void drawStrokes(std::span<const Stroke> strokes, Point centre, int colour) {
    for (const auto& [x1, y1, x2, y2] : strokes) {
        line(screen, centre.x + x1, centre.y + y1, centre.x + x2, centre.y + y2, colour);
    }
}

// One half of a bevel: from the lower left to the upper right, by way of the two given corners.
void outlineBand(Rect outer, Rect inner, Point outerCorner, Point innerCorner, int colour) {
    const Point corners[] = {{outer.x1, outer.y2}, {inner.x1, inner.y2}, innerCorner,
                             {inner.x2, inner.y1}, {outer.x2, outer.y1}, outerCorner,
                             {outer.x1, outer.y2}};
    for (std::size_t i = 1; i < std::size(corners); ++i) {
        line(screen, corners[i - 1].x, corners[i - 1].y, corners[i].x, corners[i].y, colour);
    }
}

void paintUpperLeft(Rect area, int bevel, int colour) {
    const Rect inner = area.inset(bevel);
    outlineBand(area, inner, {area.x1, area.y1}, {inner.x1, inner.y1}, colour);
    floodfill(screen, area.x1 + 1, area.y1 + 1, colour);
}

void paintLowerRight(Rect area, int bevel, int colour) {
    const Rect inner = area.inset(bevel);
    outlineBand(area, inner, {area.x2, area.y2}, {inner.x2, inner.y2}, colour);
    floodfill(screen, area.x2 - 1, area.y2 - 1, colour);
}

void figures(const Button* button) {
    const Point centre = button->area.centre();
    if (button->glyph == Cycle) circle(screen, centre.x, centre.y, 5, kBlack);
    if (button->glyph != NoGlyph) drawStrokes(kGlyphStrokes[button->glyph], centre, kBlack);
}

void TextOnButton(const Button* button) {
    if (button->label == nullptr) return figures(button);
    const Point centre = button->area.centre();
    drawCentredText(screen, button->label, {centre.x, centre.y - hght / 2}, kBlack);
}

}  // namespace

void draw_output_screen(const Window* window) {
    const HiddenPointer hidden;
    const Rect area = window->area;
    const int bevel = window->bevel;
    fill(screen, area.inset(bevel), window->colour);
    paintUpperLeft(area, bevel, kWhite);
    paintLowerRight(area, bevel, kBevelShade);
    line(screen, area.x1, area.y1, area.x1 + bevel - 1, area.y1 + bevel - 1, kBevelShade);
}

void draw_output_window(const Window* window) {
    const HiddenPointer hidden;
    paintUpperLeft(window->area, window->bevel, kBevelShade);
    paintLowerRight(window->area, window->bevel, kWhite);
    fill(screen, window->area.inset(window->bevel), window->colour);
    outline(screen, window->area.inset(window->bevel), kFace);
}

void text_in_window(const Text& text, Window* window) {
    const HiddenPointer hidden;
    const Rect inner = window->area.inset(window->bevel);
    const int left = inner.x1 + 2;
    const int right = inner.x2 - 1;
    fill(screen, {left, inner.y1 + 1, variant.clearsFieldsWider ? right : right - 1, inner.y2 - 1},
         window->colour);

    window->text = text;
    const std::string whole = text.str();
    const int width = static_cast<int>(whole.size()) * wdth;
    const int x = window->centred ? std::max(left, (left + right - width) / 2) : left;
    drawText(screen, whole.substr(0, (right - left) / wdth), {x, (inner.y1 + inner.y2 - hght) / 2},
             window->colour >= kWhite ? kBlack : kWhite);
}

void Mark(const Window* window) {
    const HiddenPointer hidden;
    drawStrokes(kTickStrokes, window->area.centre(), window->state != 0 ? kBlack : window->colour);
}

void draw_button(const Button* button) {
    const HiddenPointer hidden;
    const Rect inner = button->area.inset(button->bevel);
    paintUpperLeft(button->area, button->bevel, kWhite);
    paintLowerRight(button->area, button->bevel, kShade);
    fill(screen, inner, button->colour);
    outline(screen, button->area, kBlack);
    for (const int x : {inner.x1, inner.x2}) {
        for (const int y : {inner.y1, inner.y2}) putpixel(screen, x, y, kShade);
    }
    TextOnButton(button);
}

void draw_button_pressed(const Button* button) {
    const HiddenPointer hidden;
    const Rect area = button->area;
    for (int i = 0; i <= button->bevel - 2; ++i) outline(screen, area.inset(i), kShade);
    outline(screen, area.inset(1), kBlack);
    outline(screen, area.inset(2), kBlack);
    hline(screen, area.x1 + 2, area.y2, area.x2, kWhite);
    vline(screen, area.x2, area.y1 + 2, area.y2, kWhite);
}

void draw_line(const Line* separator) {
    const HiddenPointer hidden;
    const auto& [from, to, colour] = *separator;
    line(screen, from.x, from.y, to.x, to.y, colour);
    line(screen, from.x + 1, from.y + 1, to.x + 1, to.y + 1, kShade);
}

void PlateText(LabelList labels) {
    const HiddenPointer hidden;
    TableText(screen, labels);
}

void TableText(BITMAP* target, LabelList labels) {
    for (const Label& label : labels) drawText(target, label.text, label.at, label.colour);
}

SavedArea DrawShadow(const Window* base) {
    const HiddenPointer hidden;
    const auto [x1, y1, x2, y2] = base->area;
    SavedArea saved({x1, y1, x2 + base->bevel, y2 + base->bevel});
    fill(screen, {x1, y1 + base->bevel, x2, y2 + base->bevel}, kDropShadow);
    return saved;
}

void drawLight(SavedArea& saved) {
    saved.restore();
}

void draw_plate1(WindowList windows, ButtonList buttons) {
    const HiddenPointer hidden;
    draw_output_screen(windows.front());
    for (const Window* field : windows.subspan(1)) draw_output_window(field);
    for (const Button* button : buttons) draw_button(button);
}

}  // namespace photometer::kit
