#include "views/info_painters.h"

#include "model/fraction.h"
#include "model/text.h"
#include "model/translation.h"
#include "views/info_texts.h"

#include <string_view>

namespace scorivel {

namespace {

constexpr int leftMargin = 40;
constexpr int lineStep = 16;

void drawCentred(Surface& surface, const Championship& c, int y, std::string_view text)
{
    surface.drawText((c.viewWidth - surface.textWidth(text)) / 2, y, text);
}

// A result line against the favourite team stands out; the text colour comes back after.
void drawResultLine(Surface& surface, const Championship& c, int y, const std::string& line,
                    const std::string& opponent)
{
    const bool favourite = namesEqual(opponent, c.favouriteTeam.view());
    if (favourite)
        surface.setTextColour(c.favouriteColour);
    surface.drawText(leftMargin, y, line);
    if (favourite)
        surface.setTextColour(c.textColour);
}

std::string resultLine(int first, int second, const std::string& opponent, const std::string& venue,
                       const std::string& date)
{
    const std::string score = std::to_string(first) + "-" + std::to_string(second);
    if (date.empty())
        return tx("%1 contre %2%3.", {score, opponent, venue});
    return tx("%1 contre %2%3le %4.", {score, opponent, venue, date});
}

} // namespace

void paintTeamInformation(Surface& surface, const Championship& c, int kind, const std::string& title)
{
    const TeamInfo& info = c.teamInfo;

    surface.setTextColour(c.titleColour);
    drawCentred(surface, c, 16, title);
    surface.setTextColour(c.miscColour);
    drawCentred(surface, c, 48, positionText(info.position));
    surface.setTextColour(c.textColour);
    drawCentred(surface, c, 80, tx("Derniers résultats: %1", {info.form}));
    if (kind == 1 || kind == 2)
        surface.drawText(
            leftMargin, 128,
            tx("Bilan à domicile: %1", {recordText(info.homeWins, info.homeDraws, info.homeLosses, " , ")}));
    if (kind == 1 || kind == 3)
        surface.drawText(leftMargin, 160,
                         tx("Bilan à l'extérieur: %1",
                            {recordText(info.awayWins, info.awayDraws, info.awayLosses, " , ")}));
    surface.drawText(leftMargin, 192,
                     tx("Buts marqués et encaissés en moyenne par match: %1 et %2",
                        {formatTwoDecimals(info.averageScored), formatTwoDecimals(info.averageConceded)}));

    int y = 224;
    const std::vector<std::string> streaks = streakLines(info, StreakTexts::View);
    if (streaks.empty())
        drawCentred(surface, c, y, tx("Aucune série particulière."));
    for (const std::string& streak : streaks) {
        surface.drawText(leftMargin, y, streak);
        y += lineStep;
    }

    const std::string none = tx("Aucune pour l'instant.");
    y += 2 * lineStep;
    surface.drawText(leftMargin, y, tx("Plus belle victoire:"));
    y += lineStep;
    if (info.bestWinScored == 0)
        surface.drawText(leftMargin, y, none);
    else
        drawResultLine(surface, c, y,
                       resultLine(info.bestWinScored, info.bestWinConceded, info.bestWinOpponent,
                                  info.bestWinVenue, info.bestWinDate),
                       info.bestWinOpponent);
    y += 2 * lineStep;
    surface.drawText(leftMargin, y, tx("Défaite la plus cuisante:"));
    y += lineStep;
    if (info.worstDefeatConceded == 0)
        surface.drawText(leftMargin, y, none);
    else
        drawResultLine(surface, c, y,
                       resultLine(info.worstDefeatConceded, info.worstDefeatScored, info.worstDefeatOpponent,
                                  info.worstDefeatVenue, info.worstDefeatDate),
                       info.worstDefeatOpponent);
}

namespace {

constexpr int gridLeft = 300;
constexpr int gridTop = 100;
constexpr int cellSize = 30;
constexpr int gridCells = 8;

// The value starts one measured blank after the label, whatever the font.
void drawLabelled(Surface& surface, int y, const std::string& label, const std::string& value)
{
    constexpr int labelX = 16;
    surface.drawText(labelX, y, label);
    surface.drawText(labelX + surface.textWidth(label + " "), y, value);
}

void drawInCell(Surface& surface, int cellX, int cellY, const std::string& text)
{
    surface.drawText(cellX + (cellSize - surface.textWidth(text)) / 2,
                     cellY + (cellSize - surface.textHeight(text)) / 2, text);
}

} // namespace

void paintChampionshipSummary(Surface& surface, const Championship& c, const std::string& title)
{
    const ChampionshipSummary& s = c.summary;
    const std::string wins = tx("Victoires:");
    const std::string draws = tx("Nuls:");
    const std::string losses = tx("Défaites:");
    const std::string average = tx("Moyenne des buts marqués:");
    auto percent = [](Fraction f) { return formatTwoDecimals(f) + "%"; };

    surface.setTextColour(c.titleColour);
    drawCentred(surface, c, 16, title);

    surface.setTextColour(c.miscColour);
    surface.drawText(48, 64, tx("Matches à domicile:"));
    surface.setTextColour(c.textColour);
    drawLabelled(surface, 96, wins, percent(s.homeWinPercent));
    drawLabelled(surface, 112, draws, percent(s.homeDrawPercent));
    drawLabelled(surface, 128, losses, percent(s.homeLossPercent));
    drawLabelled(surface, 144, average, formatTwoDecimals(s.homeGoalAverage));

    surface.setTextColour(c.miscColour);
    surface.drawText(48, 176, tx("Matches à l'extérieur:"));
    surface.setTextColour(c.textColour);
    drawLabelled(surface, 208, wins, percent(s.awayWinPercent));
    drawLabelled(surface, 224, draws, percent(s.awayDrawPercent));
    drawLabelled(surface, 240, losses, percent(s.awayLossPercent));
    drawLabelled(surface, 256, average, formatTwoDecimals(s.awayGoalAverage));

    surface.setTextColour(c.miscColour);
    surface.drawText(48, 288, tx("Total:"));
    surface.setTextColour(c.textColour);
    drawLabelled(surface, 320, wins, percent(s.totalWinPercent));
    drawLabelled(surface, 336, draws, percent(s.totalDrawPercent));
    drawLabelled(surface, 352, average, formatTwoDecimals(s.totalGoalAverage));

    surface.setTextColour(c.miscColour);
    surface.drawText(368, 64, tx("Tableau des scores"));
    surface.setTextColour(c.textColour);
    surface.drawText(368, 352, matchCountText(s.matchCount));
    if (s.forfeitCount != 0)
        surface.drawText(
            368, 368,
            tx(s.forfeitCount > 1 ? "%1 forfaits." : "%1 forfait.", {std::to_string(s.forfeitCount)}));

    const int gridRight = gridLeft + gridCells * cellSize;
    const int gridBottom = gridTop + gridCells * cellSize;
    surface.rectangle(gridLeft, gridTop, gridRight, gridBottom);
    for (int i = 1; i < gridCells; ++i) {
        surface.moveTo(gridLeft + cellSize * i, gridTop);
        surface.lineTo(gridLeft + cellSize * i, gridBottom);
        surface.moveTo(gridLeft, gridTop + cellSize * i);
        surface.lineTo(gridRight, gridTop + cellSize * i);
    }
    surface.moveTo(gridLeft, gridTop);
    surface.lineTo(gridLeft + cellSize, gridTop + cellSize);
    // Home goals down, away goals across.
    surface.drawText(305, 113, txc("abrégé", "D"));
    surface.drawText(319, 103, txc("abrégé", "E"));

    for (int j = 1; j <= 7; ++j) {
        const std::string header = j == 7 ? "6+" : std::to_string(j - 1);
        drawInCell(surface, gridLeft + cellSize * j, gridTop, header);
        drawInCell(surface, gridLeft, gridTop + cellSize * j, header);
    }
    for (int h = 0; h <= 6; ++h)
        for (int a = 0; a <= 6; ++a)
            drawInCell(surface, gridLeft + cellSize * (a + 1), gridTop + cellSize * (h + 1),
                       std::to_string(s.scoreTable[h][a]));
}

} // namespace scorivel
