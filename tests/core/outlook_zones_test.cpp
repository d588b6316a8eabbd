/*
 * Follows the zones of a table, named ranges of places such as 1-2, from the season text to the
 * outlook. Zones are read from "zone:" lines or brought by a rules preset, written back as text,
 * and carried through the extension block. The last test cuts a real season at several matchdays
 * and checks that the play-off place stays distinct from relegation.
 */
#include "engine/outlook.h"
#include "engine/season_import.h"
#include "engine/standings.h"
#include "model/extension_block.h"
#include "model/file_io.h"
#include "model/text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace scorivel {
namespace {

// The championship is reset before the text is read into it. A failed read is recorded but does
// not stop the test, so the caller still gets an object. A preset can be given here instead of by
// a "rules:" line in the text.
std::unique_ptr<Championship> readText(const std::string& text,
                                       std::optional<RulesPreset> rules = std::nullopt)
{
    auto c = std::make_unique<Championship>();
    resetChampionship(*c, {});
    const SeasonTextResult read = readSeasonText(text, *c, rules);
    EXPECT_TRUE(read.ok) << read.error;
    return c;
}

const std::string header = "title: Essai\npoints: 3 1 0\nteams: A, B, C, D\n";

TEST(OutlookZones, ZoneLinesReadWriteAndSurviveTheExtensionBlock)
{
    const auto c = readText(header + "zone: Europe : 1-2\nzone: Barrage : 3\nmatchday 1\nA-B 1-0\nC-D 0-0\n");
    ASSERT_EQ(c->rules.zones.size(), 2u);
    EXPECT_EQ(c->rules.zones[0], (Zone{"Europe", 1, 2, ZoneKind::Named}));
    // The text states no kind: "Barrage" becomes a play-off by its line alone, while "Europe" is
    // merely named. A single place is a range whose ends are equal, here 3 to 3.
    EXPECT_EQ(c->rules.zones[1], (Zone{"Barrage", 3, 3, ZoneKind::PlayOff}));

    const SeasonTextWriteResult written = writeSeasonText(*c);
    ASSERT_TRUE(written.error.empty()) << written.error;
    EXPECT_NE(written.text.find("zone: Europe : 1-2\nzone: Barrage : 3\n"), std::string::npos)
        << written.text;

    const ExtensionContents back = readExtensionBlock(extensionBlockOf(c->rules, {}, {}));
    EXPECT_TRUE(back.notice.empty());
    EXPECT_EQ(back.rules.zones, c->rules.zones);

    // In order: no range, no name, ends reversed, a place below 1, a place above 22. They share
    // one message.
    for (const char* bad :
         {"zone: Europe", "zone: : 1-4", "zone: Europe : 4-1", "zone: Europe : 0", "zone: X : 23"}) {
        SCOPED_TRACE(bad);
        Championship other;
        resetChampionship(other, {});
        const SeasonTextResult result = readSeasonText(header + bad + "\nmatchday 1\nA-B 1-0\n", other);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, "zone: demande NOM : PREMIÈRE[-DERNIÈRE], places de 1 à 22");
    }
}

TEST(OutlookZones, ThePresetBringsItsPlacesUnlessTheSeasonGivesItsOwn)
{
    const auto preset = readText(header + "rules: bundesliga\nmatchday 1\nA-B 1-0\n");
    EXPECT_EQ(preset->rules.relegationPlaces, 2);
    ASSERT_EQ(preset->rules.zones.size(), 1u);
    EXPECT_EQ(preset->rules.zones[0].first, 16);
    // The season's own relegation line comes before the preset's and still wins. The preset's zone
    // stays out too, so its places are taken together or not at all.
    const auto own = readText(header + "relegation: 1\nrules: bundesliga\nmatchday 1\nA-B 1-0\n");
    EXPECT_EQ(own->rules.relegationPlaces, 1);
    EXPECT_TRUE(own->rules.zones.empty());
}

// Bundesliga 2024-25 with one matchday left: Heidenheim, 16th, could still go straight down
// only if it could finish 17th; whoever can reach the play-off place is not "Relégué".
TEST(OutlookZones, APlayOffPlaceIsNoRelegation)
{
    const auto text = readWholeFile(std::string(SCORIVEL_TEST_DATA_DIR) + "/seasons/germany-1-2024-25.txt");
    auto c = readText(text.bytes, RulesPreset::Bundesliga);
    // 34 is the finished season, 33 leaves one matchday and 31 leaves three.
    for (int cut : {34, 33, 31}) {
        SCOPED_TRACE(cut);
        auto season = std::make_unique<Championship>(*c);
        for (int d = cut + 1; d <= season->matchdayCount; ++d)
            for (int m = 1; m <= maxSlots; ++m)
                season->slotGoals[d][m] = {0, notPlayedGoals, notPlayedGoals};
        // Has to run after the erasing, so that the table counts only matches up to the cut.
        computeOverallStandings(*season);
        const auto o =
            std::make_unique<Outlook>(computeOutlook(*season, relegationPlacesOf(season->rules, 18)));
        ASSERT_EQ(o->zones.size(), 1u);
        for (int t = 1; t <= 18; ++t) {
            const OutlookRow& row = o->rows[t];
            SCOPED_TRACE(std::string(row.name.view()));
            if (row.bestPosition <= 16) {
                EXPECT_NE(row.status, OutlookStatus::Relegated);
            }
            // Safe means clear of the play-off as well: a team that may still end 16th is not
            // safe.
            if (row.status == OutlookStatus::Safe) {
                EXPECT_LE(row.worstPosition, 15);
            }
            const ZoneStatus playOff = row.zones[0];
            // Certain needs both bounds on 16, and Impossible needs a range that misses it. A team
            // between 14 and 17 is neither.
            EXPECT_EQ(playOff == ZoneStatus::Certain, row.bestPosition == 16 && row.worstPosition == 16);
            EXPECT_EQ(playOff == ZoneStatus::Impossible, row.bestPosition > 16 || row.worstPosition < 16);
        }
        if (cut == 34) {
            // Even in the final table the 16th is neither safe nor relegated, as its play-off is
            // still to come.
            EXPECT_EQ(o->rows[16].status, OutlookStatus::Open);
            EXPECT_EQ(o->rows[17].status, OutlookStatus::Relegated);
        }
    }
}

} // namespace
} // namespace scorivel
