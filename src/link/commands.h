#pragma once

#include <span>
#include <string>
#include <string_view>

#include "link/serial_port.h"

// Orders to the interface box. Time-outs are seconds of the X countdown; while a sender waits, nothing
// else runs.
namespace photometer::link {

// Any byte but 'y' or 'n' ends the wait too, and counts as no answer.
enum CommandAnswer { kUnanswered = -1, kRefused = 0, kDone = 1 };

// The first digit of a U-command ...
enum Action { kMove = 0, kPrepare = 1, kInitialise = 5, kParameters = 8, kFormat = 9 };
// ... and the second one of kMove and kPrepare.
enum Motor { kFilterWheelA, kFilterWheelB, kApertureWheelA, kApertureWheelB, kPrism };

// Four hexadecimal digits and 'u'.
CommandAnswer _ComandU(int a, int b, int c, int d, int timeOut);
CommandAnswer moveMotor(int motor, int position, int timeOut);
// Due after every start of the box's program.
CommandAnswer sendParameters();

// Sends nothing when the port is closed.
CommandAnswer ComandComm(SerialPort* port, std::string_view command, int timeOut);

// One step of the observing cycle: 19 characters, the last an 'i'.
using InstructionLine = std::string;
// Stops at a row that is refused or unanswered. Returns a CommandAnswer, or the other byte that answered
// the last row.
int ComandI(std::span<const InstructionLine> rows);

// Starts the box's program from its monitor. Anything but 0 counts as started.
int ComandStartProgram(std::string_view command = "J8000/");

CommandAnswer awaitAnswer(int timeOut);

// Toasts the text for a missing or a refusing answer, and hands the answer on.
CommandAnswer reported(CommandAnswer answer, const char* unanswered, const char* refused);

}  // namespace photometer::link
