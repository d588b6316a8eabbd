#pragma once

#include "model/change_history.h"
#include "model/competition_rules.h"
#include "model/fixed_text.h"
#include "model/fraction.h"
#include "model/view_id.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace scorivel {

constexpr int maxTeams = 22;
constexpr int maxMatchdays = 42;
constexpr int maxSlots = 11;
constexpr int maxFileName = 255;

// Goal byte markers of a match slot.
constexpr std::uint8_t forfeitGoals = 100;
constexpr std::uint8_t notPlayedGoals = 255;

// An RGB value as red + 256 * green + 65536 * blue.
using Colour = std::uint32_t;

constexpr Colour rgb(int red, int green, int blue)
{
    return static_cast<Colour>(red & 0xFF) | (static_cast<Colour>(green & 0xFF) << 8) |
           (static_cast<Colour>(blue & 0xFF) << 16);
}
constexpr int redOf(Colour c)
{
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(Colour c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Colour c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

// Tallies are exact in memory; the file keeps min(value, 255).
struct TeamRecord {
    TeamName name;
    int points = 0;
    int played = 0;
    int won = 0;
    int drawn = 0;
    int lost = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;

    int goalDifference() const { return goalsFor - goalsAgainst; }
    void clearTallies() { points = played = won = drawn = lost = goalsFor = goalsAgainst = 0; }
};
using StandingRow = TeamRecord;

// Team information of one team (computed, never saved). Texts are Windows-1252 bytes.
struct TeamInfo {
    int homeWins = 0;
    int awayWins = 0;
    int homeDraws = 0;
    int awayDraws = 0;
    int homeLosses = 0;
    int awayLosses = 0;
    int bestWinScored = 0;
    int bestWinConceded = 0;
    int worstDefeatScored = 0;
    int worstDefeatConceded = 0;
    int position = 0; // 0: the selected team is not among the teams
    std::string form; // up to 42 entries of two characters
    std::string bestWinOpponent;
    std::string bestWinVenue;
    std::string worstDefeatOpponent;
    std::string worstDefeatVenue;
    Fraction averageScored;
    Fraction averageConceded;
    std::string bestWinDate;
    std::string worstDefeatDate;
    int winStreak = 0;
    bool winStreakOpen = true;
    int lossStreak = 0;
    bool lossStreakOpen = true;
    int cleanSheetStreak = 0;
    bool cleanSheetStreakOpen = true;
    int scorelessStreak = 0;
    bool scorelessStreakOpen = true;
    int drawStreak = 0;
    bool drawStreakOpen = true;
    int winlessStreak = 0;
    bool winlessStreakOpen = true;
    int unbeatenStreak = 0;
    bool unbeatenStreakOpen = true;
};

// Season summary (computed, never saved). Reals are exact fractions so that the two
// decimals shown round an exact half up.
struct ChampionshipSummary {
    Fraction homeWinPercent;
    Fraction homeDrawPercent;
    Fraction homeLossPercent;
    Fraction awayWinPercent;
    Fraction awayDrawPercent;
    Fraction awayLossPercent;
    Fraction totalWinPercent;
    Fraction totalDrawPercent;
    Fraction homeGoalAverage;
    Fraction awayGoalAverage;
    Fraction totalGoalAverage;
    int forfeitCount = 0;
    int matchCount = 0;
    std::array<std::array<int, 7>, 7> scoreTable{}; // [home goals][away goals], 6 = 6 or more
};

// What the competition rules add to a standings table (computed, never saved): the
// position shown on each row (0: the row's own number), the rows whose points carry a
// deduction, and the lines under the table (Windows-1252). Empty under today's rules.
struct StandingsMarks {
    std::array<int, maxTeams + 1> places{};
    std::array<bool, maxTeams + 1> deducted{};
    std::vector<std::string> footnotes;
};

// The played matches of selectedTeam on one side with their totals (computed, never saved).
struct TeamResultLine {
    std::string text; // matchText of the slot
    int matchday = 0;
};

struct TeamResults {
    std::vector<TeamResultLine> lines; // matchday order
    int matches = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    int points = 0;
    int goalsFor = 0;
    int goalsAgainst = 0;
};

struct SelectionRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The record of a season and of the main window, in four parts that live differently.
// Every table is 1-based: index 0 is never used.

// The saved season: what a championship file holds, and the file it came from. The
// team table keeps its standings order and tallies, as the file does.
struct Season {
    bool loadedFromFile = false;
    bool modified = false;
    bool hasResults = false;
    int winPoints = 3;
    int drawPoints = 1;
    int lossPoints = 0;
    int teamCount = 0;
    int matchdayCount = 0;
    std::string fileName; // the real path, as opened or chosen
    std::string exportFileName = "scorivel.txt";
    std::array<TeamRecord, maxTeams + 1> teams{};
    // slotTeams[d][m][side], side 1 = home, 2 = away
    std::array<std::array<std::array<TeamName, 3>, maxSlots + 1>, maxMatchdays + 1> slotTeams{};
    std::array<std::array<std::array<std::uint8_t, 3>, maxSlots + 1>, maxMatchdays + 1> slotGoals{};
    std::array<DateText, maxMatchdays + 1> matchdayDates{};
    TitleText title;
    TeamName favouriteTeam;
    // Kept with the season, but no step of the undo history: undoing is itself a change.
    ChangeHistory history;
    CompetitionRules rules; // saved in the extension block when not the default
    // The extension records of a newer program, as read, written back after the known ones.
    // Nothing here edits them, so no undo step holds them.
    std::vector<std::string> unknownExtensionRecords;

    int slotsPerMatchday() const { return teamCount / 2; }
};

// What the window shows and how: the view, its choices and the selection. Never saved;
// serie comes from the settings.
struct ViewState {
    ViewId currentView = ViewId::None;
    int rangeFirst = 0;
    int rangeLast = 0;
    int shownMatchday = 0;
    int selectedRow = 0;
    int serie = 8;
    // The season forecast: how many seasons it simulates and from which seed.
    int forecastSimulations = 10000;
    std::uint64_t forecastSeed = 1;
    int viewWidth = 640;
    int gridFirstBlock = 0;      // the positions grid on screen starts at this block of matchdays
    SelectionRect selectionRect; // where the bar was drawn last
    TeamName clickedTeam;
    TeamName selectedTeam;
    // The season shown holds hypothetical results: a copy made for the views, never saved.
    bool hypothetical = false;
};

// The colours of the views, from the settings and the system.
struct Palette {
    Colour titleColour = rgb(0, 0, 255);
    Colour miscColour = rgb(255, 0, 0);
    Colour selectionColour = rgb(192, 192, 192);
    Colour favouriteColour = rgb(255, 0, 255);
    Colour textColour = rgb(0, 0, 0);
};

// What is computed from the season for the views, and whether it is up to date.
struct ComputedResults {
    bool recomputeNeeded = false;
    bool overallCurrent = false; // the team table's tallies and order follow the results
    int matchdaysPlayed = 0;
    std::array<StandingRow, maxTeams + 1> viewRows{};
    TeamInfo teamInfo;
    ChampionshipSummary summary;
    TeamResults teamResults;
    StandingsMarks overallMarks; // for teams
    StandingsMarks viewMarks;    // for viewRows
};

// The whole record, as the commands, dialogs and computations take it.
struct Championship : Season, ViewState, Palette, ComputedResults {};

// What a reset takes from the settings file and the system.
struct ChampionshipSettings {
    int winPoints = 3;
    int drawPoints = 1;
    int lossPoints = 0;
    int serie = 8;
    Colour titleColour = rgb(0, 0, 255);
    Colour miscColour = rgb(255, 0, 0);
    Colour selectionColour = rgb(192, 192, 192);
    Colour favouriteColour = rgb(255, 0, 255);
    Colour textColour = rgb(0, 0, 0); // the system's window-text colour
    RulesPreset rulesPreset = RulesPreset::Classique;
};

// Puts the record into its empty state. Leaves viewWidth, clickedTeam, the tallies of
// viewRows and the computed blocks as they are.
void resetChampionship(Championship& c, const ChampionshipSettings& settings);

// The rows of the team tables in use: the team count within the record's room.
inline int rowCount(const Championship& c)
{
    return std::clamp(c.teamCount, 0, maxTeams);
}

// The most matches any team has played, as the overall tallies stand.
int countMatchdaysPlayed(const Championship& c);

// A day of the calendar, as the system gives it.
struct CalendarDate {
    int day = 1;
    int month = 1;
    int year = 1970;
};

} // namespace scorivel
