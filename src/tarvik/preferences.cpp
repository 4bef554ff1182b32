/*
 * Holds the Preferences dialog, whose windows are themselves the store of the settings: other code
 * reads their texts and marks directly. LoadPreferencis() and SavePreferencis() pass the same
 * windows to the preference file, in the order of w. Apply goes further and derives the set-up
 * from them, then the instructions, and at last refreshes the display. Apply is refused while a
 * job is running.
 */
#include "tarvik/preferences.h"

#include "common/preference_fields.h"
#include "host/console.h"
#include "host/text.h"
#include "kit/dialog.h"
#include "kit/line_editor.h"
#include "kit/messages.h"
#include "link/status.h"
#include "tarvik/accuracy.h"
#include "tarvik/instructions.h"
#include "tarvik/presets.h"
#include "tarvik/results_table.h"
#include "tarvik/save_question.h"
#include "tarvik/setup.h"

namespace photometer::tarvik {

using namespace kit;

// The texts given here are the defaults, which hold until a file or the user changes them.
Window output_38p{.area = {80, 143, 180, 163}, .text = "1.0", .callback = GetText};
// The grid's F9 and F10 come first with the same hot keys, so these two answer to the mouse only.
Window output_39p{.hotKey = functionKey(9, host::kCtrl | host::kShift),
                  .area = {105, 325, 180, 345},
                  .text = "2",
                  .callback = GetText};
Window output_40p{.hotKey = functionKey(10, host::kCtrl | host::kShift),
                  .area = {290, 325, 365, 345},
                  .text = "10",
                  .callback = GetText};
Window output_46p{.area = {265, 143, 410, 163}, .text = "A0V", .callback = GetText};

namespace {

// Serves for reading and writing alike.
constexpr const char* kNoPreferenceFile = "can't open file TARVIK.INI";

// Declared ahead because the marks need their group and the groups need the addresses of the
// marks.
extern const std::array<Window*, 2> Rmark1;
extern const std::array<Window*, 3> Rmark2;

// Every mark carries its whole group, so that ChangeRadioMark can find the others from the one
// that was pressed.
Window radioMark(int left, char letter, int state, WindowList group) {
    Window mark = checkMark({left, 390}, charKey(letter), state, ChangeRadioMark);
    mark.group = group;
    return mark;
}

Window output_plateP = plate({35, 50, 440, 460});
Window output_37p = radioMark(275, 's', 1, Rmark2);  // mode S
Window output_41p = radioMark(315, 'p', 0, Rmark2);  // mode P
Window output_42p = radioMark(355, 'd', 0, Rmark2);  // mode D
Window output_43p = radioMark(80, 'n', 1, Rmark1);   // automatic series on
Window output_44p = radioMark(120, 'f', 1, Rmark1);  // and off; while both are marked, the first counts

// Filled at compile time, and so complete before the marks above are constructed with them.
constinit const std::array<Window*, 2> Rmark1{&output_43p, &output_44p};
constinit const std::array<Window*, 3> Rmark2{&output_37p, &output_41p, &output_42p};

// The position of the first window that is marked, or the size of the group.
int CheckSetting(WindowList group) {
    // With no mark at all, the three modes give 3 and the on/off pair gives 2.
    return static_cast<int>(std::ranges::find(group, 1, &Window::state) - group.begin());
}

int ChangeExposure(Button* button) {
    const Pressed look{*button};
    // The length stops at zero: 0.5 with a step of -1 becomes 0, not -0.5.
    text_in_window(numberText(std::max(0.0, host::toReal(output_38p.text) + button->value), 10), &output_38p);
    return 1;
}

int OKButton(Button* button) {
    const Pressed look{*button};
    // Checked before anything else, so a running job keeps the set-up it was started with. The low
    // tone tells the user of the refusal.
    if (link::job) {
        host::tone(100, 500);
        return 0;
    }
    // If the unsaved data are not settled, the set-up stays as it was, but the dialog closes all
    // the same.
    if (settleUnsavedData()) {
        // The set-up must be derived first, since MakeInstructions() reads it. The rows it returns
        // are not used here; the call also renews the exposure ticks in link::photo_status.
        deriveSetup();
        MakeInstructions();
        DispleyActivFilter();
        setupApplied();
    }
    return CancelButton(button);
}

Button key_25p{.hotKey = altKey('a'), .area = {285, 430, 345, 450}, .label = "Apply", .callback = OKButton};
Button key_26p = cancelButton({350, 430, 410, 450});
// Has no linked field, as ChangeExposure() writes to output_38p by name. The two steppers below
// share one callback, which finds its field through `linked`.
Stepper key_27p_28p({.at = {180, 143}, .callback = ChangeExposure});
Stepper key_29p_30p({.at = {180, 325}, .callback = ChangeRepetition, .linked = &output_39p});
Stepper key_31p_32p({.at = {365, 325}, .callback = ChangeRepetition, .linked = &output_40p});
Button key_33p{.hotKey = charKey('A'), .area = {155, 430, 215, 450}, .label = "Add", .callback = AddButton};
Button key_34p{.hotKey = charKey('r'), .area = {220, 430, 280, 450}, .label = "Read", .callback = ReadButton};

// The fields are in the order of their lines in the preference file.
Window* const w[] = {&output_plateP, &output_37p, &output_38p, &output_39p, &output_40p,
                     &output_41p,    &output_42p, &output_43p, &output_44p, &output_46p};
Button* const b[] = {&key_25p,        &key_26p,          &key_27p_28p.up, &key_27p_28p.down,
                     &key_29p_30p.up, &key_29p_30p.down, &key_31p_32p.up, &key_31p_32p.down,
                     &key_33p,        &key_34p};
constexpr Label plate_textP[] = {{{80, 130}, "Exposure (s)"}, {{265, 130}, "Name of setting"},
                                 {{80, 175}, "Iterations"},   {{55, 330}, "Min."},
                                 {{240, 330}, "Max."},        {{80, 360}, "Auto setting"},
                                 {{80, 375}, "On"},           {{120, 375}, "Off"},
                                 {{275, 360}, "Mode"},        {{280, 375}, "S"},
                                 {{320, 375}, "P"},           {{360, 375}, "D"}};
constexpr Line kLines[] = {{{50, 180}, {70, 180}},   {{160, 180}, {420, 180}}, {{50, 365}, {70, 365}},
                           {{180, 365}, {200, 365}}, {{250, 365}, {270, 365}}, {{310, 365}, {420, 365}}};

}  // namespace

Mode markedMode() {
    // Relies on Mode having the order of Rmark2: S is 0, P is 1, D is 2, and no mark gives 3,
    // which is kNoMode.
    return static_cast<Mode>(CheckSetting(Rmark2));
}

bool automaticSeriesIsMarked() {
    // True whenever On is marked, even if Off is too. With neither marked the series counts as
    // off.
    return CheckSetting(Rmark1) == 0;
}

void SetPreferences() {
    common::runPreferences({w, b, plate_textP, kLines});
}

int ChangeRepetition(Button* button) {
    const Pressed look{*button};
    // Added as double, so a step beyond the largest int does not overflow before it is brought
    // back into range.
    const double stepped = static_cast<double>(host::toInt(button->linked->text)) + button->value;
    // At least one repetition remains: 1 with a step of -1 stays 1.
    text_in_window(std::to_string(std::max(1, host::saturate(stepped))), button->linked);
    return 1;
}

void LoadPreferencis() {
    // After a failure the channels and filters are not worked out anew.
    if (!common::readPreferences(w)) return kit::Message(kNoPreferenceFile);
    ActivChannelAndFilter();
}

void SavePreferencis() {
    if (!common::writePreferences(w)) kit::Message(kNoPreferenceFile);
}

}  // namespace photometer::tarvik
