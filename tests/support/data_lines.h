#pragma once

#include <string>
#include <vector>

#include "common/preference_fields.h"
#include "host/text.h"
#include "kit/time_of_day.h"
#include "link/status.h"
#include "support/night.h"

// The lines, one for each exposure, in Tarvik's results and in the data sets of both programs.
namespace photometer::test {

using DataLines = std::vector<std::string>;

// What is to be saved of an exposure, by the clock setting and the filter letters of this moment.
inline std::string dataLineOf(const sim::Box::Exposure& exposure) {
    const int time = static_cast<int>((exposure.ticks * 2048L + 9999) / 10000) + link::photo_status.syncTime;
    std::string line = inPelsin() ? host::format("%3c%15.6f", common::fname[exposure.position], time / 1000.0)
                                  : host::format("%15s", kit::hourToStr(time).c_str());
    for (int channel = 0; channel < 3; ++channel) {
        if ((exposure.channelMask >> channel & 1) == 0) continue;
        const int filter = channel == 2 ? (exposure.position + 9) % 10 : exposure.position;
        if (!inPelsin()) line += host::format("%3c", common::fname[filter]);
        line += host::format("%15u", exposure.counts[channel]);
    }
    return line;
}

// One entry for each run in the file, which must hold as many lines as it announces.
inline std::vector<DataLines> runsSavedIn(const std::string& path) {
    std::vector<DataLines> runs;
    const std::vector<std::string> lines = linesOf(path);
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (!line->starts_with("channels ")) continue;
        const auto end =
            std::find_if(line, lines.end(), [](const auto& text) { return text.starts_with('#'); });
        runs.emplace_back(line + 1, end);
        EXPECT_EQ(host::words(*line).back(), std::to_string(runs.back().size())) << path;
    }
    return runs;
}

}  // namespace photometer::test
