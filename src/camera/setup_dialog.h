#pragma once

#include <string>

#include "host/text_files.h"

namespace photometer::camera {

struct HardData {
    bool continuous = false;
    bool antiblooming = false;
    // In milliseconds. They come from the preference file, and every shot sets them to 0.
    float iagDelay = 0;
    float dataDelay = 0;
    float shutterDelay = 0;
    float scaleFactor = 0;  // of the read-out's coordinates
};

extern HardData harddata;

void CCDSetUp();

// Before a shot: takes over what the dialog's fields hold.
void DataPreparation();

// The camera's block of the preference file.
void LoadCCDsetting(host::TextReader& file);
void SaveCCDsetting(std::string& file);

}  // namespace photometer::camera
