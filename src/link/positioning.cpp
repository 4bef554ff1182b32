/*
 * Moves the filter wheels, the aperture wheels and the prism to their places for an observation,
 * and steps the prism when its button is pressed. positionOptics runs the three groups in turn,
 * with the wheels' start positions taken from photo_status. Within a group the first answer other
 * than kDone ends that group, while between groups only kUnanswered stops the sequence. The B
 * wheels move only when type_of_PM is set.
 */
#include "link/positioning.h"

#include "host/clock.h"
#include "kit/messages.h"
#include "kit/painters.h"
#include "link/manual_control.h"
#include "link/names.h"
#include "link/status.h"
#include "link/variant.h"

namespace photometer::link {
namespace {

using namespace kit;
using namespace std::chrono_literals;

constexpr int kWheelTimeOut = 10;

struct FilterWheel {
    Motor motor;
    const char* notPrepared;
    const char* notMoved;
    const char* refused;
};

constexpr FilterWheel kFilterA{kFilterWheelA, "No response (wheel a)", "No response(wheel A)",
                               "error filter wheel motor A"};
constexpr FilterWheel kFilterB{kFilterWheelB, "No response(wheel b)", "No response(wheel B)",
                               "error filter wheel motor B"};

// A wheel takes two orders, and the move is sent only after kPrepare was answered with kDone. The
// result is the answer to the last order sent.
CommandAnswer positionFilter(const FilterWheel& wheel, int position) {
    const CommandAnswer prepared =
        reported(_ComandU(kPrepare, wheel.motor, 0, 0, kWheelTimeOut), wheel.notPrepared, wheel.refused);
    if (prepared != kDone) return prepared;
    return reported(moveMotor(wheel.motor, position, kWheelTimeOut), wheel.notMoved, wheel.refused);
}

CommandAnswer ChangeFiltersForObservation() {
    host::pause(1s);
    const CommandAnswer wheelA = positionFilter(kFilterA, photo_status.startFilters.a);
    if (wheelA != kDone) return wheelA;
    if (type_of_PM || variant.alwaysRestsAfterWheelA) host::pause(1s);
    return type_of_PM ? positionFilter(kFilterB, photo_status.startFilters.b) : kDone;
}

CommandAnswer ChangeAperturesforObservation() {
    const CommandAnswer wheelA = moveAperture(kApertureWheelA, photo_status.startApertures.a, kWheelTimeOut);
    if (wheelA != kDone) return wheelA;
    host::pause(500ms);
    return type_of_PM ? moveAperture(kApertureWheelB, photo_status.startApertures.b, kWheelTimeOut) : kDone;
}

}  // namespace

bool ChangePrizmforobservation(int position) {
    if (variant.showsPrismPlate) PutMessage("Prism!");
    const CommandAnswer answer = movePrism(position, "No response (prism)");
    // A refused move skips the display and trackPrism but still returns true, so positionOptics
    // does not stop for it.
    if (answer == kDone) {
        DispleyPrizmPosition(position);
        trackPrism(position);
    }
    if (variant.showsPrismPlate) DeleteMessage();
    return answer != kUnanswered;
}

bool positionOptics() {
    return ChangeFiltersForObservation() != kUnanswered && ChangeAperturesforObservation() != kUnanswered &&
           ChangePrizmforobservation(kPrismObserving);
}

int ChangePrizmMain(Button* button) {
    if (!photo.isOpen()) {
        if (variant.beepsAtPrismWithoutLink) BellBell(3);
        return 1;
    }
    if (job) {
        BellBell(5);
        return 1;
    }

    const Pressed look{*button};
    const ShownPointer shown;
    // The position lives either in the status or in the button itself; through the reference the
    // code below updates whichever it is.
    int& position = variant.tracksPrism ? photo_status.prism : button->value;
    const int wanted = wrapped(position + 1, kPrismPositions);
    // Taken before the wanted name overwrites the field, so that a refusal can put it back.
    // Silence is not treated as a refusal: the wanted position is then kept.
    const Text nameBefore = variant.prismField->text;
    if (!variant.tracksPrism) text_in_window(prismName(wanted), variant.prismField);

    if (movePrism(wanted, "No response") == kRefused) {
        text_in_window(nameBefore, variant.prismField);
    } else {
        position = wanted;
        DispleyPrizmPosition(wanted);
    }
    return 1;
}

}  // namespace photometer::link
