#include <unistd.h>

#include <filesystem>

#include "host/text_files.h"
#include "support/night.h"

namespace photometer::test {
namespace {

class Files : public Night {
protected:
    static std::vector<std::string> linesRead(const std::string& contents) {
        writeFile("text", contents);
        host::TextReader file("text");
        std::vector<std::string> lines;
        while (const auto line = file.line()) lines.push_back(*line);
        return lines;
    }

    // Lets each change to the disk fail in turn, until `write` needs no more than those that succeed.
    void expectAllOrNothing(const std::function<bool()>& write, const std::string& whenComplete) {
        writeFile("kept", "old\n");
        const std::size_t files = host::listFiles(".").size();
        for (int failing = 0;; ++failing) {
            int changes = 0;
            machine.disk = [&](const std::string&) { return changes++ != failing; };
            const bool written = write();
            machine.disk = nullptr;
            EXPECT_EQ(written, changes <= failing);
            EXPECT_TRUE(contentsOf("kept") == (written ? whenComplete : "old\n")) << "change " << failing;
            EXPECT_EQ(host::listFiles(".").size(), files);
            if (written) return;
        }
    }
};

TEST_F(Files, LinesEndInLfOrCrLfAndKeepTheirPlaces) {
    EXPECT_THAT(linesRead(""), ElementsAre());
    EXPECT_THAT(linesRead("one\r\n\r\n\n two \nlast"), ElementsAre("one", "", "", " two ", "last"));
    EXPECT_THAT(linesRead(std::string(200000, 'x') + "\nnext\n"),
                ElementsAre(std::string(host::TextReader::kLongestLine, 'x'), "next"));

    // Lines of 17 bytes are cut at every place, between CR and LF too, by the pieces that a file is read in.
    std::string many;
    for (int i = 0; i < 66000; ++i) many += "fifteen letters\r\n";
    EXPECT_EQ(std::ranges::count(linesRead(many), "fifteen letters"), 66000);
}

TEST_F(Files, ADrivePrefixStandsForTheWorkingFolder) {
    ASSERT_TRUE(host::makeFolder("C:\\data"));
    for (const char* path : {"C:/data/b", "d:data\\a", "data/.hidden"}) {
        EXPECT_TRUE(host::replaceFile(path, "12345")) << path;
    }
    ASSERT_TRUE(host::makeFolder("data/folder"));

    EXPECT_EQ(contentsOf("data/a"), "12345");
    EXPECT_TRUE(host::isFolder("C:"));
    EXPECT_FALSE(host::readFile("C:/data"));
    using testing::Field;
    EXPECT_THAT(host::listFiles("C:/data"),
                ElementsAre(Field(&host::FileInfo::name, "a"), Field(&host::FileInfo::name, "b")));
}

TEST_F(Files, AFileIsReplacedOnlyByACompleteOne) {
    expectAllOrNothing([] { return host::replaceFile("kept", "new\n"); }, "new\n");
}

TEST_F(Files, ATextIsAppendedWholeOrNotAtAll) {
    expectAllOrNothing([] { return host::appendToFile("kept", "more\n"); }, "old\nmore\n");

    const std::string piece(70000, 'x');
    expectAllOrNothing(
        [&piece] {
            host::File file("kept", host::File::kExtend);
            host::TextWriter writer(file, file.size());
            return (writer << piece << piece << "end").finish();
        },
        "old\n" + piece + piece + "end");
}

// Only the file's own permissions stand in the way: the folder may be written to. Root passes every such
// check, so the append is made as an ordinary user.
TEST_F(Files, AnAppendToAWriteProtectedFileIsRefused) {
    constexpr uid_t kNobody = 65534;
    inEarlierProcess([] {
        writeFile("protected", "one\n");
        const auto readOnly = std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                              std::filesystem::perms::others_read;
        std::filesystem::permissions("protected", readOnly);
        if (getuid() == 0) {
            ASSERT_TRUE(chown(".", kNobody, -1) == 0 && setuid(kNobody) == 0);
        }
        EXPECT_FALSE(host::appendToFile("protected", "two\n"));
        EXPECT_EQ(contentsOf("protected"), "one\n");
    });
}

// As when both programs save the same file, or keep one in BAG under the same number, at the same time.
TEST_F(Files, OfTwoDraftsOfOneNameAtOnceTheLaterTakesTheDraftsName) {
    std::optional<host::Draft> earlier("set");
    ASSERT_TRUE(earlier->file().writeAt(0, "earlier"));
    host::Draft later("set");
    ASSERT_TRUE(later.file().writeAt(0, "later, and longer"));
    EXPECT_FALSE(earlier->putInPlace());
    earlier.reset();
    EXPECT_TRUE(later.putInPlace());
    EXPECT_EQ(contentsOf("set"), "later, and longer");

    writeFile("kept", "kept");
    EXPECT_FALSE(host::copyFile("set", "kept")) << "a copy never replaces";
    EXPECT_EQ(contentsOf("kept"), "kept");
    EXPECT_TRUE(host::copyFile("set", "copy"));
    EXPECT_EQ(contentsOf("copy"), "later, and longer");
}

TEST_F(Files, ASaveLeavesTheObserversFilesAsTheyAre) {
    // A file of the draft's name but not hidden is the observer's own.
    writeFile("vega.pls.new", "mine");
    ASSERT_TRUE(host::replaceFile("vega.pls", "set"));
    EXPECT_EQ(contentsOf("vega.pls.new"), "mine");
    EXPECT_TRUE(host::isWorkingFile(".vega.pls.new")) << "a draft's name is refused as a save's";
    EXPECT_FALSE(host::isWorkingFile("vega.pls.new"));

    // An append goes through a link to the file it names, which keeps its permissions.
    writeFile("shared", "one\n");
    std::filesystem::permissions("shared", std::filesystem::perms(0640));
    std::filesystem::create_symlink("shared", "presets");
    ASSERT_TRUE(host::appendToFile("presets", "two\n"));
    EXPECT_TRUE(std::filesystem::is_symlink("presets"));
    EXPECT_EQ(contentsOf("shared"), "one\ntwo\n");
    EXPECT_EQ(std::filesystem::status("shared").permissions(), std::filesystem::perms(0640));

    // But not to a file of the programs' own, which may be open.
    constexpr const char* kOwn[] = {"a.dat"};
    host::protectWorkingFiles(kOwn);
    writeFile("a.dat", "counts");
    std::filesystem::create_symlink("a.dat", "index");
    ASSERT_TRUE(host::appendToFile("index", "line\n"));
    EXPECT_EQ(contentsOf("a.dat"), "counts");
    EXPECT_EQ(contentsOf("index"),
              "counts"
              "line\n")
        << "the link's place holds what it showed, and more";
}

}  // namespace
}  // namespace photometer::test
