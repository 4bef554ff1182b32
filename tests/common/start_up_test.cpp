/*
 * Follows the program from its first console lines to its shut-down: the configuration report, the
 * refusals to start, the main screen and its palette, and the settings left behind. Tests that
 * watch the start itself call launch() and wait for what they need, while the others begin with
 * start(). Files, environment and disk behaviour have to be arranged before the step that meets
 * them, and the saved files are compared only after the program has ended.
 */
#include "host/files.h"
#include "host/graphics.h"
#include "host/leaving.h"
#include "support/night.h"

namespace photometer::test {
namespace {

using testing::EndsWith;

class StartUp : public Night {
protected:
    // Expects the program to end with status 1 before it opens a screen, with the reason as the
    // last thing on the console. Each run goes through inEarlierProcess, so one test can try
    // several refusals in turn.
    void expectRefusal(const std::string& reason, std::vector<const char*> arguments = {}) {
        inEarlierProcess([&] {
            launch(arguments);
            waitForExit();
            EXPECT_EQ(machine.exitStatus, 1);
            EXPECT_THAT(machine.console, EndsWith("\n " + reason + " \n Strike any key to quit \n"));
            EXPECT_EQ(screen, nullptr);
        });
    }

    void typeSite(const std::string& site) {
        choose('f', 'o');
        press('s');
        type(site);
        cancelDialog();
        closeMenu();
    }

    static std::vector<int> colour(int index) {
        RGB rgb;
        get_color(index, &rgb);
        return {rgb.r, rgb.g, rgb.b};
    }

    const std::string preferences = std::string(program.name) + ".ini";
    const std::string noPreferences =
        inPelsin() ? "can't open file PELSIN.INI" : "can't open file TARVIK.INI";
};

TEST_F(StartUp, ReportsItsConfigurationOnTheConsole) {
    launch();
    waitUntil([] { return screen != nullptr; }, "the window");
    EXPECT_EQ(machine.now() / 1s, inPelsin() ? 5 : 6);
    EXPECT_EQ(machine.title, inPelsin() ? "Pelsin" : "Tarvik");

    const std::string wheel = "Field 7\" 10\" 14\" 20\" 28\" 40\" 56\" 80\" Wide \n";
    EXPECT_THAT(
        machine.console,
        HasSubstr(inPelsin() ? "\n Firmware file: simbox.hex\n\n\n Reading  TQA.ini\n" + wheel + wheel +
                                   "\n done\nbuffers ... (1048576 1024)\n"
                                   "\n    0   90  130  165  195  225  195  165  130   90"
                                   "\n   90    0   90"
                             : "\n Firmware file: simbox.hex\n  \n Reading file TQA.ini\n" + wheel + wheel +
                                   "\n done\nbuffers  1048576 1024\n"
                                   "\n    0  115  165  205  245  280  245  205  165  115"
                                   "\n  115    0  115"));

    std::string memory = machine.console.substr(machine.console.find("\navailable"));
    // The amounts can differ from run to run, so the digits are removed and only the labels and
    // their order are compared.
    std::erase_if(memory, isdigit);
    EXPECT_EQ(memory, std::string("\navailable_physical_pages  \n") +
                          (inPelsin() ? "" : "available memory  \n") +
                          " available_memory \navailable_pages \navailable_lockable_pages \nlinear_space \n"
                          "unlocked_pages \navailable_physical_pages \ntotal_physical_pages \n"
                          "free_linear_space \nmax_pages_in_paging_file \n");
}

TEST_F(StartUp, EndsWithoutAFirmwareName) {
    // The temporary string lives until the whole call has returned, so the pointer to it holds for
    // the entire run.
    expectRefusal("Firmware file name is too long", {std::string(128, 'x').c_str()});
    // With the disk refusing, the name from the command line cannot be stored, and firmw.ini must
    // still hold the old one.
    machine.disk = [](const std::string&) { return false; };
    expectRefusal("File  firmw.ini error", {"fw.hex"});
    EXPECT_EQ(contentsOf("firmw.ini"), "simbox.hex\n");

    writeFile("firmw.ini", "");
    // Without an argument the name has to come from firmw.ini, which is empty here and gone in the
    // next case.
    expectRefusal("File  firmw.ini is empty");
    host::removeFile("firmw.ini");
    expectRefusal("File  firmw.ini doesn`t exist");
}

TEST_F(StartUp, NeedsNoOtherFileAndLeavesItsSettingsBehind) {
    for (const host::FileInfo& file : host::listFiles(".")) host::removeFile(file.name);
    // firmw.ini was removed with the rest, so the name must be given as an argument.
    launch({"fw.hex"});
    if (inPelsin()) {
        waitForText("should be disabled!");
        EXPECT_THAT(machine.console, EndsWith(noPreferences));
        press('c');
    } else {
        waitForToast(noPreferences);
    }
    EXPECT_THAT(machine.console, HasSubstr("can't open file TQA.INI\n 1048576 1024\n"));
    quit();
    EXPECT_EQ(linesOf(preferences).size(), inPelsin() ? 83U : 74U);
    EXPECT_EQ(linesOf("cpelsin.ini").size(), 6U);
}

TEST_F(StartUp, TheTitleSaysWhenAnythingIsSimulated) {
    setenv("PHOTOMETER_LPT1", "sim:camera", 1);
    start();
    EXPECT_THAT(machine.title, HasSubstr("simulated"));
}

TEST_F(StartUp, DrawsTheMainScreen) {
    start();
    const std::vector<Rect> tarvik{{10, 40, 160, 60},  {10, 65, 425, 180},  {345, 10, 425, 30},
                                   {345, 40, 403, 60}, {10, 185, 630, 470}, {430, 10, 630, 180}};
    const std::vector<Rect> pelsin{{10, 40, 160, 60},   {10, 90, 390, 198}, {295, 10, 365, 30},
                                   {295, 40, 365, 60},  {10, 65, 63, 85},   {86, 65, 139, 85},
                                   {10, 203, 630, 470}, {395, 10, 630, 198}};
    for (const auto& [x1, y1, x2, y2] : inPelsin() ? pelsin : tarvik) {
        // The top edge is checked to one pixel short of the right corner, the bottom edge over its
        // full width: for the first frame, 10 to 159 on row 40 and 10 to 160 on row 60.
        EXPECT_THAT(pixelsOf({x1, y1, x2 - 1, y1}), testing::Each(kit::kBevelShade)) << x1 << ',' << y1;
        EXPECT_THAT(pixelsOf({x1, y2, x2, y2}), testing::Each(kit::kWhite)) << x1 << ',' << y1;
    }
    const std::pair<const char*, Point> texts[] = {{"File", {20, 16}},   {"Photometer", {70, 16}},
                                                   {"Tools", {170, 16}}, {"Camera", {240, 16}},
                                                   {"GO", {182, 46}},    {"P", {inPelsin() ? 373 : 411, 46}}};
    for (const auto& [text, at] : texts) EXPECT_TRUE(shows(text, {at.x, at.y, 639, at.y + 7})) << text;
    EXPECT_TRUE(inPelsin() ? shows("Ch1", {295, 40, 365, 60}) : shows("O", {345, 40, 403, 60}));

    press('o');
    type("HD 8890");
    EXPECT_EQ(findText("HD 8890"), (Point{14, 46}));
    waitForText("21  0 12", 10s);
}

TEST_F(StartUp, NightVisionReddensFourColoursAndNothingElse) {
    start();
    std::vector<std::vector<int>> day;
    for (int index = 0; index < 256; ++index) day.push_back(colour(index));
    // From 64 on the palette is a grey ramp that starts again every 64 entries: 127 has 63 in all
    // three parts, 128 has 0.
    for (int index = 64; index < 256; ++index) EXPECT_THAT(day[index], testing::Each(index % 64));
    auto night = day;
    night[7] = {42, 21, 0};
    night[8] = night[25] = {42, 0, 0};
    night[15] = {63, 16, 0};

    // The same menu item switches both ways: the first choice must give the night colours, the
    // second must restore the day's in all 256 entries.
    for (const auto& expected : {night, day}) {
        choose('t', 'n');
        for (int index = 0; index < 256; ++index) EXPECT_EQ(colour(index), expected[index]) << index;
    }
}

TEST_F(StartUp, EverySettingKeepsItsPlaceAfterALongOrAnEmptyOne) {
    std::vector<std::string> expected = linesOf(preferences);
    expected[0] = std::string(127, 's');
    expected[1] = "";
    // The first run saves the awkward values, and the second must read them back and save them
    // unchanged. The lone carriage return has to count as an empty line.
    inEarlierProcess([&] {
        replaceLine(preferences, 2, "\r");
        start();
        typeSite(expected[0]);
        quit();
    });
    start();
    quit();
    EXPECT_EQ(linesOf(preferences), expected);
}

TEST_F(StartUp, AFullDiskAtShutDownIsReportedAndSparesTheOldSettings) {
    const std::string settings = contentsOf(preferences) + contentsOf("cpelsin.ini");
    start();
    // The changed site makes the new settings differ from the old ones; otherwise a save that went
    // through would not show.
    typeSite("Elsewhere");
    int changes = 0;
    // The answers alternate, yes to calls 0 and 2, no to 1 and 3, so an opening succeeds and the
    // change after it fails.
    machine.disk = [&changes](const std::string&) { return changes++ % 2 == 0; };  // files open, and no more
    choose('f', 'e');
    press('y');
    if (!inPelsin()) waitForToast(noPreferences);
    waitForExit();
    EXPECT_EQ(machine.console.ends_with(noPreferences), inPelsin());
    EXPECT_EQ(contentsOf(preferences) + contentsOf("cpelsin.ini"), settings);
}

TEST_F(StartUp, TheCloseButtonAsksAsExitDoes) {
    start();
    for (const char answer : {'n', 'y'}) {
        // The status is empty while the program runs, so in the second round this shows that "n"
        // kept it going.
        EXPECT_FALSE(machine.exitStatus);
        host::askToClose();
        waitForText("Are you sure?");
        press(answer);
        wait(1s);
    }
    EXPECT_EQ(machine.exitStatus, 0);
}

}  // namespace
}  // namespace photometer::test
