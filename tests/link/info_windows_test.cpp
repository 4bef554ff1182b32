/*
 * Checks the window that shows the box's status. It asks the box with 00l and turns the answer
 * into lines of text, together with values that the program holds itself. When no answer comes,
 * the box's values must read as not available instead of repeating the last ones.
 */
#include "link_night.h"

namespace photometer::test {
namespace {

class InfoWindow : public LinkNight {
protected:
    static void expectLines(std::initializer_list<std::pair<int, const char*>> lines) {
        for (const auto& [y, text] : lines)
            EXPECT_EQ(findText(text, {20, y, 320, y + 7}), (Point{25, y})) << text;
    }
};

TEST_F(InfoWindow, ShowsAFreshStatusAndNeverAnOldOne) {
    startLinked();
    const auto mainScreen = pixelsOf({0, 35, 639, 479});
    link::photo_status.syncTime = 3723500;
    link::photo_status.exposureTicks[9] = 625000;
    // The box's own answer is held back, so that the status said below is the one shown.
    misbehave(sim::Box::kIgnore, "00l");
    choose('p', 'i');
    // 1F is instruction 31, 0a01 the error code and c8 the DAC level of 200. The last digits,
    // 4AEFB, are 306939 ticks of 0.2048 ms, or 62.86 s.
    box.say("s1F0a0122C940000c80004AEFB\n");
    wait(100ms);
    expectLines({{85, "Data                 0"},
                 {95, "Synchronization time  1: 2: 3.50"},
                 {105, "Elapsed time          0: 1: 2.86"},
                 {115, "DAC level            200"},
                 {125, inPelsin() ? "Real exposures:" : "Exposures:"},
                 {225, "Filter 10            0.500000 sec"},
                 {235, "Current positions: "},
                 {245, "Filter wheel         F5      F10"},
                 {255, "Prism                O"},
                 {265, "Aperture wheel       ?      10\""},
                 {275, "Error code            0xa01"},
                 {285, "Instruction  No.     31"}});
    click({170, inPelsin() ? 443 : 422});
    closeMenu();
    wait(1s);
    EXPECT_TRUE(pixelsOf({0, 35, 639, 479}) == mainScreen) << "nothing is left, and no status box follows";

    choose('p', 'l');
    order('u');
    cancelDialog();
    choose('p', 'i');
    waitForToast("Interface not responding");
    // The exposure is the program's own setting and outlives the link.
    expectLines({{95, "Synchronization time [not available]"},
                 {225, "Filter 10            0.500000 sec"},
                 {265, "Aperture wheel       [not available]"},
                 {285, "Instruction   No.    [not available]"}});
}

TEST_F(InfoWindow, LongApertureNamesShowWhole) {
    writeFile("tqa.ini", "12.50mm 1 2 3 4 5 6 7 8 9 13.75mm");
    startLinked();
    choose('p', 'i');
    wait(100ms);
    EXPECT_TRUE(shows("Aperture wheel       12.50mm  13.75mm"));
}

}  // namespace
}  // namespace photometer::test
