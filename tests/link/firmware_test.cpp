/*
 * Checks the way of a firmware file into the box, from parsing one line to a whole upload started
 * in the port dialog. The upload keeps a fixed order: a probe, then for each record an address,
 * its bytes and their reading back, then the program's start, its parameters and its clock. A
 * failure up to the start closes the port again, whereas a later one leaves the link standing. The
 * tests follow this order in commands, the list of what the box has heard.
 */
#include "host/text.h"
#include "link/firmware_file.h"
#include "link/serial_port.h"
#include "link/variant.h"
#include "link_night.h"

namespace photometer::test {
namespace {

using sim::Box;
using testing::Contains;
using testing::Not;

constexpr const char* kEndRecord = ":00000001FF\n";

class Firmware : public LinkNight {
protected:
    void openPortDialog() {
        start();
        choose('p', 'l');
    }

    void expectLinkToFail(const std::string& toast) {
        // Emptied so that callers can count the commands of this one attempt. The dialog must be
        // open already, and it stays open for the next attempt.
        commands.clear();
        press('l');
        waitForToast(toast);
        wait(100ms);
        EXPECT_TRUE(shows("No conections", {185, 170, 375, 190})) << toast;
        EXPECT_FALSE(link::photo.isOpen()) << toast;
    }
};

TEST(FirmwareLine, MustHoldWhatItsLengthFieldPromises) {
    const auto lineOf = [](int bytes) {
        return host::format(":%02X800000%s00", bytes, std::string(2 * bytes, 'a').c_str());
    };
    // 33 bytes, or 66 digits, are the most that a line may hold; 34 are refused below.
    EXPECT_EQ(link::parseFirmwareLine(lineOf(33))->data.size(), 66U);
    // Length 02, address 1234, two characters skipped, then the four digits of two bytes. The
    // first character is not looked at either.
    EXPECT_EQ(link::parseFirmwareLine("?021234??beef??")->data, "beef") << "type and checksum are not read";
    for (const std::string line :
         {"", ":", ":00", ":0280000012", ":0G80000012", ":0180z00012", ":018000001x"}) {
        EXPECT_FALSE(link::parseFirmwareLine(line)) << line;
    }
    EXPECT_FALSE(link::parseFirmwareLine(lineOf(34)));
}

TEST_F(Firmware, IsStoredReadBackAndStarted) {
    // The second record has type 04 and is stored like the first. The line after the end record
    // must not be reached, so no address A000 appears among the commands.
    writeFile("simbox.hex", ":02800000c3A100\r\n:0190000407FF\r\n:00000001FF\r\n:01A000000100\r\n");
    openPortDialog();
    press('l');
    // The probe, five commands for the record of two bytes and three for that of one.
    waitUntil([this] { return commands.size() == 9; }, "the last byte to be read back");
    wait(500ms);
    EXPECT_EQ(findText(inPelsin() ? "Uploading " : "Uploading..."), (Point{160, 160}));
    for (const int percent : {26, 50}) EXPECT_EQ(pixelAt({160 + percent, 185}), kit::kGreen) << percent;

    waitForToast("   Ready   ");
    waitForToast("Interface clock synchronized by computer clock");
    waitForText("Link established");
    std::vector<std::string> expected{"L/",     "M8000/", "c3/",    "A1/",    "L8000/", "/",
                                      "M9000/", "07/",    "L9000/", "J8000/", "802Cu",  "2av"};
    if (!inPelsin()) expected.emplace_back("00l");
    EXPECT_EQ(commands, expected);
    EXPECT_EQ(clockIcon(), 1);
}

TEST_F(Firmware, AFailedUploadSaysWhyAndClosesThePort) {
    const std::string record = ":028000001234FF\n";
    openPortDialog();
    // A missing end record, an empty line, and a line that promises two bytes and holds one. The
    // good record before them takes five commands, which with the probe makes six.
    for (const std::string& spoilt :
         {record, record + "\n" + kEndRecord, record + ":02800200AB\n" + kEndRecord}) {
        writeFile("simbox.hex", spoilt);
        expectLinkToFail("File reading error");
        EXPECT_EQ(commands.size(), 6U) << "the good record and nothing after it: " << spoilt;
    }

    writeFile("simbox.hex", record + kEndRecord);
    for (const char* unanswered : {"L/", "L8000/", "/"}) {
        misbehave(Box::kIgnore, unanswered);
        expectLinkToFail("No response");
        // Silence ends the attempt on the spot, so the unanswered command is the last one.
        EXPECT_EQ(commands.back(), unanswered);
    }
    misbehave(Box::kRefuse, "J8000/");
    expectLinkToFail("Programm start error");

    // 0x12 reads back as 0x32, while 0x34 has this bit set anyway.
    box.monitor.stuckBits = 0x20;  // spoils the first byte only
    expectLinkToFail("failure");
    EXPECT_THAT(commands, Not(Contains("J8000/")));

    box.monitor.stuckBits = 0;
    // This handler takes the place of the usual one, so it has to note the commands itself.
    box.onCommand = [this](const std::string& command) {
        commands.push_back(command);
        // The second byte is changed after it was stored and before it is read: 0x30 in place of
        // 0x34. With the case above, a difference in either direction is covered.
        if (command == "L8000/") box.monitor.memory[0x8001] = 0x30;  // and now one reads lower
        return Box::kObey;
    };
    expectLinkToFail("failure");

    std::remove("simbox.hex");
    expectLinkToFail(inPelsin() ? "File|simbox.hex|doesn`t exist" : "File simbox.hex doesn`t exist");
    // The file is looked for before anything is sent, the probe included.
    EXPECT_THAT(commands, ElementsAre());
}

TEST_F(Firmware, TheLinkStandsWithoutItsParametersAndItsClock) {
    openPortDialog();
    misbehave(Box::kRefuse, "802Cu");
    misbehave(Box::kRefuse, "2av");
    press('l');
    waitForToast("failure");
    waitForToast("Interface clock synchronization error");
    waitForText("Link established");
    EXPECT_EQ(link::photo_status.syncTime, -1);
    EXPECT_EQ(clockIcon(), 0);
}

TEST_F(Firmware, TheUploadWaitsForNothingButTheWire) {
    constexpr int kRecords = 32;
    // Ten bits a character. A record costs 6 for its address, 3 for each byte stored, 5 to begin
    // the reading, and 3 for each byte read, a slash and two digits back. That is 107 characters,
    // so 32 records need about 0.3 s.
    constexpr Duration kOnTheWire = Duration(10s) * kRecords * (6 + 3 * 16 + 5 + 3 * 16) / 115200;
    std::string file;
    for (int i = 0; i < kRecords; ++i) file += host::format(":10%04X00%032d00\n", 0x8000 + 16 * i, i);
    writeFile("simbox.hex", file + kEndRecord);

    openPortDialog();
    press('l');
    waitUntil([this] { return !commands.empty(); }, "the probe");
    const Duration begun = machine.now();
    // One probe, and for each record an M command, 16 bytes, an L command that reads the first
    // byte and 15 slashes for the rest.
    waitUntil([this] { return commands.size() == 1 + kRecords * 33; }, "the last byte to be read back");
    EXPECT_LE(machine.now() - begun, kOnTheWire * 12 / 10);
}

// In Pelsin they would stand in the way of restoring the run that was broken off.
TEST_F(Firmware, LinkingTakesNoRecordsFromABoxThatWasLeftCounting) {
    start();
    choose('p', 'l');
    press('l');
    wait(1500ms);
    // Said while the linking is still under way, before the link is reported.
    box.say("h000000010000020000030000FFFF\n");
    waitForText("Link established");
    EXPECT_EQ(link::variant.storedGroups(), 0);
}

// The break throws the box into its monitor, so no run goes on there, whether or not it heard the stop, and
// no answer to the stop is awaited any more.
TEST_F(Firmware, AReloadEndsTheRunAlsoWhenTheBoxMissedTheStop) {
    const auto heardLast = [this](const char* command) {
        waitUntil([&] { return !commands.empty() && commands.back() == command; }, command);
        return machine.now();
    };
    startLinked();
    startRun();
    // The box goes on counting, as it would after a stop lost on the line.
    misbehave(Box::kIgnore, "s");
    choose('p', 'e');
    press('y');
    const Duration started = heardLast("J8000/");
    EXPECT_LT(heardLast("802Cu") - started, 5500ms) << "the five seconds that the program is given";
    waitForToast("Interface clock synchronized by computer clock");
    closeMenu();
    EXPECT_FALSE(box.isCounting());
    choose('p', 'm');
    wait(100ms);
    EXPECT_TRUE(shows("Wheel A")) << "Manual control is refused during a run";
}

TEST_F(Firmware, ReloadRestartsTheProgramThatTheBoxHolds) {
    startLinked();
    const struct {
        Box::Conduct conduct;
        const char* command;
        const char* toast;
    } cases[] = {{Box::kIgnore, "J8000/", "Program start error"},
                 {Box::kRefuse, "802Cu", "No-param"},
                 {Box::kIgnore, "802Cu", "Timeout-param"},
                 {Box::kObey, "2av", "Interface clock synchronized by computer clock"}};
    // The cases follow the order of the steps: start, parameters, clock. Unlike at the first
    // linking, failed parameters leave the clock unset here, so synch is 1 just in the case where
    // all steps succeed.
    for (const auto& [conduct, command, toast] : cases) {
        misbehave(conduct, command);
        choose('p', 'e');
        press('y');
        waitForToast(toast);
        wait(1s);
        // No probe means no upload. heard() also empties the list for the next case.
        EXPECT_THAT(heard(), Not(Contains("L/")));
        EXPECT_EQ(link::synch, conduct == Box::kObey ? 1 : 0) << toast;
        EXPECT_EQ(clockIcon(), link::synch) << toast;
        EXPECT_EQ(link::photo_status.syncTime == -1, conduct != Box::kObey) << toast;
        closeMenu();
    }
}

}  // namespace
}  // namespace photometer::test
