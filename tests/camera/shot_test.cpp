/*
 * Takes pictures through the shot dialog with the photometer's box and the camera both simulated.
 * A shot first moves prism and aperture, seen in commands, then exposes and reads the sensor, seen
 * in ccd.traffic, and finally draws image_buffer on the screen. Most tests start with openLinked,
 * since a shot is refused without a link.
 */
#include "camera_night.h"

namespace photometer::test {
namespace {

// Two reads for each of the 192 * 165 pixels.
constexpr long kReadsPerPicture = 63360;

constexpr Rect kExposure{222, 40, 278, 60};
constexpr Rect kCoordinates{150, 80, 386, 100};
constexpr Rect kAperture{150, 120, 190, 140};
constexpr Rect kPrism{238, 120, 278, 140};
constexpr Point kLonger{290, 45}, kShorter{290, 55};
constexpr Point kApertureUp{202, 125}, kApertureDown{202, 135};

class Shot : public CameraNight {
protected:
    void openLinked() {
        start();
        link();
        choose('c', 'c');
    }

    // Waits for the reads to rise above their number before the key, so it works for later shots
    // as well as for the first.
    void shoot() {
        const long reads = ccd.traffic.reads;
        press('s');
        waitUntil([&] { return ccd.traffic.reads > reads; }, "a picture");
    }

    // From the shot dialog and back to it.
    void tickInSetUp(char mark) {
        cancelDialog();
        choose('c', 's');
        press(mark);
        press(altKey('o'));
        choose('c', 'c');
    }

    // A short text is also found in a longer one, but then not in the middle.
    static bool fieldShows(Rect field, const std::string& text) {
        const int left = (field.x1 + field.x2 + 1 - 8 * static_cast<int>(text.size())) / 2;
        return findText(text, field) == Point{left, field.y1 + 6};
    }
};

TEST_F(Shot, MovesTheOpticsAndBringsTheSensorsPictureToTheScreen) {
    openLinked();
    shoot();
    EXPECT_THAT(commands, ElementsAre("0401u", "0200u"));
    // One write to wake the sensor, 1982 to clear it and 173252 to read it: 165 rows of 1050
    // writes and 2 more around them.
    EXPECT_EQ(ccd.traffic.writes, 1 + 1982 + 173252);
    EXPECT_EQ(ccd.traffic.reads, kReadsPerPicture);
    EXPECT_TRUE(image_buffer == ccd.picture());
    EXPECT_EQ(pixelsDiffering(), 0);

    const int sky = std::ranges::min(image_buffer);
    fillIn(kExposure.centre(), "6");
    tickInSetUp('a');
    shoot();
    // The exposure grows from 1.5 s to 6 s, so even the darkest pixel must rise well beyond twice
    // its value.
    EXPECT_GT(std::ranges::min(image_buffer), 2 * sky);
    EXPECT_GT(ccd.traffic.antibloomingPulses, 0);
}

TEST_F(Shot, AKeyAbortsTheExposureAndThenReachesTheDialog) {
    openLinked();
    press('s');
    waitUntil([this] { return ccd.traffic.writes > 0; }, "the exposure");
    // The key does double duty: it ends the exposure and must stay in the queue, so that the
    // dialog then turns the prism from Ch3 to O.
    host::postKey(host::charKey('p'));
    waitForToast("aborted...");
    wait(100ms);
    EXPECT_EQ(ccd.traffic.reads, 0);
    EXPECT_TRUE(fieldShows(kPrism, "O"));
}

TEST_F(Shot, AContinuousSeriesEndsOnAKeyEvenWithoutAnExposure) {
    openLinked();
    tickInSetUp('c');
    // With an exposure of 0, camera::expose ignores a waiting key, so the series itself has to
    // look for one between pictures.
    for (const char* exposure : {".2", "0"}) {
        fillIn(kExposure.centre(), exposure);
        const long goal = ccd.traffic.reads + 3 * kReadsPerPicture;
        press('s');
        waitUntil([&] { return ccd.traffic.reads >= goal; }, "three pictures");
        host::postKey(host::charKey('x'));
        waitForToast("aborted...");
        // Exactly three pictures: the key stops the series before a fourth is read.
        EXPECT_EQ(ccd.traffic.reads, goal);
        EXPECT_EQ(pixelsDiffering(), 0);
    }
}

TEST_F(Shot, ARefusedMoveIsToldAndSilenceStopsTheShot) {
    openLinked();
    misbehave(sim::Box::kIgnore, "04");
    press('s');
    wait(58s);
    waitForToast("No response(prism)");
    misbehave(sim::Box::kIgnore, "02");
    press('s');
    waitForToast("No response");
    // Silence from the prism ends the first shot before the aperture is addressed. In the second
    // the prism answers and the aperture does not, and in neither is the sensor touched.
    EXPECT_THAT(commands, ElementsAre("0401u", "0401u", "0200u"));
    EXPECT_EQ(ccd.traffic.writes, 0);

    // A refusal, unlike silence, is only reported: both motors refuse, and the picture is still
    // taken.
    misbehave(sim::Box::kRefuse, "0", 2);
    press('s');
    waitForToast("error prism motor ");
    waitForToast("error aperture motor A");
    waitUntil([this] { return ccd.traffic.reads == kReadsPerPicture; }, "the picture");
}

TEST_F(Shot, NeedsALinkAndNoRun) {
    start();
    choose('c', 'c');
    press('s');
    waitForToast("Link not established");
    cancelDialog();
    closeMenu();

    link();
    press('g');
    if (inPelsin()) press('c');  // the clock's warning
    waitUntil([this] { return !sent.empty(); }, "the run");
    choose('c', 'c');
    // Cleared so that what follows counts only the shot's own effect: ten tones, no command to the
    // box and no write to the camera.
    commands.clear();
    machine.tones.clear();
    press('s');
    wait(3s);
    EXPECT_EQ(machine.tones.size(), 10U);
    EXPECT_THAT(commands, ElementsAre());
    EXPECT_EQ(ccd.traffic.writes, 0);
}

TEST_F(Shot, TheButtonsStepExposureApertureAndPrism) {
    openLinked();
    EXPECT_TRUE(fieldShows(kExposure, "1.5") && fieldShows(kAperture, "0,5") && fieldShows(kPrism, "Ch3"));
    // A step is one second, but the way down stops at zero: 1.5, .5, then .0, and from there up to
    // 1.
    for (const auto& [button, shown] : {std::pair{kShorter, ".5"}, {kShorter, ".0"}, {kLonger, "1"}}) {
        click(button);
        EXPECT_TRUE(fieldShows(kExposure, shown)) << shown;
    }

    // With the prism at Ch3 the field names the aperture after the one that is sent.
    click(kApertureDown);
    // Down from aperture 0 wraps to 9, sent as 0209u. At Ch3 the field names the next one, again
    // 0, as Fiel; at O it names 9 itself, Wide. The click up wraps back to 0, which Ch1 shows as
    // Fiel.
    EXPECT_TRUE(shows("Fiel", kAperture));
    shoot();
    press('p');
    EXPECT_TRUE(fieldShows(kPrism, "O") && shows("Wide", kAperture));
    click(kApertureUp);
    press('p');
    EXPECT_TRUE(fieldShows(kPrism, "Ch1") && shows("Fiel", kAperture));

    // Only Pelsin has keys for these.
    for (const char key : {'a', '=', '=', '-'}) press(key);
    // In Pelsin the keys add 1 + 1 - 1 to the exposure of 1 and move the aperture to 1, hence
    // 0201u below.
    EXPECT_TRUE(fieldShows(kExposure, inPelsin() ? "2" : "1"));
    shoot();
    EXPECT_THAT(commands, ElementsAre("0401u", "0209u", "0400u", inPelsin() ? "0201u" : "0200u"));
}

TEST_F(Shot, ThePointerReadsOutTurnedAndScaledCoordinates) {
    start();
    image_buffer[73 * 192 + 116] = 201;
    choose('c', 's');
    press('s');
    type("1.5");
    press(altKey('o'));
    choose('c', 'c');
    const auto readOut = [this](Point at) {
        moveTo(at);
        wait(20ms);
    };

    // Coordinates count from column 96 and row 83, upwards positive, times the scale of 1.5:
    // column 0, row 164 gives -96 * 1.5 = -144 and -81 * 1.5 = -121.5.
    click(onPicture(96, 83));
    EXPECT_TRUE(shows("[  0.0,  0.0]:0", kCoordinates));
    readOut(onPicture(0, 164));
    EXPECT_TRUE(shows("[-144.0,-121.5]:0", kCoordinates));
    readOut(onPicture(116, 73));
    // Just outside the picture the last read-out stays.
    for (const Point beside : {onPicture(192, 73), onPicture(116, 165), Point{100, 300}}) readOut(beside);
    EXPECT_TRUE(shows("[ 30.0, 15.0]:201", kCoordinates));
    cancelDialog();

    choose('c', 'i');
    fillIn({330, 220}, "90");
    cancelDialog();
    choose('c', 'c');
    EXPECT_FALSE(shows("]", kCoordinates));
    click(onPicture(116, 73));
    // A turn by 90 degrees takes (x, y) to (-y, x), so 30, 15 becomes -15, 30.
    EXPECT_TRUE(shows("[-15.0, 30.0]:201", kCoordinates));
}

TEST_F(Shot, TheSetUpIsKeptForTheNextNightAndTheDelaysUntilAShot) {
    const std::string file = std::string(program.name) + ".ini";
    const int lines = static_cast<int>(linesOf(file).size());
    // The delay in the third line from the end can only be set by editing the file here.
    replaceLine(file, lines - 2, "2.5");
    // A process of its own, so that the settings can reach the later start only through the file.
    inEarlierProcess([&] {
        start();
        choose('c', 's');
        EXPECT_EQ(findText(inPelsin() ? "Antiblooming" : "Antibloom."), (Point{210, 90}));
        for (const char key : {'a', 'p', '2', 's'}) press(key);
        type("0.4 arcsec");
        press(altKey('o'));
        quit();
    });
    EXPECT_THAT(contentsOf(file), testing::EndsWith("\n0\n1\n0.4 arcsec\n0.000000\n2.500000\n0.000000\n2\n"));

    openLinked();
    shoot();
    EXPECT_TRUE(image_buffer == ccd.picture()) << "the port digit has no effect";
    EXPECT_GT(ccd.traffic.antibloomingPulses, 0);
    cancelDialog();
    quit();
    // The earlier process quit without a shot and kept the 2.5; after a shot the same line is back
    // at zero, while the other settings stay.
    EXPECT_THAT(contentsOf(file), testing::EndsWith("\n0\n1\n0.4 arcsec\n0.000000\n0.000000\n0.000000\n2\n"));
}

}  // namespace
}  // namespace photometer::test
