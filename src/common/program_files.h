#pragma once

// The files that the programs keep in the working folder. The two share the folder, so each knows the
// other's names as well as its own, and keeps its saves away from both.
namespace photometer::common {

struct ProgramFiles {
    const char* dataFile;    // the counts of the current run
    const char* backupFile;  // those of the run before
    const char* bagLog;      // what went into BAG
    const char* preferences;
};

constexpr ProgramFiles kTarvikFiles{
    .dataFile = "c.dat", .backupFile = "c.bak", .bagLog = "index.tvk", .preferences = "tarvik.ini"};
constexpr ProgramFiles kPelsinFiles{
    .dataFile = "a.dat", .backupFile = "a.bak", .bagLog = "index", .preferences = "pelsin.ini"};

// Tarvik's alone: the results of the runs saved since it started, the settings of the current one, and the
// presets.
constexpr const char* kResultsFile = "tarvik.dat";
constexpr const char* kSummaryFile = "tmp.tvk";
constexpr const char* kPresetFile = "tarvik.opt";

}  // namespace photometer::common
