#include "support/night.h"

namespace photometer::test {
namespace {

using TarvikNight = Night;

TEST_F(TarvikNight, TheStarterSettingsMakeAFirstRunInUnderAMinute) {
    start();
    link();
    press('g');
    waitForText("Do you wish to save collected data?", 60s);
    press('y');
    waitForToast(std::to_string(3 * sent.size()) + "items of data saved");
    EXPECT_THAT(contentsOf("tarvik.dat"), HasSubstr("records " + std::to_string(sent.size()) + '\n'));
}

}  // namespace
}  // namespace photometer::test
