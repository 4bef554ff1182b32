/*
 * Steps the wheels and the prism from a dialog, one press at a time. A field's index is the
 * position last asked for or reported; it outlives the dialog, and the next step counts from it. A
 * press goes through whileLinked to one of the Change functions, which updates the fields first
 * and then commands the motor. ManualControl asks for a fresh status before the first press, and
 * hands the prism's position to the main screen at the end.
 */
#include "link/manual_control.h"

#include "kit/dialog.h"
#include "kit/messages.h"
#include "link/names.h"
#include "link/polls.h"
#include "link/records.h"
#include "link/status.h"
#include "link/status_box.h"
#include "link/variant.h"

namespace photometer::link {
namespace {

using namespace kit;

constexpr Window positionField(Point at, int index = 0) {
    return {.index = index, .area = {at.x, at.y, at.x + 50, at.y + 20}, .centred = true};
}

Window output_plate8 = plate({49, 50, 300, 205});
Window output_63 = positionField({59, 80});         // filter wheel A
Window output_64 = positionField({139, 80});        // filter wheel B
Window output_62 = positionField({219, 80});        // prism
Window output_60 = positionField({59, 145});        // aperture wheel A, as Ch1 sees it
// The 9 holds only until showPositions() works the index out from wheel A.
Window output_60_1 = positionField({139, 145}, 9);  // and as Ch3 sees it
Window output_61 = positionField({219, 145});       // aperture wheel B

void showPositions() {
    // Ch3 has no motor of its own: its field follows wheel A, so it must be worked out before the
    // names are drawn.
    output_60_1.index = apertureOfCh3(output_60.index);
    for (Window* wheel : {&output_63, &output_64}) text_in_window(filterName(wheel->index), wheel);
    text_in_window(prismName(output_62.index), &output_62);
    for (Window* seen : {&output_60, &output_60_1}) text_in_window(apertureName(kWheelA, seen->index), seen);
    text_in_window(apertureName(kWheelB, output_61.index), &output_61);
}

// The field shows the position that is asked for, whatever the box will answer.
int stepPosition(const Button* button, int positions) {
    Window* field = button->linked;
    field->index = wrapped(field->index + button->value, positions);
    showPositions();
    return field->index;
}

// Makes a callback of something that a button does at the box.
template <void (*act)(const Button*)>
int whileLinked(Button* button) {
    // With the port closed a press does nothing: the field must not move on when no command can
    // follow.
    if (!photo.isOpen()) return 1;
    const Pressed look{*button};
    const ShownPointer shown;
    act(button);
    return 1;
}

void ChangeFilter(const Button* button) {
    // The button's index is the motor's number. stepPosition() runs as an argument, so the field
    // is redrawn before the motor is asked to move.
    reported(moveMotor(button->index, stepPosition(button, kWheelPositions), 10), "No response",
             "error - motor");
}

void ChangePrizm(const Button* button) {
    const int position = stepPosition(button, kPrismPositions);
    // Noted before the move and whatever its answer, like the field.
    trackPrism(position);
    movePrism(position, "No response");
}

void ChangeDiafragmM(const Button* button) {
    moveAperture(button->index, stepPosition(button, kWheelPositions), 5);
}

void InitButtonM(const Button* /*button*/) {
    // output_60_1 is left out because showPositions() derives it from output_60. The others go to
    // 0 before the command is sent, and stay there if it fails.
    for (Window* field : {&output_60, &output_61, &output_62, &output_63, &output_64}) field->index = 0;
    trackPrism(0);
    showPositions();
    reported(_ComandU(kInitialise, 0, 0, 0, 120), "No response", "Initialization error ");
}

// Puts the motor in the buttons' index and the field in their link, where the Change functions
// look for them.
Stepper motorButtons(Window* field, Point at, KeyCode upKey, KeyCode downKey, Motor motor,
                     int (*callback)(Button*)) {
    return Stepper({at, TrianglUp, upKey, downKey, motor, callback, field});
}

const Variant::ManualKeys& keys = variant.manualKeys;

// For the filters and the prism the small letter steps up and the capital down; the apertures take
// their keys from the variant.
Stepper key_80_81 =
    motorButtons(&output_63, {110, 80}, charKey('a'), charKey('A'), kFilterWheelA, whileLinked<ChangeFilter>);
Stepper key_82_83 =
    motorButtons(&output_64, {190, 80}, charKey('b'), charKey('B'), kFilterWheelB, whileLinked<ChangeFilter>);
Stepper key_76_77 =
    motorButtons(&output_62, {270, 80}, charKey('p'), charKey('P'), kPrism, whileLinked<ChangePrizm>);
Stepper key_72_73 = motorButtons(&output_60, {190, 145}, keys.apertureAUp, keys.apertureADown,
                                 kApertureWheelA, whileLinked<ChangeDiafragmM>);
Stepper key_74_75 = motorButtons(&output_61, {270, 145}, keys.apertureBUp, keys.apertureBDown,
                                 kApertureWheelB, whileLinked<ChangeDiafragmM>);
Button key_84{
    .hotKey = keys.init, .area = {110, 175, 170, 195}, .label = "Init", .callback = whileLinked<InitButtonM>};
Button key_79 = cancelButton({175, 175, 235, 195});

Window* const wm[] = {&output_plate8, &output_63,   &output_64, &output_62,
                      &output_60,     &output_60_1, &output_61};
Button* const bm[] = {&key_80_81.up, &key_80_81.down, &key_82_83.up, &key_82_83.down,
                      &key_76_77.up, &key_76_77.down, &key_72_73.up, &key_72_73.down,
                      &key_74_75.up, &key_74_75.down, &key_84,       &key_79};
constexpr Label plate_text8[] = {{{59, 65}, "Wheel A"},     {{139, 65}, "Wheel B"}, {{219, 65}, "Prism"},
                                 {{59, 115}, "Apertures:"}, {{59, 130}, "Ch1"},     {{139, 130}, "Ch3"},
                                 {{219, 130}, "Ch2"}};

}  // namespace

void ManualControl() {
    if (job) return BellBell(3);
    if (!photo.isOpen()) return showNoLink(variant.texts.noLink);
    {
        const OpenDialog dialog({wm, bm, plate_text8});
        // Without an answer the fields keep the positions of the last time.
        HowDeviceIs(UpdateStatus());
        showPositions();
        takeWaitingRecords();  // or a stray byte would pass for the first answer
        dialog.run();
    }
    // Outside the block, so that the dialog has closed before the main screen's field is drawn.
    DispleyPrizmPosition(output_62.index);
}

// Sets the indices but draws nothing, so the caller has to show them. FreeErrorCode() is called in
// either case.
void HowDeviceIs(bool fresh) {
    if (fresh) {
        output_63.index = photo_status.filters.a;
        output_64.index = photo_status.filters.b;
        output_62.index = photo_status.prism;
        output_60.index = photo_status.apertures.a;
        output_61.index = photo_status.apertures.b;
    }
    FreeErrorCode();
}

void DispleyPrizmPosition(int position) {
    text_in_window(prismName(position), variant.prismField);
    // The dialog's next step of the prism counts from here, unless a fresh status replaces it.
    output_62.index = position;
}

void trackPrism(int position) {
    if (variant.tracksPrism) photo_status.prism = position;
}

CommandAnswer moveAperture(int motor, int position, int timeOut) {
    // A motor other than A is reported as B, so only the two aperture motors belong here.
    return reported(moveMotor(motor, position, timeOut), "No response",
                    motor == kApertureWheelA ? "error aperture motor A" : "error aperture motor B");
}

CommandAnswer movePrism(int position, const char* unanswered, int timeOut) {
    return reported(moveMotor(kPrism, position, timeOut), unanswered, "error prism motor ");
}

void showNoLink(const char* title) {
    MessageBoX(title, "Choose:       ", "Photometer - Link - Link", MSQ5);
}

}  // namespace photometer::link
