#pragma once
// The results window's process-wide numbers: the section count of the last filled section table, the
// resolution of every scan, and the allowable base stress last read.

#include <cstdint>

#include "engine/caisson.h"

extern std::uint16_t SectionCount;  // intervals of the section table
extern std::uint16_t ScanSteps;     // intervals of every scan; 1000 once the window exists
extern Extended Tadm;               // kgf/cm²
