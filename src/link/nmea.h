#pragma once

#include <string>

// The two sentences of a GPS receiver that the programs read.
namespace photometer::link {

// The last fix, in the receiver's own words.
struct GPSData {
    std::string time = "12 12 12";  // hhmmss, perhaps with a fraction
    std::string date = "11 12 99";  // ddmmyy
    std::string latitude = "N";
    std::string longitude = "E";
    std::string altitude = "M";
    std::string satellites;
    std::string status;

    bool Gps_ready = false;       // the fix is valid
    bool gps_data_ready = false;  // a position has come that is not yet shown
};

// Takes the receiver's next byte; `gdata` keeps the sentence so far. True when that completed a "$GPGGA"
// sentence. One that is cut short, over-long or without a time changes nothing.
bool takeNmeaByte(char byte, std::string& gdata, GPSData& fix);

}  // namespace photometer::link
