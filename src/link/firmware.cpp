/*
 * Loads a program file into the box through its monitor, or restarts the program already there,
 * and brings the link back to a known state. CallLoadFlash resets the box, stores and checks the
 * file record by record and starts the program; Life only resets and starts. Both then send the
 * parameters and write the box's clock, which the reset has stopped. Failures of the upload travel
 * up as a text, which CallLoadFlash shows.
 */
#include "link/firmware.h"

#include <strings.h>

#include "host/machine.h"
#include "host/text_files.h"
#include "kit/countdown.h"
#include "kit/messages.h"
#include "kit/painters.h"
#include "link/box_run.h"
#include "link/clocks.h"
#include "link/commands.h"
#include "link/firmware_file.h"
#include "link/manual_control.h"
#include "link/polls.h"
#include "link/records.h"
#include "link/status.h"
#include "link/variant.h"

namespace photometer::link {
namespace {

using namespace kit;
using host::Failure;

const std::string eoa = "/";  // ends every command to the box's monitor

Window output_plate11 = plate({150, 150, 270, 200});
Window output_73{.bevel = 1, .area = {158, 178, 260, 192}};  // the progress bar's frame
Window* const wl[] = {&output_plate11, &output_73};
const Label plate_text11[] = {{{160, 160}, variant.texts.uploading}};

// A break on the line throws the box back into its monitor, and stops its clock.
void ResetInterface() {
    setBreak(&photo, true);
    waitSeconds(2);
    setBreak(&photo, false);
    // Takes in what arrived before the break while the state of the run still stands; boxWasReset
    // then clears it.
    takeWaitingRecords();
    boxWasReset();
    waitSeconds(1);
    ResetSerial(&photo);
    // The rest of a record cut off by the break will not come, and its beginning would spoil the
    // next one.
    forgetPartialRecord();
    photo_status.syncTime = kNoSyncTime;
    setSynchronisation(kNotSynchronised);
}

// Appends the monitor's next `count` characters.
bool ReadInstractions(std::string& answers, std::size_t count) {
    // Fixed before the wait, because the condition is tried repeatedly while `answers` grows.
    // Characters already taken are kept from one try to the next.
    const std::size_t wanted = answers.size() + count;
    return waitOnXtimer(5, [&] {
        while (answers.size() < wanted) {
            const int byte = PhotomAnswer(&photo);
            if (byte == 0) return false;
            answers += static_cast<char>(byte);
        }
        return true;
    });
}

Failure storeAndVerify(const FirmwareRecord& record) {
    SerialWrite(&photo, "M" + record.address + eoa);
    // The data goes out two characters at a time, so "A1B2" is sent as "A1/" and "B2/".
    for (std::size_t at = 0; at < record.data.size(); at += 2)
        SerialWrite(&photo, record.data.substr(at, 2) + eoa);

    std::string instr;
    while (instr.size() < record.data.size()) {
        // The first request names the address; each bare "/" after it asks for the next two
        // characters.
        SerialWrite(&photo, instr.empty() ? "L" + record.address + eoa : eoa);
        if (!ReadInstractions(instr, 2)) return "No response";
    }
    // Case is ignored, so "a1" read back matches "A1" in the file.
    if (strcasecmp(instr.c_str(), record.data.c_str()) != 0) return "failure";
    return std::nullopt;
}

Failure uploadAndStart(host::TextReader& flash) {
    // At least 1, as the progress bar divides by it.
    const std::int64_t length = std::max<std::int64_t>(1, flash.size());
    std::int64_t bytesRead = 0;
    while (true) {
        const std::string hdata = flash.line().value_or("");
        const auto record = parseFirmwareLine(hdata);
        if (!record) return "File reading error";
        // A record without data ends the upload.
        if (record->data.empty()) break;
        if (Failure failure = storeAndVerify(*record)) return failure;

        bytesRead += std::ssize(hdata) + (flash.lineWasEnded() ? 1 : 0);
        const HiddenPointer hidden;
        // The bar runs from 160 to 260, so half the file puts the line at 210; the minimum keeps
        // it from passing the end.
        vline(screen, 160 + static_cast<int>(std::min(bytesRead, length) * 100 / length), 180, 190, kGreen);
    }
    waitSeconds(2);
    // Zero stands for silence and for a refusal alike, since kRefused is 0.
    if (ComandStartProgram() == 0) return "Programm start error";
    return std::nullopt;
}

Failure LoadFlash() {
    if (!photo.isOpen()) return "Port not ready";
    host::TextReader flash(firmwF);
    const std::string around = variant.texts.aroundFirmwareName;
    if (!flash) return "File" + around + firmwF + around + "doesn`t exist";

    // Reading two characters only shows that the monitor responds, before the plate is drawn;
    // their value does not matter.
    std::string anyByte;
    SerialWrite(&photo, "L" + eoa);
    if (!ReadInstractions(anyByte, 2)) return "No response";

    SavedArea beneath = DrawShadow(&output_plate11);
    draw_plate1(wl, {});
    PlateText(plate_text11);
    // Held until the end, so that drawLight gets the saved area after a failure too.
    Failure failure = uploadAndStart(flash);
    drawLight(beneath);
    return failure;
}

void takeOverRunningBox() {
    ClockWriteAtStart();
    if (!variant.tracksPrism) return;
    HowDeviceIs(UpdateStatus());
    DispleyPrizmPosition(photo_status.prism);
}

}  // namespace

std::string firmwF;

int CallLoadFlash() {
    // A box that an earlier program left counting sends records that belong to no run of ours.
    if (!job) DisableUARTinterrupts(&photo, host::uart::kOnReceived);
    ResetInterface();
    EnableUARTinterrupts(&photo, host::uart::kOnReceived);
    if (const Failure failure = LoadFlash()) {
        Message(*failure);
        return 0;
    }
    Message("   Ready   ");
    // A missing or refusing answer is only reported here, whereas Life gives up on it.
    reported(sendParameters(), "Timeout-param", "failure");
    takeOverRunningBox();
    return 1;
}

bool Life(int seconds) {
    ResetInterface();
    if (ComandStartProgram() == 0) {
        Message("Program start error");
        return false;
    }
    ResetSerial(&photo);
    waitSeconds(seconds);
    if (reported(sendParameters(), "Timeout-param", "No-param") != kDone) return false;
    Message("   Ready   ");
    takeOverRunningBox();
    return true;
}

}  // namespace photometer::link
