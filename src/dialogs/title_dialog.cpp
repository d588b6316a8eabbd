#include "dialogs/title_dialog.h"

namespace scorivel {

TitleDialog::TitleDialog(Championship& c) : c_(c)
{
    // A file may bring a longer title; the edit shows what it can hold.
    setTitleText(c.title.view());
}

void TitleDialog::setTitleText(std::string_view text)
{
    titleText_ = std::string(text.substr(0, titleLimit));
}

bool TitleDialog::accept()
{
    c_.title = titleText_;
    return true;
}

} // namespace scorivel
