#pragma once

#include "model/championship.h"

#include <string>
#include <string_view>

namespace scorivel {

// "Nom du championnat": the title, at most 60 characters though the record holds 80.
class TitleDialog {
public:
    static constexpr std::size_t titleLimit = 60;

    explicit TitleDialog(Championship& c);

    const std::string& titleText() const { return titleText_; }
    // Cut to 60 bytes, as the edit stops there.
    void setTitleText(std::string_view text);

    // OK: every text is accepted, the empty one too.
    bool accept();

private:
    Championship& c_;
    std::string titleText_;
};

} // namespace scorivel
