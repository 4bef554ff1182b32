/*
 * Checks and stores the table that the box repeats, one row of 18 lower-case hexadecimal digits at
 * a time.
 */
#include "sim/cycle.h"

#include "sim/digits.h"

namespace photometer::sim {

bool Cycle::take(std::string_view row) {
    constexpr std::size_t kMostRows = 40;
    if (row.size() != 18 || row.find_first_not_of("0123456789abcdef") != row.npos) return false;
    const auto field = [row](std::size_t at, std::size_t digits) {
        return fromHex(row.substr(at, digits)).value_or(0);
    };
    const auto small = [&field](std::size_t at, std::size_t digits) {
        return static_cast<int>(field(at, digits));
    };

    // This comes before the other checks, so even a rejected row 0 discards the old table.
    if (field(16, 2) == 0) forget();
    const bool inTurn = field(16, 2) == steps_.size() && steps_.size() < kMostRows;
    if (!inTurn || small(0, 2) > Step::kMove || small(2, 1) > 9 || small(3, 1) > 9) return false;
    // Digits 0-1 hold the kind, 2 and 3 the wheels, 4-5 the repetitions, 6-15 the ticks and 16-17
    // the row number.
    steps_.push_back(
        {static_cast<Step::Kind>(small(0, 2)), small(2, 1), small(3, 1), small(4, 2), field(6, 10)});
    return true;
}

// Needs at least one row between two boundaries.
bool Cycle::isComplete() const {
    return steps_.size() > 2 && steps_.front().kind == Step::kBoundary &&
           steps_.back().kind == Step::kBoundary;
}

}  // namespace photometer::sim
