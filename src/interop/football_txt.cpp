#include "interop/football_txt.h"

#include <optional>
#include <vector>

namespace scorivel {

namespace {

constexpr std::string_view guillemet = "\xC2\xBB";       // »
constexpr std::string_view smallSquare = "\xE2\x96\xAA"; // ▪

struct Token {
    std::string_view text;
    std::size_t gapBefore = 0; // spaces between this token and the one before
};

std::vector<Token> tokens(std::string_view text)
{
    std::vector<Token> result;
    std::size_t gap = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++gap;
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t')
            ++i;
        result.push_back({text.substr(start, i - start), result.empty() ? 0 : gap});
        gap = 0;
    }
    return result;
}

bool isLetterByte(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || static_cast<unsigned char>(ch) >= 0x80;
}

bool isWord(std::string_view text)
{
    if (text.empty())
        return false;
    for (char ch : text)
        if (!isLetterByte(ch))
            return false;
    return true;
}

std::string_view withoutRoundMarker(std::string_view line)
{
    for (std::string_view marker : {guillemet, smallSquare}) {
        if (line.substr(0, marker.size()) == marker) {
            line.remove_prefix(marker.size());
            return trimmedField(line);
        }
    }
    return line;
}

// "Matchday 3", "Round 12", "Journée 5", "3. Spieltag", with or without a leading marker.
std::optional<int> roundHeader(std::string_view line)
{
    line = withoutRoundMarker(line);
    if (line.find("  ") != std::string_view::npos)
        return std::nullopt;
    const std::vector<Token> t = tokens(line);
    if (t.size() == 2 && t[0].text.size() >= 2 && t[0].text.back() == '.' &&
        isDigits(t[0].text.substr(0, t[0].text.size() - 1), 3) && isWord(t[1].text))
        return digitsValue(t[0].text.substr(0, t[0].text.size() - 1));
    if (t.size() < 2 || t.size() > 3 || !isDigits(t.back().text, 3))
        return std::nullopt;
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
        if (!isWord(t[i].text))
            return std::nullopt;
    return digitsValue(t.back().text);
}

struct DayMonth {
    int day = 0;
    int month = 0;
    int year = 0; // 0: not given
};

// "18.1." or "18.1.2013".
std::optional<DayMonth> dottedDate(std::string_view text)
{
    const std::size_t first = text.find('.');
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::size_t second = text.find('.', first + 1);
    if (second == std::string_view::npos)
        return std::nullopt;
    const std::string_view day = text.substr(0, first);
    const std::string_view month = text.substr(first + 1, second - first - 1);
    const std::string_view year = text.substr(second + 1);
    if (!isDigits(day, 2) || !isDigits(month, 2) ||
        !(year.empty() || (isDigits(year, 4) && year.size() == 4)))
        return std::nullopt;
    DayMonth date{digitsValue(day), digitsValue(month), year.empty() ? 0 : digitsValue(year)};
    if (date.day < 1 || date.day > 31 || date.month < 1 || date.month > 12)
        return std::nullopt;
    return date;
}

bool isWeekday(std::string_view text)
{
    if (!text.empty() && text.back() == '.')
        text.remove_suffix(1);
    return text.size() >= 2 && text.size() <= 3 && isWord(text) && monthNumber(text) == 0;
}

// A date line: "[Sat Aug/15]", "Fri Aug/11 2023", "Sat Aug 16", "Thu Jan 1 2026", "[Fr 18.1.]".
std::optional<DayMonth> dateLine(std::string_view line)
{
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']')
        line = trimmedField(line.substr(1, line.size() - 2));
    std::vector<Token> t = tokens(line);
    std::size_t i = 0;
    if (t.size() >= 2 && isWeekday(t[0].text))
        i = 1;
    if (i >= t.size())
        return std::nullopt;
    DayMonth date;
    if (auto dotted = dottedDate(t[i].text)) {
        date = *dotted;
        ++i;
    } else {
        std::string_view monthText = t[i].text;
        std::string_view dayText;
        const std::size_t slash = monthText.find('/');
        if (slash != std::string_view::npos) {
            dayText = monthText.substr(slash + 1);
            monthText = monthText.substr(0, slash);
            ++i;
        } else if (i + 1 < t.size()) {
            dayText = t[i + 1].text;
            i += 2;
        } else {
            return std::nullopt;
        }
        date.month = monthNumber(monthText);
        if (date.month == 0 || !isDigits(dayText, 2))
            return std::nullopt;
        date.day = digitsValue(dayText);
        if (date.day < 1 || date.day > 31)
            return std::nullopt;
    }
    if (i < t.size() && date.year == 0 && isDigits(t[i].text, 4) && t[i].text.size() == 4) {
        date.year = digitsValue(t[i].text);
        ++i;
    }
    if (i != t.size())
        return std::nullopt;
    return date;
}

bool isTime(std::string_view text)
{
    const std::size_t at = text.find_first_of(".:");
    return at != std::string_view::npos && isDigits(text.substr(0, at), 2) && text.size() == at + 3 &&
           isDigits(text.substr(at + 1), 2);
}

bool scoreToken(std::string_view text, int& home, int& away)
{
    const std::size_t at = text.find_first_of("-:");
    if (at == std::string_view::npos || !isDigits(text.substr(0, at), 3) || !isDigits(text.substr(at + 1), 3))
        return false;
    home = digitsValue(text.substr(0, at));
    away = digitsValue(text.substr(at + 1));
    return true;
}

bool isSeparator(std::string_view text)
{
    return text == "v" || text == "vs" || text == "vs." || text == "-";
}

bool contains(std::string_view text, std::string_view part)
{
    std::string lower(text);
    for (char& ch : lower)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return lower.find(part) != std::string::npos;
}

// A note after a score: the half-time score "(1-0)", "[awd]", "awd.", "a.e.t." and the like.
bool isNote(std::string_view text)
{
    if (text.size() >= 2 &&
        ((text.front() == '(' && text.back() == ')') || (text.front() == '[' && text.back() == ']')))
        return true;
    for (std::string_view word :
         {"awd", "awd.", "abd", "abd.", "aet", "a.e.t.", "pen", "pen.", "n.v.", "i.e."})
        if (contains(text, word) && text.size() == word.size())
            return true;
    return false;
}

std::string joined(const std::vector<Token>& t, std::size_t first, std::size_t last)
{
    std::string text;
    for (std::size_t i = first; i < last; ++i) {
        if (i > first)
            text += ' ';
        text += t[i].text;
    }
    return text;
}

std::optional<int> seasonStartYear(std::string_view title)
{
    for (std::size_t i = 0; i + 4 <= title.size(); ++i) {
        if (isDigits(title.substr(i, 4)) && (i == 0 || title[i - 1] < '0' || title[i - 1] > '9') &&
            (i + 4 == title.size() || title[i + 4] < '0' || title[i + 4] > '9')) {
            const int year = digitsValue(title.substr(i, 4));
            if (year >= 1800 && year <= 2200)
                return year;
        }
    }
    return std::nullopt;
}

class FootballTxtReader {
public:
    ImportedSeasonResult read(std::string_view text)
    {
        text = withoutByteOrderMark(text);
        int number = 0;
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            ++number;
            if (!readLine(number, trimmedField(text.substr(start, end - start))))
                return std::move(result_);
            start = end + 1;
        }
        if (result_.season.matches.empty())
            return importFailure(lineName(number), "le fichier ne contient aucun match");
        result_.ok = true;
        return std::move(result_);
    }

private:
    ImportedSeasonResult result_;
    int matchday_ = 0;
    bool roundHeaders_ = false;
    int block_ = 0;
    DayMonth date_;
    bool dateSeen_ = false;
    int year_ = 0;

    bool fail(int number, std::string reason)
    {
        result_.where = lineName(number);
        result_.error = std::move(reason);
        return false;
    }

    void setDate(DayMonth date)
    {
        if (date.year != 0) {
            year_ = date.year;
        } else if (year_ != 0) {
            // The year is written only where it changes; a month far back means the new year.
            if (dateSeen_ && date_.month - date.month >= 6)
                ++year_;
            date.year = year_;
        }
        date_ = date;
        dateSeen_ = true;
    }

    bool readLine(int number, std::string_view line)
    {
        if (line.empty() || line.front() == '#')
            return true;
        if (line.front() == '=') {
            if (result_.season.title.empty()) {
                result_.season.title = std::string(trimmedField(line.substr(1)));
                if (auto year = seasonStartYear(result_.season.title); year && year_ == 0)
                    year_ = *year;
            }
            return true;
        }
        // Before the round headers: "Sat Oct 18" reads as a header too.
        if (auto date = dateLine(line)) {
            setDate(*date);
            if (!roundHeaders_) {
                // Without round headers every date starts a matchday.
                ++matchday_;
                ++block_;
            }
            return true;
        }
        if (auto round = roundHeader(line)) {
            if (*round < 1)
                return fail(number, "journée 0 : les journées sont numérotées à partir de 1");
            roundHeaders_ = true;
            matchday_ = *round;
            ++block_;
            return true;
        }
        return readMatch(number, line);
    }

    bool readMatch(int number, std::string_view line)
    {
        std::vector<Token> t = tokens(line);
        std::size_t first = 0;
        if (first < t.size() && t[first].text.back() == '.') {
            if (auto date = dottedDate(t[first].text)) {
                setDate(*date);
                ++first;
            }
        }
        if (first < t.size() && isTime(t[first].text))
            ++first;
        t.erase(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(first));
        if (!t.empty())
            t[0].gapBefore = 0;
        if (matchday_ == 0)
            return fail(number, "un match avant le premier en-tête de journée");

        ImportedMatch match;
        match.matchday = matchday_;
        match.block = block_;
        match.where = lineName(number);
        if (dateSeen_)
            match.date = importedDateText(date_.day, date_.month, date_.year);

        std::size_t separator = 0;
        std::size_t score = 0;
        int homeGoals = -1;
        int awayGoals = -1;
        for (std::size_t i = 1; i < t.size(); ++i) {
            if (separator == 0 && score == 0 && isSeparator(t[i].text))
                separator = i;
            else if (score == 0 && scoreToken(t[i].text, homeGoals, awayGoals))
                score = i;
        }

        std::size_t notesFrom = t.size();
        if (separator != 0) {
            match.home = joined(t, 0, separator);
            const std::size_t awayEnd = score != 0 ? score : t.size();
            match.away = joined(t, separator + 1, awayEnd);
            notesFrom = score != 0 ? score + 1 : t.size();
        } else if (score != 0) {
            std::size_t after = score + 1;
            while (after < t.size() && isNote(t[after].text))
                ++after;
            if (after < t.size()) {
                std::size_t end = t.size();
                while (end > after && isNote(t[end - 1].text))
                    --end;
                match.home = joined(t, 0, score);
                match.away = joined(t, after, end);
                notesFrom = end;
                for (std::size_t i = score + 1; i < after; ++i)
                    if (contains(t[i].text, "awd"))
                        match.forfeitSide = -1;
            } else {
                // "Home   Away   2:1": the names are told apart by two spaces or more.
                std::size_t split = 0;
                for (std::size_t i = 1; i < score && split == 0; ++i)
                    if (t[i].gapBefore >= 2)
                        split = i;
                if (split == 0)
                    return fail(number, "les deux équipes ne sont pas séparées par deux espaces");
                match.home = joined(t, 0, split);
                match.away = joined(t, split, score);
                notesFrom = score + 1;
            }
        } else {
            std::size_t split = 0;
            for (std::size_t i = 1; i < t.size(); ++i) {
                if (t[i].gapBefore >= 2) {
                    if (split != 0)
                        return fail(number, "ligne non reconnue : ni match, ni journée, ni date");
                    split = i;
                }
            }
            if (split == 0)
                return fail(number, "ligne non reconnue : ni match, ni journée, ni date");
            match.home = joined(t, 0, split);
            match.away = joined(t, split, t.size());
        }
        for (std::size_t i = notesFrom; i < t.size(); ++i) {
            if (!isNote(t[i].text))
                return fail(number, "« " + std::string(t[i].text) + " » inattendu après le match");
            if (contains(t[i].text, "awd"))
                match.forfeitSide = -1;
        }
        if (match.home.empty() || match.away.empty())
            return fail(number, "il manque une équipe");
        if (score != 0) {
            match.homeGoals = homeGoals;
            match.awayGoals = awayGoals;
        }
        if (match.forfeitSide == -1) {
            // An awarded match is a forfeit of the side that lost it.
            if (score == 0 || homeGoals == awayGoals)
                return fail(number, "un match attribué sans vainqueur");
            match.forfeitSide = homeGoals < awayGoals ? 1 : 2;
        }
        result_.season.matches.push_back(std::move(match));
        return true;
    }
};

} // namespace

ImportedSeasonResult readFootballTxt(std::string_view text)
{
    return FootballTxtReader().read(text);
}

bool looksLikeFootballTxt(std::string_view text)
{
    text = withoutByteOrderMark(text);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = trimmedField(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#')
            continue;
        return line.front() == '=' || dateLine(line).has_value() || roundHeader(line).has_value();
    }
    return false;
}

} // namespace scorivel
