#pragma once

#include "kit/widgets.h"

// The Preferences dialog, and "pelsin.ini".
namespace photometer::pelsin {

extern kit::Window output_37p;  // the mark "Start immediately"

void SetPreferences();
int ChangeExposure(kit::Button* button);

// A failure is told on the console.
void LoadPreferencis();
void SavePreferencis();
// At a fresh GO, because Restore goes by them. A failure is told in a toast, and waits for no key.
void savePreferencesOfRun();

}  // namespace photometer::pelsin
