/*
 * Checks when the simulated GPS receiver gives its pulse and sentences, with and without a fix and
 * across a closed line.
 */
#include "bench.h"

namespace photometer::sim {
namespace {

struct GpsReceiver : testing::Test, Bench {
    std::string listen(Duration length) {
        wait(length);
        return gps.receive();
    }
};

TEST_F(GpsReceiver, NamesEachSecondAfterItsPulse) {
    gps.open();
    // The bench starts at 58.3 s, so the next full second is 700 ms away.
    EXPECT_EQ(gps.pulseAfter(now), 700ms);
    EXPECT_EQ(listen(700ms), "");
    EXPECT_EQ(listen(1s),
              "$GPRMC,235959,A,2915.4200,S,07044.2800,W,000.0,000.0,150324,000.0,E*7D\r\n"
              "$GPGGA,235959,2915.4200,S,07044.2800,W,1,08,0.9,2347.0,M,28.0,M,,*71\r\n");
    // The second after midnight must carry the new date too.
    EXPECT_THAT(listen(1s), testing::ContainsRegex("GPRMC,000000,A,.*,160324,"));
}

TEST_F(GpsReceiver, HasNoPulseWithoutAFix) {
    gps.hasFix = false;
    gps.open();
    EXPECT_EQ(gps.pulseAfter(now), std::nullopt);
    EXPECT_THAT(listen(1s), testing::ContainsRegex("GPRMC,235959,V,.*,W,0,00,"));
}

TEST_F(GpsReceiver, HasNothingToDoWhileItsLineIsClosed) {
    EXPECT_EQ(gps.nextEvent(), std::nullopt);
    gps.open();
    wait(800ms);  // in mid-sentence
    gps.close();
    EXPECT_EQ(gps.nextEvent(), std::nullopt);
    EXPECT_EQ(listen(1h), "");
    gps.open();
    // It is now 00:59:59.1. The next pulse is 01:00:00, and nothing of the sentence that was cut
    // off may come before it.
    EXPECT_THAT(listen(1200ms), testing::StartsWith("$GPRMC,010000,A,"));
}

}  // namespace
}  // namespace photometer::sim
