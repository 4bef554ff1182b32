#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace photometer::host {

inline constexpr std::uint32_t kPageSize = 4096;

// This machine's figures in pages, each held to what 32 bits can show in bytes.
struct MemoryReport {
    std::uint32_t freePages;
    std::uint32_t lockablePages;
    std::uint32_t physicalPages;
    std::uint32_t linearPages;
    std::uint32_t swapPages;
};

std::optional<MemoryReport> memoryReport();

// Keeps what interrupt-time code touches out of the swap file, as far as the system allows.
void lockInMemory(const void* start, std::size_t size);

template <typename Thing>
void lockInMemory(const Thing& thing) {
    lockInMemory(&thing, sizeof thing);
}

// A handler is short: the page it begins on and the next one hold it.
template <typename Result, typename... Arguments>
void lockCode(Result (*handler)(Arguments...)) {
    lockInMemory(reinterpret_cast<const void*>(handler), kPageSize);
}

}  // namespace photometer::host
