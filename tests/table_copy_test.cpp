// Table cells for a spreadsheet: padding and grouping dropped from numbers only, tabs and HTML on the
// clipboard, CSV with the export's separator rule, every text escaped or quoted where it must be.

#include <gtest/gtest.h>

#include "document/output/table_copy.h"

namespace {

// The grouping mark comes first, the decimal mark second.
const NumberSeparators kBrazil{QStringLiteral("."), QStringLiteral(",")};
const NumberSeparators kUnitedStates{QStringLiteral(","), QStringLiteral(".")};
// A narrow no-break space, written by its code because it looks like a plain space in the source.
const NumberSeparators kFrance{QString(QChar(0x202F)), QStringLiteral(",")};

TEST(TableCopy, SpreadsheetCells) {
    // Grouping goes only when the whole trimmed text is one number with groups of three and two
    // decimals: 1.234.567,89 qualifies, 1.23,45 does not. Other texts lose their outer spaces
    // only, and inner padding stays.
    const struct {
        const NumberSeparators* separators;
        QString shown;
        QString cell;
    } cases[] = {
        {&kBrazil, QStringLiteral("     3,25"), QStringLiteral("3,25")},
        {&kBrazil, QStringLiteral("-2.285,59"), QStringLiteral("-2285,59")},
        {&kBrazil, QStringLiteral("1.234.567,89"), QStringLiteral("1234567,89")},
        {&kBrazil, QStringLiteral("   -10,38"), QStringLiteral("-10,38")},
        {&kBrazil, QStringLiteral("        0"), QStringLiteral("0")},                      // a section number
        {&kBrazil, QStringLiteral("0,00 e     1,23"), QStringLiteral("0,00 e     1,23")},  // not one number
        {&kBrazil, QStringLiteral("1.23,45"), QStringLiteral("1.23,45")},        // no group of three
        {&kBrazil, QStringLiteral("1.234,5"), QStringLiteral("1.234,5")},        // one decimal
        {&kBrazil, QStringLiteral("12.345.678"), QStringLiteral("12.345.678")},  // no decimals
        {&kBrazil, QStringLiteral(" Prof.(m) "), QStringLiteral("Prof.(m)")},
        {&kUnitedStates, QStringLiteral("-2,285.59"), QStringLiteral("-2285.59")},
        {&kUnitedStates, QStringLiteral("-2.285,59"), QStringLiteral("-2.285,59")},  // another locale's
        {&kFrance, QStringLiteral("-1") + QChar(0x202F) + QStringLiteral("234,50"),
         QStringLiteral("-1234,50")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SpreadsheetCell(c.shown, *c.separators), c.cell) << c.shown.toStdString();
    }
}

// Shared by the three formats below, with the characters each must treat differently: the
// semicolon, quotes, tab, line break, angle brackets and ampersand, beside a padded and a grouped
// number.
const CellRows kRows = {
    {QStringLiteral("Seção"), QStringLiteral("Prof.(m)"), QStringLiteral("Obs; \"nota\"")},
    {QStringLiteral("        1"), QStringLiteral("-2.285,59"), QStringLiteral("a\tb\nc <d> & e")},
};

TEST(TableCopy, TabSeparatedText) {
    // A tab or line break inside a cell would split it, so each becomes a space; quotes stay as
    // they are.
    EXPECT_EQ(TabSeparatedText(kRows, kBrazil),
              QStringLiteral("Seção\tProf.(m)\tObs; \"nota\"\n1\t-2285,59\ta b c <d> & e\n"));
    // A null QString equals an empty one, so either result passes.
    EXPECT_EQ(TabSeparatedText({}, kBrazil), QString());
}

TEST(TableCopy, HtmlTable) {
    // Here the tab and line break stay, while quotes, angle brackets and the ampersand turn into
    // entities.
    EXPECT_EQ(HtmlTable(kRows, kBrazil),
              QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>"
                             "<tr><td>Seção</td><td>Prof.(m)</td><td>Obs; &quot;nota&quot;</td></tr>"
                             "<tr><td>1</td><td>-2285,59</td><td>a\tb\nc &lt;d&gt; &amp; e</td></tr>"
                             "</table></body></html>"));
}

TEST(TableCopy, CsvWithTheExportSeparatorRule) {
    // A decimal comma makes the semicolon the separator. Cells holding it or a line break are
    // quoted, with inner quotes doubled; rows end in CR LF, but the break inside a cell stays a
    // lone LF.
    EXPECT_EQ(CsvTable(kRows, kBrazil), QByteArray("Seção;Prof.(m);\"Obs; \"\"nota\"\"\"\r\n"
                                                   "1;-2285,59;\"a\tb\nc <d> & e\"\r\n"));
    // With a decimal point the comma separates, so "a,b" is quoted and "x;y" is not. The number
    // needs no quotes once its grouping comma is gone.
    const CellRows pointRows = {{QStringLiteral("a,b"), QStringLiteral("-2,285.59"), QStringLiteral("x;y")}};
    EXPECT_EQ(CsvTable(pointRows, kUnitedStates), QByteArray("\"a,b\",-2285.59,x;y\r\n"));
}

}  // namespace
