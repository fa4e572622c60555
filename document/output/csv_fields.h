#pragma once
// The CSV rules every table the program writes follows (RFC 4180), so a Brazilian spreadsheet opens the
// numbers as numbers: fields separated by ';' when ',' is the decimal point, by ',' otherwise.

#include <QByteArray>

// ';' after a ',' decimal point, else ','.
char CsvFieldSeparator(char decimalSeparator);
// A field: quoted when it holds the separator, a quote or a line end; quotes doubled. A text that a
// spreadsheet would take for a formula (one beginning with '=', '+', '-', '@', a tab or a carriage
// return: "=HYPERLINK(...)" in a caisson's name) is made plain text by a leading "'"; a number such as
// "-1,5" or "+2.5e-3" is no formula and stays as it is.
QByteArray CsvField(const QByteArray& text, char separator);
