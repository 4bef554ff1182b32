#pragma once

#include <array>
#include <cstdint>

// What one exposure leaves behind.
namespace photometer::link {

inline constexpr int kChannels = 3;
enum Channel { kCh1, kCh2, kCh3 };

// Of a filter wheel or an aperture wheel.
inline constexpr int kWheelPositions = 10;

template <typename Value>
using PerChannel = std::array<Value, kChannels>;
template <typename Value>
using PerFilter = std::array<Value, kWheelPositions>;

// The channel in bits 28 to 31, the filter in bits 24 to 27, and below them the count.
using DataWord = std::uint32_t;

inline constexpr int kCountMask = 0xFFFFFF;

// The top byte of a word, which tells its curve.
constexpr int curveId(int channel, int filter) {
    return channel << 4 | filter;
}

constexpr DataWord dataWord(int curve, std::int64_t count) {
    return static_cast<DataWord>(curve) << 24 | static_cast<DataWord>(count & kCountMask);
}

constexpr int curveOf(DataWord word) {
    return static_cast<int>(word >> 24);
}

constexpr int channelOf(DataWord word) {
    return curveOf(word) >> 4;
}

constexpr int filterOf(DataWord word) {
    return curveOf(word) & 0x0F;
}

constexpr int countOf(DataWord word) {
    return static_cast<int>(word & kCountMask);
}

// The time word, then one word for each channel in use, in ascending order.
using DataGroup = std::array<DataWord, 1 + kChannels>;

// A time word holds milliseconds of the day. They run on past midnight, and are -1 at the very start of
// a clock that was never set.
constexpr int timeOf(DataWord word) {
    return static_cast<int>(word);
}

// The filter that a channel looks through at each position of the wheel: Ch3 sees the neighbouring one.
inline constexpr PerChannel<PerFilter<int>> filter_mask{
    {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {9, 0, 1, 2, 3, 4, 5, 6, 7, 8}}};

}  // namespace photometer::link
