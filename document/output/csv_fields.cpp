/*
 * Turns one field's bytes into CSV text: first a formula is defused, then the result is quoted if
 * its characters need it.
 */
#include "document/output/csv_fields.h"

#include <QRegularExpression>
#include <QString>

char CsvFieldSeparator(char decimalSeparator) {
    return decimalSeparator == ',' ? ';' : ',';
}

namespace {

bool IsPlainNumber(const QByteArray& text) {
    // Either separator passes whatever the locale: "-1,5", ".5" and "+2.5e-3" match, "-1+2" does
    // not.
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)([eE][+-]?[0-9]+)?$"));
    return number.match(QString::fromLatin1(text)).hasMatch();
}

bool LooksLikeFormula(const QByteArray& text) {
    if (text.isEmpty() || !QByteArray("=+-@\t\r").contains(text.front())) {
        return false;
    }
    return !IsPlainNumber(text);
}

}  // namespace

QByteArray CsvField(const QByteArray& field, char separator) {
    // The apostrophe comes before quoting, so it lands inside the quotes: with ';', =A1;B becomes
    // "'=A1;B".
    const QByteArray text = LooksLikeFormula(field) ? "'" + field : field;
    if (!text.contains(separator) && !text.contains('"') && !text.contains('\n') && !text.contains('\r')) {
        return text;
    }
    QByteArray quoted = text;
    quoted.replace("\"", "\"\"");
    return '"' + quoted + '"';
}
