/*
 * Checks that saving, making a data set and starting up lose no results when a change to the disk
 * fails. Each scenario is handed to failEachOperation, and its checks are worded to hold whether
 * or not a failure has struck: an error toast must match what is found on the disk, and a repeated
 * save must complete the work.
 */
#include "support/failing_disk.h"

namespace photometer::test {
namespace {

// Also where an editor has removed the file, which is then made anew from the one that is still open.
TEST_F(FailingDisk, ResultsStayUnsavedUntilTheirBlockIsWhole) {
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "the file removed" : "the file in place");
        failEachOperation([&] {
            recordARun();
            saveResults();
            const std::string firstBlock = contentsOf("tarvik.dat");
            // The first run's lines are set aside and `recorded` is left empty, so that it
            // collects the second run alone.
            const DataLines firstRun = std::exchange(recorded, {});
            go();
            wait(3s);
            finishRun();
            if (removed) std::filesystem::remove("tarvik.dat");
            askToSaveResults();
            const bool told = toastsErrorWhile([&] { press('y'); });

            EXPECT_EQ(told, diskHasFailed());
            closeMenu();
            if (told) {
                // A failed save leaves nothing of its own block behind: the file is as it was, or
                // empty if it had been removed.
                EXPECT_EQ(contentsOf("tarvik.dat"), removed ? "" : firstBlock);
                saveResults();
            }
            // The second block, which begins with '#', has to follow the first directly; a remnant
            // of the failed attempt would stand between them.
            EXPECT_THAT(contentsOf("tarvik.dat"), testing::StartsWith(firstBlock + '#'));
            EXPECT_THAT(runsSavedIn("tarvik.dat"), ElementsAre(firstRun, recorded));
            // c.dat holds the second run only, with three counts for every record.
            EXPECT_EQ(countsIn("c.dat").size(), 3 * recorded.size());
        });
    }
}

// A data set needs no file under the name: the one that is still open serves, and is given the name again.
TEST_F(FailingDisk, ADataSetHoldsTheResultsThatAnEditorRemoved) {
    failEachOperation([&] {
        recordARun();
        saveResults();
        const std::string results = contentsOf("tarvik.dat");
        std::filesystem::remove("tarvik.dat");
        choose('f', 'a');
        const bool told = toastsErrorWhile([&] { press('s'); });

        EXPECT_THAT(contentsOf("tarvik.dat"), testing::AnyOf("", results));
        // The dialog is still open if the data set was not written, and then the user must have
        // been told. The opposite need not hold, as an error may also concern tarvik.dat alone.
        if (shows("Look in")) {
            EXPECT_TRUE(told);
            press('s');
            wait(3s);
        }
        EXPECT_THAT(contentsOf("a.pls"), testing::EndsWith(" \n" + results));
        EXPECT_THAT(runsSavedIn("a.pls"), ElementsAre(recorded));
    });
}

TEST_F(FailingDisk, LastNightsFilesSurviveTheStart) {
    failEachOperation([&] {
        writeFile("tarvik.dat", "old results\n");
        writeFile("c.dat", "old counts");
        const bool told = toastsErrorWhile([&] {
            launch();
            wait(2s);
        });
        // A start that succeeds replaces tarvik.dat by a new file. If the old text is still there,
        // or no file at all, the start has failed and must have said so.
        EXPECT_EQ(told,
                  contentsOf("tarvik.dat") == "old results\n" || !std::filesystem::exists("tarvik.dat"));

        link();
        go();
        finishRun();
        saveResults();
        EXPECT_THAT(runsSavedIn("tarvik.dat"), ElementsAre(recorded));
        EXPECT_TRUE(liesInBag("old results\n"));
        EXPECT_EQ(contentsOf("c.bak"), "old counts");
    });
}

}  // namespace
}  // namespace photometer::test
