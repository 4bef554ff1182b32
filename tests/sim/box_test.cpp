/*
 * Pins down how the simulated box behaves once its program is loaded: motors, table, records,
 * clock and errors. Commands go in as text, and the tests compare the answers, the moment at which
 * they come and the exposures gathered in sent. A table is sent row by row, from row 00 to a
 * closing row, before 00m starts it. Then it repeats until s stops it at once or q lets the cycle
 * finish.
 */
#include <cstdio>

#include "bench.h"

namespace photometer::sim {
namespace {

using testing::MatchesRegex;

// Down from position 1 and up again: exposures of 1 s, moves of 115 ms, 4.23 s in all.
const Table kMirrored{"000100000000000000i", "01000100001312d001i", "020000000002318602i",
                      "01000100001312d003i", "01000100001312d004i", "020100000002318605i",
                      "01000100001312d006i", "000100000000000007i"};
// 0x1312d0 is 1250000 ticks, one second.
const Table kOneFilter{"000100000000000000i", "01000100001312d001i", "000100000000000002i",
                       "000100000000000003i"};
// Its exposures take no time, so only the line limits the records.
const Table kNoTicks{"000100000000000000i", "0100ff000000000001i", "000100000000000002i"};
// Like kOneFilter but for the third byte, 00 instead of 01, with which the row yields no record.
const Table kNoRepetitions{"000100000000000000i", "01000000001312d001i", "000100000000000002i"};

// The clock in the answers and records is slower than the ticks of the table by 256: 1250000 /
// 256.
constexpr double kTicksPerSecond = 4882.8125;

struct MeasuringBox : testing::Test, Bench {
    MeasuringBox() { upload(); }

    void start(const Table& table) {
        program(table);
        // Only the first character is compared, because records may follow the y within the same
        // millisecond.
        ASSERT_EQ(ask("00m", 1ms).substr(0, 1), "y");
    }
    // Skips the letter in front and reads the hexadecimal digits up to the line end.
    double clock() { return std::stoi(ask("01l", 2ms).substr(1), nullptr, 16) / kTicksPerSecond; }
};

TEST_F(MeasuringBox, MovesItsMotorsAndReportsWhereTheyStand) {
    EXPECT_EQ(ask("0001u", 50ms), "");
    EXPECT_EQ(wait(1s), "y");
    for (const char* command : {"1000u", "1100u", "0109u", "0203u", "0304u", "0402u"})
        EXPECT_EQ(ask(command, 1s), "y") << command;
    // The status ends its motor digits with motor 0: 2, 4, 3, 9, 1 are motors 4, 3, 2, 1 and 0, as
    // the commands set them.
    EXPECT_THAT(ask("00l"), MatchesRegex("s00000024391[0-9A-F]{14}\n"));
    EXPECT_EQ(ask("5000u", 1s), "y");
    EXPECT_THAT(ask("00l"), MatchesRegex("s00000000000[0-9A-F]{14}\n"));
}

TEST_F(MeasuringBox, RefusesWhatIsMalformedAndCarriesOn) {
    for (const char* command :
         {"000Au", "0403u", "0500u", "001u", "0x01u", "97FEu", "02l", "3av", "00m", "00010000000000000i",
          "030100000000000000i", "02a000000000000000i", "0001000000000g0000i", "000100000000000001i"})
        EXPECT_EQ(ask(command, 1s), "n") << command;

    // The whole overlong command costs a single n, and nothing of it is left to spoil the next
    // one.
    EXPECT_EQ(ask(std::string(1000, '0') + "2av", 1s), "n");
    EXPECT_EQ(ask("2av"), "y");
}

// Row 00 discards the complete table before it. The new one lacks its closing row, so there is
// nothing to start.
TEST_F(MeasuringBox, RowZeroBeginsANewTableThatMustBeCompleted) {
    program(kOneFilter);
    program({kMirrored[0], kMirrored[1], kMirrored[2]});
    EXPECT_EQ(ask("00m"), "n");
}

TEST_F(MeasuringBox, KeepsTheTimesOfItsTableAndFinishesTheCycleWhenAsked) {
    // The table has no move before its first exposure, so the wheel must already stand at position
    // 1.
    ask("0001u", 1s);
    start(kMirrored);
    wait(5s);
    // Two cycles end at 8.46 s. At about 8.4 s the y may not have come yet; the last record and
    // the y follow, and then nothing more for an hour.
    EXPECT_THAT(ask("q", 3400ms), testing::Not(testing::HasSubstr("y")));
    EXPECT_THAT(wait(1h), MatchesRegex("h11[0-9A-F]{26}\ny"));

    const std::vector<double> endsInMs{0, 1115, 2115, 3230, 4230, 5345, 6345, 7460};
    ASSERT_EQ(sent.size(), endsInMs.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_NEAR(sent[i].ticks - sent[0].ticks, endsInMs[i] / 1000 * kTicksPerSecond, 1) << i;
        EXPECT_EQ(sent[i].position, "10011001"[i] - '0') << i;
    }
}

TEST_F(MeasuringBox, StopsAtOnceAndStartsAgainFromTheFirstRow) {
    start(kMirrored);
    wait(1500ms);
    EXPECT_EQ(ask("s"), "y");
    EXPECT_EQ(ask("sq"), "yy");
    // The first record of the new start is due after 1 s, so 990 ms bring the y alone. At 2.09 s
    // the box is in row 3, which lasts until 2.115 s. The stopped run and the new one have given
    // one record each.
    EXPECT_EQ(ask("00m", 990ms), "y");
    wait(1100ms);
    EXPECT_EQ(sent.size(), 2U);
    EXPECT_EQ(ask("00l").substr(0, 3), "s03");
}

TEST_F(MeasuringBox, SendsTheChannelsInUseLastFirst) {
    ask("0004u0107u0402u", 1s);
    ask("9DFEu");
    start(kOneFilter);
    const std::string record = wait(1100ms);
    // With channels 1 and 3 in use, channel 3 comes first and both digits show wheel A, at 4.
    // Channel 2 alone shows wheel B, at 7.
    char expected[32];
    std::snprintf(expected, sizeof expected, "h44%06X%06X%08X\n", sent.at(0).counts[2], sent[0].counts[0],
                  sent[0].ticks);
    EXPECT_EQ(record, expected);

    EXPECT_EQ(ask("s9AFEu00m"), "yyy");
    EXPECT_THAT(wait(1100ms), MatchesRegex("h77[0-9A-F]{14}\n"));
}

TEST_F(MeasuringBox, TableAndFormatOutliveARestartButNotAnUpload) {
    ask("99FEu");
    start(kOneFilter);
    reset();
    EXPECT_FALSE(box.isCounting());
    EXPECT_EQ(ask("J8000/00m"), "@yy");
    EXPECT_LT(clock(), 2.1);
    // One channel makes 1 + 2 + 6 + 8 characters and the line end, 18; all three make 30.
    EXPECT_EQ(wait(1100ms).size(), 18U);

    reset();
    upload();
    EXPECT_EQ(ask("00m"), "n");
    start(kOneFilter);
    EXPECT_EQ(wait(1100ms).size(), 30U);
}

TEST_F(MeasuringBox, WaitsForTheLineHeardOrNot) {
    // 115200 baud at 10 bits a byte are 11520 bytes per second, and a record has 30. The pace must
    // stay the same when nobody hears it.
    constexpr double kRecordsPerSecond = 11520.0 / 30;
    const auto recordsInASecond = [this] {
        sent.clear();
        wait(1s);
        return static_cast<double>(sent.size());
    };
    start(kNoTicks);
    EXPECT_NEAR(recordsInASecond(), kRecordsPerSecond, 2);
    box.silent = true;
    EXPECT_NEAR(recordsInASecond(), kRecordsPerSecond, 2);
    EXPECT_EQ(wait(10ms), "");
    box.silent = false;
    wait(10ms);
    box.close();
    EXPECT_EQ(wait(10ms), "");
    EXPECT_NEAR(recordsInASecond(), kRecordsPerSecond, 2);
    box.open();
    EXPECT_THAT(ask("s"), MatchesRegex("(h[0-9A-F]{28}\n){0,2}y"));
}

// A cycle without any duration must still let time advance and q be answered.
TEST_F(MeasuringBox, ATableThatTakesNoTimeDoesNotHoldTheClockUp) {
    start(kNoRepetitions);
    EXPECT_EQ(wait(1s), "");
    EXPECT_EQ(ask("q"), "y");
}

TEST_F(MeasuringBox, AnswersPollsBetweenRecords) {
    program(kNoTicks);
    std::string heard = ask("00m");
    for (int poll = 0; poll < 3; ++poll) heard += ask("00l01l", 7ms);
    heard += ask("s", 1s);
    // Three polls with two answers each make the six, and each answer stands between whole
    // records.
    EXPECT_THAT(heard, MatchesRegex("y((h[0-9A-F]{28}\n)*[st][0-9A-F]+\n){6}(h[0-9A-F]{28}\n)*y"));
}

TEST_F(MeasuringBox, ErrorsAndInterruptionsStopTheCounting) {
    start(kOneFilter);
    box.reportError(0x1204);
    EXPECT_THAT(wait(5s), MatchesRegex("s..1204.{19}\n"));
    EXPECT_EQ(ask("00m"), "y");
    box.beginInterruption();
    EXPECT_THAT(wait(5s), MatchesRegex("s..0080.{19}\n"));
    box.endInterruption();
    EXPECT_THAT(wait(5s), MatchesRegex("s..0000.{19}\n"));
    // No exposure of 1 s was completed before the error or the interruption, and none in the
    // seconds after them.
    EXPECT_TRUE(sent.empty());
}

TEST_F(MeasuringBox, RestartsItsClockAtOnceOrAtThePulse) {
    wait(10s - now);
    EXPECT_EQ(ask("2av", 3s), "y");
    EXPECT_NEAR(clock(), 3, 0.001);

    // The bench starts at 58.3 s, so pulses fall at 0.7 s, 1.7 s and so on. The one at 13.7 s
    // restarts the clock, 1 ms after the box was still silent.
    EXPECT_EQ(ask("5av", 13699ms - now), "");
    EXPECT_EQ(wait(2ms), "y");
    EXPECT_NEAR(clock(), 0.001, 0.0005);

    gps.pulseIsWired = false;
    EXPECT_EQ(ask("5av", 1900ms), "");
    EXPECT_EQ(wait(200ms), "n");
    // Without a pulse the box gives up after about 2 s, and the clock runs on.
    EXPECT_GT(clock(), 2);
}

TEST_F(MeasuringBox, MisbehavesOnRequest) {
    // The case that obeys comes last, as the prism then stays at 2.
    const struct {
        Box::Conduct conduct;
        const char* answer;
        int prism;
    } cases[]{{Box::kRefuse, "n", 0}, {Box::kIgnore, "", 0}, {Box::kObeySilently, "", 2}};
    for (const auto& each : cases) {
        box.onCommand = [&each](const std::string&) { return each.conduct; };
        EXPECT_EQ(ask("0402u", 1s), each.answer);
        EXPECT_EQ(box.optics().prism, each.prism);
    }
}

TEST(SimulatedNight, DependsOnTheSeedAndNotOnHowItIsStepped) {
    const auto night = [](std::uint32_t seed, Duration step) {
        Bench bench(seed);
        bench.upload();
        bench.program(kMirrored);
        std::string heard;
        for (const char* command : {"0402u", "5av", "00m", "00l01l", "q"}) {
            bench.box.send(command);
            // Both steps divide 5 s evenly, so both nights send each command at the same moment.
            for (Duration passed{}; passed < 5s; passed += step) heard += bench.wait(step);
        }
        return heard;
    };
    EXPECT_EQ(night(1, 5s), night(1, 250us));
    EXPECT_NE(night(1, 5s), night(2, 5s));
}

}  // namespace
}  // namespace photometer::sim
