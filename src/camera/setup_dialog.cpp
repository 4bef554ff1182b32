/*
 * Keeps the camera's settings in the dialog's fields and copies them from there into harddata. OK,
 * loading and the start of a shot each make that copy, so a field changed without OK still counts
 * at the next shot.
 */
#include "camera/setup_dialog.h"

#include "camera/variant.h"
#include "host/text.h"
#include "kit/dialog.h"
#include "kit/line_editor.h"

namespace photometer::camera {
namespace {

using namespace kit;

Window output_plate7 = plate({200, 50, 390, 190});
Window output_46 = checkMark({360, 60}, charKey('c'), 0);  // continuous
Window output_47 = checkMark({360, 85}, charKey('a'), 0);  // anti-blooming
// The scale factor.
Window output_58{
    .hotKey = charKey('s'), .area = {320, 135, 380, 155}, .centred = true, .text = "0", .callback = GetText};
// The port digit is kept, but the camera is always on LPT1.
Window output_57{.hotKey = charKey('p'),
                 .area = {360, 110, 380, 130},
                 .centred = true,
                 .text = variant.initialPortDigit,
                 .callback = GetChar};

void takeFields() {
    harddata.continuous = output_46.state != 0;
    harddata.antiblooming = output_47.state != 0;
    // readOut multiplies by this factor, so while the field holds its initial "0" the coordinates
    // read 0.0.
    harddata.scaleFactor = host::toSingle(host::toReal(output_58.text));
}

int OKButtonS(Button* button) {
    takeFields();
    return CancelButton(button);
}

Button key_70{.hotKey = altKey('o'), .area = {320, 160, 380, 180}, .label = "OK", .callback = OKButtonS};

Window* const ws[] = {&output_plate7, &output_46, &output_47, &output_58, &output_57};
Button* const bs[] = {&key_70};
const Label plate_text7[] = {{{210, 65}, "Continue"},
                             {{210, 90}, variant.antibloomingLabel},
                             {{210, 115}, "Port         LPT:"},
                             {{210, 140}, "Scale factor"}};

}  // namespace

HardData harddata;

void CCDSetUp() {
    runDialog({ws, bs, plate_text7});
}

// The delays have no field in the dialog. As they are zeroed here, preferences saved after a shot
// hold zeros too.
void DataPreparation() {
    takeFields();
    harddata.iagDelay = harddata.dataDelay = harddata.shutterDelay = 0;
}

// The order must stay that of SaveCCDsetting: two marks, scale factor, three delays, port digit. A
// missing entry keeps its present value, so a short file does no harm.
void LoadCCDsetting(host::TextReader& file) {
    for (Window* mark : {&output_46, &output_47}) {
        // Any number but 0 ticks the mark; a line without a number leaves it as it was.
        mark->state = host::leadingInt(file.line().value_or("")).value_or(mark->state) != 0 ? 1 : 0;
    }
    if (const auto text = file.line()) output_58.text = *text;
    for (float* delay : {&harddata.iagDelay, &harddata.dataDelay, &harddata.shutterDelay}) {
        *delay = file.number().value_or(*delay);
    }
    if (const auto text = file.line()) output_57.text = *text;
    takeFields();
}

void SaveCCDsetting(std::string& file) {
    file +=
        host::format("%d\n%d\n%s\n%f\n%f\n%f\n%s\n", output_46.state, output_47.state, output_58.text.c_str(),
                     harddata.iagDelay, harddata.dataDelay, harddata.shutterDelay, output_57.text.c_str());
}

}  // namespace photometer::camera
