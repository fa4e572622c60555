#pragma once
// A block of table cells as a spreadsheet takes it: tab-separated text and an HTML table for the
// clipboard, and CSV for a file. Each cell is written without the blanks that pad it to its column and,
// when it is a number in the table pattern, without its thousands separators, so every cell pastes as
// one value and every number as a number.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Cells row by row, as the table shows them.
using CellRows = QList<QStringList>;

// The locale separators the table's numbers were written with.
struct NumberSeparators {
    QString group;
    QString decimal;
};

// One cell's text for a spreadsheet: blanks trimmed; for a number written as "%9.2n" writes it (a sign,
// digits grouped by threes, the decimal point, two decimals), the group separators dropped.
QString SpreadsheetCell(const QString& shown, const NumberSeparators& separators);

// Rows separated by line ends, cells by tabs (a tab or line end inside a cell becomes a blank).
QString TabSeparatedText(const CellRows& rows, const NumberSeparators& separators);
// A UTF-8 HTML document holding one table with the same cells, escaped.
QString HtmlTable(const CellRows& rows, const NumberSeparators& separators);
// RFC 4180, UTF-8, CR LF after every row: fields separated by ',' when the decimal separator is '.', by
// ';' otherwise (as the export command does), quoted when they hold the separator, a quote or a line end.
QByteArray CsvTable(const CellRows& rows, const NumberSeparators& separators);
