/*
 * Brings the program from an empty console to a working main screen, and takes it down again.
 * startUp goes from steps that need just the console to those that need the screen, and stops at
 * the first failure the program cannot run with. A missing memory report or aperture file does not
 * stop it. The ring and the data file come last, followed by the hook that rescues counts when the
 * program leaves.
 */
#include "common/start_up.h"

#include "common/bag.h"
#include "common/configuration.h"
#include "common/data_ring.h"
#include "common/program_files.h"
#include "common/variant.h"
#include "common/wiring.h"
#include "host/clock.h"
#include "host/console.h"
#include "host/files.h"
#include "host/leaving.h"
#include "host/machine.h"
#include "host/memory.h"
#include "host/text.h"
#include "kit/countdown.h"
#include "kit/drawing.h"
#include "kit/events.h"
#include "kit/messages.h"
#include "kit/palette.h"
#include "kit/symbols.h"
#include "link/firmware.h"
#include "link/info_windows.h"
#include "link/port_dialog.h"
#include "link/records.h"
#include "link/status_box.h"

namespace photometer::common {
namespace {

using namespace std::chrono_literals;
using host::format;
using host::print;

// Every file that either program reads or writes in the working folder, which they share, so that no data set
// or image is saved over one.
void protectProgramFiles() {
    constexpr const char* kFiles[] = {kBagFolder,   kFirmwareSetting,    kApertureFile,
                                      kBufferFile,  link::kSettingsFile, link::kOfflinePicture,
                                      kResultsFile, kSummaryFile,        kPresetFile};
    host::protectWorkingFiles(kFiles);
    host::protectFoldersNamed(kBagFolder);
    host::protectWorkingFiles(kit::kClockPictures);
    // Both programs' names are protected, whichever one is running, because they share the folder.
    for (const ProgramFiles& files : {kTarvikFiles, kPelsinFiles}) {
        const char* const own[] = {files.dataFile, files.backupFile, files.bagLog, files.preferences};
        host::protectWorkingFiles(own);
    }
    // Uses the name that link::firmwF holds at this moment, so startUp calls this function after
    // chooseFirmware.
    const char* const firmware[] = {link::firmwF.c_str()};
    host::protectWorkingFiles(firmware);
}

void reportMemory() {
    const auto memory = host::memoryReport();
    // Without a report the figures are left out and start-up goes on.
    if (!memory) {
        print("error");
        if (variant.startUp.waitsAfterMemoryError) host::waitForConsoleKey();
        return;
    }
    const auto line = [](const char* name, std::uint32_t figure) { print(format("%s%u \n", name, figure)); };
    // Converts pages to bytes. The figures from available_pages onwards are counts of pages.
    link::Memory_available = memory->freePages * host::kPageSize;
    line("\navailable_physical_pages ", link::Memory_available);
    if (variant.startUp.repeatsAvailableMemory) line("available memory ", link::Memory_available);
    line(" available_memory", link::Memory_available);
    line("available_pages", memory->freePages);
    line("available_lockable_pages", memory->lockablePages);
    line("linear_space", memory->linearPages);
    line("unlocked_pages", memory->physicalPages);
    line("available_physical_pages", memory->freePages);
    line("total_physical_pages", memory->physicalPages);
    line("free_linear_space", memory->linearPages);
    line("max_pages_in_paging_file", memory->swapPages);
}

// Returns the first failure, or an empty one when the screen and the mouse are ready. The palette
// is set and the screen cleared before the variant draws on it, and the mouse is installed last,
// when there is something to click on.
host::Failure openMainScreen(const std::string& title) {
    host::Machine& machine = host::machine();
    if (auto failure = machine.startGraphicsLibrary()) return failure;
    kit::InstallXtimer();
    link::LockSerial();
    link::AddLinkCallBack(link::kPhotometerPort, link::CallLoadFlash);

    if (auto failure = machine.openScreen(title)) return failure;
    kit::SetPalette();
    clear_to_color(screen, kit::kBlack);
    variant.PlScreen();

    kit::lock_my_mouse();
    return machine.installMouse(kit::MouseCallback);
}

// Falls back to the built-in sizes when those from the settings file do not fit in memory. Only
// when these fail too is the user told, and the result is false.
bool allocateRing(BufferSizes sizes) {
    if (QQinit(sizes.ring, sizes.block)) return true;
    const BufferSizes builtIn;
    print(format("buf.ini: no memory for a ring of %d words; using %d\n", sizes.ring, builtIn.ring));
    if (QQinit(builtIn.ring, builtIn.block)) return true;
    kit::Message(variant.startUp.noRing);
    return false;
}

void rescueCounts() {
    // Records still waiting are taken in before the flush, so that they reach the file as well.
    link::takeWaitingRecords();
    if (!QQfls()) host::report(format("%s: the last counts could not be written", variant.files.dataFile));
}

}  // namespace

bool startUp(std::span<const char* const> arguments) {
    // Comes before the working files are read or opened, so that a second copy leaves without
    // touching those of the first.
    if (!host::claimWorkingFolder(variant.name[0])) {
        host::report(format("%s is already running in this folder", variant.name));
        return false;
    }
    print(format("%s: %s\n", variant.name, variant.purpose));
    const bool simulated = wireInstruments();
    if (!chooseFirmware(arguments.size() > 1 ? arguments[1] : nullptr)) return false;
    protectProgramFiles();

    print(variant.startUp.readingApertures);
    if (LoadApertures(kApertureFile)) print("\n done\n");
    host::pause(variant.startUp.pauseAfterApertures);
    // Read here, but used after the screen is open, where allocateRing can show its message.
    const BufferSizes sizes = loadBufferSettings(kBufferFile);
    host::pause(3s);
    reportMemory();
    link::LoadFromFileP();

    if (const auto failure = openMainScreen(format(simulated ? "%s (simulated)" : "%s", variant.name))) {
        // Reported on the console with a wait for a key, since there is no usable screen to show
        // it on.
        host::report(*failure);
        host::waitForConsoleKey();
        return false;
    }
    if (!allocateRing(sizes)) return false;
    FileOpen();
    // Registered once the ring and the file have been set up, so a start-up that failed earlier
    // does not try to flush them.
    host::beforeLeaving(rescueCounts);
    return true;
}

void shutDown() {
    // The link is taken down while the screen is still open.
    link::UnlinkAtExit();
    host::machine().closeScreen();
}

}  // namespace photometer::common
