#include "document/number_format.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/sweep_range.h"

namespace {

// The default locale's two separators, looked up again only when the default locale changed: a table
// of 65 536 rows formats over 300 000 numbers, and asking QLocale for them each time cost more than the
// digits themselves. One cache per thread, so a batch formats on every core without locks.
struct Separators {
    QLocale locale = QLocale::c();
    QString group = locale.groupSeparator();
    QString point = locale.decimalPoint();
};

const Separators& DefaultSeparators() {
    thread_local Separators cached;
    const QLocale current;
    if (current != cached.locale) {
        cached.locale = current;
        cached.group = current.groupSeparator();
        cached.point = current.decimalPoint();
    }
    return cached;
}

// The digits of the value with two decimals: the integer digits, the two decimal digits, and whether a
// minus sign belongs in front.
struct FixedDigits {
    bool negative = false;
    const char* integer = nullptr;
    std::size_t integerLength = 0;
    const char* fraction = nullptr;
    std::size_t fractionLength = 0;
};

// Two decimals of the exact extended value, correctly rounded. The digits come from printf in whatever
// LC_NUMERIC the process has (Qt sets it from the environment): "%.2Lf" never groups, so the text is an
// optional '-', the integer digits, the locale's decimal point (of any length) and two digits; only the
// digits are kept. The buffer holds the largest extended value's 4933 integer digits.
FixedDigits TwoDecimals(Extended value, char (&buffer)[5000]) {
    // printf breaks an exact tie (0.125) to even; engineers read 0,13. Nudge an exact tie one unit
    // away from zero so it rounds away, as a hand calculation would. The cheap test comes first: the
    // exactness of the product is only asked of a value whose scaled fraction is one half.
    const Extended scaled = value * 100;
    if (std::isfinite(scaled) && std::fabs(scaled - std::trunc(scaled)) == 0.5L &&
        std::fma(value, Extended(100), -scaled) == 0) {
        value = std::nextafter(value, value > 0 ? HUGE_VALL : -HUGE_VALL);
    }
    const int length = std::snprintf(buffer, sizeof buffer, "%.2Lf", value);

    FixedDigits digits;
    const char* text = buffer;
    const bool minus = text[0] == '-';
    text += minus;
    const char* end = buffer + length;
    if (!std::isfinite(value)) {
        // "inf" or "nan" stands for both parts, as it always has.
        digits.negative = minus;
        digits.integer = digits.fraction = text;
        digits.integerLength = digits.fractionLength = std::size_t(end - text);
        return digits;
    }
    const char* integerEnd = text;
    while (*integerEnd >= '0' && *integerEnd <= '9') {
        ++integerEnd;
    }
    digits.integer = text;
    digits.integerLength = std::size_t(integerEnd - text);
    digits.fraction = end - 2;
    digits.fractionLength = 2;
    // A value that rounds to zero is shown without a sign.
    const bool zero = digits.integerLength == 1 && text[0] == '0' && end[-2] == '0' && end[-1] == '0';
    digits.negative = minus && !zero;
    return digits;
}

// Writes Latin-1 digits as UTF-16, returning the position after them.
QChar* Put(QChar* out, const char* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) {
        *out++ = QLatin1Char(text[i]);
    }
    return out;
}

QChar* Put(QChar* out, const QString& text) {
    std::memcpy(static_cast<void*>(out), text.constData(), std::size_t(text.size()) * sizeof(QChar));
    return out + text.size();
}

// The sign, the integer digits (grouped by threes when `group` is given), the decimal point and the
// decimals, right-aligned in `width` characters; the string is allocated once.
QString Compose(const FixedDigits& d, const QString* group, const QString& point, qsizetype width) {
    const qsizetype groups = group && d.integerLength > 0 ? qsizetype(d.integerLength - 1) / 3 : 0;
    const qsizetype length = qsizetype(d.negative) + qsizetype(d.integerLength) +
                             groups * (group ? group->size() : 0) + point.size() +
                             qsizetype(d.fractionLength);
    const qsizetype padding = std::max<qsizetype>(0, width - length);
    QString text(padding + length, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < padding; ++i) {
        *out++ = QLatin1Char(' ');
    }
    if (d.negative) {
        *out++ = QLatin1Char('-');
    }
    if (groups == 0) {
        out = Put(out, d.integer, d.integerLength);
    } else {
        // The first group holds what is left over from the threes.
        std::size_t head = d.integerLength - std::size_t(groups) * 3;
        out = Put(out, d.integer, head);
        for (std::size_t i = head; i < d.integerLength; i += 3) {
            out = Put(out, *group);
            out = Put(out, d.integer + i, 3);
        }
    }
    out = Put(out, point);
    Put(out, d.fraction, d.fractionLength);
    return text;
}

}  // namespace

QString FormatTable(Extended value) {
    if (!IsApplicable(value)) {
        return kNotApplicableText.rightJustified(9);
    }
    const Separators& separators = DefaultSeparators();
    char buffer[5000];
    return Compose(TwoDecimals(value, buffer), &separators.group, separators.point, 9);
}

QString FormatDiagram(Extended value) {
    if (!IsApplicable(value)) {
        return kNotApplicableText;
    }
    const Separators& separators = DefaultSeparators();
    char buffer[5000];
    return Compose(TwoDecimals(value, buffer), nullptr, separators.point, 0);
}

char DecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 128 ? point[0].toLatin1() : '.';
}

QString FormatDecimals(Extended value, unsigned decimals) {
    if (!IsApplicable(value)) {
        return kNotApplicableText;
    }
    QString text = QString::fromLatin1(DecimalText(value, decimals));
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        text.replace(point, 1, DefaultSeparators().point);
    }
    return text;
}

QString TypedNumber(Extended value) {
    // 21 significant digits tell every extended value apart: a value of 1 or more needs at most 21
    // decimals, and the few below that want more are written with an exponent.
    constexpr unsigned kMostDecimals = 24;
    const unsigned decimals = DecimalsNeeded(value, kMostDecimals);
    QString text;
    if (decimals < kMostDecimals) {
        text = QString::fromLatin1(DecimalText(value, decimals));
    } else {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.20Le", value);
        text = QString::fromLatin1(buffer);
        // printf follows the process's LC_NUMERIC: whatever point it wrote becomes the parser's.
        const qsizetype point = text.indexOf(QRegularExpression(QStringLiteral("[^0-9eE+-]")));
        if (point >= 0) {
            text.replace(point, 1, QLatin1Char('.'));
        }
    }
    text.replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator()));
    return text;
}
