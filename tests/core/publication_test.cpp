#include "app/publish_command.h"
#include "model/text.h"
#include "season_fixture.h"
#include "support/recording_platform.h"
#include "views/pdf_document.h"
#include "views/season_publication.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace scorivel {
namespace {

using testing::makeChampionship;

TEST(Publication, TeamPagesAreNamedInPlainLetters)
{
    const struct {
        const char* name; // UTF-8
        const char* page;
    } cases[] = {
        {"Man City", "equipe-man-city.html"},
        {"Saint-Étienne B", "equipe-saint-etienne-b.html"},
        {"  Nîmes / Olympique ", "equipe-nimes-olympique.html"},
        {"../../etc", "equipe-etc.html"},
        {"***", "equipe-sans-nom.html"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teamPageName(w1252(c.name)), c.page) << c.name;
}

// Every object the cross-reference table names starts where it says.
TEST(Publication, ThePdfCrossReferencePointsAtItsObjects)
{
    PdfDocument pdf(w1252("Bulletin (été)"));
    pdf.text(50, 60, w1252("Équipe \\ (1)"), 12, true);
    pdf.newPage();
    pdf.fillRect(50, 50, 10, 10, rgb(200, 0, 0));
    const std::string bytes = pdf.bytes();
    const std::size_t xref = bytes.rfind("\nxref\n") + 1;
    ASSERT_GT(xref, 0u);
    EXPECT_NE(bytes.find("startxref\n" + std::to_string(xref) + "\n"), std::string::npos);
    const std::regex entry("(\\d{10}) 00000 n ");
    int object = 1;
    for (auto it = std::sregex_iterator(bytes.begin() + static_cast<long>(xref), bytes.end(), entry);
         it != std::sregex_iterator(); ++it, ++object) {
        const std::size_t offset = std::stoul((*it)[1]);
        EXPECT_EQ(bytes.compare(offset, std::to_string(object).size() + 6, std::to_string(object) + " 0 obj"),
                  0)
            << object;
    }
    EXPECT_EQ(object, 10); // catalog, pages, two fonts, information, two pages with their contents
    EXPECT_NE(bytes.find("(\xC9quipe \\\\ \\(1\\)) Tj"), std::string::npos);
    EXPECT_NE(bytes.find("/Count 2"), std::string::npos);
}

TEST(Publication, TheSameSeasonGivesTheSameFilesAndEveryShapeIsPublished)
{
    const std::vector<Championship> seasons = {
        makeChampionship({}),
        makeChampionship({"Lens", "Nantes"}),
        makeChampionship({"Lens", "Nantes", "Metz"},
                         {{"Lens-Nantes 2-1"}, {"Nantes-Metz ff1"}, {"Metz-Lens"}}),
    };
    for (const Championship& season : seasons) {
        const std::vector<PublishedFile> first = buildPublication(season, {});
        const std::vector<PublishedFile> second = buildPublication(season, {});
        ASSERT_EQ(first.size(), second.size());
        for (std::size_t k = 0; k < first.size(); ++k) {
            EXPECT_EQ(first[k].name, second[k].name);
            EXPECT_EQ(first[k].bytes, second[k].bytes) << first[k].name;
        }
        EXPECT_EQ(first.size(), 17u + static_cast<std::size_t>(season.teamCount));
    }
}

TEST(Publication, TheNextMatchdayAndTheFormAreOnTheIndex)
{
    const Championship c =
        makeChampionship({"Lens", "Nantes", "Metz", "Brest"}, {{"Lens-Nantes 2-1", "Metz-Brest 0-0"},
                                                               {"Nantes-Metz ff1", "Brest-Lens 1-3"},
                                                               {"Metz-Lens", "Nantes-Brest"}});
    const std::vector<PublishedFile> files =
        buildPublication(c, {.title = "Essai", .baseUrl = "", .asOf = "", .bulletinOnly = false});
    const auto index =
        std::find_if(files.begin(), files.end(), [](const auto& f) { return f.name == "index.html"; });
    ASSERT_NE(index, files.end());
    EXPECT_NE(index->bytes.find("Prochaine journée : 3e journée"), std::string::npos);
    // Lens: two wins; Metz won by the forfeit of Nantes.
    EXPECT_NE(index->bytes.find("<a href=\"equipe-lens.html\">Lens</a></th><td class=\"num\">6</td>"),
              std::string::npos);
    EXPECT_NE(index->bytes.find("title=\"nul\">N</abbr> <abbr class=\"rV\" title=\"victoire\">V</abbr></td>"),
              std::string::npos);
}

class PublishFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = std::filesystem::temp_directory_path() /
               ("scorivel-publish-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

TEST_F(PublishFolder, ANewFolderIsCreatedAndASecondRunWritesNothing)
{
    const Championship c = makeChampionship({"Lens", "Nantes"}, {{"Lens-Nantes 2-1"}});
    int calls = 0;
    const PublishSummary first =
        publishSeason(c, (root / "site").string(), {}, [&](int done, int total) { calls += done <= total; });
    ASSERT_EQ(first.error, "");
    EXPECT_EQ(first.written, 20);
    EXPECT_EQ(calls, 20);
    const PublishSummary second = publishSeason(c, (root / "site").string(), {});
    EXPECT_EQ(second.written, 0);
    EXPECT_EQ(second.unchanged, 20);
    EXPECT_EQ(windows1252ToUtf8(publishSummaryText(second, "site")),
              "0 fichier écrit, 20 inchangés dans « site ».");
}

TEST_F(PublishFolder, AFolderOfOtherFilesAndAMissingParentAreRefused)
{
    const Championship c = makeChampionship({"Lens", "Nantes"});
    std::ofstream(root / "notes.txt") << "mine\n";
    const PublishSummary other = publishSeason(c, root.string(), {});
    EXPECT_NE(windows1252ToUtf8(other.error).find("contient d'autres fichiers"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(root / "index.html"));
    const PublishSummary missing = publishSeason(c, (root / "a" / "b").string(), {});
    EXPECT_NE(windows1252ToUtf8(missing.error).find("n'a pas pu être créé"), std::string::npos);
    EXPECT_NE(publishSeason(c, "", {}).error, "");
}

// Publier… in the window: a cancelled folder dialog does nothing; a chosen folder is written
// with its progress and summed up; a refusal is an error box.
TEST_F(PublishFolder, TheWindowCommandAsksForAFolderAndSaysWhatItWrote)
{
    Championship c = makeChampionship({"Lens", "Nantes"}, {{"Lens-Nantes 2-1"}});
    c.fileName = (root / "saison.vrp").string();
    RecordingPlatform platform;
    publishFromWindow(c, platform);
    ASSERT_EQ(platform.folderStarts, std::vector<std::string>{root.string()});
    EXPECT_TRUE(platform.messages.empty());

    platform.nextFolders.push_back((root / "site").string());
    publishFromWindow(c, platform);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(windows1252ToUtf8(platform.messages[0].text).rfind("20 fichiers écrits, 0 inchangé", 0), 0u);
    EXPECT_TRUE(std::filesystem::exists(root / "site" / "index.html"));
    ASSERT_FALSE(platform.progress.empty());
    EXPECT_EQ(platform.progress.back(), std::make_pair(1, 1));

    std::ofstream(root / "autre.txt") << "x\n";
    platform.nextFolders.push_back(root.string());
    publishFromWindow(c, platform);
    ASSERT_EQ(platform.messages.size(), 2u);
    EXPECT_EQ(platform.messages[1].icon, MessageIcon::Exclamation);
    EXPECT_FALSE(std::filesystem::exists(root / "index.html"));
}

} // namespace
} // namespace scorivel
