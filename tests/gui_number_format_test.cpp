// The two number display patterns in a comma and a point locale.

#include <gtest/gtest.h>

#include <QLocale>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "document/number_format.h"
#include "document/program_locale.h"

namespace {

struct FormatCase {
    Extended value;
    const char* table;    // "%9.2n"
    const char* diagram;  // "0.00"
};

void ExpectFormats(const QLocale& locale, std::initializer_list<FormatCase> cases) {
    QLocale::setDefault(locale);
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatTable(c.value).toStdString(), c.table) << double(c.value);
        EXPECT_EQ(FormatDiagram(c.value).toStdString(), c.diagram) << double(c.value);
    }
}

TEST(NumberFormat, CommaLocale) {
    ExpectFormats(QLocale(QLocale::Portuguese, QLocale::Brazil),
                  {{3.25L, "     3,25", "3,25"},
                   {0, "     0,00", "0,00"},
                   {-0.004L, "     0,00", "0,00"},  // rounds to zero: no sign
                   {-2285.592129L, "-2.285,59", "-2285,59"},
                   {50506.37509L, "50.506,38", "50506,38"},
                   {1234567.891L, "1.234.567,89", "1234567,89"},
                   {0.125L, "     0,13", "0,13"},  // an exact tie rounds away from zero
                   {-10.375L, "   -10,38", "-10,38"},
                   {2.675L, "     2,67", "2,67"},  // not a tie: its binary value lies below the half
                   {1e20L, "100.000.000.000.000.000.000,00", "100000000000000000000,00"},
                   {-0.0L, "     0,00", "0,00"},
                   {-0.005L, "     0,00", "0,00"},  // its binary value lies below the half: zero, no sign
                   {-0.375L, "    -0,38", "-0,38"},
                   {999999.995L, "1.000.000,00", "1000000,00"},
                   {123456.125L, "123.456,13", "123456,13"},
                   {-1000, "-1.000,00", "-1000,00"},
                   {100, "   100,00", "100,00"}});
    EXPECT_EQ(DecimalSeparator(), ',');
}

TEST(NumberFormat, PointLocale) {
    ExpectFormats(QLocale(QLocale::English, QLocale::UnitedStates), {{3.25L, "     3.25", "3.25"},
                                                                     {-2285.592129L, "-2,285.59", "-2285.59"},
                                                                     {999.999L, " 1,000.00", "1000.00"}});
    EXPECT_EQ(DecimalSeparator(), '.');
}

// A separator that is no ASCII character: French groups with a narrow no-break space.
TEST(NumberFormat, NonAsciiGroupSeparator) {
    const QLocale french(QLocale::French, QLocale::France);
    QLocale::setDefault(french);
    const QString group = french.groupSeparator();
    ASSERT_NE(group, QStringLiteral(" "));
    EXPECT_EQ(FormatTable(-1234567.891L),
              QStringLiteral("-1") + group + QStringLiteral("234") + group + QStringLiteral("567,89"));
    EXPECT_EQ(FormatDiagram(-1234567.891L), QStringLiteral("-1234567,89"));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

// The straightforward way to the same texts: printf in the "C" locale, an exact tie nudged away from
// zero, the sign dropped when the value rounds to zero, grouped by hand. The fast formatter must give
// every character of it, whatever LC_NUMERIC the process runs under.
QString Reference(Extended value, bool grouped) {
    const Extended scaled = value * 100;
    if (std::isfinite(scaled) && std::fma(value, Extended(100), -scaled) == 0 &&
        std::fabs(scaled - std::trunc(scaled)) == 0.5L) {
        value = std::nextafter(value, value > 0 ? HUGE_VALL : -HUGE_VALL);
    }
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    std::string text(5000, '\0');
    text.resize(std::size_t(std::snprintf(text.data(), text.size(), "%.2Lf", value)));
    std::setlocale(LC_NUMERIC, saved.c_str());

    const bool minus = text[0] == '-';
    std::string digits = text.substr(minus);
    const bool negative = minus && digits != "0.00";
    const std::size_t point = digits.find('.');
    const std::string integer = digits.substr(0, point);
    const std::string fraction = point == std::string::npos ? integer : digits.substr(point + 1);
    QString out = negative ? QStringLiteral("-") : QString();
    for (std::size_t i = 0; i < integer.size(); ++i) {
        if (grouped && i > 0 && (integer.size() - i) % 3 == 0) {
            out += QLocale().groupSeparator();
        }
        out += QLatin1Char(integer[i]);
    }
    out += QLocale().decimalPoint() + QString::fromLatin1(fraction);
    return grouped ? out.rightJustified(9, QLatin1Char(' ')) : out;
}

std::vector<Extended> SweepValues() {
    std::vector<Extended> values = {0.0L,
                                    -0.0L,
                                    0.005L,
                                    -0.004999L,
                                    0.125L,
                                    -0.125L,
                                    0.875L,
                                    1e15L + 0.125L,
                                    99.995L,
                                    -999.995L,
                                    LDBL_MAX,
                                    -LDBL_MAX,
                                    LDBL_MIN,
                                    LDBL_TRUE_MIN,
                                    1e300L,
                                    std::numeric_limits<Extended>::infinity(),
                                    -std::numeric_limits<Extended>::infinity(),
                                    std::numeric_limits<Extended>::quiet_NaN()};
    std::mt19937_64 random(2024);
    std::uniform_real_distribution<double> exponent(-4.0, 22.0);
    std::uniform_int_distribution<long> hundredths(-2000000, 2000000);
    for (int i = 0; i < 1000; ++i) {
        const Extended magnitude = std::pow(Extended(10), Extended(exponent(random)));
        values.push_back(i % 2 ? -magnitude : magnitude);
        // Exact ties and near ties: k/8 is a tie when k is odd.
        values.push_back(Extended(hundredths(random)) / 8);
        values.push_back(Extended(hundredths(random)) / 100);
    }
    return values;
}

TEST(NumberFormat, SameTextsAsTheStraightforwardWay) {
    const std::vector<Extended> values = SweepValues();
    const char* numericLocales[] = {"C", "de_DE.UTF-8", "ps_AF"};
    for (const char* numeric : numericLocales) {
        const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
        if (!std::setlocale(LC_NUMERIC, numeric)) {
            continue;  // locales-all is installed by the dependencies; a missing one proves nothing
        }
        for (const QLocale& locale :
             {QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::English, QLocale::UnitedStates),
              QLocale(QLocale::French, QLocale::France)}) {
            QLocale::setDefault(locale);
            for (const Extended value : values) {
                std::setlocale(LC_NUMERIC, numeric);
                const QString table = FormatTable(value);
                const QString diagram = FormatDiagram(value);
                if (std::isnan(value)) {
                    // A quantity the model gives no meaning shows as a dash, right-aligned in the table.
                    ASSERT_EQ(table, QStringLiteral("        —"));
                    ASSERT_EQ(diagram, QStringLiteral("—"));
                    continue;
                }
                ASSERT_EQ(table, Reference(value, true)) << numeric << " " << double(value);
                ASSERT_EQ(diagram, Reference(value, false)) << numeric << " " << double(value);
            }
        }
        std::setlocale(LC_NUMERIC, saved.c_str());
    }
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

}  // namespace

namespace {

// Under the C/POSIX locale nobody chose anything: the program's Brazilian conventions apply; a real
// locale the user chose is followed.
TEST(ProgramLocale, CLocaleMeansBrazilianPortuguese) {
    EXPECT_EQ(ProgramLocaleFor(QLocale::c()), QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(ProgramLocaleFor(QLocale(QStringLiteral("POSIX"))).decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(ProgramLocaleFor(QLocale(QLocale::English, QLocale::UnitedStates)),
              QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ProgramLocaleFor(QLocale(QLocale::German, QLocale::Germany)).decimalPoint(),
              QStringLiteral(","));
}

}  // namespace
