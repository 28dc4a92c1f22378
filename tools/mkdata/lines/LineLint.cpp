/*
 * Checks the casino characters' line files against the situation and instance tables and gathers
 * figures for each character. The pass for a character reads its file, looks for missing line
 * numbers, then tests the lines for length, spoken time and repeated words. Two maps find the
 * repeats: one starts empty for each character, the other lasts the whole run and is keyed by
 * situation and words. A fault goes to stderr and turns the result false, but the pass goes on, so
 * one run can name many.
 */
#include "tools/mkdata/lines/LineLint.h"

#include "shell/Shell.h"
#include "shell/SpeechSituations.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>

namespace mkdata::lines {

namespace {

// Walks the character table up to its closing record, whose iId is -1. An id that is not there
// gives "?", so the message can still be printed.
const char* KeyOf(int id) {
    const AICharacterRecord* table = GetAICharacterTable();
    for (int i = 0; table[i].iId != -1; ++i)
        if (table[i].iId == id) return table[i].szKey;
    return "?";
}

// The first speaker of some words in a situation. `line` points into the lists LintCharacterLines
// keeps, so a Said must not outlive them.
struct Said {
    const speech::Line* line;
    std::string situation; // its key
    std::string name;      // the speaker's name
};

} // namespace

std::string LintKey(const std::string& text) {
    std::string key;
    bool space = false;
    for (unsigned char c : text) {
        if (std::isalnum(c)) {
            if (space && !key.empty()) key += ' ';
            key += char(std::tolower(c));
            space = false;
        } else if (c == ' ' || c == '-') {
            space = true;
        }
    }
    return key;
}

bool LintCharacterLines(const fs::path& speech, const SpokenSeconds& seconds, const LintLimits& limits,
                        std::vector<LintFigures>& figures) {
    bool ok = true;
    figures.clear();
    const SituationRecord* situations = GetSpeechSituations();
    const SituationInstance* rows = GetSituationInstances();
    std::map<int32_t, const SituationRecord*> byId;
    for (int s = 0; s < NUM_SPEECH_SITUATIONS; ++s)
        byId[situations[s].iId] = &situations[s];
    // What every character says in each situation, for the check across characters.
    std::map<std::pair<std::string, std::string>, Said> bySituation;
    // Holds the lines of the characters already checked until the function returns, because
    // bySituation keeps pointers to them.
    std::vector<std::vector<speech::Line>> all;
    all.reserve(8);
    for (CharacterLines& c : CasinoCharacters()) {
        const fs::path file = speech / (c.voice + ".txt");
        all.emplace_back();
        std::vector<speech::Line>& lines = all.back();
        if (!ReadCharacterLines(file, c, lines)) ok = false;
        LintFigures f;
        // Drops the four characters of the extension: "Barb.prf" gives "Barb".
        f.name = c.archive.substr(0, c.archive.size() - 4);
        f.given = c.given;
        f.possible = c.possible;
        // Every line of every instance is there.
        std::set<int32_t> numbers;
        for (const speech::Line& l : lines)
            numbers.insert(l.number);
        for (int r = 0; r < NUM_SITUATION_INSTANCES; ++r) {
            // The count test comes before the lookup below, since operator[] would add a null
            // record for an unknown situation.
            if (rows[r].iCharacter != c.character || !byId.count(rows[r].iSituation)) continue;
            const SituationRecord* s = byId[rows[r].iSituation];
            // An instance owns iLineCount numbers in a row: with iFirstLine 500 and 3 lines, 500,
            // 501 and 502 must be there.
            for (int i = 0; i < s->iLineCount; ++i)
                if (!numbers.count(rows[r].iFirstLine + i)) {
                    fprintf(stderr, "%s: %s %s %d is missing\n", file.c_str(), s->szName,
                            rows[r].iTarget == -1 ? "-" : KeyOf(rows[r].iTarget), i);
                    ok = false;
                }
        }
        std::map<std::string, const speech::Line*> texts;
        std::vector<double> lengths;
        for (const speech::Line& l : lines) {
            // The last two digits are dropped and so is everything from the seventh digit up:
            // 13120305 gives 120305, then 1203. If 1203 is no situation, the loop below steps down
            // to the nearest id that is one, but not below 1000.
            const int32_t situation = (l.number % 1000000) / 100;
            // A line said to another character sits in its addressee's block after the situation.
            const SituationRecord* s = nullptr;
            for (int32_t id = situation; id >= 1000 && !s; --id)
                if (byId.count(id)) s = byId[id];
            const std::string key = s ? s->szName : "?";
            if (l.text.size() > limits.maxCharacters) {
                fprintf(stderr, "%s: the line has %zu characters; at most %zu\n", l.where.c_str(),
                        l.text.size(), limits.maxCharacters);
                ok = false;
            }
            if (l.text.size() > f.longestText.size()) f.longestText = l.text;
            // Without a `seconds` function the line counts as not spoken, which is a fault.
            const double spoken = seconds ? seconds(l.archive, l.number) : -1;
            if (spoken < 0) {
                fprintf(stderr, "%s: the line was not spoken\n", l.where.c_str());
                ok = false;
            } else {
                lengths.push_back(spoken);
                f.longestSeconds = std::max(f.longestSeconds, spoken);
                if (spoken > limits.maxSeconds) {
                    fprintf(stderr, "%s: the line lasts %.2f seconds spoken; at most %.1f\n", l.where.c_str(),
                            spoken, limits.maxSeconds);
                    ok = false;
                }
            }
            const std::string words = LintKey(l.text);
            auto [same, fresh] = texts.emplace(words, &l);
            if (!fresh) {
                fprintf(stderr, "%s: %s says this already at %s\n", l.where.c_str(), f.name.c_str(),
                        same->second->where.c_str());
                ok = false;
            }
            // emplace keeps the first speaker. A repeat by the same character was reported just
            // above, so only another name counts here.
            auto [other, first] = bySituation.emplace(std::pair{key, words}, Said{&l, key, f.name});
            if (!first && other->second.name != f.name) {
                fprintf(stderr, "%s: %s says this in %s too, at %s\n", l.where.c_str(),
                        other->second.name.c_str(), key.c_str(), other->second.line->where.c_str());
                ok = false;
            }
        }
        if (!lengths.empty()) {
            std::sort(lengths.begin(), lengths.end());
            // An even count has two middle values: of four sorted lengths, those at 1 and 2 are
            // averaged.
            f.medianSeconds = lengths.size() % 2
                                  ? lengths[lengths.size() / 2]
                                  : (lengths[lengths.size() / 2 - 1] + lengths[lengths.size() / 2]) / 2;
        }
        figures.push_back(f);
    }
    return ok;
}

} // namespace mkdata::lines
