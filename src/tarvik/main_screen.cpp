/*
 * Lays out the main screen and says which of its parts take input. PlScreen() draws six windows,
 * but only those in ptr_to_window and ptr_to_button are offered to keys and clicks.
 */
#include "tarvik/main_screen.h"

#include "camera/shot_dialog.h"
#include "common/main_screen.h"
#include "kit/painters.h"
#include "link/positioning.h"
#include "tarvik/results_table.h"

namespace photometer::tarvik {

using namespace kit;

namespace {

Button key_53_1{
    .hotKey = charKey('p'), .area = {405, 40, 425, 60}, .label = "P", .callback = link::ChangePrizmMain};

}  // namespace

Window output_2{.area = {10, 65, 425, 180}};
Window output_44{.area = {345, 10, 425, 30}};
Window output_3{.area = {345, 40, 403, 60}, .centred = true};
Window output_7{.bevel = 3, .area = {10, 185, 630, 470}, .callback = MarkerPosition};
Window output_8{.area = {430, 10, 630, 180}, .callback = camera::ScanImage};

// Both lists hold only addresses and are filled at compile time, so they are ready before any
// widget is constructed.
constinit const std::array<Button*, 2> ptr_to_button{&common::key_1, &key_53_1};
constinit const std::array<Window*, 2> ptr_to_window{&common::output_1, &output_7};

void PlScreen() {
    const std::array fields{&common::output_1, &output_2, &output_44, &output_3, &output_7, &output_8};
    common::drawMainScreen(fields, ptr_to_button);
    // Every redraw of the screen puts "O" back in the prism's window, whatever it showed before.
    text_in_window("O", &output_3);
}

}  // namespace photometer::tarvik
