#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts and the numbers in them. Nothing here overflows: a number too large for its type saturates.
namespace photometer::host {

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

// The number that a text begins with, after any blanks.
std::optional<int> leadingInt(std::string_view text);
std::optional<double> leadingReal(std::string_view text);

// The same, with 0 for a text that is no number.
int toInt(std::string_view text);
double toReal(std::string_view text);

// The number, when the word holds nothing else.
std::optional<int> wholeInt(std::string_view word);
std::optional<double> wholeReal(std::string_view word);

// Cuts toward zero; NaN gives 0.
int saturate(double value);
float toSingle(double value);

// The blank-separated words, as views into the text.
std::vector<std::string_view> words(std::string_view text);

// The text with each byte that is not printable ASCII as "\xHH", so that what came from a file cannot
// command the terminal.
std::string printable(std::string_view text);

}  // namespace photometer::host
