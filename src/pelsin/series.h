#pragma once

#include <array>
#include <optional>
#include <string>

#include "kit/widgets.h"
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

    int channelCount() const;
    int filterCount() const;
    // Whether the group's words are of just these channels, and of filters that exist.
    bool fits(const link::DataGroup& group) const;
};

const SeriesSetup& series();
SeriesSetup setupInDialog();

// The store is empty, or has just been filled with groups of this set-up.
void adoptSetup(const SeriesSetup& setup);

// The store holds a series from "a.bak", which the next GO is to continue.
extern bool restore;
// At a fresh GO, after the options were applied: empties the store, unless a restored series can go on.
void beginSeries();

// For each exposure from the box.
void storeGroup(const link::DataGroup& group);

// Puts the series of "a.bak" into the store, and returns a text for the toast.
std::string Restore();

}  // namespace photometer::pelsin
