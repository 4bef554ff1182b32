#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "sim/instrument.h"
#include "support/folder.h"
#include "support/screen_reader.h"
#include "support/virtual_machine.h"

namespace photometer::test {

using host::altKey;
using host::KeyCode;
using kit::Point;
using kit::Rect;
using testing::ElementsAre;
using testing::HasSubstr;

// Each program has a test executable of its own, and the tests of the shared layers are in both.
struct Program {
    const char* name;  // in lower case
    int (*run)(std::span<const char* const> arguments);
};
extern const Program program;
bool inPelsin();

// An observer's night with the whole program, in virtual time, on the simulated instrument, in a copy of
// starter/. The programs keep their state in globals, so a process can hold only one night.
//
// When something that is waited for does not come, the test ends there, and leaves its folder with
// a picture of the screen.
class Night : public testing::Test {
protected:
    // The night begins at 21:00:00.3 UTC on Friday, 15 March 2024, unless `later` moves it.
    explicit Night(Duration later = 0s, std::uint32_t seed = 1);
    void TearDown() override;

    // Starts the program; start() also sees it through to its main loop.
    void launch(std::vector<const char*> arguments = {});
    void start();
    // Photometer - Link - Link, and back to the main screen.
    void link();
    // File/Exit, with nothing to save. The program must end with status 0.
    void quit();

    // Runs a part of the test in a process of its own, in the same folder. It must come before this process
    // launches the program. A program that it leaves running is as good as killed.
    void inEarlierProcess(const std::function<void()>& part);
    // In a fresh folder for each of PHOTOMETER_SEEDS, "7" or "1-1000", or else for the first `seeds`.
    void forEachSeed(const std::function<void(int seed, bool alone)>& scenario, int seeds = 3);

    // These return once the program has taken the key or the click, and sleeps again.
    void press(KeyCode code);
    void press(char character) { press(host::charKey(character)); }
    // For an open field: the text, and Enter.
    void type(const std::string& text);
    void moveTo(Point at);
    void click(Point at);
    void rightClick(Point at);
    void drag(Point from, Point to);
    // By the hot keys of the menu and the item. The menu stays open behind whatever the item opens.
    void choose(char menu, char item);
    void closeMenu() { press(host::kEscape); }
    void cancelDialog() { press(altKey('c')); }

    void wait(Duration length);
    void waitUntil(const std::function<bool()>& condition, const std::string& what, Duration patience = 300s);
    void waitForText(const std::string& text, Duration patience = 300s);
    // Until it has come and gone again.
    void waitForToast(const std::string& text);
    // Until the box has sent that many more, intact.
    void waitForRecords(std::size_t more);
    void waitForExit();
    static bool shows(const std::string& text, Rect within = kWholeScreen);

    // The box treats the next `times` commands that begin so in this way.
    void misbehave(sim::Box::Conduct conduct, const std::string& beginning, int times = 1);

    ObservingFolder folder;
    VirtualMachine& machine;
    sim::Box& box;
    sim::Gps& gps;
    sim::Camera& ccd;

    std::vector<std::string> commands;                // that the box has heard
    std::vector<sim::Box::Exposure> sent;             // the records that left it intact
    std::function<void(std::string& record)> tamper;  // may spoil them

private:
    struct World;
    explicit Night(World& world);
    static World& createWorld(Duration later, std::uint32_t seed);
    sim::Box::Conduct conductFor(const std::string& command);
    void sendMouseEvent(Point at, int flags);
    void waitForScreen(const std::function<bool()>& condition, const std::string& what, Duration patience);
    void keepEvidence();

    struct Misbehaviour {
        sim::Box::Conduct conduct;
        std::string beginning;
        int times;
    };
    std::vector<Misbehaviour> misbehaviours_;
};

}  // namespace photometer::test
