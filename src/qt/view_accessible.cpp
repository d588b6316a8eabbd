#include "qt/view_accessible.h"

#include "app/main_controller.h"
#include "app/view_keys.h"
#include "qt/view_area.h"

namespace scorivel {

namespace {

QString utf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One cell of the view's table, or with row -1 the header of a column.
class ViewCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    ViewCellAccessible(const ViewAreaAccessible* table, int row, int column)
        : table_(const_cast<ViewAreaAccessible*>(table)), row_(row), column_(column)
    {
    }

    bool isValid() const override
    {
        const AccessibleView& view = table_->view();
        return column_ >= 0 && column_ < view.columnCount() && row_ >= -1 && row_ < view.rowCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_->window(); }
    QAccessibleInterface* parent() const override { return table_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QRect rect() const override { return table_->cellRect(row_, column_); }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override
    {
        return row_ < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (row_ >= 0) {
            state.selectable = true;
            state.selected = isSelected();
            state.focused = state.selected && table_->state().focused;
        }
        state.readOnly = true;
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const AccessibleView& view = table_->view();
        if (t == QAccessible::Name)
            return row_ < 0
                       ? utf8(view.columns[static_cast<std::size_t>(column_)])
                       : utf8(view.cells[static_cast<std::size_t>(row_)][static_cast<std::size_t>(column_)]);
        // The whole row, for the reader that reads one cell at a time.
        if (t == QAccessible::Description && row_ >= 0)
            return utf8(view.rowText(row_));
        return {};
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return row_ >= 0 && table_->isRowSelected(row_); }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        if (row_ < 0)
            return {};
        return {table_->cell(-1, column_)};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override
    {
        const int team = table_->view().teamColumn;
        if (row_ < 0 || team < 0 || team == column_)
            return {};
        return {table_->cell(row_, team)};
    }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_ < 0 ? 0 : row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return table_; }

private:
    ViewAreaAccessible* table_;
    int row_;
    int column_;
};

} // namespace

ViewAreaAccessible::ViewAreaAccessible(ViewArea* area) : QAccessibleWidget(area, QAccessible::Table) {}

ViewAreaAccessible::~ViewAreaAccessible()
{
    forgetCells();
}

QAccessibleInterface* ViewAreaAccessible::factory(const QString&, QObject* object)
{
    if (auto* area = qobject_cast<ViewArea*>(object))
        return new ViewAreaAccessible(area);
    return nullptr;
}

ViewArea* ViewAreaAccessible::area() const
{
    return static_cast<ViewArea*>(widget());
}

const AccessibleView& ViewAreaAccessible::view() const
{
    if (readAt_ != area()->paintCount()) {
        AccessibleView fresh = area()->controller().accessibleView();
        if (!(fresh == view_)) {
            forgetCells();
            view_ = std::move(fresh);
        }
        readAt_ = area()->paintCount();
    }
    return view_;
}

void ViewAreaAccessible::forgetCells() const
{
    for (const auto& [at, id] : cells_)
        QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
}

void ViewAreaAccessible::viewPainted(const AccessibleView& before)
{
    const AccessibleView& after = view();
    if (after == before)
        return;
    if (after.name != before.name) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (after.cells != before.cells || after.columns != before.columns) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    }
    // The bar moved: its row's team is what the reader says next.
    if (after.selectedRow != before.selectedRow && after.selectedRow >= 0 && after.columnCount() > 0) {
        QAccessibleInterface* selected = cell(after.selectedRow, std::max(after.teamColumn, 0));
        QAccessibleEvent selection(selected, QAccessible::Selection);
        QAccessible::updateAccessibility(&selection);
        if (area()->hasFocus()) {
            QAccessibleEvent focus(selected, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }
}

QAccessible::Role ViewAreaAccessible::role() const
{
    return view().picture ? QAccessible::Chart : QAccessible::Table;
}

QAccessible::State ViewAreaAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
}

QString ViewAreaAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return utf8(view().name);
    if (t == QAccessible::Description)
        return utf8(view().description);
    return QAccessibleWidget::text(t);
}

int ViewAreaAccessible::childCount() const
{
    return (rowCount() + 1) * columnCount();
}

QAccessibleInterface* ViewAreaAccessible::child(int index) const
{
    const int columns = columnCount();
    if (columns == 0 || index < 0 || index >= childCount())
        return nullptr;
    return cell(index / columns - 1, index % columns);
}

int ViewAreaAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (child == nullptr || child->parent() != this)
        return -1;
    const QAccessibleTableCellInterface* at = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    if (at == nullptr)
        return -1;
    const int row = child->role() == QAccessible::ColumnHeader ? -1 : at->rowIndex();
    return (row + 1) * columnCount() + at->columnIndex();
}

QAccessibleInterface* ViewAreaAccessible::childAt(int x, int y) const
{
    for (int row = -1; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column)
            if (cellRect(row, column).contains(x, y))
                return cell(row, column);
    return nullptr;
}

QAccessibleInterface* ViewAreaAccessible::focusChild() const
{
    const AccessibleView& shown = view();
    if (!area()->hasFocus() || shown.selectedRow < 0 || shown.columnCount() == 0)
        return nullptr;
    return cell(shown.selectedRow, std::max(shown.teamColumn, 0));
}

void* ViewAreaAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* ViewAreaAccessible::cell(int row, int column) const
{
    const AccessibleView& shown = view();
    if (column < 0 || column >= shown.columnCount() || row < -1 || row >= shown.rowCount())
        return nullptr;
    const auto found = cells_.find({row, column});
    if (found != cells_.end())
        return QAccessible::accessibleInterface(found->second);
    auto* made = new ViewCellAccessible(this, row, column);
    cells_[{row, column}] = QAccessible::registerAccessibleInterface(made);
    return made;
}

QAccessibleInterface* ViewAreaAccessible::cellAt(int row, int column) const
{
    return row < 0 ? nullptr : cell(row, column);
}

QRect ViewAreaAccessible::cellRect(int row, int column) const
{
    // The rows lie where the standings put them; the columns share the width evenly, which
    // is near enough for a magnifier to follow.
    const int columns = std::max(columnCount(), 1);
    const int width = area()->viewSize().width();
    const int top = row < 0 ? 32 : firstRowTop + rowPitch * row;
    const QPoint from = area()->toArea(width * column / columns, top);
    const QPoint to = area()->toArea(width * (column + 1) / columns, top + rowPitch);
    return {area()->mapToGlobal(from), area()->mapToGlobal(to - QPoint(1, 1))};
}

int ViewAreaAccessible::selectedCellCount() const
{
    return selectedRowCount() * columnCount();
}

QList<QAccessibleInterface*> ViewAreaAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> selected;
    for (int row : selectedRows())
        for (int column = 0; column < columnCount(); ++column)
            selected.append(cell(row, column));
    return selected;
}

QString ViewAreaAccessible::columnDescription(int column) const
{
    const AccessibleView& shown = view();
    return column >= 0 && column < shown.columnCount() ? utf8(shown.columns[static_cast<std::size_t>(column)])
                                                       : QString();
}

QString ViewAreaAccessible::rowDescription(int row) const
{
    return utf8(view().rowText(row));
}

int ViewAreaAccessible::selectedRowCount() const
{
    return view().selectedRow >= 0 ? 1 : 0;
}

int ViewAreaAccessible::columnCount() const
{
    return view().columnCount();
}

int ViewAreaAccessible::rowCount() const
{
    return view().rowCount();
}

QList<int> ViewAreaAccessible::selectedRows() const
{
    const int row = view().selectedRow;
    return row >= 0 ? QList<int>{row} : QList<int>{};
}

bool ViewAreaAccessible::isRowSelected(int row) const
{
    return row >= 0 && row == view().selectedRow;
}

} // namespace scorivel
