#include "cli/study_output.h"

#include <QList>
#include <QStringList>

#include "cli/export_formats.h"
#include "document/study_texts.h"
#include "engine/sweep_range.h"

namespace {

// A value of the varied quantity as the study checked it: the decimal itself ("0.45"), which reads back
// as that value, rather than the 21 digits of its binary neighbour.
QByteArray ValueNumber(Extended value, unsigned decimals, char decimalSeparator = '.') {
    QByteArray text = QByteArray::fromStdString(DecimalText(value, decimals));
    text.replace('.', decimalSeparator);
    return text;
}

QByteArray FailingJson(const SweepRow& row) {
    QByteArray out = "[";
    for (std::size_t i = 0; i < row.failing.size(); ++i) {
        out += (i ? ", " : "") + JsonQuoted(CriterionName(row.failing[i]));
    }
    return out + ']';
}

QByteArray RowJson(const SweepRow& row, unsigned valueDecimals) {
    const bool solved = row.failure == SweepFailure::None;
    auto number = [solved](Extended value) { return solved ? ExactNumber(value) : QByteArray("null"); };
    QByteArray out = "{\"value\": " + ValueNumber(row.value, valueDecimals);
    out += ", \"Z\": " + number(row.Z);
    out += ", \"SafetyFactor\": " + number(row.SafetyFactor);
    out += ", \"StressA\": " + number(row.StressA);
    out += ", \"StressB\": " + number(row.StressB);
    out += ", \"TopDisplacement\": " + number(row.TopDisplacement);
    out += ", \"RotationDegrees\": " + number(row.RotationDegrees);
    out += ", \"max_moment\": ";
    out += row.maxMoment ? "{\"value\": " + ExactNumber(row.maxMoment->value) +
                               ", \"depth\": " + ExactNumber(row.maxMoment->depth) + '}'
                         : QByteArray("null");
    out += ", \"Volume\": " + number(row.Volume);
    out += ", \"cost\": " + (row.cost ? ExactNumber(*row.cost) : QByteArray("null"));
    out += ", \"passes\": " + QByteArray(row.passes ? "true" : "false");
    out += ", \"failing\": " + FailingJson(row);
    out += ", \"error\": " + (solved ? QByteArray("null") : JsonQuoted(RowFailureText(row.failure)));
    return out + '}';
}

}  // namespace

QByteArray StudyJson(const SweepResult& result, SweepQuantity quantity) {
    QByteArray out = "{\"vary\": " + JsonQuoted(QuantitySymbol(quantity)) + ", \"rows\": [";
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        out += (i ? ",\n  " : "\n  ") + RowJson(result.rows[i], result.valueDecimals);
    }
    out += result.rows.empty() ? "]" : "\n]";
    out += ", \"recommended\": " +
           (result.recommended ? ValueNumber(result.rows[*result.recommended].value, result.valueDecimals)
                               : QByteArray("null"));
    out += ", \"recommendation\": " + JsonQuoted(RecommendationText(result, quantity));
    return out + "}\n";
}

QByteArray StudyCsv(const SweepResult& result, char decimalSeparator) {
    const char separator = CsvFieldSeparator(decimalSeparator);
    const QList<QByteArray> names = {"value",
                                     "Z",
                                     "SafetyFactor",
                                     "StressA",
                                     "StressB",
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
    QByteArray out = names.join(separator) + "\r\n";
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const SweepRow& row = result.rows[i];
        const bool solved = row.failure == SweepFailure::None;
        auto number = [&](Extended value) {
            return solved ? CsvExactNumber(value, decimalSeparator) : QByteArray();
        };
        QList<QByteArray> fields = {ValueNumber(row.value, result.valueDecimals, decimalSeparator),
                                    number(row.Z),
                                    number(row.SafetyFactor),
                                    number(row.StressA),
                                    number(row.StressB),
                                    number(row.TopDisplacement),
                                    number(row.RotationDegrees)};
        fields.append(row.maxMoment ? CsvExactNumber(row.maxMoment->value, decimalSeparator) : QByteArray());
        fields.append(row.maxMoment ? CsvExactNumber(row.maxMoment->depth, decimalSeparator) : QByteArray());
        fields.append(number(row.Volume));
        fields.append(row.cost ? CsvExactNumber(*row.cost, decimalSeparator) : QByteArray());
        fields.append(row.passes ? "true" : "false");
        QStringList failing;
        for (const Criterion c : row.failing) {
            failing.append(CriterionName(c));
        }
        fields.append(CsvField(failing.join(QStringLiteral(", ")).toUtf8(), separator));
        fields.append(CsvField(solved ? QByteArray() : RowFailureText(row.failure).toUtf8(), separator));
        fields.append(result.recommended == i ? "true" : "false");
        out += fields.join(separator) + "\r\n";
    }
    return out;
}
