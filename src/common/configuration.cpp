/*
 * Reads the start-up settings from small text files and echoes them on the console. A firmware
 * name is required, whereas each buffer size or wheel delay that cannot be used falls back to its
 * built-in value on its own. The delays stay in a table behind hard_delay, from which the
 * instruction rows take their move times, so loadBufferSettings has to run before rows are built
 * if the file's delays are to count.
 */
#include "common/configuration.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "common/instruction_rows.h"
#include "common/variant.h"
#include "host/clock.h"
#include "host/console.h"
#include "host/text.h"
#include "host/text_files.h"
#include "link/firmware.h"
#include "link/names.h"

namespace photometer::common {
namespace {

using namespace std::chrono_literals;
using host::format;
using host::print;

// Indexed by the number of steps between two positions, from 0 to half the wheel.
auto delayByDistance = variant.wheelDelays;

bool giveUp(const char* reason) {
    print(format("\n %s \n Strike any key to quit \n", reason));
    host::waitForConsoleKey();
    return false;
}

bool takeFirmwareName(const std::string& name) {
    if (name.size() > link::kLongestFirmwareName) return giveUp("Firmware file name is too long");
    link::firmwF = name;
    host::pause(2s);
    return true;
}

// The caller judges `usable`, and may do so before knowing that there is a value, because both
// must hold for the setting to change.
void takeSetting(int& setting, std::optional<int> value, bool usable, const char* what) {
    if (value && usable) {
        setting = *value;
    } else {
        print(format("buf.ini: %s; using %d\n", what, setting));
    }
}

BufferSizes readBufferSettings(host::TextReader& file) {
    const auto nextNumber = [&file] { return host::leadingInt(file.line().value_or("")); };
    BufferSizes sizes;
    const auto ring = nextNumber();
    // A missing number compares as less than any other, so the first test fails and *ring is not
    // read.
    takeSetting(sizes.ring, ring, ring > 0 && std::has_single_bit(static_cast<unsigned>(*ring)),
                "the ring size is no power of two");
    // The block is measured against the ring size settled just above, so the ring must come first.
    // It has to leave room in the ring for one whole group.
    const auto block = nextNumber();
    takeSetting(sizes.block, block, block > 0 && block <= sizes.ring - std::ssize(link::DataGroup{}),
                "the block does not fit the ring");
    for (int& delay : delayByDistance) {
        if (const auto value = nextNumber()) {
            // The upper limit is 1717986 ms; times 1250 ticks, a longer delay would overflow the
            // int in moveTicks.
            takeSetting(delay, value, value >= 0 && value <= kLongestMove, "a delay is negative or too long");
        }
    }
    return sizes;
}

}  // namespace

bool chooseFirmware(const char* argument) {
    if (argument != nullptr) {
        print(format(variant.startUp.firmwareArgument, argument));
        // The length is checked before the name is stored, so a name that is too long does not
        // replace the one in the file.
        return takeFirmwareName(argument) &&
               (host::replaceFile(kFirmwareSetting, argument) || giveUp("File  firmw.ini error"));
    }
    host::TextReader file(kFirmwareSetting);
    if (!file) return giveUp("File  firmw.ini doesn`t exist");
    const auto name = file.line();
    if (!name) return giveUp("File  firmw.ini is empty");
    const std::string shown = host::printable(*name);
    print(format(variant.startUp.firmwareName, (file.lineWasEnded() ? shown + '\n' : shown).c_str()));
    return takeFirmwareName(*name);
}

bool LoadApertures(const char* path) {
    const auto contents = host::readFile(path);
    if (!contents) {
        print("can't open file TQA.INI");
        return false;
    }
    const auto names = host::words(*contents);
    print(variant.startUp.beforeApertures);
    // The index is raised inside the print, so a line ends after each full wheel of names.
    // Apertures beyond the last word of the file keep the names they had.
    for (std::size_t i = 0; std::string & name : link::apertureList) {
        if (i < names.size()) name = names[i].substr(0, link::kLongestApertureName);
        print(host::printable(name) + (++i % link::kWheelPositions == 0 ? " \n" : " "));
    }
    return true;
}

BufferSizes loadBufferSettings(const char* path) {
    host::TextReader file(path);
    const BufferSizes sizes = file ? readBufferSettings(file) : BufferSizes{};
    print(format(file ? variant.startUp.buffers : "\n %d %d\n", sizes.ring, sizes.block));
    for (int from = 0; from < link::kWheelPositions; ++from) {
        print("\n");
        for (int to = 0; to < link::kWheelPositions; ++to) print(format(" %4d", hard_delay(from, to)));
    }
    return sizes;
}

int hard_delay(int from, int to) {
    // The wheel is round: from the first of N positions to the last the difference is N - 1, but
    // the other way it is one step, and the smaller count picks the delay.
    const int distance = std::abs(to - from);
    return delayByDistance[std::min(distance, link::kWheelPositions - distance)];
}

}  // namespace photometer::common
