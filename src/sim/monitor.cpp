/*
 * Obeys one command at a time on a memory of 65536 bytes. Reads and writes share an address that
 * moves on after each byte and wraps from FFFF to 0.
 */
#include "sim/monitor.h"

#include "sim/digits.h"

namespace photometer::sim {

Monitor::Reply Monitor::readNext() {
    return {toHex(memory[address_++], 2)};
}

Monitor::Reply Monitor::obey(std::string_view command) {
    if (command.empty() || command == "L") return readNext();
    // Two digits are a byte to store; marking the cell as loaded lets J start there.
    if (const auto byte = command.size() == 2 ? fromHex(command) : std::nullopt) {
        loaded_.set(address_);
        memory[address_++] = static_cast<std::uint8_t>(*byte | stuckBits);
        return {.text = "", .wroteMemory = true};
    }

    const auto address = command.size() == 5 ? fromHex(command.substr(1)) : std::nullopt;
    if (!address) return {};
    // The address is set before the letter is looked at, so an unknown letter moves it too.
    address_ = static_cast<std::uint16_t>(*address);
    if (command.front() == 'L') return readNext();
    if (command.front() != 'J') return {};
    return {.text = loaded_[address_] ? "@y" : "@n", .startsProgram = loaded_[address_]};
}

}  // namespace photometer::sim
