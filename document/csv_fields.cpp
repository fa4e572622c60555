/*
 * Picks a table's separator and escapes its fields.
 */
#include "document/csv_fields.h"

char CsvFieldSeparator(char decimalSeparator) {
    return decimalSeparator == ',' ? ';' : ',';
}

QByteArray CsvField(const QByteArray& text, char separator) {
    if (!text.contains(separator) && !text.contains('"') && !text.contains('\n') && !text.contains('\r')) {
        return text;
    }
    QByteArray quoted = text;
    // Doubling comes before wrapping, so the outer quotes stay single: a"b gives "a""b".
    quoted.replace("\"", "\"\"");
    return '"' + quoted + '"';
}
