#include "cli/exact_number.h"

#include <locale.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>

namespace {

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;  // g++ and clang on x86-64

constexpr int kDigits = 21;

// 10^0 … 10^38, every power of ten below 2^128.
constexpr std::array<u128, 39> kPowersOfTen = [] {
    std::array<u128, 39> powers{};
    u128 power = 1;
    for (u128& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

const u128 kLow = kPowersOfTen[kDigits - 1];  // 10^20: the smallest 21-digit number
const u128 kHigh = kPowersOfTen[kDigits];     // 10^21

// m × 10^p, exactly, in three 64-bit limbs (least significant first).
struct Wide {
    u64 limb[3];
};

Wide Multiply(u64 m, u128 power) {
    const u128 low = u128(m) * u64(power);
    const u128 high = u128(m) * u64(power >> 64);
    const u128 middle = (low >> 64) + u64(high);
    return {{u64(low), u64(middle), u64(high >> 64) + u64(middle >> 64)}};
}

// Bit `n` of the number, and whether any bit below `n` is set.
bool Bit(const Wide& w, int n) {
    return (w.limb[n / 64] >> (n % 64)) & 1;
}
bool AnyBelow(const Wide& w, int n) {
    for (int i = 0; i < 3 && n > 0; ++i, n -= 64) {
        const u64 mask = n >= 64 ? ~u64(0) : (u64(1) << n) - 1;
        if (w.limb[i] & mask) {
            return true;
        }
    }
    return false;
}

// The number shifted right by s bits (0 < s < 192); nothing when that does not fit in 128 bits.
std::optional<u128> ShiftRight(const Wide& w, int s) {
    u64 out[3] = {0, 0, 0};
    const int whole = s / 64;
    const int part = s % 64;
    for (int i = 0; i + whole < 3; ++i) {
        out[i] = w.limb[i + whole] >> part;
        if (part != 0 && i + whole + 1 < 3) {
            out[i] |= w.limb[i + whole + 1] << (64 - part);
        }
    }
    if (out[2] != 0) {
        return std::nullopt;
    }
    return (u128(out[1]) << 64) | out[0];
}

// The 21 significant digits of a positive value m × 2^e (m with its top bit set, e < 0) correctly
// rounded, ties to even as printf does, with the decimal exponent of the first digit; nothing when the
// value lies outside what the exact 192-bit product covers (printf takes those).
struct Decimal {
    u128 digits;   // from 10^20 to 10^21 − 1
    int exponent;  // of the first digit
};

std::optional<Decimal> Digits(u64 m, int e) {
    // A first guess of the power of ten that brings the value to 21 digits, from the binary exponent
    // (the value lies in [2^(e+63), 2^(e+64))); it is off by one at most and corrected below.
    int p = kDigits - 1 - int(std::floor((e + 63) * 0.30102999566398120));
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int s = -e;
        if (p < 0 || p > 38 || s < 1 || s >= 192) {
            return std::nullopt;
        }
        const Wide product = Multiply(m, kPowersOfTen[std::size_t(p)]);
        const std::optional<u128> quotient = ShiftRight(product, s);
        if (quotient && *quotient < kLow) {
            ++p;
            continue;
        }
        if (!quotient || *quotient >= kHigh) {
            --p;
            continue;
        }
        u128 digits = *quotient;
        const bool half = Bit(product, s - 1);
        const bool beyond = AnyBelow(product, s - 1);
        if (half && (beyond || (digits & 1))) {
            ++digits;
        }
        int exponent = kDigits - 1 - p;
        if (digits == kHigh) {
            digits = kLow;
            ++exponent;
        }
        return Decimal{digits, exponent};
    }
    return std::nullopt;
}

// "%.21Lg" from the digits: fixed notation when the exponent lies in [−4, 21), else scientific; trailing
// zeros of the fraction and a bare point dropped.
std::size_t Written(bool negative, const Decimal& d, char* text) {
    // No 128-bit division: below 10^21 < 2^70, D / 10^19 = (D / 64) / (10^19 / 64) exactly, and 10^19 / 64
    // is a whole number; the rest is 64-bit arithmetic, two digits at a time.
    constexpr u64 kTenToThe19 = 10000000000000000000ull;
    const u64 high = u64(d.digits >> 6) / (kTenToThe19 >> 6);
    u64 low = u64(d.digits - u128(high) * kTenToThe19);
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char digits[kDigits];
    for (int i = kDigits - 2; i >= 3; i -= 2) {  // digits 3 to 20, two at a time
        std::memcpy(digits + i, kPairs + 2 * (low % 100), 2);
        low /= 100;
    }
    digits[2] = char('0' + low);  // the 19th digit from the right
    std::memcpy(digits, kPairs + 2 * high, 2);
    int last = kDigits - 1;  // the last digit kept
    int n = 0;
    if (negative) {
        text[n++] = '-';
    }
    if (d.exponent >= -4 && d.exponent < kDigits) {
        const int integerDigits = d.exponent + 1;  // ≤ 0 when the value is below 1
        while (last >= integerDigits && last >= 0 && digits[last] == '0') {
            --last;
        }
        if (integerDigits <= 0) {
            text[n++] = '0';
            text[n++] = '.';
            for (int i = 0; i < -integerDigits; ++i) {
                text[n++] = '0';
            }
            for (int i = 0; i <= last; ++i) {
                text[n++] = digits[i];
            }
        } else {
            for (int i = 0; i < integerDigits; ++i) {
                text[n++] = digits[i];
            }
            if (last >= integerDigits) {
                text[n++] = '.';
                for (int i = integerDigits; i <= last; ++i) {
                    text[n++] = digits[i];
                }
            }
        }
    } else {
        while (last >= 1 && digits[last] == '0') {
            --last;
        }
        text[n++] = digits[0];
        if (last >= 1) {
            text[n++] = '.';
            for (int i = 1; i <= last; ++i) {
                text[n++] = digits[i];
            }
        }
        n += std::snprintf(text + n, kExactNumberSize - std::size_t(n), "e%c%02d", d.exponent < 0 ? '-' : '+',
                           std::abs(d.exponent));
    }
    return std::size_t(n);
}

std::size_t Printed(Extended value, char* text) {
    // The C library's own locale may put a comma there; the "C" locale of this thread never does.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const locale_t previous = uselocale(cLocale);
    const int n = std::snprintf(text, kExactNumberSize, "%.21Lg", value);
    uselocale(previous);
    return std::size_t(std::max(n, 0));
}

// The significand (its integer bit included) and the exponent of the x86 extended format, read from its
// bits: exact, and cheaper than frexp and ldexp.
struct ExtendedBits {
    u64 significand;
    int exponent;  // value = significand × 2^exponent, for a normal value
};
static_assert(std::numeric_limits<Extended>::digits == 64 && sizeof(Extended) >= 10,
              "the x86 80-bit extended format");

ExtendedBits Bits(Extended value) {
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &value, sizeof value);
    u64 significand = 0;
    std::memcpy(&significand, bytes, sizeof significand);
    std::uint16_t signAndExponent = 0;
    std::memcpy(&signAndExponent, bytes + 8, sizeof signAndExponent);
    return {significand, int(signAndExponent & 0x7fff) - 16383 - 63};
}

}  // namespace

std::size_t WriteExactNumber(Extended value, char* text) {
    if (!std::isfinite(value)) {
        return 0;
    }
    // printf's arbitrary-precision conversion costs a microsecond a number; the values a project gives
    // (from 1e-18 to 2^63, all normal) are converted exactly here with 192-bit integers instead.
    const Extended magnitude = std::fabs(value);
    if (magnitude >= 1e-18L && magnitude < 0x1p63L) {
        const ExtendedBits bits = Bits(magnitude);
        if (const std::optional<Decimal> d = Digits(bits.significand, bits.exponent)) {
            return Written(value < 0, *d, text);
        }
    }
    return Printed(value, text);
}

QByteArray ExactNumber(Extended value) {
    char text[kExactNumberSize];
    const std::size_t length = WriteExactNumber(value, text);
    return length == 0 ? QByteArray("null") : QByteArray(text, qsizetype(length));
}
