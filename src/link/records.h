#pragma once

#include "link/data_group.h"

// The record reader: from the bytes of the interface port to counts, statuses and times.
namespace photometer::link {

// Reads what is waiting, and stores or decodes each record that is complete. With a `buffer` it stops after
// one counter record, copies it there and returns true.
bool SerialReadData_sim(DataGroup* buffer = nullptr);

// Takes in all that a run has sent so far. Records wait unread behind a menu or a dialog, so this comes
// before anything that would save the run without them or throw them away. It does not ask whether a run is
// active: a box that has missed its order to stop counts on.
void takeWaitingRecords();

// For a byte that someone else has taken from the ring and has no use for: it may belong to a record.
void passToReader(char byte);
// The box was reset, so the record that was begun will not be finished.
void forgetPartialRecord();

}  // namespace photometer::link
