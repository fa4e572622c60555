#pragma once
// A workbook as the program hands it to a spreadsheet: sheets of rows of cells, a user's text always a
// text (never a formula, whatever it begins with), a number always a number holding the full value with
// a format that shows the digits the window shows. WorkbookBytes writes it with libxlsxwriter: the titles
// above, the headings bold, frozen and repeated on every printed page, the columns as wide as their
// texts, A4 landscape, one page wide.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

#include "document/number_format.h"
#include "engine/caisson.h"

struct WorkbookCell {
    enum class Kind { Empty, Text, Number };
    Kind kind = Kind::Empty;
    QString text;
    double number = 0;
    NumberShape shape;
    QString prefix;  // shown before the number by its format ("≥ "), the cell a number still

    static WorkbookCell Text(const QString& text) {
        WorkbookCell cell;
        cell.kind = Kind::Text;
        cell.text = text;
        return cell;
    }
    // A value the model leaves without meaning (kNotApplicable) or that is not finite is the window's
    // dash, as text.
    static WorkbookCell Number(Extended value, NumberShape shape);
};

struct WorkbookRow {
    bool heading = false;  // bold; the first heading row is frozen and repeated on every page
    std::vector<WorkbookCell> cells;
    // A line of text that runs over the empty cells beside it (a note): it sets no column's width.
    bool spills = false;
};

struct WorkbookSheet {
    QString name;        // at most 31 characters, none of []:*?/\ .
    QStringList titles;  // one line each, above the table, texts as typed
    std::vector<WorkbookRow> rows;

    void addHeadings(const QStringList& headings);
    void addRow(std::vector<WorkbookCell> cells);
    void addBlankRow();
    void addNote(const QString& text);
};

// The width of a column, in characters of the default font: its widest cell as shown, plus a margin, at
// most kWidestColumn (a longer text wraps); a heading counts its longest word, since headings wrap.
// Titles and notes do not count: they run over the empty cells beside them.
inline constexpr double kWidestColumn = 50;
std::vector<double> ColumnWidths(const WorkbookSheet& sheet);
// The lines a text takes wrapped at word breaks in a column of `width` characters (its margin included),
// in bold type or not.
int WrappedLines(const QString& text, double width, bool bold = false);

// The number format of a shape: "#,##0.00", "0.000", "0", with a prefix in quotes ("\"≥ \"0.00").
QByteArray NumberFormatCode(NumberShape shape, const QString& prefix = {});

// The .xlsx file's bytes; empty, with `error` set to the system's reason, when it could not be made.
// Made in a private temporary folder (mode 0700) and read back, so the caller writes it whole or not at
// all like every other output.
QByteArray WorkbookBytes(const std::vector<WorkbookSheet>& sheets, const QString& title, QString* error);
