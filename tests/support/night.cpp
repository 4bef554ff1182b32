/*
 * Runs a whole program against the simulated instrument and drives it as a user would, with keys
 * and mouse events. launch() puts the program on a thread of the virtual machine; after that,
 * inputs and waits for something go through waitUntil(), which lets the program run in virtual
 * time until a condition holds, and ends the process if it does not. Hooks on the box log what it
 * hears and sends. Machine and instrument live in a static World, one to a process, and Night only
 * refers to them.
 */
#include "support/night.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "host/ports.h"
#include "host/text.h"

namespace photometer::test {
namespace {

using namespace std::chrono;

constexpr system_clock::time_point kDusk = sys_days(2024y / March / 15) + 21h + 300ms;

// _Exit runs no destructors, so the ObservingFolder stays on disk, and the program's sleeping
// thread keeps its globals to the last. Flushing stdio is not promised either, hence the fflush.
[[noreturn]] void endProcess(bool failed) {
    std::fflush(nullptr);
    std::_Exit(failed ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace

bool inPelsin() {
    return std::string_view(program.name) == "pelsin";
}

// It outlives the test, because the program's thread does.
struct Night::World {
    VirtualMachine machine;
    sim::Instrument instrument;
};

Night::World& Night::createWorld(Duration later, std::uint32_t seed) {
    static std::shared_ptr<World> world;
    if (world) {
        std::cerr << "Each of these tests needs a process of its own: run them with ctest, or one by one.\n";
        endProcess(true);
    }
    setenv("TZ", "UTC", 1);
    tzset();
    for (const char* port : {"COMM1", "COMM2", "COMM3", "COMM4", "COMM5", "COMM6", "COMM7", "LPT1"}) {
        unsetenv((std::string("PHOTOMETER_") + port).c_str());
    }
    world.reset(new World{VirtualMachine(kDusk + later), {seed, kDusk + later}});
    host::plugSerialLine(host::kSerialAddresses[0], {world, &world->instrument.box}, "box");
    host::plugSerialLine(host::kSerialAddresses[1], {world, &world->instrument.gps}, "gps");
    host::plugParallelLine({world, &world->instrument.camera});
    return *world;
}

// createWorld() runs before any member is made, so a second Night in a process ends before it
// creates a folder.
Night::Night(Duration later, std::uint32_t seed) : Night(createWorld(later, seed)) {}

Night::Night(World& world)
    : machine(world.machine),
      box(world.instrument.box),
      gps(world.instrument.gps),
      ccd(world.instrument.camera) {
    box.onCommand = [this](const std::string& command) { return conductFor(command); };
    box.onRecord = [this](const sim::Box::Exposure& exposure, std::string& record) {
        // Copied before tamper() can change the record: `sent` gets an exposure only if its record
        // left unchanged and the box was not silent.
        const std::string intact = record;
        if (tamper) tamper(record);
        if (record == intact && !box.silent) sent.push_back(exposure);
    };
}

void Night::TearDown() {
    if (HasFailure()) keepEvidence();
}

void Night::keepEvidence() {
    saveScreen(folder.keep() + "/screen.bmp");
    std::cerr << "The folder, with screen.bmp: " << folder.keep() << '\n' << machine.errorStream;
}

void Night::launch(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), program.name);
    // The program outlives this call, so the lambda owns a copy of the vector. Only pointers are
    // copied: the strings must last as long as the program runs.
    machine.launch([arguments] { return program.run(arguments); });
}

void Night::start() {
    launch();
    waitForText(inPelsin() ? "should be disabled!" : "Channel 1");
    if (inPelsin()) press('c');
}

void Night::link() {
    choose('p', 'l');
    press('l');
    waitForText("Link established");
    press(altKey('o'));
    closeMenu();
    commands.clear();
}

void Night::quit() {
    choose('f', 'e');
    waitForText("Are you sure?");
    press('y');
    waitForExit();
    EXPECT_EQ(machine.exitStatus, 0);
}

void Night::inEarlierProcess(const std::function<void()>& part) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        part();
        // The child never returns to the test framework, so it calls TearDown() itself and passes
        // its failures on by exit status alone.
        TearDown();
        endProcess(HasFailure());
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (status == 0) return;
    ADD_FAILURE() << "The earlier process failed.";
    endProcess(true);
}

void Night::forEachSeed(const std::function<void(int seed, bool alone)>& scenario, int seeds) {
    const char* chosen = std::getenv("PHOTOMETER_SEEDS");
    const std::string range = chosen != nullptr ? chosen : "1-" + std::to_string(seeds);
    const int first = host::toInt(range);
    // For "7", find() gives npos, npos + 1 wraps to 0, and the whole text is read again: first and
    // last are both 7, and the scenario is told that it runs alone. For "1-1000" the part after
    // the dash gives 1000.
    const int last = host::toInt(range.substr(range.find('-') + 1));
    for (int seed = first; seed <= last; ++seed) {
        std::cout << "Seed " << seed << ": " << std::flush;
        folder.renew();
        scenario(seed, first == last);
    }
}

void Night::press(KeyCode code) {
    host::postKey(code);
    waitUntil([] { return !host::keyWaiting(); }, "the key to be taken");
}

void Night::type(const std::string& text) {
    for (const char character : text) press(character);
    press(host::kEnter);
}

// The program looks where the pointer is when it takes an event.
void Night::sendMouseEvent(Point at, int flags) {
    machine.mouseEvent(at.x, at.y, flags);
    // Noted after the hook has run and before the program gets a turn, so that only a later look
    // at the pointer ends the wait.
    const long reads = machine.pointerReads;
    waitUntil([this, reads] { return machine.pointerReads != reads; }, "the mouse event to be taken");
}

void Night::moveTo(Point at) {
    sendMouseEvent(at, host::kMouseMoved);
}

void Night::click(Point at) {
    moveTo(at);
    sendMouseEvent(at, host::kLeftDown | host::kLeftUp);
}

void Night::rightClick(Point at) {
    sendMouseEvent(at, host::kRightDown | host::kRightUp);
}

void Night::drag(Point from, Point to) {
    sendMouseEvent(from, host::kLeftDown);
    moveTo(to);
    sendMouseEvent(to, host::kLeftUp | host::kMouseMoved);
}

void Night::choose(char menu, char item) {
    press(altKey(menu));
    press(item);
    press(host::kEnter);
}

void Night::wait(Duration length) {
    machine.runUntil([] { return false; }, length);
}

void Night::waitUntil(const std::function<bool()>& condition, const std::string& what, Duration patience) {
    // If the program ends meanwhile, runUntil() returns at once, and the failure does not have to
    // wait for the patience to run out.
    if (condition() || machine.runUntil(condition, patience)) return;
    ADD_FAILURE() << "Waited in vain for " << what;
    keepEvidence();
    endProcess(true);
}

// Reading the screen is slow, so it is done only a few times a second, and when the screen has changed.
void Night::waitForScreen(const std::function<bool()>& condition, const std::string& what,
                          Duration patience) {
    Duration nextLook = machine.now();
    std::vector<unsigned char> seen;
    bool holds = false;
    const auto look = [&] {
        if (holds || machine.now() < nextLook) return holds;
        nextLook = machine.now() + 200ms;
        std::vector<unsigned char> pixels = pixelsOf();
        // Pixels equal to those of the last look are not searched again. A screen that is not open
        // yet gives none, which equals the empty `seen`, so the condition is not tried before
        // there is a screen.
        holds = pixels != seen && condition();
        seen = std::move(pixels);
        return holds;
    };
    waitUntil(look, what, patience);
}

void Night::waitForText(const std::string& text, Duration patience) {
    waitForScreen([&text] { return shows(text); }, '"' + text + '"', patience);
}

void Night::waitForToast(const std::string& text) {
    const auto isShown = [&text] {
        return shows(text, {210, 220, 639, 227}) && pixelAt({201, 201}) == kit::kRed;
    };
    waitForScreen(isShown, "the toast \"" + text + '"', 300s);
    // The screen of a program that has ended stays as it was, so the exit counts as the toast's
    // going.
    waitUntil([&] { return machine.exitStatus || !isShown(); }, "the toast \"" + text + "\" to go");
}

void Night::waitForRecords(std::size_t more) {
    // The goal is fixed at the call: with 4 sent and 3 more wanted, it is 7.
    waitUntil([this, wanted = sent.size() + more] { return sent.size() >= wanted; }, "more records");
}

void Night::waitForExit() {
    waitUntil([this] { return machine.exitStatus.has_value(); }, "the program to end");
}

bool Night::shows(const std::string& text, Rect within) {
    return findText(text, within).has_value();
}

void Night::misbehave(sim::Box::Conduct conduct, const std::string& beginning, int times) {
    misbehaviours_.push_back({conduct, beginning, times});
}

sim::Box::Conduct Night::conductFor(const std::string& command) {
    commands.push_back(command);
    for (Misbehaviour& rule : misbehaviours_) {
        // The oldest matching rule with times left decides. Given one rule for a beginning with
        // times 1 and a later one with times 2, the first command gets the first conduct, the next
        // two the second, and the fourth is obeyed.
        if (command.starts_with(rule.beginning) && rule.times > 0) {
            --rule.times;
            return rule.conduct;
        }
    }
    return sim::Box::kObey;
}

}  // namespace photometer::test
