/*
 * Tells the shared test support which program to run.
 */
#include "tarvik/program.h"

#include "support/night.h"

const photometer::test::Program photometer::test::program{"tarvik", photometer::tarvik::run};
