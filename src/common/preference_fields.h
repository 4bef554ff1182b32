#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/run_control.h"
#include "kit/widgets.h"
#include "link/data_group.h"

// The part of the Preferences dialog that both programs have: channels, apertures and the filter grid.
// The fields are the settings; Cancel takes nothing back.
namespace photometer::common {

extern link::PerChannel<kit::Window> channelMarks;

// Wheel A as Ch1 and as Ch3 see it, and wheel B. The index of each is its position.
enum ApertureField { kApertureCh1, kApertureCh3, kApertureCh2 };
extern std::array<kit::Window, 3> apertureFields;

extern link::PerFilter<kit::Window> letterFields;
// A filter's repetitions in Tarvik, and its exposure in Pelsin.
extern link::PerFilter<kit::Window> amountFields;
extern link::PerFilter<kit::Window> filterMarks;
// All of the above.
std::vector<kit::Window*> sharedFields();

// What a program adds to the dialog. Its windows begin with the plate.
void runPreferences(const kit::Dialog& own);

// The preference file: the notes, a line for each field of the dialog, the folders, the program's own block,
// the ratios of sensitivity and the camera's settings. False when it cannot be opened, or not be replaced.
bool readPreferences(kit::WindowList own);
bool writePreferences(kit::WindowList own);

link::PerChannel<bool> markedChannels();
link::PerFilter<bool> markedFilters();
// No run can be made without a channel or without a filter.
Objection objectionToMarks();

// Makes the dialog's apertures those of the next run.
void ActivApertures();

// The letters by which the stored counts name their filters. They are taken when a series begins.
extern link::PerFilter<char> fname;
char letterOf(const kit::Text& name);
char FilterABR(link::DataWord word);

}  // namespace photometer::common
