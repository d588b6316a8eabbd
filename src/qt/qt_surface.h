#pragma once

#include "views/surface.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPoint>
#include <QString>

#include <vector>

class QPainter;

namespace scorivel {

QColor toQColor(Colour colour);
Colour fromQColor(const QColor& colour);

// The painters' surface on a QPainter: the window or a printer page. Coordinates are the
// painter's logical pixels; the font is set in pixels so that a scaled page keeps the
// layout of the screen.
//
// In a proportional font a blank is narrower than a digit: the blanks that pad a number
// take a digit's width, and digits a digit's cell, so that the units of a column line up.
// A text that would run into the next text of its line is narrowed, or cut short with an
// ellipsis; a line that would pass the right edge is narrowed as a whole. Texts therefore
// reach the painter when their line is complete.
class QtSurface : public Surface {
public:
    // rightEdge: where the visible area ends, in the surface's pixels; 0 for no edge.
    QtSurface(QPainter& painter, const QFont& font, Colour background, Colour windowText, int rightEdge = 0);
    ~QtSurface() override;
    QtSurface(const QtSurface&) = delete;
    QtSurface& operator=(const QtSurface&) = delete;

    void setTextColour(Colour colour) override;
    void drawText(int x, int y, std::string_view text) override;
    int textWidth(std::string_view text) override;
    int textHeight(std::string_view text) override;
    int fontHeight() override;
    void setBrush(Colour colour) override;
    void setPen(Colour colour) override;
    void rectangle(int left, int top, int right, int bottom) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    Colour backgroundColour() override { return background_; }
    Colour windowTextColour() override { return windowText_; }

    // Draws the texts of the line held back.
    void flush();

private:
    struct Text {
        int x;
        int y;
        QString text;
        QColor colour;
    };
    int digitWidth() const;
    // The width of count cells of the widest digit.
    double digitCells(qsizetype count) const;
    int paddingOf(const QString& text) const;
    double widthOf(const QString& text) const;
    void paint(const Text& text, double left, double width);

    QPainter& painter_;
    QFontMetrics metrics_;
    Colour background_;
    Colour windowText_;
    int rightEdge_;
    mutable int digitWidth_ = -1;
    QColor text_;
    QColor brush_;
    QColor pen_;
    QPoint position_;
    std::vector<Text> line_;
};

// The window's text font: the system font at a pixel height that suits 16-pixel rows.
QFont viewFont();

} // namespace scorivel
