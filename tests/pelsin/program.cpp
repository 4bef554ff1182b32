/*
 * Gives the test support this program's name and `run` function.
 */
#include "pelsin/program.h"

#include "support/night.h"

const photometer::test::Program photometer::test::program{"pelsin", photometer::pelsin::run};
