#pragma once
// Rows of fields from a spreadsheet's paste (tabs) or a CSV file (';' or ','), with the line each starts
// on, for the load cases' import to map.

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct ImportRow {
    int line = 0;  // where the row starts in the text, from 1
    QStringList fields;
};

struct SplitImport {
    QChar separator;
    std::vector<ImportRow> rows;  // every line, empty ones included
};

// A file's text: UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark dropped), else
// Windows-1252, as spreadsheets save CSV files on either system.
QString DecodeImportBytes(const QByteArray& bytes);
// The separator of a text: a tab when any line holds one (a spreadsheet's paste), else ';' when any line
// holds one, else ','.
QChar DetectFieldSeparator(const QString& text);
// The detected separator, refused (absent) when it is ',' and ',' is the numbers' decimal separator.
std::optional<QChar> ImportFieldSeparator(const QString& text, char decimalSeparator);
// Rows of fields, CSV quoting understood (a quoted field may hold the separator, a doubled quote and
// line breaks). Lines end at LF, CR LF or a lone CR.
SplitImport SplitImportText(const QString& text, QChar separator);
SplitImport SplitImportText(const QString& text);  // with the detected separator

// The decimal separator to propose for the rows' numbers: '.' between ',' separated fields; else the one
// that reads more of the fields the other does not read ("1,5" or "1.5"), the project's on a tie.
char ProposedDecimalSeparator(const SplitImport& split, char projectSeparator);
