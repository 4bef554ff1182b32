#pragma once

#include <string>

#include "host/files.h"

namespace photometer::common {

// Opens `name`, empty. A file of that name is first moved, under a running number, into the folder "BAG"
// beside `reference`, and the move is logged. When that cannot be done, the file stays and none is opened.
host::File FileOpenAandBag(const std::string& name, const std::string& reference);

// A file's time and date, as the log and the browser show them.
std::string stampText(const host::Moment& moment);

}  // namespace photometer::common
