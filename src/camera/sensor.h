#pragma once

#include <array>
#include <cstdint>

// The CCD has no controller of its own: it is clocked byte by byte through the parallel port.
namespace photometer::camera {

inline constexpr int kRows = 165;
inline constexpr int kColumns = 192;

// Row by row from the top; 0 is black.
using CcdImage = std::array<std::uint8_t, kRows * kColumns>;

// The last picture that was taken or loaded.
extern CcdImage image_buffer;

// In milliseconds.
struct Delays {
    int iag_delay = 0;      // after each shift of the rows
    int data_delay = 0;     // before each read
    int shutter_delay = 0;  // before clearing and before reading out
};

void wake_ccd();
void clear_ccd(const Delays& delays);
// False when a key is pressed first. The key is left waiting.
bool expose(float seconds, bool abg_flag);
void read_ccd(const Delays& delays);

}  // namespace photometer::camera
