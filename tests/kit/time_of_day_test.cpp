/*
 * Checks the printing of a time of day from milliseconds, and the clock field, which runs on from
 * the time last set.
 */
#include "kit/time_of_day.h"

#include "kit/clock_field.h"
#include "workbench.h"

namespace photometer::test {
namespace {

using namespace kit;
using TimeOfDay = Workbench;

TEST(HourToStr, RoundsUpToAMillisecondAndWrapsAtMidnight) {
    const std::pair<double, const char*> times[] = {{0, " 0: 0: 0.00"},        {3723500, " 1: 2: 3.50"},
                                                    {59999.99, " 0: 1: 0.00"}, {7200000, " 2: 0: 0.00"},
                                                    {86399999, "23:59:60.00"}, {86400000, " 0: 0: 0.00"},
                                                    {90061000, " 1: 1: 1.00"}};
    // Rounding 59999.99 up to 60000 carries into the minute, but 86399999 prints its 59.999
    // seconds as 60.00 without a carry. From 86400000 on, whole days are taken off.
    for (const auto& [milliseconds, text] : times) EXPECT_EQ(hourToStr(milliseconds), text);
}

TEST_F(TimeOfDay, TheClockFieldRunsOnFromTheMomentItWasSet) {
    const Point place = inPelsin() ? Point{299, 16} : Point{349, 16};
    SetComputerTime("090507.00");
    wait(990ms);
    DispleyComputerTime();
    EXPECT_EQ(findText(" 9  5  7"), place);
    // Together the waits make 1010 ms, just past the full second.
    wait(20ms);
    DispleyComputerTime();
    EXPECT_EQ(findText(" 9  5  8"), place);
    EXPECT_EQ(host::computerClock().date.day, 15);
}

}  // namespace
}  // namespace photometer::test
