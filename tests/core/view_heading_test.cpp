#include "model/text.h"
#include "support/printers.h"
#include "views/view_export.h"
#include "views/view_heading.h"

#include <gtest/gtest.h>

namespace scorivel {
namespace {

struct HeadingCase {
    ViewId view;
    const char* heading; // UTF-8
};

TEST(ViewHeading, EveryViewHasItsHeading)
{
    Championship c;
    resetChampionship(c, ChampionshipSettings{});
    c.title = w1252(" d'été");
    c.selectedTeam = w1252("Nîmes");
    c.rangeFirst = 3;
    c.rangeLast = 12;
    c.matchdaysPlayed = 2;
    c.matchdayDates[2] = "10-08-2024";
    const HeadingCase cases[] = {
        {ViewId::OverallStandings, "Classement du championnat d'été au 10-08-2024"},
        {ViewId::HomeStandings, "Classement des équipes en fonction du total des points marqués à domicile"},
        {ViewId::AwayStandings,
         "Classement des équipes en fonction du total des points marqués à l'extérieur"},
        {ViewId::RangeStandings, "Classement du championnat entre les journées n°3 et n°12"},
        {ViewId::Attacks, "Classement des attaques"},
        {ViewId::HomeAttacks, "Classement des attaques à domicile"},
        {ViewId::AwayAttacks, "Classement des attaques à l'extérieur"},
        {ViewId::Defences, "Classement des défenses"},
        {ViewId::HomeDefences, "Classement des défenses à domicile"},
        {ViewId::AwayDefences, "Classement des défenses à l'extérieur"},
        {ViewId::HomeResults, "Nîmes à domicile"},
        {ViewId::AwayResults, "Nîmes à l'extérieur"},
        {ViewId::TeamInformation, "Informations sur Nîmes"},
        {ViewId::HomeTeamInformation, "Informations sur Nîmes à domicile"},
        {ViewId::AwayTeamInformation, "Informations sur Nîmes à l'extérieur"},
        {ViewId::Summary, "Bilan du championnat d'été"},
        {ViewId::None, ""},
    };
    for (const HeadingCase& test : cases) {
        c.currentView = test.view;
        EXPECT_EQ(windows1252ToUtf8(viewHeading(c)), test.heading) << test.view;
    }
}

TEST(ViewHeading, OverallHeadingWithoutPlayedMatchdayHasNoDate)
{
    Championship c;
    resetChampionship(c, ChampionshipSettings{});
    c.currentView = ViewId::OverallStandings;
    c.matchdayDates[1] = "03-08-2024";
    EXPECT_EQ(viewHeading(c), "Classement du championnat au ");
}

TEST(ViewHeading, OneBlankBetweenTheFixedWordsAndTheTitle)
{
    struct TitleCase {
        const char* title;
        const char* overall;
        const char* summary;
    };
    const TitleCase cases[] = {
        {"Ligue 1", "Classement du championnat Ligue 1 au 10-08-2024", "Bilan du championnat Ligue 1"},
        {" d'hiver", "Classement du championnat d'hiver au 10-08-2024", "Bilan du championnat d'hiver"},
        {"  large", "Classement du championnat  large au 10-08-2024", "Bilan du championnat  large"},
        {"", "Classement du championnat au 10-08-2024", "Bilan du championnat"},
        {"-2024", "Classement du championnat -2024 au 10-08-2024", "Bilan du championnat -2024"},
    };
    Championship c;
    resetChampionship(c, ChampionshipSettings{});
    c.matchdaysPlayed = 1;
    c.matchdayDates[1] = "10-08-2024";
    for (const TitleCase& test : cases) {
        c.title = test.title;
        c.currentView = ViewId::OverallStandings;
        EXPECT_EQ(viewHeading(c), test.overall) << '"' << test.title << '"';
        c.currentView = ViewId::Summary;
        EXPECT_EQ(viewHeading(c), test.summary) << '"' << test.title << '"';
    }
}

TEST(ViewHeading, LongHeadingIsWrittenWhole)
{
    Championship c;
    resetChampionship(c, ChampionshipSettings{});
    c.currentView = ViewId::Summary;
    c.title = std::string(80, 'x');
    const std::string heading = viewHeading(c);
    EXPECT_EQ(heading.size(), 101u);
    EXPECT_EQ(centredLine(heading), " " + heading);
}

TEST(ViewHeading, CentredOnSeventySixColumns)
{
    // 76 and 73 characters get one space, as every heading of 75 or more would.
    const std::string away =
        w1252("Classement des équipes en fonction du total des points marqués à l'extérieur");
    const std::string home =
        w1252("Classement des équipes en fonction du total des points marqués à domicile");
    ASSERT_EQ(away.size(), 76u);
    ASSERT_EQ(home.size(), 73u);
    EXPECT_EQ(centredLine(away), " " + away);
    EXPECT_EQ(centredLine(home), " " + home);
    EXPECT_EQ(centredLine("Classement des attaques"), std::string(26, ' ') + "Classement des attaques");
    EXPECT_EQ(centredLine(""), std::string(38, ' '));
}

} // namespace
} // namespace scorivel
