/*
 * Checks the bytes that the camera code exchanges with the simulated camera over the parallel
 * line. A Tap sits between the two, records writes and reads in one sequence and can swallow a
 * single write. Tests either compare that sequence with one built by hand, or compare image_buffer
 * with the picture the simulated sensor holds.
 */
#include "camera_night.h"
#include "host/ports.h"

namespace photometer::test {
namespace {

using Bytes = std::vector<int>;
// Outside 0 to 255, so a read cannot be mistaken for a written byte.
constexpr int kRead = -1;

// Sits in the cable to the camera: notes the traffic, and may lose one of the writes.
struct Tap final : host::ParallelLine {
    explicit Tap(sim::Camera& behind) : camera(behind) {}

    void writeData(std::uint8_t value, Duration now) override {
        // The place is an index into the traffic, reads included, taken before this write is
        // noted. The value -1 matches none, and a lost write is still recorded.
        if (std::ssize(traffic) != lost) camera.writeData(value, now);
        traffic.push_back(value);
    }
    std::uint8_t readStatus() override {
        traffic.push_back(kRead);
        return camera.readStatus();
    }

    sim::Camera& camera;
    Bytes traffic;
    long lost = -1;
};

void append(Bytes& all, int times, const Bytes& part) {
    for (int i = 0; i < times; ++i) all.insert(all.end(), part.begin(), part.end());
}

class Sensor : public CameraNight {
protected:
    Sensor() { host::plugParallelLine(tap); }

    void takePicture() {
        // Clearing first makes the waking write index 0, on which the places of lost writes rely.
        tap->traffic.clear();
        camera::wake_ccd();
        camera::clear_ccd({});
        EXPECT_TRUE(camera::expose(1, false));
        camera::read_ccd({});
    }

    const std::shared_ptr<Tap> tap = std::make_shared<Tap>(ccd);
};

// A row is one row shift, 7 leading pixels, 192 pixels read in two halves and 12 trailing pixels
// that are clocked but not read. Before that, clearing shifts 495 rows, three times the 165 of a
// picture.
TEST_F(Sensor, IsReadByteForByteWithExactlyTheClockingItNeeds) {
    Bytes row{0x06, 0x07, 0x03, 0x02};
    append(row, 7, {0x03, 0x02});
    append(row, 192, {0x00, 0x01, 0x00, 0x02, kRead, 0x0A, kRead});
    append(row, 12, {0x00, 0x01, 0x00, 0x02, 0x22, 0x02});
    Bytes expected{0x30, 0x02};
    append(expected, 495, {0x06, 0x07, 0x03, 0x02});
    append(expected, 1, {0x33, 0x02});
    append(expected, 165, row);
    expected.push_back(0x33);

    takePicture();
    EXPECT_TRUE(tap->traffic == expected);
    EXPECT_TRUE(image_buffer == ccd.picture());
    EXPECT_EQ(image_buffer[83 * 192 + 96], 255) << "the star in the middle";
    EXPECT_LT(image_buffer[0], 64) << "the sky";
}

TEST_F(Sensor, GivesAWrongPictureWhenOneWriteIsLost) {
    // One write wakes the camera, 1982 clear it and one opens the reading, so the first row starts
    // at index 1984. Its first pixel follows 4 + 7 * 2 = 18 bytes later.
    constexpr long kFirstRow = 1 + 1982 + 1;
    const std::pair<const char*, long> slips[] = {{"waking", 0},
                                                  {"a row shift", kFirstRow + 1},
                                                  {"a leading pixel", kFirstRow + 4},
                                                  {"a pixel shift", kFirstRow + 18 + 1},
                                                  {"the high half", kFirstRow + 18 + 5}};
    for (const auto& [what, place] : slips) {
        tap->lost = place;
        takePicture();
        EXPECT_FALSE(image_buffer == ccd.picture()) << what;
    }
    // A complete picture after the spoilt ones shows that the lost write was to blame and that
    // nothing of it lingers.
    tap->lost = -1;
    takePicture();
    EXPECT_TRUE(image_buffer == ccd.picture());
}

TEST_F(Sensor, IsExposedUntilTheProcessClockHasSteppedPastTheLimit) {
    EXPECT_TRUE(camera::expose(1.5, true));
    // The end falls on the first clock step beyond 1.5 s, at 1.538 s.
    EXPECT_NEAR(machine.now() / 1.0s, 140 / 91.0, 0.006);

    Bytes expected;
    append(expected, static_cast<int>(ccd.traffic.antibloomingPulses), {0xB2, 0xF2});
    expected.push_back(0x32);
    // The expected bytes are built from this count, so without a lower bound an exposure with
    // hardly a pulse would pass too.
    EXPECT_GT(ccd.traffic.antibloomingPulses, 100);
    EXPECT_EQ(tap->traffic, expected);
}

// An exposure of zero or less succeeds although a key waits; any longer one fails at once, before
// time passes. The key stays in the queue for whoever called.
TEST_F(Sensor, AWaitingKeyEndsEveryExposureButNone) {
    host::postKey(host::kEscape);
    EXPECT_TRUE(camera::expose(0, false));
    EXPECT_TRUE(camera::expose(-5, false));
    EXPECT_FALSE(camera::expose(0.02F, false));
    EXPECT_FALSE(camera::expose(3e38F, false));
    EXPECT_EQ(machine.now(), 0s);
    EXPECT_TRUE(host::keyWaiting());
}

}  // namespace
}  // namespace photometer::test
