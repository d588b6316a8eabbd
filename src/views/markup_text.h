#pragma once

#include <string>
#include <string_view>

namespace scorivel {

// UTF-8 text made safe inside XML or HTML content and attribute values; control characters
// become U+FFFD.
std::string markupEscaped(std::string_view utf8);

} // namespace scorivel
