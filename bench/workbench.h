#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "host/serial_line.h"

// The benchmarks run the programs' own code after their own start-up: in a real window, with the device
// thread, in a copy of starter/. Each gives its result as a ratio, so that machines can be compared.
namespace photometer::bench {

// Opens the interface port at 115200 baud on this line, in place of the last one.
void linkTo(std::shared_ptr<host::SerialLine> line);

// Floods the port with three-channel records, and calls the main loop's step until all are stored.
void takeInRecords(benchmark::State& state, void (*accumulate)());

// The least of several tries, as the one that other programs disturbed least.
double secondsFor(const auto& work) {
    std::chrono::duration<double> best = std::chrono::hours(1);
    for (int i = 0; i < 7; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        best = std::min<decltype(best)>(best, std::chrono::steady_clock::now() - start);
    }
    return best.count();
}

// For a benchmark that does its own timing.
inline void runOnce(benchmark::internal::Benchmark* registered) {
    registered->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

}  // namespace photometer::bench
