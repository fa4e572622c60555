/*
 * Adds a service case behind each ultimate one by dividing its loads by the load factor, and later
 * recognises such cases by their name alone. The name is built in WithDerivedServiceCases and
 * matched in IsDerivedServiceCase, so the two forms must change together. Loads stay text
 * throughout and are read as numbers only to be divided or compared with zero.
 */
#include "document/import/derived_service_cases.h"

#include <QRegularExpression>

#include <algorithm>
#include <string>

#include "document/import/load_units.h"

namespace {

QString Divided(const QString& typed, Extended gammaF, char decimalSeparator) {
    const std::optional<NumberAsTyped> number = ReadTypedNumber(typed.toStdString(), decimalSeparator);
    if (!number) {
        return typed;
    }
    // A load typed with three digits, 12.5, divided by 1.4 is written with five: 8.9286.
    return SignificantText(number->value / gammaF, number->digits + 2, decimalSeparator);
}

bool IsNonZero(const QString& typed, char decimalSeparator) {
    // A load that does not read counts as zero.
    const std::optional<NumberAsTyped> number = ReadTypedNumber(typed.toStdString(), decimalSeparator);
    return number && number->value != 0;
}

}  // namespace

QString LoadFactorText(Extended gammaF, char decimalSeparator) {
    // At most four significant digits, without trailing zeros: 1.40 gives "1,4" when the separator
    // is a comma.
    return QString::number(double(gammaF), 'g', 4).replace(QLatin1Char('.'), QLatin1Char(decimalSeparator));
}

std::vector<LoadCase> WithDerivedServiceCases(const std::vector<LoadCase>& cases, Extended gammaF,
                                              char decimalSeparator, char nameSeparator) {
    const QString factor = LoadFactorText(gammaF, nameSeparator);
    std::vector<LoadCase> all;
    all.reserve(cases.size() * 2);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const LoadCase& c = cases[i];
        all.push_back(c);
        if (c.kind != CaseKind::Ultimate) {
            continue;
        }
        all.push_back({QStringLiteral("%1 ÷ %2").arg(CaseDisplayName(cases, i), factor),
                       Divided(c.h, gammaF, decimalSeparator), Divided(c.m, gammaF, decimalSeparator),
                       Divided(c.n, gammaF, decimalSeparator), CaseKind::Service});
    }
    return all;
}

bool IsDerivedServiceCase(const LoadCase& loadCase) {
    // Needs a character before the sign and nothing after the factor: "P1 ÷ 1,4" matches, while "÷
    // 1,4" and "P1 ÷ 1,4 b" do not.
    static const QRegularExpression kDerivedName(QStringLiteral(".\\s÷\\s\\d+([.,]\\d+)?$"));
    return loadCase.kind == CaseKind::Service && kDerivedName.match(loadCase.name).hasMatch();
}

bool AnyServiceCaseWithHorizontalLoad(const std::vector<LoadCase>& cases, char decimalSeparator) {
    return std::any_of(cases.begin(), cases.end(), [decimalSeparator](const LoadCase& c) {
        return c.kind == CaseKind::Service && IsNonZero(c.h, decimalSeparator);
    });
}

bool AnyUltimateCase(const std::vector<LoadCase>& cases) {
    return std::any_of(cases.begin(), cases.end(),
                       [](const LoadCase& c) { return c.kind == CaseKind::Ultimate; });
}
