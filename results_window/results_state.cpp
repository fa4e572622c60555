/*
 * Sets the starting values: no sections, 1000 scan intervals, zero stress.
 */
#include "results_window/results_state.h"

std::uint16_t SectionCount = 0;
std::uint16_t ScanSteps = 1000;
Extended Tadm = 0;
