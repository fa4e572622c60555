/*
 * Builds the Portuguese texts of a design study from its rows, enumerators and numbers. A row goes
 * through StudyRowTexts, which asks StudyCellText for one column after another; the verdict column
 * goes on to VerdictText, which takes its words from RowFailureText or from the names of the
 * failing criteria. The recommendation and the readout put the same number texts into sentences,
 * so a value reads alike in table and prose. The functions share no state, but a row's failure has
 * to be looked at before its results are shown.
 */
#include "document/study_texts.h"

#include <QLocale>

#include <algorithm>

#include "document/messages.h"
#include "document/number_format.h"

namespace {

// Trimming drops the padding of the table pattern, which would leave gaps inside the sentences
// that also use this text.
QString Number(Extended value) {
    return FormatTable(value).trimmed();
}

// Lower case, since the noun lands mid-sentence after "Menor". L leaves the switch and shares the
// final return.
QString QuantityNoun(SweepQuantity quantity) {
    switch (quantity) {
        case SweepQuantity::Df:
            return QStringLiteral("diâmetro do fuste");
        case SweepQuantity::Db:
            return QStringLiteral("diâmetro da base");
        case SweepQuantity::L:
            break;
    }
    return QStringLiteral("comprimento");
}

// Keeps the order of the list it is given; an empty list gives an empty text.
QString NameList(const std::vector<Criterion>& criteria) {
    QStringList names;
    for (const Criterion c : criteria) {
        names.append(CriterionName(c));
    }
    return names.join(QStringLiteral(", "));
}

}  // namespace

QString QuantitySymbol(SweepQuantity quantity) {
    switch (quantity) {
        case SweepQuantity::Df:
            return QStringLiteral("Df");
        case SweepQuantity::Db:
            return QStringLiteral("Db");
        case SweepQuantity::L:
            break;
    }
    return QStringLiteral("L");
}

// Compares with QuantitySymbol's own output, so both directions agree. The match is
// case-sensitive: "df" gives nullopt. A new quantity must also join this list to be found.
std::optional<SweepQuantity> QuantityFromSymbol(const QString& symbol) {
    for (const SweepQuantity q : {SweepQuantity::L, SweepQuantity::Df, SweepQuantity::Db}) {
        if (symbol == QuantitySymbol(q)) {
            return q;
        }
    }
    return std::nullopt;
}

QString CriterionName(Criterion criterion) {
    switch (criterion) {
        case Criterion::ShortCaisson:
            return QStringLiteral("Tubulão curto");
        case Criterion::SafetyFactor:
            return QStringLiteral("Coef. de segurança");
        case Criterion::BaseStress:
            return QStringLiteral("Tensão na base");
        case Criterion::TopDisplacement:
            return QStringLiteral("Deslocamento do topo");
        case Criterion::NoUplift:
            return QStringLiteral("Sem tração na base");
    }
    return {};
}

// None gives an empty text, so callers test for a failure before using the result.
QString RowFailureText(SweepFailure failure) {
    switch (failure) {
        case SweepFailure::Solve:
            return QStringLiteral("Não calcula: dados inconsistentes para este valor");
        case SweepFailure::Results:
            return CheckValuesMessage();
        case SweepFailure::None:
            break;
    }
    return {};
}

QString SweepRangeErrorText(SweepRangeError error) {
    switch (error) {
        case SweepRangeError::NotFinite:
            return QStringLiteral("Os limites e o passo precisam ser números.");
        case SweepRangeError::StepNotPositive:
            return QStringLiteral("O passo precisa ser maior que zero.");
        case SweepRangeError::EndBeforeStart:
            return QStringLiteral("O valor final precisa ser maior ou igual ao inicial.");
        case SweepRangeError::TooManyValues:
            return QStringLiteral("Valores demais: aumente o passo (no máximo %1 valores).")
                .arg(kMaxSweepValues);
        case SweepRangeError::StepTooSmall:
            return QStringLiteral("O passo é pequeno demais para estes valores.");
        case SweepRangeError::None:
            break;
    }
    return {};
}

// The failure is tested first, so a row that could not be calculated shows its reason and neither
// "OK" nor a list of criteria.
QString VerdictText(const SweepRow& row) {
    if (row.failure != SweepFailure::None) {
        return RowFailureText(row.failure);
    }
    return row.passes ? QStringLiteral("OK") : NameList(row.failing);
}

// The range is as wide as the current value itself, so dividing that value by the step count
// divides the range evenly: 5 gives 2.5 to 7.5 in steps of 0.1. A current value of 0 gives a step
// of 0.
StudyRange DefaultStudyRange(Extended current) {
    return {current / 2, current * 3 / 2, current / kDefaultStudySteps};
}

// Writes ten fixed decimals and then strips what is not needed: with a decimal comma, 2.5 goes
// from "2,5000000000" to "2,5", and 12 passes through "12," to "12".
QString TypedNumber(Extended value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(static_cast<double>(value), 'f', 10);
    const QString point = locale.decimalPoint();
    // Zeros are stripped only behind a decimal point, and the loop stops at the point, so 100
    // keeps its own zeros.
    if (text.contains(point)) {
        while (text.endsWith(QLatin1Char('0'))) {
            text.chop(1);
        }
        if (text.endsWith(point)) {
            text.chop(point.size());
        }
    }
    // A tiny negative value such as -0.00000000001 rounds to zero at ten decimals but keeps its
    // sign, leaving "-0" after the stripping.
    if (text == QLatin1String("-0")) {
        text = QStringLiteral("0");
    }
    return text;
}

// The order must follow StudyColumn, because cells are matched to headings by position alone.
QStringList StudyHeadings(SweepQuantity quantity) {
    return {QuantitySymbol(quantity) + QStringLiteral(" (m)"),
            QStringLiteral("Z"),
            QStringLiteral("Coef. Seg."),
            QStringLiteral("Tensão a (kgf/cm²)"),
            QStringLiteral("Tensão b (kgf/cm²)"),
            QStringLiteral("Desl. Topo (mm)"),
            QStringLiteral("Rotação (°)"),
            QStringLiteral("|M| Máx. (kgm)"),
            QStringLiteral("Y de |M| Máx. (m)"),
            QStringLiteral("Volume (m³)"),
            QStringLiteral("Custo"),
            QStringLiteral("Verificação")};
}

// Value and verdict are answered before the failure test, as they are the two cells a failed row
// still fills; its other cells stay blank.
QString StudyCellText(const SweepRow& row, StudyColumn column) {
    if (column == kStudyValue) {
        return Number(row.value);
    }
    if (column == kStudyVerdict) {
        return VerdictText(row);
    }
    if (row.failure != SweepFailure::None) {
        return {};
    }
    switch (column) {
        case kStudyZ:
            return Number(row.Z);
        case kStudySafetyFactor:
            return Number(row.SafetyFactor);
        case kStudyStressA:
            // From kgf/m² to kgf/cm²: 23000 becomes 2.3.
            return Number(row.StressA / 10000);
        case kStudyStressB:
            return Number(row.StressB / 10000);
        case kStudyTopDisplacement:
            // From metres to millimetres: 0.0032 becomes 3.2.
            return Number(row.TopDisplacement * 1000);
        case kStudyRotation:
            return Number(row.RotationDegrees);
        case kStudyMaxMoment:
            // The scan result is optional, so its absence gives a blank cell instead of a zero
            // that would read as a result.
            return row.maxMoment ? Number(row.maxMoment->value) : QString();
        case kStudyMaxMomentDepth:
            return row.maxMoment ? Number(row.maxMoment->depth) : QString();
        case kStudyVolume:
            return Number(row.Volume);
        case kStudyCost:
            return row.cost ? Number(*row.cost) : QString();
        default:
            return {};
    }
}

QStringList StudyRowTexts(const SweepRow& row) {
    QStringList cells;
    cells.reserve(kStudyColumns);
    for (int column = 0; column < kStudyColumns; ++column) {
        cells.append(StudyCellText(row, StudyColumn(column)));
    }
    return cells;
}

// Tries the outcomes from the most specific to the least: a recommended row, criteria that fail at
// every value, then the two general sentences. The recommended index refers to this result's own
// rows.
QString RecommendationText(const SweepResult& result, SweepQuantity quantity) {
    if (result.rows.empty()) {
        return {};
    }
    if (result.recommended) {
        const SweepRow& row = result.rows[*result.recommended];
        QString text =
            QStringLiteral("Menor %1 que atende: %2 = %3 m — volume %4 m³")
                .arg(QuantityNoun(quantity), QuantitySymbol(quantity), Number(row.value), Number(row.Volume));
        if (row.cost) {
            text += QStringLiteral(" — custo %1").arg(Number(*row.cost));
        }
        return text;
    }
    if (!result.failingEverywhere.empty()) {
        return QStringLiteral("Nenhum valor atende: em todos falha %1.")
            .arg(NameList(result.failingEverywhere));
    }
    // No single criterion is to blame here. If one value fails only the safety factor and another
    // only the base stress, rows were solved but nothing is common to them; if no row was solved,
    // the sentence says so instead.
    const bool anySolved = std::any_of(result.rows.begin(), result.rows.end(),
                                       [](const SweepRow& row) { return row.failure == SweepFailure::None; });
    return anySolved ? QStringLiteral("Nenhum valor atende a todos os critérios ao mesmo tempo.")
                     : QStringLiteral("Nenhum valor pôde ser calculado.");
}

QString StudyReadoutText(const SweepRow& row, SweepQuantity quantity) {
    const QString value = QStringLiteral("%1 = %2 m").arg(QuantitySymbol(quantity), Number(row.value));
    if (row.failure != SweepFailure::None) {
        return value + QStringLiteral(" — ") + VerdictText(row);
    }
    // All five texts go into one arg call, which fills the places in a single pass, so inserted
    // text is not searched for further place markers.
    return QStringLiteral("%1 — Coef. Seg. %2 — Tensão a %3 kgf/cm² — Desl. Topo %4 mm — %5")
        .arg(value, Number(row.SafetyFactor), Number(row.StressA / 10000), Number(row.TopDisplacement * 1000),
             VerdictText(row));
}
