/*
 * Draws the series from the data ring in two views, as curves and as a table. Both count groups
 * back from the newest, using the offsets from curves.cpp, so scrolling, freezing and the marker
 * act on them together. The curves show transformed words, while the table and the deviation use
 * the stored counts. MarkerPosition only stores the marker's distance and requests a redraw, and
 * the drawing functions read it from lightCurves.
 */
#include "pelsin/graph.h"

#include "common/data_ring.h"
#include "common/live_view.h"
#include "common/preference_fields.h"
#include "host/text.h"
#include "kit/events.h"
#include "kit/symbols.h"
#include "link/status_box.h"
#include "pelsin/curves.h"
#include "pelsin/main_screen.h"
#include "pelsin/selection.h"
#include "pelsin/series.h"

namespace photometer::pelsin {
namespace {

using namespace kit;
using common::qplot;
using link::DataWord;

void PutPixel(BITMAP* graph, int x, DataWord word) {
    const CurveLook& look = lookOf(lightCurves.curves, link::curveOf(word));
    if (look.curve_activ) plotPoint(graph, {x, rowOf(word, look)}, look.curve_colour, look.curve_size);
}

// Groups share a column by their numbers in the series, so they stay together while new ones arrive.
void QQplot(BITMAP* graph) {
    std::int64_t item = qplot.items - 1 - offsetOfRightEdge();
    for (int x = graph->w - 1; x > 0; --item) {
        const auto group = common::groupAt(item);
        if (!group) break;
        // Channels go downwards because transformed needs the Ch3 and Ch2 counts of this group
        // before it can correct Ch1.
        for (int k = qplot.channels; k >= 1; --k) PutPixel(graph, x, transformed((*group)[k]));
        // With 4 groups per step, items 11, 10, 9 and 8 share a column, and the step to the left
        // follows item 8. Testing the item's own number keeps these borders fixed when the newest
        // item changes.
        if (item % lightCurves.groupsPerStep == 0) x -= lightCurves.pixel_step;
    }
    vline(graph, graph->w - lightCurves.markerDistance, 0, kGraphRows - 1, kBlack);
}

void PutSD(BITMAP* graph, int curve) {
    // Looking for a curve that the series does not have would walk through all of it.
    const DataWord word = link::dataWord(curve, 0);
    const bool present =
        series().channels[link::channelOf(word)] && series().filters[link::filterOf(word)].used;
    // A curve that is not in the series shows the defaults, a mean of 0.0 and -1.000%.
    const Deviation deviation = present ? CalculateSD(curve) : Deviation{};
    drawText(graph, host::format("%10.1f %7.3f%%", deviation.Mean, deviation.percent), {440, 2}, kBlack);
}

std::string valueText(DataWord word) {
    if (!lightCurves.rate_on) return host::format("%10d", link::countOf(word));
    const int ticks = series().filters[link::filterOf(word)].ticks;
    const double rate = ticks > 0 ? link::countOf(word) * link::kExposureTicksPerSecond / ticks : 0.0;
    // A rate with more than eight digits before the point would outgrow the column, so its end is
    // cut off: 123456789.5 becomes "123456789.".
    return host::format("%10.1f", rate).substr(0, 10);
}

void PutData(BITMAP* datawin, DataWord word, int y) {
    const CurveLook& look = lookOf(lightCurves.curves, link::curveOf(word));
    drawText(datawin, valueText(word), {common::valueColumnOf(word), y},
             look.curve_activ ? look.curve_colour : kFace);
    drawText(datawin, {common::FilterABR(word)}, {5, y}, kBlack);
}

// False when there is no such group.
bool putRow(BITMAP* datawin, std::int64_t back, int y) {
    const auto group = common::groupAt(qplot.items - 1 - back);
    if (!group) return false;
    common::PutTime(datawin, *group, {22, y});
    for (int k = 1; k <= qplot.channels; ++k) PutData(datawin, (*group)[k], y);
    return true;
}

void QQplotData(BITMAP* datawin) {
    constexpr int kRowHeight = 10;
    int y = 90;
    if (!putRow(datawin, 0, y)) return;
    std::int64_t back = offsetOfMarker();
    // With the marker on the newest group, the list simply goes on with the one before it.
    // Otherwise a line takes up one row, and the list starts at the marker's group, leaving eight
    // rows instead of nine.
    if (back == 0) {
        back = 1;
    } else {
        y -= kRowHeight;
        hline(datawin, 5, y + 4, 375, kBlack);
    }
    for (y -= kRowHeight; y >= 0; y -= kRowHeight) putRow(datawin, back++, y);
}

}  // namespace

void DrawGraph() {
    common::redrawView(common::largeViewport(output_7), "graph error", [](BITMAP* graph) {
        QQplot(graph);
        link::drawInterruption(graph);
        if (lightCurves.sd_on) PutSD(graph, CFMASK());
    });
}

void DrawData() {
    common::redrawView(common::SetDataWin(output_2), "graph data error", QQplotData);
}

int MarkerPosition(Window* window) {
    const common::Viewport view = common::largeViewport(*window);
    // The clamp keeps the distance between 0 and the view's width, even with the pointer outside,
    // so the marker never points to groups newer than the right edge.
    const int markerX = std::clamp(pointerPosition().x - view.corner.x, 0, view.width);
    lightCurves.markerDistance = view.width - markerX;
    common::requestRedraw();
    return 1;
}

}  // namespace photometer::pelsin
