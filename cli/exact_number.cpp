#include "cli/exact_number.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Where plain digits give way to an exponent: below 10^-7 and from 10^21 on.
constexpr int kSmallestPlainExponent = -7;
constexpr int kLargestPlainExponent = 20;

}  // namespace

std::size_t WriteExactNumber(Extended value, char* text) {
    if (!std::isfinite(value)) {
        return 0;
    }
    // The shortest round-trip digits, in the scientific form "-d.ddde±XX": std::to_chars chooses them
    // (and never looks at the locale).
    char scientific[kExactNumberSize];
    const std::to_chars_result written =
        std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific);
    const char* end = written.ptr;
    const char* e = static_cast<const char*>(std::memchr(scientific, 'e', std::size_t(end - scientific)));
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    if (exponent < kSmallestPlainExponent || exponent > kLargestPlainExponent) {
        std::memcpy(text, scientific, std::size_t(end - scientific));
        return std::size_t(end - scientific);
    }

    char digits[kExactNumberSize];
    std::size_t count = 0;
    const char* p = scientific;
    const bool negative = *p == '-';
    if (negative) {
        ++p;
    }
    for (; p < e; ++p) {
        if (*p != '.') {
            digits[count++] = *p;
        }
    }
    std::size_t length = 0;
    if (negative) {
        text[length++] = '-';
    }
    if (exponent < 0) {
        text[length++] = '0';
        text[length++] = '.';
        for (int zeros = -exponent - 1; zeros > 0; --zeros) {
            text[length++] = '0';
        }
        std::memcpy(text + length, digits, count);
        return length + count;
    }
    const std::size_t whole = std::size_t(exponent) + 1;  // digits before the point
    for (std::size_t i = 0; i < whole; ++i) {
        text[length++] = i < count ? digits[i] : '0';
    }
    if (count > whole) {
        text[length++] = '.';
        std::memcpy(text + length, digits + whole, count - whole);
        length += count - whole;
    }
    return length;
}

QByteArray ExactNumber(Extended value) {
    char text[kExactNumberSize];
    const std::size_t length = WriteExactNumber(value, text);
    return length == 0 ? QByteArray("null") : QByteArray(text, qsizetype(length));
}
