/*
 * Keeps one program, linked to a simulated box and GPS receiver, for the whole life of a libFuzzer
 * process. LLVMFuzzerInitialize builds the World, opens both ports and writes the target's seeds
 * into the corpus; LLVMFuzzerTestOneInput then hands each input to takeInput inside the observing
 * folder. Targets reach the box, the receiver and the user through functions that share world. It
 * is not rebuilt between inputs, so a target must itself set the state it depends on.
 */
#include "fuzz/harness.h"

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <utility>

#include "common/preference_fields.h"
#include "common/start_up.h"
#include "host/ports.h"
#include "host/text.h"
#include "link/port_dialog.h"
#include "link/records.h"
#include "link/status.h"
#include "sim/instrument.h"
#include "support/virtual_machine.h"

namespace photometer::fuzz {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

constexpr system_clock::time_point kDusk = sys_days(2024y / March / 15) + 21h;

// A receiver that says only what it is told to.
class Mouthpiece final : public sim::SerialInstrument {
public:
    void setSpeed(int /*baud*/) override { SerialInstrument::setSpeed(115200); }
};

struct World {
    // Initialisers run in declaration order: home must be read before folder is made and
    // observingFolder after it, since folder changes the current folder.
    fs::path home = fs::current_path();  // where the fuzzer looks for its own files
    test::ObservingFolder folder;
    fs::path observingFolder = fs::current_path();
    test::VirtualMachine machine{kDusk};
    sim::Instrument instrument{1, kDusk};
    Mouthpiece receiver;
    std::deque<Action> actions;
};

std::shared_ptr<World> world;

void actAsUser() {
    // With nothing left to do, the user presses Alt+C, then C a second later.
    if (world->actions.empty()) userDoes({press(host::altKey('c')), press(host::charKey('c'))});
    const Action action = std::move(world->actions.front());
    // Taken off the list before it runs, since an action may call userDoes, which replaces the
    // list.
    world->actions.pop_front();
    action();
}

void startAndLink() {
    world = std::make_shared<World>();
    // The pointer aims at a member but shares ownership of the whole World, so world must be set
    // first.
    host::plugSerialLine(host::kSerialAddresses[0], {world, &world->instrument.box}, "box");
    host::plugSerialLine(host::kSerialAddresses[1], {world, &world->receiver}, "gps");
    require(common::startUp({}), "the program starts");
    openProgram();
    world->machine.everySecond(actAsUser);
    for (const link::PortNumber port : {link::kPhotometerPort, link::kGpsPort}) {
        userDoes({press(host::charKey('l'))});
        link::CommSetting(port);
        require(link::commport[port]->isOpen(), "the port opens");
    }
}

std::string withCapitals(std::string input) {
    for (const auto& [word, capitals] : {std::pair{"nan", "NAN"}, std::pair{"inf", "INF"}}) {
        // Searching on from the same place is enough, as the capitals no longer match: "banana"
        // becomes "baNANa".
        for (auto at = input.find(word); at != input.npos; at = input.find(word, at))
            input.replace(at, 3, capitals);
    }
    return input;
}

void sow(const fs::path& corpus) {
    for (int number = 0; const std::string& seed : seeds()) {
        writeFile(corpus / ("seed-" + std::to_string(number++)), seed);
    }
}

}  // namespace

void markChannels(int bits) {
    // The lowest bit belongs to the first mark: 5 is binary 101, which sets the first and third
    // and clears the second.
    for (int bit = 0; kit::Window & mark : common::channelMarks) mark.state = bits >> bit++ & 1;
}

void boxSays(const std::string& bytes) {
    sim::Box& box = world->instrument.box;
    box.advanceTo(host::now());
    box.say(bytes);
    do {
        host::idle();
        while (link::photo.waiting > 0) link::SerialReadData_sim();
    } while (box.nextEvent());
}

void gpsSays(const std::string& bytes) {
    world->receiver.say(bytes);
}

void boxAnswers(const std::vector<std::string>& answers) {
    sim::Box& box = world->instrument.box;
    if (answers.empty()) {
        box.onCommand = nullptr;
        return;
    }
    // The list lives in the handler, so a command takes up where the last one left off. Once it is
    // empty the box stays quiet until boxAnswers is given no answers.
    box.onCommand = [&box,
                     next = std::deque(answers.begin(), answers.end())](const std::string& command) mutable {
        if (!next.empty()) {
            box.say(next.front());
            next.pop_front();
        }
        return command.ends_with('/') ? sim::Box::kObeySilently : sim::Box::kIgnore;
    };
}

std::string cycleOfRecords() {
    std::string records;
    for (int filter = 0; filter < link::kWheelPositions; ++filter) {
        // With one channel, filter 2 gives "h22", then 1400 as "000578" and 10000 as "00002710".
        records += host::format("h%d%d", filter, filter);
        for (int k = 1; k <= link::Nchanel; ++k) records += host::format("%06X", 700 * k * filter);
        records += host::format("%08X\n", 5000 * filter);
    }
    return records;
}

std::string observe() {
    if (!beginRun()) return "";
    boxSays(cycleOfRecords());
    redraw();
    return saveRun();
}

void userDoes(const std::vector<Action>& actions) {
    while (host::keyWaiting()) host::takeKey();
    world->actions.assign(actions.begin(), actions.end());
}

Action press(host::KeyCode code) {
    return [code] { host::postKey(code); };
}

Action click(kit::Point at) {
    return [at] { world->machine.mouseEvent(at.x, at.y, host::kLeftDown | host::kLeftUp); };
}

void require(bool holds, const char* what) {
    if (holds) return;
    std::cerr << "It does not hold that " << what << '\n';
    std::abort();
}

// The search also matches inside words, so a saved "info" would count as "inf".
void requireNumbers(const std::string& saved) {
    require(saved.find("nan") == saved.npos && saved.find("inf") == saved.npos, "all numbers are finite");
}

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    // Made absolute before startAndLink, which changes the current folder.
    const fs::path corpus = fs::absolute(*count > 1 ? (*arguments)[1] : "-");
    startAndLink();
    if (fs::is_directory(corpus)) sow(corpus);
    fs::current_path(world->home);
    // Runs at a normal exit only; the std::abort in require skips it and leaves the folder on
    // disk.
    std::atexit([] { fs::remove_all(world->observingFolder); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fs::current_path(world->observingFolder);
    takeInput(withCapitals({data, data + size}));
    world->machine.console.clear();
    world->machine.errorStream.clear();
    world->machine.tones.clear();
    fs::current_path(world->home);
    return 0;
}

}  // namespace photometer::fuzz
