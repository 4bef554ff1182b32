/*
 * Checks that a run of counts survives in a ring far smaller than itself, by way of the data file.
 * Groups are numbered as they are added, then read back through common::groupAt and compared byte
 * by byte with the file. The tests also cover how the data file of one run becomes the backup of
 * the next, and what happens while the disk refuses to work.
 */
#include "common/data_ring.h"

#include <filesystem>

#include "kit/workbench.h"

namespace photometer::test {
namespace {

// A ring of 16 words, so that groups of three straddle its end.
class DataRing : public Workbench {
protected:
    DataRing() {
        common::QQinit(16, 4);
        common::qplot.channels = 2;
    }

    static link::DataGroup group(link::DataWord number) {
        return {number, 0x01000A00 + number, 0x21000D00 + number};
    }

    // Numbers each group by the count already stored, so a later call continues the run and a new
    // run starts again at 0.
    static void addGroups(int count) {
        while (count-- > 0) {
            common::QQadd(group(common::storedGroups()));
            common::QQwrt();
        }
    }

    // Twelve bytes a group, with the low byte of each word first: group 5 is 05 00 00 00, 05 0A 00
    // 01, 05 0D 00 21. The number fills one byte only, so count must not exceed 256.
    static std::string bytesOfGroups(int count) {
        std::string bytes;
        for (int i = 0; i < count; ++i) {
            const char number = static_cast<char>(i);
            bytes += {number, 0, 0, 0, number, 0x0A, 0, 0x01, number, 0x0D, 0, 0x21};
        }
        return bytes;
    }

    // The ring holds five whole groups, so in longer runs the earlier ones have to come from
    // elsewhere.
    static void expectGroups(int count) {
        for (int i = 0; i < count; ++i) EXPECT_EQ(common::groupAt(i), group(i)) << i;
        EXPECT_EQ(common::groupAt(count), std::nullopt);
    }

    const std::string dataFile = inPelsin() ? "a.dat" : "c.dat";
    const std::string backup = inPelsin() ? "a.bak" : "c.bak";
};

TEST_F(DataRing, ARunLongerThanTheRingIsWrittenOnceHoweverOftenItIsSaved) {
    ASSERT_TRUE(common::FileOpen());
    addGroups(3);
    EXPECT_EQ(contentsOf(dataFile).empty(), !inPelsin()) << "Tarvik writes only when it must";
    // The repeated 50 saves with nothing new, which must not write any group twice, and 51 then
    // adds a single one.
    for (const int total : {3, 50, 50, 51}) {
        addGroups(total - static_cast<int>(common::storedGroups()));
        expectGroups(total);
        EXPECT_TRUE(common::QQfls());
        EXPECT_EQ(contentsOf(dataFile), bytesOfGroups(total));
    }
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(dataFile).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(DataRing, TheLastRunBecomesTheBackupAndAnEmptyOneDoesNot) {
    writeFile(dataFile, "last night");
    writeFile(backup, "the night before");
    ASSERT_TRUE(common::FileOpen());
    // Ends a run without any groups, which must not push last night's data out of the backup.
    common::ReInstalPlot();
    EXPECT_EQ(contentsOf(backup), "last night");
    EXPECT_EQ(contentsOf(dataFile), "");

    addGroups(20);
    ASSERT_TRUE(common::QQfls());
    common::ReInstalPlot();
    EXPECT_EQ(contentsOf(backup), bytesOfGroups(20));
    addGroups(2);
    expectGroups(2);
}

TEST_F(DataRing, WhatTheDiskRefusesIsKeptAndWrittenLater) {
    ASSERT_TRUE(common::FileOpen());
    addGroups(10);
    machine.disk = [](const std::string&) { return false; };
    const Duration before = machine.now();
    // These 120 words are many times what the ring holds, so they must be kept outside it. The
    // time limits allow for one message, not one for every failed write.
    addGroups(40);
    EXPECT_THAT(machine.now() - before, testing::AllOf(testing::Gt(1s), testing::Lt(2100ms))) << "one toast";
    EXPECT_FALSE(common::QQfls());
    expectGroups(50);

    machine.disk = nullptr;
    addGroups(10);
    expectGroups(60);
    EXPECT_TRUE(common::QQfls());
    EXPECT_EQ(contentsOf(dataFile), bytesOfGroups(60));
}

TEST_F(DataRing, ADataFileThatCannotBeOpenedSparesTheOldOneAndIsTriedAgain) {
    writeFile(dataFile, "last night");
    machine.disk = [](const std::string&) { return false; };
    EXPECT_FALSE(common::FileOpen());
    EXPECT_THAT(machine.errorStream, HasSubstr("open failed on input file"));
    addGroups(10);

    machine.disk = nullptr;
    // The save opens the file that could not be opened before, and only now does the old one
    // become the backup.
    EXPECT_TRUE(common::QQfls());
    EXPECT_EQ(contentsOf(dataFile), bytesOfGroups(10));
    EXPECT_EQ(contentsOf(backup), "last night");
}

}  // namespace
}  // namespace photometer::test
