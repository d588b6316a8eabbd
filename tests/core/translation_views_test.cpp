#include "test_support.h"

#include "engine/season_import.h"
#include "model/text.h"
#include "model/translation.h"
#include "views/matchday_pane.h"
#include "views/recording_surface.h"
#include "views/view_catalogue.h"
#include "views/view_export.h"
#include "views/view_painters.h"

#include <gtest/gtest.h>

#include <memory>

namespace scorivel {
namespace {

struct LanguageScope {
    explicit LanguageScope(std::string_view code) { EXPECT_TRUE(setLanguage(code)); }
    ~LanguageScope() { setLanguage(sourceLanguage); }
};

// Seasons that between them reach every text of the views: deductions and a play-off
// footnote, a finished season with a champion and a relegated team, an open one with
// problems and matches left, forfeits.
const char* const seasonCases[] = {"standings-rules", "outlook-final", "check-problems", "matchday-forfeit",
                                   "info"};

std::unique_ptr<Championship> seasonOf(const std::string& name)
{
    auto c = std::make_unique<Championship>();
    resetChampionship(*c, ChampionshipSettings{});
    const std::string text =
        test::readFileBytes(std::string(SCORIVEL_TEST_DATA_DIR) + "/exports/" + name + "/season.txt");
    EXPECT_TRUE(readSeasonText(text, *c).ok) << name;
    return c;
}

struct Rendered {
    std::string view;
    std::vector<std::string> painted; // Windows-1252
    std::string exports;              // every format, one after the other
};

// Every view of the catalogue painted and exported in every format it offers.
std::vector<Rendered> renderEveryView(Championship& c)
{
    std::vector<Rendered> all;
    for (const ViewEntry& view : viewCatalogue()) {
        c.selectedTeam = c.teams[1].name;
        c.rangeFirst = 1;
        c.rangeLast = std::max(1, c.matchdaysPlayed);
        c.shownMatchday = 1;
        chooseView(c, view);
        computeView(c);
        Rendered r{std::string(view.cliName), {}, {}};
        RecordingSurface surface;
        SelectionRect bar;
        paintView(surface, c, bar);
        r.painted = surface.texts();
        for (std::size_t f = 0; f < exportFormatCount; ++f) {
            StringSink sink;
            EXPECT_TRUE(exportView(sink, c, static_cast<ExportFormat>(f))) << r.view;
            r.exports += sink.data;
        }
        all.push_back(std::move(r));
    }
    RecordingSurface surface;
    MatchdayPane pane;
    pane.teamCount = c.teamCount;
    paintMatchdayPane(surface, pane, c, 1);
    all.push_back({"matchday pane", surface.texts(), {}});
    return all;
}

TEST(TranslatedViews, EveryTextOfEveryViewIsInTheEnglishCatalogue)
{
    const LanguageScope english("en");
    (void)takeMissingTexts();
    for (const char* name : seasonCases) {
        auto c = seasonOf(name);
        renderEveryView(*c);
        const std::vector<std::string> missing = takeMissingTexts();
        std::string shown;
        for (const std::string& text : missing)
            shown += "\n  " + text;
        EXPECT_TRUE(missing.empty()) << name << ": texts without an English translation:" << shown;
    }
}

// What is left of a painted text once the season's own words (names, title, dates, form
// letters in brackets...) are taken out: letters there escaped the catalogue.
bool escapesTheCatalogue(std::string text, const Championship& c)
{
    if (text.find('[') != std::string::npos)
        return false;
    std::string folded = foldName(text);
    const auto erase = [&](std::string_view word) {
        if (word.empty())
            return;
        const std::string key = foldName(word);
        for (std::size_t at; (at = folded.find(key)) != std::string::npos;)
            folded.erase(at, key.size());
    };
    for (int t = 1; t <= c.teamCount; ++t)
        erase(c.teams[t].name.view());
    for (int d = 1; d <= c.matchdayCount; ++d)
        for (int m = 1; m <= c.slotsPerMatchday(); ++m)
            for (int side = 1; side <= 2; ++side)
                erase(c.slotTeams[d][m][side].view());
    erase(c.title.view());
    for (const char* mark : {"FF1", "FF2"})
        erase(mark);
    for (char ch : folded)
        if (ch >= 'A' && ch <= 'Z')
            return true;
    return false;
}

TEST(TranslatedViews, ThePseudoLocaleMarksEveryPaintedText)
{
    const LanguageScope pseudo("pseudo");
    for (const char* name : seasonCases) {
        auto c = seasonOf(name);
        for (const Rendered& r : renderEveryView(*c))
            for (const std::string& text : r.painted)
                EXPECT_FALSE(escapesTheCatalogue(text, *c))
                    << name << ", view " << r.view << ": \"" << windows1252ToUtf8(text) << "\"";
    }
}

TEST(TranslatedViews, FrenchIsUntouchedAfterAnotherLanguage)
{
    auto before = seasonOf("standings-rules");
    const std::vector<Rendered> french = renderEveryView(*before);
    {
        const LanguageScope english("en");
        auto c = seasonOf("standings-rules");
        const std::vector<Rendered> inEnglish = renderEveryView(*c);
        ASSERT_EQ(inEnglish.size(), french.size());
        EXPECT_NE(inEnglish[0].exports, french[0].exports);
    }
    auto after = seasonOf("standings-rules");
    const std::vector<Rendered> again = renderEveryView(*after);
    for (std::size_t i = 0; i < french.size(); ++i) {
        EXPECT_EQ(again[i].painted, french[i].painted) << french[i].view;
        EXPECT_EQ(again[i].exports, french[i].exports) << french[i].view;
    }
}

} // namespace
} // namespace scorivel
