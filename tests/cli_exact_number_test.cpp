// The export's numbers: every value gives the very text printf's "%.21Lg" gives in the "C" locale, the
// exact ties and the carries into a new power of ten included, whatever LC_NUMERIC the process has.

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "cli/exact_number.h"

namespace {

std::string Printf(Extended value) {
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", value);
    std::setlocale(LC_NUMERIC, saved.c_str());
    return buffer;
}

TEST(ExactNumber, FixedTexts) {
    const struct {
        Extended value;
        const char* text;
    } cases[] = {
        {0.333L, "0.332999999999999999993"},
        {2100000000, "2100000000"},
        {-1500, "-1500"},
        {0.5L, "0.5"},
        {1e-5L, "9.99999999999999999995e-06"},
        {0.0001L, "0.000100000000000000000001"},
        {7 * 0x1p-29L, "1.30385160446166992188e-08"},  // the 22nd digit is an exact 5: ties to even
        {0, "0"},
        {-0.0L, "-0"},
        {1e300L, "1.00000000000000000001e+300"},  // beyond the fast path: printf itself
        {std::numeric_limits<Extended>::infinity(), "null"},
        {std::numeric_limits<Extended>::quiet_NaN(), "null"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExactNumber(c.value).toStdString(), c.text) << double(c.value);
        if (std::isfinite(c.value)) {
            EXPECT_EQ(ExactNumber(c.value).toStdString(), Printf(c.value)) << double(c.value);
        }
    }
}

std::vector<Extended> SweepValues() {
    std::vector<Extended> values;
    std::mt19937_64 random(31);
    std::uniform_real_distribution<double> exponent(-22.0, 22.0);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 20000; ++i) {
        // Every bit of the significand random, across the magnitudes of the fast path and past its ends.
        const Extended magnitude = std::pow(Extended(10), Extended(exponent(random)));
        int e = 0;
        std::frexp(magnitude, &e);
        const Extended value = std::ldexp(Extended(bits(random) | (std::uint64_t(1) << 63)), e - 64);
        values.push_back(i % 2 ? -value : value);
    }
    for (int p = -20; p <= 22; ++p) {
        const Extended power = std::pow(Extended(10), Extended(p));
        for (const Extended near :
             {power, std::nextafter(power, Extended(0)), std::nextafter(power, HUGE_VALL)}) {
            values.push_back(near);
        }
        // 21 nines and a last digit that carries into the next power.
        values.push_back(Extended(999999999999999999999.5L) * std::pow(Extended(10), Extended(p - 21)));
    }
    // Exact ties after the 21st digit: odd multiples of 2^-(p+1) that have 21 digits before the half.
    for (int p = 21; p <= 38; ++p) {
        for (std::uint64_t k = 1; k < 4000; k += 2) {
            values.push_back(std::ldexp(Extended(k), -(p + 1)));
        }
    }
    for (int k = 0; k < 64; ++k) {
        values.push_back(std::ldexp(Extended(1), 62 - k));
        values.push_back(std::ldexp(Extended(~std::uint64_t(0)), -k));
    }
    values.push_back(LDBL_MAX);
    values.push_back(LDBL_MIN);
    values.push_back(LDBL_TRUE_MIN);
    return values;
}

TEST(ExactNumber, SameAsPrintfEverywhere) {
    const std::vector<Extended> values = SweepValues();
    for (const char* numeric : {"C", "de_DE.UTF-8"}) {
        const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
        if (!std::setlocale(LC_NUMERIC, numeric)) {
            continue;
        }
        for (const Extended value : values) {
            const std::string text = ExactNumber(value).toStdString();
            std::setlocale(LC_NUMERIC, numeric);
            ASSERT_EQ(text, Printf(value)) << numeric << " " << double(value);
        }
        std::setlocale(LC_NUMERIC, saved.c_str());
    }
}

}  // namespace
