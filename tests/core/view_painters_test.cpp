#include "app/row_selection.h"
#include "model/text.h"
#include "season_fixture.h"
#include "support/printers.h"
#include "support/recording_platform.h"
#include "views/recording_surface.h"
#include "views/view_catalogue.h"
#include "views/view_heading.h"
#include "views/view_painters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace scorivel;

namespace {

using Op = RecordingSurface::Operation;
using Kind = RecordingSurface::Kind;

constexpr Colour black = rgb(0, 0, 0);
constexpr Colour white = rgb(255, 255, 255);
constexpr Colour title = rgb(0, 0, 255);
constexpr Colour misc = rgb(255, 0, 0);
constexpr Colour grey = rgb(192, 192, 192);
constexpr Colour magenta = rgb(255, 0, 255);

struct Row {
    const char* name;
    int points, played, won, drawn, lost, goalsFor, goalsAgainst;
};

// A championship whose team table is already in standings order; painting view 311
// copies it into the rows, so no computation is needed.
Championship tableOf(const std::vector<Row>& rows, ViewId view = ViewId::OverallStandings)
{
    Championship c;
    c.teamCount = static_cast<int>(rows.size());
    for (int i = 1; i <= c.teamCount; ++i) {
        const Row& r = rows[static_cast<std::size_t>(i - 1)];
        TeamRecord& t = c.teams[i];
        t.name = r.name;
        t.points = r.points;
        t.played = r.played;
        t.won = r.won;
        t.drawn = r.drawn;
        t.lost = r.lost;
        t.goalsFor = r.goalsFor;
        t.goalsAgainst = r.goalsAgainst;
        c.viewRows[i] = t;
    }
    c.currentView = view;
    return c;
}

const Op* findText(const RecordingSurface& s, const std::string& text, int y = -1)
{
    for (const Op& op : s.operations)
        if (op.kind == Kind::Text && op.text == text && (y < 0 || op.y1 == y))
            return &op;
    return nullptr;
}

std::vector<Op> textsAt(const RecordingSurface& s, int y)
{
    std::vector<Op> result;
    for (const Op& op : s.operations)
        if (op.kind == Kind::Text && op.y1 == y)
            result.push_back(op);
    return result;
}

std::vector<Op> rectangles(const RecordingSurface& s)
{
    std::vector<Op> result;
    for (const Op& op : s.operations)
        if (op.kind == Kind::Rectangle)
            result.push_back(op);
    return result;
}

struct Placed {
    int x;
    std::string text;
};

void expectLine(const RecordingSurface& s, int y, const std::vector<Placed>& expected, Colour colour)
{
    const std::vector<Op> ops = textsAt(s, y);
    ASSERT_EQ(ops.size(), expected.size()) << "y = " << y;
    for (std::size_t i = 0; i < ops.size(); ++i) {
        EXPECT_EQ(ops[i].x1, expected[i].x) << "y = " << y << " item " << i;
        EXPECT_EQ(ops[i].text, expected[i].text) << "y = " << y << " item " << i;
        EXPECT_EQ(ops[i].colour, colour) << "y = " << y << " item " << i;
    }
}

const std::vector<Row> fourTeams = {
    {"Mexico", 4, 3, 1, 1, 1, 3, 3},
    {"Ireland", 4, 3, 1, 1, 1, 2, 2},
    {"Lens", 100, 34, 30, 10, 1, 102, 9},
    {"Norway", 0, 3, 0, 0, 3, 1, 11},
};

// What the window does for one painting: the computation step, then the painting.
void paintShown(Surface& s, Championship& c, BusyIndicator* busy = nullptr)
{
    computeView(c, busy);
    paintView(s, c, c.selectionRect);
}

} // namespace

TEST(PaintStandings, HeadersRowsAndRightAlignment)
{
    Championship c = tableOf(fourTeams);
    c.title = "Coupe";
    c.matchdaysPlayed = 3;
    c.matchdayDates[3] = "28-06-1994";
    RecordingSurface s;
    paintShown(s, c);

    expectLine(s, 32,
               {{48, "Equipes"},
                {181, "Points"},
                {260, "J"},
                {314, "G"},
                {370, "N"},
                {426, "P"},
                {468, "Pour"},
                {518, "Contre"},
                {584, "Diff"}},
               misc);
    expectLine(s, 64,
               {{8, " 1"},
                {48, "Mexico"},
                {192, " 4"},
                {256, " 3"},
                {312, " 1"},
                {368, " 1"},
                {424, " 1"},
                {472, "  3"},
                {528, "  3"},
                {608, "0"}},
               black);
    // Wider numbers keep every digit; a positive difference gets its plus sign, and the
    // difference ends under the end of its heading.
    expectLine(s, 96,
               {{8, " 3"},
                {48, "Lens"},
                {192, "100"},
                {256, "34"},
                {312, "30"},
                {368, "10"},
                {424, " 1"},
                {472, "102"},
                {528, "  9"},
                {592, "+93"}},
               black);
    EXPECT_EQ(textsAt(s, 112).back().text, "-10");

    // The heading comes last, centred on 640 pixels in the title colour.
    const std::string heading = "Classement du championnat Coupe au 28-06-1994";
    const Op& last = s.operations.back();
    EXPECT_EQ(last.text, heading);
    EXPECT_EQ(last.y1, 0);
    EXPECT_EQ(last.x1, (640 - 8 * static_cast<int>(heading.size())) / 2);
    EXPECT_EQ(last.colour, title);
}

TEST(PaintStandings, FavouriteRowNeedsTheExactName)
{
    struct Case {
        const char* favourite;
        bool highlighted;
    };
    for (const Case& k : {Case{"Lens", true}, Case{"LENS", false}, Case{"", false}}) {
        Championship c = tableOf(fourTeams);
        c.favouriteTeam = k.favourite;
        RecordingSurface s;
        paintShown(s, c);
        for (const Op& op : textsAt(s, 96))
            EXPECT_EQ(op.colour, k.highlighted ? magenta : black) << k.favourite;
        for (const Op& op : textsAt(s, 64))
            EXPECT_EQ(op.colour, black) << k.favourite;
    }
}

TEST(PaintStandings, NoTeamsShowsHeadingAndHeadersOnly)
{
    Championship c = tableOf({}, ViewId::HomeStandings);
    RecordingSurface s;
    paintShown(s, c);
    ASSERT_EQ(s.texts().size(), 10u);
    EXPECT_EQ(s.texts().back(),
              w1252("Classement des équipes en fonction du total des points marqués à domicile"));
}

TEST(PaintStandings, RangeHeadingEndsWithTheGoalsTotal)
{
    Championship c = tableOf(fourTeams, ViewId::RangeStandings);
    c.rangeFirst = 2;
    c.rangeLast = 3;
    RecordingSurface s;
    paintStandings(s, c, w1252("Classement du championnat entre les journées n°2 et n°3"), GoalsTotal::Shown);
    EXPECT_EQ(s.operations.back().text,
              w1252("Classement du championnat entre les journées n°2 et n°3, 108 buts marqués."));
    EXPECT_EQ(s.operations.back().y1, 0);

    // Other standings views keep their heading as it is.
    RecordingSurface other;
    paintStandings(other, c, "H");
    EXPECT_EQ(other.operations.back().text, "H");
}

TEST(SelectionBar, DrawnUnderTheClickedRowAndErasedWhenMoved)
{
    Championship c = tableOf(fourTeams);
    {
        // No selection yet: the remembered (empty) bar is wiped with the background.
        RecordingSurface s;
        paintShown(s, c);
        const std::vector<Op> rects = rectangles(s);
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_EQ(rects[0].colour, white);
        EXPECT_EQ(rects[0].brush, white);
    }

    selectRowAt(c, 64 + 16 + 5, 16);
    ASSERT_EQ(c.selectedRow, 2);
    EXPECT_EQ(c.clickedTeam.view(), "Ireland");
    {
        RecordingSurface s;
        paintShown(s, c);
        const std::vector<Op> rects = rectangles(s);
        ASSERT_EQ(rects.size(), 1u); // nothing to erase before the first bar
        EXPECT_EQ(rects[0].x1, 0);
        EXPECT_EQ(rects[0].y1, 80);
        EXPECT_EQ(rects[0].x2, 638);
        EXPECT_EQ(rects[0].y2, 97);
        EXPECT_EQ(rects[0].brush, grey);
        EXPECT_EQ(rects[0].colour, black);
        // The bar lies under the texts.
        EXPECT_EQ(s.operations.front().kind, Kind::Rectangle);
    }

    // Ireland drops to the last row: the old bar is wiped, the new one follows the team.
    std::swap(c.teams[2], c.teams[4]);
    {
        RecordingSurface s;
        paintShown(s, c);
        EXPECT_EQ(c.selectedRow, 4);
        const std::vector<Op> rects = rectangles(s);
        ASSERT_EQ(rects.size(), 2u);
        EXPECT_EQ(rects[0].y1, 80);
        EXPECT_EQ(rects[0].y2, 97);
        EXPECT_EQ(rects[0].brush, white);
        EXPECT_EQ(rects[0].colour, white);
        EXPECT_EQ(rects[1].y1, 112);
        EXPECT_EQ(rects[1].y2, 129);
        EXPECT_EQ(rects[1].brush, grey);
        EXPECT_EQ(c.selectionRect.top, 112);
    }

    // Renamed away: the bar goes and stays gone.
    c.teams[4].name = "Eire";
    for (int pass = 0; pass < 2; ++pass) {
        RecordingSurface s;
        paintShown(s, c);
        EXPECT_EQ(c.selectedRow, 0);
        const std::vector<Op> rects = rectangles(s);
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_EQ(rects[0].y1, 112);
        EXPECT_EQ(rects[0].brush, white);
        EXPECT_EQ(rects[0].colour, white);
    }
}

TEST(SelectionBar, SelectedRowBeyondTheTeamsIsLookedUpAgain)
{
    // Fewer teams than when the row was clicked: the stale row must not be drawn.
    Championship c = tableOf(fourTeams);
    c.viewRows[6].name = "Ghost";
    c.selectedRow = 6;
    c.clickedTeam = "Ghost";
    RecordingSurface s;
    paintShown(s, c);
    EXPECT_EQ(c.selectedRow, 0);
}

TEST(SelectionBar, FollowsTheFontHeight)
{
    struct ShortFont : RecordingSurface {
        int fontHeight() override { return 12; }
    };
    Championship c = tableOf(fourTeams, ViewId::HomeStandings);
    c.selectedRow = 1;
    c.clickedTeam = "Mexico";
    ShortFont s;
    paintShown(s, c);
    const std::vector<Op> rects = rectangles(s);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].y1, 64);
    EXPECT_EQ(rects[0].y2, 64 + 12 + 1);
}

TEST(PaintGoalsTable, AttackAndDefenceColumns)
{
    struct Case {
        ViewId view;
        const char* header;
        int headerX;
        const char* goals;
        const char* norwayGoals;
    };
    const Case cases[] = {
        {ViewId::Attacks, "Buts marqués", 280, "102", "  1"},
        {ViewId::HomeAttacks, "Buts marqués", 280, "102", "  1"},
        {ViewId::AwayAttacks, "Buts marqués", 280, "102", "  1"},
        {ViewId::Defences, "Buts encaissés", 278, "  9", " 11"},
        {ViewId::HomeDefences, "Buts encaissés", 278, "  9", " 11"},
        {ViewId::AwayDefences, "Buts encaissés", 278, "  9", " 11"},
    };
    for (const Case& k : cases) {
        Championship c = tableOf(fourTeams, k.view);
        c.favouriteTeam = "Lens";
        RecordingSurface s;
        paintShown(s, c);
        // Heading first here, unlike the standings.
        EXPECT_EQ(s.operations.front().text, viewHeading(c)) << k.view;
        EXPECT_EQ(s.operations.front().colour, title);
        expectLine(s, 32, {{120, "Equipes"}, {k.headerX, w1252(k.header)}, {440, "Nombre de matches"}}, misc);
        expectLine(s, 96, {{80, " 3"}, {120, "Lens"}, {304, k.goals}, {488, " 34"}}, magenta);
        expectLine(s, 112, {{80, " 4"}, {120, "Norway"}, {304, k.norwayGoals}, {488, "  3"}}, black);
    }
}

namespace {

Championship resultsSeason()
{
    Championship c = scorivel::testing::makeChampionship(
        {"Lens", "Nantes", "Metz", "Brest"}, {
                                                 {"Lens-Nantes 2-1", "Metz-Brest 0-0"},
                                                 {"Nantes-Metz 1-1", "lens-Brest 0-3"}, // small letters
                                                 {"Brest-Nantes", "Lens-Metz"},         // not played yet
                                                 {"Lens-Brest ff1", "Metz-Nantes 1-0"},
                                             });
    c.selectedTeam = "Lens";
    c.currentView = ViewId::HomeResults;
    return c;
}

} // namespace

TEST(PaintTeamResults, MatchLinesAndTotals)
{
    Championship c = resultsSeason();
    RecordingSurface s;
    paintShown(s, c);

    EXPECT_EQ(s.operations.front().text, w1252("Lens à domicile"));
    EXPECT_EQ(s.operations.front().y1, 0);
    expectLine(s, 32, {{32, "Lens-Nantes 2-1"}, {304, w1252(" 1e journée")}, {520, "01/08/2024"}}, black);
    expectLine(s, 48, {{32, "lens-Brest 0-3"}, {304, w1252(" 2e journée")}, {520, "02/08/2024"}}, black);
    expectLine(s, 64, {{32, "Lens-Brest ff1"}, {304, w1252(" 4e journée")}, {520, "04/08/2024"}}, black);
    // Three kept matches: the headers at 16 * (3 + 3).
    expectLine(s, 96,
               {{72, "Points"},
                {158, "J"},
                {211, "G"},
                {267, "N"},
                {324, "P"},
                {373, "Pour"},
                {430, "Contre"},
                {496, "Diff"}},
               misc);
    // The forfeit counts as a match and 0-3, and in none of G, N, P.
    expectLine(s, 112,
               {{80, " 3"},
                {152, " 3"},
                {208, " 1"},
                {264, " 0"},
                {320, " 1"},
                {376, "  2"},
                {440, "  7"},
                {496, "-5"}},
               black);
}

TEST(PaintTeamResults, NoMatchGivesZerosWithAPlusSign)
{
    Championship c = resultsSeason();
    c.selectedTeam = "Metz";
    c.currentView = ViewId::AwayResults;
    c.slotGoals[2][1][1] = 255; // Nantes-Metz not played after all
    RecordingSurface s;
    paintShown(s, c);
    EXPECT_EQ(s.operations.front().text, w1252("Metz à l'extérieur"));
    EXPECT_EQ(textsAt(s, 48).front().text, "Points");
    EXPECT_EQ(textsAt(s, 64).back().text, "+0");
}

TEST(PaintTeamResults, FavouriteOpponentHighlightedByFoldedName)
{
    struct Case {
        const char* selected;
        const char* favourite;
        std::vector<Colour> lineColours; // of the kept lines, in order
    };
    const Case cases[] = {
        {"Lens", "BREST", {black, magenta, magenta}},
        {"Lens", "brest", {black, magenta, magenta}},
        {"Lens", "Nantes", {magenta, black, black}},
        {"Lens", "", {black, black, black}},
        // The favourite's own list: every line names it, none stands out.
        {"Lens", "Lens", {black, black, black}},
        {"LENS", "lens", {black, black, black}},
    };
    for (const Case& k : cases) {
        Championship c = resultsSeason();
        c.selectedTeam = k.selected;
        c.favouriteTeam = k.favourite;
        RecordingSurface s;
        paintShown(s, c);
        for (std::size_t r = 0; r < k.lineColours.size(); ++r)
            for (const Op& op : textsAt(s, 32 + 16 * static_cast<int>(r)))
                EXPECT_EQ(op.colour, k.lineColours[r]) << k.selected << "/" << k.favourite << " line " << r;
    }
}

TEST(PaintTeamResults, KeepsMoreThanTwentyOneMatches)
{
    Championship c;
    c.teamCount = 2;
    c.teams[1].name = "A";
    c.teams[2].name = "B";
    c.matchdayCount = 30;
    for (int d = 1; d <= 30; ++d)
        scorivel::testing::setMatch(c, d, 1, "A-B 1-0");
    c.selectedTeam = "A";
    c.currentView = ViewId::HomeResults;
    RecordingSurface s;
    paintShown(s, c);
    EXPECT_NE(findText(s, "A-B 1-0", 16 * 31), nullptr);
    EXPECT_NE(findText(s, "Points", 16 * 33), nullptr);
    EXPECT_NE(findText(s, "90", 16 * 34), nullptr);
}

TEST(PaintView, RecomputesOnlyWhenAskedAndBlankOtherwise)
{
    Championship c = resultsSeason();
    c.currentView = ViewId::None;
    c.recomputeNeeded = true;
    RecordingPlatform platform;
    RecordingSurface s;
    paintShown(s, c, &platform);
    EXPECT_TRUE(s.operations.empty());
    EXPECT_FALSE(c.recomputeNeeded);
    EXPECT_EQ(platform.busyCount, 1);
    EXPECT_EQ(platform.busyDepth, 0);

    // No recomputation: no hourglass either.
    RecordingSurface again;
    paintShown(again, c, &platform);
    EXPECT_EQ(platform.busyCount, 1);

    c.currentView = ViewId::None;
    RecordingSurface other;
    paintShown(other, c);
    EXPECT_TRUE(other.operations.empty());
}

TEST(PaintView, OverallViewCopiesTheTeamTable)
{
    Championship c = tableOf(fourTeams);
    c.viewRows[1].name = "Stale";
    RecordingSurface s;
    paintShown(s, c);
    EXPECT_EQ(c.viewRows[1].name.view(), "Mexico");
    EXPECT_NE(findText(s, "Mexico", 64), nullptr);
}

TEST(SelectionBar, FollowsTheTeamAfterNewResults)
{
    Championship c = scorivel::testing::makeChampionship({"Alpha", "Beta", "Gamma", "Delta"},
                                                         {{"Alpha-Beta 1-0", "Gamma-Delta 0-0"}});
    c.currentView = ViewId::OverallStandings;
    c.recomputeNeeded = true;
    RecordingSurface first;
    paintShown(first, c);
    ASSERT_EQ(c.viewRows[4].name.view(), "Beta");
    selectRowAt(c, 64 + 3 * 16 + 1, 16);
    ASSERT_EQ(c.clickedTeam.view(), "Beta");
    RecordingSurface afterClick; // the click's repaint draws the bar
    paintShown(afterClick, c);
    ASSERT_EQ(rectangles(afterClick).size(), 1u);

    // A second matchday puts Beta on top; the results entry asks for a recomputation.
    scorivel::testing::setMatch(c, 2, 1, "Beta-Alpha 5-0");
    scorivel::testing::setMatch(c, 2, 2, "Delta-Gamma 0-0");
    c.matchdayCount = 2;
    c.overallCurrent = false;
    c.recomputeNeeded = true;
    RecordingSurface second;
    paintShown(second, c);
    EXPECT_EQ(c.selectedRow, 1);
    const std::vector<Op> rects = rectangles(second);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].y1, 112); // the old bar, wiped
    EXPECT_EQ(rects[0].brush, white);
    EXPECT_EQ(rects[1].y1, 64);
    EXPECT_EQ(rects[1].brush, grey);
    EXPECT_NE(findText(second, "Beta", 64), nullptr);
}
