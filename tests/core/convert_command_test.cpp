#include "model/text.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>

using namespace scorivel;
using namespace scorivel::test;

namespace {

struct CliRun {
    int exitCode = -1;
    std::string errors; // UTF-8
};

std::string quoted(const std::string& text)
{
    std::string out = "'";
    for (const char ch : text)
        out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return out + "'";
}

CliRun convert(const TempDir& dir, const std::vector<std::string>& args)
{
    std::string command = quoted(SCORIVEL_CLI_PATH) + " convert";
    for (const std::string& arg : args)
        command += " " + quoted(arg);
    command += " 2>" + quoted(dir.file("stderr.txt"));
    const int status = std::system(command.c_str());
    CliRun run;
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    run.errors = readFileBytes(dir.file("stderr.txt"));
    return run;
}

} // namespace

TEST(ConvertCommand, OlderGenerationsBecomeTheThird)
{
    TempDir dir;
    SeasonFixture season = sampleSeason();
    writeFileBytes(dir.file("second.vrp"), seasonBytes(season, 2));
    writeFileBytes(dir.file("first.vrp"), seasonBytes(season, 1));

    CliRun run = convert(dir, {dir.file("second.vrp"), dir.file("second3.vrp")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.errors, "");
    season.title.clear();
    EXPECT_EQ(readFileBytes(dir.file("second3.vrp")), seasonBytes(season, 3));

    run = convert(dir, {dir.file("first.vrp"), dir.file("first3.vrp")});
    EXPECT_EQ(run.exitCode, 0);
    season.favourite.clear();
    season.drawPoints = 2; // points code 3
    season.lossPoints = 1;
    EXPECT_EQ(readFileBytes(dir.file("first3.vrp")), seasonBytes(season, 3));
}

TEST(ConvertCommand, KeepsTalliesAndTeamOrderAsRead)
{
    TempDir dir;
    SeasonFixture season = sampleSeason();
    std::swap(season.teams[0], season.teams[3]); // not in standings order
    season.teams[1].tallies[0] = 200;            // nor consistent with the slots
    const std::string bytes = seasonBytes(season, 3);
    writeFileBytes(dir.file("in.vrp"), bytes);
    EXPECT_EQ(convert(dir, {dir.file("in.vrp"), dir.file("out.vrp")}).exitCode, 0);
    EXPECT_EQ(readFileBytes(dir.file("out.vrp")), bytes);
}

TEST(ConvertCommand, KeepsTheExtensionRecordsOfANewerProgram)
{
    TempDir dir;
    const std::string content = seasonBytes(sampleSeason(), 3);
    const std::string notes = extensionRecord("NOTE", 1, "notes");
    const std::string opening = extensionRecord("OUVR", 1, "");
    const std::string closing = extensionRecord("FERM", 1, "");
    std::string damaged = extensionRecord("ZZZZ", 1, "abc");
    damaged.back() = static_cast<char>(damaged.back() ^ 1);
    struct Case {
        const char* name;
        std::string in;
        std::string out;
        std::string errors;
    };
    const Case cases[] = {
        {"kept", content + "\x03vrx" + notes, content + "\x03vrx" + opening + notes + closing, ""},
        {"the damaged one left out", content + "\x03vrx" + damaged + notes,
         content + "\x03vrx" + opening + notes + closing,
         "Une partie des compléments de ce fichier (règlement, pénalités, historique) est endommagée : le "
         "championnat s'ouvre sans elle.\n"},
        {"nothing left", content + "\x03vrx" + damaged, content,
         "Une partie des compléments de ce fichier (règlement, pénalités, historique) est endommagée : le "
         "championnat s'ouvre sans elle.\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        writeFileBytes(dir.file("in.vrp"), k.in);
        const CliRun run = convert(dir, {dir.file("in.vrp"), dir.file("out.vrp")});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.errors, k.errors);
        EXPECT_EQ(readFileBytes(dir.file("out.vrp")), k.out);
    }
}

TEST(ConvertCommand, FailuresExitWithOneAndTheMessage)
{
    TempDir dir;
    writeFileBytes(dir.file("text.vrp"), "Lens-Nantes 2-1\n");
    writeFileBytes(dir.file("good.vrp"), seasonBytes(sampleSeason(), 3));
    writeFileBytes(dir.file("locked.vrp"), "keep");
    ASSERT_EQ(::chmod(dir.file("locked.vrp").c_str(), 0444), 0);

    struct Case {
        std::string in;
        std::string out;
        std::string message;
    };
    const Case cases[] = {
        {dir.file("absent.vrp"), dir.file("o1.vrp"),
         "Le fichier « " + dir.file("absent.vrp") + " » est introuvable.\n"},
        {dir.file("text.vrp"), dir.file("o2.vrp"), "Ce fichier ne peut être lu par Scorivel.\n"},
        {dir.file("good.vrp"), dir.file("locked.vrp"),
         "Enregistrement du fichier « " + dir.file("locked.vrp") +
             " » impossible : le fichier est en lecture seule.\n"},
        {dir.file("good.vrp"), dir.file("no/such/folder.vrp"),
         "Enregistrement du fichier « " + dir.file("no/such/folder.vrp") +
             " » impossible : le dossier n'existe pas.\n"},
    };
    for (const Case& k : cases) {
        const CliRun run = convert(dir, {k.in, k.out});
        EXPECT_EQ(run.exitCode, 1) << k.in << " -> " << k.out;
        EXPECT_EQ(run.errors, k.message);
    }
    EXPECT_EQ(readFileBytes(dir.file("locked.vrp")), "keep");
    EXPECT_FALSE(std::ifstream(dir.file("o1.vrp")).good());
    EXPECT_FALSE(std::ifstream(dir.file("o2.vrp")).good());
}

TEST(ConvertCommand, UsageErrorsExitWithTwo)
{
    TempDir dir;
    EXPECT_EQ(convert(dir, {}).exitCode, 2);
    EXPECT_EQ(convert(dir, {"only.vrp"}).exitCode, 2);
    EXPECT_EQ(convert(dir, {"a.vrp", "b.vrp", "c.vrp"}).exitCode, 2);
    EXPECT_NE(convert(dir, {"a.vrp"}).errors.find("usage"), std::string::npos);
}
