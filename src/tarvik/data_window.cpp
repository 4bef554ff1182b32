/*
 * Redraws the list of exposures from the shared ring of data, working from the newest group at the
 * bottom back to older ones above.
 */
#include "tarvik/data_window.h"

#include "common/data_ring.h"
#include "common/live_view.h"
#include "common/preference_fields.h"
#include "host/text.h"
#include "link/status_box.h"
#include "tarvik/main_screen.h"

namespace photometer::tarvik {
namespace {

using namespace kit;
using common::qplot;

void PutData(BITMAP* datawin, link::DataWord word, int y) {
    drawText(datawin, host::format("%c:%8d", common::FilterABR(word), link::countOf(word)),
             {common::valueColumnOf(word), y}, kBlack);
}

void QQplotData(BITMAP* datawin) {
    std::int64_t item = qplot.items - 1;
    // Ten rows of 11 pixels, from y = 99 up to y = 0. The list stops early when groupAt() has no
    // more to give.
    for (int y = 99; y >= 0; y -= 11) {
        const auto group = common::groupAt(item--);
        if (!group) break;
        common::PutTime(datawin, *group, {2, y});
        // The channels' words start at index 1 of the group.
        for (int k = 1; k <= qplot.channels; ++k) PutData(datawin, (*group)[k], y);
    }
}

}  // namespace

void DrawData() {
    common::redrawView(common::SetDataWin(output_2), "graph data error", [](BITMAP* datawin) {
        QQplotData(datawin);
        // Drawn last, so it lies over the list.
        link::drawInterruption(datawin);
    });
}

}  // namespace photometer::tarvik
