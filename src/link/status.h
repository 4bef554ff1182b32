#pragma once

#include "link/box_run.h"
#include "link/data_group.h"

// What the program knows of the interface box and of the run that it is making.
namespace photometer::link {

inline constexpr double kExposureTicksPerSecond = 1250000.0;
inline constexpr int kNoSyncTime = -1;

enum PrismPosition { kPrismCh1, kPrismCh3, kPrismObserving, kPrismPositions };

struct WheelPair {
    int a = 0;  // serves Ch1 and Ch3
    int b = 0;  // serves Ch2
};

struct PhotoStatus {
    // Written by the observation set-up.
    PerFilter<int> exposureTicks{};
    int period = 0;  // of one filter cycle, in ms
    bool startAtOnce = false;
    WheelPair startApertures;
    WheelPair startFilters;

    // The time of day, in ms, at which the box's clock read zero.
    int syncTime = 0;

    // Reported by the box.
    bool statusArrived = false;
    bool timeArrived = false;
    int elapsed = 0;  // on the box's clock, in ms
    int dacLevel = 0;
    WheelPair filters;
    WheelPair apertures;
    int prism = 0;
    int errorCode = 0;
    int instruction = 0;
};

extern PhotoStatus photo_status;

// How the box's clock was set.
enum Synchronisation { kNotSynchronised, kByComputer, kByGps };
extern Synchronisation synch;

// The format of the counter records, which must be the one that the box was given.
extern int Nchanel;
extern PerChannel<int> activ_channel_index;
extern int PackLenght;   // bytes in one record, each sent as two digits
extern bool type_of_PM;  // Ch2 is in use, and with it the B wheels

void SetPackLenght(const PerChannel<bool>& used);
PerChannel<bool> channelsInUse();

}  // namespace photometer::link
