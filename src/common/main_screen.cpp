/*
 * Draws the fixed parts of the main screen and turns input into commands. drawMainScreen paints
 * the plate first, then the caller's fields and buttons over it, and ends by resetting the
 * synchronisation state and the date. pollMainScreen then hands a key or click to
 * MainScreenComand, or a close request to the caller's function. menuAt builds a menu from its
 * place on the bar, and the chosen item goes to that menu's dispatcher.
 */
#include "common/main_screen.h"

#include "camera/image_dialog.h"
#include "camera/picture.h"
#include "camera/setup_dialog.h"
#include "camera/shot_dialog.h"
#include "common/notes.h"
#include "common/variant.h"
#include "host/leaving.h"
#include "kit/clock_field.h"
#include "kit/events.h"
#include "kit/line_editor.h"
#include "kit/painters.h"
#include "link/clocks.h"

namespace photometer::common {
namespace {

using namespace kit;

constexpr Window output_0 = plate({0, 0, 639, 479}, 3);
constexpr Line line_1{{10, 30}, {290, 30}};  // under the menu titles

constexpr MenuItem menuText_4[] = {{" Camera    ", charKey('c')},
                                   {" Image     ", charKey('i')},
                                   {" Setup     ", charKey('s')},
                                   {" Grid      ", charKey('g')}};
enum CameraItem { kShot, kImage, kSetup, kGrid };

// The item is matched against CameraItem, so that enum and menuText_4 must keep the same order.
void despatsheCamera(int item) {
    switch (item) {
        case kShot: return camera::CCDFullMenu();
        case kImage: return camera::Imageprocesing();
        case kSetup: return camera::CCDSetUp();
        case kGrid: return camera::PutGrid();
    }
}

}  // namespace

Window output_1{.hotKey = charKey('o'),
                .area = {10, 40, 160, 60},
                .text = variant.initialObjectName,
                .callback = GetText};
Button key_1{
    .hotKey = charKey('g'), .area = {165, 40, 215, 60}, .label = "GO", .callback = variant.StartAccum};
Menu menu_4 = menuAt(kCameraMenu, 80, menuText_4, despatsheCamera);

bool go = true;

Menu menuAt(MenuPlace place, int bottom, std::span<const MenuItem> items, void (*dispatcher)(int)) {
    struct Title {
        const char* text;
        char letter;
        int left, right;
        int dropDownRight;
    };
    // Indexed by MenuPlace, so the rows follow the order of that enum. kCameraMenu is 3 and takes
    // the last row: with a bottom of 80, its title spans x 240 to 290 and its drop-down runs from
    // (240, 35) to (332, 80).
    constexpr Title ScreenStatus[] = {{"File", 'f', 20, 70, 112},
                                      {"Photometer", 'p', 70, 170, 202},
                                      {"Tools", 't', 170, 240, 285},
                                      {"Camera", 'c', 240, 290, 332}};
    const Title& title = ScreenStatus[place];
    return {.title = title.text,
            .hotKey = altKey(title.letter),
            .titleArea = {title.left, 10, title.right, 30},
            .area = {title.left, 35, title.dropDownRight, bottom},
            .items = items,
            .dispatcher = dispatcher};
}

void drawMainScreen(WindowList fields, ButtonList buttons) {
    draw_output_screen(&output_0);
    draw_line(&line_1);
    for (const Window* field : fields) draw_output_window(field);
    for (const Button* button : buttons) draw_button(button);
    ScreenMenuText();
    link::setSynchronisation(link::kNotSynchronised);
    StrDate();
}

void GO_Button() {
    draw_button(&key_1);
}

void pollMainScreen(void (*exitItem)()) {
    DispleyComputerTime();
    KeyCode kbcomand = 0;
    // A pass that takes a close request does not look at keys or the mouse.
    if (host::takeCloseRequest()) {
        exitItem();
    } else if (ClickOrPress(&catch_a_mouse, &kbcomand)) {
        MainScreenComand(kbcomand);
    }
}

}  // namespace photometer::common
