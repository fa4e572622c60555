// The typed-number grammar, with the comma and with the point as the decimal separator.

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <optional>
#include <string>

#include "engine/caisson.h"

namespace {

struct ParseCase {
    std::string text;
    char separator;
    std::optional<Extended> expected;  // nullopt: refused
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" sep '" << c.separator << "'";
}

class ParseNumberTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTable, AcceptsExactlyTheGrammar) {
    const ParseCase& c = GetParam();
    const std::optional<Extended> got = ParseNumber(c.text, c.separator);
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (c.expected) {
        EXPECT_EQ(*got, *c.expected);
    }
}

const ParseCase kCases[] = {
    // A comma locale.
    {"2,5", ',', 2.5L},
    {"   2,5   ", ',', 2.5L},
    {"2.5", ',', std::nullopt},
    {"1.000,5", ',', std::nullopt},  // no thousands separator
    {"1e3", ',', 1000.0L},
    {"1E3", ',', 1000.0L},
    {"1e+3", ',', 1000.0L},
    {"25e-1", ',', 2.5L},
    {",", ',', 0.0L},
    {"-,", ',', 0.0L},
    {"+,", ',', 0.0L},
    {",5", ',', 0.5L},
    {"5,", ',', 5.0L},
    {"-", ',', std::nullopt},
    {"+", ',', std::nullopt},
    {"", ',', std::nullopt},
    {"   ", ',', std::nullopt},
    {"\t2,5", ',', std::nullopt},
    {"2,5\t", ',', std::nullopt},
    {"1e", ',', 1.0L},  // exponent marker without digits is exponent 0
    {"1e+", ',', 1.0L},
    {"1e-", ',', 1.0L},
    {",e5", ',', 0.0L},
    {"e5", ',', std::nullopt},
    {"-e5", ',', std::nullopt},
    {"+-1", ',', std::nullopt},
    {"- 1", ',', std::nullopt},
    {"1 2", ',', std::nullopt},
    {"1,2,3", ',', std::nullopt},
    {"1e2e3", ',', std::nullopt},
    {"1e2,5", ',', std::nullopt},
    {"1x", ',', std::nullopt},
    {"0x10", ',', std::nullopt},
    {"inf", ',', std::nullopt},
    {"nan", ',', std::nullopt},
    {"-7", ',', -7.0L},
    {"+7", ',', 7.0L},
    {"007,250", ',', 7.25L},
    // A point locale.
    {"2.5", '.', 2.5L},
    {"2,5", '.', std::nullopt},
    {".", '.', 0.0L},
    {"-.5e1", '.', -5.0L},
    {"  -1.25E+2  ", '.', -125.0L},
    // The extended range: overflow fails, underflow does not, long exponents never wrap.
    {"1.2e4932", '.', std::nullopt},
    {"-1.2e4932", '.', std::nullopt},
    {"1e4931", '.', 1e4931L},
    {"1e-4960", '.', 0.0L},
    {"1e-5000", '.', 0.0L},
    {"1e99999999999999999999999999", '.', std::nullopt},
    {"1e-99999999999999999999999999", '.', 0.0L},
    {"0e99999999999999999999999999", '.', 0.0L},
    {"3.6451995318824746025e-4951", '.', 3.6451995318824746025e-4951L},  // smallest subnormal
};

INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberTable, ::testing::ValuesIn(kCases));

TEST(ParseNumber, RoundsCorrectlyToExtended) {
    // 0.1 is not representable: the result must be the nearest extended value, as the compiler rounds it.
    EXPECT_EQ(*ParseNumber("0,1", ','), 0.1L);
    EXPECT_EQ(*ParseNumber("1,1897314953572317650e4932", ','), 1.1897314953572317650e4932L);  // LDBL_MAX
    EXPECT_EQ(*ParseNumber("3,14159265358979323846264338327950288", ','),
              3.14159265358979323846264338327950288L);
}

TEST(ParseNumber, IgnoresTheProcessLocale) {
    // A Brazilian LC_NUMERIC must not change how the digits are read.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_NUMERIC, "pt_BR.UTF-8") == nullptr &&
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no comma locale installed";
    }
    EXPECT_EQ(*ParseNumber("2.5", '.'), 2.5L);
    EXPECT_EQ(ParseNumber("2,5", '.'), std::nullopt);
    EXPECT_EQ(*ParseNumber("2,5", ','), 2.5L);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
