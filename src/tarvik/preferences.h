#pragma once

#include <string>

#include "host/text_files.h"
#include "kit/widgets.h"

// The Preferences dialog. Its fields are the settings, from which Apply and a fresh GO derive the set-up.
namespace photometer::tarvik {

extern kit::Window output_38p;  // the length of one exposure, in seconds
extern kit::Window output_39p;  // the least and
extern kit::Window output_40p;  // the most repetitions after the automatic series
extern kit::Window output_46p;  // the name of the setting

enum Mode { kModeS, kModeP, kModeD, kNoMode };
Mode markedMode();
bool automaticSeriesIsMarked();

void SetPreferences();
int ChangeRepetition(kit::Button* button);

// The dialog's block of the preference file.
void LoadPrefer(host::TextReader& file);
void SavePrefer(std::string& file);

}  // namespace photometer::tarvik
