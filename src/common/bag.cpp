#include "common/bag.h"

#include "common/variant.h"
#include "host/text.h"
#include "host/text_files.h"

namespace photometer::common {
namespace {

// With its closing separator, in the manner of the path that it lies beside. Made when it is missing.
std::string bagBeside(const std::string& path) {
    const std::string folder = path.substr(0, path.find_last_of("/\\") + 1);
    const std::string bag = folder + "BAG";
    host::removeIfEmptyAndForbidden(bag);
    if (!host::isFolder(bag)) host::makeFolder(bag);
    return bag + (folder.ends_with('\\') ? '\\' : '/');
}

// One for each line of the log, where a line of more than 127 characters counts as several.
int movesLogged() {
    constexpr int kPiece = 127;
    const char* name = variant.dataSets.bagLog;
    host::removeIfEmptyAndForbidden(name);
    if (!host::exists(name)) host::File(name, host::File::kExtend);
    host::TextReader log(name);
    int count = 0;
    while (const auto line = log.line()) {
        count += (static_cast<int>(line->size()) + (log.lineWasEnded() ? 1 : 0) + kPiece - 1) / kPiece;
    }
    return count;
}

// Returns where the file went.
std::optional<std::string> moveInto(const std::string& bag, const std::string& name, int number) {
    std::string target;
    do {
        target = host::format("%s%d.bag", bag.c_str(), number++);
    } while (host::exists(target));
    return host::moveFile(name, target) ? std::optional(target) : std::nullopt;
}

}  // namespace

host::File FileOpenAandBag(const std::string& name, const std::string& reference) {
    const std::string bag = bagBeside(reference);
    const int number = movesLogged();
    if (const auto old = host::fileInfo(name)) {
        auto target = moveInto(bag, name, number);
        if (!target) target = moveInto(bagBeside(name), name, number);
        if (!target) return {};

        const std::string entry = host::format("%s %ld %s %s\n", target->c_str(), old->size,
                                               stampText(old->modified).c_str(), old->name.c_str());
        if (!host::appendToFile(variant.dataSets.bagLog, entry)) {
            host::moveFile(*target, name);  // unlogged, nobody would know what the number stands for
            return {};
        }
    }
    return {name, host::File::kCreate};
}

std::string stampText(const host::Moment& moment) {
    const auto& [date, time] = moment;
    return host::format("%2d:%02d:%02d %2d/%02d/%4d", time.hour, time.minute, time.second, date.month,
                        date.day, date.year);
}

}  // namespace photometer::common
