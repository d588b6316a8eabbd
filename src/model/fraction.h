#pragma once

#include <cstdint>
#include <string>

namespace scorivel {

// A real shown to the user, kept as numerator / denominator so that rounding to two
// decimals is exact (1/8 shows 0.13, never 0.12 through a binary near-half).
struct Fraction {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;

    friend Fraction operator+(Fraction a, Fraction b)
    {
        if (a.denominator == b.denominator)
            return {a.numerator + b.numerator, a.denominator};
        return {a.numerator * b.denominator + b.numerator * a.denominator, a.denominator * b.denominator};
    }
    bool operator==(const Fraction&) const = default;
    double value() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }
};

// Two decimals and a point, an exact half rounding up (away from zero); no leading blanks.
std::string formatTwoDecimals(Fraction f);

} // namespace scorivel
