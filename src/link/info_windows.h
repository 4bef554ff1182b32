#pragma once

#include <cstdint>
#include <span>
#include <string>

// The windows that only show text.
namespace photometer::link {

// Free memory in bytes, measured at start-up.
extern std::uint32_t Memory_available;

// The state of the box. `fresh` is the result of UpdateStatus.
void ShowInfo(bool fresh);

// Shows lines of text, ten pixels apart, until Cancel.
void showListing(int top, std::span<const std::string> lines);

}  // namespace photometer::link
