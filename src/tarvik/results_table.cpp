/*
 * Shows the statistics as a grid that is painted in an off-screen bitmap and then copied to the
 * window. updateCells() compares `statistics` with `drawn`, which the cells already reflect, and
 * rewrites the cells whose counters differ; TableAndData() then copies the part that Xtable
 * selects. SetTableScreen() has to come first, because it creates the bitmap that the other
 * functions draw in.
 */
#include "tarvik/results_table.h"

#include <optional>

#include "common/live_view.h"
#include "common/preference_fields.h"
#include "host/clock.h"
#include "host/text.h"
#include "kit/painters.h"
#include "kit/time_of_day.h"
#include "tarvik/statistics.h"

namespace photometer::tarvik {
namespace {

using namespace kit;
using host::format;

// The grid's lines. Two that touch make a black rule between blocks; single grey ones divide the cells.
constexpr std::array VXT{0,   1,   19,  20,  100, 180, 230, 231, 311, 391,  441, 491,
                         492, 572, 652, 702, 752, 753, 833, 913, 963, 1013, 1014};
// VYT and CTV run parallel to VXT: the top and the colour of each vertical line. Lines that start
// at 20 leave the title row undivided, so that a block's title can span its columns.
constexpr std::array VYT{0, 0, 20, 20, 20, 20, 0, 0, 20, 20, 20, 0, 0, 20, 20, 20, 0, 0, 20, 20, 20, 0, 0};
constexpr std::array CTV{0, 0, 0, 0, 8, 8, 0, 0, 8, 8, 8, 0, 0, 8, 8, 8, 0, 0, 8, 8, 8, 0, 0};
constexpr std::array HYT{0, 1, 19, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 241};
constexpr std::array CTH{0, 0, 0, 0, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 0, 0};

constexpr int kTableWidth = VXT.back() + 5;
constexpr int kStatusLineTop = 253;
constexpr int kFirstFilterRow = 4;
constexpr int kLetterColumn = 1;
// The first column of each block.
constexpr int kStarColumn = 3;
// Indexed by channel, not by place on the screen: Channel 3 stands between the other two, so index
// 1 begins at column 17 (x 753) and index 2 at column 12 (x 492).
constexpr link::PerChannel<int> average_column{7, 17, 12};

constexpr Label table_text[] = {
    {{25, 6}, " Star"},      {{36, 26}, "n,(1/s)"},   {{136, 26}, "N"},        {{195, 26}, "SD"},  //
    {{256, 6}, "Channel 1"}, {{247, 26}, "n,(1/s)"},  {{347, 26}, "N"},        {{409, 26}, "sd"},
    {{450, 26}, "T,(s)"},    {{517, 6}, "Channel 3"}, {{508, 26}, "n,(1/s)"},  {{608, 26}, "N"},
    {{670, 26}, "sd"},       {{711, 26}, "T,(s)"},    {{778, 6}, "Channel 2"}, {{769, 26}, "n,(1/s)"},
    {{869, 26}, "N"},        {{931, 26}, "sd"},       {{972, 26}, "T,(s)"}};

common::Viewport view;
Bitmap Table;
int Xtable = 0;  // how far it has been dragged

Statistics drawn;  // what the cells hold
std::optional<double> timeLeft;

// Wipes the titles and the filter letters along with the numbers, so ReSetTableScreen() has to
// write them again.
void DrawnTable() {
    clear_to_color(Table.get(), kWhite);
    for (std::size_t i = 0; i < HYT.size(); ++i) hline(Table.get(), VXT.front(), HYT[i], VXT.back(), CTH[i]);
    for (std::size_t i = 0; i < VXT.size(); ++i) vline(Table.get(), VXT[i], VYT[i], HYT.back(), CTV[i]);
}

// Replaces what the area held. Text beyond its edge is cut off.
void writeInto(Rect area, int indent, const std::string& text) {
    set_clip_rect(Table.get(), area.x1, area.y1, area.x2, area.y2);
    fill(Table.get(), area, kWhite);
    drawText(Table.get(), text, {area.x1 + indent, area.y1 + 6}, kBlack);
    // Opens the whole bitmap again; otherwise the next lines and titles would be cut to this one
    // area.
    set_clip_rect(Table.get(), 0, 0, Table->w - 1, Table->h - 1);
}

// Keeps the text off the grid's lines. Column 7 with filter 2 is row 6, which gives x 232 to 309
// and y 81 to 98, between the lines at 231, 311, 80 and 100.
void DrawnInTable(int column, int filter, int indent, const std::string& text) {
    const int row = kFirstFilterRow + filter;
    writeInto({VXT[column] + 1, HYT[row] + 1, VXT[column + 1] - 2, HYT[row + 1] - 2}, indent, text);
}

void DrawnBelowTable(int x, const std::string& text) {
    writeInto({x, kStatusLineTop, x + 199, kStatusLineTop + 19}, 1, text);
}

void writeCells(int column, int filter, std::initializer_list<std::string> texts) {
    for (const std::string& text : texts) DrawnInTable(column++, filter, 1, text);
}

void updateCells() {
    for (int f = 0; f < link::kWheelPositions; ++f) {
        for (int channel = 0; channel < link::kChannels; ++channel) {
            const ChannelSums& sums = statistics.channels[channel][f];
            // The number of exposures decides, not the values: a new exposure that leaves the
            // average as it was still rewrites the row.
            if (sums.Number == drawn.channels[channel][f].Number) continue;
            writeCells(average_column[channel], f,
                       {format("%9.1f", sums.Average), format("%9ld", sums.Suma),
                        format("%6.3f", sums.relativ_sigma), format("%5.1f", sums.Integration)});
        }
        const StarValues& star = statistics.star[f];
        if (star.updates == drawn.star[f].updates) continue;
        writeCells(kStarColumn, f,
                   {format("%9.1f", star.AverageStar), format("%9ld", star.SumaStar),
                    format("%f", star.statistic_accuracy)});
    }
    if (statistics.time_number != drawn.time_number) {
        // Goes before the mean time: this area runs from x 0 to 199, and would wipe the text that
        // starts at 50.
        DrawnBelowTable(0, statistics.inMainSeries ? "W" : "A");
        DrawnBelowTable(50, "Mean time: " + hourToStr(statistics.time_mean));
    }
    // Has no counter to compare, so it is rewritten on each call from the first noteTimeLeft()
    // until ReSetTableScreen() resets it.
    if (timeLeft) DrawnBelowTable(300, format("Time left: %0.1f(s)", *timeLeft));
    drawn = statistics;
}

void clearView() {
    const auto [x, y] = view.corner;
    fill(screen, {x, y, x + view.width, y + view.height}, kWhite);
}

}  // namespace

void SetTableScreen(const Window* window) {
    view = common::largeViewport(*window);
    Table = blankBitmap(kTableWidth, view.height, kWhite);
    ReSetTableScreen();
}

void ReSetTableScreen() {
    // Takes the present counters as already drawn, so updateCells() passes over the emptied cells
    // until their counters change.
    drawn = statistics;
    timeLeft.reset();
    DrawnTable();
    TableText(Table.get(), table_text);
    DispleyActivFilter();

    const HiddenPointer hidden;
    clearView();
    TableAndData();
}

void TableAndData() {
    updateCells();
    const HiddenPointer hidden;
    blit(Table.get(), screen, Xtable, 0, view.corner.x, view.corner.y, view.width, view.height);
}

void DispleyActivFilter() {
    for (int f = 0; f < link::kWheelPositions; ++f) {
        DrawnInTable(kLetterColumn, f, 5, common::letterFields[f].text.str());
    }
}

void noteTimeLeft(double seconds) {
    timeLeft = seconds;
}

// Keeps control until the left button is released, and redraws only when the pointer has moved
// sideways.
int MarkerPosition(Window* /*window*/) {
    const ShownPointer shown;
    int heldAt = host::pointer().x;
    for (host::Pointer pointer = host::pointer(); pointer.leftHeld; pointer = host::pointer()) {
        if (pointer.x != heldAt) {
            const HiddenPointer hidden;
            // The table follows the hand: from 0, a move of 30 pixels to the left makes Xtable 30,
            // and the copy then starts at the bitmap's x 30.
            Xtable -= pointer.x - heldAt;
            heldAt = pointer.x;
            // After a drag the bitmap need not cover the whole viewport, and the old picture would
            // stay where it does not.
            clearView();
            TableAndData();
        }
        host::idle();
    }
    return 1;
}

}  // namespace photometer::tarvik
