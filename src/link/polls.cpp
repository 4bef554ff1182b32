/*
 * Sends requests to the box and reads records until the wanted one has come or the time runs out.
 * A request clears its flag in photo_status before it is written, so that an old record cannot
 * pass for the answer. Asking and waiting are separate steps, which lets a caller do other work in
 * between.
 */
#include "link/polls.h"

#include "kit/countdown.h"
#include "kit/messages.h"
#include "link/records.h"
#include "link/serial_port.h"
#include "link/status.h"

namespace photometer::link {
namespace {

constexpr int kPollTimeOut = 5;

bool GetStatus() {
    if (!photo.isOpen()) return false;
    photo_status.statusArrived = photo_status.timeArrived = false;
    SerialWrite(&photo, "00l");
    return true;
}

bool awaitRecord(const bool& arrived, int timeOut) {
    // The flag is held by reference, because it changes while records are read during the wait.
    return kit::waitOnXtimer(timeOut, [&arrived] {
        if (!arrived) SerialReadData_sim();
        return arrived;
    });
}

bool reportedPoll(bool answered) {
    if (!answered) kit::Message("Interface not responding");
    return answered;
}

}  // namespace

bool GetInterfaceTime() {
    if (!photo.isOpen()) return false;
    photo_status.timeArrived = false;
    SerialWrite(&photo, "01l");
    return true;
}

bool awaitInterfaceTime(int timeOut) {
    return awaitRecord(photo_status.timeArrived, timeOut);
}

bool UpdateStatus() {
    return reportedPoll(GetStatus() && awaitRecord(photo_status.statusArrived, kPollTimeOut));
}

bool UpdateTime() {
    return reportedPoll(GetInterfaceTime() && awaitInterfaceTime(kPollTimeOut));
}

StartMoment IsItStartMoment() {
    constexpr int kWindow = 500;
    // Also keeps a period of 0 out of the remainder below.
    if (photo_status.startAtOnce || photo_status.period <= 0) return kNow;
    if (!UpdateTime()) return kTimeUnknown;
    // With a period of 10000, 19700 gives 20200 % 10000 = 200, which is now; 19400 gives 9900 and
    // 20000 gives 500, both not yet.
    return (photo_status.elapsed + photo_status.syncTime + kWindow) % photo_status.period < kWindow ? kNow
                                                                                                    : kNotYet;
}

}  // namespace photometer::link
