/*
 * Turns text into numbers and words, and numbers into text. The number readers share takeNumber(),
 * which cuts what it has read off the front of the view; the leading forms ignore the rest, while
 * the whole forms insist that nothing is left.
 */
#include "host/text.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace photometer::host {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

// Reads a decimal number from the front of the text and leaves the rest there.
template <typename Number>
std::optional<double> takeNumber(std::string_view& text) {
    // For a text of blanks the search gives npos, and min() turns that into the full length, as
    // remove_prefix() must not go past the end.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // Also turns away a second sign, as in "--5", which from_chars would take.
    if (text.find_first_of(".0123456789") != 0) return std::nullopt;  // no "nan", no "inf"

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc::invalid_argument) return std::nullopt;
    auto value = static_cast<double>(number);
    if (error == std::errc::result_out_of_range) {
        // strtod tells too large from too small: "1e999" becomes DBL_MAX, "1e-999" becomes 0. For
        // an int, "3000000000" becomes 3e9, which takeInt() then saturates to INT_MAX.
        value = std::min(std::strtod(std::string(text.data(), end).c_str(), nullptr), DBL_MAX);
    }
    text.remove_prefix(end - text.data());
    return negative ? -value : value;
}

std::optional<int> takeInt(std::string_view& text) {
    const auto value = takeNumber<int>(text);
    return value ? std::optional(saturate(*value)) : std::nullopt;
}

}  // namespace

std::string format(const char* pattern, ...) {
    va_list values;
    va_start(values, pattern);
    std::array<char, 128> shortText;
    const int length = std::max(0, std::vsnprintf(shortText.data(), shortText.size(), pattern, values));
    va_end(values);
    if (length < std::ssize(shortText)) return {shortText.begin(), shortText.begin() + length};

    std::string text(length, '\0');
    // The first pass has used up the arguments, so they are started afresh.
    va_start(values, pattern);
    std::vsnprintf(text.data(), text.size() + 1, pattern, values);
    va_end(values);
    return text;
}

std::optional<int> leadingInt(std::string_view text) {
    return takeInt(text);
}

std::optional<double> leadingReal(std::string_view text) {
    return takeNumber<double>(text);
}

int toInt(std::string_view text) {
    return leadingInt(text).value_or(0);
}

double toReal(std::string_view text) {
    return leadingReal(text).value_or(0.0);
}

std::optional<int> wholeInt(std::string_view word) {
    // Must come before the test for emptiness, since it shortens word: "12" leaves nothing, but
    // "1.5" leaves ".5" and gives no number.
    const auto value = takeInt(word);
    return word.empty() ? value : std::nullopt;
}

std::optional<double> wholeReal(std::string_view word) {
    const auto value = takeNumber<double>(word);
    return word.empty() ? value : std::nullopt;
}

int saturate(double value) {
    // clamp() lets NaN through, and converting that to int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

float toSingle(double value) {
    return static_cast<float>(std::clamp<double>(value, -FLT_MAX, FLT_MAX));
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    for (auto start = text.find_first_not_of(kBlanks); start != text.npos;) {
        // For the last word end may be npos; substr() then takes the rest and the next search ends
        // the loop.
        const auto end = text.find_first_of(kBlanks, start);
        found.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kBlanks, end);
    }
    return found;
}

std::string printable(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        const bool plain = c >= ' ' && c <= '~';
        // Without the cast a negative char would be widened to "\xFFFFFFE9" instead of "\xE9".
        shown += plain ? std::string(1, c) : format("\\x%02X", static_cast<unsigned char>(c));
    }
    return shown;
}

}  // namespace photometer::host
