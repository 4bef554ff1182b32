// An icon of any size and depth, whole or cut short. Its header is kept sound: to parse that is the graphics
// library's business.

#include "fuzz/harness.h"
#include "kit/drawing.h"
#include "kit/symbols.h"

namespace photometer::fuzz {
namespace {

constexpr const char* kIcon = "clock0.bmp";
constexpr std::size_t kHeaderSize = 54;
enum Byte { kWidth, kHeight, kDepth, kKeptPercent, kBytes };

}  // namespace

std::vector<std::string> seeds() {
    return {{6, 6, 0, 100}};
}

void takeInput(const std::string& input) {
    if (input.size() != kBytes) return;
    const auto byte = [&input](Byte at) { return input[at] & 0xFF; };
    const kit::Bitmap icon(
        create_bitmap_ex(byte(kDepth) % 2 == 0 ? 8 : 24, 1 + 3 * byte(kWidth), 1 + 3 * byte(kHeight)));
    clear_bitmap(icon.get());
    save_bmp(kIcon, icon.get(), default_palette);

    const std::string whole = contentsOf(kIcon);
    writeFile(kIcon, whole.substr(0, kHeaderSize + whole.size() * byte(kKeptPercent) / 100));
    kit::DisplayClock(0, {323, 11});
}

}  // namespace photometer::fuzz
