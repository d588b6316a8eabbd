#include "qt/qt_surface.h"

#include "qt/qt_text.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace scorivel {

namespace {

// Room left between a narrowed text and the next one.
constexpr int textGap = 4;
// Narrower than this, a text is cut short instead.
constexpr double narrowest = 0.7;

bool isDigit(QChar ch)
{
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

int widestDigit(const QFontMetrics& metrics)
{
    int widest = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QLatin1Char(digit)));
    return widest;
}

} // namespace

QColor toQColor(Colour colour)
{
    return QColor(redOf(colour), greenOf(colour), blueOf(colour));
}

Colour fromQColor(const QColor& colour)
{
    return rgb(colour.red(), colour.green(), colour.blue());
}

QFont viewFont()
{
    QFont font = QApplication::font();
    font.setPixelSize(13);
    return font;
}

QtSurface::QtSurface(QPainter& painter, const QFont& font, Colour background, Colour windowText,
                     int rightEdge)
    : painter_(painter), metrics_(font, painter.device()), background_(background), windowText_(windowText),
      rightEdge_(rightEdge), text_(toQColor(windowText)), brush_(toQColor(background)),
      pen_(toQColor(windowText))
{
    painter_.setFont(font);
    painter_.setBackgroundMode(Qt::TransparentMode);
}

int QtSurface::digitWidth() const
{
    // Measured when first needed: a paint without text never loads the font.
    if (digitWidth_ < 0)
        digitWidth_ = widestDigit(metrics_);
    return digitWidth_;
}

double QtSurface::digitCells(qsizetype count) const
{
    return count == 0 ? 0.0 : static_cast<double>(digitWidth()) * static_cast<double>(count);
}

QtSurface::~QtSurface()
{
    flush();
}

void QtSurface::setTextColour(Colour colour)
{
    text_ = toQColor(colour);
}

void QtSurface::drawText(int x, int y, std::string_view text)
{
    if (!line_.empty() && line_.back().y != y)
        flush();
    line_.push_back({x, y, fromWindows1252(text), text_});
}

int QtSurface::paddingOf(const QString& text) const
{
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == QLatin1Char(' '))
        ++blanks;
    return blanks < text.size() && isDigit(text.at(blanks)) ? static_cast<int>(blanks) : 0;
}

double QtSurface::widthOf(const QString& text) const
{
    const int blanks = paddingOf(text);
    qsizetype digits = blanks;
    while (digits < text.size() && isDigit(text.at(digits)))
        ++digits;
    return digitCells(digits) + metrics_.horizontalAdvance(text.mid(digits));
}

void QtSurface::paint(const Text& text, double left, double width)
{
    painter_.setPen(text.colour);
    const double natural = widthOf(text.text);
    const int baseline = text.y + metrics_.ascent();
    if (natural > 0 && width < natural * narrowest) {
        const QString cut = metrics_.elidedText(text.text, Qt::ElideRight, static_cast<int>(width));
        painter_.drawText(QPointF(left, baseline), cut);
        return;
    }
    painter_.save();
    painter_.translate(left, baseline);
    if (natural > 0 && width < natural)
        painter_.scale(width / natural, 1.0);
    // Padding blanks and digits in cells of the widest digit, the rest as the font has it.
    const QString& s = text.text;
    qsizetype i = paddingOf(s);
    double x = digitCells(i);
    for (; i < s.size() && isDigit(s.at(i)); ++i) {
        const int advance = metrics_.horizontalAdvance(s.at(i));
        painter_.drawText(QPointF(x + (digitWidth() - advance) / 2.0, 0), QString(s.at(i)));
        x += digitWidth();
    }
    if (i < s.size())
        painter_.drawText(QPointF(x, 0), s.mid(i));
    painter_.restore();
}

void QtSurface::flush()
{
    if (line_.empty())
        return;
    const std::size_t count = line_.size();
    std::vector<double> left(count);
    std::vector<double> width(count);
    for (std::size_t i = 0; i < count; ++i) {
        left[i] = line_[i].x;
        width[i] = widthOf(line_[i].text);
    }
    // A text may run over the blanks that pad the next one, not into what it shows.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const Text& next = line_[i + 1];
        if (next.x <= line_[i].x || line_[i].x + width[i] <= next.x)
            continue;
        const int padding = paddingOf(next.text);
        const double room = next.x + (padding == 0 ? 0 : digitWidth() * padding) - textGap - line_[i].x;
        width[i] = std::min(width[i], std::max(room, 1.0));
    }
    if (rightEdge_ > 0 && line_.front().x >= 0) {
        const double start = line_.front().x;
        double end = start;
        for (std::size_t i = 0; i < count; ++i)
            end = std::max(end, left[i] + width[i]);
        const double limit = rightEdge_ - 2.0 * textGap;
        if (end > limit && end > start && limit > start) {
            const double factor = (limit - start) / (end - start);
            const double scale = std::max(factor, narrowest);
            for (std::size_t i = 0; i < count; ++i) {
                left[i] = start + (left[i] - start) * scale;
                width[i] *= scale;
            }
            // Still too long: the long texts (names) give up the rest, never a number.
            const double excess = start + (end - start) * scale - limit;
            const double longText = 4.0 * digitWidth();
            double longWidths = 0;
            for (std::size_t i = 0; i < count; ++i)
                if (width[i] > longText)
                    longWidths += width[i];
            double cut = 0;
            for (std::size_t i = 0; i < count && excess > 0 && longWidths > 0; ++i) {
                left[i] -= cut;
                if (width[i] > longText) {
                    const double share = excess * width[i] / longWidths;
                    width[i] -= share;
                    cut += share;
                }
            }
        }
    }
    for (std::size_t i = 0; i < count; ++i)
        paint(line_[i], left[i], width[i]);
    line_.clear();
}

int QtSurface::textWidth(std::string_view text)
{
    return static_cast<int>(widthOf(fromWindows1252(text)));
}

int QtSurface::textHeight(std::string_view)
{
    return metrics_.height();
}

int QtSurface::fontHeight()
{
    return metrics_.height();
}

void QtSurface::setBrush(Colour colour)
{
    brush_ = toQColor(colour);
}

void QtSurface::setPen(Colour colour)
{
    pen_ = toQColor(colour);
}

void QtSurface::rectangle(int left, int top, int right, int bottom)
{
    flush();
    if (right - left < 1 || bottom - top < 1)
        return;
    // The device excludes the right and bottom edges; a 1-pixel pen on a QRect of
    // width w covers w + 1 columns.
    painter_.setPen(QPen(pen_, 1));
    painter_.setBrush(brush_);
    painter_.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void QtSurface::moveTo(int x, int y)
{
    position_ = QPoint(x, y);
}

void QtSurface::lineTo(int x, int y)
{
    flush();
    painter_.setPen(QPen(pen_, 1));
    painter_.drawLine(position_, QPoint(x, y));
    position_ = QPoint(x, y);
}

} // namespace scorivel
