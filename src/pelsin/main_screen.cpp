/*
 * Lays out the main screen and ties its keys and windows to their callbacks. Each button carries
 * its hot key, its place and a step in value, so that one callback can serve both directions.
 * ptr_to_button and ptr_to_window list what takes input, while PlScreen has its own list of fields
 * to draw. A new field or key therefore has to be entered in each list that concerns it.
 */
#include "pelsin/main_screen.h"

#include "camera/shot_dialog.h"
#include "common/main_screen.h"
#include "kit/painters.h"
#include "link/positioning.h"
#include "link/status.h"
#include "pelsin/graph.h"
#include "pelsin/plot_controls.h"
#include "pelsin/selection.h"

namespace photometer::pelsin {

using namespace kit;

namespace {

using Callback = int (*)(Button*);

constexpr Button plotKey(int left, int right, const char* label, KeyCode hotKey, Callback callback,
                         int step = 0) {
    return {
        .hotKey = hotKey, .value = step, .area = {left, 65, right, 85}, .label = label, .callback = callback};
}

// The designators must stay in the order in which Button declares its members, or the code does
// not compile. A glyph key is 16 wide, so the neighbour of one at 199 starts at 216.
constexpr Button glyphKey(int left, Glyph glyph, KeyCode hotKey, Callback callback, int step = 0) {
    return {.hotKey = hotKey,
            .value = step,
            .area = {left, 65, left + 16, 85},
            .glyph = glyph,
            .callback = callback};
}

// It has no place on the screen.
constexpr Button hotKeyOnly(KeyCode hotKey, Callback callback, int step) {
    return {.hotKey = hotKey, .value = step, .callback = callback};
}

Button key_4 = plotKey(165, 181, ">", charKey('.'), ChangeMagnification, +1);
Button key_5 = plotKey(182, 198, "<", charKey(','), ChangeMagnification, -1);
Button key_51 = glyphKey(199, ArowUp, host::kUp, ChangeRoll, +1);
Button key_52 = glyphKey(216, ArowDown, host::kDown, ChangeRoll, -1);
// The names cross here: the keys that point left call the PushRight functions, and those that
// point right call PushLeft, down to key_41.
Button key_8 = glyphKey(233, ArowLeft, host::kLeft, PushRight);
Button key_9 = glyphKey(250, ArowRight, host::kRight, PushLeft);
Button key_38 = glyphKey(267, HalfLeft, host::kPageUp, PushRightHalf);
Button key_39 = glyphKey(284, HalfRight, host::kPageDown, PushLeftHalf);
Button key_40 = glyphKey(301, StopLeft, host::kHome, PushRightEnd);
Button key_41 = glyphKey(318, StopRight, host::kEnd, PushLeftEnd);
Button key_53 = plotKey(369, 386, "Z", charKey('z'), Freez);
// Its value is the prism position that it last asked for.
Button key_53_1{.hotKey = charKey('p'),
                .value = link::kPrismCh3,
                .area = {369, 40, 386, 60},
                .label = "P",
                .callback = link::ChangePrizmMain};

// Must equal the number of hotKeyOnly buttons at the end of ptr_to_button. PlScreen leaves out
// that many, so 21 - 4 = 17 are drawn.
constexpr int kHotKeysOnly = 4;
Button key_4a = hotKeyOnly(charKey('>'), ChangeMagnificationWhole, +1);
Button key_5a = hotKeyOnly(charKey('<'), ChangeMagnificationWhole, -1);
Button key_51a = hotKeyOnly(host::kUp | host::kShift, ChangeRollWhole, +1);
Button key_52a = hotKeyOnly(host::kDown | host::kShift, ChangeRollWhole, -1);

}  // namespace

// The height of 108 has to hold the ten rows, ten pixels apart, that QQplotData draws.
Window output_2{.area = {10, 90, 390, 198}};
Window output_44{.area = {295, 10, 365, 30}};
Window output_3{.area = {295, 40, 365, 60}, .centred = true};
Window output_5{.area = {10, 65, 63, 85}, .centred = true};
Window output_6{.area = {86, 65, 139, 85}, .centred = true};
// The area is 267 high, enough for the 256 rows of kGraphRows and a bevel of 3 on both sides.
Window output_7{.bevel = 3, .area = {10, 203, 630, 470}, .callback = MarkerPosition};
Window output_8{.area = {395, 10, 630, 198}, .callback = camera::ScanImage};

Button key_2 = plotKey(64, 84, "C", charKey('c'), SelectChannelEdit);
Button key_3 = plotKey(140, 160, "F", charKey('f'), SelectFilterEdit);
// The hot key is '=', which shares a key with '+' on a US keyboard, so that zooming in needs no
// Shift.
Button key_6 = plotKey(335, 351, "+", charKey('='), ChangeScale, +1);
Button key_7 = plotKey(352, 368, "-", charKey('-'), ChangeScale, -1);

// Those that are not drawn come last.
constinit const std::array<Button*, 21> ptr_to_button{
    &common::key_1, &key_2,  &key_3,    &key_4,  &key_5,  &key_6,   &key_7,
    &key_8,         &key_9,  &key_38,   &key_39, &key_40, &key_41,  &key_51,
    &key_52,        &key_53, &key_53_1, &key_4a, &key_5a, &key_51a, &key_52a};
// constinit makes the compiler refuse an initialiser that would have to run at start-up, so other
// files can use the table from the very beginning.
constinit const std::array<Window*, 2> ptr_to_window{&common::output_1, &output_7};

void PlScreen() {
    const std::array fields{&common::output_1, &output_2, &output_44, &output_3,
                            &output_5,         &output_6, &output_7,  &output_8};
    common::drawMainScreen(fields, ButtonList(ptr_to_button).first(ptr_to_button.size() - kHotKeysOnly));
}

void repaintAfterMenu() {
    DispleyActivChannel();
    text_in_window(common::output_1.text, &common::output_1);
}

}  // namespace photometer::pelsin
