/*
 * Draws a page of text rows in a field and moves a highlight over them. DispleyNames replaces the
 * rows and repaints the field, HighlightRow moves the highlight, and followFocus works out the new
 * row from a key or the pointer. They share ShadowRow, which can point outside the current rows,
 * so highlightedRow checks it before it is used as an index.
 */
#include "common/row_list.h"

#include <utility>

#include "kit/drawing.h"
#include "kit/events.h"

namespace photometer::common {
namespace {

using namespace kit;

constexpr int kRowHeight = hght + 2;

void drawRow(const RowList& list, int row, int colour, int background) {
    const HiddenPointer hidden;
    const Rect area = list.field->area.inset(list.field->bevel + 2);
    // The text is cut to the whole characters that fit: a width of 100 with characters 8 wide
    // would leave 12.
    drawText(screen, list.rows[row].substr(0, (area.x2 - area.x1) / wdth),
             {area.x1, area.y1 + row * kRowHeight}, colour, background);
}

// A pointer at rest leaves the highlight where the keys have put it.
int FocusRow(RowList& list, KeyCode code) {
    const int last = static_cast<int>(list.rows.size()) - 1;
    const Point at = pointerPosition();
    // The position is stored on each call, also when a key decides, so that a movement made along
    // with a key press does not count again on the next call.
    const bool moved = std::exchange(list.pointerWas, at) != at;
    switch (code) {
        // With no highlight yet, ShadowRow is -1 and the down key leads to row 0.
        case host::kDown: return list.ShadowRow < last ? list.ShadowRow + 1 : list.ShadowRow;
        case host::kUp: return list.ShadowRow > 0 ? list.ShadowRow - 1 : list.ShadowRow;
        case host::kHome: return 0;
        case host::kEnd: return last;
        default: break;
    }
    const int row = (at.y - list.field->area.y1) / kRowHeight;
    // A pointer below the last row leaves the highlight alone.
    return moved && list.field->area.holds(at) && row <= last ? row : list.ShadowRow;
}

}  // namespace

void DispleyNames(RowList& list, std::vector<std::string> rows) {
    const HiddenPointer hidden;
    list.rows = std::move(rows);
    fill(screen, list.field->area.inset(list.field->bevel + 1), kWhite);
    for (int row = 0; row < std::ssize(list.rows); ++row) drawRow(list, row, kBlack, kWhite);
}

void HighlightRow(RowList& list, int row) {
    if (list.rows.empty()) return;
    // After a shorter list has been shown, the old row may no longer exist, and then there is
    // nothing to restore.
    if (const auto old = highlightedRow(list)) drawRow(list, *old, kBlack, kWhite);
    // A row beyond the end becomes the last one: asking for 7 of 5 rows highlights row 4.
    list.ShadowRow = std::min(row, static_cast<int>(list.rows.size()) - 1);
    drawRow(list, list.ShadowRow, kWhite, kBlue);
}

void followFocus(RowList& list, KeyCode code) {
    if (list.rows.empty()) return;
    if (const int row = FocusRow(list, code); row != list.ShadowRow) HighlightRow(list, row);
}

std::optional<int> highlightedRow(const RowList& list) {
    const bool shown = list.ShadowRow >= 0 && list.ShadowRow < std::ssize(list.rows);
    return shown ? std::optional(list.ShadowRow) : std::nullopt;
}

}  // namespace photometer::common
