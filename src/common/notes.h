#pragma once

#include <array>
#include <string>

#include "host/text_files.h"
#include "kit/widgets.h"

// The observing notes: date, site, observer, telescope and two free lines.
namespace photometer::common {

void SetNotes();
extern kit::Window output_30;  // the date, which cannot be edited
extern kit::Text tonight;      // the date at start-up, also after midnight
// Puts today into both.
void StrDate();

// The notes' block of the preference file, which has no date.
void LoadNotes(host::TextReader& file);
void SaveNotes(std::string& file);

// A line at the head of a data set: its fixed beginning, and the field whose text follows.
struct NoteLine {
    const char* heading;
    kit::Window* field;
};
extern const std::array<NoteLine, 6> noteLines;

void SaveNotesInDatumFile(host::TextWriter& file);

}  // namespace photometer::common
