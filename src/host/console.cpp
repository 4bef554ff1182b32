/*
 * Passes console text and sound on to the current machine, with report() adding the line end and
 * tone() keeping time through pause().
 */
#include "host/console.h"

#include <string>

#include "host/clock.h"
#include "host/machine.h"

namespace photometer::host {

void print(std::string_view text) {
    machine().print(text);
}

void report(std::string_view line) {
    machine().printError(std::string(line) + '\n');
}

void waitForConsoleKey() {
    machine().waitForConsoleKey();
}

void bell() {
    print("\a");
}

void tone(int hertz, int milliseconds) {
    machine().sound(hertz);
    pause(std::chrono::milliseconds(milliseconds));
    machine().sound(0);
}

}  // namespace photometer::host
