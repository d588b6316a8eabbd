#pragma once

#include "views/surface.h"

#include <string>

namespace scorivel {

// A surface that writes an SVG picture in the window's font (DejaVu Sans, 13 pixels) with
// its widths taken from a table of that font's advances and 16 pixels a line, so that a
// picture needs no toolkit and its texts sit as the window's and the PNG's do.
class SvgSurface : public Surface {
public:
    static constexpr int lineHeight = 16;

    SvgSurface(int width, int height, Colour background = rgb(255, 255, 255),
               Colour windowText = rgb(0, 0, 0));

    void setTextColour(Colour colour) override { text_ = colour; }
    void drawText(int x, int y, std::string_view text) override;
    int textWidth(std::string_view text) override;
    int textHeight(std::string_view) override { return lineHeight; }
    int fontHeight() override { return lineHeight; }
    void setBrush(Colour colour) override { brush_ = colour; }
    void setPen(Colour colour) override { pen_ = colour; }
    void rectangle(int left, int top, int right, int bottom) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    Colour backgroundColour() override { return background_; }
    Colour windowTextColour() override { return windowText_; }

    // The whole document, UTF-8.
    std::string document() const;

private:
    int width_;
    int height_;
    Colour background_;
    Colour windowText_;
    Colour text_;
    Colour brush_;
    Colour pen_;
    int penX_ = 0;
    int penY_ = 0;
    std::string body_;
};

} // namespace scorivel
