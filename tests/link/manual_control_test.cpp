/*
 * Works the manual control dialog, and the prism button of the main screen, by keys and clicks. On
 * opening, the dialog asks the box for its status and fills six fields from it; after that a key
 * or button moves one motor a step and updates its field. The tests compare the fields with the
 * commands that the box heard. They also cover refusals, silence, a missing link and a run in
 * progress.
 */
#include "link_night.h"

namespace photometer::test {
namespace {

using sim::Box;

constexpr Point kApertureAUp{200, 150};
constexpr Point kApertureADown{200, 160};
constexpr Point kApertureBUp{280, 150};
constexpr Point kInit{140, 185};

class ManualControl : public LinkNight {
protected:
    ManualControl() {
        // Written before a test calls start(), with a different name for each position, so that a
        // field tells both wheel and position.
        writeFile("tqa.ini", "a0 a1 a2 a3 a4 a5 a6 a7 a8 a9\nb0 b1 b2 b3 b4 b5 b6 b7 b8 b9\n");
    }

    void open() {
        choose('p', 'm');
        wait(100ms);
    }

    void push(Point button) {
        click(button);
        wait(1s);
    }

    // Wheel A, wheel B and the prism; then the apertures of Ch1, Ch3 and Ch2.
    static void expectFields(const std::array<const char*, 6>& texts) {
        for (int i = 0; i < 6; ++i) {
            // Columns are 80 pixels apart, three to a row: field 4 is at x = 139, y = 145.
            const Point at{59 + 80 * (i % 3), i < 3 ? 80 : 145};
            EXPECT_TRUE(shows(texts[i], {at.x, at.y, at.x + 50, at.y + 20})) << i << ": " << texts[i];
        }
    }
};

TEST_F(ManualControl, EveryMotorGoesRoundAndInitBringsAllHome) {
    startLinked();
    open();
    // Ch1 and Ch3 share aperture wheel A, with Ch3 one position behind and wrapping round: a0 goes
    // with a9, and later a9 with a8.
    expectFields({"F1", "F1", "Ch1", "a0", "a9", "b0"});
    for (const char key : {'A', 'a', 'a', 'B', 'P'}) order(key);
    for (const Point button : {kApertureADown, kApertureBUp}) push(button);
    // Positions run from 0 to 9 and wrap both ways: 'A' takes wheel A from 0 to 9, and the two 'a'
    // bring it to 0 and then 1. The prism steps back from 0 to 2.
    EXPECT_THAT(heard(), ElementsAre("00l", "0009u", "0000u", "0001u", "0109u", "0402u", "0209u", "0301u"));
    expectFields({"F2", "F10", "O", "a9", "a8", "b1"});
    cancelDialog();
    EXPECT_TRUE(prismFieldShows("O"));

    press(host::kEnter);
    wait(100ms);
    for (const char key : {'1', '@', '!', '2'}) order(key);
    if (inPelsin()) {
        // The keys take aperture A from 9 to 0 and B from 1 to 0, then both back again.
        EXPECT_THAT(heard(), ElementsAre("00l", "0200u", "0300u", "0209u", "0301u"));
    } else {
        EXPECT_THAT(heard(), ElementsAre("00l"));
    }
    order(inPelsin() ? 'i' : 'I');
    EXPECT_THAT(heard(), ElementsAre("5000u"));
    expectFields({"F1", "F1", "Ch1", "a0", "a9", "b0"});
}

TEST_F(ManualControl, OpensWithWhatTheBoxReportsOrElseAsItWas) {
    startLinked();
    // Two questions go unanswered. The first is answered by hand below; the second comes when the
    // dialog opens again, and then the fields must keep what they had.
    misbehave(Box::kIgnore, "00l", 2);
    open();
    box.say("s000000743F500008000000005\n");
    wait(100ms);
    expectFields({"F6", "?", "?", "a3", "a2", "b4"});

    cancelDialog();
    press(host::kEnter);
    waitForToast("Interface not responding");
    expectFields({"F6", "?", "?", "a3", "a2", "b4"});
    cancelDialog();
    closeMenu();
    EXPECT_FALSE(shows("You should restart the run")) << "a status that was asked for is no news";
}

TEST_F(ManualControl, AMoveThatFailsIsToldAndItsFieldKeepsWhatWasAsked) {
    startLinked();
    open();
    const std::pair<Point, const char*> cases[] = {{kInit, "Initialization error "},
                                                   {{120, 85}, "error - motor"},
                                                   {{280, 85}, "error prism motor "},
                                                   {kApertureAUp, "error aperture motor A"},
                                                   {kApertureBUp, "error aperture motor B"}};
    for (const auto& [button, toast] : cases) {
        misbehave(Box::kRefuse, "");
        click(button);
        waitForToast(toast);
    }
    misbehave(Box::kIgnore, "");
    press('b');
    waitForToast("No response");
    // All these moves failed, yet each field stands one step on from home. The prism button of the
    // main screen behaves differently and keeps its old position.
    expectFields({"F2", "F2", "Ch3", "a1", "a0", "b1"});
}

TEST_F(ManualControl, NothingMovesWithoutALinkOrDuringARun) {
    start();
    order('p');
    EXPECT_EQ(sounded(), doubleBeeps(inPelsin() ? 0 : 3));
    open();
    EXPECT_TRUE(shows(inPelsin() ? "Port not ready" : "Link not established"));
    press('c');
    closeMenu();

    link();
    startRun();
    heard();
    // Both lists are emptied, so that what follows counts only the beeps and commands of the run.
    sounded();
    press('p');
    wait(1100ms);
    EXPECT_EQ(sounded(), doubleBeeps(5));
    open();
    wait(1s);
    EXPECT_EQ(sounded(), doubleBeeps(3));
    EXPECT_THAT(heard(), ElementsAre());
}

TEST_F(ManualControl, ThePrismButtonGoesRoundAndStaysPutWhenRefused) {
    startLinked();
    if (!inPelsin()) order('p');  // Pelsin's button begins its count at Ch3
    order('p');
    EXPECT_TRUE(prismFieldShows("O"));
    EXPECT_EQ(heard().back(), "0402u");

    // The beginning of the command is enough to match: this catches 0400u.
    misbehave(Box::kRefuse, "04");
    press('p');
    waitForToast("error prism motor ");
    EXPECT_TRUE(prismFieldShows("O"));
    order('p');
    EXPECT_TRUE(prismFieldShows("Ch1"));
    // The refused step was not counted, so the next press asks for the same position again.
    EXPECT_THAT(heard(), ElementsAre("0400u", "0400u"));
}

}  // namespace
}  // namespace photometer::test
