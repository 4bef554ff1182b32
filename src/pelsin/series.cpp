#include "pelsin/series.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/data_ring.h"
#include "common/main_screen.h"
#include "common/notes.h"
#include "common/preference_fields.h"
#include "common/variant.h"
#include "host/console.h"
#include "host/text.h"
#include "pelsin/curves.h"
#include "pelsin/preferences.h"
#include "pelsin/setup.h"

namespace photometer::pelsin {
namespace {

using common::have_data;
using common::working;
using link::DataGroup;
using link::DataWord;

SeriesSetup current;
// A series from "a.bak" waits for the GO that continues it. Once it was to be ended, only while it is
// unsaved.
enum { kNotRestored, kWaits, kWaitsWhileUnsaved } restore = kNotRestored;

// What the dialogs held before a data set was loaded into them.
struct {
    SeriesSetup setup;
    std::vector<std::pair<kit::Window*, kit::Window>> fields;
} displaced;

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

int SeriesSetup::channelCount() const {
    return static_cast<int>(std::ranges::count(channels, true));
}

int SeriesSetup::filterCount() const {
    return static_cast<int>(std::ranges::count_if(filters, &Filter::used));
}

bool SeriesSetup::fits(const DataGroup& group) const {
    std::size_t k = 1;
    for (int channel = 0; channel < link::kChannels; ++channel) {
        if (!channels[channel]) continue;
        const DataWord word = group[k++];
        if (link::channelOf(word) != channel || link::filterOf(word) >= link::kWheelPositions) return false;
    }
    return k > 1;
}

const SeriesSetup& series() {
    return current;
}

SeriesSetup setupInDialog() {
    SeriesSetup setup;
    setup.channels = common::markedChannels();
    std::ranges::transform(common::apertureFields, setup.apertures.begin(), [](const kit::Window& field) {
        return SeriesSetup::Aperture{field.index, field.text};
    });
    for (int f = 0; f < link::kWheelPositions; ++f) {
        setup.filters[f] = {common::filterMarks[f].state != 0, common::letterFields[f].text,
                            common::amountFields[f].text, link::photo_status.exposureTicks[f]};
    }
    return setup;
}

void adoptSetup(const SeriesSetup& setup) {
    current = setup;
    common::qplot.channels = setup.channelCount();
    common::qplot.filters = setup.filterCount();
    std::ranges::transform(setup.filters, common::fname.begin(), common::letterOf,
                           &SeriesSetup::Filter::name);
    common::output_30.text = setup.loadedDate.value_or(common::tonight);
    lightCurves.freez_scale = 0;
    SetPlotParam();
}

void beginSeries() {
    import = false;
    if (goContinuesRestored()) return;
    restore = kNotRestored;
    common::ReInstalPlot();
    adoptSetup(setupInDialog());
}

void noteStart() {
    working = true;
    if (std::exchange(restore, kNotRestored) == kNotRestored) return;

    // Filters may join a restored series; those that it has counts of keep their description.
    SeriesSetup setup = setupInDialog();
    for (int f = 0; f < link::kWheelPositions; ++f) {
        if (current.filters[f].used) setup.filters[f] = current.filters[f];
    }
    setup.apertures = current.apertures;
    adoptSetup(setup);
}

void storeGroup(const DataGroup& group) {
    if (link::channelsInUse() != current.channels) {
        return host::report("record dropped: its channels are not those of the stored series");
    }
    common::QQadd(group);
    current.clock = {link::photo_status.syncTime, link::synch};
    have_data = true;
    lightCurves.freez_scale = lightCurves.freez ? lightCurves.freez_scale + 1 : 0;
    common::QQwrt();
}

void noteSettled() {
    have_data = false;
    if (restore == kWaitsWhileUnsaved) restore = kNotRestored;
}

void endSeries() {
    working = false;
    if (restore != kNotRestored) restore = have_data ? kWaitsWhileUnsaved : kNotRestored;
}

void noteOptionsApplied() {
    working = import = false;
}

void beginLoad() {
    endSeries();
    if (std::exchange(import, true)) return;
    displaced = {setupInDialog(), {{&common::output_1, common::output_1}}};
    for (const common::NoteLine& note : common::noteLines)
        displaced.fields.emplace_back(note.field, *note.field);
    for (kit::Window* field : common::sharedFields()) displaced.fields.emplace_back(field, *field);
}

// A data set that was looked at meanwhile says nothing about the broken run.
std::string Restore() {
    const host::File backup(common::variant.backupFile, host::File::kRead);
    const SeriesSetup marked = import ? displaced.setup : setupInDialog();
    const auto found = backup ? filtersIn(backup, marked) : std::nullopt;
    if (!found) return "can't be restored";
    if (*found == link::PerFilter<bool>{}) return "0bytes read";

    GroupReader reader(backup, marked);
    if (!common::replaceSeries(marked.channelCount(), [&reader] { return reader.next(); })) return "ERROR";

    if (std::exchange(import, false)) {
        for (const auto& [field, before] : displaced.fields) *field = before;
    }
    ApplayOptions();
    SeriesSetup setup = setupInDialog();
    // The broken run may have been made with other filters than are marked now.
    for (int f = 0; f < link::kWheelPositions; ++f) {
        setup.filters[f].used = (*found)[f];
        if (!setup.filters[f].used) setup.filters[f].ticks = 0;
    }
    adoptSetup(setup);
    restore = kWaits;
    have_data = true;
    working = false;  // the box has yet to be given this series' table
    return host::format("%ldbytes read", common::bytesStored());
}

bool goContinuesRestored() {
    return restore != kNotRestored && common::markedChannels() == current.channels;
}

}  // namespace photometer::pelsin
