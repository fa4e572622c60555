#pragma once
// Typed texts of a realistic belled caisson (kgf, m), shared by the engine tests.

#include <algorithm>
#include <array>
#include <cstdio>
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

// A text that a user could type and that parses back to exactly v (21 digits identify an extended value).
inline std::string TypedText(Extended v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.21Le", v);
    std::string typed = text;
    std::replace(typed.begin(), typed.end(), '.', ',');
    return typed;
}
