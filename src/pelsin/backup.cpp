#include "pelsin/backup.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/data_ring.h"
#include "common/variant.h"
#include "host/files.h"

namespace photometer::pelsin {
namespace {

using link::DataGroup;
using link::DataWord;

// A power cut can leave zeros in place of the block that was being written. A single zero at the end may
// be a count, but only of Ch1 alone.
std::int64_t sizeBeforeZeros(const host::File& file, const SeriesSetup& setup) {
    constexpr std::int64_t kWordSize = sizeof(DataWord);
    const std::int64_t size = file.size() / kWordSize * kWordSize;
    std::int64_t end = size;
    for (DataWord word = 0; end > 0; end -= kWordSize) {
        if (file.readAt(end - kWordSize, &word, kWordSize) == 0 || word != 0) break;
    }
    return size - end == kWordSize && setup.fits({}) ? size : end;
}

// Reads the whole groups of a data file, one after another.
class GroupReader {
public:
    GroupReader(const host::File& file, const SeriesSetup& setup)
        : file_(file), end_(sizeBeforeZeros(file, setup)), groupSize_(1 + setup.channelCount()) {}

    std::optional<DataGroup> next() {
        if (taken_ == words_.size()) refill();
        if (words_.empty()) return std::nullopt;
        DataGroup group{};
        std::copy_n(&words_[taken_], groupSize_, group.begin());
        taken_ += groupSize_;
        return group;
    }

private:
    void refill() {
        constexpr std::size_t kGroupsAtOnce = 4096;
        const std::size_t groupBytes = groupSize_ * sizeof(DataWord);
        words_.resize(kGroupsAtOnce * groupSize_);
        const std::size_t wanted = std::min<std::size_t>(kGroupsAtOnce * groupBytes, end_ - offset_);
        const std::size_t bytes = file_.readAt(offset_, words_.data(), wanted);
        const std::size_t groups = bytes / groupBytes;  // NOLINT(*DivideZero): a group has its time word
        words_.resize(groups * groupSize_);
        offset_ += static_cast<std::int64_t>(groups * groupBytes);
        taken_ = 0;
    }

    const host::File& file_;
    std::int64_t end_;
    std::size_t groupSize_;
    std::vector<DataWord> words_;
    std::size_t taken_ = 0;
    std::int64_t offset_ = 0;
};

// The filters that a data file has counts of. Nothing when its groups are not those of the set-up.
std::optional<link::PerFilter<bool>> filtersIn(const host::File& file, const SeriesSetup& setup) {
    link::PerFilter<bool> found{};
    for (GroupReader reader(file, setup); const auto group = reader.next();) {
        if (!setup.fits(*group) || *group == DataGroup{}) return std::nullopt;
        found[link::filterOf((*group)[1])] = true;
    }
    return found;
}

}  // namespace

const char* loadBackup(const SeriesSetup& setup, link::PerFilter<bool>& filters) {
    const host::File backup(common::variant.files.backupFile, host::File::kRead);
    const auto found = backup ? filtersIn(backup, setup) : std::nullopt;
    if (!found) return "can't be restored";
    if (*found == link::PerFilter<bool>{}) return "0bytes read";

    GroupReader reader(backup, setup);
    if (!common::replaceSeries(setup.channelCount(), [&reader] { return reader.next(); })) return "ERROR";
    filters = *found;
    return nullptr;
}

}  // namespace photometer::pelsin
