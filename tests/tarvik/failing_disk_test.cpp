#include "support/failing_disk.h"

namespace photometer::test {
namespace {

TEST_F(FailingDisk, ResultsStayUnsavedUntilTheirBlockIsWhole) {
    failEachOperation([&] {
        recordARun();
        saveResults();
        const std::string firstBlock = contentsOf("tarvik.dat");
        const DataLines firstRun = std::exchange(recorded, {});
        go();
        wait(3s);
        finishRun();
        askToSaveResults();
        const bool told = toastsErrorWhile([&] { press('y'); });

        EXPECT_EQ(told, diskHasFailed());
        closeMenu();
        if (told) {
            EXPECT_EQ(contentsOf("tarvik.dat"), firstBlock);
            saveResults();
        }
        EXPECT_THAT(contentsOf("tarvik.dat"), testing::StartsWith(firstBlock + '#'));
        EXPECT_THAT(runsSavedIn("tarvik.dat"), ElementsAre(firstRun, recorded));
        EXPECT_EQ(countsIn("c.dat").size(), 3 * recorded.size());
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
