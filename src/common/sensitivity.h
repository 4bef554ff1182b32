#pragma once

#include <string>

#include "host/text_files.h"
#include "link/data_group.h"

namespace photometer::common {

// Tarvik multiplies a background channel's counts by its ratio; Pelsin divides a star channel's by its own.
extern link::PerChannel<double> sensitiv;

void Sensitiv();

// The ratios' block of the preference file.
void LoadSensitiv(host::TextReader& file);
void SaveSensitiv(std::string& file);

}  // namespace photometer::common
