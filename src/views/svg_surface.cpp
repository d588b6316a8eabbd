#include "views/svg_surface.h"

#include "model/text.h"
#include "views/markup_text.h"
#include "views/recording_surface.h"

namespace scorivel {

namespace {

std::string number(int value)
{
    return std::to_string(value);
}

// DejaVu Sans advances in font units (2048 an em) of the printable ASCII characters, from
// the blank; an accented letter takes its base letter's.
constexpr int asciiAdvance[95] = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716,
};

int advanceOf(unsigned char byte)
{
    if (byte >= 0x20 && byte < 0x7F)
        return asciiAdvance[byte - 0x20];
    // Windows-1252 letters with accents: the width of the plain letter.
    static constexpr std::string_view upper = "AAAAAA CEEEEIIII NOOOOO OUUUUY  ";
    static constexpr std::string_view lower = "aaaaaa ceeeeiiii nooooo ouuuuy y";
    if (byte >= 0xC0 && byte <= 0xDF && upper[byte - 0xC0] != ' ')
        return asciiAdvance[upper[byte - 0xC0] - 0x20];
    if (byte >= 0xE0 && lower[byte - 0xE0] != ' ')
        return asciiAdvance[lower[byte - 0xE0] - 0x20];
    return 1300;
}

} // namespace

int SvgSurface::textWidth(std::string_view text)
{
    int units = 0;
    for (const char ch : text)
        units += advanceOf(static_cast<unsigned char>(ch));
    constexpr int fontPixels = 13;
    return (units * fontPixels + 1024) / 2048;
}

SvgSurface::SvgSurface(int width, int height, Colour background, Colour windowText)
    : width_(width), height_(height), background_(background), windowText_(windowText), text_(windowText),
      brush_(background), pen_(windowText)
{
}

void SvgSurface::drawText(int x, int y, std::string_view text)
{
    // The baseline sits 12 pixels below the top of a 16-pixel line. The text keeps the
    // font's own widths, as the window and the PNG picture draw it; its leading blanks are
    // kept by the document's xml:space.
    body_ += "<text x=\"" + number(x) + "\" y=\"" + number(y + 12) + "\" fill=\"" + colourHex(text_) + "\">" +
             markupEscaped(windows1252ToUtf8(text)) + "</text>\n";
}

void SvgSurface::rectangle(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    // Right and bottom excluded: the outline runs on the last pixels inside.
    body_ += "<rect x=\"" + number(left) + ".5\" y=\"" + number(top) + ".5\" width=\"" +
             number(right - left - 1) + "\" height=\"" + number(bottom - top - 1) + "\" fill=\"" +
             colourHex(brush_) + "\" stroke=\"" + colourHex(pen_) + "\"/>\n";
}

void SvgSurface::moveTo(int x, int y)
{
    penX_ = x;
    penY_ = y;
}

void SvgSurface::lineTo(int x, int y)
{
    body_ += "<line x1=\"" + number(penX_) + ".5\" y1=\"" + number(penY_) + ".5\" x2=\"" + number(x) +
             ".5\" y2=\"" + number(y) + ".5\" stroke=\"" + colourHex(pen_) + "\"/>\n";
    penX_ = x;
    penY_ = y;
}

std::string SvgSurface::document() const
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           number(width_) + "\" height=\"" + number(height_) + "\" viewBox=\"0 0 " + number(width_) + " " +
           number(height_) +
           "\" font-family=\"DejaVu Sans, Verdana, sans-serif\" font-size=\"13px\" xml:space=\"preserve\" "
           "stroke-linecap=\"square\">\n"
           "<rect width=\"100%\" height=\"100%\" fill=\"" +
           colourHex(background_) + "\"/>\n" + body_ + "</svg>\n";
}

} // namespace scorivel
