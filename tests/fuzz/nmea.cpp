// What the GPS receiver says. When it amounts to a fix, the monitor is shown it and sets both clocks by it.

#include "link/nmea.h"

#include "fuzz/harness.h"
#include "link/gps_monitor.h"

namespace photometer::fuzz {

std::vector<std::string> seeds() {
    return {
        "$GPRMC,210001,A,2915.4200,S,07044.2800,W,000.0,000.0,150324,000.0,E*6A\r\n"
        "$GPGGA,210001.25,2915.4200,S,07044.2800,W,1,08,0.9,2347.0,M,28.0,M,,*47\r\n"};
}

void takeInput(const std::string& input) {
    link::GPSData fix;
    std::string sentence;
    for (const char byte : input) link::takeNmeaByte(byte, sentence, fix);
    if (!fix.gps_data_ready) return;

    const Action talk = [input] {
        for (int i = 0; i < 10; ++i) gpsSays(input.substr(0, 1000));
    };
    userDoes({talk, press(host::charKey('p')), press(host::charKey('i')), [] {}, talk, [] {}});
    link::GpsMonitor();
}

}  // namespace photometer::fuzz
