#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace scorivel {

// Team names are compared after folding only the letters a to z to capitals; every
// other byte, accented letters included, must be equal.
std::string foldName(std::string_view name);
bool namesEqual(std::string_view a, std::string_view b);
// The letters A to Z in lower case, every other byte as it is.
std::string asciiLowered(std::string_view text);

// The text without the blank bytes (by default spaces and tabs) at its start, its end or both.
std::string_view trimmedStart(std::string_view text, std::string_view blanks = " \t");
std::string_view trimmedEnd(std::string_view text, std::string_view blanks = " \t");
std::string_view trimmed(std::string_view text, std::string_view blanks = " \t");

// Leading spaces, an optional sign, then decimal digits or "$" and hexadecimal digits;
// anything else (trailing spaces too) or an empty text fails. Signed 32-bit.
std::optional<std::int32_t> parseInteger(std::string_view text);

// Windows-1252 bytes <-> UTF-8. Bytes with no character in the code page (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the C1 control of the same number and back; characters
// outside the code page become '?'.
std::string windows1252ToUtf8(std::string_view bytes);
std::string utf8ToWindows1252(std::string_view utf8);

// Whether bytes are well-formed UTF-8 (no overlong form, no surrogate, nothing past U+10FFFF).
bool isUtf8(std::string_view bytes);

// UTF-8 text with its control characters (C0 but tab and line ends, DEL, U+0080 to U+009F)
// replaced by U+FFFD: what a document (CSV, a web page, SVG) may not hold or would act on.
std::string withoutControls(std::string_view utf8);

// The same control characters written visibly for a terminal, which would act on them: "^["
// for ESC, "^G" for BEL, "^?" for DEL; with utf8, U+0080 to U+009F as "<U+009B>".
std::string visibleControls(std::string_view text, bool utf8);

// A program text written in UTF-8 in the source, as the Windows-1252 bytes the record,
// the exports and the message boxes use.
inline std::string w1252(std::string_view utf8)
{
    return utf8ToWindows1252(utf8);
}

} // namespace scorivel
