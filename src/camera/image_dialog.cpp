/*
 * Lets the user judge the last picture, change how it is shown, turn the crosshair, and load or
 * save the raw bytes. For brightness and contrast, buttons and typed fields both end in
 * ChangePalette, which rebuilds the grey part of the screen palette, so a change shows at once.
 * The two values outlive the dialog: OK accepts them, while Cancel returns to the last accepted
 * ones and to the palette found on opening.
 */
#include "camera/image_dialog.h"

#include <algorithm>

#include "camera/picture.h"
#include "camera/sensor.h"
#include "camera/variant.h"
#include "host/console.h"
#include "host/files.h"
#include "host/text.h"
#include "kit/dialog.h"
#include "kit/line_editor.h"
#include "kit/messages.h"

namespace photometer::camera {
namespace {

using namespace kit;

constexpr int kByteValues = 256;
constexpr int kFullTurn = 360;

// Brightness and contrast reshape the palette's grey ramp; the picture's bytes are not touched.
struct Adjustment {
    int limit;
    int value = 0;
    int accepted = 0;  // by the last OK
};

Adjustment brightness{256};
// 63 stops one short of a quarter turn, 64, where the tangent has no value.
Adjustment contrast{63};  // the ramp's extra slope, as an angle in 256ths of a turn
PALETTE oldpal;

// Level k becomes k + k * slope + brightness, cut to the ramp's range. A contrast of 32 is an
// eighth of a turn, slope 1, so with no brightness level 10 turns into 20.
void ChangePalette() {
    // A slope of exactly -1 would turn the whole picture into one level; this keeps black apart from the
    // rest.
    const fixed tangent = fixtan(itofix(contrast.value));
    // An Allegro fixed has 16 fractional bits, so + 1 adds 1/65536. At slope -1 level 10 would
    // give 10 - 10 = 0, like level 0; with the nudge the product, just above -10, is cut to -9 and
    // gives 1.
    const auto slope = static_cast<float>(fixtof(tangent == itofix(-1) ? tangent + 1 : tangent));

    PALETTE modpal{};
    for (int k = 0; k <= kLastGrey - kFirstGrey; ++k) {
        const int raised = k + static_cast<int>(static_cast<float>(k) * slope) + brightness.value;
        const auto level = static_cast<unsigned char>(std::clamp(raised, 0, kLastGrey - kFirstGrey));
        modpal[kFirstGrey + k] = {level, level, level, 0};
    }
    // Only the entries from kFirstGrey to kLastGrey are written, so the zeros elsewhere in modpal
    // do not reach the screen. TRUE waits for the vertical retrace.
    set_palette_range(modpal, kFirstGrey, kLastGrey, TRUE);
}

void step(Adjustment& adjustment, const Button* button) {
    const Pressed look{*button};
    adjustment.value = std::clamp(adjustment.value + button->value, -adjustment.limit, adjustment.limit);
    text_in_window(std::to_string(adjustment.value), button->linked);
    ChangePalette();
}

// A typed value out of range becomes 0, not the nearest limit: 70 for contrast gives 0, whereas
// step stops at 63.
void edit(Adjustment& adjustment, Window* field) {
    GetText(field);
    adjustment.value = host::toInt(field->text);
    if (adjustment.value < -adjustment.limit || adjustment.value > adjustment.limit) {
        adjustment.value = 0;
        text_in_window("0", field);
    }
    ChangePalette();
}

int ChangeBrightness(Button* button) {
    step(brightness, button);
    return 1;
}

int ChangeContrast(Button* button) {
    step(contrast, button);
    host::bell();
    return 1;
}

int ChangeBrightnessWind(Window* field) {
    edit(brightness, field);
    return 1;
}

int ChangeContrastWind(Window* field) {
    edit(contrast, field);
    return 1;
}

int ChangeAngle(Button* button) {
    const Pressed look{*button};
    // The count of 361 positions keeps 360 apart from 0.
    setAngle(wrapped(angle() + button->value, kFullTurn + 1));
    text_in_window(std::to_string(angle()), button->linked);
    return 1;
}

int ChangeAngleWind(Window* field) {
    GetText(field);
    const int typed = host::toInt(field->text);
    // Positive input lands on 1 to 360, the rest on 0 to 359: 360 stays, 361 becomes 1, and -90
    // becomes 270.
    setAngle(typed > 0 ? (typed - 1) % kFullTurn + 1 : (typed % kFullTurn + kFullTurn) % kFullTurn);
    if (angle() != typed) text_in_window(std::to_string(angle()), field);
    return 1;
}

int OKButtonH(Button* button) {
    for (Adjustment* adjustment : {&brightness, &contrast}) adjustment->accepted = adjustment->value;
    return CancelButton(button);
}

// The rotation is not taken back.
int CancelButtonH(Button* button) {
    set_palette_range(oldpal, kFirstGrey, kLastGrey, TRUE);
    // The values go back together with the palette, or the next opening would show numbers that do
    // not match the screen.
    for (Adjustment* adjustment : {&brightness, &contrast}) adjustment->value = adjustment->accepted;
    return CancelButton(button);
}

Window valueField(int left, KeyCode hotKey, int (*callback)(Window*)) {
    return {.hotKey = hotKey, .area = {left, 210, left + 60, 230}, .centred = true, .callback = callback};
}

// Reads field.area and keeps the field's address, so a window must be defined above the stepper
// made from it.
Stepper stepperFor(Window& field, const Variant::Keys& keys, int (*callback)(Button*)) {
    return Stepper({.at = {field.area.x2 + 1, field.area.y1},
                    .upKey = keys.up,
                    .downKey = keys.down,
                    .callback = callback,
                    .linked = &field});
}

Window output_plate6 = plate({100, 40, 395, 335});
Window output_50{.area = {110, 50, 385, 160}};  // the histogram
Window output_51 = valueField(110, variant.brightnessKeys.edit, ChangeBrightnessWind);
Window output_52 = valueField(211, variant.contrastKeys.edit, ChangeContrastWind);
Window output_53 = valueField(304, variant.angleKeys.edit, ChangeAngleWind);
Window output_54{
    .hotKey = variant.fileKey, .area = {110, 265, 263, 285}, .text = "my.dat", .callback = GetText};

// Four byte values share one grey, as in DispPicture, so each level is a strip four columns wide.
void DispGreyScale() {
    const HiddenPointer hidden;
    const Point at{output_50.area.x1 + 10, output_50.area.y2 + 10};
    for (int value = 0; value < kByteValues; ++value) {
        vline(screen, at.x + value, at.y, at.y + 10, kFirstGrey + value / 4);
    }
}

void DispleyHistogram() {
    constexpr int kHeight = 100;
    std::array<int, kByteValues> histgrm_image{};
    for (const std::uint8_t value : image_buffer) ++histgrm_image[value];
    // At least 124, since 31,680 pixels fall into 256 bins, so the division below is never by
    // zero. A value half as frequent as the commonest gets a bar of 50 pixels out of 100.
    const double tallest = std::ranges::max(histgrm_image);

    const HiddenPointer hidden;
    const Point foot{output_50.area.x1 + 10, output_50.area.y2 - 5};
    fill(screen, {foot.x, foot.y - kHeight, foot.x + kByteValues, foot.y}, kWhite);
    for (int value = 0; value < kByteValues; ++value) {
        const auto height = static_cast<float>(histgrm_image[value] / tallest * kHeight);
        vline(screen, foot.x + value, foot.y, foot.y - static_cast<int>(height), kGreen);
    }
}

int SaveButtonH(Button* button) {
    const Pressed look{*button};
    const std::string path = output_54.text.str();
    std::optional<host::Draft> draft;
    // A working file gets no draft and so ends in the first error below. For other paths,
    // putInPlace is reached only after the whole write has succeeded.
    if (!host::isWorkingFile(path)) draft.emplace(path);
    if (!draft || !draft->file()) {
        Message("File error");
    } else if (!draft->file().writeAt(
                   0, {reinterpret_cast<const char*>(image_buffer.data()), image_buffer.size()})) {
        Message("Reading error");
    } else if (!draft->putInPlace()) {
        Message("File error");
    }
    return 1;
}

int LoadFromFileH(Button* button) {
    const Pressed look{*button};
    const host::File file(output_54.text.str(), host::File::kRead);
    if (!file) {
        Message("File error");
        return 1;
    }
    // A file that cannot be opened leaves the old picture alone. A short one may already have
    // changed part of the buffer, so picture and histogram are redrawn before the message. Bytes
    // past the first 31,680 are ignored.
    const bool whole = file.readAt(0, image_buffer.data(), image_buffer.size()) == image_buffer.size();
    DispPicture();
    DispleyHistogram();
    if (!whole) Message("Reading error");
    return 1;
}

Stepper key_60_61 = stepperFor(output_51, variant.brightnessKeys, ChangeBrightness);
Stepper key_62_63 = stepperFor(output_52, variant.contrastKeys, ChangeContrast);
Stepper key_64_65 = stepperFor(output_53, variant.angleKeys, ChangeAngle);
Button key_66{
    .hotKey = charKey('l'), .area = {264, 265, 324, 285}, .label = "Load", .callback = LoadFromFileH};
Button key_67{.hotKey = charKey('s'), .area = {325, 265, 385, 285}, .label = "Save", .callback = SaveButtonH};
Button key_68{.hotKey = altKey('o'), .area = {186, 305, 246, 325}, .label = "OK", .callback = OKButtonH};
Button key_69 = cancelButton({248, 305, 308, 325}, CancelButtonH);

Window* const wh[] = {&output_plate6, &output_50, &output_51, &output_52, &output_53, &output_54};
Button* const bh[] = {&key_60_61.up,   &key_60_61.down, &key_62_63.up, &key_62_63.down, &key_64_65.up,
                      &key_64_65.down, &key_66,         &key_67,       &key_68,         &key_69};
constexpr Label plate_text6[] = {
    {{110, 190}, "Brightness"}, {{211, 190}, "Contrast"}, {{300, 190}, "Rotate axis"}, {{110, 245}, "File"}};

}  // namespace

void Imageprocesing() {
    // Must come before any change of the palette, because Cancel restores exactly this copy.
    get_palette(oldpal);
    output_51.text = std::to_string(brightness.value);
    output_52.text = std::to_string(contrast.value);
    output_53.text = std::to_string(angle());

    const OpenDialog dialog({wh, bh, plate_text6});
    dialog.showValues();
    DispGreyScale();
    DispleyHistogram();
    dialog.run();
}

}  // namespace photometer::camera
