/*
 * Keeps the desktop in being while run() works through the arguments, the program's name included.
 */
#include "host/desktop.h"
#include "tarvik/program.h"

int main(int argc, const char* argv[]) {
    const photometer::host::Desktop desktop;
    return photometer::tarvik::run({argv, argv + argc});
}
