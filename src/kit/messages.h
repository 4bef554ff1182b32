#pragma once

#include <array>
#include <string>

#include "kit/widgets.h"

// The three ways of telling the user something: the message box, the toast and the wait plate.
namespace photometer::kit {

struct ButtonSet {
    struct Choice {
        const char* label = nullptr;
        KeyCode hotKey = 0;
    };
    std::array<Choice, 3> choices;
    int timeOut = 30;  // seconds until the box closes by itself; 0 is never
};

// What MessageBoX returns: the position of the button that was chosen. "Continue", "Restore" and "OK" are
// a yes, their neighbours a no.
enum Answer { kNoAnswer = -1, kYes = 0, kNo = 1, kCancel = 2 };

namespace choice {
inline constexpr ButtonSet::Choice yes{"Yes", charKey('y')};
inline constexpr ButtonSet::Choice no{"No", charKey('n')};
inline constexpr ButtonSet::Choice cancel{"Cancel", charKey('c')};
}  // namespace choice

inline constexpr ButtonSet MSQ1{{choice::yes, choice::no}};                      // a new run
inline constexpr ButtonSet MSQ2{{{{"Restore", charKey('r')}, choice::cancel}}};  // a broken run
inline constexpr ButtonSet MSQ3{{choice::yes, choice::no}};                      // confirmations
inline constinit ButtonSet MSQ4{{choice::cancel}};  // status records set its time-out
inline constexpr ButtonSet MSQ5{{choice::cancel}};  // no link
inline constexpr ButtonSet MSQ6{{{{"Continue", charKey('c')}, {"Abort", charKey('a')}}}};
inline constexpr ButtonSet MSQ7{{choice::cancel}};                               // nothing to save
inline constexpr ButtonSet MSQ8{{choice::yes, choice::no, choice::cancel}};      // the save question
inline constexpr ButtonSet MSQ9{{choice::yes, choice::no}, 60};                  // discarding data
inline constexpr ButtonSet MSQ10{{{{"OK", charKey('o')}, choice::cancel}}, 60};  // overwriting a file

// Modal, and so it clears goPlate1.
Answer MessageBoX(const std::string& line1, const std::string& line2, const std::string& line3,
                  const ButtonSet& set);
Answer askAreYouSure(const ButtonSet& set = MSQ3);

// The toast, which holds the program for two seconds of the X countdown.
void Message(const std::string& text);

// The wait plate stays while the program goes on. A second one is not shown.
extern bool wait_on;
void PutMessage(const char* text);
void DeleteMessage();

// Double beeps.
void BellBell(int count);

}  // namespace photometer::kit
