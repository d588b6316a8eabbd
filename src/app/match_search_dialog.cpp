#include "app/match_search_dialog.h"

#include "interop/team_name_order.h"
#include "model/text.h"

#include <algorithm>

namespace scorivel {

int findPairing(const Championship& c, std::string_view home, std::string_view away)
{
    int found = 0;
    for (int d = 1; d <= c.matchdayCount && d <= maxMatchdays; ++d) {
        for (int m = 1; m <= c.slotsPerMatchday() && m <= maxSlots; ++m) {
            const auto& slot = c.slotTeams[static_cast<std::size_t>(d)][static_cast<std::size_t>(m)];
            if (namesEqual(slot[1].view(), home) && namesEqual(slot[2].view(), away)) {
                found = d;
            }
        }
    }
    return found;
}

MatchSearchDialog::MatchSearchDialog(Platform& platform, const Championship& c) : platform_(platform), c_(c)
{
    for (int t = 1; t <= c.teamCount && t <= maxTeams; ++t) {
        names_.push_back(c.teams[static_cast<std::size_t>(t)].name.str());
    }
    std::stable_sort(names_.begin(), names_.end(),
                     [](const std::string& a, const std::string& b) { return teamNameBefore(a, b); });
}

void MatchSearchDialog::selectHome(int index)
{
    home_ = index >= 0 && index < static_cast<int>(names_.size()) ? index : -1;
}

void MatchSearchDialog::selectAway(int index)
{
    away_ = index >= 0 && index < static_cast<int>(names_.size()) ? index : -1;
}

int MatchSearchDialog::indexOf(std::string_view text) const
{
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (namesEqual(names_[i], text)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void MatchSearchDialog::typeHome(std::string_view text)
{
    home_ = indexOf(text);
}

void MatchSearchDialog::typeAway(std::string_view text)
{
    away_ = indexOf(text);
}

std::optional<int> MatchSearchDialog::accept()
{
    if (home_ < 0 || away_ < 0) {
        showErrorBox(platform_, w1252("Vous devez sélectionner deux équipes"));
        return std::nullopt;
    }
    return findPairing(c_, names_[static_cast<std::size_t>(home_)], names_[static_cast<std::size_t>(away_)]);
}

} // namespace scorivel
