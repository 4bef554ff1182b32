/*
 * Keeps only the address of the chosen machine, which must therefore outlive its use.
 */
#include "host/machine.h"

namespace photometer::host {
namespace {

Machine* current = nullptr;

}  // namespace

void runOn(Machine& chosen) {
    current = &chosen;
}

Machine& machine() {
    return *current;
}

}  // namespace photometer::host
