#include "link/gps_monitor.h"

#include <cmath>
#include <utility>

#include "host/clock.h"
#include "host/text.h"
#include "kit/clock_field.h"
#include "kit/dialog.h"
#include "kit/events.h"
#include "kit/messages.h"
#include "kit/symbols.h"
#include "kit/time_of_day.h"
#include "link/clocks.h"
#include "link/commands.h"
#include "link/nmea.h"
#include "link/polls.h"
#include "link/port_dialog.h"
#include "link/records.h"
#include "link/variant.h"

namespace photometer::link {
namespace {

using namespace kit;
using namespace std::chrono_literals;
using host::uart::kOnReceived;

constexpr int kSentencesToSynchronise = 10;

GPSData fix;
std::string gdata;
bool set_comp_time = false;       // the next sentence sets the computer's clock
bool set_interface_time = false;  // the box's clock has restarted, and sentences are being counted
int sentencesCounted = 0;
int secondCounted = 0;   // of the last of them, in ms of the day
bool interf_on = false;  // the box's time is asked for and shown, again and again

int ConvertGPSTimeToMSec(std::string_view digits) {
    return timeFromDigits(digits).inSeconds() * 1000;
}

int MsecAsSec(int milliseconds) {
    return static_cast<int>(std::floor(milliseconds / 1000.0)) * 1000;
}

bool DateFromGps(std::string_view ddmmyy) {
    const auto [day, month, year] = timeFromDigits(ddmmyy);  // three pairs of digits, like a time
    const host::Date today = host::computerClock().date;
    return day == today.day && month == today.month && 2000 + year == today.year;
}

bool hasFix() {
    if (!fix.Gps_ready && variant.texts.noSatellites != nullptr) Message(variant.texts.noSatellites);
    return fix.Gps_ready;
}

void forgetSynchronisation() {
    set_interface_time = interf_on = false;
    sentencesCounted = 0;
    photo_status.syncTime = kNoSyncTime;
    setSynchronisation(kNotSynchronised);
}

// One for each second: the box may answer before the pulse, and ten of a fast receiver fit in between.
void countSentence() {
    const int second = ConvertGPSTimeToMSec(fix.time);
    if (std::exchange(secondCounted, second) != second || sentencesCounted == 0) ++sentencesCounted;
}

void ReadGPSData() {
    while (gps.waiting > 0) {
        const auto byte = static_cast<char>(PhotomAnswer(&gps));
        if (byte != 0 && takeNmeaByte(byte, gdata, fix) && set_interface_time) countSentence();
    }
}

int ResetTime(Button* button) {
    const Pressed look{*button};
    if (hasFix()) set_comp_time = true;
    host::pause(100ms);
    return 1;
}

int SendTimeButton(Button* button) {
    if (refusedDuringRun()) return 1;
    const Pressed look{*button};
    if (!hasFix()) return 1;

    forgetSynchronisation();
    host::pause(100ms);
    takeWaitingRecords();  // or a stray byte would pass for the answer
    host::pause(100ms);
    if (reported(ComandComm(&photo, "5av", 15), "No response (synch.)", "No PPS signal") == kDone) {
        ReadGPSData();  // sentences that have piled up until now are not among the ten
        set_interface_time = interf_on = true;
        GetInterfaceTime();
        synch = kByGps;
    }
    return 1;
}

Window output_plate9 = plate({55, 50, 280, 265});
Window output_65{.area = {150, 60, 270, 80}};
Window output_66{.area = {150, 85, 270, 105}};
Window output_67{.area = {150, 110, 270, 130}};
Window output_68{.area = {150, 135, 270, 155}};
Window output_69{.area = {150, 160, 270, 180}};
Window output_70{.area = {150, 185, 190, 205}};
Window output_71{.area = {250, 185, 270, 205}};
Button key_85 = cancelButton({210, 235, 270, 255});
Button key_86{.hotKey = charKey('p'), .area = {155, 235, 200, 255}, .label = "PC", .callback = ResetTime};
Button key_87{
    .hotKey = charKey('i'), .area = {65, 235, 150, 255}, .label = "Interface", .callback = SendTimeButton};

Window* const wg[] = {&output_plate9, &output_65, &output_66, &output_67,
                      &output_68,     &output_69, &output_70, &output_71};
Button* const bg[] = {&key_85, &key_86, &key_87};
constexpr Label plate_text9[] = {{{65, 65}, "Time"},      {{65, 90}, "Date"},
                                 {{65, 115}, "Latitude"}, {{65, 140}, "Longitude"},
                                 {{65, 165}, "Altitude"}, {{65, 190}, "Satellites"},
                                 {{198, 190}, "Status"},  {{70, 220}, "Synchronization"}};

void DispleyGPSData() {
    text_in_window(fix.time, &output_65);
    text_in_window(fix.date, &output_66);
    text_in_window(fix.latitude, &output_67);
    text_in_window(fix.longitude, &output_68);
    text_in_window(fix.altitude, &output_69);
    text_in_window(fix.satellites, &output_70);
    text_in_window(fix.status, &output_71);
    fix.gps_data_ready = false;
}

// The box's time must be fresh: an old one would shift every time stamp of the night by whole seconds.
void SetAndVerify() {
    if (!UpdateTime()) return forgetSynchronisation();
    const int fraction = host::saturate(host::toReal(std::string_view(fix.time).substr(6)) * 1000);
    photo_status.syncTime = ConvertGPSTimeToMSec(fix.time) - MsecAsSec(photo_status.elapsed - fraction);
    set_interface_time = false;
    sentencesCounted = 0;
    BellBell(4);
    SerialReadData_sim();  // the display had asked for the time as well, and one answer is left over
    setSynchronisation(kByGps);
}

std::string MakeInterfaceTime(int syncTime, int elapsed) {
    const int time = std::max(0, syncTime + elapsed);
    return host::format("/%2d.%03d", time % 60000 / 1000, time % 1000);
}

void DispleyIntrefaceTime() {
    if (!photo_status.timeArrived) return;
    const HiddenPointer hidden;
    drawText(screen, MakeInterfaceTime(photo_status.syncTime, photo_status.elapsed), {203, 66}, kBlack,
             kWhite);
    GetInterfaceTime();
}

void monitorPass() {
    KeyCode code = 0;
    if (ClickOrPress(&catch_a_mouse, &code)) ScanButtons(code, bg);
    ReadGPSData();
    SerialReadData_sim();
    if (set_comp_time && fix.gps_data_ready) {
        SetComputerTime(fix.time);
        set_comp_time = false;
    }
    if (sentencesCounted >= kSentencesToSynchronise) SetAndVerify();
    DispleyComputerTime();
    if (fix.gps_data_ready) DispleyGPSData();
    if (interf_on) DispleyIntrefaceTime();
}

}  // namespace

void GpsMonitor() {
    if (!gps.isOpen()) CommSetting(kGpsPort);
    if (!gps.isOpen()) return;

    const OpenDialog dialog({wg, bg, plate_text9});
    const ShownPointer shown;
    DisplayClock(synch, variant.clockIcon);
    interf_on = false;
    ResetSerial(&gps);
    gdata.clear();
    EnableUARTinterrupts(&gps, kOnReceived);
    // A pause and not idle(): the box's answers would keep that awake all the time.
    for (goPlate1 = true; goPlate1; host::pause(host::kPollingInterval)) monitorPass();
    DisableUARTinterrupts(&gps, kOnReceived);

    if (interf_on) awaitInterfaceTime(2);  // or the next command would take it for its answer
    if (set_interface_time) forgetSynchronisation();
    if (fix.Gps_ready && !DateFromGps(fix.date)) {
        MessageBoX("Computer DATE is wrong.", "Today is (ddmmyy)", fix.date.substr(0, 9), MSQ4);
    }
}

}  // namespace photometer::link
