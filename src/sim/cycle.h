#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace photometer::sim {

// One row of the table that the box carries out, round and round.
struct Step {
    enum Kind { kBoundary, kExpose, kMove } kind;
    int wheelB;
    int wheelA;
    int repetitions;
    std::uint64_t ticks;  // of 1.25 MHz
};

class Cycle {
public:
    // The row is without its closing 'i'. Rows come in order, and number 0 begins a new table. False for one
    // that is malformed or out of turn.
    bool take(std::string_view row);
    void forget() { steps_.clear(); }

    bool isComplete() const;
    const std::vector<Step>& steps() const { return steps_; }

private:
    std::vector<Step> steps_;
};

}  // namespace photometer::sim
