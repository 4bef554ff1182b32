/*
 * Lays out the tables of the set-up, the new repetitions and the channels as lines of text, and
 * passes them to link::showListing(). Nothing is changed on the way, so the listing shows the
 * values at the moment of the call.
 */
#include "tarvik/activity_window.h"

#include "host/text.h"
#include "link/info_windows.h"
#include "link/status.h"
#include "tarvik/results_file.h"
#include "tarvik/setup.h"
#include "tarvik/statistics.h"

namespace photometer::tarvik {
namespace {

// Ten numbers, two characters apart; a longer one is overwritten by the next.
std::string row(const auto& table) {
    std::string text;
    for (std::size_t i = 0; i < link::kWheelPositions; ++i) {
        // Cuts off what the last number wrote beyond its two characters: 1 and 2 give " 1 2 ", but
        // 12 and 3 give " 1 3 ".
        text.resize(2 * i);
        // A table with fewer than ten entries is filled up with zeros. Only the low byte is shown,
        // as a signed number, so 200 appears as -56.
        text += host::format(" %d ", i < table.size() ? static_cast<std::int8_t>(table[i]) : 0);
    }
    return text;
}

}  // namespace

void ShowActivity() {
    const PerFilter<int> unused{};  // only the star's repetitions are ever worked out anew
    const std::string lines[] = {
        row(setup.activ_filter_index_S),
        row(setup.activ_filter_index_B),
        row(setup.activ_filter_index_T),
        row(setup.activ_filter_index),
        host::format(" filters %d  channels %d", setup.Nfilter(), link::Nchanel),
        "",
        "",
        "Iterations :",
        "",
        row(setup.exposure_S),
        row(setup.exposure_B),
        row(setup.exposure_T),
        "",
        row(new_exposure_S),
        row(unused),
        row(unused),
        "",
        "Writing :",
        row(setup.activ_filter_wr),
        "",
        host::format("  %d  %d %d", channelsAtGo[0], channelsAtGo[1], channelsAtGo[2]),
    };
    link::showListing(75, lines);
}

}  // namespace photometer::tarvik
