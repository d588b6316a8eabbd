#include "app/championship_files.h"
#include "model/championship_file.h"

#include "model/text.h"
#include "support/failing_sink.h"
#include "support/recording_platform.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace scorivel;
using namespace scorivel::test;

namespace {

// Every field a reading could touch, whole tables included, as one comparable text.
std::string snapshot(const Championship& c)
{
    std::string out;
    auto number = [&out](int value) { out += std::to_string(value) + ","; };
    auto text = [&out](const auto& fixed) { out.append(fixed.bytes.data(), fixed.bytes.size()); };
    number(c.loadedFromFile);
    number(c.modified);
    number(c.hasResults);
    number(c.winPoints);
    number(c.drawPoints);
    number(c.lossPoints);
    number(c.teamCount);
    number(c.matchdayCount);
    number(c.matchdaysPlayed);
    text(c.title);
    text(c.favouriteTeam);
    for (int t = 1; t <= maxTeams; ++t) {
        const TeamRecord& team = c.teams[t];
        text(team.name);
        for (const int tally :
             {team.points, team.played, team.won, team.drawn, team.lost, team.goalsFor, team.goalsAgainst})
            number(tally);
    }
    for (int d = 1; d <= maxMatchdays; ++d) {
        text(c.matchdayDates[d]);
        for (int m = 1; m <= maxSlots; ++m)
            for (int side = 1; side <= 2; ++side) {
                text(c.slotTeams[d][m][side]);
                number(c.slotGoals[d][m][side]);
            }
    }
    return out;
}

Championship decoded(std::string_view bytes)
{
    Championship c = resetRecord();
    EXPECT_EQ(decodeChampionship(bytes, c), DecodeStatus::Ok);
    return c;
}

// A record of T teams and D full matchdays with every text field filled to capacity.
Championship fullRecord(int teams, int matchdays)
{
    Championship c = resetRecord();
    c.teamCount = teams;
    c.matchdayCount = matchdays;
    for (int t = 1; t <= teams; ++t)
        c.teams[t].name = "Team " + std::to_string(t);
    for (int d = 1; d <= matchdays; ++d) {
        c.matchdayDates[d] = "01/01/2000";
        for (int m = 1; m <= c.slotsPerMatchday(); ++m) {
            c.slotTeams[d][m][1] = "Home";
            c.slotTeams[d][m][2] = "Away";
            c.slotGoals[d][m][1] = 1;
            c.slotGoals[d][m][2] = 0;
        }
    }
    return c;
}

} // namespace

TEST(ChampionshipReader, ReadsTheThirdGeneration)
{
    const SeasonFixture season = sampleSeason();
    const Championship c = decoded(seasonBytes(season, 3));
    EXPECT_TRUE(c.loadedFromFile);
    EXPECT_FALSE(c.modified);
    EXPECT_TRUE(c.hasResults);
    EXPECT_EQ(c.title.str(), season.title);
    EXPECT_EQ(c.favouriteTeam.str(), "Lens");
    EXPECT_EQ(c.teamCount, 4);
    EXPECT_EQ(c.matchdayCount, 2);
    EXPECT_EQ(c.teams[2].name.str(), w1252("Évian"));
    EXPECT_EQ(c.teams[1].points, 6);
    EXPECT_EQ(c.teams[4].goalsAgainst, 2);
    EXPECT_EQ(c.slotTeams[2][1][2].str(), "lens"); // slot names keep the case typed
    EXPECT_EQ(c.slotGoals[1][1][1], 2);
    EXPECT_EQ(c.slotGoals[2][2][1], 255);
    EXPECT_EQ(c.matchdayDates[1].str(), "12/08/1994");
    EXPECT_EQ(c.matchdayDates[2].str(), "19/08");
    EXPECT_EQ(c.matchdaysPlayed, 2); // the largest played tally, before any recomputation
    EXPECT_TRUE(c.slotTeams[3][1][1].empty());
    EXPECT_EQ(c.slotGoals[1][3][1], 255); // beyond teamCount / 2
}

TEST(ChampionshipReader, SecondGenerationHasNoTitle)
{
    SeasonFixture season = sampleSeason();
    season.winPoints = 2;
    season.drawPoints = 1;
    season.lossPoints = 0;
    const Championship c = decoded(seasonBytes(season, 2));
    EXPECT_TRUE(c.title.empty());
    EXPECT_EQ(c.favouriteTeam.str(), "Lens");
    EXPECT_EQ(c.winPoints, 2);
    EXPECT_EQ(c.teams[3].name.str(), "Paris SG");
    EXPECT_EQ(c.matchdayDates[1].str(), "12/08/1994");
}

TEST(ChampionshipReader, FirstGenerationConvertsCountedTexts)
{
    const Championship c = decoded(seasonBytes(sampleSeason(), 1));
    EXPECT_TRUE(c.title.empty());
    EXPECT_TRUE(c.favouriteTeam.empty());
    EXPECT_EQ(c.teams[2].name.str(), w1252("Évian"));
    EXPECT_EQ(c.teams[1].played, 2);
    EXPECT_EQ(c.slotTeams[1][2][1].str(), "Paris SG");
    EXPECT_EQ(c.slotGoals[2][1][2], 3);
    EXPECT_EQ(c.matchdayDates[1].str(), "12/08/1994");
    EXPECT_EQ(c.matchdaysPlayed, 2);
}

TEST(ChampionshipReader, FirstGenerationPointsCodes)
{
    struct Case {
        int code;
        int win, draw, loss;
    };
    for (const Case& k : {Case{2, 2, 1, 0}, Case{3, 3, 2, 1}, Case{0, 3, 1, 0}, Case{7, 3, 1, 0}}) {
        SeasonFixture season = sampleSeason();
        season.pointsCode = k.code;
        Championship c = resetRecord();
        c.winPoints = 9; // a scheme from the settings, replaced by the code
        ASSERT_EQ(decodeChampionship(seasonBytes(season, 1), c), DecodeStatus::Ok);
        EXPECT_EQ(c.winPoints, k.win) << "code " << k.code;
        EXPECT_EQ(c.drawPoints, k.draw) << "code " << k.code;
        EXPECT_EQ(c.lossPoints, k.loss) << "code " << k.code;
    }
}

TEST(ChampionshipReader, OnlyOneMeansHasResults)
{
    for (const int value : {0, 1, 2, 255}) {
        std::string bytes = seasonBytes(sampleSeason(), 3);
        bytes[87] = static_cast<char>(value);
        EXPECT_EQ(decoded(bytes).hasResults, value == 1) << value;
    }
}

TEST(ChampionshipReader, KeepsBytesAfterTheZero)
{
    std::string bytes = seasonBytes(sampleSeason(), 3);
    const std::string leftover("Lens\0eille\0\0\0\0\0\0", 16); // "Marseille" overwritten by "Lens"
    bytes.replace(thirdTeamsOffset, 16, leftover);
    const Championship c = decoded(bytes);
    EXPECT_EQ(c.teams[1].name.str(), "Lens");
    EXPECT_EQ(encodeChampionship(c), bytes);
}

// A short file is read as far as it goes: whole fields only, the rest keeps its value.
TEST(ChampionshipReader, ReadsAShortFileAsFarAsItGoes)
{
    const std::string full = seasonBytes(sampleSeason(), 3);
    const std::size_t thirdTeam = thirdTeamsOffset + 2 * 23;

    Championship c = decoded(std::string_view(full).substr(0, thirdTeam + 5));
    EXPECT_TRUE(c.loadedFromFile);
    EXPECT_EQ(c.teamCount, 4);
    EXPECT_EQ(c.teams[2].goalsAgainst, 3);
    EXPECT_TRUE(c.teams[3].name.empty()); // cut inside its name
    EXPECT_EQ(c.teams[3].points, 0);
    EXPECT_TRUE(c.slotTeams[1][1][1].empty());
    EXPECT_EQ(c.matchdaysPlayed, 2);

    c = decoded(std::string_view(full).substr(0, 86));
    EXPECT_EQ(c.teamCount, 4);
    EXPECT_EQ(c.matchdayCount, 0);
    EXPECT_EQ(c.winPoints, 3);

    c = decoded(std::string_view(full).substr(0, full.size() - 1)); // the last date cut
    EXPECT_EQ(c.slotGoals[2][1][2], 3);
    EXPECT_TRUE(c.matchdayDates[2].empty());

    c = decoded(std::string_view(full).substr(0, 4)); // the marker alone
    EXPECT_TRUE(c.loadedFromFile);
    EXPECT_EQ(c.teamCount, 0);
}

TEST(ChampionshipReader, IgnoresBytesAfterTheLayout)
{
    const std::string bytes = seasonBytes(sampleSeason(), 3);
    EXPECT_EQ(encodeChampionship(decoded(bytes + std::string(100000, '\x07'))), bytes);
}

struct CorruptFile {
    const char* name;
    std::string bytes;
};

std::ostream& operator<<(std::ostream& out, const CorruptFile& file)
{
    return out << file.name;
}

std::vector<CorruptFile> corruptFiles()
{
    const std::string third = seasonBytes(sampleSeason(), 3);
    const std::string second = seasonBytes(sampleSeason(), 2);
    const std::string first = seasonBytes(sampleSeason(), 1);
    auto patched = [](std::string bytes, std::size_t offset, std::string_view with) {
        bytes.replace(offset, with.size(), with);
        return bytes;
    };
    const std::string full16(16, 'x');
    const std::size_t firstSlots = 8 + 4 * 23;
    const std::size_t firstDates = firstSlots + 2 * 2 * 32 + 2 * 2 * 2;
    const std::size_t thirdSlots = thirdTeamsOffset + 4 * 23;
    const std::size_t thirdDates = thirdSlots + 2 * 2 * 32 + 2 * 2 * 2;
    return {
        {"Empty", ""},
        {"MarkerCut", "\x03vr"},
        {"UnknownMarker", patched(third, 0, "\x03vr4")},
        {"LengthByteNotThree", patched(third, 0, "\x04vr3")},
        {"TextFile", "Lens-Nantes 2-1\r\nParis SG-Evian 0-0\r\n"},
        {"ThirdTooManyTeams", patched(third, 85, "\x17")},
        {"ThirdTooManyMatchdays", patched(third, 86, "\x2B")},
        {"ThirdCountsFarAboveTheLimits", patched(third, 85, "\xFF\xFF")},
        {"ThirdTooManyMatchdaysCut", patched(third, 85, "\x03\x76").substr(0, 87)},
        {"SecondTooManyTeams", patched(second, 4, "\xC8")},
        {"SecondTooManyMatchdays", patched(second, 5, "\xFF")},
        {"FirstTooManyTeams", patched(first, 4, "\x17")},
        {"FirstTooManyMatchdays", patched(first, 5, "\x2B")},
        {"FirstCountsFarAboveTheLimits", patched(first, 4, "\xFF\xFF")},
        {"FirstTeamLengthAboveField", patched(first, 8 + 23, "\x10")},
        {"FirstSlotLengthAboveField", patched(first, firstSlots + 16, "\xFF")},
        {"FirstDateLengthAboveField", patched(first, firstDates + 11, "\x0B")},
        {"ThirdTitleWithoutZero", patched(third, 4, std::string(81, 'T'))},
        {"ThirdFavouriteWithoutZero", patched(third, 91, full16)},
        {"ThirdTeamNameWithoutZero", patched(third, thirdTeamsOffset + 23, full16)},
        {"ThirdSlotNameWithoutZero", patched(third, thirdSlots + 3 * 16, full16)},
        {"ThirdDateWithoutZero", patched(third, thirdDates + 11, std::string(11, '9'))},
        {"SecondTeamNameWithoutZero", patched(second, 26, full16)},
    };
}

class RefusedFile : public testing::TestWithParam<CorruptFile> {};

TEST_P(RefusedFile, LeavesTheRecordAsItWas)
{
    // A record that already holds a season, so that any half-reading would show.
    Championship c = decoded(seasonBytes(sampleSeason(), 3));
    c.loadedFromFile = false;
    c.modified = true;
    const std::string before = snapshot(c);
    EXPECT_EQ(decodeChampionship(GetParam().bytes, c), DecodeStatus::Refused);
    EXPECT_EQ(snapshot(c), before);
}

TEST_P(RefusedFile, IsReportedWhenOpened)
{
    TempDir dir;
    Championship c = resetRecord();
    c.fileName = dir.file("bad.vrp");
    writeFileBytes(c.fileName, GetParam().bytes);
    const std::string before = snapshot(c);
    RecordingPlatform platform;
    EXPECT_FALSE(readChampionshipFile(c, platform));
    EXPECT_FALSE(c.loadedFromFile);
    EXPECT_EQ(c.matchdaysPlayed, 0);
    EXPECT_EQ(snapshot(c), before);
    EXPECT_EQ(c.fileName, dir.file("bad.vrp"));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, w1252("Ce fichier ne peut être lu par Scorivel."));
    EXPECT_EQ(platform.messages[0].caption, "Erreur !");
    EXPECT_EQ(platform.beeps, std::vector<BeepKind>{BeepKind::Exclamation});
}

INSTANTIATE_TEST_SUITE_P(Corrupt, RefusedFile, testing::ValuesIn(corruptFiles()),
                         [](const testing::TestParamInfo<CorruptFile>& info) { return info.param.name; });

TEST(ChampionshipReader, AcceptsTheLimits)
{
    const std::string bytes = encodeChampionship(fullRecord(22, 42));
    const Championship c = decoded(bytes);
    EXPECT_EQ(c.teamCount, 22);
    EXPECT_EQ(c.matchdayCount, 42);
    EXPECT_EQ(c.slotTeams[42][11][2].str(), "Away");
    SeasonFixture season = sampleSeason();
    season.teams[0].name = "ABCDEFGHIJKLMNO"; // 15 characters fill the counted field
    EXPECT_EQ(decoded(seasonBytes(season, 1)).teams[1].name.str(), "ABCDEFGHIJKLMNO");
}

TEST(ChampionshipWriter, WritesAnEmptyChampionshipIn107Bytes)
{
    Championship c = resetRecord();
    c.winPoints = 2;
    const std::string bytes = encodeChampionship(c);
    ASSERT_EQ(bytes.size(), 107u);
    EXPECT_EQ(bytes.substr(0, 4), "\x03vr3");
    EXPECT_EQ(bytes.substr(4, 81), std::string(81, '\0'));
    EXPECT_EQ(bytes.substr(85, 6), std::string("\0\0\0\x02\x01\0", 6));
    EXPECT_EQ(bytes.substr(91), std::string(16, '\0'));
}

TEST(ChampionshipWriter, SizesFollowTheCounts)
{
    EXPECT_EQ(encodeChampionship(fullRecord(20, 38)).size(), 13905u);
    EXPECT_EQ(encodeChampionship(fullRecord(21, 42)).size(), 15332u);
    EXPECT_EQ(encodeChampionship(fullRecord(3, 1)).size(), 107u + 69u + 34u + 11u); // one slot
}

TEST(ChampionshipWriter, WritesTheLayoutByteForByte)
{
    const SeasonFixture season = sampleSeason();
    const std::string bytes = seasonBytes(season, 3);
    EXPECT_EQ(encodeChampionship(decoded(bytes)), bytes);
}

TEST(ChampionshipWriter, StoresTalliesAbove255As255)
{
    Championship c = decoded(seasonBytes(sampleSeason(), 3));
    c.teams[1].points = 256;
    c.teams[1].goalsFor = 1000;
    c.winPoints = 300;
    const std::string bytes = encodeChampionship(c);
    EXPECT_EQ(static_cast<unsigned char>(bytes[thirdTeamsOffset + 16]), 255);
    EXPECT_EQ(static_cast<unsigned char>(bytes[thirdTeamsOffset + 21]), 255);
    EXPECT_EQ(static_cast<unsigned char>(bytes[88]), 255);
    EXPECT_EQ(c.teams[1].points, 256); // memory stays exact
}

TEST(ChampionshipWriter, StopsWhenTheSinkFails)
{
    const Championship c = decoded(seasonBytes(sampleSeason(), 3));
    const std::string expected = encodeChampionship(c);
    for (const std::size_t limit : {std::size_t{0}, std::size_t{3}, std::size_t{106}, expected.size() - 1}) {
        FailingSink sink(limit);
        EXPECT_FALSE(writeChampionship(c, sink)) << limit;
        EXPECT_EQ(sink.data, expected.substr(0, limit));
    }
    FailingSink roomy(expected.size());
    EXPECT_TRUE(writeChampionship(c, roomy));
    EXPECT_EQ(roomy.data, expected);
}

TEST(ChampionshipWriter, OlderGenerationsSaveAsTheThird)
{
    SeasonFixture season = sampleSeason();
    const std::string fromSecond = encodeChampionship(decoded(seasonBytes(season, 2)));
    season.title.clear();
    EXPECT_EQ(fromSecond, seasonBytes(season, 3));

    season.favourite.clear();
    season.pointsCode = 2;
    season.winPoints = 2;
    season.drawPoints = 1;
    season.lossPoints = 0;
    EXPECT_EQ(encodeChampionship(decoded(seasonBytes(season, 1))), seasonBytes(season, 3));
}

TEST(ChampionshipFile, SavesAndOpensAgain)
{
    TempDir dir;
    RecordingPlatform platform;
    Championship saved = decoded(seasonBytes(sampleSeason(), 3));
    saved.fileName = dir.file("Saison.VRP"); // the real path, capitals kept
    saved.modified = true;
    ASSERT_TRUE(writeChampionshipFile(saved, platform));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_TRUE(saved.modified); // the caller clears it

    Championship opened = resetRecord();
    opened.fileName = saved.fileName;
    ASSERT_TRUE(readChampionshipFile(opened, platform));
    EXPECT_TRUE(opened.loadedFromFile);
    EXPECT_EQ(encodeChampionship(opened), encodeChampionship(saved));
    EXPECT_EQ(readFileBytes(dir.file("Saison.VRP")), seasonBytes(sampleSeason(), 3));
}

TEST(ChampionshipFile, ReportsAFileThatCannotBeOpened)
{
    TempDir dir;
    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {dir.file("absent.vrp"),
         w1252("Le fichier « ") + dir.file("absent.vrp") + w1252(" » est introuvable.")},
        {dir.path(), w1252("« ") + dir.path() + w1252(" » est un dossier, pas un fichier.")},
    };
    for (const Case& k : cases) {
        RecordingPlatform platform;
        Championship c = resetRecord();
        c.fileName = k.path;
        const std::string before = snapshot(c);
        EXPECT_FALSE(readChampionshipFile(c, platform));
        EXPECT_EQ(snapshot(c), before);
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, k.message);
        EXPECT_EQ(platform.messages[0].caption, "Erreur !");
    }
}

TEST(ChampionshipFile, ReadsAReadOnlyFileAndLeavesItSo)
{
    TempDir dir;
    const std::string path = dir.file("locked.vrp");
    writeFileBytes(path, seasonBytes(sampleSeason(), 2));
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    RecordingPlatform platform;
    Championship c = resetRecord();
    c.fileName = path;
    EXPECT_TRUE(readChampionshipFile(c, platform));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
}

TEST(ChampionshipFile, SavingOverAReadOnlyFileFails)
{
    TempDir dir;
    const std::string path = dir.file("locked.vrp");
    const std::string original = seasonBytes(sampleSeason(), 1);
    writeFileBytes(path, original);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0); // root too: the kernel would let it write
    RecordingPlatform platform;
    Championship c = decoded(seasonBytes(sampleSeason(), 3));
    c.fileName = path;
    c.modified = true;
    const std::string before = snapshot(c);
    EXPECT_FALSE(writeChampionshipFile(c, platform));
    EXPECT_EQ(readFileBytes(path), original);
    EXPECT_EQ(snapshot(c), before);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, w1252("Enregistrement du fichier « ") + path +
                                             w1252(" » impossible : le fichier est en lecture seule."));
    EXPECT_EQ(platform.messages[0].caption, "Erreur !");
}

TEST(ChampionshipFile, SavingIntoAMissingFolderFails)
{
    TempDir dir;
    RecordingPlatform platform;
    Championship c = resetRecord();
    c.fileName = dir.file("nowhere/season.vrp");
    EXPECT_FALSE(writeChampionshipFile(c, platform));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, w1252("Enregistrement du fichier « ") + c.fileName +
                                             w1252(" » impossible : le dossier n'existe pas."));
}

// A file that ends before its data is read as far as it goes, with a notice the caller
// shows; bytes beyond the data and a whole file give none.
TEST(ChampionshipFile, AFileThatEndsEarlyComesWithANotice)
{
    TempDir dir;
    const std::string full = seasonBytes(sampleSeason(), 3);
    const std::string notice =
        w1252("Le fichier « ") + dir.file("f.vrp") +
        w1252(
            " » est incomplet : il s'arrête avant la fin de ses données. Les données manquantes sont vides.");
    struct Case {
        const char* what;
        std::string bytes;
        bool incomplete;
    };
    const Case cases[] = {
        {"whole", full, false},
        {"trailing bytes", full + std::string(300, '\x07'), false},
        {"last date cut", full.substr(0, full.size() - 1), true},
        {"cut in the teams", full.substr(0, thirdTeamsOffset + 2 * 23 + 5), true},
        {"marker alone", full.substr(0, 4), true},
        {"first generation cut", seasonBytes(sampleSeason(), 1).substr(0, 100), true},
        {"second generation cut", seasonBytes(sampleSeason(), 2).substr(0, 100), true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        writeFileBytes(dir.file("f.vrp"), k.bytes);
        RecordingPlatform platform;
        Championship c = resetRecord();
        c.fileName = dir.file("f.vrp");
        const ChampionshipRead read = readChampionshipFile(c, platform);
        EXPECT_TRUE(read.read);
        EXPECT_EQ(read.notice, k.incomplete ? notice : "");
        EXPECT_TRUE(platform.messages.empty()) << "the reader leaves the notice to its caller";
        bool endedEarly = !k.incomplete;
        Championship again = resetRecord();
        ASSERT_EQ(decodeChampionship(k.bytes, again, &endedEarly), DecodeStatus::Ok);
        EXPECT_EQ(endedEarly, k.incomplete);
    }
    // A refused file is refused, not incomplete.
    std::string refused = full.substr(0, 90);
    refused[85] = 23;
    writeFileBytes(dir.file("f.vrp"), refused);
    RecordingPlatform platform;
    Championship c = resetRecord();
    c.fileName = dir.file("f.vrp");
    const ChampionshipRead read = readChampionshipFile(c, platform);
    EXPECT_FALSE(read.read);
    EXPECT_TRUE(read.notice.empty());
}
