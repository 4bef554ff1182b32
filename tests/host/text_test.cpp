/*
 * Checks the conversions between text and numbers: readers that take a number from the front of a
 * text and clamp it to what the type can hold, stricter ones that yield nothing when no number is
 * found or something follows it, and formatting to a given width.
 */
#include "host/text.h"

#include <gmock/gmock.h>

#include <cfloat>
#include <climits>
#include <cmath>

namespace photometer::host {
namespace {

TEST(Numbers, AreReadFromTheFrontOfATextAndSaturate) {
    const struct {
        const char* text;
        // Reading as a whole number stops at the first character that cannot belong to one, so
        // "1e3" gives 1 here but 1000 as a real number.
        int whole;
        double real;
    } cases[] = {{"  42 stars", 42, 42},
                 {"+7.9", 7, 7.9},
                 {"-.5", 0, -0.5},
                 {"0,75", 0, 0},
                 {"1e3", 1, 1000},
                 {"0x10", 0, 0},
                 {"-2147483648", INT_MIN, INT_MIN},
                 {"4294967297", INT_MAX, 4294967297},
                 {"-99999999999", INT_MIN, -99999999999},
                 {"-1e999", -1, -DBL_MAX},
                 {"1e-999", 1, 0}};
    for (const auto& [text, whole, real] : cases) {
        EXPECT_EQ(toInt(text), whole) << text;
        EXPECT_EQ(toReal(text), real) << text;
    }

    EXPECT_EQ(saturate(-2.9), -2);
    EXPECT_EQ(saturate(1e300), INT_MAX);
    EXPECT_EQ(saturate(NAN), 0);
    EXPECT_EQ(toSingle(-1e300), -FLT_MAX);
}

TEST(Numbers, AreToldFromTextsThatHoldNone) {
    for (const char* text : {"", " ", "-", ".", "--1", "x1", "nan", "inf", "-infinity"}) {
        EXPECT_FALSE(leadingInt(text)) << text;
        EXPECT_FALSE(leadingReal(text)) << text;
    }
    EXPECT_EQ(wholeInt("-12"), -12);
    EXPECT_FALSE(wholeInt("12.5"));
    EXPECT_EQ(wholeReal("12.5"), 12.5);
    EXPECT_FALSE(wholeReal("12.5s"));
}

TEST(Texts, AreFormattedAtAnyLength) {
    for (const int length : {127, 128, 5000}) {
        // The width counts the 7 itself: 128 gives 127 blanks and the digit.
        EXPECT_EQ(format("%*d", length, 7), std::string(length - 1, ' ') + '7');
    }
}

}  // namespace
}  // namespace photometer::host
