/*
 * Exercises the serial driver against a simulated UART and cable, without the program around it.
 * Bytes put on the cable pass through the port's receive ring to PhotomAnswer, and SerialWrite
 * sends bytes the other way. The tests cover the chip's registers, two ports side by side, a full
 * ring and a blocked line.
 */
#include "cable.h"

namespace photometer::test {
namespace {

using link::photo;
using link::PhotomAnswer;
using link::SerialWrite;

using SerialDriver = OnCable;

std::string drain(link::SerialPort& port) {
    // Goes by the number waiting, since PhotomAnswer returns 0 both for a NUL and for an empty
    // ring.
    std::string bytes;
    while (port.waiting > 0) bytes += static_cast<char>(PhotomAnswer(&port));
    return bytes;
}

TEST_F(SerialDriver, DetectsAndProgramsTheUart) {
    EXPECT_EQ(cable.baud, 38400);
    // In the UART's registers, 1 enables the interrupt for received data, 8 is OUT2, which lets
    // the interrupt through on a PC, and 3 means eight data bits, no parity and one stop bit.
    EXPECT_EQ(host::inportb(0x3E8 + 1), 1);
    EXPECT_EQ(host::inportb(0x3E8 + 4), 8);
    EXPECT_EQ(link::uart_detect_type(0x3E8), 5);
    EXPECT_EQ(host::inportb(0x3E8 + 3), 3) << "detection leaves the line control as it was";
    EXPECT_EQ(link::uart_detect_type(0x2E0), -1);
}

TEST_F(SerialDriver, BytesAreSignedAndANulLooksLikeNothing) {
    EXPECT_EQ(PhotomAnswer(&photo), 0);
    arrive({'a', '\0', '\xFF'});
    for (const int expected : {int{'a'}, 0, -1, 0}) EXPECT_EQ(PhotomAnswer(&photo), expected);
}

TEST_F(SerialDriver, TwoPortsShareAnIrqAndOneOutlivesTheOther) {
    const auto second = connect(link::gps, 0x2E8, 9);
    second->incoming = "sky";
    arrive("box");
    EXPECT_EQ(drain(photo), "box");

    disconnect(photo);
    second->incoming = " still";
    // A write to a closed port is dropped without holding up the other port.
    SerialWrite(&photo, "lost");
    wait(1ms);
    EXPECT_EQ(drain(link::gps), "sky still");
    EXPECT_EQ(written(), "");
}

TEST_F(SerialDriver, AFullRingHoldsBytesBackUntilTheyAreReadOrReset) {
    std::string flood;
    // Counting numbers make a lost, doubled or swapped byte visible, and 80000 bytes are more than
    // two rings full.
    for (int i = 0; flood.size() < 80000; ++i) flood += std::to_string(i) + ' ';
    arrive(flood);
    EXPECT_EQ(photo.waiting, 32768);
    EXPECT_TRUE(drain(photo) == flood);

    arrive(flood);
    // The reset must drop the ring's content and also the bytes held back behind it.
    link::ResetSerial(&photo);
    arrive("fresh");
    EXPECT_EQ(drain(photo), "fresh");
}

TEST_F(SerialDriver, AWriteWaitsTwoSecondsForTheOneBeforeAndNeverTearsIt) {
    const std::string first(40, 'a');
    cable.jammed = true;
    SerialWrite(&photo, first);
    // The jammed line keeps the first text unsent, so this one is abandoned after two seconds and
    // no part of it may turn up later.
    EXPECT_NEAR(timeOf([] { SerialWrite(&photo, "given up"); }) / 1ms, 2000, 10);

    cable.jammed = false;
    SerialWrite(&photo, "next");
    EXPECT_EQ(written(), first + "next");
}

}  // namespace
}  // namespace photometer::test
