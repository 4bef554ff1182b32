/*
 * Reads one environment variable for each serial address and one for the parallel port, and plugs
 * in a real device, a part of the simulated instrument, or nothing. A value that cannot be used is
 * reported and its port left unplugged, while the other ports are still wired. The simulated parts
 * all belong to one shared instrument, made at the first request.
 */
#include "common/wiring.h"

#include <cstdlib>
#include <random>
#include <set>
#include <string>

#include "host/console.h"
#include "host/machine.h"
#include "host/parallel_device.h"
#include "host/ports.h"
#include "host/serial_device.h"
#include "sim/instrument.h"

namespace photometer::common {
namespace {

struct Wire {
    std::string variable;
    std::string value;

    // An unset variable leaves the value empty, so it counts the same as one set to nothing.
    explicit Wire(std::string name) : variable(std::move(name)) {
        if (const char* set = std::getenv(variable.c_str())) value = set;
    }
    std::string name() const { return variable + '=' + value; }
    bool asksForSimulation() const { return value.starts_with("sim:"); }
    void refuse(const std::string& reason) const { host::report(name() + ": " + reason); }
};

std::shared_ptr<sim::Instrument> instrument;  // none until something of it is asked for
std::set<std::string> simulatedLines;

template <typename Device>
std::shared_ptr<Device> simulated(Device sim::Instrument::*device) {
    if (!instrument) {
        host::Machine& machine = host::machine();
        instrument = std::make_shared<sim::Instrument>(std::random_device()(),
                                                       machine.universalTime() - machine.now());
    }
    // The pointer leads to one part but shares ownership of the whole instrument, which so lives
    // as long as any port holds a part.
    return {instrument, &(*instrument.*device)};
}

// A real device is not opened before Link, so it may be plugged in late.
void wireSerial(const Wire& wire, int base) {
    if (wire.value.empty()) {
        host::explainEmptySocket(base, wire.variable + ": not set, so nothing is wired to this port");
    } else if (!wire.asksForSimulation()) {
        host::plugSerialLine(base, std::make_shared<host::SerialDevice>(wire.value), wire.name());
    } else if (wire.value != "sim:box" && wire.value != "sim:gps") {
        wire.refuse("a serial port takes sim:box, sim:gps or a device");
    } else if (!simulatedLines.insert(wire.value).second) {
        // The insertion fails for a name already in the set, so each simulated line goes to one
        // port at most.
        wire.refuse("already wired to another port");
    } else if (wire.value == "sim:box") {
        host::plugSerialLine(base, simulated(&sim::Instrument::box), wire.name());
    } else {
        host::plugSerialLine(base, simulated(&sim::Instrument::gps), wire.name());
    }
}

void wireParallel(const Wire& wire) {
    if (wire.value.empty()) return;
    if (wire.value == "sim:camera") return host::plugParallelLine(simulated(&sim::Instrument::camera));
    if (wire.asksForSimulation()) return wire.refuse("the parallel port takes sim:camera or a device");

    const auto device = std::make_shared<host::ParallelDevice>();
    // Unlike a serial device, this one is opened at once, and is plugged in only if that succeeds.
    if (const host::Failure failure = device->open(wire.value)) return wire.refuse(*failure);
    host::plugParallelLine(device);
}

}  // namespace

bool wireInstruments() {
    for (int number = 1; const int base : host::kSerialAddresses) {
        wireSerial(Wire("PHOTOMETER_COMM" + std::to_string(number++)), base);
    }
    wireParallel(Wire("PHOTOMETER_LPT1"));
    return instrument != nullptr;
}

}  // namespace photometer::common
