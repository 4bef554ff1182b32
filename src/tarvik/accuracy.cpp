/*
 * Keeps the accuracy and time limits, and lets the user edit, load and save them. One list,
 * settings, ties each number to its field in the dialog. Accuracy() fills the fields from the
 * numbers, Apply writes them back, and LoadACC() and SaveACC() walk the same list, so its order is
 * also that of the file.
 */
#include "tarvik/accuracy.h"

#include <vector>

#include "host/text.h"
#include "kit/dialog.h"
#include "kit/line_editor.h"
#include "link/names.h"
#include "tarvik/results_table.h"
#include "tarvik/statistics.h"

namespace photometer::tarvik {
namespace {

using namespace kit;

struct Setting {
    double* value;
    int digits;  // that its field shows
    Label label;
    Window field;
};

Setting setting(double* value, int digits, Label label, int left, KeyCode hotKey) {
    const int top = label.at.y - 5;
    return {
        value,
        digits,
        label,
        {.hotKey = hotKey, .area = {left, top, left + 80, top + 20}, .centred = true, .callback = GetText}};
}

// In the order of their lines in the preference file.
std::vector<Setting> settings = [] {
    std::vector<Setting> all;
    for (int f = 0; f < link::kWheelPositions; ++f) {
        // Even positions go to the left column and odd ones to the right, 25 pixels to a row:
        // position 3 has its label at (190, 120) and its field from (220, 115).
        const bool left = f % 2 == 0;
        all.push_back(setting(&Acc[f], 4, {{left ? 60 : 190, 95 + 25 * (f / 2)}, link::filterList[f]},
                              left ? 100 : 220, functionKey(f + 1, host::kCtrl | host::kShift)));
    }
    all.push_back(setting(&Acc[kAutomaticTarget], 4, {{60, 220}, "Auto setting"}, 220, charKey('a')));
    all.push_back(setting(&MinTime, 8, {{60, 245}, "Min. total integ.(s)"}, 220, charKey('i')));
    all.push_back(setting(&MaxTime, 8, {{60, 270}, "Max. total integ.(s)"}, 220, charKey('m')));
    return all;
}();

int OKoption(Button* button) {
    // Numbers change only here and in LoadACC(), so leaving the dialog by Cancel keeps the old
    // ones.
    for (const Setting& each : settings) *each.value = host::toReal(each.field.text);
    return CancelButton(button);
}

Window output_plateA = plate({50, 50, 310, 330});
Button key_1a{.hotKey = altKey('a'), .area = {175, 300, 235, 320}, .label = "Apply", .callback = OKoption};
Button key_2a = cancelButton({240, 300, 300, 320});
Button* const ba[] = {&key_1a, &key_2a};

}  // namespace

std::array<double, kAutomaticTarget + 1> Acc{0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.01, 0.5};
double MinTime = 1.0;
double MaxTime = 10.0;

LimitsPassed Timeout(double min, double max) {
    const double seconds = totalIntegration();
    noteTimeLeft(max - seconds);
    // A limit counts as passed only beyond it: with limits 1 and 10, a total of 4 s gives {true,
    // false} and notes 6 s left, while exactly 10 s has not yet passed the maximum.
    return {seconds > min, seconds > max};
}

void Accuracy() {
    std::vector<Window*> wa{&output_plateA};
    std::vector<Label> plate_textA{{{60, 65}, "Accuracy"}};
    for (Setting& each : settings) {
        // Filled afresh at each opening, which drops edits that were not applied.
        each.field.text = numberText(*each.value, each.digits);
        // The dialog keeps pointers into settings, so the list must not grow after it is built.
        wa.push_back(&each.field);
        plate_textA.push_back(each.label);
    }
    runDialog({wa, ba, plate_textA});
}

void LoadACC(host::TextReader& file) {
    for (const Setting& each : settings) {
        // A number that can't be read leaves the present value standing.
        if (const auto value = file.number()) *each.value = *value;
    }
}

void SaveACC(std::string& file) {
    for (const Setting& each : settings) file += host::format("%f\n", host::toSingle(*each.value));
}

}  // namespace photometer::tarvik
