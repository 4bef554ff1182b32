// The serial driver on a real device, with the device thread running.

#include "host/serial_device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <termios.h>

#include <thread>

#include "desktop/pseudo_terminal.h"
#include "host/clock.h"
#include "host/desktop.h"
#include "host/ports.h"
#include "link/serial_port.h"

namespace photometer::test {
namespace {

using namespace std::chrono_literals;
using link::photo;
using testing::HasSubstr;

// The tests work through the link layer's calls on the global photo, with the device plugged in at
// kBase.
class SerialCable : public testing::Test {
protected:
    SerialCable() {
        host::plugSerialLine(kBase, device, "the cable");
        photo.base = kBase;
        photo.divisor = 1;
        photo.irq = 4;
        EXPECT_TRUE(host::connectUart(kBase, photo.irq));
        link::SetSerialPort(&photo);
        link::SetNewIntrpHandler(&photo);
        link::ResetSerial(&photo);
    }

    ~SerialCable() override {
        link::Close_Serial(&photo);
        link::SetOldIntrpHandler(&photo);
    }

    int descriptor() const {
        // The guard is held until the descriptor has been read, as the device thread runs
        // alongside.
        const host::InterruptsOff off;
        return device->descriptor();
    }

    static constexpr int kBase = host::kSerialAddresses[0];
    // Members are built in this order: device takes its path from cable, so cable must stay above
    // it.
    host::Desktop desktop;
    PseudoTerminal cable;
    std::shared_ptr<host::SerialDevice> device = std::make_shared<host::SerialDevice>(cable.device());
};

TEST_F(SerialCable, IsRawAtTheChosenSpeedAndLocked) {
    termios settings{};
    tcgetattr(descriptor(), &settings);
    // A PC's UART runs at 115200 / divisor, so the divisor of 1 gives B115200.
    EXPECT_EQ(cfgetospeed(&settings), B115200);
    EXPECT_EQ(settings.c_cflag & (CSIZE | PARENB | CSTOPB | CRTSCTS), CS8);

    // A terminal that processes its output may turn \n into \r\n; these four bytes must come out
    // unchanged.
    link::SerialWrite(&photo, "a\n");
    link::SerialWrite(&photo, "\r\x03");
    std::string heard;
    EXPECT_TRUE(host::waitUntil([&] { return (heard += cable.receive()) == "a\n\r\x03"; }, 10s));

    // If open() gives no message, value_or makes it an empty text, which fails the match.
    EXPECT_THAT(host::SerialDevice(cable.device()).open().value_or(""), HasSubstr("busy"));
}

TEST_F(SerialCable, LosesNoByteWhileNobodyReadsNorWhileBothEndsAreBusy) {
    std::string flood;
    // The bytes run from 1 to 251 and leave out 0, which PhotomAnswer returns when nothing waits
    // and which ends the loop below.
    for (int i = 0; i < 10 * photo.size(); ++i) flood += static_cast<char>(1 + i % 251);
    cable.send(flood);  // far more than the ring and the kernel hold
    const std::jthread more([&] { cable.send(flood); });

    std::string taken;
    host::waitUntil(
        [&] {
            while (const int byte = link::PhotomAnswer(&photo)) taken += static_cast<char>(byte);
            return taken.size() == 2 * flood.size();
        },
        60s);
    // Compared inside EXPECT_TRUE so that a failure prints the count and not both long strings.
    EXPECT_TRUE(taken == flood + flood) << taken.size() << " bytes came";
}

TEST_F(SerialCable, UnpluggedBecomesASilentLineThatIsNoLongerWatched) {
    cable.unplug();
    // The loss is noticed on the device thread, hence the wait before the line is used.
    EXPECT_TRUE(host::waitUntil([] { return host::lineWatch().descriptors.empty(); }, 10s));
    link::SerialWrite(&photo, "00l");
    EXPECT_EQ(link::PhotomAnswer(&photo), 0);
}

}  // namespace
}  // namespace photometer::test
