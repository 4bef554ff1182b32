#include "host/display_loss.h"

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "host/console.h"

// Last and in this order, because of their macros.
// clang-format off
#include <allegro.h>
#include <xalleg.h>
#include <X11/Xlibint.h>
// clang-format on

namespace photometer::host {
namespace {

std::atomic<int> connection = -1;

// By a real signal, which also ends a wait for a key in the terminal.
int leave(Display* /*display*/) {
    static std::atomic_flag told;
    if (!told.test_and_set()) report("The display is lost");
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
    std::signal(SIGALRM, [](int) { shutdown(connection, SHUT_RDWR); });
    alarm(2);
}

}  // namespace photometer::host
