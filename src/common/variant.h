#pragma once

#include <array>
#include <span>

#include "common/program_files.h"
#include "host/duration.h"
#include "host/files.h"
#include "host/text_files.h"
#include "kit/widgets.h"

namespace photometer::common {

// What the shared parts of both programs need to know of the one they serve.
struct Variant {
    const char* name;
    const char* purpose;

    // The console report at start-up. The texts are printf patterns.
    struct StartUp {
        const char* firmwareArgument;
        const char* firmwareName;
        const char* readingApertures;
        const char* beforeApertures;
        host::Duration pauseAfterApertures;
        const char* buffers;
        bool repeatsAvailableMemory;
        bool waitsAfterMemoryError;
        const char* noRing;
    } startUp;

    // What a filter wheel needs, in ms, to move by 0 to 5 positions.
    std::array<int, 6> wheelDelays;

    void (*PlScreen)();
    int (*StartAccum)(kit::Button* button);
    const char* initialObjectName;

    // Its data file, the one before, its preferences and its log of BAG.
    ProgramFiles files;
    // Otherwise words go to the data file only at a save, or when the ring is about to lose them.
    bool spillsInBlocks;

    struct Preferences {
        int gridTop;
        int (*stepAmount)(kit::Button* button);  // of a filter: its repetitions or its exposure
        char apertureBUp;
        char apertureBDown;
        // The block of the preference file that is the program's own.
        void (*loadOwn)(host::TextReader& file);
        void (*saveOwn)(std::string& file);
    } preferences;

    struct Sensitivity {
        std::array<const char*, 3> labels;
        int firstChannel;  // whose ratio the first field holds; the second holds the next one's
        double builtIn;
        bool mustBePositive;
    } sensitivity;

    struct DataSets {
        const char* initialFolder;
        const char* filesLabel;
        bool highlightsFirstFile;
        // Saves a data set under the path, through FileOpenAandBag. False unless all of it bears that name.
        bool (*save)(const std::string& path);
    } dataSets;
};

extern const Variant variant;

}  // namespace photometer::common
