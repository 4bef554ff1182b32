#pragma once

#include "kit/menu.h"
#include "kit/widgets.h"

namespace photometer::kit {

// What the kit needs to know of the program it serves.
struct Variant {
    // The main screen.
    std::span<Menu* const> ptr_to_menu;
    ButtonList ptr_to_button;
    WindowList ptr_to_window;
    Window* clockField;
    void (*afterMenuClosed)();  // or none

    // Whether clearing a field for new text takes one more column of pixels.
    bool clearsFieldsWider;
};

extern const Variant variant;

}  // namespace photometer::kit
