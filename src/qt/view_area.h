#pragma once

#include "app/view_zoom.h"

#include <QWidget>

namespace scorivel {

class MainController;
class Platform;

// The client area of the main window: paints the current view at the zoom and passes the
// mouse buttons and the keys of the selection on, positions taken back through the same
// scale.
class ViewArea : public QWidget {
    Q_OBJECT
public:
    ViewArea(MainController& controller, Platform& platform, QWidget* parent);

    MainController& controller() const { return controller_; }
    // How many times the view was painted: what assistive technology reads is that of the
    // last paint.
    int paintCount() const { return paintCount_; }
    ViewZoom& zoom() { return zoom_; }
    const ViewZoom& zoom() const { return zoom_; }
    // The size of the view's own layout: the area at 100 %.
    QSize viewSize() const { return {zoom_.baseWidth(), zoom_.baseHeight()}; }

    // A point of the view (view coordinates) in the area's own pixels.
    QPoint toArea(int x, int y) const;

signals:
    // The zoom shown changed: by a zoom command or by resizing the window.
    void zoomShown(int percent);
    // Once, at the end of the first paint.
    void firstPainted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    MainController& controller_;
    Platform& platform_;
    ViewZoom zoom_;
    int shownPercent_ = 100;
    int paintCount_ = 0;
};

} // namespace scorivel
