/*
 * Runs the benchmarks inside the started program and can feed it records faster than a real line
 * would. main settles which devices the ports stand for, starts the program up, runs the
 * registered benchmarks and shuts down. A benchmark puts its own line on the port with linkTo;
 * takeInRecords does so with a Flood, refilled whenever the receive buffer runs low.
 */
#include "workbench.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "common/data_ring.h"
#include "common/start_up.h"
#include "host/clock.h"
#include "host/desktop.h"
#include "host/ports.h"
#include "host/text.h"
#include "link/box_run.h"
#include "link/port_dialog.h"
#include "support/folder.h"

namespace photometer::bench {
namespace {

using Seconds = std::chrono::duration<double>;
using Milliseconds = std::chrono::duration<double, std::milli>;

// A record is 30 characters with its line end, and a character takes ten bits on the wire: 115200
// / 10 / 30 = 384.
constexpr double kRecordsOnTheLine = 384;  // in a second, at 115200 baud

// A line without a speed limit.
struct Flood final : host::SerialLine {
    std::optional<std::string> open() override { return std::nullopt; }
    void close() override {}
    void setSpeed(int /*baud*/) override {}
    void setBreak(bool /*on*/) override {}
    std::size_t send(std::string_view bytes) override { return bytes.size(); }
    // Hands over a batch once; until the next refill, further calls get an empty string.
    std::string receive() override { return std::exchange(waiting, {}); }

    std::string waiting;
};

bool startUpQuietly() {
    // Keeps a duplicate of standard output, so that the benchmarks' report can go there again once
    // start-up's own output has been dropped.
    const int console = dup(STDOUT_FILENO);
    dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
    const bool started = common::startUp({});
    dup2(console, STDOUT_FILENO);
    return started;
}

}  // namespace

void linkTo(std::shared_ptr<host::SerialLine> line) {
    // Each call uses up one serial address and none is given back. Once they run out, at() throws,
    // which limits the number of links in one run.
    static std::size_t socketsUsed = 0;
    link::UnlinkAtExit();
    link::photo.base = host::kSerialAddresses.at(socketsUsed++);
    link::photo.divisor = 1;
    host::plugSerialLine(link::photo.base, std::move(line), "bench");
    host::connectUart(link::photo.base, link::photo.irq);
    link::SetSerialPort(&link::photo);
    link::SetNewIntrpHandler(&link::photo);
    link::ResetSerial(&link::photo);
}

void takeInRecords(benchmark::State& state, void (*accumulate)()) {
    constexpr int kBatches = 200;
    constexpr int kBatchSize = 2000;
    std::string batch;
    for (int i = 0; i < kBatchSize; ++i) {
        batch += host::format("h%d%d%06X%06X%06X%08X\n", i % 2, i % 2, 150 + i % 31, 3000 + i % 97,
                              5000 + i % 211, i);
    }
    const auto flood = std::make_shared<Flood>();
    linkTo(flood);
    link::countingBegan(link::kDone);

    const host::Duration start = host::now();
    host::Duration shown = start;
    host::Duration mostBehind{};
    for ([[maybe_unused]] const auto once : state) {
        const std::int64_t goal = common::qplot.items + kBatches * kBatchSize;
        for (int sent = 0; common::qplot.items < goal; host::idle()) {
            // Refills only while less than a quarter of the buffer is waiting. The && keeps sent
            // from counting other passes; after 200 refills the loop only drains what is left.
            if (link::photo.waiting < link::photo.size() / 4 && sent++ < kBatches) {
                // With interrupts off, the batch is set and taken up in one step.
                const host::InterruptsOff off;
                flood->waiting = batch;
                host::serviceLines();
            }
            accumulate();
            // A clear redraw flag means that the graph has caught up, so mostBehind is the longest
            // time between two such moments.
            if (!common::qplot.redraw)
                mostBehind = std::max(mostBehind, host::now() - std::exchange(shown, host::now()));
        }
    }
    link::runGivenUp();
    state.counters["times_the_line"] =
        kBatches * kBatchSize / Seconds(host::now() - start).count() / kRecordsOnTheLine;
    state.counters["screen_behind_ms"] = Milliseconds(mostBehind).count();
}

}  // namespace photometer::bench

int main(int argc, char* argv[]) {
    using namespace photometer;
    benchmark::Initialize(&argc, argv);
    // Has to come before start-up, so that port settings from the caller's environment do not
    // reach the program.
    for (std::size_t number = 1; number <= host::kSerialAddresses.size(); ++number) {
        unsetenv(host::format("PHOTOMETER_COMM%zu", number).c_str());
    }
    setenv("PHOTOMETER_LPT1", "sim:camera", 1);

    const test::ObservingFolder folder;
    const host::Desktop desktop;
    if (!bench::startUpQuietly()) return 1;
    benchmark::RunSpecifiedBenchmarks();
    common::shutDown();
}
