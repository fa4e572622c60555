#pragma once
// Extended arithmetic that fails on exactly the events the solver treats as faults: a zero divisor
// (0/0 included), the root of a negative number and a result beyond the extended range at any single
// operation. Underflow is no fault. Checks are explicit so they do not depend on FPU trap flags.

#include <cmath>
#include <limits>
#include <stdexcept>

using Extended = long double;

struct ArithmeticFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Checked {
public:
    constexpr Checked(Extended value) : m_value(value) {}  // NOLINT: implicit on purpose, reads like math
    constexpr Extended value() const { return m_value; }

    friend Checked operator+(Checked a, Checked b) { return Finite(a.m_value + b.m_value); }
    friend Checked operator-(Checked a, Checked b) { return Finite(a.m_value - b.m_value); }
    friend Checked operator*(Checked a, Checked b) { return Finite(a.m_value * b.m_value); }
    friend Checked operator/(Checked a, Checked b) {
        if (b.m_value == 0) {
            throw ArithmeticFailure("division by zero");
        }
        return Finite(a.m_value / b.m_value);
    }
    friend Checked operator-(Checked a) { return Checked(-a.m_value); }

private:
    static Checked Finite(Extended value) {
        // NaN cannot arise from finite operands except 0/0, caught above; infinity is overflow.
        if (!(std::fabs(value) <= std::numeric_limits<Extended>::max())) {
            throw ArithmeticFailure("result beyond the extended range");
        }
        return Checked(value);
    }

    Extended m_value;
};

// Integer powers, multiplied left to right so each partial product is checked.
inline Checked Square(Checked x) {
    return x * x;
}
inline Checked Cube(Checked x) {
    return x * x * x;
}
inline Checked Fourth(Checked x) {
    return x * x * x * x;
}

inline Checked Abs(Checked x) {
    return Checked(std::fabs(x.value()));
}

// P^0.2 as exp(0.2 ln P); 0 for P = 0; a negative P fails.
inline Checked FifthRoot(Checked p) {
    if (p.value() < 0) {
        throw ArithmeticFailure("root of a negative number");
    }
    if (p.value() == 0) {
        return Checked(0);
    }
    return Checked(std::exp(0.2L * std::log(p.value())));
}
