#include "cli_runner.h"
#include "model/text.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace scorivel {
namespace {

using test::CliRun;
using test::runCli;

const std::string dataDir = SCORIVEL_TEST_DATA_DIR;

// A season text imported into a temporary folder, run with an empty settings file.
class CliSeasonViews : public ::testing::Test {
protected:
    void import(const std::string& seasonText)
    {
        test::writeFileBytes(settings, "");
        const CliRun run = runCli(dir.path(), {"import", seasonText, vrp});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }

    CliRun run(const std::string& command, std::vector<std::string> args)
    {
        args.insert(args.begin(), {command, vrp});
        args.insert(args.end(), {"--settings", settings});
        return runCli(dir.path(), args);
    }

    test::TempDir dir;
    std::string vrp = dir.file("season.vrp");
    std::string settings = dir.file("scorivel.ini");
};

TEST_F(CliSeasonViews, CheckExitsThreeOnAProblemAndZeroWhenClean)
{
    import(dataDir + "/traces/season-ten/season.txt");
    const CliRun problems = run("check", {});
    EXPECT_EQ(problems.exitCode, 3) << problems.err;
    EXPECT_EQ(problems.out, test::readFileBytes(dataDir + "/exports/check-problems/expected.txt"));

    // The postponed match played, the season is clean again; the last two matchdays remain.
    const std::string played = dir.file("played.txt");
    test::writeFileBytes(played, "matchday 9\nDijon-Nancy 1-1\n");
    const CliRun clean = run("check", {"--what-if", played});
    EXPECT_EQ(clean.exitCode, 0) << clean.err;
    EXPECT_NE(clean.out.find(w1252("Aucun problème dans la saison.")), std::string::npos);
    EXPECT_NE(clean.out.find(w1252("10 matchs restent à jouer :")), std::string::npos);
}

TEST_F(CliSeasonViews, CheckOnEveryRealSeason)
{
    for (const auto& entry : std::filesystem::directory_iterator(dataDir + "/seasons")) {
        const std::string name = entry.path().filename().string();
        if (name.size() < 4 || name.substr(name.size() - 4) != ".txt" ||
            name.find(".table.") != std::string::npos)
            continue;
        SCOPED_TRACE(name);
        import(entry.path().string());
        const CliRun check = run("check", {});
        if (name == "france-1-2019-20.txt") { // stopped after matchday 28
            EXPECT_NE(check.out.find(w1252("Strasbourg a joué 27 matchs, d'autres équipes 28.")),
                      std::string::npos);
            EXPECT_NE(check.out.find(w1252("101 matchs restent à jouer :")), std::string::npos);
            continue;
        }
        EXPECT_EQ(check.exitCode, 0) << check.out;
        EXPECT_NE(check.out.find(w1252("Aucun problème dans la saison.")), std::string::npos);
        // Its pairs meet once: taken as a league, each return leg is still to come.
        const bool group = name == "worldcup-groupE-1994.txt";
        EXPECT_EQ(check.out.find(w1252("6 matchs restent à jouer :")) != std::string::npos, group);
        EXPECT_EQ(check.out.find(w1252("Aucun match restant à jouer.")) != std::string::npos, !group);
    }
}

TEST_F(CliSeasonViews, UsageAndFileErrors)
{
    import(dataDir + "/traces/season-four/season.txt");
    const std::string bad = dir.file("bad.txt");
    test::writeFileBytes(bad, "matchday 1\nBrest-Lens 2-0\n");
    const struct {
        std::string command;
        std::vector<std::string> args;
        int exitCode;
        std::string message; // part of standard error, UTF-8
    } cases[] = {
        {"check", {"-o"}, 2, "-o needs a value"},
        {"check", {"--append", "-o", dir.file("report.txt")}, 2, "takes FILE"},
        {"export", {"outlook", "--format", "svg"}, 2, "draws the charts only"},
        {"export", {"positions", "--format", "png"}, 2, "use --format svg here"},
        {"export",
         {"positions", "--format", "gif"},
         2,
         "unknown format 'gif' (text, csv, json, html, ics, svg, png)"},
        {"trace", {"positions", "--format", "svg"}, 2, "--format is for export"},
        {"export", {"outlook", "--what-if", dir.file("missing.txt")}, 1, "missing.txt"},
        {"export",
         {"outlook", "--what-if", bad},
         1,
         "ligne 2 : Le match « Brest-Lens 2-0 » de la journée 1 est déjà joué."},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.args.front());
        const CliRun r = run(k.command, k.args);
        EXPECT_EQ(r.exitCode, k.exitCode);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(k.message), std::string::npos) << r.err;
    }
}

TEST_F(CliSeasonViews, ChartsAsSvgPictures)
{
    import(dataDir + "/traces/season-four/season.txt");
    const std::string out = dir.file("chart.svg");
    const CliRun r = run("export", {"positions", "--format", "svg", "-o", out});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string svg = test::readFileBytes(out);
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
    EXPECT_NE(svg.find(">Évolution du classement Coupe d'hiver</text>"), std::string::npos);
    EXPECT_NE(svg.find("<line "), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    // The same picture on standard output; as text the chart is the grid of its positions.
    EXPECT_EQ(run("export", {"positions", "--format", "svg"}).out, svg);
    const std::string text = run("export", {"positions", "--format", "text"}).out;
    const std::string grid = run("export", {"positions-grid"}).out;
    EXPECT_NE(text.find(w1252("Journées 1 à 6")), std::string::npos);
    EXPECT_EQ(text.substr(text.find(w1252("Journées"))), grid.substr(grid.find(w1252("Journées"))));
}

} // namespace
} // namespace scorivel
