#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop/process.h"
#include "support/folder.h"
#include "support/screen_reader.h"
#include "support/virtual_machine.h"

namespace photometer::test {

// A real program on an X display of its own, with real keys, clicks and time, in a copy of starter/. When
// something that is waited for does not come, the test ends there and leaves its folder.
class Dome : public testing::Test {
protected:
    Dome();

    // The wiring is "VARIABLE=value" for each.
    void launch(const std::string& name, const std::vector<std::string>& wiring);
    void link();

    void xdotool(std::vector<std::string> arguments);
    // By their X names. Each is given time to be taken.
    void press(const std::vector<std::string>& keys);
    void click(kit::Point at);

    void waitUntil(const std::function<bool()>& condition, const std::string& what);
    void waitForText(const std::string& text, kit::Rect within = kWholeScreen);
    void waitForTextToGo(const std::string& text);
    int waitForExit();

    ObservingFolder folder;

private:
    // Copies the display into the screen in memory, where texts can be looked for.
    void look();

    VirtualMachine eyes_{{}};

protected:
    Process display;
    std::optional<Process> program;
};

}  // namespace photometer::test
