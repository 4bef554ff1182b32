#pragma once

#include <string_view>

struct BITMAP;

// What a status record means to the user: an error, or the beginning or the end of an interruption.
namespace photometer::link {

// For the decoder, once it has filled in the status from this record.
void noteStatus(std::string_view record);

// The main loop shows what the box has reported unasked.
void showPendingStatus();
// Whoever asked for a status calls this, so that it is not shown as news.
void FreeErrorCode();

// During an interruption, lays the offline picture over the live data.
constexpr const char* kOfflinePicture = "offline.bmp";
void drawInterruption(BITMAP* target);

}  // namespace photometer::link
