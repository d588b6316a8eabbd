// parseInteger on arbitrary text. An accepted decimal text must give back the value it
// spells.
#include "model/text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace scorivel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto value = parseInteger(text);
    if (!value)
        return 0;
    if (text.find('$') != std::string_view::npos)
        return 0;
    // Strip the leading spaces, a "+" and leading zeros, then compare with the decimal form.
    std::string_view rest = text.substr(text.find_first_not_of(' '));
    const bool negative = rest.front() == '-';
    if (rest.front() == '+' || rest.front() == '-')
        rest.remove_prefix(1);
    while (rest.size() > 1 && rest.front() == '0')
        rest.remove_prefix(1);
    std::string expected = std::to_string(*value);
    if (!expected.empty() && expected.front() == '-')
        expected.erase(0, 1);
    if (rest != expected || (negative && *value > 0) || (!negative && *value < 0))
        __builtin_trap();
    return 0;
}
