/*
 * Reads the system's memory figures and the process's own limits as pages, and locks memory
 * against swapping.
 */
#include "host/memory.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>

#include <algorithm>

namespace photometer::host {
namespace {

std::uint32_t pages(std::uint64_t bytes) {
    // The cap comes before the division, so a limit of RLIM_INFINITY shows as 1048575 pages.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(bytes, UINT32_MAX) / kPageSize);
}

std::uint32_t pagesAllowed(int resource) {
    rlimit limit{};
    return getrlimit(resource, &limit) == 0 ? pages(limit.rlim_cur) : 0;
}

}  // namespace

std::optional<MemoryReport> memoryReport() {
    struct sysinfo system {};
    if (sysinfo(&system) != 0) return std::nullopt;
    // sysinfo() counts in units of this many bytes; 64 bits keep the products below from
    // overflowing.
    const std::uint64_t unit = system.mem_unit;
    const std::uint32_t freePages = pages(system.freeram * unit);
    return MemoryReport{.freePages = freePages,
                        .lockablePages = std::min(freePages, pagesAllowed(RLIMIT_MEMLOCK)),
                        .physicalPages = pages(system.totalram * unit),
                        .linearPages = pagesAllowed(RLIMIT_AS),
                        .swapPages = pages(system.totalswap * unit)};
}

void lockInMemory(const void* start, std::size_t size) {
    mlock(start, size);
}

}  // namespace photometer::host
