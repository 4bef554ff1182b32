#include "desktop/dome.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "host/graphics.h"

namespace photometer::test {

// The window lies in the top left corner, and leaves the pointer room beside it.
constexpr int kDisplayWidth = 800;

Dome::Dome()
    : display({"Xvfb", "-displayfd", "1", "-screen", "0", "800x480x24", "-fbdir", ".", "-noreset"},
              "display") {
    eyes_.startGraphicsLibrary();
    eyes_.openScreen("");
    waitUntil([] { return contentsOf("display.out").ends_with('\n'); }, "the display");
    setenv("DISPLAY", (':' + linesOf("display.out").front()).c_str(), 1);
}

void Dome::launch(const std::string& name, const std::vector<std::string>& wiring) {
    // Nothing else of the environment, or a test could reach an instrument that is really there. The X and
    // sound libraries keep memory to the end, and share it among their threads in ways the sanitizers miss.
    std::vector<std::string> command{"env",
                                     "-i",
                                     "PATH=" PROGRAM_FOLDER,
                                     "DISPLAY=" + std::string(getenv("DISPLAY")),
                                     "ASAN_OPTIONS=detect_leaks=0",
                                     "TSAN_OPTIONS=halt_on_error=1:ignore_noninstrumented_modules=1"};
    command.insert(command.end(), wiring.begin(), wiring.end());
    command.push_back(name);
    program.emplace(command, "program");
}

void Dome::link() {
    click({120, 20});
    waitForText("Manual control");
    click({100, 40});
    waitForText("Baud rate");
    click({230, 155});
    waitForText("Link established");
    press({"alt+o"});
    waitForTextToGo("Baud rate");
    press({"Escape"});
    waitForTextToGo("Manual control");
}

void Dome::xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    EXPECT_EQ(Process(arguments, "xdotool").wait(), 0) << contentsOf("xdotool.err");
}

void Dome::press(const std::vector<std::string>& keys) {
    for (const std::string& name : keys) xdotool({"key", name, "sleep", "0.3"});
}

void Dome::click(kit::Point at) {
    xdotool({"mousemove", std::to_string(at.x), std::to_string(at.y), "sleep", "0.3", "click", "1"});
}

// Xvfb keeps its pixels at the end of this file, four bytes each. Only black is told from the rest.
void Dome::look() {
    const std::string frame = contentsOf("Xvfb_screen0");
    for (int y = 0; y < host::kScreenHeight; ++y) {
        const char* pixel = &frame.at(frame.size() - 4 * kDisplayWidth * (host::kScreenHeight - y));
        for (int x = 0; x < host::kScreenWidth; ++x, pixel += 4) {
            screen->line[y][x] = (pixel[0] | pixel[1] | pixel[2]) == 0 ? kit::kBlack : kit::kWhite;
        }
    }
}

void Dome::waitUntil(const std::function<bool()>& condition, const std::string& what) {
    const auto end = std::chrono::steady_clock::now() + 60s;
    for (; !condition(); std::this_thread::sleep_for(100ms)) {
        if (std::chrono::steady_clock::now() < end) continue;
        saveScreen("screen.bmp");
        ADD_FAILURE() << "Waited in vain for " << what << " in " << folder.keep() << '\n'
                      << contentsOf("program.err");
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    }
}

void Dome::waitForText(const std::string& text, kit::Rect within) {
    waitUntil([&] { return look(), findText(text, within).has_value(); }, '"' + text + '"');
}

void Dome::waitForTextToGo(const std::string& text) {
    waitUntil([&] { return look(), !findText(text); }, '"' + text + "\" to go");
}

int Dome::waitForExit() {
    waitUntil([this] { return program->exitStatus().has_value(); }, "the program to end");
    return program->wait();
}

}  // namespace photometer::test
