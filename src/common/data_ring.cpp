#include "common/data_ring.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "common/variant.h"
#include "host/console.h"
#include "host/text_files.h"
#include "kit/messages.h"

namespace photometer::common {
namespace {

using link::DataGroup;
using link::DataWord;

static_assert(std::endian::native == std::endian::little, "the data file holds words as they lie in memory");

constexpr std::int64_t kWordSize = sizeof(DataWord);
constexpr std::int64_t kLargestWrite = 65536;  // in words
constexpr std::int64_t kPageWords = 16384;     // read back at a time
constexpr int kOwnerOnly = 0600;

std::unique_ptr<DataWord[]> buf1;
std::int64_t buf1size = 0;
std::int64_t buf1mask = 0;
std::int64_t Index = 0;   // words appended; word i lives in slot i & buf1mask
std::int64_t bank = 0;    // words in the data file
std::int64_t income = 0;  // words in a block

// The words from `bank` on that the ring has overwritten. Empty while the disk keeps up.
std::deque<DataWord> stranded;
bool warned = false;

host::File fd;
std::vector<DataWord> page;  // the piece of the data file that was read last
std::int64_t pageStart = 0;

std::string_view bytesOf(std::span<const DataWord> words) {
    return {reinterpret_cast<const char*>(words.data()), words.size_bytes()};
}

bool openDataFile() {
    const auto old = host::fileInfo(variant.files.dataFile);
    const bool worthKeeping = old && (old->size > 0 || !host::exists(variant.files.backupFile));
    if (worthKeeping && !host::moveFile(variant.files.dataFile, variant.files.backupFile)) return false;
    host::removeIfEmptyAndForbidden(variant.files.dataFile);
    fd = host::File(variant.files.dataFile, host::File::kCreate, kOwnerOnly);
    return static_cast<bool>(fd);
}

std::optional<DataWord> getfromfile(std::int64_t i) {
    if (i < pageStart || i >= pageStart + std::ssize(page)) {
        // Pages overlap by a group, so that walking backwards group by group does not read each one thrice.
        pageStart = i / kPageWords * kPageWords;
        page.resize(std::min(kPageWords + std::ssize(DataGroup{}), bank - pageStart));
        page.resize(fd.readAt(pageStart * kWordSize, page.data(), page.size() * kWordSize) / kWordSize);
    }
    return i < pageStart + std::ssize(page) ? std::optional(page[i - pageStart]) : std::nullopt;
}

// For a word that is not in the file yet, or still in the ring.
DataWord wordInMemory(std::int64_t i) {
    return i >= Index - buf1size ? buf1[i & buf1mask] : stranded[i - bank];
}

// `bank` moves only over words that are on the disk.
bool spill(std::int64_t upTo) {
    if (bank < upTo && !fd && !openDataFile()) return false;
    while (bank < upTo) {
        std::vector<DataWord> words(std::min({upTo - bank, income, kLargestWrite}));
        for (std::int64_t i = bank; DataWord & word : words) word = wordInMemory(i++);
        if (!fd.writeAt(bank * kWordSize, bytesOf(words)) || !fd.commit()) {
            fd.truncate(bank * kWordSize);
            return false;
        }
        bank += std::ssize(words);
        stranded.erase(stranded.begin(),
                       stranded.begin() + std::min(std::ssize(stranded), std::ssize(words)));
    }
    warned = false;
    return true;
}

void spillOrWarn(std::int64_t upTo) {
    if (!spill(upTo) && !std::exchange(warned, true)) kit::Message("ERROR");
}

void ReQQinit() {
    Index = bank = qplot.items = 0;
    stranded.clear();
    page.clear();
    warned = false;
    qplot.redraw = true;
}

}  // namespace

PlotRecord qplot;

bool QQinit(int words, int block) {
    buf1.reset(new (std::nothrow) DataWord[words]);
    if (!buf1) return false;
    buf1size = words;
    buf1mask = buf1size - 1;
    income = variant.spillsInBlocks ? block : std::max<std::int64_t>(1, buf1size - std::ssize(DataGroup{}));
    ReQQinit();
    return true;
}

bool FileOpen() {
    fd = {};
    if (openDataFile()) return true;
    host::report("open failed on input file: " + host::lastError());
    return false;
}

void ReInstalPlot() {
    if (variant.spillsInBlocks) flushOrWarn();  // so that the backup is the whole series
    ReQQinit();
    FileOpen();
}

void QQadd(const DataGroup& group) {
    for (const DataWord word : std::span(group).first(1 + qplot.channels)) {
        DataWord& slot = buf1[Index & buf1mask];
        if (Index - buf1size >= bank) stranded.push_back(slot);
        slot = word;
        ++Index;
    }
    ++qplot.items;
    qplot.redraw = true;
}

void QQwrt() {
    // While the data file is empty, a crash would bring back the series before.
    if (variant.spillsInBlocks && bank == 0) flushOrWarn();
    if (Index - bank > income) spillOrWarn(bank + (Index - bank - 1) / income * income);
}

bool QQfls() {
    return spill(Index);
}

void flushOrWarn() {
    spillOrWarn(Index);
}

// The new series is complete in a file of its own before it takes the data file's name, so that being
// killed half-way leaves no part of it to pass for the whole.
bool replaceSeries(int channels, const std::function<std::optional<DataGroup>()>& next) {
    if (!fd && !FileOpen()) return false;  // an older data file may still be in the way
    host::Draft draft(variant.files.dataFile, kOwnerOnly);
    host::TextWriter writer(draft.file());
    std::int64_t groups = 0;
    for (; const auto group = next(); ++groups) writer << bytesOf(std::span(*group).first(1 + channels));
    if (!writer.finish() || !draft.putInPlace()) return false;

    ReQQinit();
    fd = std::move(draft.file());
    qplot.channels = channels;
    qplot.items = groups;
    Index = bank = groups * (1 + channels);
    for (std::int64_t i = std::max<std::int64_t>(0, Index - buf1size); i < Index; ++i) {
        buf1[i & buf1mask] = getfromfile(i).value_or(0);
    }
    return true;
}

std::optional<DataGroup> groupAt(std::int64_t item) {
    if (item < 0 || item >= qplot.items) return std::nullopt;
    const std::int64_t firstInMemory = std::min(bank, Index - buf1size);
    DataGroup group{};
    for (int k = 0; k <= qplot.channels; ++k) {
        const std::int64_t i = item * (1 + qplot.channels) + k;
        const auto word = i >= firstInMemory ? wordInMemory(i) : getfromfile(i);
        if (!word) return std::nullopt;
        group[k] = *word;
    }
    return group;
}

std::int64_t bytesStored() {
    return Index * kWordSize;
}

}  // namespace photometer::common
