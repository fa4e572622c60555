#pragma once
// Typed texts of a realistic belled caisson (kgf, m), shared by the engine tests.

#include <array>
#include <string>

#include "engine/caisson.h"

enum InputIndex { kKa, kKp, kPn, kPs, kPv, kE, kNh, kKn, kKh, kYs, kL, kDb, kDf, kd, ks, kH, kM, kN };

inline std::array<std::string, 18> BelledCaissonTexts() {
    return {"0,333", "3", "1800", "1000", "2500", "2100000000", "770000", "6000000", "1740000",
            "2",     "6", "2",    "1",    "0,2",  "0,8",        "5000",   "2000",    "100000"};
}

inline CaissonState SolvedBelledCaisson() {
    CaissonState state{};
    SolveCaisson(BelledCaissonTexts(), ',', state);
    return state;
}
