#pragma once

// The two ways in which the outside world ends a program. Both are requests, which may come from any thread
// or a signal handler; the program's own thread acts on them.
namespace photometer::host {

// The window's close button, which the main loop treats as File/Exit.
void askToClose();
bool takeCloseRequest();

// A signal, the emergency keys or a lost display. The next pause or polling pass runs `rescue` and ends the
// program.
void askToLeave(int signal);
void beforeLeaving(void (*rescue)());
void leaveIfAsked();
bool isLeaving();

}  // namespace photometer::host
