/*
 * Lets the user choose port, IRQ and speed for a serial port, and links or unlinks it. The fields
 * hold a choice while the dialog is open, memoryP from one opening to the next, and the settings
 * file from one run to the next. Link opens the port with what the fields show, saved or not; OK
 * copies the fields to memoryP, and SaveInFileP() writes that out. CommSetting() sets
 * commport_number first, because the buttons and the functions around memoryP find their port by
 * it.
 */
#include "link/port_dialog.h"

#include "host/clock.h"
#include "host/console.h"
#include "host/files.h"
#include "host/ports.h"
#include "host/text.h"
#include "kit/dialog.h"
#include "link/records.h"
#include "link/variant.h"

namespace photometer::link {
namespace {

using namespace kit;
using namespace std::chrono_literals;

constexpr auto kTimeToRead = 500ms;  // a text in the status line

constexpr std::array portList{"COMM1", "COMM2", "COMM3", "COMM4", "COMM5", "COMM6", "COMM7"};
constexpr std::array Portnum = host::kSerialAddresses;
constexpr std::array irqList{"3", "4", "5", "9", "10", "11", "12", "15"};
constexpr std::array speedList{"2400", "4800", "9600", "19200", "38400", "57600", "115200"};
// What 115200 is divided by, in the order of speedList: the third speed is 115200 / 12 = 9600. A
// speed added to one list needs its entry in the other.
constexpr std::array BAUD{48, 24, 12, 6, 3, 2, 1};

enum Setting { kPort, kIrq, kSpeed, kSettings };
constexpr std::span<const char* const> kChoices[kSettings] = {portList, irqList, speedList};

// The positions in those lists, as OK last left them.
std::array<std::array<int, kSettings>, kPorts> memoryP{};
PortNumber commport_number = kPhotometerPort;

Window output_plate2 = plate({180, 60, 380, 225});
Window output_36{.bevel = 1, .area = {285, 70, 355, 90}, .centred = true};    // port
Window output_37{.bevel = 1, .area = {285, 95, 355, 115}, .centred = true};   // IRQ
Window output_38{.bevel = 1, .area = {285, 120, 355, 140}, .centred = true};  // speed
Window output_39{.bevel = 1, .area = {185, 170, 375, 190}};                   // status line
Window* const wp[] = {&output_plate2, &output_36, &output_37, &output_38, &output_39};

Window* fieldOf(int setting) {
    // Relies on wp listing the plate first and then the fields in the order of Setting.
    return wp[1 + setting];
}

void choose(int setting, int position) {
    fieldOf(setting)->index = wrapped(position, static_cast<int>(kChoices[setting].size()));
    // Drawing also sets the text from which openPort() reads the IRQ.
    text_in_window(kChoices[setting][fieldOf(setting)->index], fieldOf(setting));
}

void LoadFromMemory() {
    for (int setting = 0; setting < kSettings; ++setting) choose(setting, memoryP[commport_number][setting]);
}

void SaveInMemory() {
    for (int setting = 0; setting < kSettings; ++setting)
        memoryP[commport_number][setting] = fieldOf(setting)->index;
}

void showStatus(const Text& text) {
    text_in_window(text, &output_39);
}

void closePort(SerialPort* port) {
    Close_Serial(port);
    SetOldIntrpHandler(port);
}

// With the settings that the fields show. Returns the text for the status line.
const char* openPort(SerialPort* port) {
    const int base = Portnum[output_36.index];
    // Read from the text because the list has gaps: position 3 is IRQ 9.
    const int irq = host::toInt(output_37.text);
    // The receiver talks all night, and only the monitor listens, to the newest.
    const auto backlog = port == &gps ? host::Backlog::kNewestOnly : host::Backlog::kKeptWhole;
    const int type = host::connectUart(base, irq, backlog) ? uart_detect_type(base) : kNoUart;
    if (type == kNoUart) {
        host::bell();
        return "No port found";
    }
    showStatus(host::format("Uart %s", UartType[type + 1]));
    host::pause(kTimeToRead);

    using namespace host::uart;
    // The calls below get nothing but the port, so its settings must be in place first.
    port->base = base;
    port->divisor = BAUD[output_38.index];
    port->fifoControl =
        type >= kFirstTypeWithFifo ? kFifoOn | kClearReceiver | kClearTransmitter | kTriggerAt14 : 0;
    port->irq = irq;
    SetSerialPort(port);
    SetNewIntrpHandler(port);
    ResetSerial(port);
    // The callback comes last, when the port is set up. A result of 0 is a failure, and the port
    // is closed again so that Link can be tried anew.
    if (LinkCallBack(port) != 0) return "Link established";
    closePort(port);
    return "No conections";
}

int ChangeSetting(Button* button) {
    const Pressed look{*button};
    // The button's index says which setting it belongs to, its value how far to go.
    choose(button->index, fieldOf(button->index)->index + button->value);
    return 1;
}

int LinkButton(Button* button) {
    const Pressed look{*button};
    SerialPort* port = commport[commport_number];
    showStatus(host::format("%x", port->base));
    host::pause(kTimeToRead);
    // A port that is already open is left as it is, so changed settings take effect only after
    // Unlink.
    showStatus(port->isOpen() ? "Port ready" : openPort(port));
    return 1;
}

int UnlinkButton(Button* button) {
    const Pressed look{*button};
    SerialPort* port = commport[commport_number];
    showStatus(port->isOpen() ? "Disconected" : "not opend");
    // Has to come before closePort(), while the port can still be read.
    if (port == &photo) takeWaitingRecords();
    if (port->isOpen()) closePort(port);
    host::pause(kTimeToRead);
    return 1;
}

int OKButtonP(Button* button) {
    // Cancel alone leaves memoryP as it was, but does not undo a link.
    SaveInMemory();
    return CancelButton(button);
}

Stepper key_27_28({.at = {355, 70}, .upGlyph = TrianglUp, .index = kPort, .callback = ChangeSetting});
Stepper key_29_30({.at = {355, 95}, .upGlyph = TrianglUp, .index = kIrq, .callback = ChangeSetting});
Stepper key_31_32({.at = {355, 120}, .upGlyph = TrianglUp, .index = kSpeed, .callback = ChangeSetting});
Button key_33{.hotKey = charKey('l'), .area = {185, 145, 275, 165}, .label = "Link", .callback = LinkButton};
Button key_34{
    .hotKey = charKey('u'), .area = {285, 145, 375, 165}, .label = "Unlink", .callback = UnlinkButton};
Button key_35{.hotKey = altKey('o'), .area = {215, 195, 275, 215}, .label = "OK", .callback = OKButtonP};
Button key_36 = cancelButton({285, 195, 345, 215});

Button* const bp[] = {&key_27_28.up,   &key_27_28.down, &key_29_30.up, &key_29_30.down, &key_31_32.up,
                      &key_31_32.down, &key_33,         &key_34,       &key_35,         &key_36};
const Label plate_text2[] = {{{190, 75}, "Port"}, {{190, 100}, variant.texts.irq}, {{190, 125}, "Baud rate"}};

bool cannotOpenSettings() {
    // The result is false every time, so that callers can return it as their own.
    host::print("can't open file CPELSIN.INI");
    host::waitForConsoleKey();
    return false;
}

}  // namespace

void CommSetting(PortNumber number) {
    commport_number = number;
    const OpenDialog dialog({wp, bp, plate_text2});
    LoadFromMemory();
    showStatus(commport[number]->status);
    dialog.run();
    // Kept with the port, so that the next opening shows how this one ended.
    commport[number]->status = output_39.text.str();
}

void UnlinkAtExit() {
    for (SerialPort* port : commport) {
        if (port->isOpen()) closePort(port);
    }
}

bool LoadFromFileP() {
    const auto contents = host::readFile(kSettingsFile);
    if (!contents) return cannotOpenSettings();
    const auto numbers = host::words(*contents);
    // The file holds positions in the lists, three for each port, and not the values: number 4,
    // counted from 0, goes to memoryP[1][1], the second port's IRQ. A shorter file leaves the rest
    // unchanged.
    for (int i = 0; i < std::min<int>(kPorts * int{kSettings}, std::ssize(numbers)); ++i) {
        const auto position = host::leadingInt(numbers[i]);
        // A word that is not a number ends the reading, and what came before it stays.
        if (!position) break;
        const bool listed = *position >= 0 && *position < std::ssize(kChoices[i % kSettings]);
        memoryP[i / kSettings][i % kSettings] = listed ? *position : 0;
    }
    return true;
}

bool SaveInFileP() {
    std::string contents;
    for (const auto& port : memoryP) {
        // One line for each number, in the order in which LoadFromFileP() reads them.
        for (const int position : port) contents += host::format("%d\n", position);
    }
    return host::replaceFile(kSettingsFile, contents) || cannotOpenSettings();
}

}  // namespace photometer::link
