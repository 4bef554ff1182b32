/*
 * Gives a test a throwaway working directory and plain access to the files in it. The constructor
 * moves the process into the new folder, so relative paths given to the helpers land there until
 * the destructor moves out again. keep() only sets a flag, which makes the destructor spare the
 * folder.
 */
#include "support/folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace photometer::test {

namespace fs = std::filesystem;

ObservingFolder::ObservingFolder() : path_(fs::temp_directory_path() / "photometer-XXXXXX") {
    if (mkdtemp(path_.data()) == nullptr) std::abort();
    fs::copy(STARTER_FOLDER, path_);
    fs::current_path(path_);
}

ObservingFolder::~ObservingFolder() {
    // Moves out first, or the process would be left in a directory that is gone.
    fs::current_path(fs::temp_directory_path());
    if (!kept_) fs::remove_all(path_);
}

void ObservingFolder::renew() {
    // Only the entries go: the folder itself is the process's working directory and must stay.
    for (const auto& entry : fs::directory_iterator(path_)) fs::remove_all(entry);
    fs::copy(STARTER_FOLDER, path_);
}

const std::string& ObservingFolder::keep() {
    kept_ = true;
    return path_;
}

std::string contentsOf(const std::string& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

std::vector<std::string> linesOf(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

void writeFile(const std::string& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

void replaceLine(const std::string& path, int number, const std::string& text) {
    std::vector<std::string> lines = linesOf(path);
    // at() throws for a number past the last line, and for 0.
    lines.at(number - 1) = text;
    std::ofstream file(path);
    for (const std::string& line : lines) file << line << '\n';
}

void patchNumber(std::string& bytes, std::size_t at, std::int64_t value, int size) {
    // For 1006633060, which is 0x3C000064, the bytes are 64 00 00 3C.
    for (int i = 0; i < size; ++i) bytes.at(at + i) = static_cast<char>(value >> 8 * i);
}

void overstatePicture(const std::string& path) {
    constexpr std::size_t kWidth = 18;
    constexpr std::size_t kHeight = 22;
    std::string contents = contentsOf(path);
    patchNumber(contents, kWidth, 1006633060);
    patchNumber(contents, kHeight, 5);
    writeFile(path, contents);
}

}  // namespace photometer::test
