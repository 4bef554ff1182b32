/*
 * Calls the command functions directly on a simulated cable, without dialogs. A test queues the
 * box's bytes with arrive or cable.answers, calls a function, and compares its result, the time it
 * took and what went out. written() hands over what was sent since its last call, so a test must
 * empty it before it can claim that nothing was sent. The functions take their settings from
 * photo_status and leave their findings there.
 */
#include "link/commands.h"

#include "cable.h"
#include "link/polls.h"
#include "link/positioning.h"
#include "link/records.h"
#include "link/status.h"

namespace photometer::test {
namespace {

using link::photo_status;

using Commands = OnCable;

TEST_F(Commands, TheFirstByteThatIsNoNulIsTheAnswer) {
    const std::pair<std::string, int> cases[] = {{"y", 1}, {"n", 0}, {{'\0', 'y'}, 1}, {"x", -1}};
    for (const auto& [answer, result] : cases) {
        arrive(answer);
        // The first four numbers go out as one hex digit apiece: 9, 13, 15, 14 become 9DFE,
        // followed by u.
        EXPECT_EQ(link::_ComandU(9, 13, 15, 14, 5), result) << answer;
        EXPECT_EQ(written(), "9DFEu");
    }
    EXPECT_THAT(timeOf([] { EXPECT_EQ(link::ComandComm(&link::photo, "00m", 3), -1); }), lastsSeconds(3));

    disconnect(link::photo);
    EXPECT_EQ(timeOf([] { EXPECT_EQ(link::ComandComm(&link::photo, "00m", 3), -1); }), 0s);
    // Two calls but one command: the closed port fails at once and sends nothing.
    EXPECT_EQ(written(), "00m");
}

TEST_F(Commands, ARecordThatComesInPlaceOfTheAnswerIsNotLost) {
    arrive("t00001388\n");
    EXPECT_EQ(link::_ComandU(0, 4, 0, 2, 120), -1);
    link::SerialReadData_sim();
    // The record is still there to be read: 0x1388 is 5000 ticks of 0.2048 ms, which makes 1024
    // ms.
    EXPECT_EQ(photo_status.elapsed, 1024);
}

TEST_F(Commands, RowsStopOnlyAtARefusalOrAtSilence) {
    const std::vector<link::InstructionLine> rows(3, "010005000001312d01i");
    const struct {
        const char* answers;
        int result;
        std::size_t rowsSent;
    } cases[] = {{"yxy", 1, 3}, {"yyx", 'x', 3}, {"yn", 0, 2}, {"y", -1, 2}};
    // An x in the middle is passed over, while an x for the last row becomes the result. In the
    // last case the second row goes out and meets silence, hence two rows sent and -1.
    for (const auto& [answers, result, rowsSent] : cases) {
        cable.answers = answers;
        EXPECT_EQ(link::ComandI(rows), result) << answers;
        EXPECT_EQ(written().size(), 19 * rowsSent) << answers;
    }
}

TEST_F(Commands, TheProgramHasFiveSecondsForItsSignAndTwoMinutesForItsAnswer) {
    const struct {
        const char* reply;
        int result;
        int seconds;
    } cases[] = {{"@y", 1, 0}, {"@n", 0, 0}, {"@x", 'x', 0}, {"x", 'x', 0}, {"", 0, 5}, {"@", 0, 120}};
    // Without the @ sign, a first byte such as x is itself the result and comes back at once. With
    // the sign alone, the long wait runs out.
    for (const auto& one : cases) {
        arrive(one.reply);
        EXPECT_THAT(timeOf([&] { EXPECT_EQ(link::ComandStartProgram(), one.result) << one.reply; }),
                    lastsSeconds(one.seconds));
        EXPECT_EQ(written(), "J8000/");
    }
}

TEST_F(Commands, TheBWheelsMoveOnlyForCh2) {
    photo_status.startFilters = {3, 4};
    photo_status.startApertures = {5, 6};
    // Seven answers for the first call and four for the second.
    cable.answers = std::string(11, 'y');
    link::SetPackLenght({true, true, true});
    EXPECT_NEAR(timeOf([] { EXPECT_TRUE(link::positionOptics()); }) / 1ms, 2500, 50);
    EXPECT_EQ(written(), "1000u0003u1100u0104u0205u0306u0402u");

    link::SetPackLenght({true, false, true});
    EXPECT_NEAR(timeOf([] { EXPECT_TRUE(link::positionOptics()); }) / 1ms, inPelsin() ? 1500 : 2500, 50);
    EXPECT_EQ(written(), "1000u0003u0205u0402u");
}

TEST_F(Commands, EachMoveNamesItsFailureAndOnlySilenceStopsTheStart) {
    // Silence makes the result false, a refusal does not. The number of y's picks the move that
    // fails: after "yy" the third one stays unanswered. A refusal can also drop a later move:
    // "yyyyny" answers six moves, one fewer than the full seven, and still counts as a start.
    const std::pair<std::string, const char*> cases[] = {{"", "No response (wheel a)"},
                                                         {"y", "No response(wheel A)"},
                                                         {"yy", "No response(wheel b)"},
                                                         {"yyy", "No response(wheel B)"},
                                                         {"yyyy", "No response"},
                                                         {"yyyyyy", "No response (prism)"},
                                                         {"nyyy", "error filter wheel motor A"},
                                                         {"yyynyyy", "error filter wheel motor B"},
                                                         {"yyyyny", "error aperture motor A"},
                                                         {"yyyyyny", "error aperture motor B"},
                                                         {"yyyyyyn", "error prism motor "}};
    // The moves run inside begin while the test reads their toasts outside, so both loops must go
    // through the cases in the same order.
    begin([&] {
        for (const auto& [answers, toast] : cases) {
            cable.answers = answers;
            photo_status.prism = 1;
            EXPECT_EQ(link::positionOptics(), answers.find('n') != answers.npos) << toast;
        }
    });
    for (const auto& [answers, toast] : cases) {
        waitUntil([] { return pixelAt({201, 201}) == kit::kRed; }, "a toast");  // cheaper than reading
        waitForToast(toast);
    }
    waitUntil([this] { return finished; }, "the last move");
    EXPECT_EQ(photo_status.prism, 1) << "a refused prism has not moved";
}

TEST_F(Commands, ACycleStartsInTheLastHalfSecondBeforeAMultipleOfItsPeriod) {
    photo_status.period = 10000;
    const std::pair<int, int> cases[] = {{29499, 0}, {29500, 1}, {29999, 1}, {30000, 0}};
    for (const auto& [timeOfDay, result] : cases) {
        // The answer below stands for 1024 ms since the clock's zero, so this zero makes the time
        // of day come out as the case wants it. At 29499 the next multiple, 30000, is 501 ms away,
        // too far; at 30000 itself the moment has passed.
        photo_status.syncTime = timeOfDay - 1024;
        arrive("t00001388\n");
        EXPECT_EQ(link::IsItStartMoment(), result) << timeOfDay;
        EXPECT_EQ(written(), "01l");
    }
    EXPECT_EQ(link::IsItStartMoment(), -1);

    // Throws away the question that met silence, so that the last check covers just the two calls
    // that must start without asking for the time.
    written();
    photo_status.period = 0;
    EXPECT_EQ(link::IsItStartMoment(), 1);
    photo_status.period = 10000;
    photo_status.startAtOnce = true;
    EXPECT_EQ(link::IsItStartMoment(), 1);
    EXPECT_EQ(written(), "");
}

}  // namespace
}  // namespace photometer::test
