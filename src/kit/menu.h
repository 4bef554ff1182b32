#pragma once

#include "kit/widgets.h"

namespace photometer::kit {

struct MenuItem {
    const char* text;    // padded with blanks to the menu's width
    KeyCode hotKey = 0;  // highlights the item; Enter then runs it
};

struct Menu {
    const char* title = "";
    KeyCode hotKey = 0;
    bool active = true;
    Rect titleArea{};
    Rect area{};  // of the drop-down
    std::span<const MenuItem> items{};
    void (*dispatcher)(int item) = nullptr;  // runs with the menu still open
    int current = 0;                         // a menu reopens on the item that was highlighted last
};

// The main loops take no records from the interface box while this holds.
bool any_opened_menu();

// Writes the titles on the bar.
void ScreenMenuText();

// Routes one event of the main screen: to the open menu, else to the titles, the buttons and the windows.
bool MainScreenComand(KeyCode code);

}  // namespace photometer::kit
