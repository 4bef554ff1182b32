/*
 * Feeds the box's text records to the reader and checks the groups of time and counts that come
 * out. One half puts bytes on a bare cable and calls SerialReadData_sim directly; the other runs
 * the whole program with a simulated box, where reading must keep up with dialogs, interruptions
 * and status messages. Where Pelsin and Tarvik read the same bytes differently, inPelsin() picks
 * the expected value.
 */
#include "link/records.h"

#include "cable.h"
#include "common/data_ring.h"
#include "host/text.h"
#include "link/box_run.h"
#include "link_night.h"

namespace photometer::test {
namespace {

using link::DataGroup;
using link::photo_status;
using link::SerialReadData_sim;

class Records : public OnCable {
protected:
    Records() {
        common::QQinit(1024, 64);
        // Ch2 is off, so a record holds two counts and a group has three words: the time, Ch1 and
        // Ch3.
        link::SetPackLenght({true, false, true});
    }

    std::optional<DataGroup> nextGroup() {
        DataGroup group{};
        return SerialReadData_sim(&group) ? std::optional(group) : std::nullopt;
    }
};

TEST_F(Records, CountsComeLastChannelFirstAndOneRecordAtATime) {
    photo_status.syncTime = 1000;
    // After the h come two code digits, six digits for Ch3, six for Ch1 and eight for the time.
    // Pelsin takes the first code digit as the filter, Tarvik the second. The third record breaks
    // off inside the Ch1 count, and the yn between records yields no group.
    arrive(
        "h70ABCDEF00012300000005\nyn"
        "h34ffffff000000ffffffff\r\n"
        "h000000010000");
    // Tarvik reads the wheel's position, at which Ch3 sees the filter before; Pelsin reads the filter's code.
    EXPECT_EQ(nextGroup(), inPelsin() ? (DataGroup{1002, 0x07000123, 0x27ABCDEF})
                                      : (DataGroup{1002, 0x00000123, 0x29ABCDEF}));
    // Times are rounded up to whole milliseconds: 4294967295 ticks are 879609302.016 ms, and with
    // the 1000 of syncTime that gives 879610303.
    EXPECT_EQ(nextGroup(), (DataGroup{879610303, inPelsin() ? 0x03000000U : 0x04000000U, 0x23FFFFFF}));
    EXPECT_EQ(nextGroup(), std::nullopt);

    arrive("0200000271\n");  // 625 ticks are 128 ms exactly
    EXPECT_EQ(nextGroup(), (DataGroup{1128, 2, inPelsin() ? 0x20000001U : 0x29000001U}));
    EXPECT_THAT(machine.errorStream, testing::Not(HasSubstr("garbled")));
}

TEST_F(Records, AGarbledRecordIsDroppedWithALineAndSparesTheNext) {
    // Each entry has one defect, such as a digit too few or too many, a character that is not
    // hexadecimal, a filter code above 9 or a lacking line end. The literal with \xFF is split
    // because the digits after it would otherwise become part of the escape.
    const std::string garbled[] = {
        "h110000010000020000003\n",
        "h11000001000002000000003\n",
        "h1100000100G00200000003\n",
        "h11000001\xFF"
        "0000200000003\n",
        "hAA00000100000200000003\n",
        "h1100000100000200000003",
        "h" + std::string(200, '1') + "\n",
        "s010000000000000800000000\n",
        "s01000000Z0000008000000005\n",
        "t0000005\n",
        "t0000000x\n",
    };
    // The ? stands in the code digit that the running program does not read, so it must not make
    // the record garbled.
    const std::string intact = inPelsin() ? "h1?00000900000900000000\n" : "h?100000900000900000000\n";
    for (const std::string& record : garbled) {
        machine.errorStream.clear();
        arrive(record + intact);
        // An empty group stands in when nothing was read, so the check fails with the record's
        // text instead of throwing.
        EXPECT_EQ(nextGroup().value_or(DataGroup{})[1], 0x01000009U) << record;
        EXPECT_THAT(machine.errorStream, testing::StartsWith("garbled record")) << record;
    }
    EXPECT_FALSE(photo_status.statusArrived || photo_status.timeArrived);
}

TEST_F(Records, TheAnswerToAStopEndsTheRun) {
    link::countingBegan(link::kDone);
    link::finishAsked();
    EXPECT_EQ(written(), "q");
    // The y answers the q, and the time record follows it directly. Pelsin still takes that record
    // in, while Tarvik stops at the y.
    arrive("yt00000005\n");
    EXPECT_FALSE(SerialReadData_sim());
    EXPECT_FALSE(link::job || link::qCommand);
    EXPECT_THAT(machine.tones, ElementsAre(3000, 1500, 500));
    EXPECT_EQ(photo_status.timeArrived, inPelsin()) << "only Pelsin reads on";
}

using RecordsAtNight = LinkNight;

TEST_F(RecordsAtNight, NoneIsLostAtFullSpeedWhileADialogStaysOpen) {
    // A record with three channels is 1 + 2 + 3 * 6 + 8 + 1 = 30 characters, and the line carries
    // 11520 a second, which makes 46080 records.
    constexpr int kRecords = 2 * 60 * 11520 / 30;  // two minutes of the line
    startLinked();
    choose('t', 'c');
    // The running number goes out as the last count, which is Ch1, so that a lost or swapped
    // record shows up below.
    for (int i = 0; i < kRecords; ++i) box.say(host::format("h11%06X%06X%06X%08X\n", 3, 2, i, 13 * i));
    wait(121s);
    // Nothing is read while the dialog is open; the bytes have to wait until it is closed.
    EXPECT_EQ(common::storedGroups(), 0);

    cancelDialog();
    closeMenu();
    waitUntil([] { return link::photo.waiting == 0; }, "the records to be read");
    ASSERT_EQ(common::storedGroups(), kRecords);
    for (int i = 0; i < kRecords; ++i) ASSERT_EQ(link::countOf((*common::groupAt(i))[1]), i);
}

TEST_F(RecordsAtNight, ARunGoesOnThroughInterruptionsWithoutADamagedPicture) {
    overstatePicture("offline.bmp");
    startLinked();
    startRun();
    for (int time = 0; time < 2; ++time) {
        box.beginInterruption();
        waitForText("Wait !");
        box.endInterruption();
        waitForText(" GO !");
        waitForRecords(3);
    }
    // The picture is wanted in both interruptions, but the complaint about it may appear just
    // once.
    EXPECT_EQ(machine.errorStream,
              "offline.bmp is not a BMP picture that fits the screen, and is left out\n");
}

TEST_F(RecordsAtNight, AnUnaskedStatusIsShownForAsLongAsItsKindDeserves) {
    const auto secondsShown = [this](const char* title, const char* advice) {
        waitForText(advice);
        EXPECT_TRUE(shows(title, {50, 65, 350, 72}));
        const Duration since = machine.now();
        while (shows(advice, {50, 85, 350, 92}) && machine.now() - since < 40s) wait(250ms);
        // Adding 990 ms rounds a begun second up, so 2.25 s count as 3.
        return (machine.now() - since + 990ms) / 1s;
    };
    startLinked();
    box.beginInterruption();
    EXPECT_EQ(secondsShown("Interupted by user", "Wait !"), inPelsin() ? 3 : 4);
    box.reportError(0x80);  // any status ends an interruption
    EXPECT_EQ(secondsShown("End of interupt", " GO !"), 1);
    box.reportError(0x0100);
    // The loop above gives up after 40 s, so for Pelsin this means that the text was still there
    // at about that time.
    EXPECT_NEAR(secondsShown("Error", "You should restart the run"), inPelsin() ? 40 : 30, 1);
}

}  // namespace
}  // namespace photometer::test
