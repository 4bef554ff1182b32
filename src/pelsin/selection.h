#pragma once

// The curve that the plot's controls act on: one of the channels in use and one of the used filters.
namespace photometer::pelsin {

// Its id.
int CFMASK();

void selectNextChannel();
void selectNextFilter();

// Names it on the main screen, in its colour.
void DispleyActivChannel();

}  // namespace photometer::pelsin
