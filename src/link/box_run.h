#pragma once

#include "link/commands.h"

// The box's side of a run: whether it counts, and which order to finish or stop still waits for its 'y'. The
// rest of the program reads these, and says what happened through the transitions below, which alone change
// them.
namespace photometer::link {

extern const bool& job;       // a run is active at the box
extern const bool& qCommand;  // the user's "q" or "s" waits for its 'y', which ends the run
extern const bool& restart;   // an interruption has ended, and the run is to go on

// The box answered the order to count. After silence the run counts as active, so that records which come
// are kept.
void countingBegan(CommandAnswer answer);

// The user asks the run to finish: "q", also when a stop rule has asked, as its "q" may have been lost.
void finishAsked();
// The user stops the run: "s", in place of any finish that was asked. False when no run was active, and
// nothing was sent.
bool stopAsked();
// A stop rule asks the box to finish the series: a second's tone of this pitch, and "q". Nothing while an
// order to finish or stop waits for its 'y', so that the rule, met again meanwhile, asks only once.
void ruleAskedFinish(int hertz);
// True, once, when the 'y' to a stop rule's "q" has come.
bool takeSeriesEnd();

enum class Answered { kNoOrder, kRunEnds, kSeriesEnds };
// The record reader met a 'y'. To the user's "q" or "s" it ends the run; to a stop rule's "q" it ends the
// series.
Answered answerCame();

// The program ends the run without the box's word: its start failed, the user reset it or began anew, or its
// last series is over.
void runGivenUp();
// A break threw the box back into its monitor: no run, and no answer owed.
void boxWasReset();
// The box reports the end of an interruption: an active run is to go on ...
void interruptionEnded();
// ... and the program takes that up.
void restartTaken();

// Before GO begins or continues a run: takes in the answers still owed, and forgets the orders they answer.
void startAsked();
// Before a command is sent, whose answer an owed 'y' would pass for: takes in what is waiting, up to the 'y'
// of every order to finish or stop.
void awaitOwedAnswers();

}  // namespace photometer::link
