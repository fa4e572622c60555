#pragma once
// Comparing extended values bit for bit in the engine tests, with both values shown on failure.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/caisson.h"

// The 80 significant bits of an extended value: equal values with different signs of zero differ.
inline bool SameBits(Extended a, Extended b) {
    unsigned char x[10], y[10];
    std::memcpy(x, &a, sizeof x);
    std::memcpy(y, &b, sizeof y);
    return std::memcmp(x, y, sizeof x) == 0;
}

inline std::string Show(Extended v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.21Lg", v);
    return text;
}

#define EXPECT_SAME(a, b) EXPECT_TRUE(SameBits(a, b)) << #a " = " << Show(a) << ", " #b " = " << Show(b)
