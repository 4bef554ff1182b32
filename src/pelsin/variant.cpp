// Pelsin's side of everything in which the shared code differs between the programs.
// Read it beside tarvik/variant.cpp.

#include "camera/variant.h"
#include "common/data_ring.h"
#include "common/variant.h"
#include "kit/variant.h"
#include "link/variant.h"
#include "pelsin/curves.h"
#include "pelsin/data_set.h"
#include "pelsin/main_screen.h"
#include "pelsin/menus.h"
#include "pelsin/preferences.h"
#include "pelsin/run_control.h"
#include "pelsin/series.h"

namespace photometer {

using namespace std::chrono_literals;
using host::charKey;
using host::ctrlKey;

// constinit makes the compiler reject a value that needs code at start-up, so these tables can be
// read even from another file's static constructors. Fields such as clockField hold addresses,
// which are constant before the object behind them is constructed. The entries must keep the order
// in which the struct declares its fields.
constinit const kit::Variant kit::variant{
    .ptr_to_menu = pelsin::ptr_to_menu,
    .ptr_to_button = pelsin::ptr_to_button,
    .ptr_to_window = pelsin::ptr_to_window,
    .clockField = &pelsin::output_44,
    .afterMenuClosed = pelsin::repaintAfterMenu,
    .clearsFieldsWider = true,
};

// In manualKeys the shifted key undoes the plain one: on a US keyboard 1 and ! share a key and
// move aperture A up and down, as 2 and @ do for B. The preferences in common::variant name the
// same pair for aperture B, so a change in one place alone would make the two disagree.
constinit const link::Variant link::variant{
    .store = pelsin::storeGroup,
    .storedGroups = common::storedGroups,
    .requestRedraw = common::requestRedraw,
    .filterSource = link::Variant::kFilterCode,
    .endOfRunEndsReading = false,
    .errorBoxTime = 0,
    .interruptionBoxTime = 3,
    .prismField = &pelsin::output_3,
    .clockIcon = {368, 11},
    .tracksPrism = false,
    .beepsAtPrismWithoutLink = false,
    .showsPrismPlate = false,
    .alwaysRestsAfterWheelA = false,
    .manualKeys = {.apertureAUp = charKey('1'),
                   .apertureADown = charKey('!'),
                   .apertureBUp = charKey('2'),
                   .apertureBDown = charKey('@'),
                   .init = charKey('i')},
    .infoPlateBottom = 455,
    .infoButtonTop = 425,
    .texts = {.noLink = "Port not ready",
              .irq = "IRQ number",
              .uploading = "Uploading",
              .aroundFirmwareName = "|",
              .noSatellites = "No sattelites available",
              .exposures = "Real exposures:"},
};

// Case matters in these keys: b is brightness up, B is down and Ctrl+B is edit, and contrast on c
// and angle on r follow the same pattern. Exposure differs, with plain e for edit and the = and -
// keys for the steps.
constinit const camera::Variant camera::variant{
    .imageWindow = &pelsin::output_8,
    .pictureCorner = {416, 21},
    .crosshairCentre = {512, 104},
    .antibloomingLabel = "Antiblooming",
    .initialPortDigit = "0",
    .exposureKeys = {.edit = charKey('e'), .up = charKey('='), .down = charKey('-')},
    .apertureKeys = {.up = charKey('a'), .down = charKey('a')},  // the first one wins
    .brightnessKeys = {.edit = ctrlKey('b'), .up = charKey('b'), .down = charKey('B')},
    .contrastKeys = {.edit = ctrlKey('c'), .up = charKey('c'), .down = charKey('C')},
    .angleKeys = {.edit = ctrlKey('r'), .up = charKey('r'), .down = charKey('R')},
    .fileKey = charKey('f'),
};

// The start-up texts with placeholders are printf patterns, so these must match the arguments that
// the shared code passes: one string for each firmware text, two integers for the buffers. The
// wheel delays begin at 0 and rise by 90, 40, 35, 30 and 30. Both sensitivity ratios have Ch3 as
// their denominator, and the built-in 1.0 meets the demand for a positive value.
constinit const common::Variant common::variant{
    .name = "Pelsin",
    .purpose = "time-series photometry with a three-channel photometer",
    .startUp = {.firmwareArgument = "\n%s\n",
                .firmwareName = "\n Firmware file: %s\n",
                .readingApertures = "\n Reading  TQA.ini",
                .beforeApertures = "\n",
                .pauseAfterApertures = 0s,
                .buffers = "buffers ... (%d %d)\n",
                .repeatsAvailableMemory = false,
                .waitsAfterMemoryError = true,
                .noRing = " memory allocating error"},
    .wheelDelays = {0, 90, 130, 165, 195, 225},
    .PlScreen = pelsin::PlScreen,
    .StartAccum = pelsin::StartAccum,
    .initialObjectName = " ",
    .files = common::kPelsinFiles,
    .spillsInBlocks = true,
    .preferences = {.gridTop = 170,
                    .stepAmount = pelsin::ChangeExposure,
                    .apertureBUp = '2',
                    .apertureBDown = '@',
                    .loadOwn = pelsin::LoadPlot,
                    .saveOwn = pelsin::SavePlot},
    .sensitivity = {.labels = {"Ratio of sensitivity:", "Ch1/Ch3", "Ch2/Ch3"},
                    .firstChannel = link::kCh1,
                    .builtIn = 1.0,
                    .mustBePositive = true},
    .dataSets = {.initialFolder = "C:/private/datum",
                 .filesLabel = "Files",
                 .highlightsFirstFile = true,
                 .save = pelsin::saveDataSet},
};

}  // namespace photometer
