/*
 * Connects this program's Preferences dialog and settings file to the shared code that runs, reads
 * and writes them. Apply hands the dialog's values to applySettings when no run is active. Saving
 * comes in two forms, which differ in how a failure is told to the user.
 */
#include "pelsin/preferences.h"

#include "common/preference_fields.h"
#include "host/console.h"
#include "host/text.h"
#include "kit/dialog.h"
#include "kit/line_editor.h"
#include "kit/messages.h"
#include "link/status.h"
#include "pelsin/curves.h"
#include "pelsin/series.h"
#include "pelsin/setup.h"

namespace photometer::pelsin {

using namespace kit;

Window output_37p = checkMark({205, 320}, charKey('s'), 1);

namespace {

constexpr const char* kNoPreferenceFile = "can't open file PELSIN.INI";

// During a run it only closes the dialog; the edits wait for the next fresh GO.
int OKButton(Button* button) {
    const Pressed look{*button};
    if (!link::job) applySettings();
    return CancelButton(button);
}

Window output_plateP = plate({35, 50, 440, 360});
Button key_25p{.hotKey = altKey('a'), .area = {285, 320, 345, 340}, .label = "Apply", .callback = OKButton};
Button key_26p = cancelButton({350, 320, 410, 340});

// Serves the dialog and the settings file alike: a window added here is passed to runPreferences
// and also to the reader and the writer.
Window* const w[] = {&output_plateP, &output_37p};
Button* const b[] = {&key_25p, &key_26p};
constexpr Label plate_textP[] = {{{80, 145}, "Exposure (s)"}, {{55, 325}, "Start immediately"}};
constexpr Line kLines[] = {{{50, 150}, {70, 150}}, {{180, 150}, {420, 150}}, {{50, 305}, {420, 305}}};

}  // namespace

void SetPreferences() {
    common::runPreferences({w, b, plate_textP, kLines});
}

// In single precision, so 0.1 stepped up shows as 1.100000024.
int ChangeExposure(Button* button) {
    const Pressed look{*button};
    const float seconds =
        host::toSingle(host::toReal(button->linked->text)) + static_cast<float>(button->value);
    // Stepping down stops at zero: 0.5 with a step of -1 gives -0.5, which is shown as 0.
    text_in_window(numberText(std::max(0.0F, seconds), 10), button->linked);
    return 1;
}

void LoadPreferencis() {
    // After a failed read the function ends here, so the channel and filter update is skipped and
    // the mark "Start immediately" is not cleared.
    if (!common::readPreferences(w)) return host::print(kNoPreferenceFile);
    ActivChannelAndFilter();
    output_37p.state = 0;  // starting out of step is a choice for one night only
}

void SavePreferencis() {
    if (common::writePreferences(w)) return;
    host::print(kNoPreferenceFile);
    host::waitForConsoleKey();
}

void savePreferencesOfRun() {
    if (!common::writePreferences(w)) Message(kNoPreferenceFile);
}

}  // namespace photometer::pelsin
