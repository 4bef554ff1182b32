/*
 * Runs the dialog that sets the computer's clock by hand, and writes the computer's time into the
 * box. While `stop` is false the dialog shows the running clock; the plus, minus and S buttons
 * freeze it into `edited`, and S pressed again sets the computer's clock from that. The W button
 * and ClockWriteAtStart share writeInterfaceClock, which sends the order, waits for the answer and
 * leaves the outcome in `synch` and photo_status.syncTime. Its callers redraw the icon afterwards.
 */
#include "link/clocks.h"

#include "kit/dialog.h"
#include "kit/messages.h"
#include "kit/symbols.h"
#include "kit/time_of_day.h"
#include "link/commands.h"
#include "link/records.h"
#include "link/variant.h"

namespace photometer::link {
namespace {

using namespace kit;

constexpr int kSecondsPerDay = 24 * 3600;
constexpr Point kDialogIcon{295, 111};

bool stop = false;  // the display is frozen, and shows `edited`
host::DayTime edited;

int ChangeClockPlus(Button* button);
int ChangeClockMinus(Button* button);
int ClockStop(Button* button);
int ClockWrite(Button* button);

Window output_plate10 = plate({285, 40, 400, 140});
Window output_72{.area = {295, 50, 390, 70}};  // the time
Button key_88 = cancelButton({330, 110, 390, 130});
Button key_89{.hotKey = charKey('='), .area = {295, 80, 315, 100}, .label = "+", .callback = ChangeClockPlus};
Button key_90{
    .hotKey = charKey('-'), .area = {320, 80, 340, 100}, .label = "-", .callback = ChangeClockMinus};
// Freezes the display; released again, it sets the computer's clock.
Button key_91{.hotKey = charKey('s'), .area = {345, 80, 365, 100}, .label = "S", .callback = ClockStop};
// Writes the computer's time into the box.
Button key_92{.hotKey = charKey('w'), .area = {370, 80, 390, 100}, .label = "W", .callback = ClockWrite};

Window* const wt[] = {&output_plate10, &output_72};
Button* const bt[] = {&key_88, &key_89, &key_90, &key_91, &key_92};

void PutComputerTime(host::DayTime time) {
    const HiddenPointer hidden;
    drawText(screen, clockText(time), {output_72.area.x1 + 8, output_72.area.y1 + 6}, kBlack, kWhite);
}

void ReadComputerTime(KeyCode /*code*/) {
    static int secondShown = 0;
    const host::DayTime time = host::computerClock().time;
    // A frozen display must keep the edited time, and a running one is redrawn only when the
    // second has changed.
    if (stop || time.second == secondShown) return;
    secondShown = time.second;
    PutComputerTime(time);
}

void freezeAndStep(int seconds) {
    draw_button_pressed(&key_91);
    // Only the press that freezes the display reads the clock; later ones step on from the edited
    // time.
    if (!stop) edited = host::computerClock().time;
    stop = true;
    // Wraps at midnight: 23:59:59 is 86399, and one more gives 0; one less than 0 gives 86399.
    // This works for steps of one second, as wrapped goes to the very end of the range however far
    // the position overshoots.
    const int stepped = wrapped(edited.inSeconds() + seconds, kSecondsPerDay);
    edited = {stepped / 3600, stepped / 60 % 60, stepped % 60};
    PutComputerTime(edited);
}

int ChangeClockPlus(Button* button) {
    const Pressed look{*button};
    freezeAndStep(+1);
    return 1;
}

int ChangeClockMinus(Button* button) {
    const Pressed look{*button};
    freezeAndStep(-1);
    return 1;
}

int ClockStop(Button* button) {
    // The first press only freezes, with a step of zero; setting the clock is left to the second.
    if (!stop) {
        freezeAndStep(0);
        return 1;
    }
    stop = false;
    host::setComputerClock(edited);
    draw_button(button);
    return 1;
}

// The box's clock counts from this moment, whose time of day is returned.
int SendTimeWithoutGps() {
    if (!photo.isOpen()) return kNoSyncTime;
    // Read right before the order goes out, as the result stands for the moment at which the box
    // starts counting; 01:00:00 gives 3600000.
    const host::DayTime time = host::computerClock().time;
    SerialWrite(&photo, "2av");
    return time.inSeconds() * 1000;
}

CommandAnswer writeInterfaceClock() {
    takeWaitingRecords();  // they bear the stamps of the old clock
    photo_status.syncTime = SendTimeWithoutGps();
    if (photo_status.syncTime == kNoSyncTime) {
        Message("Link not established");
        synch = kNotSynchronised;
        return kUnanswered;
    }
    const CommandAnswer answer = awaitAnswer(5);
    if (answer == kDone) synch = kByComputer;
    // Only a refusal takes the new time back. After silence it stays, since the box may have
    // carried out the order all the same.
    if (answer == kRefused) photo_status.syncTime = kNoSyncTime;
    // Even without an answer the time that came from GPS is gone.
    if (answer == kRefused || synch == kByGps) synch = kNotSynchronised;
    return answer;
}

void showIcons() {
    DisplayClock(synch, kDialogIcon);
    DisplayClock(synch, variant.clockIcon);
}

int ClockWrite(Button* button) {
    if (synch == kByGps && MessageBoX("Interface clock already has been", "synchronized by the GPS ",
                                      "Do you really wish to do it again?", MSQ3) == kNo) {
        return 1;
    }
    // Restarting the box's clock would split the records of a run between two time bases.
    if (refusedDuringRun()) return 1;

    const Pressed look{*button};
    if (writeInterfaceClock() == kDone) Message("  done   ");
    // Drops a frozen time without setting the computer's clock from it, whatever the box answered.
    stop = false;
    showIcons();
    draw_button(&key_91);
    return 1;
}

}  // namespace

void AdgestClock() {
    // A freeze left from the last time the dialog was open would keep the clock from running in
    // it.
    stop = false;
    const OpenDialog dialog({wt, bt});
    showIcons();
    dialog.run(ReadComputerTime);
}

void ClockWriteAtStart() {
    const CommandAnswer answer = writeInterfaceClock();
    if (answer == kDone) Message("Interface clock synchronized by computer clock");
    if (answer == kRefused) Message("Interface clock synchronization error");
    DisplayClock(synch, variant.clockIcon);
}

void setSynchronisation(Synchronisation state) {
    synch = state;
    DisplayClock(synch, variant.clockIcon);
}

bool refusedDuringRun() {
    if (!job) return false;
    MessageBoX("Stop run before !", "", "", MSQ4);
    return true;
}

}  // namespace photometer::link
