// The export's numbers: the shortest decimal that reads back to the same extended value, so typed
// inputs come out as typed, whatever LC_NUMERIC the process has.

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "cli/exact_number.h"

namespace {

Extended ReadBack(const std::string& text) {
    return std::strtold(text.c_str(), nullptr);  // the tests run in the "C" numeric locale
}

TEST(ExactNumber, TypedValuesComeOutAsTyped) {
    const struct {
        Extended value;
        const char* text;
    } cases[] = {
        {0.31L, "0.31"},
        {0.333L, "0.333"},
        {2100000000, "2100000000"},
        {-1500, "-1500"},
        {0.5L, "0.5"},
        {1e-5L, "0.00001"},
        {1.5e-7L, "0.00000015"},
        {1.5e-8L, "1.5e-08"},  // below 10^-7: an exponent
        {1e20L, "100000000000000000000"},
        {1e21L, "1e+21"},
        {0, "0"},
        {-0.0L, "-0"},
        {1e300L, "1e+300"},
        {std::numeric_limits<Extended>::infinity(), "null"},
        {std::numeric_limits<Extended>::quiet_NaN(), "null"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExactNumber(c.value).toStdString(), c.text) << double(c.value);
    }
}

std::vector<Extended> Values() {
    std::vector<Extended> values;
    std::mt19937_64 random(31);
    std::uniform_real_distribution<double> exponent(-22.0, 22.0);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 20000; ++i) {
        // Every bit of the significand random, across the plain range and past its ends.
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
    }
    values.push_back(LDBL_MAX);
    values.push_back(LDBL_MIN);
    values.push_back(LDBL_TRUE_MIN);
    return values;
}

// Each text reads back to its value, and no text with one digit fewer would: the digits are every digit
// that matters and none that was never there.
TEST(ExactNumber, ShortestTextThatReadsBack) {
    for (const char* numeric : {"C", "de_DE.UTF-8", "pt_BR.UTF-8"}) {
        const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
        if (!std::setlocale(LC_NUMERIC, numeric)) {
            continue;
        }
        std::vector<std::string> texts;
        for (const Extended value : Values()) {
            texts.push_back(ExactNumber(value).toStdString());
        }
        std::setlocale(LC_NUMERIC, "C");
        std::size_t i = 0;
        for (const Extended value : Values()) {
            const std::string& text = texts[i++];
            ASSERT_EQ(ReadBack(text), value) << numeric << " " << text;
            ASSERT_EQ(text.find(','), std::string::npos) << text;
            // Significant digits of the text, and the same value written with one fewer.
            std::string digits;
            for (const char c : text.substr(0, text.find('e'))) {
                if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) {
                    digits += c;
                }
            }
            while (!digits.empty() && digits.back() == '0') {
                digits.pop_back();
            }
            if (digits.size() > 1) {
                char shorter[64];
                std::snprintf(shorter, sizeof shorter, "%.*Le", int(digits.size()) - 2, value);
                ASSERT_NE(ReadBack(shorter), value) << text << " could be " << shorter;
            }
        }
        std::setlocale(LC_NUMERIC, saved.c_str());
    }
}

// The significant digits and the power of ten of the first of them, from any text of a number.
std::pair<std::string, int> DigitsOf(const std::string& text) {
    const std::size_t e = text.find('e');
    const std::string mantissa = text.substr(0, e);
    const int exponent = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
    const std::size_t point = mantissa.find('.');
    std::string digits;
    int beforePoint = 0;
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] >= '0' && mantissa[i] <= '9') {
            digits += mantissa[i];
            if (point == std::string::npos || i < point) {
                ++beforePoint;
            }
        }
    }
    const std::size_t leading = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    int first = beforePoint - 1 - int(leading) + exponent;
    digits.erase(0, leading);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    return {digits, first};
}

// The program's own conversion gives the very digits of the standard library's shortest conversion.
TEST(ExactNumber, SameDigitsAsTheStandardLibrary) {
    for (const Extended value : Values()) {
        char text[64];
        char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
        const std::string expected(text, end);
        ASSERT_EQ(DigitsOf(ExactNumber(value).toStdString()), DigitsOf(expected)) << expected;
    }
}

}  // namespace
