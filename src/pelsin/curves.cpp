/*
 * Turns stored counts into rows of a graph and keeps the state of the plot in lightCurves. For
 * drawing, a word goes through transformed, which may subtract Ch3 and then divide by Ch2, and
 * then through rowOf. Both corrections remember counts between calls, so their results depend on
 * the order of the words. CalculateSD bypasses them and reads the stored counts. SetPlotParam must
 * follow a change of zoom or filter count, as the marker's offset uses its steps.
 */
#include "pelsin/curves.h"

#include <algorithm>
#include <cmath>

#include "common/data_ring.h"
#include "common/sensitivity.h"
#include "host/text.h"

namespace photometer::pelsin {
namespace {

using common::qplot;
using link::countOf;
using link::DataWord;

constexpr double sky_zero = 0x7FFFFF;  // where a difference of zero lies in the 24 bits of a count

// The last values met of Ch3 and of Ch2. They carry over, for a series that lacks the channel.
int Yb = 0;
int Y2 = 0;

constexpr CurveLooks builtInLooks() {
    CurveLooks looks{};
    for (int number = 0; auto& channel : looks) {
        for (CurveLook& look : channel) look.curve_colour = number++ % kColours;
    }
    return looks;
}

// The value wraps within the count's bits, and never reaches the curve's.
DataWord withCount(DataWord word, double value) {
    // Casting a double beyond the 64-bit range is undefined, and this limit lies just below it.
    // Infinity and NaN, from a division by zero, also fail the comparison and become 0.
    constexpr double kLargest = 9e18;
    return link::dataWord(link::curveOf(word),
                          std::abs(value) < kLargest ? static_cast<std::int64_t>(value) : 0);
}

DataWord SkySubtraction(DataWord word) {
    if (link::channelOf(word) == link::kCh3) {
        Yb = countOf(word);
        return word;
    }
    // A count of 5000, a sensitivity of 2 and a Ch3 count of 300 give 2200 above sky_zero, which
    // leaves room for negative differences.
    return withCount(word,
                     std::floor(countOf(word) / common::sensitiv[link::channelOf(word)]) - Yb + sky_zero);
}

DataWord ChannelDevide(DataWord word) {
    if (link::channelOf(word) == link::kCh2) Y2 = countOf(word);
    if (link::channelOf(word) != link::kCh1 || Y2 == 0) return word;
    const double zero = lightCurves.sky_on ? sky_zero : 0;
    return withCount(word, (countOf(word) - zero) / (Y2 - zero) * lightCurves.mean_ch2 + zero);
}

void loadLook(std::string_view line, CurveLook& look) {
    std::vector<int> values;
    for (const std::string_view word : host::words(line)) {
        const auto value = host::leadingInt(word);
        if (!value) break;
        values.push_back(*value);
    }
    if (values.size() < 5) return;
    look = {.curve_scale = std::clamp(values[0], kLeastScale, kMostScale),
            .curve_shift = std::clamp(values[1], 0, kGraphRows - 1),
            .curve_colour = std::clamp(values[2], 0, kColours - 1),
            .curve_activ = values[3] != 0,
            .curve_size = std::clamp(values[4], 0, kLargestPoint)};
}

}  // namespace

LightCurvePlot lightCurves{builtInLooks()};
CurveLooks editedCurves = builtInLooks();

void GetRollAndMag() {
    editedCurves = lightCurves.curves;
}

void SetRollAndMag() {
    lightCurves.curves = editedCurves;
}

void SetPlotParam() {
    const int zoom = lightCurves.expand;
    // With 4 filters, zoom -2 puts 4 * 3 = 12 groups into one pixel, and zoom 2 gives 4 groups 3
    // pixels. The minimum of 1 keeps QQplot from a remainder by zero.
    lightCurves.groupsPerStep = std::max(1, qplot.filters) * (zoom < 0 ? 1 - zoom : 1);
    lightCurves.pixel_step = zoom > 0 ? zoom + 1 : 1;
}

std::int64_t offsetOfRightEdge() {
    return lightCurves.DXScale + lightCurves.freez_scale;
}

std::int64_t offsetOfMarker() {
    const int step = lightCurves.pixel_step;
    const int marker_scale = (lightCurves.markerDistance * lightCurves.groupsPerStep + step - 1) / step;
    return offsetOfRightEdge() + marker_scale;
}

DataWord transformed(DataWord word) {
    // The subtraction comes first, because the division expects counts that already carry the
    // sky_zero offset.
    if (lightCurves.sky_on) word = SkySubtraction(word);
    return lightCurves.divide_on ? ChannelDevide(word) : word;
}

int rowOf(DataWord word, const CurveLook& look) {
    const std::int64_t count = countOf(word);
    const std::int64_t scaled =
        look.curve_scale >= 0 ? count >> look.curve_scale : count << -look.curve_scale;
    // A count of 200000 with scale 8 and shift 10 gives 781 + 10 = 791, which wraps to 23 and
    // lands in row 232.
    return kGraphRows - 1 - static_cast<int>((scaled + look.curve_shift) % kGraphRows);
}

Deviation CalculateSD(int curve) {
    int N_sd = 0;
    double Mean_sd = 0;
    double SQMean_sd = 0;
    for (std::int64_t item = qplot.items - 1 - offsetOfMarker(); N_sd < lightCurves.sd_points; --item) {
        const auto group = common::groupAt(item);
        if (!group) break;
        for (int k = 1; k <= qplot.channels; ++k) {
            if (link::curveOf((*group)[k]) != curve) continue;
            const double count = countOf((*group)[k]);
            ++N_sd;
            Mean_sd += count;
            SQMean_sd += count * count;
        }
    }
    if (Mean_sd <= 0) return {};
    // Mean_sd is still a sum here. Counts of 90 and 110 give 2 * 20200 / 40000 - 1 = 0.01, so 10
    // percent. Rounding may take equal counts just below zero, hence the max before the root.
    return {Mean_sd / N_sd, 100 * std::sqrt(std::max(0.0, N_sd * SQMean_sd / (Mean_sd * Mean_sd) - 1))};
}

void LoadPlot(host::TextReader& file) {
    for (auto& channel : lightCurves.curves) {
        for (CurveLook& look : channel) loadLook(file.line().value_or(""), look);
    }
    GetRollAndMag();
}

void SavePlot(std::string& file) {
    for (const auto& channel : lightCurves.curves) {
        // The bindings follow the order of CurveLook's fields, and loadLook reads the numbers back
        // by position, so all three must change together.
        for (const auto& [scale, shift, colour, activ, size] : channel) {
            file += host::format("%d %d %d %d %d\n", scale, shift, colour, activ, size);
        }
    }
}

}  // namespace photometer::pelsin
