#include "standings/standings.h"

#include <algorithm>

namespace scorivel {

int countMatchdaysPlayed(const Championship& c)
{
    int most = 0;
    for (int t = 1; t <= c.teamCount; ++t)
        most = std::max(most, c.teams[t].played);
    return most;
}

} // namespace scorivel
