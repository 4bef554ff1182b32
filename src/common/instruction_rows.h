#pragma once

#include <climits>
#include <span>

#include "link/commands.h"

// The table that programs one observing cycle into the box. A row reads: '0', its kind, the targets of filter
// wheels B and A, two digits of repetitions, ten of 1.25 MHz ticks, two of its own number, and 'i'.
namespace photometer::common {

inline constexpr int kMostRepetitions = 255;
inline constexpr int kTicksPerMillisecond = 1250;
inline constexpr int kLongestMove = INT_MAX / kTicksPerMillisecond;  // in ms

// The rows of the last build. It begins with a sample of 22.
std::span<const link::InstructionLine> instructios();

// Builds the table anew, for the channels in use. Numbers are held to what their digits can say.
class InstructionWriter {
public:
    // A cycle begins and ends with one of these.
    void boundary();
    void expose(int repetitions, int ticks);
    void move(int from, int to);

    std::span<const link::InstructionLine> rows() const { return instructios().first(count_); }

private:
    void add(char kind, int wheelB, int wheelA, int repetitions, int ticks);

    int count_ = 0;
};

int exposureTicks(double seconds);
bool fitsInRow(double seconds);
int moveTicks(int from, int to);

}  // namespace photometer::common
