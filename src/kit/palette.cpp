/*
 * Loads greys into the palette entries from kFirstGrey up, and switches four entries of the look
 * between a day and a night colour. A flag remembers which of the two sets is loaded, so each call
 * of RedEye flips it.
 */
#include "kit/palette.h"

#include "host/machine.h"
#include "kit/drawing.h"

namespace photometer::kit {
namespace {

constexpr int kLevels = 64;  // a component has six bits

struct LookColour {
    int index;
    RGB day;
    RGB night;
};

constexpr LookColour kLook[] = {{kWhite, {63, 63, 63, 0}, {63, 16, 0, 0}},
                                {kFace, {42, 42, 42, 0}, {42, 21, 0, 0}},
                                {kShade, {21, 21, 21, 0}, {42, 0, 0, 0}},
                                {kBevelShade, {32, 32, 32, 0}, {42, 0, 0, 0}}};

bool red_eye = false;

}  // namespace

void SetPalette() {
    PALETTE pal{};
    for (int index = kFirstGrey; index < PAL_SIZE; ++index) {
        // Index 64 gives level 0 and 127 gives 63; at 128 the ramp starts again from black.
        const auto level = static_cast<unsigned char>(index % kLevels);
        pal[index] = {level, level, level, 0};
    }
    set_palette_range(pal, kFirstGrey, PAL_SIZE - 1, TRUE);
}

void RedEye() {
    red_eye = !red_eye;
    for (const LookColour& colour : kLook) set_color(colour.index, red_eye ? &colour.night : &colour.day);
    host::machine().recolourPointer();
}

}  // namespace photometer::kit
