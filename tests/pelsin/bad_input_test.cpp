/*
 * Types each extreme text of kExtremes into Pelsin's number fields, runs a series, and checks that
 * the saved data set and preferences hold only finite numbers. An exposure may be refused before
 * GO; entries for the plot and the camera must not disturb the series at all. Both tests end in
 * saveAndQuit, as pelsin.ini is checked after the program has quit.
 */
#include "host/text.h"
#include "support/extremes.h"

namespace photometer::test {
namespace {

class PelsinExtremes : public Night, public testing::WithParamInterface<std::string> {
protected:
    void enter(std::initializer_list<Point> fields) {
        for (const Point field : fields) {
            click(field);
            type(GetParam());
        }
    }

    void stop() {
        press('g');
        press('y');
        wait(2s);
    }

    void saveAndQuit() {
        choose('f', 's');
        press('s');
        // The toast tells that the file is complete, so the program is not closed before that.
        waitForToast("bytes saved");
        closeMenu();
        quit();
        expectOnlyFiniteNumbers("a.pls");
        expectOnlyFiniteNumbers("pelsin.ini");
    }
};

TEST_P(PelsinExtremes, AsAnExposureAreRefusedOrRun) {
    start();
    link();
    choose('p', 'p');
    enter({{130, 180}});
    press(altKey('a'));
    closeMenu();

    press('g');
    const bool refused = shows("Exposure (s) of F1: too long");
    // The program has to refuse just those texts that toReal reads as more than 1.
    EXPECT_EQ(refused, host::toReal(GetParam()) > 1);
    press('c');
    wait(6s);
    EXPECT_EQ(sent.empty(), refused);
    // After a refusal no run is going on, and the g in stop() would start one.
    if (!refused) stop();
    saveAndQuit();
}

TEST_P(PelsinExtremes, InThePlotAndTheCameraLeaveTheSeriesAlone) {
    start();
    link();
    choose('p', 's');
    enter({{250, 100}, {250, 125}});
    press(altKey('a'));
    closeMenu();
    choose('t', 'p');
    // Switches on sky subtraction, rates, deviation and division, so that the plot calculates with
    // the numbers typed next.
    for (const char option : {'s', 'i', 't', 'd'}) press(option);
    enter({{340, 255}, {340, 305}});
    press(altKey('o'));
    closeMenu();
    choose('c', 's');
    enter({{350, 145}});
    press(altKey('o'));
    closeMenu();
    choose('c', 'i');
    enter({{140, 220}, {240, 220}, {330, 220}});
    press(altKey('o'));
    closeMenu();
    choose('c', 'c');
    enter({{250, 50}});
    press('=');
    press('s');
    wait(5s);
    press(' ');  // ends an exposure that is still going on
    wait(3s);
    cancelDialog();
    closeMenu();

    press('g');
    waitForText("Interface clock hasn't been");
    press('c');
    waitUntil([this] { return sent.size() == 4; }, "some records");
    stop();
    saveAndQuit();
    // A data set has 22 lines before its records, the last of them the one with channels, filters
    // and items, and then one line for each record.
    EXPECT_EQ(linesOf("a.pls").size(), 22 + sent.size());
}

INSTANTIATE_TEST_SUITE_P(Typed, PelsinExtremes, testing::ValuesIn(kExtremes));

}  // namespace
}  // namespace photometer::test
