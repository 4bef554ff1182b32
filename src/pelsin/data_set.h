#pragma once

#include "host/text_files.h"

// A series as a text file: the notes, the settings, and one line for each exposure.
namespace photometer::pelsin {

// Writes the stored series and says so. False unless all of it is on the disk.
bool saveDataSet(host::File& file);

// Takes the notes and the settings into their dialogs, and the series into the store.
void loadDataSet(host::TextReader& file);

}  // namespace photometer::pelsin
