/*
 * Steps a simulated box and GPS receiver through time that passes only in wait(), and collects
 * each exposure that the box reports. The box and gps members refer into the instrument of the
 * same object and the callback holds its address, so a Bench must not be copied.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/instrument.h"

namespace photometer::sim {

using namespace std::chrono_literals;
using testing::ElementsAre;

using Table = std::vector<std::string>;

// The simulated instrument with no program in front of it, from 23:59:58.3 UTC on 15 March 2024.
struct Bench {
    explicit Bench(std::uint32_t seed = 1)
        : instrument(seed, std::chrono::sys_days(2024y / 3 / 15) + 23h + 59min + 58300ms) {
        box.open();
        box.setSpeed(115200);
        box.onRecord = [this](const Box::Exposure& exposure, std::string&) { sent.push_back(exposure); };
    }

    // Both return what the box has said meanwhile.
    std::string wait(Duration length) {
        now += length;
        gps.advanceTo(now);
        box.advanceTo(now);
        return box.receive();
    }
    std::string ask(std::string_view command, Duration patience = 10ms) {
        // Nothing is answered before time passes, so the patience has to cover the line and the
        // work.
        box.send(command);
        return wait(patience);
    }

    void reset() {
        // This ends the running program but loads none: J8000/ starts it again.
        box.setBreak(true);
        wait(2s);
        box.setBreak(false);
    }
    void upload() { ASSERT_EQ(ask("M8000/00/J8000/"), "@y"); }
    void program(const Table& table) {
        for (const std::string& row : table) ASSERT_EQ(ask(row), "y") << row;
    }

    Instrument instrument;
    Box& box = instrument.box;
    Gps& gps = instrument.gps;
    Duration now{};
    std::vector<Box::Exposure> sent;
};

}  // namespace photometer::sim
