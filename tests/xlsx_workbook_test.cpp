// The workbook writer alone, read back by openpyxl: under the Brazilian numeric locale a number is still
// written with a point (and the locale is the caller's again after), a text that begins like a formula
// stays a text, a number's format shows the window's digits, a column is as wide as its widest text, and
// a working folder that cannot be made is said, with nothing written.

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <string>

#include "document/output/system_error.h"
#include "document/spreadsheet/workbook.h"
#include "support/xlsx_reading.h"

namespace {

WorkbookSheet Sample() {
    WorkbookSheet sheet{QStringLiteral("Verificações"), {QStringLiteral("=1+1 Construtora")}, {}};
    sheet.addHeadings({QStringLiteral("Nome"), QStringLiteral("Valor")});
    WorkbookCell bounded = WorkbookCell::Number(0.9L, kTableShape);
    bounded.prefix = QStringLiteral("≥ ");
    sheet.addRow(
        {WorkbookCell::Text(QStringLiteral("=A1*2")), WorkbookCell::Number(0.45L, DecimalsShape(2))});
    sheet.addRow(
        {WorkbookCell::Text(QStringLiteral("+55")), WorkbookCell::Number(1234567.891L, kTableShape)});
    sheet.addRow(
        {WorkbookCell::Text(QStringLiteral("@soma")), WorkbookCell::Number(kNotApplicable, kTableShape)});
    sheet.addRow({WorkbookCell::Text(QStringLiteral("-3")), bounded});
    return sheet;
}

TEST(XlsxWorkbook, NumbersStayNumbersAndTextsStayTextsUnderTheBrazilianLocale) {
    if (!OpenpyxlInstalled()) {
        GTEST_SKIP() << "python3-openpyxl is not installed";
    }
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "pt_BR.UTF-8") == nullptr) {
        GTEST_SKIP() << "no pt_BR.UTF-8 locale here";
    }
    QString error;
    const QByteArray bytes = WorkbookBytes({Sample()}, QStringLiteral("Obra"), &error);
    char after[16];
    std::snprintf(after, sizeof after, "%.2f", 0.5);
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_STREQ(after, "0,50");  // the caller's numbers again
    ASSERT_FALSE(bytes.isEmpty()) << error.toStdString();
    EXPECT_TRUE(bytes.startsWith("PK"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("teste.xlsx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const XlsxBook book = ReadXlsx(path);
    ASSERT_EQ(book.names(), QStringList{QStringLiteral("Verificações")});
    const XlsxSheet& sheet = book.sheets.first();
    const struct {
        int row, column;
        const char* type;
        QJsonValue value;
        const char* format;
    } cells[] = {
        {1, 1, "s", "=1+1 Construtora", "General"},
        {3, 1, "s", "Nome", "General"},
        {4, 1, "s", "=A1*2", "General"},
        {4, 2, "n", 0.45, "0.00"},
        {5, 1, "s", "+55", "General"},
        {5, 2, "n", 1234567.891, "#,##0.00"},
        {6, 1, "s", "@soma", "General"},
        {6, 2, "s", "—", "General"},  // what the model leaves without meaning: the window's dash
        {7, 1, "s", "-3", "General"},
        {7, 2, "n", 0.9, "\"≥ \"#,##0.00"},
    };
    for (const auto& c : cells) {
        const QJsonObject cell = sheet.cell(c.row, c.column);
        EXPECT_EQ(cell["type"].toString(), c.type) << c.row << "," << c.column;
        EXPECT_EQ(cell["value"], c.value) << c.row << "," << c.column;
        EXPECT_EQ(cell["format"].toString(), QString::fromUtf8(c.format)) << c.row << "," << c.column;
    }
    EXPECT_TRUE(sheet.cell(3, 2)["bold"].toBool());
    EXPECT_FALSE(sheet.cell(4, 2)["bold"].toBool());
    EXPECT_EQ(sheet.properties["freeze"].toString(), "A4");
    EXPECT_EQ(sheet.properties["print_rows"].toString(), "$3:$3");
}

TEST(XlsxWorkbook, NumberFormatsShowTheWindowsDigits) {
    const struct {
        NumberShape shape;
        const char* prefix;
        const char* code;
    } cases[] = {
        {kTableShape, "", "#,##0.00"},
        {DecimalsShape(3), "", "0.000"},
        {DecimalsShape(0), "", "0"},
        {DecimalsShape(2), "≤ ", "\"≤ \"0.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberFormatCode(c.shape, QString::fromUtf8(c.prefix)), QByteArray(c.code)) << c.code;
    }
}

TEST(XlsxWorkbook, ColumnsAreAsWideAsTheirWidestTextAsShown) {
    WorkbookSheet sheet{QStringLiteral("Quadro"), {QStringLiteral("A title far longer than any column")}, {}};
    sheet.addHeadings(
        {QStringLiteral("Tipo"), QStringLiteral("Cota de arrasamento (m)"), QStringLiteral("Nota")});
    sheet.addRow({WorkbookCell::Text(QStringLiteral("T1")), WorkbookCell::Number(1234567.891L, kTableShape),
                  WorkbookCell::Text(QString(200, QLatin1Char('x')))});
    sheet.addNote(QString(300, QLatin1Char('y')));  // a note runs over the cells beside it
    const std::vector<double> widths = ColumnWidths(sheet);
    ASSERT_EQ(widths.size(), 3U);
    EXPECT_DOUBLE_EQ(widths[0], 4 * 1.1 + 2);    // "Tipo", bold
    EXPECT_DOUBLE_EQ(widths[1], 11 * 1.1 + 2);   // the heading's longest word, "arrasamento", bold
    EXPECT_DOUBLE_EQ(widths[2], kWidestColumn);  // a long text is capped, and wraps
    sheet.rows[1].cells[1] = WorkbookCell::Number(-1234567.891L, kTableShape);
    EXPECT_DOUBLE_EQ(ColumnWidths(sheet)[1], 13 + 2);  // "-1,234,567.89" as shown
}

TEST(XlsxWorkbook, WrappedTextTakesTheLinesItFills) {
    const struct {
        const char* text;
        double width;
        int lines;
    } cases[] = {
        {"Atende", 10, 1},
        {"Cota de arrasamento (m)", 13, 3},  // "Cota de", "arrasamento", "(m)"
        {"Não atende: Tensão na borda da base (ELS1)", 22, 3},
        {"xxxxxxxxxxxxxxxxxxxxxxxxx", 12, 3},  // 25 characters, 10 a line
        {"", 10, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WrappedLines(QString::fromUtf8(c.text), c.width), c.lines) << c.text;
    }
    // A bold heading in the column made for its longest word takes one line for it.
    EXPECT_EQ(WrappedLines(QStringLiteral("Y(m)"), 4 * 1.1 + 2, true), 1);
    EXPECT_EQ(WrappedLines(QStringLiteral("Cota de arrasamento (m)"), 11 * 1.1 + 2, true), 3);
}

TEST(XlsxWorkbook, AWorkingFolderThatCannotBeMadeIsSaidAndNothingIsWritten) {
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/nonexistent/tubulao");
    QString error;
    const QByteArray bytes = WorkbookBytes({Sample()}, QStringLiteral("Obra"), &error);
    qputenv("TMPDIR", saved);
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(error, SystemReason(ENOENT));
}

}  // namespace
