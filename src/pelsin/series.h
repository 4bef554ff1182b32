#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "common/run_control.h"
#include "kit/widgets.h"
#include "link/commands.h"
#include "link/status.h"

// The time series in the store, and what it was recorded with.
namespace photometer::pelsin {

// Taken when a series begins or is loaded. It, and not the dialog, says how the series is read, drawn and
// saved.
struct SeriesSetup {
    struct Aperture {
        int position = 0;
        kit::Text name;
    };
    struct Filter {
        bool used = false;
        kit::Text name;
        kit::Text exposure;  // as it was typed
        int ticks = 0;       // as it was programmed
    };
    struct Clock {
        int syncTime;
        link::Synchronisation synch;
    };

    link::PerChannel<bool> channels{};
    std::array<Aperture, 3> apertures{};  // in the order of the dialog's fields
    link::PerFilter<Filter> filters{};

    std::optional<Clock> clock;  // of the last exposure that came from the box
    std::optional<std::string> loadedClockLines;
    std::optional<kit::Text> loadedDate;

    int channelCount() const;
    int filterCount() const;
    // Whether the group's words are of just these channels, and of filters that exist.
    bool fits(const link::DataGroup& group) const;
};

const SeriesSetup& series();
SeriesSetup setupInDialog();

// The store is empty, or has just been filled with groups of this set-up.
void adoptSetup(const SeriesSetup& setup);

// The life of a series. These alone decide whether it is unsaved, and whether GO continues it.

// A fresh GO: applies the options and empties the store, unless a restored series goes on. Returns the table
// for the box.
std::span<const link::InstructionLine> beginSeries();
// The box has begun to count. Up to here a restored series stays one, however often GO fails.
void noteStart();
// For each exposure from the box.
void storeGroup(const link::DataGroup& group);
// It was saved whole.
void noteSaved();
// After the save question, and the save that it asked for: a series that is saved whole or given up is
// over, and so is one that the user kept with Cancel, though a restored one can then still be continued.
void saveQuestionAnswered(common::SaveWish wish);
// The next GO begins a new series. Only a restored one can still be continued, for as long as it is unsaved.
void endSeries();
// Apply while no run is active: the next GO sends a new table, and the settings are the user's own.
void applySettings();
// Before a data set is read into the dialogs.
void beginLoad();

// Puts the series of "a.bak" into the store, as unsaved data, and returns a text for the toast.
std::string Restore();
// Whether a fresh GO, with the channels that are marked now, would add to a restored series.
bool goContinuesRestored();
// The settings in force are those of a loaded data set, and are not to be kept at shut-down.
bool import();

}  // namespace photometer::pelsin
