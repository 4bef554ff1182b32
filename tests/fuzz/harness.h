#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/keys.h"
#include "kit/widgets.h"
#include "support/folder.h"

// What the fuzz targets stand on: a program that has started up in a copy of starter/, in virtual time, and
// is linked to the simulated box. It lives as long as the process, and the targets call into it.
namespace photometer::fuzz {

using test::contentsOf;
using test::writeFile;

// Each target defines these two.
std::vector<std::string> seeds();
void takeInput(const std::string& input);

// And each program these.
extern const char* const preferenceFile;
void openProgram();
void loadPreferences();
void savePreferences();
// What a fresh GO does short of talking to the box. False when the settings are refused.
bool beginRun();
void redraw();
// Returns what was written.
std::string saveRun();

// One bit for each channel.
void markChannels(int bits);
// Returns when the program has taken in all of it.
void boxSays(const std::string& bytes);
void gpsSays(const std::string& bytes);
// Until it is given none, each command that the box hears is answered by the next of these, in place of its
// own answer; the box's monitor still obeys.
void boxAnswers(const std::vector<std::string>& answers);
// An exposure through each filter, in the format of the channels in use.
std::string cycleOfRecords();
// Begins a run if it can, takes a cycle, draws and saves. Returns what was saved.
std::string observe();

// For the dialog that is opened next: one action a second. After the last, the user cancels whatever is open.
using Action = std::function<void()>;
void userDoes(const std::vector<Action>& actions);
Action press(host::KeyCode code);
Action click(kit::Point at);

// These end the process, so that the fuzzer keeps the input.
void require(bool holds, const char* what);
// No "nan" and no "inf". Inputs have these words in capitals only, so a text that is passed on is no fault.
void requireNumbers(const std::string& saved);

}  // namespace photometer::fuzz
