// An icon, whatever its file holds: header, palette and pixels alike. What the header claims decides whether
// the graphics library is given the file at all.

#include "fuzz/harness.h"
#include "kit/drawing.h"
#include "kit/symbols.h"

namespace photometer::fuzz {
namespace {

constexpr const char* kIcon = "clock0.bmp";

std::string picture(int depth, int width, int height) {
    const kit::Bitmap icon(create_bitmap_ex(depth, width, height));
    clear_to_color(icon.get(), 1);
    save_bmp(kIcon, icon.get(), default_palette);
    return contentsOf(kIcon);
}

}  // namespace

std::vector<std::string> seeds() {
    return {picture(8, 6, 6), picture(24, 7, 3), picture(32, 1, 1), picture(16, 4, 2)};
}

void takeInput(const std::string& input) {
    writeFile(kIcon, input);
    kit::DisplayClock(0, {323, 11});
}

}  // namespace photometer::fuzz
