/*
 * Moves text in chunks at file offsets that it keeps itself. line() joins a line that spans
 * chunks, and the writer gathers text until a chunk is full, so finish() has to be called to write
 * the remainder and commit it.
 */
#include "host/text_files.h"

#include <algorithm>

#include "host/text.h"

namespace photometer::host {
namespace {

constexpr std::size_t kChunkSize = 65536;

}  // namespace

bool TextReader::refill() {
    chunk_.resize(kChunkSize);
    chunk_.resize(file_.readAt(offset_, chunk_.data(), chunk_.size()));
    offset_ += std::ssize(chunk_);
    taken_ = 0;
    return !chunk_.empty();
}

std::optional<std::string> TextReader::line() {
    std::string text;
    lineWasEnded_ = false;
    while (!lineWasEnded_ && (taken_ < chunk_.size() || refill())) {
        const std::size_t end = std::min(chunk_.find('\n', taken_), chunk_.size());
        // Once text is full this appends nothing, but the loop still runs on to the LF.
        text.append(chunk_, taken_, std::min(end - taken_, kLongestLine - text.size()));
        lineWasEnded_ = end < chunk_.size();
        // Without an LF this lies one past the chunk, which makes the next pass refill.
        taken_ = end + 1;
    }
    if (text.empty() && !lineWasEnded_) return std::nullopt;
    if (text.ends_with('\r')) text.pop_back();
    return text;
}

std::optional<float> TextReader::number() {
    const auto value = leadingReal(line().value_or(""));
    return value ? std::optional(toSingle(*value)) : std::nullopt;
}

TextWriter& TextWriter::operator<<(std::string_view text) {
    pending_ += text;
    if (pending_.size() >= kChunkSize) flush();
    return *this;
}

void TextWriter::flush() {
    // After one failure nothing more is written.
    failed_ = failed_ || !file_.writeAt(end_, pending_);
    end_ += std::ssize(pending_);
    pending_.clear();
}

bool TextWriter::finish() {
    flush();
    if (!failed_ && file_.commit()) return true;
    file_.truncate(start_);
    return false;
}

}  // namespace photometer::host
