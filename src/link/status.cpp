/*
 * Holds the link's shared state and derives the format of the counter records from the channels in
 * use.
 */
#include "link/status.h"

namespace photometer::link {
namespace {

constexpr int packLength(int channels) {
    // Three bytes of count per channel and four of clock: 13 for three channels, 7 for one.
    return 3 * channels + 4;
}

}  // namespace

PhotoStatus photo_status;
Synchronisation synch = kNotSynchronised;

int Nchanel = kChannels;
PerChannel<int> activ_channel_index{kCh1, kCh2, kCh3};
int PackLenght = packLength(kChannels);
bool type_of_PM = true;

void SetPackLenght(const PerChannel<bool>& used) {
    Nchanel = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        // Entries from Nchanel onwards keep old values and must not be read.
        if (used[channel]) activ_channel_index[Nchanel++] = channel;
    }
    PackLenght = packLength(Nchanel);
    type_of_PM = used[kCh2];
}

PerChannel<bool> channelsInUse() {
    PerChannel<bool> used{};
    for (int k = 0; k < Nchanel; ++k) used[activ_channel_index[k]] = true;
    return used;
}

}  // namespace photometer::link
