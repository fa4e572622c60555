/*
 * Turns rows of cells as shown on screen into tab-separated, HTML or CSV text for a spreadsheet.
 * Each format passes its cells through SpreadsheetCell, which trims them and drops the thousands
 * separators from numbers, and then applies its own escaping.
 */
#include "document/output/table_copy.h"

#include "document/output/csv_fields.h"

namespace {

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The text without its group separators when it is a number as the table pattern writes it: an
// optional '-', one to three digits, then groups of a separator and three digits, the decimal point and
// two digits; empty otherwise.
QString Ungrouped(const QString& text, const NumberSeparators& s) {
    qsizetype i = 0;
    QString out;
    if (i < text.size() && text[i] == QLatin1Char('-')) {
        out += text[i++];
    }
    qsizetype lead = 0;
    while (i < text.size() && IsDigit(text[i])) {
        out += text[i++];
        ++lead;
    }
    // More than three leading digits are accepted only if no group separator appears: "1234,50"
    // passes, "1234.567,00" is left as text.
    if (lead < 1 || (lead > 3 && !s.group.isEmpty() && text.contains(s.group))) {
        return {};
    }
    // Each turn drops one separator and must find exactly three digits after it: "1.234.567,89"
    // becomes "1234567,89", while "1.23,00" is refused.
    while (!s.group.isEmpty() && text.mid(i, s.group.size()) == s.group) {
        i += s.group.size();
        for (int k = 0; k < 3; ++k, ++i) {
            if (i >= text.size() || !IsDigit(text[i])) {
                return {};
            }
            out += text[i];
        }
    }
    // The decimal part is required, so a bare integer such as "12" or a date is not rewritten.
    if (s.decimal.isEmpty() || text.mid(i, s.decimal.size()) != s.decimal) {
        return {};
    }
    out += s.decimal;
    i += s.decimal.size();
    if (text.size() - i != 2 || !IsDigit(text[i]) || !IsDigit(text[i + 1])) {
        return {};
    }
    return out + text.mid(i);
}

// Works on its own copy of the text. Tabs and line breaks inside a cell would otherwise read as
// new cells or rows in the tab-separated form; each becomes one blank.
QString OneLine(QString text) {
    for (QChar& c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            c = QLatin1Char(' ');
        }
    }
    return text;
}

}  // namespace

QString SpreadsheetCell(const QString& shown, const NumberSeparators& separators) {
    const QString text = shown.trimmed();
    const QString number = Ungrouped(text, separators);
    // An empty result means "not a number", and the trimmed text, such as a heading or a dash, is
    // kept.
    return number.isEmpty() ? text : number;
}

QString TabSeparatedText(const CellRows& rows, const NumberSeparators& separators) {
    QString out;
    for (const QStringList& row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c > 0) {
                out += QLatin1Char('\t');
            }
            out += OneLine(SpreadsheetCell(row[c], separators));
        }
        out += QLatin1Char('\n');
    }
    return out;
}

QString HtmlTable(const CellRows& rows, const NumberSeparators& separators) {
    QString out = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>");
    for (const QStringList& row : rows) {
        out += QStringLiteral("<tr>");
        for (const QString& cell : row) {
            out += QStringLiteral("<td>") + SpreadsheetCell(cell, separators).toHtmlEscaped() +
                   QStringLiteral("</td>");
        }
        out += QStringLiteral("</tr>");
    }
    return out + QStringLiteral("</table></body></html>");
}

QByteArray CsvTable(const CellRows& rows, const NumberSeparators& separators) {
    // Only an exact "," decimal selects ';' between fields; any other decimal text counts as '.',
    // giving ','.
    const char separator = CsvFieldSeparator(separators.decimal == QLatin1String(",") ? ',' : '.');
    QByteArray out;
    for (const QStringList& row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c > 0) {
                out += separator;
            }
            // Ungrouping comes before quoting: with a '.' decimal, "1,234.50" becomes 1234.50 and
            // needs no quotes. Line breaks inside a cell are kept here, since CsvField quotes
            // them.
            out += CsvField(SpreadsheetCell(row[c], separators).toUtf8(), separator);
        }
        out += "\r\n";
    }
    return out;
}
