/*
 * Drives the file browser of both programs with keys and pointer, then checks the screen, the bell
 * and the files left on disk. The Browser tests open the dialog on a prepared folder and read
 * rows, highlight and messages back from the display. The Bag tests bypass the dialog and call
 * common::FileOpenAandBag directly, which puts an existing file into a BAG folder and logs the
 * move before a new file takes its name. Refusals set through machine.disk show that the old file
 * survives a failed step.
 */
#include <utime.h>

#include <filesystem>
#include <map>

#include "common/bag.h"
#include "host/text.h"
#include "support/night.h"

namespace photometer::test {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

constexpr Rect kNameField{30, 120, 220, 140};

// Dated 7 March 2001, 4:05:07.
void writeOldFile(const std::string& path, const std::string& contents) {
    writeFile(path, contents);
    // The second is odd, yet the rows and log lines expected below say 4:05:06, since times are
    // shown rounded down to an even second.
    const utimbuf times{983937907, 983937907};
    utime(path.c_str(), &times);
}

std::string bagLog() {
    return inPelsin() ? "index" : "index.tvk";
}

class Browser : public Night {
protected:
    // On a folder with the files "set00", "set01" and so on.
    void open(int files) {
        // The folder "no file" sorts before "set00" and would take row 0 if it were listed as a
        // file. This call also makes "sets" itself, which open(0) relies on.
        fs::create_directories("sets/no file");
        for (int i = 0; i < files; ++i) writeOldFile(host::format("sets/set%02d", i), "12345");
        start();
        choose('f', inPelsin() ? 's' : 'a');
        lookIn("sets");
    }

    void lookIn(const std::string& name) {
        press('i');
        type(name);
    }

    static bool rowShows(int row, const std::string& text) {
        // The text has to start exactly at the row's left edge, and row 9 for instance lies at y =
        // 164 + 90 = 254. The beginning of a row is enough to match.
        return findText(text, {30, 160, 370, 270}) == Point{34, 164 + 10 * row};
    }

    // Probes one pixel in each of the ten rows, 7 below the top of its text, and gives -1 when
    // none is blue.
    static int highlightedRow() {
        for (int row = 0; row < 10; ++row) {
            if (pixelAt({41, 171 + 10 * row}) == kit::kBlue) return row;
        }
        return -1;
    }

    // Counts over the whole console text, so the tests compare running totals and not the bells of
    // the last key.
    long bells() const { return std::ranges::count(machine.console, '\a'); }
};

TEST_F(Browser, PagesAreAlwaysFullAndTheEndRingsTheBell) {
    open(25);
    EXPECT_TRUE(rowShows(0, "set00           4:05:06  3/07/2001      5"));
    using host::kPageDown, host::kPageUp;
    // With 25 files and 10 rows the last full page starts at 25 - 10 = 15. The second Page Down
    // therefore moves by 5 only, and the third moves nothing and rings. Page Up goes from 15 to 5
    // to 0 and then stays there silently, so the total remains 1.
    for (const auto& [key, first, rung] : {std::tuple(kPageDown, 10, 0),
                                           {kPageDown, 15, 0},
                                           {kPageDown, 15, 1},
                                           {kPageUp, 5, 1},
                                           {kPageUp, 0, 1},
                                           {kPageUp, 0, 1}}) {
        press(key);
        EXPECT_TRUE(rowShows(0, host::format("set%02d", first))) << first;
        EXPECT_TRUE(rowShows(9, host::format("set%02d", first + 9))) << first;
        EXPECT_EQ(bells(), rung) << first;
    }
    // The list is back at set00, so this page starts at set10 and one step down reaches set11.
    press(kPageDown);
    press(host::kDown);
    press(host::kEnter);
    EXPECT_TRUE(shows("set11", kNameField));
}

TEST_F(Browser, TheHighlightFollowsKeysAndPointer) {
    open(3);
    EXPECT_EQ(highlightedRow(), inPelsin() ? 0 : -1);
    // Down on the last row and Up on the first leave the highlight where it is, so it does not
    // wrap round.
    for (const auto& [key, row] :
         {std::pair(host::kEnd, 2), {host::kDown, 2}, {host::kUp, 1}, {host::kHome, 0}, {host::kUp, 0}}) {
        press(key);
        EXPECT_EQ(highlightedRow(), row);
    }
    // Only the first point lies on a file, in row 1. The second is at the height of row 3, below
    // the three files, and the third is left of the list, so both leave the highlight alone.
    for (const Point at : {Point{100, 179}, {100, 200}, {20, 165}}) {
        moveTo(at);
        EXPECT_EQ(highlightedRow(), 1);
    }
    click({100, 185});
    EXPECT_TRUE(shows("set02", kNameField));
    press(host::kPageUp);
    press(host::kPageDown);
    EXPECT_EQ(bells(), 2);

    // A folder that doesn't exist leaves no row to highlight, and Enter must then keep the name
    // chosen before.
    lookIn("nowhere");
    waitForToast("Folder doesn't exist");
    press(host::kDown);
    press(host::kEnter);
    EXPECT_EQ(highlightedRow(), -1);
    EXPECT_TRUE(shows("set02", kNameField));
}

TEST_F(Browser, SaveAsksBeforeItMakesAFolderOrPutsAFileAway) {
    open(0);
    lookIn("new");
    waitForToast("Folder doesn't exist");
    press('s');
    waitForText("create it ?");
    press('n');
    EXPECT_FALSE(fs::exists("new"));
    press('s');
    wait(35s);  // no answer is a yes
    EXPECT_FALSE(shows("Look in"));
    EXPECT_THAT(contentsOf("new/a.pls"), HasSubstr(" Date      15.03.2024 FRI\n"));

    writeOldFile("new/a.pls", "precious");
    press(host::kEnter);
    press('s');
    waitForText("choose OK to overwrite ");
    wait(61s);  // and here a no
    EXPECT_EQ(contentsOf("new/a.pls"), "precious");

    // Refuses just the files in BAG, so the old data set cannot be put away and must neither be
    // overwritten nor logged.
    machine.disk = [](const std::string& path) { return !path.ends_with(".bag"); };
    press('s');
    press('o');
    waitForToast("ERROR");
    EXPECT_EQ(contentsOf("new/a.pls"), "precious");
    EXPECT_THAT(contentsOf(bagLog()), IsEmpty());

    machine.disk = nullptr;
    press('s');
    press('o');
    wait(3s);
    // The failed try has used up no number. BAG lies beside the saved file, while the log stays in
    // the working folder and gives the size, here 8 bytes, the date and the former name.
    EXPECT_EQ(contentsOf("new/BAG/0.bag"), "precious");
    EXPECT_EQ(contentsOf(bagLog()), "new/BAG/0.bag 8  4:05:06  3/07/2001 a.pls\n");
    EXPECT_THAT(contentsOf("new/a.pls"), HasSubstr(" Date "));
}

TEST_F(Browser, ADataSetNeverTakesThePlaceOfAWorkingFile) {
    writeFile("a.bak", "last night");
    open(0);
    // Through "up" a name inside "sets" reaches the working folder, so a check of the typed path
    // alone would not notice it.
    fs::create_directory_symlink("..", "sets/up");
    fs::create_symlink("../tarvik.opt", "sets/to nothing");
    fs::create_symlink("../a.bak", "sets/to the backup");
    // Maps paths to contents, so a file that is added, removed or changed makes the comparison
    // fail. The iterator does not descend into linked folders, which keeps "up" from leading it
    // round in circles.
    const auto everything = [] {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator("."))
            files[entry.path()] = entry.is_regular_file() ? contentsOf(entry.path()) : "";
        return files;
    };
    const auto before = everything();
    const auto saveAs = [this](const std::string& name) {
        press('n');
        type(name);
        press('s');
        // Even a confirmed overwrite must be refused for the names below.
        if (shows("File exists")) press('o');
    };
    // Those of both programs, what they only read, the firmware that "firmw.ini" names, and what BAG keeps.
    const std::string firmware = "../" + linesOf("firmw.ini").front();
    for (const std::string& name : std::vector<std::string>{
             "../a.bak", "..\\c.dat", "up/tarvik.dat", "up/sets/../pelsin.ini", "BAG/0.bag", "../BAG/0.bag",
             "../buf.ini", "../tqa.ini", "../clock1.bmp", "../offline.bmp", firmware, "../.a.dat.new",
             ".vega.pls.new", "to nothing", "to the backup"}) {
        saveAs(name);
        waitForToast("ERROR");
        EXPECT_EQ(everything(), before) << name;
    }
    saveAs("a.bak");
    EXPECT_THAT(contentsOf("sets/a.bak"), HasSubstr(" Date ")) << "in another folder the name is free";
}

using Bag = Night;

// An empty file under the name, as Tarvik begins its results.
host::File bagAndBegin(const std::string& name, const std::string& reference) {
    return common::FileOpenAandBag(name, reference, [](host::File&) { return true; });
}

TEST_F(Bag, NumbersFollowTheLogAndNeverReplaceAFile) {
    writeFile(bagLog(), "short\n" + std::string(127, 'x') + '\n');  // the long line counts twice
    writeOldFile("results", "first");
    // The log counts as 1 + 2 = 3 lines, and that gives the number of the next file.
    EXPECT_TRUE(bagAndBegin("results", "program"));
    EXPECT_EQ(contentsOf("BAG/3.bag"), "first");
    EXPECT_THAT(contentsOf("results"), IsEmpty());

    // Three lines again give 3, but 3.bag exists, so the next free number is taken. The log keeps
    // the backslashes of the reference path.
    writeFile(bagLog(), "\n\n\n");
    writeOldFile("results", "second");
    EXPECT_TRUE(bagAndBegin("results", ".\\program"));
    EXPECT_EQ(contentsOf("BAG/3.bag"), "first");
    EXPECT_EQ(contentsOf("BAG/4.bag"), "second");
    EXPECT_EQ(linesOf(bagLog()).back(), ".\\BAG\\4.bag 6  4:05:06  3/07/2001 results");
}

TEST_F(Bag, FallsBackOnAFolderBesideTheFile) {
    writeOldFile("results", "old");
    EXPECT_TRUE(bagAndBegin("results", "no/such/folder/program"));
    EXPECT_EQ(contentsOf("BAG/0.bag"), "old");
    EXPECT_EQ(contentsOf(bagLog()), "BAG/0.bag 3  4:05:06  3/07/2001 results\n");
}

TEST_F(Bag, AMoveThatCannotBeLoggedIsTakenBack) {
    writeFile("results", "old");
    // Only the log is refused. By then the file may already be in BAG, so it has to return to its
    // old name.
    machine.disk = [](const std::string& path) { return path != bagLog(); };
    EXPECT_FALSE(bagAndBegin("results", "program"));
    EXPECT_EQ(contentsOf("results"), "old");
    EXPECT_TRUE(fs::is_empty("BAG"));
}

}  // namespace
}  // namespace photometer::test
