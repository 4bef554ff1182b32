#include "support/night.h"

namespace photometer::test {
namespace {

using PelsinNight = Night;

TEST_F(PelsinNight, TheStarterSettingsRecordASeries) {
    start();
    link();
    press('g');
    waitForText("Interface clock hasn't been");
    press('c');
    wait(60s);
    press('g');
    press('y');
    wait(5s);
    choose('f', 's');
    press('s');
    waitForToast(std::to_string(16 * sent.size()) + "bytes saved");
    EXPECT_EQ(linesOf("a.pls").size(), 22 + sent.size());
}

}  // namespace
}  // namespace photometer::test
