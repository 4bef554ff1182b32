#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "link/data_group.h"

// The stored series: its groups back to back, as a stream of words. The newest are in a ring in memory,
// the older ones in the data file. Nothing is lost when the disk fails: what the ring would overwrite
// before it has been written stays in memory until it can be.
namespace photometer::common {

struct PlotRecord {
    std::int64_t items = 0;               // groups stored
    int channels = link::kChannels;       // a group has one word more
    int filters = link::kWheelPositions;  // wheel positions in a cycle
    bool redraw = true;                   // the screen is behind
};

extern PlotRecord qplot;

inline std::int64_t storedGroups() {
    return qplot.items;
}

inline void requestRedraw() {
    qplot.redraw = true;
}

// False when there is no memory for the ring. `words` is a power of two.
bool QQinit(int words, int block);

// Opens an empty data file. One that holds anything becomes the backup first.
bool FileOpen();
// Empties the store and begins a new data file.
void ReInstalPlot();

void QQadd(const link::DataGroup& group);
// After each group: writes the blocks that are full, and with blocks the first group at once. When that
// begins to fail, the user is told once.
void QQwrt();
// Writes all that is pending. False when the data file does not hold the whole series afterwards.
[[nodiscard]] bool QQfls();
// The same, telling the user as QQwrt does.
void flushOrWarn();

// Puts the groups that `next` yields in place of the series, and leaves the backup alone. When they cannot
// be written, returns false and changes nothing.
bool replaceSeries(int channels, const std::function<std::optional<link::DataGroup>()>& next);

// Counted from the first of the series. Nothing for a group that is not there or cannot be read back.
std::optional<link::DataGroup> groupAt(std::int64_t item);
std::int64_t bytesStored();

}  // namespace photometer::common
