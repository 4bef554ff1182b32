/*
 * Keeps the observing notes in the windows of a dialog, so the text on show is also the stored
 * value. StrDate fills in the date, SetNotes opens the dialog, and the remaining functions carry
 * the texts to and from files. A data set gets the six texts with their headings, the preference
 * file five bare lines. LoadNotes and SaveNotes walk the same list, which keeps lines and fields
 * matched.
 */
#include "common/notes.h"

#include "host/clock.h"
#include "host/text.h"
#include "kit/dialog.h"
#include "kit/line_editor.h"

namespace photometer::common {
namespace {

using namespace kit;

constexpr Window noteField(int top, KeyCode hotKey, const char* text) {
    return {.hotKey = hotKey, .area = {170, top, 315, top + 20}, .text = text, .callback = GetText};
}

Window output_plateN = plate({60, 60, 330, 265});
Window output_31 = noteField(95, charKey('s'), "Chile");
Window output_32 = noteField(120, charKey('o'), "NN");
Window output_33 = noteField(145, charKey('t'), "unknown");
Window output_34 = noteField(170, charKey('1'), "1.0");
Window output_35 = noteField(195, altKey('2') | '#', "it is the test");  // where the 2 key types '#'
Button key_25 = cancelButton({255, 235, 315, 255});

Window* const wn[] = {&output_plateN, &output_30, &output_31, &output_32, &output_33, &output_34, &output_35};
Button* const bn[] = {&key_25};
constexpr Label plate_textN[] = {{{75, 75}, "Date"},       {{75, 100}, "Site"},
                                 {{75, 125}, "Observer"},  {{75, 150}, "Telescope"},
                                 {{75, 175}, "Notes   1"}, {{75, 200}, "        2"}};

// Skips the plate and the date. Moving one of the remaining entries in wn changes which field a
// line of an existing preference file is loaded into.
constexpr WindowList kKeptFields = WindowList(wn).subspan(2);

}  // namespace

Window output_30{.area = {170, 70, 315, 90}};
Text tonight;

// Holds nothing but addresses and literals, so it is ready before the windows it points to are
// constructed.
constinit const std::array<NoteLine, 6> noteLines{{{" Date      ", &output_30},
                                                   {" Site      ", &output_31},
                                                   {" Observer  ", &output_32},
                                                   {" Telescope ", &output_33},
                                                   {" ", &output_34},
                                                   {" ", &output_35}}};

void SetNotes() {
    runDialog({wn, bn, plate_textN});
}

void StrDate() {
    // Indexed by a weekday that counts from 0 for Sunday. The width of 4 in the format puts one
    // space before the three letters.
    constexpr const char* days_of_week[] = {"SUN", "MON", "TUE", "WED", "THU", "FRI", "SAT"};
    const host::Date today = host::computerClock().date;
    output_30.text = tonight =
        host::format("%02d.%02d.%04d%4s", today.day, today.month, today.year, days_of_week[today.weekday]);
}

void LoadNotes(host::TextReader& file) {
    for (Window* field : kKeptFields) {
        // A missing line leaves the field's text as it was.
        if (const auto text = file.line()) field->text = *text;
    }
}

void SaveNotes(std::string& file) {
    for (const Window* field : kKeptFields) file += field->text.str() + '\n';
}

void SaveNotesInDatumFile(host::TextWriter& file) {
    for (const auto& [heading, field] : noteLines) file << heading << field->text << "\n";
}

}  // namespace photometer::common
