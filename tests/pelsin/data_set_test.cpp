/*
 * Checks Pelsin's data sets on their way between three files: the text set that is saved and
 * loaded, the binary store a.dat and the preferences in pelsin.ini. Saving, loading and saving
 * again must give the same text, and a loaded set brings its own settings, which must not get into
 * our preferences until they are made our own. Further tests load damaged files, load during a
 * run, and change preferences while a series is shown.
 */
#include "host/text.h"
#include "link/status.h"
#include "series_night.h"

namespace photometer::test {
namespace {

using host::charKey;
using host::ctrlKey;
using host::functionKey;
using DataSet = SeriesNight;

// F2 has no name, and F5 and F6 have the same one. The first time, times 1000, falls just short of a whole.
const std::string kHead =
    " Object    RR Lyr (comparison 2)\n"
    " Date      02.01.2003 THU\n"
    " Site      On the hill\n"
    " Observer  A. N. Other\n"
    " Telescope 60 cm\n"
    " thin clouds after midnight\n"
    " \n"
    "ch1 1 ch2 0 ch3 1\n"
    "aperture_CH1 0  F aperture_CH3 9 Wide aperture_CH2 1 7\"\n"
    "filter U  exposure        0.000000 s used 0 1\n"
    "filter    exposure        0.835000 s used 1 1\n"
    "filter    exposure        0.000000 s used 0 1\n"
    "filter    exposure        0.000000 s used 0 1\n"
    "filter y  exposure        2.410000 s used 1 2.5\n"
    "filter y  exposure       -0.145000 s used 1 .05\n"
    "filter    exposure        0.000000 s used 0 1\n"
    "filter    exposure        0.000000 s used 0 1\n"
    "filter    exposure        0.000000 s used 0 1\n"
    "filter    exposure        0.000000 s used 0 1\n"
    "Synchronization time  80000.000000 s synchronized by the GPS \n"
    "DAC level  77\n";
// The rows go through the used filters F2, F5, F6 and F2 again. Both y rows look alike, so the
// name alone does not tell F5 from F6. Times go on past midnight instead of starting again at 0.
const std::string kData =
    "channels 2 filters 3 items 4\n"
    "      65536.002000       16777215              0\n"
    "  y   86399.999000             21             22\n"
    "  y   86400.007000             31             32\n"
    "      86401.003000             41             42\n";
// Each record is the time in milliseconds and one word for each channel in use, here Ch1 and Ch3.
// That is 12 bytes, so the four records make the 48 bytes reported on loading. The first time must
// be rounded, as cutting it off would give 65536001.
const Words kWords{65536002, countWord(0, 1, 16777215), countWord(2, 1, 0),  //
                   86399999, countWord(0, 4, 21),       countWord(2, 4, 22),
                   86400007, countWord(0, 5, 31),       countWord(2, 5, 32),
                   86401003, countWord(0, 1, 41),       countWord(2, 1, 42)};

TEST_F(DataSet, ALongSeriesIsContinuedSavedLoadedAndSavedAgainUnchanged) {
    useSmallRing();
    recordSeries(40);
    continueRun();
    record(20);
    stopRun();
    press('o');
    type("SX Phe");
    save("first.pls");

    Lines expected{" Object    SX Phe",
                   " Date      15.03.2024 FRI",
                   " Site      Simulated dome",
                   " Observer  NN",
                   " Telescope Simulated",
                   " ",
                   " ",
                   "ch1 1 ch2 1 ch3 1",
                   "aperture_CH1 3 14\" aperture_CH3 2 10\" aperture_CH2 3 14\"",
                   "filter B  exposure        0.160000 s used 1 .25",
                   "filter V  exposure        0.160000 s used 1 .25"};
    // The two used filters are listed above; these eight characters name the rest of the ten, five
    // of them blank.
    for (const char unused : std::string("RI     U")) {
        expected.push_back(host::format("filter %c  exposure        0.000000 s used 0 .25", unused));
    }
    expected.push_back(host::format("Synchronization time  %f s synchronized by the computer's clock ",
                                    link::photo_status.syncTime / 1000.0));
    expected.push_back(host::format("DAC level  %d", link::photo_status.dacLevel));
    expected.push_back(host::format("channels 3 filters 2 items %zu", sent.size()));
    for (const std::string& line : sentLines()) expected.push_back(line);
    EXPECT_EQ(linesOf("first.pls"), expected);

    // With three channels a record has four words of four bytes.
    load("first.pls", std::to_string(16 * sent.size()) + "Bytes read");
    EXPECT_EQ(wordsIn("a.dat"), sentWords());
    save("second.pls");
    EXPECT_EQ(contentsOf("second.pls"), contentsOf("first.pls"));
}

TEST_F(DataSet, AnotherNightsSetComesBackWholeAndLeavesOurSettingsAlone) {
    const std::string settings = contentsOf("pelsin.ini");
    writeFile("other.pls", kHead + kData);
    start();
    load("other.pls", "48Bytes read");
    // The field is too narrow for the whole name, but the saved copy below must have it in full.
    EXPECT_TRUE(shows("RR Lyr (compar", {10, 40, 160, 60}));
    EXPECT_EQ(wordsIn("a.dat"), kWords);
    save("copy.pls");
    EXPECT_EQ(contentsOf("copy.pls"), kHead + kData);
    quit();
    // The other night's settings were in force at the end, so quitting must leave the preferences
    // alone.
    EXPECT_EQ(contentsOf("pelsin.ini"), settings);
}

// While another night's settings are in force, shut-down keeps none. Once one of these has put our own in
// force again, it keeps them.
TEST_F(DataSet, AfterAGoARestoreOrAnApplyTheSettingsAreKeptAgain) {
    writeFile("other.pls", kHead + kData);
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"GO",
         [this] {
             // The box refuses the command, so GO fails. The attempt alone must be enough to put
             // our settings in force.
             misbehave(sim::Box::kRefuse, "00m");
             pressFreshGo();
             waitForToast("failure");
         }},
        {"Restore",
         [this] {
             restore();
             save("restored.pls");  // so that no question holds up the shut-down
         }},
        {"Apply", [this] { applyPreferences({}); }},
    };
    const std::string settings = contentsOf("pelsin.ini");
    for (const auto& [site, end] : ends) {
        writeFile("pelsin.ini", settings);
        // One record of our own, so that Restore finds a series in the store.
        writeWords("a.dat", {1000, countWord(0, 0, 11), countWord(1, 0, 12), countWord(2, 0, 13)});
        // A process of its own gives every way a fresh start; only the files carry over.
        inEarlierProcess([&] {
            startLinked();
            load("other.pls", "48Bytes read");
            end();
            choose('f', 'o');
            press('s');
            // The site serves as a marker: it reaches the first line of pelsin.ini only if
            // quitting keeps the settings.
            type(site);
            cancelDialog();
            closeMenu();
            quit();
        });
        EXPECT_EQ(linesOf("pelsin.ini").at(0), site);
    }
}

TEST_F(DataSet, NewPreferencesChangeNeitherThePictureNorTheFile) {
    constexpr Rect kViews{10, 90, 630, 470};
    recordSeries(10);
    save("before.pls");
    const auto picture = pixelsOf(kViews);
    // Changes channels, filters, a name and exposures, all of which the recorded series also uses.
    applyPreferences({ctrlKey('2'), functionKey(3, host::kCtrl), charKey('1'), functionKey(1, host::kShift),
                      charKey('x'), functionKey(2, host::kCtrl | host::kShift), charKey('9'), host::kEnter});
    // Zooming in and out again forces a new drawing at the old scale, so a picture that was merely
    // left standing cannot pass.
    press('=');
    press('-');
    EXPECT_TRUE(pixelsOf(kViews) == picture);
    save("after.pls");
    EXPECT_EQ(contentsOf("after.pls"), contentsOf("before.pls"));
}

TEST_F(DataSet, ADamagedFileIsReadAsFarAsItIsSound) {
    start();
    // Loads the text and expects the store to hold the first `records` records of kWords, three
    // words each.
    const auto expectLoad = [&](const std::string& text, const std::string& toast, int records) {
        writeFile("damaged.pls", text);
        load("damaged.pls", toast);
        EXPECT_EQ(wordsIn("a.dat"), Words(kWords.begin(), kWords.begin() + 3 * records)) << text;
    };
    const auto dataWith = [](const std::string& sound, const std::string& damaged) {
        // Replaces the first place where `sound` occurs. It must occur, or replace() throws.
        return kHead + std::string(kData).replace(kData.find(sound), sound.size(), damaged);
    };
    // The last row lacks its line end and is dropped, although the 4 alone would be a number.
    // Three records of 12 bytes remain.
    expectLoad(dataWith("42\n", "4"), "36Bytes read, 3 of 4 items", 3);
    // Reading ends at the first bad row, so the sound fourth row is not taken either.
    expectLoad(dataWith("31", "3x"), "24Bytes read, 2 of 4 items", 2);
    expectLoad(dataWith("items 4", "items 900"), "48Bytes read, 4 of 900 items", 4);
    // A count that is too low does not cut the series short: all four rows are read.
    expectLoad(dataWith("items 4", "items 3"), "48Bytes read", 4);

    // Without a data header the store stays as it is.
    for (const std::string& text : {std::string(),
                                    kHead,
                                    dataWith("channels 2", "channels 3"),
                                    {" Object    RR Lyr (comparison 2)\n Date      other\n"}}) {
        // The four records expected here are those of the load just before, so the order of these
        // calls matters.
        expectLoad(text, "0bytes read", 4);
    }
    save("copy.pls");
    // The last text had a header with another date; the refused loads must not have changed the
    // settings either.
    EXPECT_EQ(contentsOf("copy.pls"), kHead + kData);
}

TEST_F(DataSet, LoadSparesARunAndUnsavedDataAndIsFollowedByANewSeries) {
    writeFile("a.pls", kHead + kData);
    startLinked();
    startRun();
    choose('f', 'l');
    waitForText("Stop run before !", 1s);
    press('c');
    closeMenu();
    stopRun();

    choose('f', 'l');
    answerSaveQuestion('c');
    // Cancel at the question about unsaved data leads back without offering a file to load.
    EXPECT_FALSE(shows("Look in"));
    closeMenu();
    press('g');
    answerSaveQuestion('c');  // Cancel has ended the run, so GO begins a new series
    save("ours.pls");
    EXPECT_EQ(dataLinesOf("ours.pls"), sentLines());

    load("a.pls");
    // The new run crosses midnight right after its start, which must not change the date of the
    // night.
    host::setComputerClock({23, 59, 59});
    // From here on only the new run's records are to be compared.
    sent.clear();
    startRun();
    record(3);
    stopRun();
    save("next.pls");
    // The new series uses the loaded filter names: U is F1, and the two y are F5 and F6.
    EXPECT_EQ(dataLinesOf("next.pls"), sentLines("U   yy"));
    EXPECT_EQ(linesOf("next.pls")[1], " Date      15.03.2024 FRI")
        << "the night's, although midnight has passed";
    quit();
    EXPECT_EQ(linesOf("pelsin.ini")[0], "On the hill") << "a run has made the loaded settings our own";
}

}  // namespace
}  // namespace photometer::test
