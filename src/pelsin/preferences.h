#pragma once

#include "kit/widgets.h"

// The Preferences dialog, and "pelsin.ini".
namespace photometer::pelsin {

extern kit::Window output_37p;  // the mark "Start immediately"

// The settings in force are those of a loaded data set, and are not to be kept at shut-down.
extern bool import;

void SetPreferences();
int ChangeExposure(kit::Button* button);

// A failure is told on the console.
void LoadPreferencis();
void SavePreferencis();

}  // namespace photometer::pelsin
