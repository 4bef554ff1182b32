#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

namespace photometer::sim {

// The box's resident monitor, which writes and reads its memory and starts what was loaded there.
class Monitor {
public:
    struct Reply {
        std::string text;
        bool wroteMemory = false;
        bool startsProgram = false;
    };

    // The command is without its closing '/'. One that makes no sense is passed over.
    Reply obey(std::string_view command);

    std::array<std::uint8_t, 65536> memory{};
    // The bits of every cell that are stuck at 1, for a test of the verification.
    std::uint8_t stuckBits = 0;

private:
    Reply readNext();

    std::bitset<65536> loaded_;
    std::uint16_t address_ = 0;
};

}  // namespace photometer::sim
