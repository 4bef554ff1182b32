#include "common/bag.h"

#include "common/variant.h"
#include "host/text.h"
#include "host/text_files.h"

namespace photometer::common {
namespace {

// With its closing separator, in the manner of the path that it lies beside. Made when it is missing.
std::string bagBeside(const std::string& path) {
    const std::string folder = path.substr(0, path.find_last_of("/\\") + 1);
    const std::string bag = folder + kBagFolder;
    host::removeIfEmptyAndForbidden(bag);
    if (!host::isFolder(bag)) host::makeFolder(bag);
    return bag + (folder.ends_with('\\') ? '\\' : '/');
}

// One for each line of the log, where a line of more than 127 characters counts as several.
int movesLogged() {
    constexpr int kPiece = 127;
    const char* name = variant.files.bagLog;
    host::removeIfEmptyAndForbidden(name);
    host::TextReader log(name);
    int count = 0;
    while (const auto line = log.line()) {
        count += (static_cast<int>(line->size()) + (log.lineWasEnded() ? 1 : 0) + kPiece - 1) / kPiece;
    }
    return count;
}

// A free place in the folder, under the first number from `number` on.
std::string freePlace(const std::string& bag, int number) {
    std::string target;
    do {
        target = host::format("%s%d.bag", bag.c_str(), number++);
    } while (host::exists(target));
    return target;
}

// BAG gains a second name of the file, or else a whole copy of it. Either leaves the file under its own name
// too, until the new one takes that, so that the name never stands empty. A link would get a second name of
// its own, not one of the file that it names. Only a file that may not even be read, as a start with sudo
// leaves one, is moved.
enum class Keeping { kSecondName, kCopy, kMove };

bool keep(Keeping way, const std::string& name, const std::string& target) {
    switch (way) {
        case Keeping::kSecondName: return !host::isLink(name) && host::linkFile(name, target);
        case Keeping::kCopy: return host::copyFile(name, target);
        case Keeping::kMove: return !host::File(name, host::File::kRead) && host::moveFile(name, target);
    }
    return false;
}

// Returns whether the old file was kept.
bool keepInBag(const host::FileInfo& old, const std::string& name, const std::string& bag, int number) {
    for (const Keeping way : {Keeping::kSecondName, Keeping::kCopy, Keeping::kMove}) {
        for (const bool besideName : {false, true}) {
            const std::string target = freePlace(besideName ? bagBeside(name) : bag, number);
            if (!keep(way, name, target)) continue;
            const std::string entry = host::format("%s %ld %s %s\n", target.c_str(), old.size,
                                                   stampText(old.modified).c_str(), old.name.c_str());
            if (host::appendToFile(variant.files.bagLog, entry)) return true;
            // Unlogged, nobody would know what the number stands for.
            if (way == Keeping::kMove) {
                host::moveFile(target, name);
            } else {
                host::removeFile(target);
            }
            return false;
        }
    }
    return false;
}

}  // namespace

host::File FileOpenAandBag(const std::string& name, const std::string& reference,
                           const std::function<bool(host::File& file)>& write) {
    const std::string bag = bagBeside(reference);
    const int number = movesLogged();
    host::Draft draft(name);
    if (!draft.file() || !write(draft.file())) return {};
    const auto old = host::fileInfo(name);
    if (old && !keepInBag(*old, name, bag, number)) return {};
    if (!draft.putInPlace()) return {};
    return std::move(draft.file());
}

std::string stampText(const host::Moment& moment) {
    const auto& [date, time] = moment;
    return host::format("%2d:%02d:%02d %2d/%02d/%4d", time.hour, time.minute, time.second, date.month,
                        date.day, date.year);
}

}  // namespace photometer::common
