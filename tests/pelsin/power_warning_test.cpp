/*
 * Lets the power warning either get a key other than Continue or run out, with the ini file
 * removed first.
 */
#include "host/files.h"
#include "support/night.h"

namespace photometer::test {
namespace {

using PowerWarning = Night;

TEST_F(PowerWarning, AnythingButContinueShutsDownInTheOrdinaryWay) {
    for (const bool answered : {true, false}) {
        inEarlierProcess([&] {
            host::removeFile("cpelsin.ini");
            launch();
            waitForText("power management and screen saver");
            wait(28s);
            // The warning still stands at 28 s and has run out by 31 s.
            EXPECT_FALSE(machine.exitStatus);
            answered ? press('a') : wait(3s);
            EXPECT_EQ(machine.exitStatus, 0);
            EXPECT_TRUE(host::exists("cpelsin.ini"));
        });
    }
}

}  // namespace
}  // namespace photometer::test
