#pragma once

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

// "tarvik.ini". A failure is told in a toast.
void LoadPreferencis();
void SavePreferencis();

}  // namespace photometer::tarvik
