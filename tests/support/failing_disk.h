#pragma once

#include <cstring>
#include <filesystem>

#include "support/crash_walk.h"
#include "support/data_lines.h"

namespace photometer::test {

// Plays a scenario again and again, each time in a process of its own, and moves a failure of the disk
// through it one operation at a time.
class FailingDisk : public Night {
protected:
    static constexpr std::size_t kGroupSize = 16;  // in the data file, with three channels
    static constexpr std::size_t kBlockSize = 24;  // ends inside a group

    FailingDisk() {
        box.onRecord = [this, usual = box.onRecord](const auto& exposure, std::string& record) {
            usual(exposure, record);
            if (!box.silent) recorded.push_back(dataLineOf(exposure));
        };
    }

    // There is a night for each operation, so runs are short. The ring is so small that they outgrow it.
    void inFreshFolder(const std::function<void()>& scenario) {
        folder.renew();
        writeFile("buf.ini", "16\n6\n");
        for (const int exposure : {22, 23}) replaceLine("pelsin.ini", exposure, "-1 0 .7");
        inEarlierProcess(scenario);
    }

    // Until the scenario has got through without meeting the failure.
    void failEachOperation(const std::function<void()>& scenario) {
        for (const bool lasts : {false, true}) {
            failureLasts_ = lasts;
            failAt_ = 0;
            do {
                SCOPED_TRACE(
                    host::format("operation %d fails%s", ++failAt_, lasts ? ", and all after it" : ""));
                inFreshFolder(scenario);
            } while (std::filesystem::exists(kFailureMark));
            EXPECT_GT(failAt_, 1) << "The scenario never wrote anything.";
        }
    }

    // The disk is bad during the action and for some seconds after it. Returns whether the toast came.
    bool toastsWhile(const std::string& toast, const std::function<void()>& action) {
        machine.disk = [this, operations = 0](const std::string&) mutable {
            if (++operations == failAt_) writeFile(kFailureMark, "");
            return failureLasts_ ? operations < failAt_ : operations != failAt_;
        };
        action();
        bool seen = false;
        for (int look = 0; look < 8; ++look) {
            if (look == 5) machine.disk = nullptr;
            seen = seen || shows(toast, {210, 220, 639, 227});
            wait(900ms);
        }
        return seen;
    }
    bool toastsErrorWhile(const std::function<void()>& action) { return toastsWhile("ERROR", action); }
    static bool diskHasFailed() { return std::filesystem::exists(kFailureMark); }

    void go() {
        press('g');
        wait(1s);
        if (inPelsin()) press('c');  // without GPS
        waitUntil([this] { return box.isCounting(); }, "the box to count");
    }

    void finishRun() {
        press('g');
        if (inPelsin()) press('y');
        waitUntil([this] { return !box.isCounting(); }, "the box to finish");
        wait(2s);
    }

    void recordARun() {
        start();
        link();
        go();
        wait(3s);
        finishRun();
    }

    // Tarvik's, to the point where "Yes" saves them.
    void askToSaveResults() {
        choose('f', 's');
        waitForText("Do you wish to save collected data?");
    }

    void saveResults() {
        askToSaveResults();
        press('y');
        waitForToast(std::to_string(3 * recorded.size()) + "items of data saved");
        closeMenu();
    }

    // Into "tarvik.dat" or "a.pls".
    void save() {
        if (!inPelsin()) return saveResults();
        choose('f', 's');
        press('s');
        if (shows("File exists")) press('o');
        wait(3s);
        closeMenu();
        choose('f', 'n');
        closeMenu();
    }

    // Of the whole groups in a data file.
    static std::vector<int> countsIn(const std::string& path) {
        const std::string bytes = contentsOf(path);
        std::vector<int> counts;
        for (std::size_t at = 0; at + kGroupSize <= bytes.size(); at += kGroupSize) {
            std::array<std::uint32_t, 4> group;
            std::memcpy(group.data(), &bytes[at], kGroupSize);
            for (const std::uint32_t word : std::span(group).subspan(1)) counts.push_back(word & 0xFFFFFF);
        }
        return counts;
    }

    std::vector<int> sentCounts() const {
        std::vector<int> counts;
        for (const auto& exposure : sent) std::ranges::copy(exposure.counts, std::back_inserter(counts));
        return counts;
    }

    // Whether a file in BAG holds this. The log must say so, unless the disk would not even let a move
    // that could not be logged be taken back. A save that failed at its very end may have left a copy there.
    bool liesInBag(const std::string& contents) const {
        std::vector<std::string> logged;
        for (const std::string& entry : linesOf(inPelsin() ? "index" : "index.tvk")) {
            EXPECT_TRUE(std::filesystem::exists(host::words(entry).front())) << "No such move: " << entry;
            logged.push_back(contentsOf(std::string(host::words(entry).front())));
        }
        return std::ranges::count(logged, contents) >= 1 ||
               (failureLasts_ && contentsOf("BAG/0.bag") == contents);
    }

    DataLines recorded;

private:
    static constexpr const char* kFailureMark = "the disk has failed";

    int failAt_ = 0;
    bool failureLasts_ = false;
};

}  // namespace photometer::test
