#include "model/fraction.h"

namespace scorivel {

std::string formatTwoDecimals(Fraction f)
{
    std::int64_t num = f.numerator;
    std::int64_t den = f.denominator;
    if (den == 0)
        return "0.00";
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const bool negative = num < 0;
    if (negative)
        num = -num;
    // hundredths = round(100 * num / den), half up
    const std::int64_t hundredths = (200 * num + den) / (2 * den);
    std::string text = negative && hundredths != 0 ? "-" : "";
    text += std::to_string(hundredths / 100);
    text += '.';
    const std::int64_t cents = hundredths % 100;
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}

} // namespace scorivel
