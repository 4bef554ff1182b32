#include "host/desktop.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "host/clock.h"
#include "host/display_loss.h"
#include "host/graphics.h"
#include "host/leaving.h"

namespace photometer::host {
namespace {

// The square wave is played faster or slower for other pitches.
constexpr int kWaveHertz = 1000;
constexpr int kSamplesPerWave = 44;
constexpr int kWavesPerLoop = 100;

void onSignal(int number) {
    askToLeave(number);
    giveUpDisplaySoon();
}

// The graphics library sends SIGTERM for its emergency keys.
void catchSignals() {
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, onSignal);
    if (std::signal(SIGHUP, SIG_IGN) != SIG_IGN) std::signal(SIGHUP, onSignal);  // nohup has its way
    // These would end a night for a write that can simply fail.
    for (const int number : {SIGPIPE, SIGXFSZ}) std::signal(number, SIG_IGN);
}

// The library hands keys over in bursts, and the programs keep only the last key of a pass. So each key is
// held back until the one before has had a pass to itself.
void postSpaced(KeyCode code) {
    constexpr Duration kSpacing = 4 * kPollingInterval;
    static Duration lastDue;
    lastDue = std::max(now(), lastDue + kSpacing);
    postKey(code, lastDue);
}

// The modifiers must be taken here: by the time the program reads the key, they may have changed.
// The public `key_shifts` is one event old, and still holds an Alt that was released in another window.
int onKey(int character, int* scanCode) {
    if (const KeyCode code = translateKey(*scanCode, character, _key_shifts)) postSpaced(code);
    *scanCode = 0;  // with no character either, this keeps the key out of the library's own buffer
    return 0;
}

// The sound libraries complain at length on the error stream about a machine without a sound device.
bool installSoundQuietly() {
    const int errorStream = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    const bool installed = install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr) == 0;
    dup2(errorStream, STDERR_FILENO);
    close(nowhere);
    close(errorStream);
    return installed && digi_driver->id != DIGI_NONE;
}

SAMPLE* makeSquareWave() {
    constexpr int kLength = kSamplesPerWave * kWavesPerLoop;
    SAMPLE* wave = create_sample(8, FALSE, kWaveHertz * kSamplesPerWave, kLength);
    for (int i = 0; wave != nullptr && i < kLength; ++i) {
        static_cast<unsigned char*>(wave->data)[i] = i % kSamplesPerWave < kSamplesPerWave / 2 ? 0xC0 : 0x40;
    }
    return wave;
}

std::string libraryError(const char* otherwise) {
    return allegro_error[0] != '\0' ? allegro_error : otherwise;
}

}  // namespace

Desktop::Desktop() {
    runOn(*this);
    catchSignals();
    deviceThread_.emplace();
}

Desktop::~Desktop() {
    deviceThread_.reset();
    closeScreen();
}

Duration Desktop::now() {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start_);
}

std::chrono::system_clock::time_point Desktop::universalTime() {
    return std::chrono::system_clock::now();
}

void Desktop::sleep(Duration atMost) {
    if (atMost <= Duration::zero()) return;
    std::unique_lock lock(sleepLock_);
    alarm_.wait_for(lock, atMost, [this] { return std::exchange(woken_, false); });
}

void Desktop::wake() {
    {
        const std::lock_guard lock(sleepLock_);
        woken_ = true;
    }
    alarm_.notify_one();
}

void Desktop::everySecond(void (*handler)()) {
    install_int_ex(handler, SECS_TO_TIMER(1));
}

void Desktop::linesChanged() {
    deviceThread_->nudge();
}

Failure Desktop::startGraphicsLibrary() {
    set_uformat(U_ASCII);
    const bool started = install_allegro(SYSTEM_XWINDOWS, &errno, nullptr) == 0;
    catchSignals();  // the library has put in handlers of its own
    if (!started) return "No display: cannot open a window. Is DISPLAY set?";

    keyboard_ucallback = onKey;
    three_finger_flag = TRUE;
    if (install_keyboard() != 0 || install_timer() != 0) return libraryError("No keyboard or timer");
    if (installSoundQuietly()) squareWave_ = makeSquareWave();
    std::setlocale(LC_NUMERIC, "C");  // the files have decimal points, whatever a library has chosen
    return std::nullopt;
}

Failure Desktop::openScreen(const std::string& title) {
    set_color_depth(8);
    set_window_title(title.c_str());
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, kScreenWidth, kScreenHeight, 0, 0) != 0) {
        return libraryError("Cannot open a window");
    }
    set_display_switch_mode(SWITCH_BACKGROUND);
    set_close_button_callback(askToClose);
    catchDisplayLoss();
    return std::nullopt;
}

void Desktop::closeScreen() {
    if (system_driver == nullptr) return;
    destroy_sample(std::exchange(squareWave_, nullptr));
    hasMouse_ = false;
    allegro_exit();
}

Failure Desktop::installMouse(void (*hook)(int flags)) {
    if (install_mouse() <= 0) return libraryError("No mouse");
    hasMouse_ = true;
    mouse_callback = hook;
    // Only the display's own pointer can really be moved, as closing a dialog does.
    enable_hardware_cursor();
    show_mouse(screen);
    return std::nullopt;
}

Pointer Desktop::pointer() {
    return {mouse_x, mouse_y, (mouse_b & 1) != 0, mouse_on_screen() != 0};
}

void Desktop::movePointer(int x, int y) {
    position_mouse(x, y);
}

// The library leaves a pointer alone that the display draws itself, which spares its flicker.
void Desktop::showPointer(bool shown) {
    if (hasMouse_) shown ? unscare_mouse() : scare_mouse();
}

void Desktop::recolourPointer() {
    if (hasMouse_) set_mouse_sprite(nullptr);
}

void Desktop::sound(int hertz) {
    constexpr int kFullVolume = 255;
    constexpr int kCentre = 128;
    constexpr int kOwnPitch = 1000;
    if (squareWave_ == nullptr) return;
    stop_sample(squareWave_);
    if (hertz > 0) play_sample(squareWave_, kFullVolume, kCentre, kOwnPitch * hertz / kWaveHertz, TRUE);
}

void Desktop::print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

void Desktop::printError(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void Desktop::waitForConsoleKey() {
    termios before{};
    if (tcgetattr(STDIN_FILENO, &before) != 0) return;
    termios keyByKey = before;
    keyByKey.c_lflag &= ~(ICANON | ECHO);
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &keyByKey);
    pollfd terminal{STDIN_FILENO, POLLIN, 0};
    poll(&terminal, 1, -1);  // a signal ends the wait too
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &before);
}

void Desktop::quit(int status) {
    // Only now, with the counts on the disk: the terminal may have gone silent too.
    if (leftForLostDisplay()) printError("The display is lost\n");
    std::_Exit(status);
}

}  // namespace photometer::host
