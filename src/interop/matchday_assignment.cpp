#include "interop/matchday_assignment.h"

#include "model/championship.h"

#include <array>
#include <map>
#include <utility>

namespace scorivel {

namespace {

constexpr int noMatch = -1;

class Colouring {
public:
    explicit Colouring(int colours) : colours_(colours) {}

    int teamCount() const { return static_cast<int>(at_.size()); }
    void addTeam() { at_.emplace_back().fill(noMatch); }

    bool free(int team, int colour) const { return at_[static_cast<std::size_t>(team)][colour] == noMatch; }

    // Colours a match of u and v within the colours in use, or gives false.
    bool place(int match, int u, int v, std::vector<int>& colourOf, std::vector<std::pair<int, int>>& ends)
    {
        for (int c = 1; c <= colours_; ++c)
            if (free(u, c) && free(v, c)) {
                set(match, u, v, c, colourOf);
                return true;
            }
        for (int a = 1; a <= colours_; ++a) {
            if (!free(u, a))
                continue;
            for (int b = 1; b <= colours_; ++b) {
                if (b == a || !free(v, b))
                    continue;
                // The chain of a and b matches from v; when it does not reach u, swapping its
                // colours frees a at v and leaves u as it was.
                if (chainReaches(v, a, b, u, colourOf, ends))
                    continue;
                swapChain(v, a, b, colourOf, ends);
                set(match, u, v, a, colourOf);
                return true;
            }
        }
        return false;
    }

    void widen() { ++colours_; }
    int colours() const { return colours_; }

private:
    int colours_;
    std::vector<std::array<int, maxMatchdays + 2>> at_; // team, colour -> match

    void set(int match, int u, int v, int c, std::vector<int>& colourOf)
    {
        at_[static_cast<std::size_t>(u)][c] = match;
        at_[static_cast<std::size_t>(v)][c] = match;
        colourOf[static_cast<std::size_t>(match)] = c;
    }

    static int other(const std::pair<int, int>& ends, int team)
    {
        return ends.first == team ? ends.second : ends.first;
    }

    bool chainReaches(int start, int a, int b, int target, const std::vector<int>& colourOf,
                      const std::vector<std::pair<int, int>>& ends) const
    {
        int team = start;
        int colour = a;
        for (int steps = 0; steps <= 2 * teamCount(); ++steps) {
            const int match = at_[static_cast<std::size_t>(team)][colour];
            if (match == noMatch)
                return false;
            (void)colourOf;
            team = other(ends[static_cast<std::size_t>(match)], team);
            if (team == target)
                return true;
            colour = colour == a ? b : a;
        }
        return true; // never on a path; refuse the swap rather than loop
    }

    void swapChain(int start, int a, int b, std::vector<int>& colourOf,
                   const std::vector<std::pair<int, int>>& ends)
    {
        std::vector<int> chain;
        int team = start;
        int colour = a;
        while (true) {
            const int match = at_[static_cast<std::size_t>(team)][colour];
            if (match == noMatch)
                break;
            chain.push_back(match);
            team = other(ends[static_cast<std::size_t>(match)], team);
            colour = colour == a ? b : a;
        }
        for (int match : chain) {
            const auto [u, v] = ends[static_cast<std::size_t>(match)];
            for (int t : {u, v})
                at_[static_cast<std::size_t>(t)][colourOf[static_cast<std::size_t>(match)]] = noMatch;
        }
        for (int match : chain) {
            int& c = colourOf[static_cast<std::size_t>(match)];
            c = c == a ? b : a;
            const auto [u, v] = ends[static_cast<std::size_t>(match)];
            for (int t : {u, v})
                at_[static_cast<std::size_t>(t)][c] = match;
        }
    }
};

} // namespace

MatchdayAssignment assignMatchdays(const std::vector<ImportedMatch*>& matches, int first)
{
    MatchdayAssignment result;
    auto fail = [&](const ImportedMatch& m, std::string error) {
        result.where = m.where;
        result.error = std::move(error);
        return result;
    };
    const int room = maxMatchdays - first;
    std::map<std::string, int> teamOf;
    std::vector<std::pair<int, int>> ends;
    std::vector<int> played;
    ends.reserve(matches.size());
    // Teams and the busiest team's count first, so that the colours start at what is needed.
    for (const ImportedMatch* m : matches) {
        std::array<int, 2> ids{};
        for (int side = 0; side < 2; ++side) {
            const std::string& name = side == 0 ? m->home : m->away;
            const auto [it, added] = teamOf.emplace(name, static_cast<int>(teamOf.size()));
            if (added && teamOf.size() > static_cast<std::size_t>(maxTeams))
                return fail(*m, "plus de 22 équipes : « " + name + " » serait la 23e");
            if (added)
                played.push_back(0);
            ids[static_cast<std::size_t>(side)] = it->second;
        }
        if (ids[0] == ids[1])
            return fail(*m, "« " + m->home + " » joue contre elle-même");
        for (int id : ids)
            if (++played[static_cast<std::size_t>(id)] > room)
                return fail(*m, "journée " + std::to_string(maxMatchdays + 1) +
                                    " : un championnat a au plus 42 journées");
        ends.emplace_back(ids[0], ids[1]);
    }
    int busiest = 0;
    for (int count : played)
        busiest = std::max(busiest, count);

    Colouring colouring(std::max(busiest, 1));
    for (std::size_t t = 0; t < teamOf.size(); ++t)
        colouring.addTeam();
    std::vector<int> colourOf(matches.size(), 0);
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const auto [u, v] = ends[i];
        while (!colouring.place(static_cast<int>(i), u, v, colourOf, ends)) {
            if (colouring.colours() >= room)
                return fail(*matches[i], "journée " + std::to_string(maxMatchdays + 1) +
                                             " : un championnat a au plus 42 journées");
            colouring.widen();
        }
    }
    for (std::size_t i = 0; i < matches.size(); ++i)
        matches[i]->matchday = first + colourOf[i];
    result.ok = true;
    return result;
}

} // namespace scorivel
