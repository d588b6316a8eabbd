#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace scorivel {

// How the second half of a double round follows the first.
enum class ReturnScheme {
    Miroir, // same order, venues swapped
    Decale, // another order, no pair meeting on consecutive matchdays
    Libre,  // any order
};

// Teams are numbered from 0 in the order given; matchdays from 1.
struct FixedPairing {
    int matchday = 0;
    int home = 0;
    int away = 0;
};

struct AwayWish {
    int team = 0;
    int matchday = 0;
};

struct SharedGround {
    int first = 0;
    int second = 0;
};

struct FixtureRequest {
    int teamCount = 0;
    std::vector<std::string> teamNames; // Windows-1252, for the messages only
    bool doubleRound = true;
    ReturnScheme scheme = ReturnScheme::Miroir;
    std::vector<SharedGround> sharedGrounds;
    std::vector<FixedPairing> fixedPairings;
    std::vector<AwayWish> awayWishes;
    std::uint64_t seed = 0;
    int effort = 100; // percent of the usual search length; the properties hold at any effort
};

struct FixtureMatch {
    int home = 0;
    int away = 0;
};

// matchdays[d] holds the matches of matchday d + 1; a team of an odd count missing from a
// matchday has its bye there.
struct FixtureList {
    int teamCount = 0;
    std::vector<std::vector<FixtureMatch>> matchdays;
};

// Which choice of the request a refusal concerns, so that a caller can name its option.
enum class FixtureInput { Teams, Scheme, Shared, Fix, Away };

struct FixtureBuild {
    FixtureList list;
    bool ok = false;
    FixtureInput input = FixtureInput::Teams;
    std::string error; // French, Windows-1252
};

// Builds the calendar: the fewest breaks the scheme allows for an even count (n - 2 for a
// single round, 3n - 6 for a double one), every constraint met, and a low carry-over value.
// The same request always gives the same calendar.
FixtureBuild buildFixtureList(const FixtureRequest& request);

// The number of matchdays a calendar of teamCount teams has.
int fixtureMatchdayCount(int teamCount, bool doubleRound);

// Two home or two away matches of a team on consecutive matchdays.
int countBreaks(const FixtureList& list);

// Russell's carry-over value: the sum over ordered pairs (u, v) of the squared number of
// times a team meets v right after u, the last matchday followed by the first. An odd
// count's byes are matches against a phantom team.
long long carryOverValue(const FixtureList& list);

// The value when every ordered pair is counted as evenly as the season allows.
long long carryOverLowerBound(int teamCount, bool doubleRound);

// The textbook circle method (one team fixed, the others turning), second half mirrored.
FixtureList circleMethodFixtureList(int teamCount, bool doubleRound);

} // namespace scorivel
