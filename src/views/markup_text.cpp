#include "views/markup_text.h"

#include "model/text.h"

namespace scorivel {

std::string markupEscaped(std::string_view text)
{
    // XML forbids most controls, and a page would hide them: each shows as U+FFFD.
    const std::string utf8 = withoutControls(text);
    std::string out;
    out.reserve(utf8.size());
    for (const char ch : utf8) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += ch;
        }
    }
    return out;
}

} // namespace scorivel
