#pragma once

#include <string>

#include "host/files.h"
#include "link/data_group.h"

// "tarvik.dat", which gains a block for each run that is saved.
namespace photometer::tarvik {

// Blocks were written that are in no data set yet.
extern bool modified;

// The channels that were in use at GO, and get a block each.
extern link::PerChannel<bool> channelsAtGo;

// Begins the file anew. An older one goes into the BAG folder beside the program.
void openResultsFile(const std::string& programPath);

// At a fresh GO: keeps the settings for the block's header, in "tmp.tvk".
void SavePreferencisTemporary();

// Appends the run's block, whole or not at all, and tells the user which.
bool WriteResultAll();

// A data set: the notes, and a copy of the results file.
bool saveDataSet(const std::string& path);

}  // namespace photometer::tarvik
