/*
 * Collects a receiver's bytes into sentences and copies the fields of two kinds of sentence into a
 * GPSData. takeNmeaByte() gathers up to the line feed, takeSentence() splits at the commas, and
 * isWhole() decides before anything is written. "$GPRMC" brings date and validity, "$GPGGA" the
 * position, and both bring the time. The caller owns the buffer and the fix, and must pass the
 * same ones for each byte.
 */
#include "link/nmea.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/time_of_day.h"

namespace photometer::link {
namespace {

constexpr std::size_t kLongestSentence = 511;

// The places of the fields, and how many a whole sentence has.
constexpr std::size_t kTime = 1;
enum Rmc { kStatus = 2, kDate = 9, kRmcFields = 12 };
enum Gga { kLatitude = 2, kNorth, kLongitude, kEast, kSatellites = 7, kAltitude = 9, kGgaFields = 15 };

std::vector<std::string> splitAtCommas(std::string_view sentence) {
    // One field from the start, so fields[0] exists even for an empty sentence. A field with
    // nothing in it still keeps its place.
    std::vector<std::string> fields(1);
    for (const char character : sentence) {
        if (character == ',') {
            fields.emplace_back();
        } else {
            fields.back() += character;
        }
    }
    return fields;
}

bool isTime(std::string_view text) {
    constexpr std::size_t kDigits = 6;
    const host::DayTime time = kit::timeFromDigits(text);
    // "123456" and "123456.78" both give 6 here, while "12.34" gives 2.
    const bool wellFormed = std::min(text.find('.'), text.size()) == kDigits &&
                            text.find_first_not_of(".0123456789") == text.npos;
    // Second 60 is a leap second.
    return wellFormed && time.hour < 24 && time.minute < 60 && time.second <= 60;
}

// Some receivers leave out the last fields, but then their checksum shows that the sentence has ended.
bool isWhole(const std::vector<std::string>& fields, std::size_t count) {
    // At least 11 fields, so the last one that is read, place 9, is there even in a shortened
    // sentence.
    const bool ended = fields.back().find('*') != std::string::npos && fields.size() > kAltitude + 1;
    return (fields.size() >= count || ended) && isTime(fields[kTime]);
}

bool takeSentence(std::string_view sentence, GPSData& fix) {
    const std::vector<std::string> fields = splitAtCommas(sentence);
    if (fields[0] == "$GPRMC" && isWhole(fields, kRmcFields)) {
        fix.time = fields[kTime];
        fix.status = fields[kStatus];
        fix.date = fields[kDate];
        fix.Gps_ready = fix.status.starts_with('A');
    } else if (fields[0] == "$GPGGA" && isWhole(fields, kGgaFields)) {
        fix.time = fields[kTime];
        fix.latitude = fields[kLatitude] + ',' + fields[kNorth];
        fix.longitude = fields[kLongitude] + ',' + fields[kEast];
        fix.satellites = fields[kSatellites];
        fix.altitude = fields[kAltitude] + 'M';
        fix.gps_data_ready = true;
        return true;
    }
    return false;
}

}  // namespace

bool takeNmeaByte(char byte, std::string& gdata, GPSData& fix) {
    if (byte == '$') gdata.clear();  // whatever came before has lost its end
    // Stops growing at 512 characters, one more than allowed, which marks the sentence as
    // over-long when its end comes.
    if (gdata.size() <= kLongestSentence) gdata += byte;
    if (byte != '\n') return false;
    const std::string sentence = std::exchange(gdata, {});
    return sentence.size() <= kLongestSentence && takeSentence(sentence, fix);
}

}  // namespace photometer::link
