/*
 * Takes pictures with the chosen exposure, prism and aperture, and shows coordinates and
 * brightness under the pointer. A shot moves the prism and then the aperture wheel over the link,
 * takes over the setup fields, and then clears, exposes, reads and draws, once or until a key is
 * pressed. The positions to be sent are kept in key_4_1.value and output_4_2.index; the texts
 * beside them are only for display.
 */
#include "camera/shot_dialog.h"

#include <cmath>

#include "camera/picture.h"
#include "camera/sensor.h"
#include "camera/setup_dialog.h"
#include "camera/variant.h"
#include "host/clock.h"
#include "host/text.h"
#include "kit/dialog.h"
#include "kit/events.h"
#include "kit/line_editor.h"
#include "kit/messages.h"
#include "link/manual_control.h"
#include "link/names.h"
#include "link/status.h"

namespace photometer::camera {
namespace {

using namespace kit;

// Declared ahead because the buttons below need their addresses, while the bodies use those
// buttons and windows.
int Observation(Button* button);
int CancelButtonC(Button* button);
int ChangeExposureCCD(Button* button);
int ChangePrizmCCD(Button* button);
int ChangeApertureCCD(Button* button);

Window output_plate4 = plate({140, 30, 395, 150});
// The exposure, in seconds.
Window output_45{.hotKey = variant.exposureKeys.edit,
                 .area = {222, 40, 278, 60},
                 .centred = true,
                 .text = "1.5",
                 .callback = GetText};
Window output_48{.area = {150, 80, 386, 100}, .centred = true, .text = "   "};    // the read-out
Window output_4_1{.area = {238, 120, 278, 140}, .centred = true};                 // prism
Window output_4_2{.area = {150, 120, 190, 140}, .centred = true, .text = "0,5"};  // aperture

Button key_55{.hotKey = charKey('s'), .area = {326, 40, 386, 60}, .label = "Shot", .callback = Observation};
Button key_56 = cancelButton({326, 120, 386, 140}, CancelButtonC);
Stepper key_57_58({.at = {280, 40},
                   .upKey = variant.exposureKeys.up,
                   .downKey = variant.exposureKeys.down,
                   .callback = ChangeExposureCCD});
// Its value is the prism position for the next shot.
Button key_4_1{.hotKey = charKey('p'),
               .value = link::kPrismCh3,
               .area = {280, 120, 300, 140},
               .label = "P",
               .callback = ChangePrizmCCD};
Stepper key_4_2_3({.at = {192, 120},
                   .upGlyph = TrianglUp,
                   .upKey = variant.apertureKeys.up,
                   .downKey = variant.apertureKeys.down,
                   .callback = ChangeApertureCCD});

// CCDFullMenu relies on this order: the plate first, the image window last.
Window* const wc[] = {&output_plate4, &output_45, &output_48, &output_4_1, &output_4_2, variant.imageWindow};
Button* const bc[] = {&key_55,  &key_56,       &key_57_58.up,  &key_57_58.down,
                      &key_4_1, &key_4_2_3.up, &key_4_2_3.down};
constexpr Label plate_text4[] = {
    {{150, 45}, "Exposure"}, {{150, 70}, "Coordinates"}, {{150, 110}, "Aperture"}, {{238, 110}, "Prism"}};

// Takes a picture, or one after another until a key is pressed. False when a key ended it.
bool acquire(float seconds, const Delays& delays) {
    wake_ccd();
    while (true) {
        clear_ccd(delays);
        // A key ends the shot before read_ccd, so image_buffer and the screen keep the last
        // complete picture.
        if (!expose(seconds, harddata.antiblooming)) return false;
        read_ccd(delays);
        DispPicture();
        if (!harddata.continuous) return true;
        host::idle();
        if (host::keyWaiting()) return false;  // without an exposure, nothing else looks
    }
}

bool BeginObservation(float seconds) {
    // Has to run first: it fills harddata, from which the delays here and the flags in acquire are
    // read.
    DataPreparation();
    return acquire(seconds, {host::saturate(harddata.iagDelay), host::saturate(harddata.dataDelay),
                             host::saturate(harddata.shutterDelay)});
}

float exposureInField() {
    return host::toSingle(host::toReal(output_45.text));
}

int Observation(Button* button) {
    // A shot needs the link for the prism and the wheel, so it is refused while a job is set.
    if (link::job) {
        BellBell(5);
        return 1;
    }
    const Pressed look{*button};
    const ShownPointer shown;
    if (!link::photo.isOpen()) {
        Message("Link not established");
    } else if (link::movePrism(key_4_1.value, "No response(prism)", 60) != link::kUnanswered &&
               link::moveAperture(link::kApertureWheelA, output_4_2.index, 5) != link::kUnanswered) {
        if (!BeginObservation(exposureInField())) Message("aborted...");
    }
    return 1;
}

int CancelButtonC(Button* button) {
    output_48.state = 0;  // painted like a mark without a tick, the read-out opens empty from now on
    return CancelButton(button);
}

int ChangeExposureCCD(Button* button) {
    const Pressed look{*button};
    // Stops at zero: 0.5 less a step of 1 gives 0.
    const float seconds = std::max(0.0F, exposureInField() + static_cast<float>(button->value));
    text_in_window(numberText(seconds, 10), &output_45);
    return 1;
}

// Through the prism's Ch3 position the camera sees the next aperture of the wheel.
void showAperture() {
    // Only the name on show moves on by one; the index sent to the wheel stays. After the last
    // position comes 0.
    const int apertureD = wrapped(output_4_2.index + 1, link::kWheelPositions);
    const int seen = key_4_1.value == link::kPrismCh3 ? apertureD : output_4_2.index;
    text_in_window(link::apertureName(link::kWheelA, seen), &output_4_2);
}

int ChangeApertureCCD(Button* button) {
    const Pressed look{*button};
    output_4_2.index = wrapped(output_4_2.index + button->value, link::kWheelPositions);
    showAperture();
    return 1;
}

int ChangePrizmCCD(Button* button) {
    const Pressed look{*button};
    button->value = wrapped(button->value + 1, link::kPrismPositions);
    text_in_window(link::prismName(button->value), &output_4_1);
    // The prism's position decides which aperture name is right, so that field is renewed too.
    showAperture();
    return 1;
}

void readOut(Point at) {
    constexpr Point kOrigin{96, 83};
    const int column = at.x - variant.pictureCorner.x;
    const int row = at.y - variant.pictureCorner.y;
    // Beyond the picture the old text stays, and image_buffer is not indexed outside its rows and
    // columns.
    if (!Rect{0, 0, kColumns - 1, kRows - 1}.holds({column, row})) return;

    // The offset from the origin is turned by the crosshair's angle and then scaled. Column 106,
    // row 83 gives u = 10 and v = 0; at 90 degrees and a factor of 0.5 the read-out is x = 0, y =
    // 5.
    const int u = column - kOrigin.x;
    const int v = kOrigin.y - row;  // counts upwards
    const double a = angleInRadians();
    const float x = static_cast<float>(u * std::cos(a) - v * std::sin(a)) * harddata.scaleFactor;
    const float y = static_cast<float>(u * std::sin(a) + v * std::cos(a)) * harddata.scaleFactor;
    // Adding zero takes the sign off a zero.
    text_in_window(host::format("[%5.1f,%5.1f]:%d", x + 0.0, y + 0.0, image_buffer[row * kColumns + column]),
                   &output_48);
}

}  // namespace

void CCDFullMenu() {
    // The image window takes part, but stays as the main screen shows it.
    const WindowList fields(wc);
    const OpenDialog dialog({fields.first(fields.size() - 1), bc, plate_text4});
    // The field starts without a text, so it gets the prism's name before showValues.
    output_4_1.text = link::prismName(key_4_1.value);
    dialog.showValues();
    // Leaves out the plate but takes in the image window, which the dialog itself was not given.
    scan(bc, fields.subspan(1));
}

// Keeps control while the pointer is strictly inside the window, idling between looks. The text is
// renewed only when the pointer has moved, so a resting pointer costs no drawing.
int ScanImage(Window* window) {
    const ShownPointer shown;
    Point last;
    for (host::Pointer pointer = host::pointer(); pointer.inWindow; pointer = host::pointer()) {
        const Point at{pointer.x, pointer.y};
        if (!window->area.holdsStrictly(at)) break;
        if (at != last) readOut(at);
        last = at;
        host::idle();
    }
    return 1;
}

}  // namespace photometer::camera
