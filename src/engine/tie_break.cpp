#include "engine/tie_break.h"

#include "engine/slot_index.h"
#include "model/text.h"
#include "model/translation.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace scorivel {

namespace {

using C = TieCriterion;

TieFigure whole(long long value)
{
    return {value, 1};
}

// What one team earned against another over the matchdays of a table.
struct Meeting {
    int points = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
    int awayGoals = 0;
    int hosted = 0;  // played meetings at its ground
    int visited = 0; // played meetings at the other's
};

struct Entry {
    int row = 0;       // in the table being sorted
    int nameClass = 0; // of the slot index
};

// One group of teams still level and what they stood equal on so far.
using Path = std::vector<TieStep>;

class RulesResolver {
public:
    RulesResolver(const Championship& c, const TeamTable& rows, bool headToHeadApplies, int first, int last)
        : c_(c), rows_(rows), n_(rowCount(c)), order_(tieBreakOrderOf(c.rules)),
          headToHeadApplies_(headToHeadApplies), first_(first), last_(last)
    {
        entries_.resize(static_cast<std::size_t>(n_));
        for (int t = 1; t <= n_; ++t)
            entries_[static_cast<std::size_t>(t - 1)].row = t;
        boundaries_.resize(static_cast<std::size_t>(std::max(n_, 1)));
    }

    void run()
    {
        // Points first, keeping the present order of teams level on points.
        std::stable_sort(entries_.begin(), entries_.end(),
                         [this](const Entry& a, const Entry& b) { return row(a).points > row(b).points; });
        for (int start = 0; start < n_;) {
            int end = start + 1;
            while (end < n_ && row(entries_[static_cast<std::size_t>(end)]).points ==
                                   row(entries_[static_cast<std::size_t>(start)]).points)
                ++end;
            for (int p = start; p + 1 < end; ++p)
                boundaries_[static_cast<std::size_t>(p)].levelOnPoints = true;
            if (end - start > 1)
                resolve(start, end, 0, {});
            start = end;
        }
    }

    // The rows in their new order.
    void apply(TeamTable& rows) const
    {
        TeamTable sorted = rows;
        for (int p = 0; p < n_; ++p)
            sorted[p + 1] = rows_[entries_[static_cast<std::size_t>(p)].row];
        rows = sorted;
    }

    // boundaries[p] between rows p and p + 1, 1-based.
    std::vector<TieBoundary> boundaries() const
    {
        std::vector<TieBoundary> result(static_cast<std::size_t>(n_ + 1));
        for (int p = 0; p + 1 < n_; ++p)
            result[static_cast<std::size_t>(p + 1)] = boundaries_[static_cast<std::size_t>(p)];
        return result;
    }

private:
    const StandingRow& row(const Entry& e) const { return rows_[e.row]; }

    std::size_t criterionCount() const { return order_.criteria.size(); }

    // Sorts entries [start, end) on criteria k.. and records what separates them.
    void resolve(int start, int end, std::size_t k, Path path)
    {
        if (end - start < 2)
            return;
        if (k >= criterionCount()) {
            finish(start, end, path, order_.sharedPlace);
            return;
        }
        const TieCriterion criterion = order_.criteria[k];
        if (isMiniLeagueCriterion(criterion)) {
            std::size_t runEnd = k;
            while (runEnd < criterionCount() && isMiniLeagueCriterion(order_.criteria[runEnd]))
                ++runEnd;
            if (!headToHeadApplies_) {
                resolve(start, end, runEnd, std::move(path));
                return;
            }
            if (!headToHeadCounts(start, end, path)) {
                if (order_.sharedPlaceWhenMeetingsMissing && order_.headToHeadNeedsAllMeetings &&
                    !allMet(start, end))
                    finish(start, end, path, true);
                else
                    resolve(start, end, runEnd, std::move(path));
                return;
            }
            miniLeague(start, end, start, end, k, k, runEnd, std::move(path));
            return;
        }
        if (criterion == C::HeadToHead) {
            if (!headToHeadApplies_ || !headToHeadCounts(start, end, path)) {
                resolve(start, end, k + 1, std::move(path));
                return;
            }
            pairwise(start, end, k, std::move(path));
            return;
        }
        split(
            start, end, k, std::move(path),
            [this, criterion](const Entry& e) { return figure(criterion, e); },
            [this](int s, int e, std::size_t next, Path p) { resolve(s, e, next, std::move(p)); });
    }

    // Whether the head-to-head may decide for this group; notes it on the path when not.
    bool headToHeadCounts(int start, int end, Path& path)
    {
        if (order_.headToHeadOnlyForDecisivePlaces && !decisivePlaces(start, end))
            return false;
        if (order_.headToHeadNeedsAllMeetings && !allMet(start, end)) {
            TieStep skipped;
            skipped.criterion = C::MiniLeaguePoints;
            skipped.skipped = true;
            path.push_back(skipped);
            return false;
        }
        return true;
    }

    // The title, or a group across the relegation line.
    bool decisivePlaces(int start, int end) const
    {
        const int safe = n_ - relegationPlacesOf(c_.rules, n_);
        return start == 0 || (safe < n_ && start < safe && end > safe);
    }

    bool allMet(int start, int end)
    {
        ensureMeetings();
        for (int i = start; i < end; ++i)
            for (int j = start; j < end; ++j) {
                if (i == j)
                    continue;
                const Meeting& m =
                    meeting(entries_[static_cast<std::size_t>(i)], entries_[static_cast<std::size_t>(j)]);
                if (m.hosted == 0 || m.visited == 0)
                    return false;
            }
        return true;
    }

    void finish(int start, int end, const Path& path, bool shared)
    {
        for (int p = start; p + 1 < end; ++p) {
            TieBoundary& b = boundaries_[static_cast<std::size_t>(p)];
            b.level = path;
            b.decided.reset();
            b.sharedPlace = shared;
        }
    }

    // Stable sort of [start, end) on a figure, more first; each run of equal figures goes on
    // to the next criterion.
    template <class FigureOf, class Next>
    void split(int start, int end, std::size_t k, Path path, FigureOf&& figureOf, Next&& next)
    {
        const auto first = entries_.begin() + start;
        const auto last = entries_.begin() + end;
        std::array<TieFigure, maxTeams + 1> figures{};
        for (auto it = first; it != last; ++it)
            figures[static_cast<std::size_t>(it->row)] = figureOf(*it);
        std::stable_sort(first, last, [&figures](const Entry& a, const Entry& b) {
            return compareFigures(figures[static_cast<std::size_t>(a.row)],
                                  figures[static_cast<std::size_t>(b.row)]) > 0;
        });
        const TieCriterion criterion = order_.criteria[k];
        for (int s = start; s < end;) {
            const TieFigure value =
                figures[static_cast<std::size_t>(entries_[static_cast<std::size_t>(s)].row)];
            int e = s + 1;
            while (
                e < end &&
                compareFigures(figures[static_cast<std::size_t>(entries_[static_cast<std::size_t>(e)].row)],
                               value) == 0)
                ++e;
            if (e < end) {
                TieBoundary& b = boundaries_[static_cast<std::size_t>(e - 1)];
                b.level = path;
                b.decided =
                    TieStep{criterion, value,
                            figures[static_cast<std::size_t>(entries_[static_cast<std::size_t>(e)].row)]};
                b.sharedPlace = false;
            }
            Path inner = path;
            inner.push_back(TieStep{criterion, value, value});
            next(s, e, k + 1, std::move(inner));
            s = e;
        }
    }

    // A run of mini-league criteria [runStart, runEnd) over the group [baseStart, baseEnd).
    void miniLeague(int start, int end, int baseStart, int baseEnd, std::size_t k, std::size_t runStart,
                    std::size_t runEnd, Path path)
    {
        if (end - start < 2)
            return;
        if (k >= runEnd) {
            if (order_.reapplyMiniLeague && end - start < baseEnd - baseStart)
                miniLeague(start, end, start, end, runStart, runStart, runEnd, std::move(path));
            else
                resolve(start, end, runEnd, std::move(path));
            return;
        }
        // The figures are those of the whole base group's meetings, worked out before the
        // sort moves its entries. The name classes come with the meetings.
        ensureMeetings();
        std::array<bool, maxTeams + 1> inBase{};
        for (int i = baseStart; i < baseEnd; ++i)
            inBase[static_cast<std::size_t>(entries_[static_cast<std::size_t>(i)].nameClass)] = true;
        const TieCriterion criterion = order_.criteria[k];
        const auto figureOf = [this, criterion, inBase](const Entry& e) {
            long long value = 0;
            for (int other = 1; other <= maxTeams; ++other) {
                if (!inBase[static_cast<std::size_t>(other)] || other == e.nameClass)
                    continue;
                const Meeting& m =
                    meetings_[static_cast<std::size_t>(e.nameClass)][static_cast<std::size_t>(other)];
                switch (criterion) {
                case C::MiniLeaguePoints:
                    value += m.points;
                    break;
                case C::MiniLeagueGoalDifference:
                    value += m.goalsFor - m.goalsAgainst;
                    break;
                case C::MiniLeagueGoals:
                    value += m.goalsFor;
                    break;
                default:
                    value += m.awayGoals;
                    break;
                }
            }
            return whole(value);
        };
        split(start, end, k, std::move(path), figureOf,
              [this, baseStart, baseEnd, runStart, runEnd](int s, int e, std::size_t next, Path p) {
                  miniLeague(s, e, baseStart, baseEnd, next, runStart, runEnd, std::move(p));
              });
    }

    // The original rule between two teams: more points in their meetings, then a better
    // difference; meetings that gave nobody a point decide nothing.
    bool pairAhead(const Entry& a, const Entry& b)
    {
        if (a.nameClass == b.nameClass)
            return false;
        const Meeting& ma = meeting(a, b);
        const Meeting& mb = meeting(b, a);
        if (ma.points == 0 && mb.points == 0)
            return false;
        return ma.points > mb.points ||
               (ma.points == mb.points && ma.goalsFor - ma.goalsAgainst > mb.goalsFor - mb.goalsAgainst);
    }

    void pairwise(int start, int end, std::size_t k, Path path)
    {
        ensureMeetings();
        const int count = end - start;
        // The same passes as the original sort, on this group alone.
        for (int gap = count / 2; gap >= 1; gap /= 2) {
            bool swapped = true;
            for (int pass = 0; swapped && pass < 1000; ++pass) {
                swapped = false;
                for (int i = start; i + gap < end; ++i) {
                    Entry& earlier = entries_[static_cast<std::size_t>(i)];
                    Entry& later = entries_[static_cast<std::size_t>(i + gap)];
                    if (pairAhead(later, earlier)) {
                        std::swap(earlier, later);
                        swapped = true;
                    }
                }
            }
        }
        for (int s = start; s < end;) {
            int e = s + 1;
            while (e < end && !pairAhead(entries_[static_cast<std::size_t>(e - 1)],
                                         entries_[static_cast<std::size_t>(e)]))
                ++e;
            if (e < end) {
                const Entry& upper = entries_[static_cast<std::size_t>(e - 1)];
                const Entry& lower = entries_[static_cast<std::size_t>(e)];
                TieBoundary& b = boundaries_[static_cast<std::size_t>(e - 1)];
                b.level = path;
                b.decided = TieStep{C::HeadToHead, whole(meeting(upper, lower).points),
                                    whole(meeting(lower, upper).points)};
                b.sharedPlace = false;
            }
            Path inner = path;
            TieStep level{C::HeadToHead, whole(0), whole(0)};
            inner.push_back(level);
            resolve(s, e, k + 1, std::move(inner));
            s = e;
        }
    }

    TieFigure figure(TieCriterion criterion, const Entry& e)
    {
        const StandingRow& r = row(e);
        switch (criterion) {
        case C::GoalDifference:
            return whole(r.goalDifference());
        case C::GoalsFor:
            return whole(r.goalsFor);
        case C::FewerGoalsAgainst:
            return whole(-r.goalsAgainst);
        case C::GoalAverage:
            return {r.goalsFor, r.goalsAgainst};
        case C::Wins:
            return whole(r.won);
        case C::AwayGoals:
            return whole(awayRow(e).goalsFor);
        case C::AwayWins:
            return whole(awayRow(e).won);
        case C::PointsPerMatch:
            return r.played == 0 ? whole(0) : TieFigure{r.points, r.played};
        default:
            return whole(0);
        }
    }

    // The away tallies of the same matchdays, for the away criteria.
    const StandingRow& awayRow(const Entry& e)
    {
        if (!awayRows_) {
            ensureIndex();
            TeamTable& away = awayRows_.emplace();
            for (int t = 1; t <= n_; ++t) {
                away[t].name = rows_[t].name;
                away[t].clearTallies();
            }
            detail::tallyIndexed(c_, *index_, away, SideFilter::Away, first_, last_);
            applyRulesToTallies(c_, away, StandingsKind::Side, SideFilter::Away, first_, last_);
        }
        return (*awayRows_)[e.row];
    }

    void ensureIndex()
    {
        if (index_)
            return;
        index_.emplace(c_, rows_, first_, last_);
        for (Entry& e : entries_)
            e.nameClass = index_->nameClass(rows_[e.row].name);
    }

    const Meeting& meeting(const Entry& a, const Entry& b)
    {
        ensureMeetings();
        return meetings_[static_cast<std::size_t>(a.nameClass)][static_cast<std::size_t>(b.nameClass)];
    }

    void ensureMeetings()
    {
        if (meetingsReady_)
            return;
        ensureIndex();
        meetingsReady_ = true;
        const ForfeitScale& scale = c_.rules.forfeit;
        const int slots = c_.slotsPerMatchday();
        std::array<std::array<int, maxTeams + 1>, maxTeams + 1> foundOn{};
        for (int d = index_->first(); d <= index_->last(); ++d) {
            for (int m = 1; m <= slots; ++m) {
                const int h = index_->slotClass(d, m, 1);
                const int v = index_->slotClass(d, m, 2);
                if (h == 0 || v == 0 || h == v)
                    continue;
                // Only the first slot of a matchday naming the pair counts, played or not.
                int& found = foundOn[static_cast<std::size_t>(std::min(h, v))]
                                    [static_cast<std::size_t>(std::max(h, v))];
                if (found == d)
                    continue;
                found = d;
                const int homeGoals = c_.slotGoals[d][m][1];
                const int awayGoals = c_.slotGoals[d][m][2];
                if (homeGoals == notPlayedGoals)
                    continue;
                Meeting& home = meetings_[static_cast<std::size_t>(h)][static_cast<std::size_t>(v)];
                Meeting& away = meetings_[static_cast<std::size_t>(v)][static_cast<std::size_t>(h)];
                ++home.hosted;
                ++away.visited;
                int scored = homeGoals;
                int conceded = awayGoals;
                if (homeGoals == forfeitGoals) {
                    scored = scale.loserGoals;
                    conceded = scale.winnerGoals;
                    home.points += scale.forfeitPoints;
                    away.points += c_.winPoints;
                } else if (awayGoals == forfeitGoals) {
                    scored = scale.winnerGoals;
                    conceded = scale.loserGoals;
                    home.points += c_.winPoints;
                    away.points += scale.forfeitPoints;
                } else if (homeGoals > awayGoals) {
                    home.points += c_.winPoints;
                    away.points += c_.lossPoints;
                } else if (homeGoals < awayGoals) {
                    home.points += c_.lossPoints;
                    away.points += c_.winPoints;
                } else {
                    home.points += c_.drawPoints;
                    away.points += c_.drawPoints;
                }
                home.goalsFor += scored;
                home.goalsAgainst += conceded;
                away.goalsFor += conceded;
                away.goalsAgainst += scored;
                away.awayGoals += conceded;
            }
        }
    }

    const Championship& c_;
    const TeamTable& rows_;
    int n_;
    const TieBreakOrder& order_;
    bool headToHeadApplies_;
    int first_;
    int last_;
    std::vector<Entry> entries_;
    std::vector<TieBoundary> boundaries_;
    std::optional<detail::SlotIndex> index_;
    bool meetingsReady_ = false;
    std::array<std::array<Meeting, maxTeams + 1>, maxTeams + 1> meetings_{};
    std::optional<TeamTable> awayRows_;
};

// The deductions that count in a table ending with matchday last.
template <class Visit>
void forEachDeduction(const Championship& c, StandingsKind kind, int last, Visit&& visit)
{
    if (kind == StandingsKind::Side)
        return;
    for (const PointsDeduction& deduction : c.rules.deductions)
        if (deduction.fromMatchday <= last)
            visit(deduction);
}

} // namespace

int shownPosition(const StandingsMarks& marks, int p)
{
    const int place = p >= 1 && p <= maxTeams ? marks.places[static_cast<std::size_t>(p)] : 0;
    return place != 0 ? place : p;
}

bool usesClassicOrder(const CompetitionRules& rules)
{
    return rules.preset == RulesPreset::Classique;
}

int compareFigures(const TieFigure& a, const TieFigure& b)
{
    if (a.denominator == 0 || b.denominator == 0)
        return (a.denominator == 0) - (b.denominator == 0);
    const long long left = a.numerator * b.denominator;
    const long long right = b.numerator * a.denominator;
    return (left > right) - (left < right);
}

void applyRulesToTallies(const Championship& c, TeamTable& rows, StandingsKind kind, SideFilter filter,
                         int first, int last)
{
    const int n = rowCount(c);
    const ForfeitScale& scale = c.rules.forfeit;
    if (scale != ForfeitScale{}) {
        const int from = std::max(first, 1);
        const int to = std::min({last, c.matchdayCount, maxMatchdays});
        for (int d = from; d <= to; ++d) {
            for (int t = 1; t <= n; ++t) {
                const int m = findTeamMatch(c, d, rows[t].name.view(), filter);
                if (m == 0)
                    continue;
                const MatchOutcome o = matchOutcome(c, d, m, rows[t].name.view());
                // The original rule counted the forfeit 3-0 and no points: only the change.
                if (o.word == wordForfeit) {
                    rows[t].goalsFor += scale.loserGoals;
                    rows[t].goalsAgainst += scale.winnerGoals - 3;
                    rows[t].points += scale.forfeitPoints;
                } else if (o.goalsFor == 3 && o.goalsAgainst == 0 && o.word == wordWin) {
                    const int side = namesEqual(rows[t].name.view(), c.slotTeams[d][m][1].view()) ? 1 : 2;
                    if (c.slotGoals[d][m][3 - side] == forfeitGoals) {
                        rows[t].goalsFor += scale.winnerGoals - 3;
                        rows[t].goalsAgainst += scale.loserGoals;
                    }
                }
            }
        }
    }
    forEachDeduction(c, kind, last, [&](const PointsDeduction& deduction) {
        for (int t = 1; t <= n; ++t)
            if (namesEqual(rows[t].name.view(), deduction.team.view())) {
                rows[t].points -= deduction.points;
                return;
            }
    });
}

void sortByRules(const Championship& c, TeamTable& rows, bool headToHeadApplies, int first, int last,
                 std::vector<TieBoundary>* boundaries)
{
    RulesResolver resolver(c, rows, headToHeadApplies, first, last);
    resolver.run();
    if (boundaries != nullptr)
        *boundaries = resolver.boundaries();
    resolver.apply(rows);
}

StandingsMarks standingsMarks(const Championship& c, const TeamTable& rows, StandingsKind kind, int last,
                              const std::vector<TieBoundary>& boundaries)
{
    StandingsMarks marks;
    const int n = rowCount(c);
    // One line a team, in the order of the table: the points of all its deductions that
    // count here, and their reasons.
    std::array<int, maxTeams + 1> points{};
    std::array<std::string, maxTeams + 1> reasons{};
    forEachDeduction(c, kind, last, [&](const PointsDeduction& deduction) {
        for (int t = 1; t <= n; ++t) {
            if (!namesEqual(rows[t].name.view(), deduction.team.view()))
                continue;
            const auto k = static_cast<std::size_t>(t);
            marks.deducted[k] = true;
            points[k] += deduction.points;
            if (!deduction.reason.empty() && reasons[k].find(deduction.reason) == std::string::npos)
                reasons[k] += (reasons[k].empty() ? "" : ", ") + deduction.reason;
            return;
        }
    });
    for (int t = 1; t <= n; ++t) {
        const auto k = static_cast<std::size_t>(t);
        if (!marks.deducted[k])
            continue;
        std::string line = tx(points[k] > 1 || points[k] < -1 ? "* %1 : %2 points de pénalité"
                                                              : "* %1 : %2 point de pénalité",
                              {rows[t].name.view(), std::to_string(points[k])});
        if (!reasons[k].empty())
            line += " (" + reasons[k] + ")";
        marks.footnotes.push_back(std::move(line));
    }
    if (static_cast<int>(boundaries.size()) < n || n < 2)
        return marks;

    const TieBreakOrder& order = tieBreakOrderOf(c.rules);
    for (int p = 1; p <= n; ++p) {
        const bool sharesAbove = p > 1 && boundaries[static_cast<std::size_t>(p - 1)].sharedPlace;
        marks.places[static_cast<std::size_t>(p)] =
            sharesAbove ? marks.places[static_cast<std::size_t>(p - 1)] : p;
    }
    if (order.playOffForTwoTeams && kind != StandingsKind::Side) {
        const int safe = n - relegationPlacesOf(c.rules, n);
        bool complete = true;
        for (int t = 1; t <= n; ++t)
            complete = complete && rows[t].played >= 2 * (n - 1);
        for (int p = 1; complete && p < n; ++p) {
            const bool pair = boundaries[static_cast<std::size_t>(p)].levelOnPoints &&
                              (p == 1 || !boundaries[static_cast<std::size_t>(p - 1)].levelOnPoints) &&
                              (p + 1 == n || !boundaries[static_cast<std::size_t>(p + 1)].levelOnPoints);
            if (!pair)
                continue;
            const bool title = p == 1;
            const bool relegation = safe < n && p == safe;
            if (!title && !relegation)
                continue;
            marks.footnotes.push_back(
                tx(title ? "Match d'appui nécessaire entre %1 et %2 (égalité de points pour le titre)."
                         : "Match d'appui nécessaire entre %1 et %2 (égalité de points pour le maintien).",
                   {rows[p].name.view(), rows[p + 1].name.view()}));
        }
    }
    return marks;
}

} // namespace scorivel
