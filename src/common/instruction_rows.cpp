/*
 * Builds the text rows that program an observing cycle, and turns times into the ticks that they
 * hold. Writers share one table and fill it from row 0, so a new build overwrites the last one,
 * and a span taken earlier may dangle once the table has grown.
 */
#include "common/instruction_rows.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/configuration.h"
#include "host/text.h"
#include "link/status.h"

namespace photometer::common {
namespace {

// Rows that a shorter build does not reach stay as they were.
std::vector<link::InstructionLine> table{
    "000100000000000000i", "010001000000000001i", "021100000000000002i", "010001000000000003i",
    "022200000000000004i", "010001000000000005i", "023300000000000006i", "010001000000000007i",
    "024400000000000008i", "010001000000000009i", "02550000000000000Ai", "010001000000000001i",
    "026600000000000002i", "010001000000000003i", "027700000000000004i", "010001000000000005i",
    "028800000000000006i", "010001000000000007i", "029900000000000008i", "010001000000000009i",
    "02000000000000000Ai", "00010000000000000Bi"};

}  // namespace

std::span<const link::InstructionLine> instructios() {
    return table;
}

void InstructionWriter::add(char kind, int wheelB, int wheelA, int repetitions, int ticks) {
    if (count_ == std::ssize(table)) table.emplace_back();
    // The numbers are hexadecimal: three repetitions of 1250 ticks as row 1 give
    // "01000300000004e201i". Clamping keeps each field at its width, on which the places of all
    // later digits depend.
    table[count_] = host::format("0%c%d%d%02x%010x%02xi", kind, wheelB, wheelA,
                                 std::clamp(repetitions, 0, kMostRepetitions), std::max(0, ticks), count_);
    ++count_;
}

void InstructionWriter::boundary() {
    add('0', 0, 1, 0, 0);
}

void InstructionWriter::expose(int repetitions, int ticks) {
    add('1', 0, 0, repetitions, ticks);
}

void InstructionWriter::move(int from, int to) {
    const auto used = link::channelsInUse();
    // Wheel B follows channel 2, wheel A channels 1 and 3. A wheel with no channel in use gets
    // target 0.
    add('2', used[link::kCh2] ? to : 0, used[link::kCh1] || used[link::kCh3] ? to : 0, 0,
        moveTicks(from, to));
}

int exposureTicks(double seconds) {
    // Rounded up, so that a fraction of a tick lengthens the exposure instead of being dropped.
    return host::saturate(std::ceil(seconds * link::kExposureTicksPerSecond));
}

bool fitsInRow(double seconds) {
    return seconds * link::kExposureTicksPerSecond <= INT_MAX;
}

int moveTicks(int from, int to) {
    return hard_delay(from, to) * kTicksPerMillisecond;
}

}  // namespace photometer::common
