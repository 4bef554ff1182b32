/*
 * Gives every byte its time of arrival when it is put on the line, and hands it out once that time
 * has come. freeAt_ is the end of the last byte or silence, so messages queue behind each other.
 */
#include "sim/wire.h"

#include <algorithm>

namespace photometer::sim {
namespace {

constexpr Duration kTenBitsAtOneBaud = std::chrono::seconds(10);

}  // namespace

void Wire::setSpeed(int baud) {
    baud_ = baud;
}

void Wire::put(std::string_view message, Duration now) {
    const Duration start = std::max(now, freeAt_);
    for (long count = 1; const char value : message) {
        // Counted from the start, so the rounding of one byte's time does not add up over a
        // message. At 9600 baud a byte takes about 1.04 ms.
        freeAt_ = start + kTenBitsAtOneBaud * count / baud_;
        bytes_.push_back({freeAt_, value, count++ == std::ssize(message)});
    }
}

void Wire::occupy(long bytes, Duration now) {
    freeAt_ = std::max(now, freeAt_) + kTenBitsAtOneBaud * bytes / baud_;
}

std::string Wire::take(Duration now) {
    std::string arrived;
    // Arrivals never decrease along the queue, so the first byte still due ends the search.
    for (; !bytes_.empty() && bytes_.front().arrival <= now; bytes_.pop_front())
        arrived += bytes_.front().value;
    return arrived;
}

std::optional<Duration> Wire::nextByte() const {
    return bytes_.empty() ? std::nullopt : std::optional(bytes_.front().arrival);
}

std::optional<Duration> Wire::nextWholeMessage() const {
    const auto last = std::ranges::find_if(bytes_, &Byte::endsMessage);
    return last == bytes_.end() ? std::nullopt : std::optional(last->arrival);
}

std::optional<Duration> earlier(std::optional<Duration> a, std::optional<Duration> b) {
    // An empty optional compares less than any time, so a plain min would lose the one that is
    // set.
    return a && b ? std::min(a, b) : a ? a : b;
}

}  // namespace photometer::sim
