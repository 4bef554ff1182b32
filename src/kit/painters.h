#pragma once

#include "kit/drawing.h"
#include "kit/widgets.h"

// The system's look. Each painter hides the pointer while it draws.
namespace photometer::kit {

// A plate, raised.
void draw_output_screen(const Window* window);
// A field, sunken and empty.
void draw_output_window(const Window* window);
// Stores the text in the field and shows as much of it as fits.
void text_in_window(const Text& text, Window* window);
// Paints or erases the tick.
void Mark(const Window* window);

void draw_button(const Button* button);
void draw_button_pressed(const Button* button);

void draw_line(const Line* separator);
void PlateText(LabelList labels);
void TableText(BITMAP* target, LabelList labels);

// Saves the screen under a plate and paints its shadow; drawLight puts the screen back.
SavedArea DrawShadow(const Window* base);
void drawLight(SavedArea& saved);
// The first window is the plate, the others are its fields.
void draw_plate1(WindowList windows, ButtonList buttons);

// Shows a button pressed for as long as its callback works.
class Pressed {
public:
    explicit Pressed(const Button& button) : button_(button) { draw_button_pressed(&button_); }
    Pressed(const Pressed&) = delete;
    ~Pressed() { draw_button(&button_); }

private:
    const Button& button_;
};

}  // namespace photometer::kit
