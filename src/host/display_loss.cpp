#include "host/display_loss.h"

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

// Last and in this order, because of their macros.
// clang-format off
#include <allegro.h>
#include <xalleg.h>
#include <X11/Xlibint.h>
// clang-format on

namespace photometer::host {
namespace {

std::atomic<int> connection = -1;
std::atomic<bool> signalled = false;
std::atomic<bool> lost = false;

// By a real signal, which also ends a wait for a key in the terminal.
int leave(Display* /*display*/) {
    if (signalled) return 0;
    lost = true;
    return kill(getpid(), SIGTERM);
}

// In place of Xlib's exit().
void carryOnWithout(Display* display, void* /*unused*/) {
    // Xlib never empties its buffer again, and crashes when that is full. So empty it, and send no more.
    display->bufptr = display->buffer;
    _xwin_window_redrawer = [](int, int, int, int) {};
    _xwin_input_handler = [] {};
    XUnlockDisplay(display);  // or the other threads would wait for this one for ever
}

}  // namespace

void catchDisplayLoss() {
    connection = ConnectionNumber(_xwin.display);
    XSetIOErrorHandler(leave);
    XSetIOErrorExitHandler(_xwin.display, carryOnWithout, nullptr);
    // A window that was destroyed from outside shows as an error at the next drawing.
    XSetErrorHandler([](Display* display, XErrorEvent*) { return leave(display); });
}

void giveUpDisplaySoon() {
    if (signalled.exchange(true)) return;  // an impatient user must not put it off
    std::signal(SIGALRM, [](int) { shutdown(connection, SHUT_RDWR); });
    alarm(2);
}

bool leftForLostDisplay() {
    return lost;
}

}  // namespace photometer::host
