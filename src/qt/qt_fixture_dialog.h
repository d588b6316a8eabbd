#pragma once

#include "app/fixture_dialog.h"

#include <QDialog>

#include <memory>

namespace Ui {
class CalendrierDialog;
}

namespace scorivel {

// The "CALENDRIER" template bound to FixtureDialog.
class QtFixtureDialog : public QDialog {
    Q_OBJECT
public:
    QtFixtureDialog(Platform& platform, const Championship& c, QWidget* parent = nullptr);
    ~QtFixtureDialog() override;

    void accept() override;
    const FixtureSeason& season() const { return behaviour_.season(); }

private:
    FixtureDialog behaviour_;
    std::unique_ptr<Ui::CalendrierDialog> ui_;
};

} // namespace scorivel
