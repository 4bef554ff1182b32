/*
 * Sends orders to the box and turns the byte that comes back into an answer. Most commands go
 * through sendCommand, which first takes in any 'y' still owed to an earlier finish or stop;
 * awaitByte then waits for one byte or the time-out.
 */
#include "link/commands.h"

#include "host/text.h"
#include "kit/countdown.h"
#include "kit/messages.h"
#include "link/box_run.h"
#include "link/records.h"

namespace photometer::link {
namespace {

// A 'y' that is still owed would pass for this command's answer.
void sendCommand(SerialPort* port, std::string_view command) {
    awaitOwedAnswers();
    SerialWrite(port, command);
}

// 0 when nothing came. A byte that is no answer may be the beginning of a record, which is not to be lost.
int awaitByte(int timeOut) {
    int byte = 0;
    kit::waitOnXtimer(timeOut, [&byte] { return (byte = PhotomAnswer(&photo)) != 0; });
    if (byte != 0 && byte != 'y' && byte != 'n') passToReader(static_cast<char>(byte));
    return byte;
}

}  // namespace

CommandAnswer awaitAnswer(int timeOut) {
    const int byte = awaitByte(timeOut);
    return byte == 'y' ? kDone : byte == 'n' ? kRefused : kUnanswered;
}

CommandAnswer _ComandU(int a, int b, int c, int d, int timeOut) {
    // Each argument must lie in 0 to 15 to stay a single digit; sendParameters sends "802Cu", its
    // 12 becoming C.
    sendCommand(&photo, host::format("%X%X%X%Xu", a, b, c, d));
    return awaitAnswer(timeOut);
}

CommandAnswer moveMotor(int motor, int position, int timeOut) {
    return _ComandU(kMove, motor, 0, position, timeOut);
}

CommandAnswer sendParameters() {
    return _ComandU(kParameters, 0, 2, 12, 5);
}

CommandAnswer ComandComm(SerialPort* port, std::string_view command, int timeOut) {
    if (!port->isOpen()) return kUnanswered;
    sendCommand(port, command);
    return awaitAnswer(timeOut);
}

int ComandI(std::span<const InstructionLine> rows) {
    // This start value makes an empty list count as done. A row answered by some other byte does
    // not stop the rows after it.
    int byte = 'y';
    for (const InstructionLine& row : rows) {
        sendCommand(&photo, row);
        byte = awaitByte(3);
        if (byte == 'n') return kRefused;
        if (byte == 0) return kUnanswered;
    }
    return byte == 'y' ? kDone : byte;
}

int ComandStartProgram(std::string_view command) {
    SerialWrite(&photo, command);
    // Two bytes are awaited: '@' first, then the outcome, which may take much longer. Any other
    // first byte is returned at once, and so is the 0 of silence.
    if (const int byte = awaitByte(5); byte != '@') return byte;
    const int byte = awaitByte(120);
    return byte == 'y' ? kDone : byte == 'n' ? kRefused : byte;
}

CommandAnswer reported(CommandAnswer answer, const char* unanswered, const char* refused) {
    if (answer != kDone) kit::Message(answer == kRefused ? refused : unanswered);
    return answer;
}

}  // namespace photometer::link
