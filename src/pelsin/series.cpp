#include "pelsin/series.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/data_ring.h"
#include "common/main_screen.h"
#include "common/notes.h"
#include "common/preference_fields.h"
#include "host/console.h"
#include "host/text.h"
#include "link/records.h"
#include "pelsin/backup.h"
#include "pelsin/curves.h"
#include "pelsin/preferences.h"
#include "pelsin/setup.h"

namespace photometer::pelsin {
namespace {

using link::DataGroup;
using link::DataWord;

// What common::working and common::have_data show.
bool working = false;
bool have_data = false;
SeriesSetup current;
// A series from "a.bak" waits for the GO that continues it. Once it was to be ended, only while it is
// unsaved.
enum { kNotRestored, kWaits, kWaitsWhileUnsaved } restore = kNotRestored;

// What the dialogs held before a data set was loaded into them. Kept until a GO, an Apply or a Restore puts
// settings of the user's own in force again.
struct Displaced {
    SeriesSetup setup;
    std::vector<std::pair<kit::Window*, kit::Window>> fields;
};
std::optional<Displaced> displaced;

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

// Restore goes by "pelsin.ini", so it is written whenever the settings become those of the series in the data
// file: at the GO that begins a series or continues a restored one, and at Apply.
std::span<const link::InstructionLine> beginSeries() {
    const auto rows = ApplayOptions();
    displaced.reset();
    if (goContinuesRestored()) return rows;
    restore = kNotRestored;
    common::ReInstalPlot();
    adoptSetup(setupInDialog());
    savePreferencesOfRun();
    return rows;
}

void noteStart() {
    working = true;
    if (std::exchange(restore, kNotRestored) == kNotRestored) return;

    // Only now: after a failed start the file must still describe the restored series.
    savePreferencesOfRun();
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

void noteSaved() {
    have_data = false;
    if (restore == kWaitsWhileUnsaved) restore = kNotRestored;
}

void saveQuestionAnswered(common::SaveWish wish) {
    using common::SaveWish;
    if (wish == SaveWish::kDiscard) {
        have_data = working = false;
        restore = kNotRestored;
    }
    // Only a data set that was written whole has cleared `have_data`.
    if (wish == SaveWish::kCancel || (wish == SaveWish::kSave && !have_data)) endSeries();
}

void endSeries() {
    working = false;
    if (restore != kNotRestored) restore = have_data ? kWaitsWhileUnsaved : kNotRestored;
}

void applySettings() {
    link::takeWaitingRecords();  // while their format still holds
    ApplayOptions();
    working = false;
    displaced.reset();
    SavePreferencis();
}

void beginLoad() {
    endSeries();
    if (displaced) return;
    displaced = {setupInDialog(), {{&common::output_1, common::output_1}}};
    for (const common::NoteLine& note : common::noteLines)
        displaced->fields.emplace_back(note.field, *note.field);
    for (kit::Window* field : common::sharedFields()) displaced->fields.emplace_back(field, *field);
}

// A data set that was looked at meanwhile says nothing about the broken run.
std::string Restore() {
    const SeriesSetup marked = displaced ? displaced->setup : setupInDialog();
    link::PerFilter<bool> found{};
    if (const char* failure = loadBackup(marked, found)) return failure;

    if (displaced) {
        for (const auto& [field, before] : displaced->fields) *field = before;
        displaced.reset();
    }
    ApplayOptions();
    SeriesSetup setup = setupInDialog();
    // The broken run may have been made with other filters than are marked now.
    for (int f = 0; f < link::kWheelPositions; ++f) {
        setup.filters[f].used = found[f];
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

bool import() {
    return displaced.has_value();
}

}  // namespace photometer::pelsin

// The shared code reads them; nothing but the life of the series above changes them.
const bool& photometer::common::working = photometer::pelsin::working;
const bool& photometer::common::have_data = photometer::pelsin::have_data;
