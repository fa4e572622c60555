// Reading a typed number. The grammar is checked here character by character; the digits are then
// converted by strtold_l in the "C" locale, which rounds correctly and ignores LC_NUMERIC (Qt sets it
// from the environment, so a plain strtold would take "," for the separator in a Brazilian session).

#include <locale.h>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>

#include "engine/caisson.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

std::optional<Extended> ParseNumber(std::string_view text, char decimalSeparator) {
    std::size_t pos = 0;
    const std::size_t end = text.size();
    auto skipSpaces = [&] {
        while (pos < end && text[pos] == ' ') {
            ++pos;
        }
    };

    // The copy handed to strtold_l: "[-]digits[.digits][e[-]digits]", nothing else.
    std::string normalised;
    normalised.reserve(text.size() + 2);

    skipSpaces();
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
        if (text[pos] == '-') {
            normalised.push_back('-');
        }
        ++pos;
    }

    bool anyMantissa = false;  // a digit or the separator
    bool anyDigit = false;
    while (pos < end && IsDigit(text[pos])) {
        normalised.push_back(text[pos++]);
        anyMantissa = anyDigit = true;
    }
    if (pos < end && text[pos] == decimalSeparator) {
        ++pos;
        anyMantissa = true;
        normalised.push_back('.');
        while (pos < end && IsDigit(text[pos])) {
            normalised.push_back(text[pos++]);
            anyDigit = true;
        }
    }
    if (!anyMantissa) {
        return std::nullopt;
    }
    if (!anyDigit) {
        // The separator alone, with or without a sign, is zero.
        normalised.push_back('0');
    }

    if (pos < end && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        std::string exponent = "e";
        if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
            exponent.push_back(text[pos++]);
        }
        bool anyExponentDigit = false;
        while (pos < end && IsDigit(text[pos])) {
            exponent.push_back(text[pos++]);
            anyExponentDigit = true;
        }
        // An exponent marker without digits counts as exponent 0: leave it out.
        if (anyExponentDigit) {
            normalised += exponent;
        }
    }

    skipSpaces();
    if (pos != end) {
        return std::nullopt;
    }

    errno = 0;
    char* parsedEnd = nullptr;
    const Extended value = strtold_l(normalised.c_str(), &parsedEnd, CLocale());
    if (parsedEnd != normalised.c_str() + normalised.size()) {
        return std::nullopt;  // cannot happen for a checked text; refuse rather than guess
    }
    if (std::isinf(value)) {
        return std::nullopt;  // beyond the extended range; underflow to subnormal or zero is accepted
    }
    return value;
}
