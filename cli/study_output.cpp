/*
 * Writes a sweep's result as JSON or CSV text, built by joining byte arrays. Both formats walk
 * result.rows in order, and a row that could not be solved keeps its place, with null or an empty
 * field for its figures. More than one case name switches on the extra case fields; with one or
 * none they are left out altogether. The names must follow the order of the case indices the rows
 * carry.
 */
#include "cli/study_output.h"

#include <QList>
#include <QStringList>

#include "cli/export_formats.h"
#include "document/report/check_texts.h"
#include "document/report/study_texts.h"
#include "engine/sweep_range.h"

namespace {

// The figures a case governs, by their names in the output.
struct GovernedFigure {
    // The key is a field name in JSON and the stem of a column name in CSV, as in
    // "max_moment_case", so changing it changes both formats.
    const char* key;
    StudyColumn column;
};
constexpr GovernedFigure kGovernedFigures[] = {
    {"SafetyFactor", kStudySafetyFactor},   {"MaxBaseStress", kStudyMaxBaseStress},
    {"MinBaseStress", kStudyMinBaseStress}, {"TopDisplacement", kStudyTopDisplacement},
    {"RotationDegrees", kStudyRotation},    {"max_moment", kStudyMaxMoment},
};

// An empty name means that no case applies, and becomes a bare null rather than an empty string.
QByteArray JsonName(const QString& name) {
    return name.isEmpty() ? QByteArray("null") : JsonQuoted(name);
}

// The rows' case fields, when there are cases to name.
QByteArray CasesJson(const SweepRow& row, const QStringList& caseNames) {
    // Governing cases exist only for a solved row; a failed one writes null for the whole object
    // instead of an object full of nulls.
    const bool solved = row.failure == SweepFailure::None;
    QByteArray out = ", \"governing\": ";
    if (solved) {
        out += '{';
        for (std::size_t i = 0; i < std::size(kGovernedFigures); ++i) {
            out += (i ? ", " : "") + JsonQuoted(QString::fromLatin1(kGovernedFigures[i].key)) + ": " +
                   JsonName(StudyCellCase(row, kGovernedFigures[i].column, caseNames));
        }
        out += '}';
    } else {
        out += "null";
    }
    out += ", \"failing_cases\": [";
    // This walks row.failing just as FailingJson does, so entry i here belongs to criterion i
    // there. The short caisson has no case, but its null must stay to hold the place.
    for (std::size_t i = 0; i < row.failing.size(); ++i) {
        const Criterion c = row.failing[i];
        out += (i ? ", " : "") + (c == Criterion::ShortCaisson
                                      ? QByteArray("null")
                                      : JsonName(StudyCaseName(caseNames, FailingCase(row, c))));
    }
    // The failing case is read only when the row failed, and must then be a valid index into
    // caseNames.
    out += "], \"error_case\": " +
           (solved ? QByteArray("null") : JsonQuoted(caseNames[qsizetype(row.failureCase)]));
    return out;
}

// A value of the varied quantity as the study checked it: the decimal itself ("0.45"), which reads back
// as that value, rather than the 21 digits of its binary neighbour.
QByteArray ValueNumber(Extended value, unsigned decimals, char decimalSeparator = '.') {
    QByteArray text = QByteArray::fromStdString(DecimalText(value, decimals));
    // The text is made with a point and changed afterwards: 0.45 becomes "0,45" for a decimal
    // comma. JSON callers keep the default, since JSON numbers allow only the point.
    text.replace('.', decimalSeparator);
    return text;
}

QByteArray FailingJson(const SweepRow& row) {
    QByteArray out = "[";
    for (std::size_t i = 0; i < row.failing.size(); ++i) {
        // The comma goes before each entry but the first, so no trailing comma arises and an empty
        // list gives "[]".
        out += (i ? ", " : "") + JsonQuoted(CriterionName(row.failing[i]));
    }
    return out + ']';
}

QByteArray FailingChecksJson(const SweepRow& row) {
    QByteArray out = "[";
    for (std::size_t i = 0; i < row.failingChecks.size(); ++i) {
        out += (i ? ", " : "") + JsonQuoted(CheckKeyName(row.failingChecks[i]));
    }
    return out + ']';
}

QByteArray RowJson(const SweepRow& row, unsigned valueDecimals, const QStringList& caseNames) {
    const bool solved = row.failure == SweepFailure::None;
    // The figures of a failed row become null whatever the row holds, so leftover or default
    // values are not mistaken for results.
    auto number = [solved](Extended value) { return solved ? ExactNumber(value) : QByteArray("null"); };
    // The value and s do not go through `number`, so a failed row still tells what was tried.
    QByteArray out = "{\"value\": " + ValueNumber(row.value, valueDecimals);
    // The s the row used: the one its diameter asked for, or the typed one when s does not follow.
    out += ", \"s\": " + ValueNumber(row.s, DecimalsNeeded(row.s));
    out += ", \"Z\": " + number(row.Z);
    out += ", \"SafetyFactor\": " + number(row.SafetyFactor);
    out += ", \"MaxBaseStress\": " + number(row.MaxBaseStress.value);
    out += ", \"MinBaseStress\": " + number(row.MinBaseStress.value);
    out += ", \"TopDisplacement\": " + number(row.TopDisplacement);
    out += ", \"RotationDegrees\": " + number(row.RotationDegrees);
    out += ", \"max_moment\": ";
    // The largest moment, like the cost below, is written by its own presence and not by `solved`;
    // its value and depth appear together or not at all.
    out += row.maxMoment ? "{\"value\": " + ExactNumber(row.maxMoment->value) +
                               ", \"depth\": " + ExactNumber(row.maxMoment->depth) + '}'
                         : QByteArray("null");
    out += ", \"Volume\": " + number(row.Volume);
    out += ", \"cost\": " + (row.cost ? ExactNumber(*row.cost) : QByteArray("null"));
    out += ", \"passes\": " + QByteArray(row.passes ? "true" : "false");
    out += ", \"failing\": " + FailingJson(row);
    out += ", \"failing_checks\": " + FailingChecksJson(row);
    // Only a row that could not be solved has an error. One that was solved but misses a criterion
    // has null here and its reasons in "failing" and "failing_checks".
    out += ", \"error\": " + (solved ? QByteArray("null") : JsonQuoted(VerdictText(row, caseNames)));
    if (caseNames.size() > 1) {
        // The fragment opens with a comma, so it has to follow an existing field and come before
        // the closing brace.
        out += CasesJson(row, caseNames);
    }
    return out + '}';
}

}  // namespace

QByteArray StudyJson(const SweepResult& result, SweepQuantity quantity, const QStringList& caseNames) {
    QByteArray out = "{\"vary\": " + JsonQuoted(QuantitySymbol(quantity));
    if (caseNames.size() > 1) {
        out += ", \"cases\": [";
        for (qsizetype i = 0; i < caseNames.size(); ++i) {
            out += (i ? ", " : "") + JsonQuoted(caseNames[i]);
        }
        out += ']';
    }
    out += ", \"rows\": [";
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        // Each row starts on its own line, the comma ending the line before it.
        out += (i ? ",\n  " : "\n  ") + RowJson(result.rows[i], result.valueDecimals, caseNames);
    }
    // Without rows the array closes at once as "[]"; otherwise the bracket goes on a line of its
    // own.
    out += result.rows.empty() ? "]" : "\n]";
    // The recommendation is held as an index into the rows; the output gives that row's value,
    // with the same decimals as in the row itself.
    out += ", \"recommended\": " +
           (result.recommended ? ValueNumber(result.rows[*result.recommended].value, result.valueDecimals)
                               : QByteArray("null"));
    out += ", \"recommendation\": " + JsonQuoted(RecommendationText(result, quantity));
    return out + "}\n";
}

QByteArray StudyCsv(const SweepResult& result, char decimalSeparator, const QStringList& caseNames) {
    // The field separator follows from the decimal one, and the same character must go to join and
    // to CsvField.
    const char separator = CsvFieldSeparator(decimalSeparator);
    const bool named = caseNames.size() > 1;
    // Every row says the s it used, whether it followed the diameter or stayed as typed.
    QList<QByteArray> names = {"value",
                               "s",
                               "Z",
                               "SafetyFactor",
                               "MaxBaseStress",
                               "MinBaseStress",
                               "TopDisplacement",
                               "RotationDegrees",
                               "max_moment_value",
                               "max_moment_depth",
                               "Volume",
                               "cost",
                               "passes",
                               "failing",
                               "error",
                               "recommended"};
    if (named) {
        // These columns come from the same table, in the same order, as the fields appended at the
        // end of each row, which keeps headings and cells aligned.
        for (const GovernedFigure& figure : kGovernedFigures) {
            names.append(QByteArray(figure.key) + "_case");
        }
    }
    QByteArray out = names.join(separator) + "\r\n";
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const SweepRow& row = result.rows[i];
        const bool solved = row.failure == SweepFailure::None;
        auto number = [&](Extended value) {
            return solved ? CsvExactNumber(value, decimalSeparator) : QByteArray();
        };
        // The fields must follow the order of the sixteen names above: eight here, then the two
        // for the moment, then volume, cost, passes, failing, error and recommended. A field added
        // in one place needs its name in the other.
        QList<QByteArray> fields = {ValueNumber(row.value, result.valueDecimals, decimalSeparator),
                                    ValueNumber(row.s, DecimalsNeeded(row.s), decimalSeparator),
                                    number(row.Z),
                                    number(row.SafetyFactor),
                                    number(row.MaxBaseStress.value),
                                    number(row.MinBaseStress.value),
                                    number(row.TopDisplacement),
                                    number(row.RotationDegrees)};
        // Without a moment both of its columns are still appended, empty, so the later fields do
        // not shift left.
        fields.append(row.maxMoment ? CsvExactNumber(row.maxMoment->value, decimalSeparator) : QByteArray());
        fields.append(row.maxMoment ? CsvExactNumber(row.maxMoment->depth, decimalSeparator) : QByteArray());
        fields.append(number(row.Volume));
        fields.append(row.cost ? CsvExactNumber(*row.cost, decimalSeparator) : QByteArray());
        fields.append(row.passes ? "true" : "false");
        // The verdict's words: the criteria's names, each with its case when there are several.
        fields.append(
            CsvField(solved && !row.passes ? VerdictText(row, caseNames).toUtf8() : QByteArray(), separator));
        // At most one of the two text columns is filled: "error" for a row that was not solved,
        // "failing" for one solved but not passing. A row that passes leaves both empty.
        fields.append(CsvField(solved ? QByteArray() : VerdictText(row, caseNames).toUtf8(), separator));
        // Comparing the optional with i is false for every row when nothing is recommended, so no
        // separate test is needed.
        fields.append(result.recommended == i ? "true" : "false");
        if (named) {
            for (const GovernedFigure& figure : kGovernedFigures) {
                fields.append(CsvField(StudyCellCase(row, figure.column, caseNames).toUtf8(), separator));
            }
        }
        out += fields.join(separator) + "\r\n";
    }
    return out;
}
