#include "cli/exact_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

namespace {

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;  // g++ and clang on x86-64

// Where plain digits give way to an exponent: below 10^-7 and from 10^21 on.
constexpr int kSmallestPlainExponent = -7;
constexpr int kLargestPlainExponent = 20;

// 10^0 … 10^38, every power of ten below 2^128.
constexpr int kDigits = 21;  // enough to tell any two extended values apart
constexpr auto kPowersOfTen = [] {
    struct Table {
        u128 power[39];
    } table{};
    u128 power = 1;
    for (u128& p : table.power) {
        p = power;
        power *= 10;
    }
    return table;
}();
constexpr u128 TenTo(int n) {
    return kPowersOfTen.power[n];
}

// A 256-bit number in four 64-bit limbs, least significant first.
struct Wide {
    u64 limb[4];
};

Wide Multiply(u128 a, u128 b) {
    const u64 a0 = u64(a), a1 = u64(a >> 64), b0 = u64(b), b1 = u64(b >> 64);
    const u128 p00 = u128(a0) * b0, p01 = u128(a0) * b1, p10 = u128(a1) * b0, p11 = u128(a1) * b1;
    Wide w{};
    w.limb[0] = u64(p00);
    u128 carry = (p00 >> 64) + u64(p01) + u64(p10);
    w.limb[1] = u64(carry);
    carry = (carry >> 64) + (p01 >> 64) + (p10 >> 64) + u64(p11);
    w.limb[2] = u64(carry);
    w.limb[3] = u64((carry >> 64) + (p11 >> 64));
    return w;
}

bool Bit(const Wide& w, int n) {
    return n >= 0 && ((w.limb[n / 64] >> (n % 64)) & 1);
}
bool AnyBelow(const Wide& w, int n) {
    for (int i = 0; i < 4 && n > 0; ++i, n -= 64) {
        const u64 mask = n >= 64 ? ~u64(0) : (u64(1) << n) - 1;
        if (w.limb[i] & mask) {
            return true;
        }
    }
    return false;
}
// The number shifted right by s bits (0 < s < 256); nothing when that does not fit in 128 bits.
std::optional<u128> ShiftRight(const Wide& w, int s) {
    u64 out[4] = {0, 0, 0, 0};
    const int whole = s / 64;
    const int part = s % 64;
    for (int i = 0; i + whole < 4; ++i) {
        out[i] = w.limb[i + whole] >> part;
        if (part != 0 && i + whole + 1 < 4) {
            out[i] |= w.limb[i + whole + 1] << (64 - part);
        }
    }
    if (out[2] != 0 || out[3] != 0) {
        return std::nullopt;
    }
    return (u128(out[1]) << 64) | out[0];
}

// a × 10^p / 2^s: its whole part, whether anything is left over, and the first bit left over.
struct Scaled {
    u128 whole;
    bool exact;
    bool half;
};
std::optional<Scaled> Scale(u128 a, int p, int s) {
    const Wide product = Multiply(a, TenTo(p));
    const std::optional<u128> whole = ShiftRight(product, s);
    if (!whole) {
        return std::nullopt;
    }
    return Scaled{*whole, !AnyBelow(product, s), Bit(product, s - 1)};
}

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

// The shortest decimal digits that read back to a positive m × 2^e (m with its top bit set, e < 0), the
// one nearest the value among them: the digits as a whole number and the power of ten of its last digit.
// Every value m × 2^e reads back from the numbers strictly between the midpoints to its neighbours (and
// from the midpoints themselves when m is even, as ties go to even). Nothing when the value lies beyond
// what 256-bit products cover.
struct Shortest {
    u128 digits;
    int exponent;  // value = digits × 10^exponent
};
std::optional<Shortest> ShortestDigits(u64 m, int e) {
    const int s = -e;
    // A first guess of the power of ten that brings the value to 21 digits, off by one at most.
    int p = kDigits - 1 - int(std::floor((e + 63) * 0.30102999566398120));
    std::optional<Scaled> value;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (p < 0 || p > 38 || s < 1 || s > 190) {
            return std::nullopt;
        }
        value = Scale(m, p, s);
        if (value && value->whole < TenTo(kDigits - 1)) {
            ++p;
        } else if (!value || value->whole >= TenTo(kDigits)) {
            --p;
        } else {
            break;
        }
        value.reset();
    }
    if (!value) {
        return std::nullopt;
    }
    // The midpoints to the neighbours, in the same units: the one below is nearer when m is a power of two.
    const bool powerOfTwo = m == (u64(1) << 63);
    const std::optional<Scaled> low =
        powerOfTwo ? Scale(4 * u128(m) - 1, p, s + 2) : Scale(2 * u128(m) - 1, p, s + 1);
    const std::optional<Scaled> high = Scale(2 * u128(m) + 1, p, s + 1);
    if (!low || !high) {
        return std::nullopt;
    }
    const bool edgesRead = (m & 1) == 0;
    auto readsBack = [&](u128 d) {
        const bool aboveLow = d > low->whole || (edgesRead && d == low->whole && low->exact);
        const bool belowHigh =
            high->exact ? (d < high->whole || (edgesRead && d == high->whole)) : d <= high->whole;
        return aboveLow && belowHigh;
    };
    // The candidate with k digits: the one of the two k-digit numbers around the value that reads back,
    // the nearer when both do. What lies below the k-th digit comes from a split of the 21 digits into a
    // 64-bit low part (no 128-bit division on this path: it would cost more than all the rest).
    constexpr u64 kTenToThe19 = 10000000000000000000ull;
    const u64 top = u64(value->whole >> 6) / (kTenToThe19 >> 6);  // exact: 10^19 is a multiple of 64
    const u64 bottom = u64(value->whole - u128(top) * kTenToThe19);
    auto below = [&](int places) -> u128 {  // the value's last `places` digits, as a number
        if (places <= 19) {
            return bottom % u64(TenTo(places));
        }
        return places == 20 ? u128(top % 10) * kTenToThe19 + bottom : value->whole;
    };
    const bool beyondHalf = AnyBelow(Multiply(m, TenTo(p)), s - 1);
    auto candidate = [&](int k) -> std::optional<u128> {
        const u128 step = TenTo(kDigits - k);
        const u128 rest = below(kDigits - k);
        const u128 down = value->whole - rest;
        const u128 up = down + step;
        const bool downReads = readsBack(down);
        const bool upReads = readsBack(up);
        if (downReads && upReads) {
            const u128 twice = 2 * rest + (value->half ? 1 : 0);
            const bool tie = twice == step && !beyondHalf;
            const bool downEven = ((k == 21 ? bottom : u64(below(kDigits - k + 1) / step)) & 1) == 0;
            if (twice < step || (tie && downEven)) {
                return down;
            }
            return up;
        }
        if (downReads) {
            return down;
        }
        if (upReads) {
            return up;
        }
        return std::nullopt;
    };
    // Fewer digits never read back where more do not, so the shortest count is found by halving.
    int shortest = kDigits;
    for (int lowest = 1, highest = kDigits; lowest <= highest;) {
        const int k = (lowest + highest) / 2;
        if (candidate(k)) {
            shortest = k;
            highest = k - 1;
        } else {
            lowest = k + 1;
        }
    }
    const std::optional<u128> digits = candidate(shortest);
    if (!digits) {
        return std::nullopt;
    }
    return Shortest{*digits, -p};
}

// The digits of a whole number up to 10^21, most significant first; their count.
int DecimalDigits(u128 n, char* out) {
    constexpr u64 kTenToThe19 = 10000000000000000000ull;
    u64 high = u64(n >> 6) / (kTenToThe19 >> 6);  // below 2^64 for n up to 10^21
    u64 low = u64(n - u128(high) * kTenToThe19);
    char reversed[24];
    int count = 0;
    for (int i = 0; i < 19 && (low != 0 || high != 0 || count == 0); ++i) {
        reversed[count++] = char('0' + low % 10);
        low /= 10;
    }
    while (high != 0) {
        reversed[count++] = char('0' + high % 10);
        high /= 10;
    }
    for (int i = 0; i < count; ++i) {
        out[i] = reversed[count - 1 - i];
    }
    return count;
}

// Digits d1 d2 … dn with the first digit's power of ten, written plain or with an exponent.
std::size_t Written(bool negative, const char* digits, int count, int exponent, char* text) {
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }
    std::size_t length = 0;
    if (negative) {
        text[length++] = '-';
    }
    if (exponent < kSmallestPlainExponent || exponent > kLargestPlainExponent) {
        text[length++] = digits[0];
        if (count > 1) {
            text[length++] = '.';
            std::memcpy(text + length, digits + 1, std::size_t(count - 1));
            length += std::size_t(count - 1);
        }
        char* end =
            std::to_chars(text + length, text + kExactNumberSize, exponent < 0 ? -exponent : exponent).ptr;
        // "e+07", "e-308": at least two digits in the exponent, as printf writes it.
        const std::size_t exponentDigits = std::size_t(end - (text + length));
        char exponentText[8];
        std::memcpy(exponentText, text + length, exponentDigits);
        text[length++] = 'e';
        text[length++] = exponent < 0 ? '-' : '+';
        if (exponentDigits < 2) {
            text[length++] = '0';
        }
        std::memcpy(text + length, exponentText, exponentDigits);
        return length + exponentDigits;
    }
    if (exponent < 0) {
        text[length++] = '0';
        text[length++] = '.';
        for (int zeros = -exponent - 1; zeros > 0; --zeros) {
            text[length++] = '0';
        }
        std::memcpy(text + length, digits, std::size_t(count));
        return length + std::size_t(count);
    }
    const int whole = exponent + 1;  // digits before the point
    for (int i = 0; i < whole; ++i) {
        text[length++] = i < count ? digits[i] : '0';
    }
    if (count > whole) {
        text[length++] = '.';
        std::memcpy(text + length, digits + whole, std::size_t(count - whole));
        length += std::size_t(count - whole);
    }
    return length;
}

}  // namespace

std::size_t WriteExactNumber(Extended value, char* text) {
    if (!std::isfinite(value)) {
        return 0;
    }
    const bool negative = std::signbit(value);
    const Extended magnitude = std::fabs(value);
    char digits[48];
    // std::to_chars takes a couple of microseconds a number; the values a project gives (from 1e-18 to
    // 2^63, all normal) are converted exactly here with 256-bit integers instead, to the same digits.
    if (magnitude >= 1e-18L && magnitude < 0x1p63L) {
        const ExtendedBits bits = Bits(magnitude);
        if (const std::optional<Shortest> shortest = ShortestDigits(bits.significand, bits.exponent)) {
            const int count = DecimalDigits(shortest->digits, digits);
            return Written(negative, digits, count, shortest->exponent + count - 1, text);
        }
    }
    if (magnitude == 0) {
        return Written(negative, "0", 1, 0, text);
    }
    // The shortest round-trip digits, in the scientific form "d.ddde±XX".
    char scientific[kExactNumberSize];
    const char* end =
        std::to_chars(scientific, scientific + sizeof scientific, magnitude, std::chars_format::scientific)
            .ptr;
    const char* e = static_cast<const char*>(std::memchr(scientific, 'e', std::size_t(end - scientific)));
    int exponent = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);
    int count = 0;
    for (const char* p = scientific; p < e; ++p) {
        if (*p != '.') {
            digits[count++] = *p;
        }
    }
    return Written(negative, digits, count, exponent, text);
}

QByteArray ExactNumber(Extended value) {
    char text[kExactNumberSize];
    const std::size_t length = WriteExactNumber(value, text);
    return length == 0 ? QByteArray("null") : QByteArray(text, qsizetype(length));
}
