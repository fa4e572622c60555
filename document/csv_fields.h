#pragma once
// The CSV rules every table the program writes follows (RFC 4180), so a Brazilian spreadsheet opens the
// numbers as numbers: fields separated by ';' when ',' is the decimal point, by ',' otherwise.

#include <QByteArray>

// ';' after a ',' decimal point, else ','.
char CsvFieldSeparator(char decimalSeparator);
// A field: quoted when it holds the separator, a quote or a line end; quotes doubled.
QByteArray CsvField(const QByteArray& text, char separator);
