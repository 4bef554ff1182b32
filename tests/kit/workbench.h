#pragma once

#include "kit/countdown.h"
#include "kit/drawing.h"
#include "kit/events.h"
#include "support/night.h"

namespace photometer::test {

// The kit without a program around it: a blue screen, the countdowns and the mouse.
class Workbench : public Night {
protected:
    Workbench() {
        machine.startGraphicsLibrary();
        machine.openScreen("");
        machine.installMouse(kit::MouseCallback);
        kit::InstallXtimer();
        clear_to_color(screen, kit::kBlue);
    }

    // Runs something modal in the program's place, and returns when it waits for the user.
    void begin(const std::function<void()>& modal) {
        machine.launch([this, modal] {
            modal();
            finished = true;
            while (true) host::idle();
            return 0;
        });
    }

    static bool isBlank(Rect area) {
        return std::ranges::all_of(pixelsOf(area), [](int colour) { return colour == kit::kBlue; });
    }

    bool finished = false;
};

}  // namespace photometer::test
