/*
 * Lets the user edit two of the channels' sensitivity ratios, and keeps them in the preference
 * file. The values in use are in sensitiv; the windows are working copies that Sensitiv fills
 * before the dialog opens and OKSensitiv reads back. Typed and loaded values both pass through
 * setRatio, so the same rule holds for them.
 */
#include "common/sensitivity.h"

#include "common/variant.h"
#include "host/text.h"
#include "kit/dialog.h"
#include "kit/line_editor.h"

namespace photometer::common {
namespace {

using namespace kit;

const Variant::Sensitivity& own = variant.sensitivity;

// Its index is the channel whose ratio it shows.
Window ratioField(int row) {
    // Row 1 lies at y 115 to 135 and shows the channel after firstChannel.
    return {.hotKey = functionKey(1 + row, host::kCtrl | host::kShift),
            .index = own.firstChannel + row,
            .area = {200, 90 + 25 * row, 300, 110 + 25 * row},
            .centred = true,
            .callback = GetText};
}

Window output_plateY = plate({100, 50, 310, 190});
Window output_1y = ratioField(0);
Window output_2y = ratioField(1);
Window* const wy[] = {&output_plateY, &output_1y, &output_2y};
constexpr WindowList kRatioFields = WindowList(wy).subspan(1);

void setRatio(int channel, double ratio) {
    // Where the variant demands positive ratios, zero or less becomes 1.0, which leaves counts
    // unchanged whether they are multiplied or divided by it.
    sensitiv[channel] = own.mustBePositive && ratio <= 0 ? 1.0 : ratio;
}

int OKSensitiv(Button* button) {
    // Both ratios are stored before the dialog is closed through the same function that Cancel
    // uses.
    for (const Window* field : kRatioFields) setRatio(field->index, host::toReal(field->text));
    return CancelButton(button);
}

Button key_1y{.hotKey = altKey('a'), .area = {175, 150, 235, 170}, .label = "Apply", .callback = OKSensitiv};
Button key_2y = cancelButton({240, 150, 300, 170});
Button* const by[] = {&key_1y, &key_2y};
const Label plate_textY[] = {
    {{110, 65}, own.labels[0]}, {{110, 95}, own.labels[1]}, {{110, 120}, own.labels[2]}};

}  // namespace

link::PerChannel<double> sensitiv{own.builtIn, own.builtIn, own.builtIn};

void Sensitiv() {
    // Refilling from sensitiv drops whatever was typed earlier and not applied.
    for (Window* field : kRatioFields) field->text = numberText(sensitiv[field->index], 4);
    runDialog({wy, by, plate_textY});
}

void LoadSensitiv(host::TextReader& file) {
    for (const Window* field : kRatioFields) {
        // A number that cannot be read leaves the ratio as it was.
        if (const auto ratio = file.number()) setRatio(field->index, *ratio);
    }
}

void SaveSensitiv(std::string& file) {
    for (const Window* field : kRatioFields)
        file += host::format("%f\n", host::toSingle(sensitiv[field->index]));
}

}  // namespace photometer::common
