#pragma once

#include <cstdint>
#include <string>

#include "host/text_files.h"
#include "link/data_group.h"

// How counts become the points of light curves. Time runs from the right to the left, and each curve is
// a strip of 256 rows, wrapping around, that shows eight chosen bits of its counts.
namespace photometer::pelsin {

inline constexpr int kGraphRows = 256;
inline constexpr int kLeastScale = -8;
inline constexpr int kMostScale = 24;
inline constexpr int kColours = 16;
inline constexpr int kLargestPoint = 5;
inline constexpr int kWidestZoom = 127;

struct CurveLook {
    int curve_scale = 16;  // the magnification: how far the count is shifted to the right
    int curve_shift = 0;   // the roll, in rows
    int curve_colour = 0;
    bool curve_activ = true;
    int curve_size = 0;  // of a point; 0 draws nothing

    bool operator==(const CurveLook&) const = default;
};

using CurveLooks = link::PerChannel<link::PerFilter<CurveLook>>;

struct LightCurvePlot {
    CurveLooks curves{};

    // The time axis. At 0 a cycle takes a pixel; at k > 0, k + 1 pixels; at k < 0, 1 - k cycles share one.
    int expand = 0;
    int groupsPerStep = link::kWheelPositions;
    int pixel_step = 1;

    bool sky_on = false;     // subtract Ch3
    bool divide_on = false;  // show Ch1 as its ratio to Ch2 ...
    int mean_ch2 = 0;        // ... times this
    bool rate_on = false;    // list counts per second
    bool sd_on = false;      // show the running deviation ...
    int sd_points = 15;      // ... of this many points

    // Where the user is looking, in groups back from the newest.
    std::int64_t DXScale = 0;      // scrolled
    std::int64_t freez_scale = 0;  // arrived since the picture was frozen
    bool freez = false;
    int markerDistance = 0;  // from the graph's right edge, in pixels
};

extern LightCurvePlot lightCurves;
// What the plot dialog edits. Only its OK, or a key of the main screen, puts a value into force.
extern CurveLooks editedCurves;

// Copy the looks in force to the edited ones, and back.
void GetRollAndMag();
void SetRollAndMag();

inline CurveLook& lookOf(CurveLooks& looks, int curve) {
    return looks[curve >> 4][curve & 0x0F];
}

// Derives the time axis' steps from the zoom and the series' cycle.
void SetPlotParam();

// In groups back from the newest.
std::int64_t offsetOfRightEdge();
std::int64_t offsetOfMarker();

// The word as the options want it drawn. A group's words must come from the last channel to the first.
link::DataWord transformed(link::DataWord word);
int rowOf(link::DataWord word, const CurveLook& look);

// Of a curve's raw counts, from the marker backwards.
struct Deviation {
    double Mean = 0;
    double percent = -1;
};
Deviation CalculateSD(int curve);

// The curves' block of the preference file.
void LoadPlot(host::TextReader& file);
void SavePlot(std::string& file);

}  // namespace photometer::pelsin
