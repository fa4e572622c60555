#include "document/number_format.h"

#include <QLocale>

#include <locale.h>
#include <clocale>
#include <cmath>
#include <cstdio>

namespace {

struct FixedDigits {
    bool negative;
    QString integer;   // digits before the point
    QString fraction;  // two digits
};

// Two decimals of the exact extended value, correctly rounded, read in the "C" locale whatever
// LC_NUMERIC says (Qt sets it from the environment).
FixedDigits TwoDecimals(Extended value) {
    // printf breaks an exact tie (0.125) to even; engineers read 0,13. Nudge an exact tie one unit
    // away from zero so it rounds away, as a hand calculation would.
    const Extended scaled = value * 100;
    if (std::isfinite(scaled) && std::fma(value, Extended(100), -scaled) == 0 &&
        std::fabs(scaled - std::trunc(scaled)) == 0.5L) {
        value = std::nextafter(value, value > 0 ? HUGE_VALL : -HUGE_VALL);
    }
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const locale_t previous = uselocale(cLocale);
    char buffer[5000];
    std::snprintf(buffer, sizeof buffer, "%.2Lf", value);
    uselocale(previous);

    QString text = QString::fromLatin1(buffer);
    FixedDigits digits{false, {}, {}};
    if (text.startsWith(QLatin1Char('-'))) {
        text.remove(0, 1);
        // A value that rounds to zero is shown without a sign.
        digits.negative = text != QLatin1String("0.00");
    }
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    digits.integer = text.left(point);
    digits.fraction = text.mid(point + 1);
    return digits;
}

QString Grouped(const QString& integer, const QString& separator) {
    QString out;
    const qsizetype n = integer.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            out += separator;
        }
        out += integer[i];
    }
    return out;
}

}  // namespace

QString FormatTable(Extended value) {
    const QLocale locale;
    const FixedDigits d = TwoDecimals(value);
    const QString text = (d.negative ? QStringLiteral("-") : QString()) +
                         Grouped(d.integer, locale.groupSeparator()) + locale.decimalPoint() + d.fraction;
    return text.rightJustified(9, QLatin1Char(' '));
}

QString FormatDiagram(Extended value) {
    const QLocale locale;
    const FixedDigits d = TwoDecimals(value);
    return (d.negative ? QStringLiteral("-") : QString()) + d.integer + locale.decimalPoint() + d.fraction;
}

char DecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 128 ? point[0].toLatin1() : '.';
}
