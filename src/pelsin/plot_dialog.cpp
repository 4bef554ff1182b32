/*
 * Runs the dialog that edits the look of one curve at a time, together with options for the whole
 * plot. The steppers and the "Plot" mark change the selected entry of editedCurves and leave the
 * fields alone; followChanges compares values after each pass and refills the fields when
 * something differs. The option marks and numbers live in the dialog's own windows until OK copies
 * them to lightCurves. The zoom is outside that scheme, because ChangeScale changes lightCurves
 * directly.
 */
#include "pelsin/plot_dialog.h"

#include <utility>

#include "host/text.h"
#include "kit/dialog.h"
#include "kit/line_editor.h"
#include "kit/symbols.h"
#include "pelsin/curves.h"
#include "pelsin/main_screen.h"
#include "pelsin/plot_controls.h"
#include "pelsin/selection.h"

namespace photometer::pelsin {
namespace {

using namespace kit;

// Looks the curve up anew at each call, because the channel and filter can be changed while the
// dialog is open. The reference points into editedCurves, so assigning through it changes the
// edited values and not those in force.
CurveLook& selected() {
    return lookOf(editedCurves, CFMASK());
}

int ChangeDispley(Window* /*window*/) {
    // The mark itself is not touched here; followChanges notices the new value and has the tick
    // drawn to match.
    selected().curve_activ = !selected().curve_activ;
    return 1;
}

int ChangeColour(Button* button) {
    const Pressed look{*button};
    selected().curve_colour = wrapped(selected().curve_colour + button->value, kColours);
    return 1;
}

int ChangeSize(Button* button) {
    const Pressed look{*button};
    // Size stops at its limits, while colour goes through wrapped(). The lowest size, 0, is also
    // what showSelectedCurve uses to draw the sample of a curve that is switched off.
    selected().curve_size = std::clamp(selected().curve_size + button->value, 0, kLargestPoint);
    return 1;
}

// A field without a hot key gets no text editor. Magnification, roll and zoom are such fields:
// they display values that the steppers change, so no typed text has to be read back from them.
constexpr Window numberField(Rect area, KeyCode hotKey = 0) {
    return {.hotKey = hotKey,
            .bevel = 1,
            .area = area,
            .centred = true,
            .callback = hotKey != 0 ? GetText : nullptr};
}

Window output_plate3 = plate({3, 25, 380, 360});
Window output_40 = checkMark({164, 65}, charKey('p'), 0, ChangeDispley);  // the curve is shown
Window output_41 = numberField({10, 110, 63, 130});                       // its magnification
Window output_42 = numberField({86, 110, 139, 130});                      // its roll
Window output_43{.bevel = 1, .area = {30, 170, 50, 190}};                 // a sample of its points
Window output_49 = numberField({270, 65, 330, 85});                       // the zoom
// The option marks are given no callback here, unlike output_40. Their state stays in the window
// until OKButton_E reads it.
Window output_40a = checkMark({350, 170}, charKey('s'), 0);
Window output_46a = checkMark({350, 195}, charKey('i'), 0);
Window output_46b = checkMark({350, 220}, charKey('t'), 0);
Window output_46c = numberField({320, 245, 370, 265}, charKey('o'));
Window output_46d = checkMark({350, 270}, charKey('d'), 0);
Window output_46e = numberField({290, 295, 370, 315}, charKey('m'));

// These two tables tie a window to its setting and are walked both ways: SetDispleyOptions fills
// the windows from the settings, and OKButton_E writes them back. A new option needs its pair here
// and its window in the list we.
const std::pair<Window*, bool*> kOptionMarks[] = {{&output_40a, &lightCurves.sky_on},
                                                  {&output_46a, &lightCurves.rate_on},
                                                  {&output_46b, &lightCurves.sd_on},
                                                  {&output_46d, &lightCurves.divide_on}};
const std::pair<Window*, int*> kOptionNumbers[] = {{&output_46c, &lightCurves.sd_points},
                                                   {&output_46e, &lightCurves.mean_ch2}};

// What the fields were last filled from.
std::pair<CurveLook, int> lookAndZoomShown;

void showMark(Window* mark, bool on) {
    mark->state = on ? 1 : 0;
    Mark(mark);
}

void showSelectedCurve() {
    const CurveLook& look = selected();
    showMark(&output_40, look.curve_activ);
    text_in_window(std::to_string(look.curve_scale), &output_41);
    text_in_window(std::to_string(look.curve_shift), &output_42);
    // A hidden curve has its sample drawn with size 0, but its stored size is kept and comes back
    // when the curve is shown again.
    DrawPoint(&output_43, look.curve_colour, look.curve_activ ? look.curve_size : 0);
    text_in_window(std::to_string(lightCurves.expand), &output_49);
    // Remembering what was shown keeps followChanges idle until the look or the zoom differs from
    // it.
    lookAndZoomShown = {look, lightCurves.expand};
}

// The callbacks only change values; after each pass the fields follow them.
void followChanges(KeyCode /*code*/) {
    // Values are compared, not curve ids. Changing to a curve with an equal look needs no refill,
    // since the fields would show the same.
    if (lookAndZoomShown != std::pair{selected(), lightCurves.expand}) showSelectedCurve();
}

int OKButton_E(Button* button) {
    // Everything is copied before CancelButton closes the dialog. The Cancel key has no such step
    // in front of it, so the option marks and numbers are then left out of lightCurves.
    SetRollAndMag();
    for (const auto& [mark, on] : kOptionMarks) *on = mark->state != 0;
    for (const auto& [field, number] : kOptionNumbers) *number = host::toInt(field->text);
    return CancelButton(button);
}

// No usual keyboard types '&' with the comma key, so that button answers to the mouse.
Stepper key_42_43(
    {.at = {64, 110}, .upKey = charKey('.'), .downKey = altKey(',') | '&', .callback = ChangeMagnification});
Stepper key_44_45({.at = {140, 110}, .upKey = host::kUp, .downKey = host::kDown, .callback = ChangeRoll});
Stepper key_46_47({.at = {64, 170}, .upKey = host::kLeft, .downKey = host::kRight, .callback = ChangeColour});
// Its key also ticks "Sky subtraction".
Stepper key_48({.at = {64, 195}, .upKey = charKey('s'), .downKey = charKey('S'), .callback = ChangeSize});
Button key_49{.hotKey = altKey('o'), .area = {125, 330, 185, 350}, .label = "OK", .callback = OKButton_E};
Button key_50 = cancelButton({190, 330, 250, 350});

// The selection and the zoom keep the main screen's records, in their places.
Window* const we[] = {&output_plate3, &output_5,   &output_6,   &output_40,  &output_41,
                      &output_42,     &output_43,  &output_49,  &output_40a, &output_46a,
                      &output_46b,    &output_46c, &output_46d, &output_46e};
Button* const be[] = {&key_2,          &key_3,        &key_42_43.up,   &key_42_43.down, &key_44_45.up,
                      &key_44_45.down, &key_46_47.up, &key_46_47.down, &key_48.up,      &key_48.down,
                      &key_49,         &key_50,       &key_6,          &key_7};
constexpr Label plate_text3[] = {{{30, 35}, "Lightcurves"},
                                 {{10, 50}, "Channel"},
                                 {{86, 50}, "Filter"},
                                 {{164, 50}, "Plot"},
                                 {{270, 50}, "Expand"},
                                 {{10, 95}, "Magnif."},
                                 {{86, 95}, "Roll"},
                                 {{30, 150}, "Point"},
                                 {{205, 150}, "Options"},
                                 {{100, 175}, "Colour"},
                                 {{100, 200}, "Size"},
                                 {{205, 175}, "Sky subtraction"},
                                 {{205, 200}, "Display counts/s"},
                                 {{205, 225}, "Stand. deviation"},
                                 {{205, 250}, "      points"},
                                 {{205, 275}, "Division (Ch1/Ch2)"},
                                 {{205, 300}, "Mean Ch2"}};
// The horizontal lines are broken where a heading stands: "Point" begins at x = 30, between the
// line that ends at 26 and the one that starts at 75.
constexpr Line kLines[] = {{{10, 40}, {26, 40}},    {{120, 40}, {370, 40}},   {{10, 155}, {26, 155}},
                           {{75, 155}, {160, 155}}, {{184, 155}, {200, 155}}, {{287, 155}, {370, 155}},
                           {{10, 320}, {370, 320}}};

}  // namespace

void SetDispleyOptions() {
    for (const auto& [mark, on] : kOptionMarks) showMark(mark, *on);
    for (const auto& [field, number] : kOptionNumbers) text_in_window(std::to_string(*number), field);
    // This comes through the same function that followChanges uses, so the record of what was
    // shown is brought up to date as well.
    showSelectedCurve();
}

void DispleySetting() {
    {
        const OpenDialog dialog({we, be, plate_text3, kLines});
        // The edited values have to be fetched before SetDispleyOptions, which shows the selected
        // curve from them.
        GetRollAndMag();
        DispleyActivChannel();
        SetDispleyOptions();
        dialog.run(followChanges);
    }
    // The block above has ended the dialog's life by now. The channel and filter windows serve
    // both screens, so they are filled again for the main screen, with the colour in force, which
    // OK may have changed.
    DispleyActivChannel();
}

}  // namespace photometer::pelsin
