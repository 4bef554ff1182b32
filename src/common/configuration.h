#pragma once

// The files that both programs read at start-up. All of this talks on the console.
namespace photometer::common {

// In words.
struct BufferSizes {
    int ring = 1048576;
    int block = 1024;
};

// Takes the firmware file's name from the argument and keeps it in this file, or, with none, reads it from
// there. False when the program cannot go on.
constexpr const char* kFirmwareSetting = "firmw.ini";
bool chooseFirmware(const char* argument);

// The names of the apertures. False when the file cannot be opened.
constexpr const char* kApertureFile = "tqa.ini";
bool LoadApertures(const char* path);

// The two sizes, and the wheel delays. A value that cannot be used leaves the built-in one.
constexpr const char* kBufferFile = "buf.ini";
BufferSizes loadBufferSettings(const char* path);

// The time in ms that a filter wheel needs between two positions, by the shorter way.
int hard_delay(int from, int to);

}  // namespace photometer::common
