// Tarvik's side of everything in which the shared code differs between the programs.
// Read it beside pelsin/variant.cpp.

#include "camera/variant.h"
#include "common/data_ring.h"
#include "common/variant.h"
#include "kit/variant.h"
#include "link/variant.h"
#include "tarvik/accuracy.h"
#include "tarvik/main_screen.h"
#include "tarvik/menus.h"
#include "tarvik/preferences.h"
#include "tarvik/results_file.h"
#include "tarvik/run_control.h"

namespace photometer {

using namespace std::chrono_literals;
using host::charKey;

// Constant initialisation puts this table and those below in place before any dynamic initialiser
// runs, so start-up code elsewhere can read them. The designators must follow the order in which
// the struct declares its members, and a member left out silently takes its default.
constinit const kit::Variant kit::variant{
    .ptr_to_menu = tarvik::ptr_to_menu,
    .ptr_to_button = tarvik::ptr_to_button,
    .ptr_to_window = tarvik::ptr_to_window,
    .clockField = &tarvik::output_44,
    .afterMenuClosed = nullptr,
    .clearsFieldsWider = false,
};

// Fields are handed over by address, so the shared code works with the live field and not with a
// copy of its state. The shot dialog's test waits for the wording of noLink, so the two must
// change together.
constinit const link::Variant link::variant{
    .store = tarvik::storeGroup,
    .storedGroups = common::storedGroups,
    .requestRedraw = common::requestRedraw,
    .filterSource = link::Variant::kWheelPosition,
    .endOfRunEndsReading = true,
    .errorBoxTime = 30,
    .interruptionBoxTime = 4,
    .prismField = &tarvik::output_3,
    .clockIcon = {323, 11},
    .tracksPrism = true,
    .beepsAtPrismWithoutLink = true,
    .showsPrismPlate = true,
    .alwaysRestsAfterWheelA = true,
    .manualKeys =
        {.apertureAUp = 0, .apertureADown = 0, .apertureBUp = 0, .apertureBDown = 0, .init = charKey('I')},
    .infoPlateBottom = 450,
    .infoButtonTop = 420,
    .texts = {.noLink = "Link not established",
              .irq = "IRQ",
              .uploading = "Uploading...",
              .aroundFirmwareName = " ",
              .noSatellites = nullptr,
              .exposures = "Exposures:"},
};

// The picture is 192 by 165 pixels, so from this corner it covers columns 432 to 623 and rows 12
// to 176. The camera tests repeat the corner, the crosshair's centre and the label, and must
// follow any change here.
constinit const camera::Variant camera::variant{
    .imageWindow = &tarvik::output_8,
    .pictureCorner = {432, 12},
    .crosshairCentre = {530, 95},
    .antibloomingLabel = "Antibloom.",
    .initialPortDigit = "1",
};

// Start-up texts with a percent sign are format strings, whose conversions must match the
// arguments passed: one string for each firmware text, two ints for buffers. The sensitivity
// ratios start at Ch2 because both are taken relative to Ch1. Zero is a legal ratio; where the
// factor in common::sensitiv is 0, updateStar subtracts no sky.
constinit const common::Variant common::variant{
    .name = "Tarvik",
    .purpose = "integrating photometry with a three-channel photometer",
    .startUp = {.firmwareArgument = "\n  %s  \n",
                .firmwareName = "\n Firmware file: %s  ",
                .readingApertures = "\n Reading file TQA.ini\n",
                .beforeApertures = "",
                .pauseAfterApertures = 1s,
                .buffers = "buffers  %d %d\n",
                .repeatsAvailableMemory = true,
                .waitsAfterMemoryError = false,
                .noRing = " memory allocating error #1"},
    .wheelDelays = {0, 115, 165, 205, 245, 280},
    .PlScreen = tarvik::PlScreen,
    .StartAccum = tarvik::StartAccum,
    .initialObjectName = "",
    .files = common::kTarvikFiles,
    .spillsInBlocks = false,
    .preferences = {.gridTop = 195,
                    .stepAmount = tarvik::ChangeRepetition,
                    .apertureBUp = '3',
                    .apertureBDown = '#',
                    .loadOwn = tarvik::LoadACC,
                    .saveOwn = tarvik::SaveACC},
    .sensitivity = {.labels = {"Ratio of sensitivity", "Ch1/Ch2", "Ch1/Ch3"},
                    .firstChannel = link::kCh2,
                    .builtIn = 0.0,
                    .mustBePositive = false},
    .dataSets = {.initialFolder = "C:/",
                 .filesLabel = "Files:",
                 .highlightsFirstFile = false,
                 .save = tarvik::saveDataSet},
};

}  // namespace photometer
