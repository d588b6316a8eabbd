#include "views/pdf_document.h"

#include <array>
#include <cstdio>

namespace scorivel {

namespace {

// Advance widths of Helvetica for the printable ASCII characters, in thousandths of the size.
constexpr std::array<short, 95> helveticaWidths = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333,  278, 278, 556, 556, 556,
    556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667,
    611, 778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667,  611, 722, 667, 944, 667,
    667, 611, 278, 278, 278, 469, 556, 333, 556, 556, 500, 556, 556, 278,  556, 556, 222, 222, 500,
    222, 833, 556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500,  500, 334, 260, 334, 584};

// Accented letters measure as the letter they carry; the rest of the upper half as an 'n'.
char baseLetter(unsigned char ch)
{
    static constexpr std::string_view upper = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPs"; // 0xC0..0xDF
    static constexpr std::string_view lower = "aaaaaaaceeeeiiiidnooooo/ouuuuypy"; // 0xE0..0xFF
    if (ch >= 0xC0 && ch <= 0xDF)
        return upper[ch - 0xC0];
    if (ch >= 0xE0)
        return lower[ch - 0xE0];
    return 'n';
}

double charWidth(unsigned char ch)
{
    if (ch >= 0x80)
        ch = static_cast<unsigned char>(baseLetter(ch));
    if (ch < 32 || ch > 126)
        return 556;
    return helveticaWidths[ch - 32];
}

std::string number(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string pdfString(std::string_view windows1252)
{
    std::string out = "(";
    for (const char ch : windows1252) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '(' || ch == ')' || ch == '\\')
            out += '\\';
        if (byte < 32) // a control character has no glyph
            out += ' ';
        else
            out += ch;
    }
    return out + ")";
}

std::string colourOperands(Colour colour)
{
    return number(redOf(colour) / 255.0) + " " + number(greenOf(colour) / 255.0) + " " +
           number(blueOf(colour) / 255.0);
}

} // namespace

PdfDocument::PdfDocument(std::string titleWindows1252) : title_(std::move(titleWindows1252)) {}

void PdfDocument::newPage()
{
    pages_.emplace_back();
}

double PdfDocument::textWidth(std::string_view windows1252, double size, bool bold)
{
    double total = 0;
    for (const char ch : windows1252)
        total += charWidth(static_cast<unsigned char>(ch));
    // The bold face is a little wider; close enough for centring and right edges of words.
    return total * size / 1000.0 * (bold ? 1.06 : 1.0);
}

void PdfDocument::text(double x, double y, std::string_view windows1252, double size, bool bold)
{
    if (pages_.empty())
        newPage();
    pages_.back() += "BT /" + std::string(bold ? "F2 " : "F1 ") + number(size) + " Tf " + number(x) + " " +
                     number(pageHeight - y) + " Td " + pdfString(windows1252) + " Tj ET\n";
}

void PdfDocument::textRight(double right, double y, std::string_view windows1252, double size, bool bold)
{
    text(right - textWidth(windows1252, size, bold), y, windows1252, size, bold);
}

void PdfDocument::textCentred(double centre, double y, std::string_view windows1252, double size, bool bold)
{
    text(centre - textWidth(windows1252, size, bold) / 2, y, windows1252, size, bold);
}

void PdfDocument::fillRect(double x, double top, double width, double height, Colour colour)
{
    if (pages_.empty())
        newPage();
    pages_.back() += "q " + colourOperands(colour) + " rg " + number(x) + " " +
                     number(pageHeight - top - height) + " " + number(width) + " " + number(height) +
                     " re f Q\n";
}

void PdfDocument::line(double x1, double y1, double x2, double y2, double width, Colour colour)
{
    if (pages_.empty())
        newPage();
    pages_.back() += "q " + colourOperands(colour) + " RG " + number(width) + " w " + number(x1) + " " +
                     number(pageHeight - y1) + " m " + number(x2) + " " + number(pageHeight - y2) +
                     " l S Q\n";
}

std::string PdfDocument::bytes() const
{
    std::vector<std::string> pages = pages_;
    if (pages.empty())
        pages.emplace_back();
    // Objects: 1 catalog, 2 page tree, 3 and 4 the fonts, 5 the document information,
    // then a page and its contents for each page.
    std::vector<std::string> objects;
    std::string kids;
    for (std::size_t p = 0; p < pages.size(); ++p)
        kids += (p > 0 ? " " : "") + std::to_string(6 + 2 * p) + " 0 R";
    objects.push_back("<< /Type /Catalog /Pages 2 0 R /Lang (fr) >>");
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages.size()) + " >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    objects.push_back(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
    objects.push_back("<< /Title " + pdfString(title_) + " /Producer (Scorivel) >>");
    for (std::size_t p = 0; p < pages.size(); ++p) {
        objects.push_back(
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 3 0 R "
            "/F2 4 0 R >> >> /Contents " +
            std::to_string(7 + 2 * p) + " 0 R >>");
        objects.push_back("<< /Length " + std::to_string(pages[p].size()) + " >>\nstream\n" + pages[p] +
                          "endstream");
    }
    std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    for (std::size_t k = 0; k < objects.size(); ++k) {
        offsets.push_back(out.size());
        out += std::to_string(k + 1) + " 0 obj\n" + objects[k] + "\nendobj\n";
    }
    const std::size_t xref = out.size();
    out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char entry[24];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        out += entry;
    }
    out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
           " /Root 1 0 R /Info 5 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return out;
}

} // namespace scorivel
