#include "qt/view_area.h"

#include "app/main_controller.h"
#include "qt/qt_surface.h"
#include "qt/view_accessible.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <optional>

namespace scorivel {

ViewArea::ViewArea(MainController& controller, Platform& platform, QWidget* parent)
    : QWidget(parent), controller_(controller), platform_(platform), zoom_(640, 480)
{
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&ViewAreaAccessible::factory);
        return true;
    }();
    (void)factoryInstalled;
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ViewArea::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const Colour background = platform_.windowBackgroundColour();
    painter.fillRect(rect(), toQColor(background));
    const ViewPlacement placed = zoom_.placement(width(), height());
    painter.translate(placed.left, placed.top);
    painter.scale(placed.scale, placed.scale);
    QtSurface surface(painter, viewFont(), background, platform_.windowTextColour(), zoom_.baseWidth());
    controller_.paint(surface);
    // The reader's table is what was just painted.
    auto* accessible = QAccessible::isActive()
                           ? dynamic_cast<ViewAreaAccessible*>(QAccessible::queryAccessibleInterface(this))
                           : nullptr;
    const AccessibleView before = accessible != nullptr ? accessible->lastRead() : AccessibleView{};
    ++paintCount_;
    if (accessible != nullptr)
        accessible->viewPainted(before);
    if (zoom_.percent() != shownPercent_) {
        shownPercent_ = zoom_.percent();
        emit zoomShown(shownPercent_);
    }
    if (paintCount_ == 1)
        emit firstPainted();
}

QPoint ViewArea::toArea(int x, int y) const
{
    const ViewPoint at = zoom_.toArea(x, y, width(), height());
    return {at.x, at.y};
}

void ViewArea::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const ViewPoint inView = zoom_.toView(at.x(), at.y(), width(), height());
    if (event->button() == Qt::LeftButton)
        controller_.leftButtonPressed(inView.x, inView.y);
    else if (event->button() == Qt::RightButton)
        controller_.rightButtonPressed(inView.x, inView.y);
}

namespace {

std::optional<ViewKey> viewKeyOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)
        return ViewKey::Menu;
    if (modifiers != Qt::NoModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Up:
        return ViewKey::Up;
    case Qt::Key_Down:
        return ViewKey::Down;
    case Qt::Key_Home:
        return ViewKey::Home;
    case Qt::Key_End:
        return ViewKey::End;
    case Qt::Key_PageUp:
        return ViewKey::PageUp;
    case Qt::Key_PageDown:
        return ViewKey::PageDown;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ViewKey::Return;
    case Qt::Key_Menu:
        return ViewKey::Menu;
    default:
        return std::nullopt;
    }
}

} // namespace

void ViewArea::keyPressEvent(QKeyEvent* event)
{
    const auto key = viewKeyOf(*event);
    if (key && controller_.keyPressed(*key, zoom_.baseHeight()))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void ViewArea::contextMenuEvent(QContextMenuEvent* event)
{
    // The pointer's pop-up opens on the button press; this is the keyboard's.
    if (event->reason() == QContextMenuEvent::Keyboard)
        controller_.keyPressed(ViewKey::Menu, zoom_.baseHeight());
    event->accept();
}

void ViewArea::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A size the zoom did not ask for comes from the user: the view follows the window.
    const ViewPoint wanted = zoom_.areaSize();
    if (event->size() != QSize(wanted.x, wanted.y))
        zoom_.follow(width(), height());
}

} // namespace scorivel
