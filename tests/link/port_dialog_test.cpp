/*
 * Drives the serial port dialogs with simulated keys and clicks and compares their fields and
 * status line with what the port then does. The fixture turns a row into a click on its arrows and
 * knows where each text must stand. The tests follow a setting from cpelsin.ini through the dialog
 * to the open port and back to the file.
 */
#include "link/serial_port.h"
#include "link_night.h"

namespace photometer::test {
namespace {

class PortDialog : public LinkNight {
protected:
    enum Row { kPort, kIrq, kSpeed };
    // Rows are 25 pixels apart, so for kSpeed the upper arrow is hit at y 125 and the lower one at
    // 135.
    void stepUp(Row row) { click({365, 75 + 25 * row}); }
    void stepDown(Row row) { click({365, 85 + 25 * row}); }

    static bool fieldsShow(const char* port, const char* irq, const char* speed) {
        return shows(port, {285, 70, 355, 90}) && shows(irq, {285, 95, 355, 115}) &&
               shows(speed, {285, 120, 355, 140});
    }

    // The texts follow one another in the status line, half a second each.
    void expectStatus(std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            EXPECT_TRUE(shows(text, {185, 170, 375, 190})) << text;
            // A little more than the half second, so that the next text has replaced this one.
            wait(550ms);
        }
    }
};

TEST_F(PortDialog, OnlyOkRemembersAndBothPortsAreSavedAtExit) {
    // The 8 and the -1 fall back to the first entry of their lists, shown as IRQ 3 and speed 2400.
    writeFile("cpelsin.ini", "6 8\t-1\r\n2 3");  // two are outside their lists, and the last is missing
    start();
    choose('p', 'l');
    EXPECT_EQ(findText(inPelsin() ? "IRQ number" : "IRQ  "), (Point{190, 100}));
    EXPECT_TRUE(fieldsShow("COMM7", "3", "2400"));
    // Stepping wraps round at both ends: COMM7 goes up to COMM1, IRQ 3 down to 15 and 2400 down to
    // 115200, which are saved as 0, 7 and 6.
    stepUp(kPort);
    stepDown(kIrq);
    stepDown(kSpeed);
    EXPECT_TRUE(fieldsShow("COMM1", "15", "115200"));
    press(altKey('o'));
    closeMenu();

    choose('t', 'g');
    EXPECT_TRUE(fieldsShow("COMM3", "9", "2400"));
    stepUp(kSpeed);
    cancelDialog();
    closeMenu();
    quit();
    EXPECT_EQ(contentsOf("cpelsin.ini"), "0\n7\n6\n2\n3\n0\n");
}

TEST_F(PortDialog, LinksWithWhatItShowsAndKeepsItsLastWord) {
    start();
    choose('t', 'g');
    expectStatus({"Not opened"});
    press('u');
    expectStatus({"not opend"});

    stepUp(kPort);  // nothing is plugged in at COMM3
    press('l');
    expectStatus({"0", "No port found"});
    EXPECT_THAT(machine.console, testing::EndsWith("\a"));
    EXPECT_THAT(machine.errorStream, testing::MatchesRegex("PHOTOMETER_COMM3: [^\n]+\n"));

    stepDown(kPort);
    stepDown(kIrq);
    stepUp(kSpeed);
    press('l');
    expectStatus({"0", "Uart 16550A", "Link established"});
    // 115200 / 12 is 9600 baud, one step above the 4800 the dialog began with.
    EXPECT_EQ(std::tuple(link::gps.irq, link::gps.divisor, link::gps.fifoControl), std::tuple(15, 12, 0xC7));
    press('l');
    expectStatus({"2f8", "Port ready"});

    cancelDialog();
    // The menu is still open, so Enter opens the dialog again. It shows the old IRQ and speed, as
    // Cancel dropped the changes, yet the port stays open.
    press(host::kEnter);
    EXPECT_TRUE(fieldsShow("COMM2", "3", "4800"));
    expectStatus({"Port ready"});
    press('u');
    expectStatus({"Disconected"});
    EXPECT_FALSE(link::gps.isOpen());
}

TEST_F(PortDialog, TheOtherPortsDeviceIsNotFoundAndIsLeftWorking) {
    // Both ports are set to COMM1, which the photometer's link already holds.
    writeFile("cpelsin.ini", "0 0 6 0 0 0");
    startLinked();
    choose('t', 'g');
    press('l');
    expectStatus({"0", "No port found"});
    EXPECT_THAT(machine.errorStream, HasSubstr("in use"));
    cancelDialog();
    closeMenu();
    startRun();
}

}  // namespace
}  // namespace photometer::test
