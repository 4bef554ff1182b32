#pragma once

namespace photometer::kit {

// Keeps the main screen's clock field going; every polling loop calls it.
void DispleyComputerTime();

}  // namespace photometer::kit
