#pragma once

#include <string>
#include <string_view>

namespace scorivel {

// The words open football files write in the language of their league: round words, weekday
// and month names of English, French, German, Spanish, Italian, Portuguese and Dutch. The
// words are data (football_words.cpp); these functions only look them up.

// Lower case, accents taken off the letters of the seven languages, trailing dots removed:
// "Août" and "aout." both give "aout". UTF-8 in and out.
std::string foldedWord(std::string_view word);

// 1 to 12 for a month name or abbreviation of the seven languages; 0 otherwise.
int monthOfWord(std::string_view word);

// A weekday name or abbreviation of the seven languages.
bool isWeekdayWord(std::string_view word);

// A word that names a numbered round: "Matchday", "Jornada", "Giornata", "Spieltag"...
bool isRoundWord(std::string_view word);

// What an ordinal number is written with before a round word: "1.", "1^", "1ª", "1re", "2e",
// "2ème", "1st". The number, or -1.
int ordinalNumber(std::string_view token);

// A round of a knock-out: "Final", "Semifinals", "Quarter-finals", "Round of 16", "1st Leg",
// "Third place", "Play-off"... (the words of the round, any case).
bool isKnockoutRound(std::string_view round);

// A stage that is a play-off or a cup tie rather than a league: "Playoffs", "Play-offs",
// "Relegation Playoff", "Finals"...
bool isPlayoffStage(std::string_view stage);

} // namespace scorivel
