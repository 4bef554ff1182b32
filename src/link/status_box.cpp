/*
 * Turns each status record into a message and keeps track of whether the user has interrupted the
 * run. noteStatus leaves the message in `pending`, where a newer one replaces it, and
 * showPendingStatus takes it out and shows it.
 */
#include "link/status_box.h"

#include <optional>
#include <string>
#include <utility>

#include "kit/drawing.h"
#include "kit/messages.h"
#include "link/box_run.h"
#include "link/status.h"
#include "link/variant.h"

namespace photometer::link {
namespace {

using namespace kit;

constexpr int kInterruptedByUser = 0x80;  // in the error code

struct StatusTexts {
    const char* Error_Title;
    std::string Error_Code;
    const char* What_to_do;
};

std::optional<StatusTexts> pending;
bool intr_by_user = false;
Bitmap msg_image;

// True when the state changed. Any status ends an interruption.
bool IsItInterupt(bool* interrupted, int errorCode) {
    // Error code 0x80 begins an interruption. The next status ends it, even with that bit set
    // again. Without the bit and outside an interruption nothing changes, and noteStatus reports
    // an error.
    if (!*interrupted && (errorCode & kInterruptedByUser) == 0) return false;
    *interrupted = !*interrupted;
    return true;
}

}  // namespace

void noteStatus(std::string_view record) {
    const std::string shown = std::string(record) + ' ';  // the line's end takes a cell too
    if (!IsItInterupt(&intr_by_user, photo_status.errorCode)) {
        pending = {"Error", shown, "You should restart the run"};
        MSQ4.timeOut = variant.errorBoxTime;
        return;
    }
    if (intr_by_user) {
        pending = {"Interupted by user", shown, "Wait !"};
        MSQ4.timeOut = variant.interruptionBoxTime;
        msg_image = loadPicture(kOfflinePicture);
    } else {
        pending = {"End of interupt", shown, " GO !"};
        MSQ4.timeOut = 1;
        msg_image.reset();
        interruptionEnded();
    }
    variant.requestRedraw();
}

void showPendingStatus() {
    // `pending` is emptied before the box opens, so a status noted while it is open is not wiped
    // out afterwards.
    if (const auto texts = std::exchange(pending, std::nullopt)) {
        MessageBoX(texts->Error_Title, texts->Error_Code, texts->What_to_do, MSQ4);
    }
}

void FreeErrorCode() {
    pending.reset();
}

void drawInterruption(BITMAP* target) {
    drawBitmap(target, msg_image.get(), {0, 0});
}

}  // namespace photometer::link
