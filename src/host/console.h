#pragma once

#include <string_view>

// The text console and the speaker.
namespace photometer::host {

void print(std::string_view text);
// One line on the error stream.
void report(std::string_view line);
// Returns at once when standard input is no terminal.
void waitForConsoleKey();
void bell();

// Holds the program for the length of the tone, whether or not the machine can sound it.
void tone(int hertz, int milliseconds);

}  // namespace photometer::host
