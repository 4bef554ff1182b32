#include "link/box_run.h"

#include "host/clock.h"
#include "host/console.h"
#include "link/records.h"
#include "link/serial_port.h"

namespace photometer::link {
namespace {

// The 'y' to an order to finish or stop ends a run, and the records before it belong to that run; a command
// sent before it came would take it for its own answer. One that has not come within this is taken to be
// lost, so that a box which missed the order holds the program up no longer.
constexpr auto kOwedAnswerPatience = std::chrono::seconds(2);

bool active = false;
bool finishing = false;
bool ruleFinishing = false;
bool seriesEnded = false;
bool interruptionOver = false;
int answersOwed = 0;  // one 'y' for each "q" and "s" that was sent, whether or not the run still waits for it

// One character, whose 'y' comes later, to the record reader.
void order(std::string_view command) {
    SerialWrite(&photo, command);
    ++answersOwed;
}

void takeInOwedAnswers() {
    const auto settled = [] {
        takeWaitingRecords();
        return answersOwed == 0;
    };
    host::waitUntil(settled, kOwedAnswerPatience);
    answersOwed = 0;
}

}  // namespace

const bool& job = active;
const bool& qCommand = finishing;
const bool& restart = interruptionOver;

void countingBegan(CommandAnswer answer) {
    active = answer != kRefused;
}

void finishAsked() {
    order("q");
    finishing = true;
}

bool stopAsked() {
    finishing = ruleFinishing = seriesEnded = false;
    if (!active) return false;
    order("s");
    finishing = true;
    return true;
}

void ruleAskedFinish(int hertz) {
    if (finishing || ruleFinishing) return;
    host::tone(hertz, 1000);
    order("q");
    ruleFinishing = true;
}

bool takeSeriesEnd() {
    if (!seriesEnded) return false;
    seriesEnded = ruleFinishing = false;
    return true;
}

Answered answerCame() {
    if (answersOwed > 0) --answersOwed;
    if (finishing) {
        active = finishing = false;
        return Answered::kRunEnds;
    }
    if (!ruleFinishing) return Answered::kNoOrder;
    seriesEnded = true;
    return Answered::kSeriesEnds;
}

void runGivenUp() {
    active = false;
}

void boxWasReset() {
    active = finishing = ruleFinishing = seriesEnded = false;
    answersOwed = 0;
}

void interruptionEnded() {
    interruptionOver = active;
}

void restartTaken() {
    interruptionOver = false;
}

void startAsked() {
    takeInOwedAnswers();
    finishing = ruleFinishing = seriesEnded = false;
}

void awaitOwedAnswers() {
    if (answersOwed > 0) takeInOwedAnswers();
}

}  // namespace photometer::link
