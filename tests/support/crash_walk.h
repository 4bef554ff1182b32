#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <map>

#include "host/files.h"
#include "host/text.h"
#include "support/night.h"

namespace photometer::test {

// What a file under its name holds, and which file it is.
struct Named {
    ino_t file = 0;
    std::string contents;
    bool operator==(const Named&) const = default;
};
using Folder = std::map<std::string, Named>;  // by path, those in BAG too; drafts left out

inline Folder folderAsItIs() {
    Folder files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(".")) {
        struct stat status {};
        const std::string path = entry.path().lexically_relative(".");
        if (entry.is_regular_file() && !host::isDraftName(path) && stat(path.c_str(), &status) == 0)
            files[path] = {status.st_ino, contentsOf(path)};
    }
    return files;
}

// The lines of the log of BAG that do not name a file of the size that they state.
inline std::vector<std::string> untrueLogLines() {
    std::vector<std::string> untrue;
    for (const std::string& line : linesOf(inPelsin() ? "index" : "index.tvk")) {
        const auto items = host::words(line);
        std::error_code error;
        const auto size = items.size() > 1 ? std::filesystem::file_size(std::string(items[0]), error) : 0;
        if (items.size() < 2 || error || std::to_string(size) != items[1]) untrue.push_back(line);
    }
    return untrue;
}

// Kills the program, in thought, before each change that `save` makes to the disk: the folder is looked
// at there, and the save goes on. At each of those moments every file must be as it was before the save
// or as it is after it, and one that changed must have taken its name whole; the data file only grows. The
// log of BAG is true at every moment.
inline void crashThrough(VirtualMachine& machine, const std::function<void()>& save) {
    const Folder before = folderAsItIs();
    std::vector<Folder> moments{before};
    std::vector<std::string> untrueLines;
    machine.disk = [&moments, &untrueLines](const std::string&) {
        moments.push_back(folderAsItIs());
        for (const std::string& line : untrueLogLines())
            untrueLines.push_back(host::format("before change %zu: %s", moments.size() - 1, line.c_str()));
        return true;
    };
    save();
    machine.disk = nullptr;
    const Folder after = folderAsItIs();
    moments.push_back(after);
    EXPECT_GT(moments.size(), 3U) << "The save never wrote anything.";
    EXPECT_NE(before, after);
    EXPECT_THAT(untrueLines, testing::IsEmpty());

    const std::string data = inPelsin() ? "a.dat" : "c.dat";
    const auto held = [](const Folder& files, const std::string& path) {
        const auto file = files.find(path);
        return file == files.end() ? std::optional<Named>() : file->second;
    };
    const auto contents = [&held](const Folder& files, const std::string& path) {
        const auto file = held(files, path);
        return file ? std::optional(file->contents) : std::nullopt;
    };
    for (std::size_t moment = 1; moment < moments.size(); ++moment) {
        SCOPED_TRACE(host::format("a crash before change %zu", moment));
        Folder all = before;
        all.insert(after.begin(), after.end());
        all.insert(moments[moment].begin(), moments[moment].end());
        for (const auto& [path, unused] : all) {
            const auto now = held(moments[moment], path);
            const auto earlier = held(moments[moment - 1], path);
            const auto left = contents(moments[moment], path);
            if (path == data) {
                EXPECT_THAT(left.value_or(""), testing::StartsWith(contents(before, path).value_or("")));
                continue;
            }
            EXPECT_TRUE(left == contents(before, path) || left == contents(after, path))
                << path << " is neither the old file nor the new one";
            if (now && earlier && now->file == earlier->file) {
                EXPECT_EQ(now->contents, earlier->contents) << path << " was written under its name";
            }
        }
    }
}

}  // namespace photometer::test
