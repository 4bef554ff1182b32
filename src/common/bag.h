#pragma once

#include <functional>
#include <string>

#include "host/files.h"

namespace photometer::common {

// Where a file that is replaced is kept, beside it.
constexpr const char* kBagFolder = "BAG";

// Writes a file under `name` through `write`, all of it or nothing: `write` gets an empty file, and answers
// whether all of it is on the disk. A file that bore the name before is kept, under a running number, in the
// folder "BAG" beside `reference`, and the move is logged. Returns the file that now bears the name, open; or
// none, and then a file of that name is as it was, unless, unreadable, it could only be moved into BAG.
host::File FileOpenAandBag(const std::string& name, const std::string& reference,
                           const std::function<bool(host::File& file)>& write);

// A file's time and date, as the log and the browser show them.
std::string stampText(const host::Moment& moment);

}  // namespace photometer::common
