/*
 * Keeps the choice of channel and filter for the plot controls as two positions in lists whose
 * lengths can change. Selecting the next one just adds 1; the position is brought back into range
 * when it is next read, which makes the choice go round.
 */
#include "pelsin/selection.h"

#include "common/data_ring.h"
#include "common/preference_fields.h"
#include "kit/painters.h"
#include "link/names.h"
#include "link/status.h"
#include "pelsin/curves.h"
#include "pelsin/main_screen.h"
#include "pelsin/setup.h"

namespace photometer::pelsin {
namespace {

// Positions in the lists of active channels and filters, which may have shrunk since.
int chn_edit = 0;
int flt_edit = 0;

std::span<const int> activeChannels() {
    return std::span(link::activ_channel_index).first(link::Nchanel);
}

int selectedIn(std::span<const int> list, int& position) {
    // With three channels, position 3 becomes 0, and the stored position is corrected too. An
    // empty list yields 0, so CFMASK still has an index to work with.
    if (position >= std::ssize(list)) position = 0;
    return list.empty() ? 0 : list[position];
}

int selectedChannel() {
    return selectedIn(activeChannels(), chn_edit);
}

int selectedFilter() {
    return selectedIn(activ_filter_index, flt_edit);
}

}  // namespace

int CFMASK() {
    return link::curveId(selectedChannel(), selectedFilter());
}

void selectNextChannel() {
    ++chn_edit;
    DispleyActivChannel();
}

void selectNextFilter() {
    ++flt_edit;
    DispleyActivChannel();
}

void DispleyActivChannel() {
    // The colour is that of the looks in force, so one being edited in the plot dialog does not
    // show here yet.
    output_5.colour = output_6.colour = lookOf(lightCurves.curves, CFMASK()).curve_colour;
    kit::text_in_window(link::chnList[selectedChannel()], &output_5);
    kit::text_in_window(common::letterFields[selectedFilter()].text, &output_6);
    common::requestRedraw();
}

}  // namespace photometer::pelsin
