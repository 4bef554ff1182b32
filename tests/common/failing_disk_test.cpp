// Every way of saving, with the disk failing at its first operation, then at its second, and so on.

#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "host/leaving.h"
#include "support/failing_disk.h"

namespace photometer::test {
namespace {

// Also on a disk that gives no file a second name, where BAG gets a copy.
TEST_F(FailingDisk, ADataSetIsSavedWholeOrNotAtAllAndTheOneItReplacesSurvives) {
    const std::string older = "last night's data set\n";
    for (const bool secondNames : {true, false}) {
        SCOPED_TRACE(secondNames ? "second names given" : "no second names");
        // The body runs anew for each failing operation, so it sets up everything it needs, the
        // old data set included.
        failEachOperation([&] {
            machine.secondNames = secondNames;
            writeFile("a.pls", older);
            recordARun();
            if (!inPelsin()) saveResults();
            choose('f', inPelsin() ? 's' : 'a');
            press('s');
            const bool told = toastsErrorWhile([&] { press('o'); });

            // Whatever has failed, the old data set must be whole under its own name or in BAG.
            EXPECT_TRUE(contentsOf("a.pls") == older || liesInBag(older));
            // A dialog that is still open means the save did not go through. The user must have
            // been told, the old file must be untouched, and a second try must succeed.
            if (shows("Look in")) {
                EXPECT_TRUE(told);
                EXPECT_EQ(contentsOf("a.pls"), older);
                press('s');
                if (shows("File exists")) press('o');
                wait(3s);
            }
            EXPECT_THAT(runsSavedIn("a.pls"), ElementsAre(recorded));
            EXPECT_TRUE(liesInBag(older));
        });
    }
}

TEST_F(FailingDisk, ACrashInASaveLeavesEveryFileOldOrWhole) {
    const std::string older = "last night's data set\n";
    const std::string observers = "the observer's own\n";
    const std::pair<const char*, std::function<void()>> folders[] = {
        {"on a disk that gives second names", [] {}},
        {"on a disk that gives none", [this] { machine.secondNames = false; }},
        {"where the name and its draft are links",
         [&] {
             std::filesystem::create_directory("sets");
             // The name becomes a link to the old data set, and the draft's name a link to a file
             // of the observer's. Writing through either link would destroy what it points to.
             std::filesystem::rename("a.pls", "sets/vega.pls");
             std::filesystem::create_symlink("sets/vega.pls", "a.pls");
             writeFile("victim.txt", observers);
             std::filesystem::create_symlink("victim.txt", ".a.pls.new");
         }},
    };
    for (const auto& [where, prepare] : folders) {
        SCOPED_TRACE(where);
        inFreshFolder([&] {
            writeFile("a.pls", older);
            // Comes after a.pls is written, because the last case moves that file, and before the
            // start, so that the program meets the links.
            prepare();
            if (inPelsin()) {
                start();
            } else {
                // Only Tarvik finds results from the night before at its start, so only there is
                // the start itself put through crashes.
                writeFile("tarvik.dat", "last night's results\n");
                crashThrough(machine, [&] { start(); });  // which puts them into BAG
            }
            link();
            go();
            wait(3s);
            finishRun();
            if (!inPelsin()) crashThrough(machine, [&] { saveResults(); });
            crashThrough(machine, [&] {
                choose('f', inPelsin() ? 's' : 'a');
                press('s');
                press('o');  // to "File exists"
                wait(3s);
            });

            EXPECT_THAT(runsSavedIn("a.pls"), ElementsAre(recorded));
            // The crashes during the save must not cost the raw counts either.
            EXPECT_EQ(countsIn(inPelsin() ? "a.dat" : "c.dat"), sentCounts());
            EXPECT_TRUE(liesInBag(older));
            // Only the case with links has this file. Saving must replace the link a.pls itself
            // and leave its target with the old contents.
            if (std::filesystem::exists("victim.txt")) {
                EXPECT_EQ(contentsOf("victim.txt"), observers);
                EXPECT_EQ(contentsOf("sets/vega.pls"), older);
            }
        });
    }
}

TEST_F(FailingDisk, AFreshRunNeverCostsTheDataFileOfTheOneBefore) {
    const std::string data = inPelsin() ? "a.dat" : "c.dat";
    failEachOperation([&] {
        writeFile("buf.ini", "1024\n512\n");  // no spill comes between
        recordARun();
        save();
        // Read before the next run starts, since that turns this file into the backup.
        const std::string firstRun = contentsOf(data);
        // From here on the list holds the second run only, to be compared with the last run saved.
        recorded.clear();
        // The start of the second run may fail and say so. Whether it does is not checked, only
        // that both runs are complete in the end.
        toastsErrorWhile([&] { go(); });
        finishRun();
        save();

        EXPECT_EQ(runsSavedIn(inPelsin() ? "a.pls" : "tarvik.dat").back(), recorded);
        EXPECT_EQ(contentsOf(inPelsin() ? "a.bak" : "c.bak"), firstRun);
        // The size shows that the data file holds the second run alone, with nothing left over
        // from the first.
        EXPECT_EQ(contentsOf(data).size(), kGroupSize * recorded.size());
    });
}

TEST_F(FailingDisk, WhatAStartWithSudoLeftEmptyIsMadeAnew) {
    namespace fs = std::filesystem;
    constexpr uid_t kNobody = 65534;
    const std::string stem = inPelsin() ? "a" : "c";
    inFreshFolder([&] {
        writeFile(stem + ".bak", "last night");
        // The files of both programs are made, whichever of them is being tested.
        for (const char* name : {"a.dat", "c.dat", "tarvik.dat", "index", "index.tvk"}) writeFile(name, "");
        writeFile("a.pls", "older");
        fs::create_directory("BAG");
        // Without write permission the files cannot be filled, nor can BAG take any. They can
        // still be replaced, as that needs rights to the folder around them and not to the files.
        for (const char* name : {"a.dat", "c.dat", "tarvik.dat", "index", "index.tvk", "BAG"})
            fs::permissions(name, fs::perms::owner_read);
        // Permission bits do not bind root, so the test would prove nothing there. The folder is
        // handed over first, because after setuid the process no longer has the right to do it,
        // and the files inside remain root's.
        if (getuid() == 0) {
            ASSERT_TRUE(chown(".", kNobody, -1) == 0 && setuid(kNobody) == 0);
        }

        recordARun();
        save();
        EXPECT_THAT(runsSavedIn(inPelsin() ? "a.pls" : "tarvik.dat"), ElementsAre(recorded));
        EXPECT_EQ(countsIn(stem + ".dat"), sentCounts());
        // The empty data file is no run, so it must not take the place of the real backup.
        EXPECT_EQ(contentsOf(stem + ".bak"), "last night");
    });
}

TEST_F(FailingDisk, SettingsAreReplacedWholeOrTheUserIsTold) {
    const std::string preferences = std::string(program.name) + ".ini";
    failEachOperation([&] {
        // Neither is as the program writes it, so that it shows which of them were saved.
        const std::string oldPreferences = contentsOf(preferences) + "old\n";
        const std::string oldPorts = contentsOf("cpelsin.ini") + "old\n";
        writeFile(preferences, oldPreferences);
        writeFile("cpelsin.ini", oldPorts);
        start();
        choose('f', 'e');
        // Tarvik reports a failure on the screen and Pelsin on the console, so both are looked at.
        const bool toasted =
            toastsWhile("can't open file TARVIK.INI", [&] { host::postKey(host::charKey('y')); });
        waitForExit();

        const auto said = [this](const char* text) {
            return machine.console.find(text) != std::string::npos;
        };
        const bool preferencesFailed = toasted || said("can't open file PELSIN.INI");
        // A saved file has lost the line "old", which is added again before comparing. A failed
        // one must still equal the old text exactly, so a half-written file fits neither case.
        EXPECT_EQ(contentsOf(preferences) + (preferencesFailed ? "" : "old\n"), oldPreferences);
        EXPECT_EQ(contentsOf("cpelsin.ini") + (said("can't open file CPELSIN.INI") ? "" : "old\n"), oldPorts);
        // Neither success nor failure may leave a draft behind.
        for (const auto& file : std::filesystem::directory_iterator("."))
            EXPECT_NE(file.path().extension(), ".new");
    });
}

TEST_F(FailingDisk, ATerminatedProgramLeavesEveryCountInItsDataFile) {
    // Each entry brings the program into a state where keys or records might be handled elsewhere
    // than in mid-run, or where the counts could not be written for a while.
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"in mid-run", [] {}},
        {"behind a menu", [this] { press(altKey('f')); }},
        {"behind a dialog", [this] { choose('f', 'o'); }},
        {"behind an open field", [this] { press('o'); }},
        {"after an order to stop that the box missed",
         [this] {
             misbehave(sim::Box::kIgnore, "s");
             choose('p', 'r');
             press('y');
         }},
        {"after a time with a full disk", [this] { machine.disk = [](const auto&) { return false; }; }},
    };
    for (const auto& [name, reach] : moments) {
        SCOPED_TRACE(name);
        inFreshFolder([&] {
            start();
            link();
            go();
            wait(3s);
            reach();
            // Long enough for more records to arrive in that state, which must reach the file as
            // well.
            wait(10s);
            box.silent = true;  // so that no record is half-way down the line
            wait(10ms);
            // The disk works again before the program is told to end, so the counts held back can
            // still be written.
            machine.disk = nullptr;
            host::askToLeave(SIGTERM);
            // The program has to end by itself within this time, without an answer to an open
            // menu, dialog or field.
            waitUntil([this] { return machine.exitStatus.has_value(); }, "the program to end", 100ms);
            EXPECT_EQ(countsIn(inPelsin() ? "a.dat" : "c.dat"), sentCounts());
        });
    }
}

}  // namespace
}  // namespace photometer::test
