/*
 * Lets the disk fail, or the whole process die, at one operation after another, and checks what
 * remains of a run. KilledPelsin repeats a scenario with the end coming one operation later each
 * time and examines the files in a later process. The FailingDisk tests keep the program alive and
 * demand that the user is told and that a.dat catches up. What the box sent is kept in `recorded`
 * as the measure for both.
 */
#include "support/failing_disk.h"

#include <cstdlib>

namespace photometer::test {
namespace {

class KilledPelsin : public FailingDisk {
protected:
    // Until the scenario has got through alive. `check` looks at what it has left, in a later process.
    void killBeforeEachOperation(const std::function<void()>& scenario, const std::function<void()>& check) {
        // Each round works in a fresh folder, and the loop ends when the newest one holds
        // "survived", which is written only after the scenario has run to its end.
        for (int fatal = 1; fatal == 1 || !std::filesystem::exists("survived"); ++fatal) {
            SCOPED_TRACE(host::format("killed before operation %d", fatal));
            inFreshFolder([&] {
                fatal_ = fatal;
                scenario();
                leaveRecord();
                writeFile("survived", "");
            });
            inEarlierProcess(check);
        }
    }

    void becomeMortal() {
        // The count starts with this call, so disk operations before it are not fatal. With fatal_
        // at 3, two operations succeed and the third never happens.
        machine.disk = [this, operations = 0](const std::string&) mutable {
            if (++operations < fatal_) return true;
            leaveRecord();
            // _Exit runs no destructors and no exit handlers, so nothing is tidied up or written
            // late, as in a real crash. The exit code still hands on a failed expectation.
            std::_Exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        };
    }

    void restore() {
        choose('f', 'r');
        press('r');
        wait(3s);
        closeMenu();
    }

    void expectAllButTheLastBlock() {
        start();
        restore();
        save();
        const DataLines restored = runsSavedIn("a.pls").at(0);
        DataLines expected = linesOf("recorded");
        // The block may begin inside a group, and is written once the group in which it ends is there.
        EXPECT_LE(expected.size(), restored.size() + kBlockSize / kGroupSize + 2);
        // Only shortens: if more came back than was recorded, the sizes differ and the comparison
        // fails.
        expected.resize(std::min(expected.size(), restored.size()));
        EXPECT_EQ(restored, expected);
    }

private:
    // Must be called before the process ends, since the later process knows the recorded lines
    // only from this file.
    void leaveRecord() {
        std::string text;
        for (const std::string& line : recorded) text += line + '\n';
        writeFile("recorded", text);
    }

    // The number of the disk operation, counted from 1, before which the process ends.
    int fatal_ = 0;
};

TEST_F(KilledPelsin, RestoresAllButTheLastBlockOfARun) {
    killBeforeEachOperation(
        [&] {
            becomeMortal();
            recordARun();
            save();
        },
        [&] { expectAllButTheLastBlock(); });
}

TEST_F(KilledPelsin, RestoresAgainWhenKilledWhileStartingRestoringOrContinuing) {
    killBeforeEachOperation(
        [&] {
            // The first run is recorded and saved out of danger, so the kills fall only on
            // starting, restoring and continuing.
            inEarlierProcess([&] {
                recordARun();
                save();
            });
            // The lines recorded by the earlier process were lost with its memory, so they are
            // taken from the saved set.
            recorded = runsSavedIn("a.pls").at(0);
            becomeMortal();
            start();
            restore();
            link();
            go();
            wait(2s);
        },
        [&] { expectAllButTheLastBlock(); });
}

TEST_F(FailingDisk, TheSpillCatchesUpAndTheUserIsTold) {
    failEachOperation([&] {
        start();
        link();
        go();
        const bool told = toastsErrorWhile([] {});
        EXPECT_EQ(told, diskHasFailed());
        // While the run goes on, the store may lag behind by no more than one block and one group.
        EXPECT_GE(contentsOf("a.dat").size() + kBlockSize + kGroupSize, kGroupSize * recorded.size());

        finishRun();
        save();
        EXPECT_THAT(runsSavedIn("a.pls"), ElementsAre(recorded));
        EXPECT_EQ(countsIn("a.dat"), sentCounts());
    });
}

// A fresh GO keeps its settings in the preference file, and then writes and commits the first group.
TEST_F(FailingDisk, AFreshRunKeepsItsSettingsWholeOrTellsAndItsFirstGroupCatchesUp) {
    failEachOperation([&] {
        start();
        link();
        // Not as the program writes it, so that it shows whether it was replaced.
        const std::string oldPreferences = contentsOf("pelsin.ini") + "old\n";
        writeFile("pelsin.ini", oldPreferences);
        const bool told = toastsWhile("can't open file PELSIN.INI", [&] {
            press('g');
            wait(1s);
            press('c');  // without GPS
        });

        // If the user was told, the old file must still be there, with its extra line. If not, the
        // file was replaced, and putting that line back must give the old text.
        EXPECT_EQ(contentsOf("pelsin.ini") + (told ? "" : "old\n"), oldPreferences);
        // No draft may be left behind, whichever operation failed.
        EXPECT_FALSE(std::filesystem::exists(host::draftName("pelsin.ini")));
        finishRun();
        save();
        EXPECT_THAT(runsSavedIn("a.pls"), ElementsAre(recorded));
        EXPECT_EQ(countsIn("a.dat"), sentCounts());
    });
}

TEST_F(FailingDisk, AFailedLoadLeavesTheSeriesAsItWas) {
    failEachOperation([&] {
        recordARun();
        save();
        // Empties `recorded`, so that it collects the second series alone.
        const DataLines loaded = std::exchange(recorded, {});
        const std::string dataSet = contentsOf("a.pls");
        go();
        wait(2s);
        finishRun();
        save();
        // Puts the first series back under the name that the dialog loads, while the second is in
        // the program and already saved.
        writeFile("a.pls", dataSet);
        choose('f', 'l');
        const bool told = toastsErrorWhile([&] { press('l'); });
        closeMenu();

        EXPECT_EQ(told, diskHasFailed());
        save();
        // After a failed load the second series must still be whole; otherwise the first has taken
        // its place.
        EXPECT_THAT(runsSavedIn("a.pls"), ElementsAre(told ? recorded : loaded));
        EXPECT_FALSE(std::filesystem::exists(host::draftName("a.dat")));
    });
}

}  // namespace
}  // namespace photometer::test
