#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/files.h"

namespace photometer::host {

// Reads a text file of any size line by line. Lines end in LF or CR LF.
class TextReader {
public:
    // The rest of a longer line is skipped, so that the lines after it keep their places.
    static constexpr std::size_t kLongestLine = 4096;

    explicit TextReader(const std::string& path) : file_(path, File::kRead) {}

    explicit operator bool() const { return static_cast<bool>(file_); }
    std::int64_t size() const { return file_.size(); }

    // The next line without its end, or nothing at the end of the file.
    std::optional<std::string> line();
    // The number that the next line begins with, in the single precision that settings are kept in.
    std::optional<float> number();
    // False when the file ended inside the last line.
    bool lineWasEnded() const { return lineWasEnded_; }

private:
    bool refill();

    File file_;
    std::int64_t offset_ = 0;
    std::string chunk_;
    std::size_t taken_ = 0;
    bool lineWasEnded_ = false;
};

// Writes a text of any size into a file, as a whole or not at all.
class TextWriter {
public:
    explicit TextWriter(File& file, std::int64_t start = 0) : file_(file), start_(start), end_(start) {}

    TextWriter& operator<<(std::string_view text);
    // The text cannot be completed, for a reason that only the caller knows.
    void spoil() { failed_ = true; }

    // Commits the text; when any of it failed, cuts the file back to where the text began.
    [[nodiscard]] bool finish();

private:
    void flush();

    File& file_;
    std::int64_t start_;
    std::int64_t end_;
    std::string pending_;
    bool failed_ = false;
};

}  // namespace photometer::host
