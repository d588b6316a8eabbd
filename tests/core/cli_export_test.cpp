#include "cli_runner.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace scorivel {
namespace {

using test::CliRun;
using test::runCli;

const std::string seasonsDir = std::string(SCORIVEL_TEST_DATA_DIR) + "/seasons";

// The World Cup group imported into a temporary folder, with an empty settings file.
class CliExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::copy_file(seasonsDir + "/worldcup-groupE-1994.txt", dir.file("group.txt"));
        test::writeFileBytes(settings, "");
        ASSERT_EQ(runCli(dir.path(), {"import", dir.file("group.txt"), vrp}).exitCode, 0);
    }

    CliRun exportRun(std::vector<std::string> args)
    {
        args.insert(args.begin(), {"export", vrp});
        args.insert(args.end(), {"--settings", settings});
        return runCli(dir.path(), args);
    }

    test::TempDir dir;
    std::string vrp = dir.file("group.vrp");
    std::string settings = dir.file("scorivel.ini");
};

TEST_F(CliExport, PlainNamesGiveTheSameBytesAsNumbers)
{
    const std::pair<const char*, const char*> pairs[] = {
        {"311", "overall"},       {"312", "home"},         {"313", "away"},     {"315", "attack"},
        {"3151", "attack-home"},  {"3152", "attack-away"}, {"316", "defence"},  {"3161", "defence-home"},
        {"3162", "defence-away"}, {"331", "summary"},      {"301", "matchday"},
    };
    for (const auto& [number, name] : pairs) {
        const CliRun byNumber = exportRun({number});
        const CliRun byName = exportRun({name});
        EXPECT_EQ(byNumber.exitCode, 0) << number << byNumber.err;
        EXPECT_FALSE(byNumber.out.empty()) << number;
        EXPECT_EQ(byNumber.out, byName.out) << name;
    }
    const CliRun range = exportRun({"range", "--from", "1", "--to", "2"});
    EXPECT_EQ(range.out, exportRun({"314", "--from=1", "--to=2"}).out);
    EXPECT_EQ(exportRun({"results-away", "--team", "Italy"}).out, exportRun({"303", "--team", "Italy"}).out);
    EXPECT_EQ(exportRun({"info-home", "--team", "Italy"}).out, exportRun({"322", "--team", "Italy"}).out);
}

TEST_F(CliExport, MatchdayDefaultsToTheLastPlayed)
{
    const CliRun shown = exportRun({"301"});
    EXPECT_NE(shown.out.find("3e journ"), std::string::npos) << shown.out;
    EXPECT_EQ(shown.out, exportRun({"301", "--matchday", "3"}).out);
    EXPECT_NE(exportRun({"301", "--matchday", "1"}).out.find("Italy-Ireland 0-1\r\n"), std::string::npos);
}

TEST_F(CliExport, OutputFileIsReplacedOrAppendedTo)
{
    const std::string out = dir.file("out.txt");
    test::writeFileBytes(out, "old\r\n");
    const CliRun first = exportRun({"311", "-o", out});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_TRUE(first.out.empty());
    const std::string block = test::readFileBytes(out);
    EXPECT_EQ(block.substr(0, 2), "\r\n");
    ASSERT_EQ(exportRun({"315", "-o", out, "--append"}).exitCode, 0);
    EXPECT_EQ(test::readFileBytes(out), block + exportRun({"315"}).out);
}

TEST_F(CliExport, TwoDashesEndTheOptions)
{
    const CliRun plain = exportRun({"overall"});
    ASSERT_EQ(plain.exitCode, 0);
    EXPECT_EQ(runCli(dir.path(), {"export", "--settings", settings, "--", vrp, "overall"}).out, plain.out);
    // After "--" a word that looks like an option is an argument: here a view's name.
    const CliRun dashed = runCli(dir.path(), {"export", "--settings", settings, "--", vrp, "-o"});
    EXPECT_EQ(dashed.exitCode, 2);
    EXPECT_NE(dashed.err.find("unknown view '-o'"), std::string::npos) << dashed.err;
}

TEST_F(CliExport, OnlyATextExportIsAppendedTo)
{
    const std::string out = dir.file("out.csv");
    test::writeFileBytes(out, "old\r\n");
    for (const char* format : {"csv", "json", "html", "svg", "png"}) {
        SCOPED_TRACE(format);
        const CliRun run = exportRun({"positions", "--format", format, "-o", out, "--append"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("--append adds to a text export only"), std::string::npos) << run.err;
        EXPECT_EQ(test::readFileBytes(out), "old\r\n");
    }
}

struct UsageCase {
    std::vector<std::string> args;
    const char* message; // part of the one-line explanation
};

TEST_F(CliExport, UsageErrorsExitWithTwoAndOneLine)
{
    const UsageCase cases[] = {
        {{"999"}, "unknown view '999'"},
        {{"overal"}, "unknown view"},
        {{"302"}, "needs --team"},
        {{"321", "--team", "italy"}, "no team is named 'italy'"},
        {{"321", "--team", "Itàly"}, "no team is named"},
        {{"314"}, "needs --from A --to B"},
        {{"314", "--from", "2"}, "go together"},
        {{"314", "--from", "0", "--to", "2"}, "1 <= A <= B <= 3"},
        {{"314", "--from", "3", "--to", "2"}, "1 <= A <= B <= 3"},
        {{"314", "--from", "1", "--to", "4"}, "1 <= A <= B <= 3"},
        {{"314", "--from", "x", "--to", "2"}, "needs a number"},
        {{"301", "--matchday", "4"}, "from 1 to 3"},
        {{"311", "--serie", "43"}, "from 1 to 42"},
        {{"311", "--append"}, "--append needs -o"},
        {{"311", "--colour"}, "unknown option"},
        {{"311", "-o"}, "needs a value"},
        {{"311", "extra"}, "unexpected argument"},
    };
    for (const UsageCase& test : cases) {
        const CliRun run = exportRun(test.args);
        EXPECT_EQ(run.exitCode, 2) << test.args[0] << " " << run.err;
        EXPECT_NE(run.err.find(test.message), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
    EXPECT_EQ(runCli(dir.path(), {"export"}).exitCode, 2);
    EXPECT_EQ(runCli(dir.path(), {"export", vrp}).exitCode, 2);
}

TEST_F(CliExport, UnreadableFilesExitWithOneAndAFrenchMessage)
{
    // A file name's control characters are shown, not sent to the terminal.
    const CliRun hostile =
        runCli(dir.path(), {"export", dir.file("a\x1B]0;x\x07.vrp"), "311", "--settings", settings});
    EXPECT_EQ(hostile.exitCode, 1);
    EXPECT_NE(hostile.err.find("a^[]0;x^G.vrp"), std::string::npos) << hostile.err;
    EXPECT_EQ(hostile.err.find('\x1B'), std::string::npos);

    const CliRun missing =
        runCli(dir.path(), {"export", dir.file("absent.vrp"), "311", "--settings", settings});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("est introuvable"), std::string::npos) << missing.err;

    test::writeFileBytes(dir.file("junk.vrp"), "not a championship");
    const CliRun junk = runCli(dir.path(), {"export", dir.file("junk.vrp"), "311", "--settings", settings});
    EXPECT_EQ(junk.exitCode, 1);
    EXPECT_FALSE(junk.err.empty());
    EXPECT_TRUE(junk.out.empty());

    // A truncated file still opens, or is refused; it never crashes.
    const std::string whole = test::readFileBytes(vrp);
    for (std::size_t size : {std::size_t{3}, std::size_t{4}, std::size_t{50}, whole.size() / 2}) {
        test::writeFileBytes(dir.file("cut.vrp"), whole.substr(0, size));
        for (const char* view : {"311", "315", "331", "301"}) {
            const CliRun cut =
                runCli(dir.path(), {"export", dir.file("cut.vrp"), view, "--settings", settings});
            EXPECT_TRUE(cut.exitCode == 0 || cut.exitCode == 1) << size << " " << view << cut.err;
        }
    }

    const CliRun noSettings =
        runCli(dir.path(), {"export", vrp, "311", "--settings", dir.file("absent.ini")});
    EXPECT_EQ(noSettings.exitCode, 1);

    const CliRun unwritable = exportRun({"311", "-o", dir.file("no/such/folder.txt")});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.err.find("no/such/folder.txt » n'a pas pu être écrit : le dossier n'existe pas."),
              std::string::npos)
        << unwritable.err;
}

TEST(CliImport, ErrorsNameTheLineAndWriteNothing)
{
    test::TempDir dir;
    test::writeFileBytes(dir.file("bad.txt"), "title: x\npoints: 3 1 0\nteams: Lens, Metz\nmatchday 1 x\n"
                                              "Lens-Metz 2-1\nmatchday 2 y\nLens-Lille 1-0\n");
    const CliRun run = runCli(dir.path(), {"import", dir.file("bad.txt"), dir.file("out.vrp")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "scorivel-cli import : " + dir.file("bad.txt") +
                           " : ligne 7 : pas un match entre deux équipes de la saison : « Lens-Lille 1-0 » ; "
                           "rien n'a été écrit\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.vrp")));

    const CliRun missing = runCli(dir.path(), {"import", dir.file("absent.txt"), dir.file("out.vrp")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("est introuvable"), std::string::npos) << missing.err;

    EXPECT_EQ(runCli(dir.path(), {"import", dir.file("bad.txt")}).exitCode, 2);
    EXPECT_EQ(runCli(dir.path(), {"import", dir.file("bad.txt"), dir.file("a.vrp"), "more"}).exitCode, 2);
}

TEST(CliImport, AnEndlessInputIsRefused)
{
    test::TempDir dir;
    const CliRun import = runCli(dir.path(), {"import", "/dev/zero", dir.file("out.vrp")});
    EXPECT_EQ(import.exitCode, 1);
    EXPECT_NE(import.err.find("trop volumineux"), std::string::npos) << import.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.vrp")));

    std::filesystem::copy_file(seasonsDir + "/worldcup-groupE-1994.txt", dir.file("group.txt"));
    ASSERT_EQ(runCli(dir.path(), {"import", dir.file("group.txt"), dir.file("group.vrp")}).exitCode, 0);
    const CliRun exported =
        runCli(dir.path(), {"export", dir.file("group.vrp"), "311", "--settings", "/dev/zero"});
    EXPECT_EQ(exported.exitCode, 1);
    EXPECT_NE(exported.err.find("trop volumineux"), std::string::npos) << exported.err;
}

TEST(CliImport, BytesAboveOneHundredTwentySevenNeverCrash)
{
    test::TempDir dir;
    const std::string inputs[] = {
        "title: \xff\xfe\npoints: 3 1 0\nteams: A, B\n",
        "title: x\npoints: 3 1 0\nteams: \xc3\xa9t\xc3\xa9, \xe2\x82\xac\nmatchday "
        "1\n\xc3\xa9t\xc3\xa9-\xe2\x82\xac 1-0\n",
        "title: x\npoints: 3 1 0\nteams: A, \xf0\x9f\x98\x80\n",
        std::string(5000, '\x80'),
        "",
    };
    int i = 0;
    for (const std::string& input : inputs) {
        const std::string path = dir.file("in" + std::to_string(i++) + ".txt");
        test::writeFileBytes(path, input);
        const CliRun run = runCli(dir.path(), {"import", path, dir.file("out.vrp")});
        EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1) << i << ": " << run.err;
    }
}

} // namespace
} // namespace scorivel
