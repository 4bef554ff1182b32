#pragma once

// Left to itself, Xlib calls exit() from whichever thread finds the display gone, and the counts in memory
// are lost.
namespace photometer::host {

// Once the window is open. From then on a lost display raises SIGTERM, and what is still drawn goes nowhere.
void catchDisplayLoss();

// For a signal handler. A display that has fallen silent holds up whoever draws, so unless the program has
// ended within two seconds, it is given up as lost.
void giveUpDisplaySoon();

// False when a signal came first.
bool leftForLostDisplay();

}  // namespace photometer::host
