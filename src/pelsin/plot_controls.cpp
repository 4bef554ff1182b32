/*
 * Turns presses of the plot keys into changes of the curves' looks, the zoom and the scroll
 * offset, and then requests a redraw or draws the graph directly. Magnification and roll are
 * changed in editedCurves first; outside the plot dialog the result is copied to
 * lightCurves.curves at once. Zoom and scrolling have no edited copy and work on lightCurves
 * itself. The scroll offset DXScale counts groups, and the handlers check it against 0 and the
 * number of stored groups.
 */
#include "pelsin/plot_controls.h"

#include "common/data_ring.h"
#include "host/clock.h"
#include "host/console.h"
#include "kit/dialog.h"
#include "pelsin/curves.h"
#include "pelsin/graph.h"
#include "pelsin/plot_dialog.h"
#include "pelsin/selection.h"

namespace photometer::pelsin {
namespace {

using namespace kit;
using common::qplot;

constexpr int kHalfScroll = 150;  // in groups

// In the plot dialog a change stays in the edited values; on the main screen it is put into force.
bool inDialog() {
    return goPlate1;
}

void magnify(int curve, int step) {
    int& scale = lookOf(editedCurves, curve).curve_scale;
    // A step at either limit leaves the scale as it was, which ChangeMagnification recognises by
    // comparing it before and after.
    scale = std::clamp(scale + step, kLeastScale, kMostScale);
    if (!inDialog()) lookOf(lightCurves.curves, curve).curve_scale = scale;
    common::requestRedraw();
}

void roll(int curve, int step) {
    int& shift = lookOf(editedCurves, curve).curve_shift;
    shift = wrapped(shift + step, kGraphRows);
    if (!inDialog()) lookOf(lightCurves.curves, curve).curve_shift = shift;
    common::requestRedraw();
}

void forAllCurves(void (*change)(int curve, int step), int step) {
    for (int channel = 0; channel < link::kChannels; ++channel) {
        for (int filter = 0; filter < link::kWheelPositions; ++filter)
            change(link::curveId(channel, filter), step);
    }
}

// Once for a key, and again and again while the left mouse button is held.
void whileHeld(const auto& step) {
    const ShownPointer shown;
    step();
    while (host::pointer().leftHeld) {
        host::pause(host::kPollingInterval);
        // The button is looked at again after the pause, so that a release during the pause does
        // not add one more step.
        if (host::pointer().leftHeld) step();
    }
}

int scrollGroupByGroup(const Button* button, int step) {
    const Pressed look{*button};
    whileHeld([step] {
        const std::int64_t wanted = lightCurves.DXScale + step;
        // With 200 groups stored, +1 can reach offset 199 but not 200, and -1 stops at 0. A
        // refused step keeps the offset, and the picture is drawn all the same.
        if (step > 0 ? wanted < qplot.items : wanted >= 0) lightCurves.DXScale = wanted;
        DrawGraph();
        DrawData();
    });
    return 1;
}

int scrollTo(const Button* button, std::int64_t offset) {
    const Pressed look{*button};
    // The floor of 0 covers an empty store, where PushRightEnd asks for -1, and a half scroll to
    // the left from an offset below 150.
    lightCurves.DXScale = std::max<std::int64_t>(0, offset);
    common::requestRedraw();
    return 1;
}

}  // namespace

int SelectChannelEdit(Button* button) {
    const Pressed look{*button};
    selectNextChannel();
    // The dialog's fields describe the selected curve, so they are filled anew for the next one;
    // the options go back to those in force.
    if (inDialog()) SetDispleyOptions();
    return 1;
}

int SelectFilterEdit(Button* button) {
    const Pressed look{*button};
    selectNextFilter();
    if (inDialog()) SetDispleyOptions();
    return 1;
}

int ChangeMagnification(Button* button) {
    const Pressed look{*button};
    const int before = lookOf(editedCurves, CFMASK()).curve_scale;
    magnify(CFMASK(), button->value);
    if (lookOf(editedCurves, CFMASK()).curve_scale == before) host::bell();
    return 1;
}

int ChangeRoll(Button* button) {
    const Pressed look{*button};
    // In the dialog one press is one step. On the main screen the roll repeats while the mouse
    // button is held, and DrawGraph shows each step at once.
    if (inDialog()) {
        roll(CFMASK(), button->value);
    } else {
        whileHeld([button] {
            roll(CFMASK(), button->value);
            DrawGraph();
        });
    }
    return 1;
}

// The zoom is in force at once, in the dialog too.
int ChangeScale(Button* button) {
    const Pressed look{*button};
    lightCurves.expand = std::clamp(lightCurves.expand + button->value, -kWidestZoom, kWidestZoom);
    SetPlotParam();
    common::requestRedraw();
    return 1;
}

int ChangeMagnificationWhole(Button* button) {
    // Curves of channels and filters that are not in use change as well, and no bell rings for
    // those already at a limit.
    forAllCurves(magnify, button->value);
    return 1;
}

int ChangeRollWhole(Button* button) {
    forAllCurves(roll, button->value);
    return 1;
}

int PushRight(Button* button) {
    return scrollGroupByGroup(button, +1);
}

int PushLeft(Button* button) {
    return scrollGroupByGroup(button, -1);
}

int PushRightHalf(Button* button) {
    const std::int64_t wanted = lightCurves.DXScale + kHalfScroll;
    // A jump beyond the last group is refused rather than shortened: with 200 groups, 100 + 150 =
    // 250 leaves the offset at 100.
    return scrollTo(button, wanted < qplot.items ? wanted : lightCurves.DXScale);
}

int PushLeftHalf(Button* button) {
    return scrollTo(button, lightCurves.DXScale - kHalfScroll);
}

int PushRightEnd(Button* button) {
    return scrollTo(button, qplot.items - 1);
}

int PushLeftEnd(Button* button) {
    return scrollTo(button, 0);
}

int Freez(Button* button) {
    // While this is set, storeGroup adds 1 to freez_scale for each stored group; after it is
    // cleared, the next stored group puts freez_scale back to 0.
    lightCurves.freez = !lightCurves.freez;
    lightCurves.freez ? draw_button_pressed(button) : draw_button(button);
    return 1;
}

}  // namespace photometer::pelsin
