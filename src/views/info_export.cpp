#include "views/info_export.h"

#include "model/fraction.h"
#include "model/text.h"
#include "model/translation.h"
#include "views/info_texts.h"
#include "views/line_writer.h"

#include <algorithm>
#include <string_view>

namespace scorivel {

namespace {

std::string blanks(int n)
{
    return std::string(static_cast<std::size_t>(n), ' ');
}

std::string rightAligned(int value, int width)
{
    const std::string digits = std::to_string(value);
    return blanks(std::max(0, width - static_cast<int>(digits.size()))) + digits;
}

std::string percent(Fraction f)
{
    return formatTwoDecimals(f) + "%";
}

std::string scoreLine(int first, int second, const std::string& opponent, const std::string& venue,
                      const std::string& date)
{
    return tx("%1-%2 contre %3%4 le %5",
              {std::to_string(first), std::to_string(second), opponent, venue, date});
}

} // namespace

bool exportTeamInformation(ByteSink& out, const Championship& c, int kind, const std::string& title)
{
    const TeamInfo& info = c.teamInfo;
    LineWriter w(out);
    w.blank();
    w.centred(title);
    w.blank();
    w.centred(positionText(info.position));
    w.blank();
    w.centred(tx("Derniers résultats: %1", {info.form}));
    w.blank();
    w.blank();
    if (kind == 1 || kind == 2) {
        w.line(
            tx("Bilan à domicile: %1", {recordText(info.homeWins, info.homeDraws, info.homeLosses, ", ")}));
        w.blank();
    }
    if (kind == 1 || kind == 3) {
        w.line(tx("Bilan à l'extérieur: %1",
                  {recordText(info.awayWins, info.awayDraws, info.awayLosses, ", ")}));
        w.blank();
    }
    w.line(tx("Buts marqués et encaissés en moyenne par match: %1 et %2",
              {formatTwoDecimals(info.averageScored), formatTwoDecimals(info.averageConceded)}));
    w.blank();
    const std::vector<std::string> streaks = streakLines(info, StreakTexts::Export);
    if (streaks.empty()) {
        w.centred(tx("Aucune série particulière."));
        w.blank();
    }
    for (const std::string& streak : streaks) {
        w.centred(streak);
        w.blank();
    }
    w.line(tx("Plus belle victoire:"));
    if (info.bestWinScored == 0)
        w.line(tx("Aucune pour l'instant."));
    else
        w.line(scoreLine(info.bestWinScored, info.bestWinConceded, info.bestWinOpponent, info.bestWinVenue,
                         info.bestWinDate));
    w.blank();
    w.line(tx("Défaite la plus cuisante."));
    if (info.worstDefeatConceded == 0)
        w.line(tx("Aucune pour l'instant."));
    else
        w.line(scoreLine(info.worstDefeatConceded, info.worstDefeatScored, info.worstDefeatOpponent,
                         info.worstDefeatVenue, info.worstDefeatDate));
    w.blank();
    return w.ok();
}

bool exportChampionshipSummary(ByteSink& out, const Championship& c, const std::string& title)
{
    const ChampionshipSummary& s = c.summary;
    std::string sep;
    for (int i = 0; i < 8; ++i)
        sep += "+----";
    sep += "+";
    std::string header = "+D\\E +";
    for (int k = 0; k <= 5; ++k)
        header += rightAligned(k, 3) + " +";
    header += rightAligned(6, 2) + "+";
    auto row = [&s](int h) {
        std::string text = "+ " + std::to_string(h) + "  +";
        for (int a = 0; a <= 6; ++a)
            text += rightAligned(s.scoreTable[h][a], 3) + " +";
        return text;
    };
    // A label, its value and the blanks up to the score table, which stays in its column in
    // every language: a longer label takes the room of the blanks.
    const auto labelled = [](std::string_view french, std::string_view value, int after) {
        std::string text = tx(french);
        const int width = static_cast<int>(w1252(french).size());
        const int length = static_cast<int>(text.size());
        return text + blanks(std::max(0, width - length)) + std::string(value) +
               blanks(std::max(1, after - std::max(0, length - width)));
    };
    const auto wins = [&](Fraction f, int after) { return labelled("Victoires: ", percent(f), after); };
    const auto draws = [&](Fraction f, int after) { return labelled("Nuls: ", percent(f), after); };
    const auto losses = [&](Fraction f, int after) { return labelled("Défaites: ", percent(f), after); };
    const auto average = [&](Fraction f) {
        return labelled("Moyenne des buts marqués: ", formatTwoDecimals(f), 6);
    };
    const std::string gap = blanks(36);

    LineWriter w(out);
    w.blank();
    w.centred(title);
    w.blank();
    w.blank();
    w.line(tx("Matches à domicile                              Tableau des scores"));
    w.blank();
    w.line(wins(s.homeWinPercent, 19) + sep);
    w.line(draws(s.homeDrawPercent, 24) + header);
    w.line(losses(s.homeLossPercent, 20) + sep);
    w.line(average(s.homeGoalAverage) + row(0));
    w.line(gap + sep);
    w.line(labelled("Matches à l'extérieur:", {}, 14) + row(1));
    w.line(gap + sep);
    w.line(wins(s.awayWinPercent, 19) + row(2));
    w.line(draws(s.awayDrawPercent, 24) + sep);
    w.line(losses(s.awayLossPercent, 20) + row(3));
    w.line(average(s.awayGoalAverage) + sep);
    w.line(gap + row(4));
    w.line(labelled("Total: ", {}, 29) + sep);
    w.line(gap + row(5));
    w.line(wins(s.totalWinPercent, 19) + sep);
    w.line(draws(s.totalDrawPercent, 24) + row(6));
    w.line(average(s.totalGoalAverage) + sep);
    w.blank();
    w.line(matchCountText(s.matchCount));
    w.blank();
    return w.ok();
}

} // namespace scorivel
