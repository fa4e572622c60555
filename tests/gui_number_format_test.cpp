// The two number display patterns in a comma and a point locale.

#include <gtest/gtest.h>

#include <QLocale>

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
                   {1e20L, "100.000.000.000.000.000.000,00", "100000000000000000000,00"}});
    EXPECT_EQ(DecimalSeparator(), ',');
}

TEST(NumberFormat, PointLocale) {
    ExpectFormats(QLocale(QLocale::English, QLocale::UnitedStates), {{3.25L, "     3.25", "3.25"},
                                                                     {-2285.592129L, "-2,285.59", "-2285.59"},
                                                                     {999.999L, " 1,000.00", "1000.00"}});
    EXPECT_EQ(DecimalSeparator(), '.');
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
