#pragma once

#include <cstdint>

#include "kit/widgets.h"
#include "link/data_group.h"

namespace photometer::link {

// What the link needs to know of the program it serves.
struct Variant {
    // Where a decoded exposure goes.
    void (*store)(const DataGroup& group);
    std::int64_t (*storedGroups)();
    void (*requestRedraw)();

    // A counter record has two code characters: the first is a filter code, the second a wheel position.
    enum FilterSource { kFilterCode = 1, kWheelPosition = 2 } filterSource;
    // Whether the reader returns after the 'y' that ends a run.
    bool endOfRunEndsReading;
    // How long the status box stays, in seconds; 0 is until it is closed.
    int errorBoxTime;
    int interruptionBoxTime;

    // The main screen.
    kit::Window* prismField;
    kit::Point clockIcon;

    // Whether the prism's position is kept in the status and asked for after each start of the box's
    // program. Otherwise the P button counts for itself.
    bool tracksPrism;
    bool beepsAtPrismWithoutLink;
    bool showsPrismPlate;
    // Whether filter wheel A is given time to settle even when wheel B is not moved after it.
    bool alwaysRestsAfterWheelA;

    struct ManualKeys {
        kit::KeyCode apertureAUp, apertureADown, apertureBUp, apertureBDown, init;
    } manualKeys;

    int infoPlateBottom;
    int infoButtonTop;

    struct Texts {
        const char* noLink;
        const char* irq;
        const char* uploading;
        const char* aroundFirmwareName;
        const char* noSatellites;  // or none
        const char* exposures;
    } texts;
};

extern const Variant variant;

}  // namespace photometer::link
