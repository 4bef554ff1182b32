/*
 * Redraws the clock field only when the second differs from the one last drawn, so polling loops
 * can call it freely. The pointer stays hidden until the drawing is done.
 */
#include "kit/clock_field.h"

#include "kit/drawing.h"
#include "kit/time_of_day.h"
#include "kit/variant.h"

namespace photometer::kit {

void DispleyComputerTime() {
    static int secondShown = 0;
    const host::DayTime time = host::computerClock().time;
    if (time.second == secondShown) return;
    secondShown = time.second;

    const HiddenPointer hidden;
    Window& field = *variant.clockField;
    field.text = clockText(time);
    drawText(screen, field.text.str(), {field.area.x1 + 4, field.area.y1 + 6}, kBlack, kWhite);
}

}  // namespace photometer::kit
