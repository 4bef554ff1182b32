/*
 * Holds the desktop for the whole run, whose result becomes the exit code.
 */
#include "host/desktop.h"
#include "pelsin/program.h"

int main(int argc, const char* argv[]) {
    const photometer::host::Desktop desktop;
    return photometer::pelsin::run({argv, argv + argc});
}
