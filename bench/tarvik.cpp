#include "tarvik/accuracy.h"
#include "tarvik/main_screen.h"
#include "tarvik/results_table.h"
#include "tarvik/run_control.h"
#include "tarvik/setup.h"
#include "workbench.h"

namespace photometer::bench {
namespace {

// In the main series, with its stop rule tested on every pass and never met.
void TarvikTakesInRecords(benchmark::State& state) {
    tarvik::SetTableScreen(&tarvik::output_7);
    tarvik::deriveSetup();
    tarvik::automaticSeriesEnded();
    tarvik::MaxTime = 1e9;
    takeInRecords(state, tarvik::accumulate);
}
BENCHMARK(TarvikTakesInRecords)->Apply(runOnce);

}  // namespace
}  // namespace photometer::bench
