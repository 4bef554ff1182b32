/*
 * Checks how the settings files and environment variables are read at the start, and what happens
 * when they are damaged. The tests write a small file, call the loader directly and compare the
 * values it leaves behind with the text on the console or error stream. A value that cannot be
 * used is to be reported while the built-in one stays in force.
 */
#include "common/configuration.h"

#include "common/wiring.h"
#include "link/firmware.h"
#include "link/names.h"
#include "support/night.h"

namespace photometer::test {
namespace {

using namespace common;
using testing::StartsWith;

class Configuration : public Night {
protected:
    BufferSizes load(const std::string& bufIni) {
        writeFile("buf.ini", bufIni);
        // Cleared so that the tests can match the beginning of the console text against this load
        // alone.
        machine.console.clear();
        return loadBufferSettings("buf.ini");
    }

    static std::vector<int> delaysFrom(int position) {
        std::vector<int> row;
        for (int to = 0; to < 10; ++to) row.push_back(hard_delay(position, to));
        return row;
    }
};

TEST_F(Configuration, AFirmwareNameIsRememberedForTheNextStart) {
    EXPECT_TRUE(chooseFirmware("fw.hex"));
    EXPECT_EQ(contentsOf("firmw.ini"), "fw.hex");
    // Without this the next call could pass on the name still in memory and never read firmw.ini.
    link::firmwF.clear();
    EXPECT_TRUE(chooseFirmware(nullptr));
    EXPECT_EQ(link::firmwF, "fw.hex");
    EXPECT_EQ(machine.console, inPelsin() ? "\nfw.hex\n\n Firmware file: fw.hex\n"
                                          : "\n  fw.hex  \n\n Firmware file: fw.hex  ");

    // 127 characters are still accepted. The line ending is dropped and the second line ignored.
    writeFile("firmw.ini", std::string(127, 'x') + "\r\nsecond line\r\n");
    EXPECT_TRUE(chooseFirmware(nullptr));
    EXPECT_EQ(link::firmwF, std::string(127, 'x'));

    // A damaged file commands the terminal no more than it names a firmware.
    writeFile("firmw.ini", "\x1B[2J\x07" + std::string(200, '\x9B'));
    machine.console.clear();
    EXPECT_FALSE(chooseFirmware(nullptr));
    EXPECT_THAT(machine.console, StartsWith("\n Firmware file: \\x1B[2J\\x07\\x9B\\x9B"));
    EXPECT_THAT(machine.console, testing::HasSubstr("Firmware file name is too long"));
    // Where char is signed, 0x9B is negative and is counted here too.
    EXPECT_EQ(std::ranges::count_if(machine.console, [](char c) { return c < ' ' && c != '\n'; }), 0);
}

TEST_F(Configuration, ApertureNamesAreCutAndThoseNotGivenStay) {
    // Tabs, blanks and line ends all separate names. The first ten fill one wheel, with "Pinholes"
    // cut to seven characters, and the eleventh begins wheel B, whose other nine names stay. The
    // escape character is stored as it came and made visible only in print.
    writeFile("tqa.ini", "Pinholes\tb c\r\nd e f g h i j\nk\x1B[1m");
    EXPECT_TRUE(LoadApertures("tqa.ini"));
    EXPECT_THAT(machine.console,
                testing::EndsWith("Pinhole b c d e f g h i j \n"
                                  "k\\x1B[1m 0,50\" 0,75\" 1,00\" 1,50\" 2,00\" 2,50\" 3,00\" 3,50\"  S \n"));
    EXPECT_STREQ(link::apertureName(link::kWheelB, 0), "k\x1B[1m");
}

TEST_F(Configuration, WheelDelaysGoByTheShorterWayRound) {
    // After the two sizes come the delays for 0 to 5 steps, and the 999 beyond them is not used.
    // From 3 to 9 is 6 steps one way but 4 the other, which gives 250.
    load("4096\r\n256\r\n0\r\n100\r\n150\r\n200\r\n250\r\n300\r\n999\r\n");
    EXPECT_THAT(machine.console, StartsWith(inPelsin() ? "buffers ... (4096 256)\n" : "buffers  4096 256\n"));
    EXPECT_THAT(delaysFrom(0), ElementsAre(0, 100, 150, 200, 250, 300, 250, 200, 150, 100));
    EXPECT_THAT(delaysFrom(3), ElementsAre(200, 150, 100, 0, 100, 150, 200, 250, 300, 250));
}

TEST_F(Configuration, ADelayThatCannotBeUsedStaysBuiltIn) {
    // A bad line costs only its own delay: 7 and 400 are taken for 0 and 4 steps, and the missing
    // line for 5 steps leaves the built-in value.
    load("4096\n256\n7\nnone\n-1\n99999999999\n400\n");
    EXPECT_EQ(delaysFrom(0), inPelsin() ? (std::vector{7, 90, 130, 165, 400, 225, 400, 165, 130, 90})
                                        : (std::vector{7, 115, 165, 205, 400, 280, 400, 205, 165, 115}));
    EXPECT_THAT(machine.console, StartsWith("buf.ini: a delay is negative or too long"));
}

TEST_F(Configuration, ABufferSizeThatCannotBeUsedIsReportedAndStaysBuiltIn) {
    const struct {
        const char* file;
        int ring, block;
    } cases[] = {{"", 1048576, 1024},         {"large\n64\n", 1048576, 64},
                 {"5000\n64\n", 1048576, 64}, {"-2147483648\n64\n", 1048576, 64},
                 {"0\n64\n", 1048576, 64},    {"4294967296\n64\n", 1048576, 64},
                 {"4096\n0\n", 4096, 1024},   {"4096\n4096\n", 4096, 1024}};
    // Ring and block fall back separately. 5000 is refused as no power of two, 4294967296 does not
    // fit 32 bits, and a block has to be smaller than the ring.
    for (const auto& [file, ring, block] : cases) {
        const BufferSizes sizes = load(file);
        EXPECT_EQ(sizes.ring, ring) << file;
        EXPECT_EQ(sizes.block, block) << file;
        EXPECT_THAT(machine.console, StartsWith("buf.ini: ")) << file;
    }
}

TEST_F(Configuration, WiringThatCannotBeUsedIsReportedAndSimulatesNothing) {
    setenv("PHOTOMETER_COMM3", "sim:camera", 1);
    setenv("PHOTOMETER_LPT1", "no-such-device", 1);
    EXPECT_FALSE(wireInstruments());
    EXPECT_THAT(machine.errorStream, testing::MatchesRegex("PHOTOMETER_COMM3=sim:camera: [^\n]+\n"
                                                           "PHOTOMETER_LPT1=no-such-device: [^\n]+\n"));
}

}  // namespace
}  // namespace photometer::test
