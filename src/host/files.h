#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/clock.h"

// Every change to the disk goes through here. In a path, a drive prefix such as "C:" stands for the
// working folder, and a backslash for a slash.
namespace photometer::host {

// An open file, or none. Operations on none fail.
class File {
public:
    enum Mode {
        kRead,
        kCreate,  // for reading and writing, emptied
        kExtend,  // for reading and writing, as it is; created when missing
        kNew,     // for reading and writing, made here: never one that was there, nor one through a link
    };

    File() = default;
    File(std::string path, Mode mode, int permissions = 0666);
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    explicit operator bool() const { return descriptor_ >= 0; }

    std::int64_t size() const;
    // Returns the bytes read: fewer than asked at the end of the file, or on an error.
    std::size_t readAt(std::int64_t offset, void* into, std::size_t count) const;
    [[nodiscard]] bool writeAt(std::int64_t offset, std::string_view bytes);
    // Cutting a file needs no room on the disk, so it is the way to take back a torn write.
    bool truncate(std::int64_t size);
    // Returns when all that was written is on the disk.
    [[nodiscard]] bool commit();
    // Whether the path, not through a link, names this file.
    bool isNamed(const std::string& path) const;

private:
    std::string path_;
    int descriptor_ = -1;
};

struct FileInfo {
    std::string name;  // without its folder
    std::int64_t size = 0;
    Moment modified;  // in even seconds
};

// The system's words for why the last operation failed.
std::string lastError();

bool exists(const std::string& path);
bool isFolder(const std::string& path);
bool isLink(const std::string& path);
// Nothing, unless the path is a plain file.
std::optional<FileInfo> fileInfo(const std::string& path);
// The plain files that are not hidden, by name.
std::vector<FileInfo> listFiles(const std::string& folder);

// Adds to the files that the programs themselves write in the working folder, which are told at start-up.
void protectWorkingFiles(std::span<const char* const> names);
// And the folders of this name, wherever they lie, which only the programs fill.
void protectFoldersNamed(const char* name);
// Whether the path leads to one of them, into one of those folders, or has the name of a draft. What the user
// saved there would destroy it, or be destroyed in its turn.
bool isWorkingFile(const std::string& path);

bool makeFolder(const std::string& path);
// Replaces a file at `to`.
bool moveFile(const std::string& from, const std::string& to);
// Gives the file a second name, which must be new. False where the folder takes no such names. A link gets a
// second name of its own, not one of the file that it names.
bool linkFile(const std::string& from, const std::string& to);
// Makes `to` a committed copy of what `from` shows, through links, with its permissions. False where a file
// bears the name `to` by then, which is left as it is.
bool copyFile(const std::string& from, const std::string& to);
void removeFile(const std::string& path);
// A start with sudo leaves files and folders that others may not write to. An empty one can be made anew.
void removeIfEmptyAndForbidden(const std::string& path);

// Holds the working folder under this key until the process ends. False when another process holds it so;
// true also where the folder allows no lock.
bool claimWorkingFolder(unsigned char key);

std::optional<std::string> readFile(const std::string& path);

// A file is first written under this hidden name beside its own: "sets/vega.pls" as "sets/.vega.pls.new".
// Hidden, so that neither the browser shows it nor a name that the observer gives meets it.
std::string draftName(const std::string& path);
bool isDraftName(const std::string& path);

// A file that is written under its draft name and takes its own only when it is whole and on the disk, so
// that a crash at any moment leaves under the name either the old file or the whole new one. A draft that
// was not put in place is removed; whatever a crash, or anyone, left under a draft's name is removed by the
// next draft of that name, which is always a new file.
class Draft {
public:
    // For a draft with the permissions of the file that it is to replace, where there is one.
    static constexpr int kLikeTheOld = -1;

    explicit Draft(const std::string& path, int permissions = 0666);
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;
    ~Draft();

    File& file() { return file_; }
    // Commits the file and gives it its name. The file stays open.
    [[nodiscard]] bool putInPlace();
    // The same, only where no file bears the name yet.
    [[nodiscard]] bool putInPlaceAsNew();

private:
    bool place(bool replacing);

    std::string path_;
    std::string draftPath_;
    File file_;
    bool placed_ = false;
};

// Where an append to the path goes: through links to the file that they name, unless that is one of the
// programs' own, which only its own name may write.
std::string appendTarget(const std::string& path);

// The old file stays until the new one is complete and on the disk.
[[nodiscard]] bool replaceFile(const std::string& path, std::string_view contents, int permissions = 0666);
// Appends all of the text or none of it, also when the program is killed in mid-write: the file that
// `appendTarget` names is replaced by a longer one with the same permissions. A file that may not be written
// is not replaced either.
[[nodiscard]] bool appendToFile(const std::string& path, std::string_view text);

}  // namespace photometer::host
