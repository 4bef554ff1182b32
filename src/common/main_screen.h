#pragma once

#include "kit/menu.h"
#include "kit/widgets.h"

// What the main screens of both programs have in common.
namespace photometer::common {

extern kit::Window output_1;  // the object's name
extern kit::Button key_1;     // GO

// The main loop runs while this is set.
extern bool go;

// A menu in its place on the bar; `bottom` is where its drop-down ends.
enum MenuPlace { kFileMenu, kPhotometerMenu, kToolsMenu, kCameraMenu };
kit::Menu menuAt(MenuPlace place, int bottom, std::span<const kit::MenuItem> items, void (*dispatcher)(int));
extern kit::Menu menu_4;  // Camera

void drawMainScreen(kit::WindowList fields, kit::ButtonList buttons);
// Draws GO released.
void GO_Button();

// The beginning of each pass of the main loop: the clock, and one key or mouse event. The window's close
// button calls `exitItem`.
void pollMainScreen(void (*exitItem)());

}  // namespace photometer::common
