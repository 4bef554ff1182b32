#pragma once

#include <string>

#include "host/text_files.h"

// The file dialog for data sets.
namespace photometer::common {

// With a Save button, which writes the program's data set. No file is overwritten: it goes into BAG.
void DispleyManger();
// With a Load button, which hands `load` the file and closes the dialog.
void DispleyMangerR(void (*load)(host::TextReader& file));

// The folder and the file name, as a block of the preference file.
void LoadDirectory(host::TextReader& file);
void SaveDirectory(std::string& file);

}  // namespace photometer::common
