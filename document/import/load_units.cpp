#include "document/import/load_units.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

// The typed text's decimal digits: value = ±digits × 10^exponent exactly.
struct DecimalDigits {
    bool negative = false;
    std::string digits;  // without leading zeros; "0" for zero
    long exponent = 0;
};

// The text has already been read by ParseNumber, so its grammar is known: blanks, sign, digits with the
// separator, an optional exponent, blanks.
DecimalDigits DigitsOf(std::string_view text, char decimalSeparator) {
    DecimalDigits d;
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        d.negative = text[pos] == '-';
        ++pos;
    }
    bool afterSeparator = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            d.digits.push_back(c);
            if (afterSeparator) {
                --d.exponent;
            }
        } else if (c == decimalSeparator) {
            afterSeparator = true;
        } else {
            break;
        }
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            negativeExponent = text[pos] == '-';
            ++pos;
        }
        long exponent = 0;
        for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
            // Far beyond any extended value already; the value itself was read by ParseNumber.
            exponent = std::min(exponent * 10 + (text[pos] - '0'), 100000L);
        }
        d.exponent += negativeExponent ? -exponent : exponent;
    }
    const std::size_t first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits = "0";
        d.exponent = 0;
        d.negative = false;
    } else {
        d.digits.erase(0, first);
    }
    return d;
}

// ±digits × 10^exponent written out, plain when that stays short.
QString ExactText(const DecimalDigits& d, char projectSeparator) {
    const long count = long(d.digits.size());
    const long point = count + d.exponent;  // digits before the separator
    std::string text = d.negative ? "-" : "";
    if (point > 30 || point < -30) {
        text += d.digits.substr(0, 1);
        if (count > 1) {
            text += projectSeparator;
            text += d.digits.substr(1);
        }
        text += "e" + std::to_string(point - 1);
        return QString::fromLatin1(text);
    }
    if (point <= 0) {
        text += "0";
        text += projectSeparator;
        text += std::string(std::size_t(-point), '0') + d.digits;
    } else if (point >= count) {
        text += d.digits + std::string(std::size_t(point - count), '0');
    } else {
        text += d.digits.substr(0, std::size_t(point));
        text += projectSeparator;
        text += d.digits.substr(std::size_t(point));
    }
    return QString::fromLatin1(text);
}

}  // namespace

Extended KgfPerKilonewton() {
    // 1 kgf = 9,806 65 N exactly, so 1 kN = 1000 / 9,806 65 kgf; the quotient is taken in extended
    // precision (101,971 621 297 792 824 …, correctly rounded to 64 bits), never from a shortened decimal.
    return 1000.0L / 9.80665L;
}

Extended KgfPer(ForceUnit unit) {
    switch (unit) {
        case ForceUnit::Tf:
            return 1000;
        case ForceUnit::KN:
            return KgfPerKilonewton();
        case ForceUnit::Kgf:
            break;
    }
    return 1;
}

Extended KgfMPer(MomentUnit unit) {
    switch (unit) {
        case MomentUnit::TfM:
            return 1000;
        case MomentUnit::KNM:
            return KgfPerKilonewton();
        case MomentUnit::KgfM:
            break;
    }
    return 1;
}

std::optional<NumberAsTyped> ReadTypedNumber(std::string_view text, char decimalSeparator) {
    const std::optional<Extended> value = ParseNumber(text, decimalSeparator);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    const DecimalDigits d = DigitsOf(text, decimalSeparator);
    return NumberAsTyped{*value, int(std::min<std::size_t>(d.digits.size(), 1000))};
}

QString SignificantText(Extended value, int digits, char projectSeparator) {
    if (value == 0) {
        return QStringLiteral("0");
    }
    digits = std::clamp(digits, 1, 40);
    // printf rounds the decimal digits correctly; the digits and exponent are then placed by hand. Its
    // radix character is the C library's locale's (a comma under pt_BR once the windows set it), so only
    // the digits are taken.
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%.*Le", digits - 1, value);
    const std::string text = buffer;
    DecimalDigits d;
    std::size_t pos = 0;
    if (text[pos] == '-') {
        d.negative = true;
        ++pos;
    }
    const std::size_t e = text.find('e');
    for (; pos < e; ++pos) {
        if (text[pos] >= '0' && text[pos] <= '9') {
            d.digits.push_back(text[pos]);
        }
    }
    d.exponent = std::strtol(text.c_str() + e + 1, nullptr, 10) - (long(d.digits.size()) - 1);
    return ExactText(d, projectSeparator);
}

std::optional<QString> ConvertedLoadText(std::string_view typed, char decimalSeparator, Extended factor,
                                         char projectSeparator) {
    const std::optional<NumberAsTyped> number = ReadTypedNumber(typed, decimalSeparator);
    if (!number) {
        return std::nullopt;
    }
    const Extended product = number->value * factor;
    if (!(std::fabs(product) <= std::numeric_limits<Extended>::max())) {
        return std::nullopt;
    }
    if (factor == 1 || factor == 1000) {
        DecimalDigits d = DigitsOf(typed, decimalSeparator);
        if (factor == 1000 && d.digits != "0") {
            d.exponent += 3;
        }
        return ExactText(d, projectSeparator);
    }
    return SignificantText(product, number->digits + 2, projectSeparator);
}
