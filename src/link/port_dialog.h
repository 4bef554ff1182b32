#pragma once

#include "link/serial_port.h"

// Choosing, linking and unlinking the two serial ports.
namespace photometer::link {

void CommSetting(PortNumber number);
void UnlinkAtExit();

// The choices for both ports. A failure is told on the console.
constexpr const char* kSettingsFile = "cpelsin.ini";
bool LoadFromFileP();
bool SaveInFileP();

}  // namespace photometer::link
