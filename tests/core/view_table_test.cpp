#include "cli_runner.h"
#include "test_support.h"

#include "engine/season_import.h"
#include "interop/json_value.h"
#include "model/championship_file.h"
#include "model/text.h"
#include "views/view_catalogue.h"
#include "views/view_heading.h"
#include "views/view_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace scorivel {
namespace {

// What the window does when the view's command is chosen and the view painted.
void showView(Championship& c, ViewId view)
{
    chooseView(c, *findView(view));
    computeView(c);
}

// A small season with an accented name, a name a CSV must quote, a forfeit and a match not played.
std::unique_ptr<Championship> smallSeason()
{
    auto c = std::make_unique<Championship>();
    resetChampionship(*c, ChampionshipSettings{});
    const SeasonTextResult read = readSeasonText("title:  Ligue d'essai\npoints: 3 1 0\n"
                                                 "teams: Lens, Metz, Nantes, Nîmes\nfavourite: Nîmes\n"
                                                 "matchday 1 01-08-2026\nLens-Metz 2-1\nNantes-Nîmes ff1\n"
                                                 "matchday 2 08-08-2026\nMetz-Nantes 0-0\nNîmes-Lens\n",
                                                 *c);
    EXPECT_TRUE(read.ok) << read.error;
    // The names dialog takes what a season text cannot hold.
    for (int t = 1; t <= c->teamCount; ++t)
        if (c->teams[t].name.view() == "Metz")
            c->teams[t].name = "Metz, \"FC\"";
    for (int d = 1; d <= 2; ++d)
        for (int m = 1; m <= 2; ++m)
            for (int side = 1; side <= 2; ++side)
                if (c->slotTeams[d][m][side].view() == "Metz")
                    c->slotTeams[d][m][side] = "Metz, \"FC\"";
    c->overallCurrent = false;
    showView(*c, ViewId::OverallStandings);
    return c;
}

// Runs python3 on a script with the file as its argument and returns what it prints.
std::string python(const std::string& script, const std::string& file)
{
    test::TempDir dir;
    const std::string scriptPath = dir.file("check.py");
    test::writeFileBytes(scriptPath, script);
    const std::string command = "python3 '" + scriptPath + "' '" + file + "'";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// The strings of a parsed JSON array of arrays of strings.
std::vector<std::vector<std::string>> stringRows(const JsonValue& value)
{
    std::vector<std::vector<std::string>> rows;
    for (const JsonValue& row : value.items) {
        rows.emplace_back();
        for (const JsonValue& cell : row.items)
            rows.back().push_back(cell.kind == JsonValue::Kind::String ? cell.text : "<" + cell.text + ">");
    }
    return rows;
}

const char* const csvReader = R"(import csv, json, sys
with open(sys.argv[1], newline='', encoding='utf-8') as f:
    print(json.dumps(list(csv.reader(f, strict=True))))
)";

// Every table row as [class, cell, cell...], the title and the h1 first.
const char* const htmlReader = R"(import html.parser, json, sys
class Reader(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.rows, self.cell, self.where = [], None, None
    def handle_starttag(self, tag, attrs):
        if tag in ('title', 'h1'):
            self.rows.append([tag, '']); self.where = tag
        elif tag == 'tr':
            self.rows.append([dict(attrs).get('class', '')])
        elif tag in ('td', 'th'):
            self.rows[-1].append(''); self.where = 'cell'
    def handle_endtag(self, tag):
        self.where = None
    def handle_data(self, data):
        if self.where:
            self.rows[-1][-1] += data
reader = Reader()
with open(sys.argv[1], encoding='utf-8') as f:
    reader.feed(f.read())
reader.close()
print(json.dumps(reader.rows))
)";

TEST(ViewTables, CsvReadsBackAsTheStandingsRows)
{
    const auto c = smallSeason();
    const ViewTable table = standingsViewTable(*c, viewHeading(*c));
    const std::string csv = viewTableCsv(table);
    EXPECT_EQ(csv.substr(0, 24), "Position,Équipe,Points,") << "UTF-8 header of French column names";
    EXPECT_EQ(csv.find('\n'), csv.find("\r\n") + 1) << "RFC 4180 lines end with CR LF";

    test::TempDir dir;
    test::writeFileBytes(dir.file("view.csv"), csv);
    const JsonParseResult parsed = parseJson(python(csvReader, dir.file("view.csv")));
    ASSERT_TRUE(parsed.ok) << parsed.error;
    const auto rows = stringRows(parsed.value);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Position", "Équipe", "Points", "Joués", "Gagnés", "Nuls",
                                                 "Perdus", "Buts pour", "Buts contre", "Différence"}));
    for (int i = 1; i <= 4; ++i) {
        const TeamRecord& team = c->teams[i];
        EXPECT_EQ(rows[static_cast<std::size_t>(i)],
                  (std::vector<std::string>{
                      std::to_string(i), windows1252ToUtf8(team.name.view()), std::to_string(team.points),
                      std::to_string(team.played), std::to_string(team.won), std::to_string(team.drawn),
                      std::to_string(team.lost), std::to_string(team.goalsFor),
                      std::to_string(team.goalsAgainst), std::to_string(team.goalDifference())}));
    }
}

TEST(ViewTables, JsonIsOneObjectWithTypedFields)
{
    auto c = smallSeason();
    ViewTable table = standingsViewTable(*c, viewHeading(*c));
    table.view = "overall";
    const JsonParseResult parsed = parseJson(viewTableJson(table));
    ASSERT_TRUE(parsed.ok) << parsed.error;
    const JsonValue& root = parsed.value;
    EXPECT_EQ(root.member("vue")->text, "overall");
    EXPECT_EQ(root.member("titre")->text, "Classement du championnat Ligue d'essai au 08-08-2026");
    const JsonValue* rows = root.member("lignes");
    ASSERT_TRUE(rows && rows->kind == JsonValue::Kind::Array);
    ASSERT_EQ(rows->items.size(), 4u);
    bool sawQuoted = false;
    for (std::size_t i = 0; i < 4; ++i) {
        const JsonValue& row = rows->items[i];
        EXPECT_EQ(row.member("position")->integer(), static_cast<int>(i) + 1);
        EXPECT_EQ(row.member("equipe")->kind, JsonValue::Kind::String);
        EXPECT_EQ(row.member("points")->integer(), c->teams[i + 1].points);
        EXPECT_EQ(row.member("difference")->integer(), c->teams[i + 1].goalDifference());
        sawQuoted = sawQuoted || row.member("equipe")->text == "Metz, \"FC\"";
    }
    EXPECT_TRUE(sawQuoted);

    // The summary: reals with a dot, the score table as rows.
    showView(*c, ViewId::Summary);
    const JsonParseResult summary = parseJson(viewTableJson(summaryViewTable(*c, viewHeading(*c))));
    ASSERT_TRUE(summary.ok) << summary.error;
    EXPECT_EQ(summary.value.member("victoiresDomicile")->kind, JsonValue::Kind::Number);
    EXPECT_EQ(summary.value.member("victoiresDomicile")->text, "33.33"); // 2-1, a forfeit, 0-0
    EXPECT_EQ(summary.value.member("matches")->integer(), 3);
    EXPECT_EQ(summary.value.member("lignes")->items.size(), 49u);
    EXPECT_EQ(summary.value.member("lignes")->items[48].member("butsDomicile")->text, "6+");
}

TEST(ViewTables, MatchdayAndTeamInformationFields)
{
    auto c = smallSeason();
    const JsonParseResult first = parseJson(viewTableJson(matchdayViewTable(*c, 1)));
    ASSERT_TRUE(first.ok) << first.error;
    const JsonValue& forfeit = first.value.member("lignes")->items[1];
    EXPECT_EQ(forfeit.member("forfait")->text, "Nantes");
    EXPECT_EQ(forfeit.member("butsDomicile")->integer(), 0);
    EXPECT_EQ(forfeit.member("butsExterieur")->integer(), 3);
    EXPECT_EQ(first.value.member("buts")->integer(), 6);

    const JsonParseResult second = parseJson(viewTableJson(matchdayViewTable(*c, 2)));
    ASSERT_TRUE(second.ok) << second.error;
    const JsonValue& unplayed = second.value.member("lignes")->items[1];
    EXPECT_EQ(unplayed.member("butsDomicile")->kind, JsonValue::Kind::Null);
    EXPECT_EQ(unplayed.member("match")->text, "Nîmes-Lens");

    c->selectedTeam = "Lens";
    showView(*c, ViewId::TeamInformation);
    const JsonParseResult info = parseJson(viewTableJson(teamInformationViewTable(*c, viewHeading(*c), 1)));
    ASSERT_TRUE(info.ok) << info.error;
    EXPECT_EQ(info.value.member("equipe")->text, "Lens");
    EXPECT_EQ(info.value.member("classement")->integer(), 2); // behind the forfeit's 3-0
    EXPECT_EQ(info.value.member("moyenneButsMarques")->text, "2.00");
    EXPECT_EQ(info.value.member("plusBelleVictoire")->kind, JsonValue::Kind::String);
    EXPECT_EQ(info.value.member("lignes"), nullptr);
    const std::string csv = viewTableCsv(teamInformationViewTable(*c, viewHeading(*c), 1));
    EXPECT_EQ(csv.substr(0, 17), "Rubrique,Valeur\r\n");
}

TEST(ViewTables, HtmlIsAPageWithTheHeadingAndTheFavouriteMarked)
{
    const auto c = smallSeason();
    const ViewTable table = standingsViewTable(*c, viewHeading(*c));
    test::TempDir dir;
    test::writeFileBytes(dir.file("view.html"), viewTableHtml(table));
    const JsonParseResult parsed = parseJson(python(htmlReader, dir.file("view.html")));
    ASSERT_TRUE(parsed.ok) << parsed.error;
    const auto rows = stringRows(parsed.value);
    ASSERT_EQ(rows.size(), 7u); // title, h1, the header row, four teams
    const std::string heading = "Classement du championnat Ligue d'essai au 08-08-2026";
    EXPECT_EQ(rows[0], (std::vector<std::string>{"title", heading}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"h1", heading}));
    EXPECT_EQ(rows[2][2], "Équipe");
    int favourites = 0;
    for (std::size_t r = 3; r < rows.size(); ++r) {
        ASSERT_EQ(rows[r].size(), 11u);
        const bool favourite = rows[r][0] == "favorite";
        favourites += favourite ? 1 : 0;
        EXPECT_EQ(favourite, rows[r][2] == "Nîmes") << rows[r][2];
    }
    EXPECT_EQ(favourites, 1);
    EXPECT_NE(viewTableHtml(table).find("Metz, &quot;FC&quot;"), std::string::npos);
}

// A championship whose texts a spreadsheet would run and a terminal would obey.
std::string hostileSeasonFile(const std::string& path)
{
    auto c = std::make_unique<Championship>();
    resetChampionship(*c, ChampionshipSettings{});
    EXPECT_TRUE(readSeasonText("title: Ligue\npoints: 3 1 0\nteams: Aaaa, Bbbb, Cccc, Dddd\n"
                               "matchday 1\nAaaa-Bbbb 0-3\nCccc-Dddd 1-1\nmatchday 2\nBbbb-Cccc 2-0\n",
                               *c)
                    .ok);
    const std::pair<std::string, std::string> renames[] = {
        {"Aaaa", "=1+1"}, {"Bbbb", "-2+3"}, {"Cccc", "@SUM(A1)"}, {"Dddd", "Lens\x1B]0;x\x07"}};
    for (const auto& [from, to] : renames) {
        for (int t = 1; t <= c->teamCount; ++t)
            if (c->teams[t].name.view() == from)
                c->teams[t].name = to;
        for (int d = 1; d <= c->matchdayCount; ++d)
            for (int m = 1; m <= c->slotsPerMatchday(); ++m)
                for (int side = 1; side <= 2; ++side)
                    if (c->slotTeams[d][m][side].view() == from)
                        c->slotTeams[d][m][side] = to;
    }
    c->title = std::string(" Ligue \x1B[2J\x07");
    c->overallCurrent = false;
    test::writeFileBytes(path, encodeChampionship(*c));
    return path;
}

TEST(CliExportFormats, FormulasAndControlCharactersStayInert)
{
    test::TempDir dir;
    const std::string vrp = hostileSeasonFile(dir.file("ligue.vrp"));
    test::writeFileBytes(dir.file("settings.ini"), "");
    auto run = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = {"export", vrp, "overall", "--settings", dir.file("settings.ini")};
        args.insert(args.end(), extra.begin(), extra.end());
        return test::runCli(dir.path(), args);
    };

    // CSV: a text cell that starts like a formula gets an apostrophe; numbers stay numbers.
    const test::CliRun csv = run({"--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_NE(csv.out.find("\"'-2+3\""), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find(",-3\r\n"), std::string::npos) << "a negative difference stays a number\n"
                                                          << csv.out;
    test::writeFileBytes(dir.file("view.csv"), csv.out);
    const JsonParseResult parsed = parseJson(python(csvReader, dir.file("view.csv")));
    ASSERT_TRUE(parsed.ok) << parsed.error;
    std::vector<std::string> names;
    for (const auto& row : stringRows(parsed.value))
        names.push_back(row[1]);
    std::sort(names.begin() + 1, names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Équipe", "'-2+3", "'=1+1", "'@SUM(A1)",
                                               "Lens\xEF\xBF\xBD]0;x\xEF\xBF\xBD"}));

    // JSON escapes the controls; HTML and SVG replace them, and the SVG is still XML.
    const test::CliRun json = run({"--format", "json"});
    EXPECT_NE(json.out.find("Lens\\u001b]0;x\\u0007"), std::string::npos) << json.out;
    const test::CliRun html = run({"--format", "html"});
    EXPECT_EQ(html.out.find('\x1B'), std::string::npos);
    EXPECT_EQ(html.out.find('\x07'), std::string::npos);
    EXPECT_NE(html.out.find("Ligue \xEF\xBF\xBD[2J\xEF\xBF\xBD"), std::string::npos);
    const test::CliRun svg = test::runCli(dir.path(), {"export", vrp, "points-race", "--format", "svg"});
    ASSERT_EQ(svg.exitCode, 0) << svg.err;
    test::writeFileBytes(dir.file("chart.svg"), svg.out);
    EXPECT_EQ(python("import sys, xml.etree.ElementTree as t\nt.parse(sys.argv[1])\nprint('xml')\n",
                     dir.file("chart.svg")),
              "xml\n");

    // The text export to a file keeps the record's bytes.
    ASSERT_EQ(run({"-o", dir.file("view.txt")}).exitCode, 0);
    EXPECT_NE(test::readFileBytes(dir.file("view.txt")).find("Lens\x1B]0;x\x07"), std::string::npos);
}

TEST(CliExportFormats, StandingsCarrySharedPlacesDeductionMarksAndNotes)
{
    test::TempDir dir;
    test::writeFileBytes(dir.file("shared.txt"), "title: T\npoints: 3 1 0\nteams: Lens, Metz, Nice, Brest\n"
                                                 "rules: custom shared-place\ndeduction: Brest 1 : retard\n"
                                                 "matchday 1\nLens-Metz 1-1\nNice-Brest 1-1\n");
    const std::string vrp = dir.file("shared.vrp");
    ASSERT_EQ(test::runCli(dir.path(), {"import", dir.file("shared.txt"), vrp}).exitCode, 0);
    const test::CliRun csv = test::runCli(dir.path(), {"export", vrp, "overall", "--format", "csv"});
    EXPECT_NE(csv.out.find(",Différence,Pénalité\r\n1,Lens,"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find("\r\n1,Nice,1,1,0,1,0,1,1,0,\r\n4,Brest,0,1,0,1,0,1,1,0,*\r\n"), std::string::npos)
        << csv.out;
    const JsonParseResult json =
        parseJson(test::runCli(dir.path(), {"export", vrp, "overall", "--format", "json"}).out);
    ASSERT_TRUE(json.ok) << json.error;
    EXPECT_EQ(json.value.member("note1")->text, "* Brest : 1 point de pénalité (retard)");
    EXPECT_EQ(json.value.member("lignes")->items[2].member("position")->text, "1");
    const std::string html = test::runCli(dir.path(), {"export", vrp, "overall", "--format", "html"}).out;
    EXPECT_NE(html.find("* Brest : 1 point de pénalité (retard)"), std::string::npos);
}

TEST(CliExportFormats, EveryViewInEveryFormatReadsBackWithARealParser)
{
    test::TempDir dir;
    const std::string vrp = dir.file("group.vrp");
    test::writeFileBytes(dir.file("settings.ini"), "");
    ASSERT_EQ(test::runCli(
                  dir.path(),
                  {"import", std::string(SCORIVEL_TEST_DATA_DIR) + "/seasons/worldcup-groupE-1994.txt", vrp})
                  .exitCode,
              0);
    std::vector<std::string> views{"matchday"};
    for (const ViewEntry& view : viewCatalogue())
        views.emplace_back(view.cliName);
    for (const std::string& view : views) {
        const std::vector<std::string> base = {"export",
                                               vrp,
                                               view,
                                               "--team",
                                               "Italy",
                                               "--from",
                                               "1",
                                               "--to",
                                               "2",
                                               "--settings",
                                               dir.file("settings.ini")};
        auto run = [&](const char* format) {
            std::vector<std::string> args = base;
            if (format != nullptr)
                args.insert(args.end(), {"--format", format});
            return test::runCli(dir.path(), args);
        };
        const test::CliRun text = run(nullptr);
        ASSERT_EQ(text.exitCode, 0) << view << text.err;
        EXPECT_EQ(run("text").out, text.out) << view << ": text is the default";

        const test::CliRun json = run("json");
        ASSERT_EQ(json.exitCode, 0) << view << json.err;
        const JsonParseResult parsed = parseJson(json.out);
        ASSERT_TRUE(parsed.ok) << view << ": " << parsed.error << "\n" << json.out;
        EXPECT_EQ(parsed.value.member("vue")->text, view);
        EXPECT_FALSE(parsed.value.member("titre")->text.empty()) << view;

        test::writeFileBytes(dir.file("view.csv"), run("csv").out);
        const JsonParseResult csv = parseJson(python(csvReader, dir.file("view.csv")));
        ASSERT_TRUE(csv.ok) << view << ": " << csv.error;
        const auto rows = stringRows(csv.value);
        ASSERT_GE(rows.size(), 1u) << view; // Italy plays no away match in the group
        for (const auto& row : rows)
            EXPECT_EQ(row.size(), rows[0].size()) << view;

        test::writeFileBytes(dir.file("view.html"), run("html").out);
        const JsonParseResult html = parseJson(python(htmlReader, dir.file("view.html")));
        ASSERT_TRUE(html.ok) << view << ": " << html.error;
        const auto page = stringRows(html.value);
        ASSERT_GE(page.size(), 3u) << view;
        EXPECT_EQ(page[0][1], page[1][1]) << view << ": the title is the heading";
        EXPECT_EQ(page[0][1], parsed.value.member("titre")->text) << view;
    }
    EXPECT_EQ(test::runCli(dir.path(), {"export", vrp, "overall", "--format", "xml"}).exitCode, 2);
    EXPECT_EQ(test::runCli(dir.path(), {"export", vrp, "season", "--format", "csv"}).exitCode, 2);
    EXPECT_EQ(test::runCli(dir.path(), {"trace", vrp, "overall", "--format", "csv"}).exitCode, 2);
}

} // namespace
} // namespace scorivel

namespace scorivel {

TEST(ViewTableHtml, AGoalDifferenceHasItsSignAsInTheText)
{
    ViewTable table;
    table.columns = {{"equipe", "Équipe"}, {"difference", "Différence"}};
    table.rows = {{TableValue::textOf("Lens"), TableValue::integerOf(4)},
                  {TableValue::textOf("Metz"), TableValue::integerOf(0)},
                  {TableValue::textOf("Brest"), TableValue::integerOf(-3)}};
    const std::string html = viewTableHtml(table);
    EXPECT_NE(html.find("<td class=\"nombre\">+4</td>"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"nombre\">0</td>"), std::string::npos);
    EXPECT_NE(html.find("<td class=\"nombre\">-3</td>"), std::string::npos);
    EXPECT_EQ(viewTableJson(table).find("+4"), std::string::npos) << "JSON keeps the number";
}

} // namespace scorivel
