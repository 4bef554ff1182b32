#pragma once

#include "host/text_files.h"

// A series as a text file: the notes, the settings, and one line for each exposure.
namespace photometer::pelsin {

// Saves the stored series under the path, and says so. False unless all of it bears that name.
bool saveDataSet(const std::string& path);

// Takes the notes and the settings into their dialogs, and the series into the store.
void loadDataSet(host::TextReader& file);

}  // namespace photometer::pelsin
