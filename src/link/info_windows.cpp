/*
 * Turns the last known state of the box into lines of text and shows them on a plate until Cancel.
 * ShowInfo builds the lines from photo_status and hands them to showListing, which takes lines
 * from any caller. Both depend on columns(): one to fit two names into a line, the other to cut
 * what is too long.
 */
#include "link/info_windows.h"

#include <algorithm>
#include <vector>

#include "host/text.h"
#include "kit/dialog.h"
#include "kit/time_of_day.h"
#include "link/names.h"
#include "link/status.h"
#include "link/status_box.h"
#include "link/variant.h"

namespace photometer::link {
namespace {

using namespace kit;
using host::format;

Window output_plate12 = plate({20, 50, 320, variant.infoPlateBottom});
Button key_100{.hotKey = altKey('c'),
               .bevel = 2,
               .area = {140, variant.infoButtonTop, 200, variant.infoButtonTop + 20},
               .label = "Cancel",
               .callback = CancelButton};
Window* const wi[] = {&output_plate12};
Button* const bi[] = {&key_100};

constexpr int kLeft = 25;

// What ran over the plate's edge would stay on the screen.
std::size_t columns() {
    return (output_plate12.area.x2 + output_plate12.bevel - kLeft) / wdth;
}

// Long names move closer together.
std::string bothNames(const std::string& a, const std::string& b) {
    // kLabel is the width of the label before the names. Were there 38 columns, two names of 7
    // characters would get 38 - 21 - 14 = 3 blanks between them instead of 6.
    constexpr std::size_t kLabel = 21;
    constexpr std::size_t kGap = 6;
    return a + std::string(std::min(kGap, columns() - kLabel - a.size() - b.size()), ' ') + b;
}

}  // namespace

std::uint32_t Memory_available = 0;

void ShowInfo(bool fresh) {
    const PhotoStatus& box = photo_status;
    // Takes finished text, so a stale value is still formatted before it is dropped.
    const auto ifFresh = [fresh](const std::string& value) { return fresh ? value : "[not available]"; };
    const auto bothWheels = [&](const char* a, const char* b) { return ifFresh(bothNames(a, b)); };

    std::vector<std::string> lines{
        "Available memory     " + std::to_string(Memory_available),
        "Data                 " + std::to_string(variant.storedGroups()),
        "Synchronization time " + ifFresh(hourToStr(box.syncTime)),
        "Elapsed time         " + ifFresh(hourToStr(box.elapsed)),
        "DAC level            " + ifFresh(std::to_string(box.dacLevel)),
        variant.texts.exposures,
    };
    for (int filter = 0; filter < kWheelPositions; ++filter) {
        // "Filter " and the number padded to 14 make 21 characters, the width of the other labels,
        // so the seconds start in the same column. They are shown even without a fresh status.
        lines.push_back(
            format("Filter %-14d%f sec", filter + 1, box.exposureTicks[filter] / kExposureTicksPerSecond));
    }
    lines.insert(
        lines.end(),
        {
            "Current positions: ",
            "Filter wheel         " + bothWheels(filterName(box.filters.a), filterName(box.filters.b)),
            "Prism                " + ifFresh(prismName(box.prism)),
            "Aperture wheel       " +
                bothWheels(apertureName(kWheelA, box.apertures.a), apertureName(kWheelB, box.apertures.b)),
            "Error code           " + ifFresh(format("%#6x  ", box.errorCode)),
            fresh ? format("Instruction  No.     %d  ", box.instruction)
                  : "Instruction   No.    [not available]",
        });
    // Comes after the error code has been copied into the lines.
    FreeErrorCode();
    showListing(75, lines);
}

void showListing(int top, std::span<const std::string> lines) {
    const HiddenPointer hidden;
    const OpenDialog dialog({wi, bi});
    // Line n, counted from 0, stands at top + 10 * n: from 75, the third is at 95. The lines are
    // not counted against the plate's height, so the caller must pass no more than fit.
    for (int y = top; const std::string& text : lines) {
        drawText(screen, text.substr(0, columns()), {kLeft, y}, kBlack);
        y += 10;
    }
    dialog.run();
}

}  // namespace photometer::link
