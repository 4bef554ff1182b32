/*
 * Measures how fast pelsin takes in records, how much memory a series of five million adds, and
 * how much slower the widest graph is drawn when the ring is too small for the series. The cases
 * share the program's global state, so their order matters: the memory case adds to the series
 * that the first one began, while the redraw case begins its own.
 */
#include <sys/resource.h>

#include "common/configuration.h"
#include "common/data_ring.h"
#include "common/preference_fields.h"
#include "pelsin/curves.h"
#include "pelsin/graph.h"
#include "pelsin/preferences.h"
#include "pelsin/run_control.h"
#include "pelsin/series.h"
#include "workbench.h"

namespace photometer::bench {
namespace {

constexpr int kLongSeries = 5'000'000;

// All ten filters, so that the widest zoom shows as many records as it ever can.
void beginSeries(int ringWords, int blockWords) {
    pelsin::LoadPreferencis();
    for (kit::Window& mark : common::filterMarks) mark.state = 1;
    common::QQinit(ringWords, blockWords);
    pelsin::beginSeries();
}

// Calls storeGroup directly, without the port. As i % 10 changes with each record, the ten filters
// get equal shares.
void recordLongSeries() {
    for (int i = 0; i < kLongSeries; ++i) {
        const auto word = [i](int channel) {
            return link::dataWord(link::curveId(channel, i % 10), 4000 + i % 997);
        };
        pelsin::storeGroup({static_cast<link::DataWord>(i), word(0), word(1), word(2)});
    }
}

// On Linux ru_maxrss is in kilobytes and is a peak that never falls, so memory used earlier by a
// larger ring would hide the growth.
double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void PelsinTakesInRecords(benchmark::State& state) {
    const common::BufferSizes builtIn;
    beginSeries(builtIn.ring, builtIn.block);
    takeInRecords(state, pelsin::accumulate);
}
BENCHMARK(PelsinTakesInRecords)->Apply(runOnce);

// The series goes on from the one above. This must come before the large ring below.
void MemoryOverALongSeries(benchmark::State& state) {
    state.counters["MB_before"] = peakMegabytes();
    for ([[maybe_unused]] const auto once : state) recordLongSeries();
    state.counters["MB_after"] = peakMegabytes();
}
BENCHMARK(MemoryOverALongSeries)->Apply(runOnce);

// With four words a record the series has 20,000,000 words. A ring of 1 << 25 (33,554,432) has
// room for them all, one of 1 << 14 (16,384) has not.
double widestRedraw(int ringWords) {
    beginSeries(ringWords, ringWords / 2);
    recordLongSeries();
    pelsin::lightCurves.expand = -pelsin::kWidestZoom;
    pelsin::SetPlotParam();
    return secondsFor(pelsin::DrawGraph);
}

void WidestZoomFromTheFile(benchmark::State& state) {
    for ([[maybe_unused]] const auto once : state) {
        const double fromRing = widestRedraw(1 << 25);
        state.counters["times_from_the_ring"] = widestRedraw(1 << 14) / fromRing;
        state.counters["from_the_ring_ms"] = fromRing * 1000;
    }
}
BENCHMARK(WidestZoomFromTheFile)->Apply(runOnce);

}  // namespace
}  // namespace photometer::bench
