/*
 * Turns the results of the design checks into the words and figures of their table, for one load
 * case or for the envelope of several. A table of shapes, indexed by CheckKey, gives each check
 * its caption, short name, key and unit, and values are converted to that unit before they are
 * formatted. CheckRows builds the rows; CheckEnvelopeRows passes the governing results through it
 * and then adds case names and the cases not computed. The shaft's tension has its own wording,
 * shared by the rows and the one-line case verdict.
 */
#include "document/report/check_texts.h"

#include "document/number_format.h"
#include "engine/constants.h"

#include <cmath>

namespace {

// How a value is shown: as computed, a stress in kgf/m² as kgf/cm² like the other tables, a share in per
// cent.
enum class Shown { Plain, Stress, Percent };

// Entries are filled by position, so the order of the members matters. The unit written in `what`
// must agree with `shown`: a caption in kgf/cm² without Shown::Stress would stand over a figure
// 10000 times too large.
struct RowShape {
    const char* what;   // UTF-8, with the unit of the value and limit
    const char* brief;  // UTF-8, the few words a study's tick and verdict use
    const char* key;    // the command line's name
    Shown shown;
};

// In the order of CheckKey.
constexpr RowShape kShapes[kCheckCount] = {
    {"Diâmetro do fuste, Df (m)", "Diâmetro do fuste", "shaft_diameter", Shown::Plain},
    {"Altura do cone da base, s (m)", "Altura do cone (s)", "bell_height", Shown::Plain},
    {"Rodapé da base, d (m)", "Rodapé (d)", "foot_step", Shown::Plain},
    {"Ângulo da base com a horizontal (°)", "Ângulo da base", "bell_angle", Shown::Plain},
    {"Tensão média na base (kgf/cm²)", "Tensão média na base", "mean_base_stress", Shown::Stress},
    {"Maior tensão na borda da base (kgf/cm²)", "Tensão na borda da base", "edge_base_stress", Shown::Stress},
    {"Parte comprimida da base (%)", "Base comprimida", "compressed_base", Shown::Percent},
    {"Compressão no concreto do fuste (kgf/cm²)", "Compressão no fuste", "shaft_compression", Shown::Stress},
    {"Menor tensão no concreto do fuste (kgf/cm²)", "Tração no fuste", "shaft_tension", Shown::Stress},
    {"Tubulão curto, Z", "Tubulão curto", "short", Shown::Plain},
    {"Fator de segurança", "Fator de segurança", "safety_factor", Shown::Plain},
};

// For example, a stress of 39000 kgf/m² becomes 3.9 and a share of 0.85 becomes 85.
Extended Scaled(Extended value, Shown shown) {
    return shown == Shown::Stress    ? value / kSquareCentimetresPerSquareMetre
           : shown == Shown::Percent ? value * 100
                                     : value;
}

// Trimmed so that the text can follow a "≤ " directly and two texts compare by their figures
// alone.
QString ShownText(Extended value, Shown shown) {
    return FormatTable(Scaled(value, shown)).trimmed();
}

// A failing value that prints as its limit ("3,90 ≤ 3,90 NÃO ATENDE") gets the decimals that tell them
// apart, so the reader sees why it fails.
constexpr unsigned kMostTellingDecimals = 12;
// Adds decimals from two upwards until the texts differ: 3.904 against 3.9 both print 3,90, so the
// answer is 3 (3,904 and 3,900). If they still agree at the cap, the cap is returned and the texts
// stay equal.
unsigned TellingDecimals(Extended value, Extended limit, Shown shown) {
    unsigned decimals = 2;
    while (decimals < kMostTellingDecimals &&
           FormatDecimals(Scaled(value, shown), decimals) == FormatDecimals(Scaled(limit, shown), decimals)) {
        ++decimals;
    }
    return decimals;
}

// A hint's figure at the two decimals shown, rounded so that typing it passes: a least value up, a
// largest value down.
Extended RoundedUp(Extended value) {
    // A least height of 1.231 gives 1.24; rounding to the nearest would give 1.23, which is too
    // low.
    return std::ceil(value * 100) / 100;
}
Extended RoundedDown(Extended value) {
    // A largest diameter of 2.479 gives 2.47, where the nearest, 2.48, would be too wide.
    return std::floor(value * 100) / 100;
}

QString Verdict(const CheckResult& r) {
    switch (r.status) {
        case CheckStatus::Passes:
            return QStringLiteral("Atende");
        case CheckStatus::Fails:
            if (r.note == CheckNote::BaseSmallerThanShaft) {
                return QStringLiteral("NÃO ATENDE: base menor que o fuste");
            }
            if (r.note == CheckNote::ShaftInTension) {
                return ShaftTensionNote();  // asks for reinforcement, not a larger caisson
            }
            if (r.note == CheckNote::NoServiceCase) {
                return QStringLiteral("NÃO ATENDE: sem caso de serviço");
            }
            return QStringLiteral("NÃO ATENDE");
        case CheckStatus::NotApplicable:
            return r.note == CheckNote::UltimateCase ? QStringLiteral("Não se aplica a caso ELU")
                                                     : QStringLiteral("Não se aplica: sem carga lateral");
        case CheckStatus::NotComputable:
            // Leaves the switch for the texts below, which tell a missing allowable stress from a
            // case without a solution.
            break;
    }
    return r.note == CheckNote::NoAllowableStress
               ? QStringLiteral("Não calculada: falta a tensão admissível (Tadm)")
               : QStringLiteral("Não calculada: sem solução");
}

const QString kInTension = QStringLiteral("fuste tracionado: ");
const QString kReinforce = QStringLiteral("armar");

QString Hint(const CheckResult& r, const CaissonInput* input) {
    // Comes before the test of `input`, since the section to reinforce is in the result itself and
    // can be named without the caisson's data.
    if (r.key == CheckKey::ShaftTension) {
        return r.status == CheckStatus::Fails ? ReinforcementHint(r) : QString();
    }
    if (!r.limit || input == nullptr) {
        return {};
    }
    QStringList parts;
    // The limit is written as degrees, so minBellHeight and maxBaseDiameter make sense only on a
    // check whose limit is an angle. When both are present they are joined by "; ".
    const QString angle = TypedNumber(*r.limit) + QStringLiteral("°");
    if (r.minBellHeight) {
        parts.append(
            QStringLiteral("s mínimo para %1: %2 m").arg(angle, FormatDiagram(RoundedUp(*r.minBellHeight))));
    }
    if (r.maxBaseDiameter) {
        parts.append(QStringLiteral("Db máximo para %1 com s = %2 m: %3 m")
                         .arg(angle, TypedNumber(input->s), FormatDiagram(RoundedDown(*r.maxBaseDiameter))));
    }
    return parts.join(QStringLiteral("; "));
}

}  // namespace

QString CheckShortName(CheckKey key) {
    return QString::fromUtf8(kShapes[std::size_t(key)].brief);
}

QString CheckKeyName(CheckKey key) {
    return QString::fromLatin1(kShapes[std::size_t(key)].key);
}

// Matches the whole name, case included. The index converts back to a CheckKey because kShapes
// follows the order of the enumeration.
std::optional<CheckKey> CheckFromKeyName(const QString& name) {
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        if (name == QLatin1String(kShapes[i].key)) {
            return CheckKey(i);
        }
    }
    return std::nullopt;
}

QStringList CheckHeadings() {
    return {QStringLiteral("Verificação"), QStringLiteral("Valor"), QStringLiteral("Limite"),
            QStringLiteral("Resultado"), QStringLiteral("Para atender")};
}

// The figures keep their full precision; only `decimals` tells the caller how to print them. A
// value that fails at 39040 kgf/m² against 39000 gives 3.904 and 3.9 with three decimals,
// ungrouped as FormatDecimals writes them in the row. A check that does not apply loses its value
// but keeps its limit.
CheckFigures CheckShownFigures(const CheckResult& r) {
    const Shown shown = kShapes[std::size_t(r.key)].shown;
    CheckFigures figures;
    if (r.value && r.status != CheckStatus::NotApplicable) {
        figures.value = Scaled(*r.value, shown);
    }
    if (r.limit) {
        figures.limit = Scaled(*r.limit, shown);
    }
    if (r.value && r.limit && r.status == CheckStatus::Fails &&
        ShownText(*r.value, shown) == ShownText(*r.limit, shown)) {
        figures.decimals = TellingDecimals(*r.value, *r.limit, shown);
        figures.grouped = false;
    }
    return figures;
}

std::array<CheckRowTexts, kCheckCount> CheckRows(const std::array<CheckResult, kCheckCount>& results,
                                                 const CaissonInput* input) {
    std::array<CheckRowTexts, kCheckCount> rows;
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        const CheckResult& r = results[i];
        // The shape is chosen by the result's own key, not by its place in the array.
        const RowShape& shape = kShapes[std::size_t(r.key)];
        CheckRowTexts& row = rows[i];
        row.what = QString::fromUtf8(shape.what);
        if (r.value) {
            row.value = ShownText(*r.value, shape.shown);
        }
        if (r.limit) {
            row.limit = ShownText(*r.limit, shape.shown);
        }
        // Must run before the bound sign is put in front of the limit, or the two texts would no
        // longer compare equal and the extra decimals would not appear.
        if (r.value && r.limit && r.status == CheckStatus::Fails && row.value == row.limit) {
            const unsigned decimals = TellingDecimals(*r.value, *r.limit, shape.shown);
            row.value = FormatDecimals(Scaled(*r.value, shape.shown), decimals);
            row.limit = FormatDecimals(Scaled(*r.limit, shape.shown), decimals);
        }
        if (r.limit) {
            row.limit.prepend(BoundOf(r.key) == CheckBound::AtLeast ? QStringLiteral("≥ ")
                                                                    : QStringLiteral("≤ "));
        }
        // Replaces a value already written above, while the limit stays in the row.
        if (r.status == CheckStatus::NotApplicable) {
            row.value = kNotApplicableText;
        }
        row.verdict = Verdict(r);
        row.fails = r.status == CheckStatus::Fails;
        row.hint = Hint(r, input);
    }
    return rows;
}

std::array<CheckRowTexts, kCheckCount> CheckEnvelopeRows(
    const std::array<CheckEnvelopeRow, kCheckCount>& rows, const QStringList& caseNames,
    const CaissonInput* input) {
    std::array<CheckResult, kCheckCount> governing;
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        // The governing results keep their index, so texts[i] below still belongs to rows[i].
        governing[i] = rows[i].result;
    }
    std::array<CheckRowTexts, kCheckCount> texts = CheckRows(governing, input);
    for (std::size_t i = 0; i < kCheckCount; ++i) {
        const CheckEnvelopeRow& row = rows[i];
        CheckRowTexts& text = texts[i];
        if (row.caseIndex) {
            // value() gives an empty name, not a failure, when caseNames is shorter than the
            // cases.
            text.caseName = row.dependsOnLoads ? caseNames.value(qsizetype(*row.caseIndex))
                                               : QStringLiteral("Todos os casos");
        }
        if (!row.notComputed.empty()) {
            QStringList names;
            for (std::size_t k : row.notComputed) {
                names.append(caseNames.value(qsizetype(k)));
            }
            const QString missing =
                QStringLiteral("não calculada em %1: sem solução").arg(names.join(QStringLiteral(", ")));
            // A failure keeps its verdict and gains the missing cases: "NÃO ATENDE; não calculada
            // em …". Otherwise the notice replaces the verdict, with its first letter raised, so
            // that "Atende" is not claimed while some case has no result. `fails` stays false
            // then.
            text.verdict = text.fails ? text.verdict + QStringLiteral("; ") + missing
                                      : missing.left(1).toUpper() + missing.mid(1);
        }
    }
    return texts;
}

QStringList FailingCheckNames(const std::array<CheckResult, kCheckCount>& checks) {
    QStringList names;
    for (const CheckResult& r : checks) {
        // A check that could not be computed is listed with the failed ones; one that does not
        // apply is not.
        if (CountsInVerdict(r.key) && r.status != CheckStatus::Passes &&
            r.status != CheckStatus::NotApplicable) {
            names.append(CheckShortName(r.key));
        }
    }
    return names;
}

QString CaseVerdictText(const std::array<CheckResult, kCheckCount>& checks) {
    QString verdict =
        PassesChecks(checks) ? QStringLiteral("OK") : FailingCheckNames(checks).join(QStringLiteral(", "));
    // Found by position, so here `checks` must be in the order of CheckKey, which CheckRows does
    // not need.
    const CheckResult& tension = checks[std::size_t(CheckKey::ShaftTension)];
    if (tension.status == CheckStatus::Fails) {
        // Added whatever the first part says, so after an "OK" the text reads "OK; fuste
        // tracionado: armar…".
        verdict += QStringLiteral("; ") + ShaftTensionText(tension);
    }
    return verdict;
}

QString ShaftTensionNote() {
    return kInTension + kReinforce;
}

QString ReinforcementHint(const CheckResult& tension) {
    // The empty text is a signal too: ShaftTensionText falls back on the plain note when it gets
    // one.
    if (!tension.section) {
        return {};
    }
    return kReinforce + QStringLiteral(" em y = %1 m (M = %2 kgm, N = %3 kgf)")
                            .arg(FormatDiagram(tension.section->depth),
                                 FormatDiagram(tension.section->moment),
                                 FormatDiagram(tension.section->normal));
}

QString ShaftTensionText(const CheckResult& tension) {
    const QString hint = ReinforcementHint(tension);
    return hint.isEmpty() ? ShaftTensionNote() : kInTension + hint;
}
