#pragma once

#include "app/view_accessibility.h"

#include <QAccessibleWidget>

#include <map>

namespace scorivel {

class ViewArea;

// The painted view as Qt's accessibility sees it: a table (a chart for the season
// charts) of header and data cells, named by the view's heading, whose selection is the
// bar. It reads the controller's AccessibleView again after each paint.
class ViewAreaAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ViewAreaAccessible(ViewArea* area);
    ~ViewAreaAccessible() override;

    // The factory Qt asks for the view area's interface; installed once by the view area.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

    // After a paint: takes the view again and tells assistive technology what changed
    // since it was last read.
    void viewPainted(const AccessibleView& before);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    const AccessibleView& view() const;
    // What was read last, whatever was painted since.
    const AccessibleView& lastRead() const { return view_; }
    // Where a cell is drawn, in screen pixels; row -1 is the column titles' line.
    QRect cellRect(int row, int column) const;
    // A cell's interface, made once until the view changes; row -1: a column's header.
    QAccessibleInterface* cell(int row, int column) const;

private:
    ViewArea* area() const;
    void forgetCells() const;

    mutable AccessibleView view_;
    mutable int readAt_ = -1; // the view area's paint count when view_ was read
    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

} // namespace scorivel
