#include "host/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "host/machine.h"

namespace photometer::host {
namespace {

std::string nativePath(std::string path) {
    std::ranges::replace(path, '\\', '/');
    const bool hasDrive = path.size() >= 2 && path[1] == ':' && std::isalpha(path[0] & 0xFF) != 0;
    return hasDrive ? "./" + path.substr(2) : path;
}

std::optional<struct stat> statusOf(const std::string& path) {
    struct stat status {};
    if (stat(nativePath(path).c_str(), &status) != 0) return std::nullopt;
    return status;
}

bool diskAccepts(const std::string& path) {
    if (machine().diskAccepts(path)) return true;
    errno = ENOSPC;
    return false;
}

// Where writing to the path would end, through any links, whether or not a file is there.
std::filesystem::path endOfLinks(const std::string& path) {
    namespace fs = std::filesystem;
    constexpr int kMostLinks = 40;
    std::error_code error;
    fs::path end = nativePath(path);
    for (int links = 0; links < kMostLinks && fs::is_symlink(end, error); ++links) {
        end = end.parent_path() / fs::read_symlink(end, error);
    }
    return end;
}

// Whether the path, without following links, is that of the file of this name in the working folder.
bool isNamed(const std::filesystem::path& path, const std::string& name) {
    std::error_code error;
    return path.filename() == name && std::filesystem::equivalent("." / path.parent_path(), ".", error);
}

// Whether writing to the path would reach the file of this name in the working folder, which need not exist.
bool leadsTo(const std::string& path, const std::string& name) {
    std::error_code error;
    const std::filesystem::path end = endOfLinks(path);
    return std::filesystem::equivalent("." / end, name, error) || isNamed(end, name);
}

std::vector<std::string> workingFiles;
std::vector<std::string> protectedFolders;

// Whether the file lies in one of those folders, by its path or by where its links end.
bool liesInProtectedFolder(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path given = fs::path(nativePath(path)).lexically_normal();
    for (const fs::path& place : {given, fs::weakly_canonical(given, error)}) {
        if (std::ranges::count(protectedFolders, place.parent_path().filename().string()) > 0) return true;
    }
    return false;
}

// Moves the file only where no file bears the name `to`.
bool moveFileAsNew(const std::string& from, const std::string& to) {
    if (!diskAccepts(to)) return false;
    const std::string native = nativePath(to);
    const int moved =
        renameat2(AT_FDCWD, nativePath(from).c_str(), AT_FDCWD, native.c_str(), RENAME_NOREPLACE);
    // A file system that cannot be asked so is asked in two steps.
    if (moved != 0 && errno == EINVAL)
        return !exists(to) && std::rename(nativePath(from).c_str(), native.c_str()) == 0;
    return moved == 0;
}

}  // namespace

File::File(std::string path, Mode mode, int permissions) : path_(std::move(path)) {
    if (isFolder(path_)) {
        errno = EISDIR;
    } else if (mode == kRead || diskAccepts(path_)) {
        constexpr int kAccess[] = {O_RDONLY, O_RDWR | O_CREAT | O_TRUNC, O_RDWR | O_CREAT,
                                   O_RDWR | O_CREAT | O_EXCL};
        descriptor_ = open(nativePath(path_).c_str(), kAccess[mode] | O_CLOEXEC | O_NONBLOCK, permissions);
    }
}

File::File(File&& other) noexcept {
    *this = std::move(other);
}

File& File::operator=(File&& other) noexcept {
    std::swap(path_, other.path_);
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

File::~File() {
    if (*this) close(descriptor_);
}

std::int64_t File::size() const {
    struct stat status {};
    return fstat(descriptor_, &status) == 0 ? status.st_size : 0;
}

std::size_t File::readAt(std::int64_t offset, void* into, std::size_t count) const {
    return std::max<ssize_t>(0, pread(descriptor_, into, count, offset));
}

bool File::writeAt(std::int64_t offset, std::string_view bytes) {
    if (!*this) return false;
    const bool accepted = diskAccepts(path_);
    if (!accepted) bytes.remove_suffix((bytes.size() + 1) / 2);  // a full disk takes what still fits
    while (!bytes.empty()) {
        const ssize_t written = pwrite(descriptor_, bytes.data(), bytes.size(), offset);
        if (written <= 0) return false;
        bytes.remove_prefix(written);
        offset += written;
    }
    return accepted;
}

bool File::truncate(std::int64_t size) {
    return ftruncate(descriptor_, size) == 0;
}

bool File::isNamed(const std::string& path) const {
    struct stat own {};
    struct stat named {};
    return fstat(descriptor_, &own) == 0 && lstat(nativePath(path).c_str(), &named) == 0 &&
           own.st_dev == named.st_dev && own.st_ino == named.st_ino;
}

bool File::commit() {
    // EINVAL comes from file systems that have nothing to commit.
    return *this && diskAccepts(path_) && (fdatasync(descriptor_) == 0 || errno == EINVAL);
}

std::string lastError() {
    return std::generic_category().message(errno);
}

bool exists(const std::string& path) {
    return statusOf(path).has_value();
}

bool isFolder(const std::string& path) {
    const auto status = statusOf(path);
    return status && S_ISDIR(status->st_mode);
}

bool isLink(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_symlink(nativePath(path), error);
}

std::optional<FileInfo> fileInfo(const std::string& path) {
    const auto status = statusOf(path);
    if (!status || !S_ISREG(status->st_mode)) return std::nullopt;
    return FileInfo{std::filesystem::path(nativePath(path)).filename(), status->st_size,
                    localMoment(status->st_mtime / 2 * 2)};
}

std::vector<FileInfo> listFiles(const std::string& folder) {
    std::vector<FileInfo> files;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(nativePath(folder), error), end; entry != end;
         entry.increment(error)) {
        auto info = fileInfo(entry->path());
        if (info && !info->name.starts_with('.')) files.push_back(std::move(*info));
    }
    std::ranges::sort(files, {}, &FileInfo::name);
    return files;
}

void protectWorkingFiles(std::span<const char* const> names) {
    workingFiles.insert(workingFiles.end(), names.begin(), names.end());
}

void protectFoldersNamed(const char* name) {
    protectedFolders.emplace_back(name);
}

bool isWorkingFile(const std::string& path) {
    return isDraftName(path) || liesInProtectedFolder(path) ||
           std::ranges::any_of(workingFiles,
                               [&path](const std::string& name) { return leadsTo(path, name); });
}

bool makeFolder(const std::string& path) {
    return diskAccepts(path) && mkdir(nativePath(path).c_str(), 0777) == 0;
}

bool moveFile(const std::string& from, const std::string& to) {
    return diskAccepts(to) && std::rename(nativePath(from).c_str(), nativePath(to).c_str()) == 0;
}

bool linkFile(const std::string& from, const std::string& to) {
    if (!machine().givesSecondNames()) {
        errno = EPERM;
        return false;
    }
    return diskAccepts(to) && link(nativePath(from).c_str(), nativePath(to).c_str()) == 0;
}

bool copyFile(const std::string& from, const std::string& to) {
    const auto contents = readFile(from);
    const auto status = statusOf(from);
    if (!contents || !status || std::ssize(*contents) != status->st_size) return false;
    Draft draft(to, static_cast<int>(status->st_mode & 0777));
    return draft.file().writeAt(0, *contents) && draft.putInPlaceAsNew();
}

void removeFile(const std::string& path) {
    unlink(nativePath(path).c_str());
}

void removeIfEmptyAndForbidden(const std::string& path) {
    const std::string native = nativePath(path);
    if (access(native.c_str(), R_OK | W_OK) == 0) return;
    const auto file = fileInfo(path);
    file && file->size == 0 ? unlink(native.c_str()) : rmdir(native.c_str());
}

// The lock is on one byte of the folder itself, so there is no file to be left behind or deleted. A folder
// takes only shared locks: each process takes its own, and then looks for another's.
bool claimWorkingFolder(unsigned char key) {
    const int folder = open(".", O_RDONLY | O_CLOEXEC);  // never closed
    struct flock own {};
    own.l_type = F_RDLCK;
    own.l_start = key;
    own.l_len = 1;
    struct flock other = own;
    other.l_type = F_WRLCK;
    return fcntl(folder, F_OFD_SETLK, &own) != 0 || fcntl(folder, F_OFD_GETLK, &other) != 0 ||
           other.l_type == F_UNLCK;
}

std::optional<std::string> readFile(const std::string& path) {
    const File file(path, File::kRead);
    if (!file) return std::nullopt;
    std::string contents(file.size(), '\0');
    contents.resize(file.readAt(0, contents.data(), contents.size()));
    return contents;
}

constexpr std::string_view kDraftEnd = ".new";

std::string draftName(const std::string& path) {
    const std::filesystem::path native = nativePath(path);
    return native.parent_path() / ("." + native.filename().string() + std::string(kDraftEnd));
}

bool isDraftName(const std::string& path) {
    const std::string name = std::filesystem::path(nativePath(path)).filename();
    return name.starts_with('.') && name.ends_with(kDraftEnd);
}

Draft::Draft(const std::string& path, int permissions) : path_(path), draftPath_(draftName(path)) {
    // What stands under the draft's name may be a link, through which the draft would write.
    removeFile(draftPath_);
    file_ = File(draftPath_, File::kNew, permissions == kLikeTheOld ? 0666 : permissions);
    if (permissions != kLikeTheOld || !file_) return;
    // Whatever the mask of this process. Where that fails, the file is still whole.
    if (const auto old = statusOf(path)) chmod(draftPath_.c_str(), old->st_mode & 07777);
}

Draft::~Draft() {
    if (!placed_ && file_.isNamed(draftPath_)) removeFile(draftPath_);
}

bool Draft::putInPlace() {
    return place(true);
}

bool Draft::putInPlaceAsNew() {
    return place(false);
}

// The draft's name may have been taken meanwhile by another draft of the same file, as another program
// makes it: that one is not ours to put in place.
bool Draft::place(bool replacing) {
    placed_ = file_.commit() && file_.isNamed(draftPath_) &&
              (replacing ? moveFile(draftPath_, path_) : moveFileAsNew(draftPath_, path_));
    if (placed_) {
        // So that a power cut cannot take the new name back once the program has gone on. Where that fails,
        // the name still holds one whole file.
        const std::string folder = std::filesystem::path(nativePath(path_)).parent_path();
        const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor >= 0) {
            fsync(descriptor);
            close(descriptor);
        }
    }
    return placed_;
}

bool replaceFile(const std::string& path, std::string_view contents, int permissions) {
    Draft draft(path, permissions);
    return draft.file().writeAt(0, contents) && draft.putInPlace();
}

std::string appendTarget(const std::string& path) {
    const std::filesystem::path end = endOfLinks(path);
    const bool own = isDraftName(end) || std::ranges::any_of(workingFiles, [&end](const std::string& name) {
                         return isNamed(end, name);
                     });
    return own ? nativePath(path) : end.string();
}

bool appendToFile(const std::string& path, std::string_view text) {
    const std::string target = appendTarget(path);
    std::string contents;
    if (exists(target)) {
        const File old(target, File::kRead);
        contents.resize(old.size());
        const bool whole = old.readAt(0, contents.data(), contents.size()) == contents.size();
        if (!old || !whole || access(target.c_str(), W_OK) != 0) return false;
    }
    return replaceFile(target, contents + std::string(text), Draft::kLikeTheOld);
}

}  // namespace photometer::host
