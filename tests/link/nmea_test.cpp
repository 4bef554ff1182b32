/*
 * Feeds the NMEA parser one byte at a time, as a serial line would, and compares the fix that
 * results. Sentence buffer and fix live on from byte to byte, so a test can show what a later
 * sentence overwrites and what it must leave alone.
 */
#include "link/nmea.h"

#include <gtest/gtest.h>

namespace photometer::test {
namespace {

using namespace std::string_literals;

// The seven texts after these bytes.
std::string fixAfter(const std::string& bytes) {
    link::GPSData fix;
    std::string sentence;
    for (const char byte : bytes) link::takeNmeaByte(byte, sentence, fix);
    // Holds after any input: the fix counts as ready exactly when its status is A.
    EXPECT_EQ(fix.Gps_ready, fix.status == "A");
    return fix.time + '|' + fix.date + '|' + fix.latitude + '|' + fix.longitude + '|' + fix.altitude + '|' +
           fix.satellites + '|' + fix.status;
}

// Neither sentence is enough alone: the date comes from the first, altitude and satellites from
// the second.
const std::string kPlainFix =
    "$GPRMC,031407,A,4311.2500,N,04130.7500,E,000.0,000.0,010102,004.2,E*00\r\n"
    "$GPGGA,031407,4311.2500,N,04130.7500,E,1,07,1.1,545.4,M,21.0,M,,*00\r\n";
const std::string kPlainTexts = "031407|010102|4311.2500,N|04130.7500,E|545.4M|07|A";

TEST(Nmea, FieldsAreFoundByTheirCommas) {
    // A valid sentence overwrites its fields even with empty ones, which leaves bare commas and a
    // lone M. The suffix s keeps the zero byte in the last text, where a plain literal would end.
    const std::pair<std::string, std::string> cases[] = {
        {kPlainFix, kPlainTexts},
        // Fractions of a second, more digits, empty and further fields, and no CR.
        {"$GPRMC,235960.250,A,2915.42017,S,07044.28003,W,0.012,,311216,,,D,V*00\n"
         "$GPGGA,235960.250,2915.42017,S,07044.28003,W,2,12,0.78,-12.5,M,,M,1.0,0133*00\n",
         "235960.250|311216|2915.42017,S|07044.28003,W|-12.5M|12|A"},
        // The satellites are lost, but the receiver still knows the time.
        {kPlainFix + "$GPRMC,031408.00,V,,,,,,,010102,,,N*00\r\n$GPGGA,031408.00,,,,,0,0,99.99,,,,,,*00\r\n",
         "031408.00|010102|,|,|M|0|V"},
        // Switched on in the middle of a sentence, with binary messages in between.
        {"30.7500,E,1,07*00\r\n\xB5\x01\0$\x7F"s + kPlainFix, kPlainTexts},
    };
    for (const auto& [bytes, texts] : cases) EXPECT_EQ(fixAfter(bytes), texts) << bytes;
}

TEST(Nmea, OtherAndBrokenSentencesChangeNothing) {
    // In turn: another type, three cut short, one of them by a new $, one without fields, two
    // without a time, a letter in the time, and a field of 600 digits.
    const std::string ignored[] = {
        "$GPGLL,1111.1111,S,02222.2222,W,120000,A,,,,,,,,*00\r\n",
        "$GPGGA,120000,1111.1111,S,02222.2222,W,1,03,1.1,54\r\n",
        "$GPRMC,120000,V,1111.1111,S,02222.2222,W,0,0,02\r\n",
        "$GPGGA,120000,1111.1111,S,022$GPVTG,,T,,M,0.0,N,0.0,K,A,,*00\r\n",
        "$GPRMC\r\n",
        "$GPRMC,,V,,,,,,,,,,N*00\r\n",
        "$GPGGA,,,,,,0,00,99.99,,,,,,*00\r\n",
        "$GPGGA,12x000,1111.1111,S,02222.2222,W,1,03,1.1,1.0,M,1.0,M,,*00\r\n",
        "$GPGGA,120000," + std::string(600, '1') + ",S,02222.2222,W,1,03,1.1,1.0,M,1.0,M,,*00\r\n",
    };
    for (const std::string& sentence : ignored) {
        EXPECT_EQ(fixAfter(kPlainFix + sentence), kPlainTexts) << sentence;
        // With the broken sentence first, its remains must not spoil the good one that follows.
        EXPECT_EQ(fixAfter(sentence + kPlainFix), kPlainTexts) << sentence;
    }
}

}  // namespace
}  // namespace photometer::test
