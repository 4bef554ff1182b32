// The life of a series, in an order that follows from a seed. An account is kept of what the store should
// hold. Every data set must be just that, and the save question must come whenever it would be dropped.
//
//     PHOTOMETER_SEEDS=1-1000 build/test/pelsin_tests --gtest_filter='SeriesLife.*'

#include <fstream>
#include <iostream>
#include <random>

#include "series_night.h"
#include "support/data_lines.h"

namespace photometer::test {
namespace {

using host::format;

struct Settings {
    bool withCh2 = true;
    std::string exposure = ".25";  // of the first filter

    bool operator==(const Settings&) const = default;
};

struct Series {
    Settings settings;
    DataLines lines;
    bool loaded = false;
};

// The account outlives a kill in files.
void keep(const Series& series, const std::string& path) {
    std::ofstream file(path);
    file << series.settings.withCh2 << '\n' << series.settings.exposure << '\n';
    for (const std::string& line : series.lines) file << line << '\n';
}

Series recall(const std::string& path) {
    const Lines lines = linesOf(path);
    return {{lines.at(0) == "1", lines.at(1)}, {lines.begin() + 2, lines.end()}};
}

class SeriesLife : public SeriesNight {
protected:
    // From a start of the program to its kill.
    void live(unsigned seed, bool keepsDiary) {
        random_.seed(seed);
        keepsDiary_ = keepsDiary;
        backup_ = recall("on the disk");
        dialog_ = own_ = recall("preferences").settings;
        box.onRecord = [this, usual = box.onRecord](const auto& exposure, std::string& record) {
            usual(exposure, record);
            store_.lines.push_back(dataLineOf(exposure));
            unsaved_ = true;
        };

        startLinked();
        if (oneIn(4)) loadASet();
        restoreBackup();
        for (int steps = 4 + below(8); steps > 0 && !HasFailure(); --steps) takeStep();

        note("kill");
        keep(store_.lines.empty() ? backup_ : store_, "on the disk");
        keep({own_, {}}, "preferences");
    }

private:
    int below(int limit) { return static_cast<int>(random_() % limit); }
    bool oneIn(int times) { return below(times) == 0; }

    void note(const std::string& event) const {
        if (keepsDiary_) std::cout << event << std::endl;
    }

    void takeStep() {
        const bool running = box.isCounting();
        switch (below(9)) {
            case 0: return saveFromMenu();
            case 1: return chooseNew();
            case 2: return apply({oneIn(3) != dialog_.withCh2, std::array{".25", ".4", "1"}[below(3)]});
            case 3: return running ? record(1 + below(8)) : loadASet();
            case 4: return running || unsaved_ ? saveFromMenu() : restoreBackup();
            default: return running ? (note("stop"), stopRun()) : go();
        }
    }

    void go() {
        note("GO");
        press('g');
        if (next_ != kContinuesStopped) {
            const bool continues = next_ >= kContinuesRestored && dialog_.withCh2 == store_.settings.withCh2;
            if (!continues && !settle()) return;
            if (!continues) beginSeries();
            waitForText("Interface clock hasn't been", 5s);
            press('c');
        }
        if (oneIn(3)) {
            const bool refused = oneIn(2);
            note(refused ? "  refused" : "  unanswered");
            misbehave(refused ? sim::Box::kRefuse : sim::Box::kIgnore, refused ? "00m" : "0203u");
            waitForToast(refused ? "failure" : "No response");
            return wait(1s);
        }
        if (next_ != kContinuesStopped) keepSettings();
        next_ = kContinuesStopped;
        record(1 + below(8));
        wait(300ms);  // the beep of the start
    }

    void keepSettings() {
        own_ = dialog_;
        beforeLoad_.reset();
    }

    void beginSeries() {
        if (!store_.lines.empty()) backup_ = store_;
        store_ = {dialog_, {}};
        keepSettings();
        next_ = kBeginsAnew;
    }

    // Answers the save question. False when that was Cancel.
    bool settle() {
        wait(100ms);
        EXPECT_EQ(shows("Do you wish to save collected data?"), unsaved_);
        if (!unsaved_) return true;
        const char answer = "ync"[below(3)];
        note(format("  answers %c", answer));
        press(answer);
        if (answer == 'y') saveInBrowser();
        if (answer == 'n') press('y');
        unsaved_ = answer == 'c';
        next_ = unsaved_ && next_ >= kContinuesRestored ? kContinuesWhileUnsaved : kBeginsAnew;
        return !unsaved_;
    }

    void saveFromMenu() {
        if (store_.lines.empty()) return;
        note("Save");
        choose('f', 's');
        saveInBrowser();
        closeMenu();
        unsaved_ = false;
        if (next_ == kContinuesWhileUnsaved) next_ = kBeginsAnew;
        if (box.isCounting()) record(1);
    }

    void saveInBrowser() {
        std::remove("a.pls");
        press('n');
        type("a.pls");
        const std::size_t before = store_.lines.size();
        press('s');
        waitForToast("bytes saved");

        Series saved = store_;
        saved.lines.resize(std::clamp(dataLinesOf("a.pls").size(), before - box.isCounting(), before + 1));
        EXPECT_EQ(dataLinesOf("a.pls"), saved.lines);
        const Lines head = linesOf("a.pls");
        EXPECT_THAT(head.at(1), HasSubstr(store_.loaded ? "2003" : "2024"));
        EXPECT_THAT(head.at(7), HasSubstr(store_.settings.withCh2 ? "ch2 1" : "ch2 0"));
        EXPECT_THAT(head.at(9), testing::EndsWith(' ' + store_.settings.exposure));

        // Now and then it is put aside, to be loaded as another night's.
        if (oneIn(2)) return;
        std::rename("a.pls", "old.pls");
        replaceLine("old.pls", 2, " Date      02.01.2003 THU");
        keep(saved, "in old.pls");
    }

    void chooseNew() {
        note("New");
        choose('f', 'n');
        if (box.isCounting()) press('y');
        if (next_ == kContinuesStopped) next_ = kBeginsAnew;
        if (!link::qCommand && settle()) next_ = kBeginsAnew;
        closeMenu();
        wait(1s);
    }

    void loadASet() {
        if (contentsOf("old.pls").empty()) return;
        note("Load");
        choose('f', 'l');
        if (settle()) {
            press('n');
            type("old.pls");
            press('l');
            waitForToast("Bytes read");
            store_ = recall("in old.pls");
            store_.loaded = true;
            if (!beforeLoad_) beforeLoad_ = dialog_;
            dialog_ = store_.settings;
            next_ = kBeginsAnew;
        }
        closeMenu();
    }

    void apply(const Settings& settings) {
        note(format("Apply Ch2 %d, %s s", settings.withCh2, settings.exposure.c_str()));
        choose('p', 'p');
        if (settings.withCh2 != dialog_.withCh2) press(host::ctrlKey('2'));
        press(host::functionKey(1, host::kCtrl | host::kShift));
        type(settings.exposure);
        press(altKey('a'));
        closeMenu();
        dialog_ = settings;
        if (box.isCounting()) return wait(100ms);
        keepSettings();
        if (next_ == kContinuesStopped) next_ = kBeginsAnew;
    }

    // The data file holds no settings, so an observer who has changed them since puts them back first.
    void restoreBackup() {
        if (backup_.lines.empty()) return;
        if (beforeLoad_.value_or(dialog_) != backup_.settings) apply(backup_.settings);
        note("Restore");
        restore();

        constexpr std::size_t kLastBlock = 5;  // its groups, and one that was still on the line
        const std::size_t groups = wordsIn("a.dat").size() / (backup_.settings.withCh2 ? 4 : 3);
        EXPECT_THAT(backup_.lines.size(),
                    testing::AllOf(testing::Ge(groups), testing::Le(groups + kLastBlock)));
        backup_.lines.resize(groups);
        store_ = {backup_.settings, backup_.lines};
        dialog_ = backup_.settings;
        beforeLoad_.reset();
        next_ = kContinuesRestored;
        unsaved_ = true;
    }

    std::mt19937 random_;
    bool keepsDiary_ = false;

    Series store_;
    Series backup_;
    Settings dialog_;
    std::optional<Settings> beforeLoad_;
    Settings own_;  // in "pelsin.ini"
    bool unsaved_ = false;
    // What GO does. The last two are for a restored series.
    enum { kBeginsAnew, kContinuesStopped, kContinuesRestored, kContinuesWhileUnsaved } next_ = kBeginsAnew;
};

// A slip in the series' state shows only in some orders of events. Of the slips made on purpose to try this
// test, the last to be met took 52 seeds.
TEST_F(SeriesLife, NoFileMixesTwoSeriesAndNoneIsDroppedUnasked) {
    constexpr int kLives = 4;
    constexpr int kSeeds = 60;
    forEachSeed(
        [this](int seed, bool alone) {
            useSmallRing();
            for (const char* account : {"on the disk", "preferences"}) keep({}, account);
            for (int life = 0; life < kLives; ++life)
                inEarlierProcess([&] { live(kLives * seed + life, alone); });
            std::cout << "sound\n";
        },
        kSeeds);
}

}  // namespace
}  // namespace photometer::test
