/*
 * Turns the bytes of an import into text and the text into rows of fields, and proposes how its
 * numbers are written. DecodeImportBytes comes first; its text goes to SplitImportText, which
 * walks it once, character by character, with the separator given or detected.
 * ProposedDecimalSeparator works on the split rows, while ImportFieldSeparator needs the text and
 * a decimal separator already chosen.
 */
#include "document/import/import_rows.h"

#include <QStringDecoder>

#include "document/project/windows1252_lines.h"
#include "engine/caisson.h"

QString DecodeImportBytes(const QByteArray& bytes) {
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF")) {
        text.remove(0, 3);
    }
    // Stateless makes a sequence cut off at the end of the bytes count as an error too, so
    // hasError below speaks for the whole text.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(text);
    if (!utf8.hasError()) {
        return decoded;
    }
    // The fallback reads the untouched bytes, not the copy that may have lost its first three.
    return DecodeWindows1252Lines(bytes).join(QLatin1Char('\n'));
}

QChar DetectFieldSeparator(const QString& text) {
    if (text.contains(QLatin1Char('\t'))) {
        return QLatin1Char('\t');
    }
    // The comma comes last because it may also be a decimal sign: "1,5;2,5" splits at ';' into two
    // whole numbers.
    return text.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
}

SplitImport SplitImportText(const QString& text, QChar separator) {
    SplitImport split;
    split.separator = separator;
    ImportRow row{1, {}};
    QString field;
    bool quoted = false;     // inside a quoted field
    bool fieldStart = true;  // nothing of the field read yet
    int line = 1;
    const auto endRow = [&] {
        row.fields.append(field);
        split.rows.push_back(std::move(row));
        row = ImportRow{line, {}};
        field.clear();
        fieldStart = true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool lineEnd = c == QLatin1Char('\n') || c == QLatin1Char('\r');
        if (lineEnd) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
                ++i;
            }
            ++line;
        }
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    field.append(c);
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field.append(lineEnd ? QLatin1Char('\n') : c);
            }
            continue;
        }
        if (lineEnd) {
            endRow();
        } else if (c == separator) {
            row.fields.append(field);
            field.clear();
            fieldStart = true;
        } else if (c == QLatin1Char('"') && fieldStart) {
            quoted = true;
            fieldStart = false;
        } else {
            field.append(c);
            fieldStart = false;
        }
    }
    if (!field.isEmpty() || !row.fields.isEmpty() || quoted) {
        endRow();
    }
    return split;
}

SplitImport SplitImportText(const QString& text) {
    return SplitImportText(text, DetectFieldSeparator(text));
}

char ProposedDecimalSeparator(const SplitImport& split, char projectSeparator) {
    if (split.separator == QLatin1Char(',')) {
        return '.';
    }
    int commaOnly = 0, pointOnly = 0;
    for (const ImportRow& row : split.rows) {
        for (const QString& field : row.fields) {
            const std::string text = field.toStdString();
            const bool comma = ParseNumber(text, ',').has_value(), point = ParseNumber(text, '.').has_value();
            // A field that reads both ways or neither way counts for neither: "1,5", "2,5", "3.5"
            // and "name" give 2 against 1, so ','.
            commaOnly += comma && !point;
            pointOnly += point && !comma;
        }
    }
    return commaOnly > pointOnly ? ',' : pointOnly > commaOnly ? '.' : projectSeparator;
}

std::optional<QChar> ImportFieldSeparator(const QString& text, char decimalSeparator) {
    const QChar detected = DetectFieldSeparator(text);
    // Splitting here would cut "1,5" into "1" and "5".
    if (detected == QLatin1Char(',') && decimalSeparator == ',') {
        return std::nullopt;
    }
    return detected;
}
