/*
 * Turns the characters' line files into speech::Line entries, and spoken audio into lip-sync
 * tracks. CasinoCharacters gathers the characters from the game's tables, and ReadCharacterLines
 * resolves one character's file against those same tables to find each line's number in the
 * archive. ReadPronunciations fills the word table that Pronounce applies to a text.
 * MakeLipSyncTrack works on finished speech, using TicksOf for time and MouthCelOf for shapes.
 * Both readers report a bad line to stderr and carry on, so one run shows the faults of the whole
 * file.
 */
#include "tools/mkdata/lines/CharacterLines.h"

#include "shell/LipSyncTrack.h"
#include "shell/Shell.h"
#include "shell/SpeechSituations.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace mkdata::lines {

namespace {

// Mouth cels of the seated pictures.
enum : uint8_t {
    // These values are written into the track unchanged as its cel bytes, so renumbering them
    // changes the picture shown.
    MOUTH_SILENT = 0,
    MOUTH_LIPS_SHUT = 4,    // p b m
    MOUTH_LIP_ON_TEETH = 5, // f v
    MOUTH_TONGUE = 6,       // th, l
    MOUTH_WIDE = 7,         // ee, teeth: s z sh ch j
    MOUTH_OPEN = 8,         // ah
    MOUTH_ROUND = 9,        // oh
    MOUTH_PUCKER = 10,      // oo, w
    MOUTH_SLIGHT = 11,      // the other consonants and the short vowels
};

std::string Where(const fs::path& file, int line) {
    return file.string() + ":" + std::to_string(line);
}

// This table ends at a record with iId -1, while the situation tables below are bounded by a
// count. Keys match exactly, case included.
const AICharacterRecord* RecordByKey(const std::string& key) {
    const AICharacterRecord* table = GetAICharacterTable();
    for (int i = 0; table[i].iId != -1; ++i)
        if (key == table[i].szKey) return &table[i];
    return nullptr;
}

const SituationRecord* SituationByKey(const std::string& key) {
    const SituationRecord* table = GetSpeechSituations();
    for (int i = 0; i < NUM_SPEECH_SITUATIONS; ++i)
        if (key == table[i].szName) return &table[i];
    return nullptr;
}

// The addressee must equal iTarget exactly; ReadCharacterLines passes -1 for a line said to nobody
// in particular.
const SituationInstance* InstanceOf(int character, int situation, int addressee) {
    const SituationInstance* rows = GetSituationInstances();
    for (int i = 0; i < NUM_SITUATION_INSTANCES; ++i)
        if (rows[i].iCharacter == character && rows[i].iSituation == situation &&
            rows[i].iTarget == addressee)
            return &rows[i];
    return nullptr;
}

} // namespace

// Strips the marks, then judges by the first character left, case included: "aI2" becomes "aI" and
// gives MOUTH_OPEN, while "D" gives MOUTH_TONGUE but "d" falls through to MOUTH_SLIGHT.
uint8_t MouthCelOf(const std::string& phoneme) {
    // Stress and length marks go, and the digits of variants ("aI2"); the
    // vowel "0" stays where it stands first.
    std::string p;
    for (size_t i = 0; i < phoneme.size(); ++i) {
        const char c = phoneme[i];
        if (strchr("',%=:#", c) || (i > 0 && std::isdigit(static_cast<unsigned char>(c)))) continue;
        p += c;
    }
    // A name of marks alone, or one starting with an underscore, shows a closed, silent mouth. The
    // empty test comes first, so phoneme[0] is read only when there is a character.
    if (p.empty() || phoneme[0] == '_') return MOUTH_SILENT;
    const char c = p[0];
    // "tS" and "dZ" are compared whole, since their first letters alone would end at MOUTH_SLIGHT.
    if (p == "tS" || p == "dZ" || c == 's' || c == 'z' || c == 'S' || c == 'Z') return MOUTH_WIDE;
    if (c == 'p' || c == 'b' || c == 'm') return MOUTH_LIPS_SHUT;
    if (c == 'f' || c == 'v') return MOUTH_LIP_ON_TEETH;
    if (c == 'T' || c == 'D' || c == 'l' || c == 'L') return MOUTH_TONGUE;
    if (c == 'w' || c == 'W' || c == 'u' || c == 'U') return MOUTH_PUCKER;
    if (c == '0' || c == 'O' || c == 'o') return MOUTH_ROUND;
    if (c == 'a' || c == 'A' || c == 'V' || c == '&') return MOUTH_OPEN;
    if (c == 'i' || c == 'I' || c == 'e' || c == 'E' || c == 'j') return MOUTH_WIDE;
    return MOUTH_SLIGHT;
}

// Converts samples to ticks of 1/60 second, rounding to the nearest by adding half a tick before
// the integer division. 1000 samples at rate 22050 are 2.72 ticks: (120000 + 22050) / 44100 gives
// 3.
int64_t TicksOf(int64_t samples, int rate) {
    if (rate <= 0 || samples <= 0) return 0;
    return (samples * 60 * 2 + rate) / (2 * int64_t(rate));
}

// Builds pairs of bytes, a cel and the ticks it is held. Speech without samples, or with a rate of
// 0, has length 0 and gives an empty track.
std::vector<uint8_t> MakeLipSyncTrack(const speech::Spoken& spoken) {
    const int64_t total = int64_t(spoken.samples.size());
    const int64_t length = TicksOf(total, spoken.rate);
    // Where each mouth shape starts, in ticks; silence until the first phoneme.
    std::vector<std::pair<int64_t, uint8_t>> starts{{0, MOUTH_SILENT}};
    for (const speech::Phoneme& p : spoken.phonemes)
        starts.push_back(
            {std::clamp<int64_t>(TicksOf(p.sample, spoken.rate), 0, length), MouthCelOf(p.name)});
    // The sort must be stable: of several shapes starting on the same tick, the last one spoken is
    // kept, because those before it get zero ticks and are dropped below. That is also how the
    // opening silence gives way to a phoneme at tick 0.
    std::stable_sort(starts.begin(), starts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Holds between the rounded starts: the rounding is carried, the sum is the length.
    std::vector<std::pair<uint8_t, int64_t>> holds;
    for (size_t i = 0; i < starts.size(); ++i) {
        const int64_t end = i + 1 < starts.size() ? starts[i + 1].first : length;
        const int64_t ticks = end - starts[i].first;
        if (ticks <= 0) continue;
        if (!holds.empty() && holds.back().first == starts[i].second)
            holds.back().second += ticks;
        else
            holds.push_back({starts[i].second, ticks});
    }
    // A track has at most 512 pairs: the shortest holds go into the hold before them.
    auto pairsOf = [](const std::vector<std::pair<uint8_t, int64_t>>& h) {
        // Counts pairs after splitting, as one pair holds at most 255 ticks: a hold of 255 needs
        // one pair, 256 needs two.
        size_t n = 0;
        for (const auto& x : h)
            n += size_t((x.second + 254) / 255);
        return n;
    };
    // Each pass removes at least one hold and moves its ticks to a neighbour, so the loop ends and
    // the total time is unchanged. The first hold is never chosen, having none before it.
    while (holds.size() > 1 && pairsOf(holds) > size_t(LIP_SYNC_TRACK_PAIRS)) {
        size_t shortest = 1;
        for (size_t i = 2; i < holds.size(); ++i)
            if (holds[i].second < holds[shortest].second) shortest = i;
        holds[shortest - 1].second += holds[shortest].second;
        holds.erase(holds.begin() + long(shortest));
        // Removing a hold can bring two equal cels together: 8, 4, 8 without the 4 becomes 8, 8,
        // which is joined into one hold and may save another pair.
        for (size_t i = 1; i < holds.size();)
            if (holds[i].first == holds[i - 1].first) {
                holds[i - 1].second += holds[i].second;
                holds.erase(holds.begin() + long(i));
            } else {
                ++i;
            }
    }
    std::vector<uint8_t> out;
    // Long holds are split here: 600 ticks become pairs of 255, 255 and 90. The size test still
    // matters when a single hold is left that alone needs too many pairs.
    for (auto [cel, ticks] : holds)
        while (ticks > 0 && out.size() < size_t(LIP_SYNC_TRACK_BYTES)) {
            const int64_t part = std::min<int64_t>(ticks, 255);
            out.push_back(cel);
            out.push_back(uint8_t(part));
            ticks -= part;
        }
    return out;
}

std::vector<CharacterLines> CasinoCharacters() {
    std::vector<CharacterLines> all;
    const AICharacterRecord* table = GetAICharacterTable();
    const SituationInstance* rows = GetSituationInstances();
    const SituationRecord* situations = GetSpeechSituations();
    for (int i = 0; table[i].iId != -1; ++i) {
        const int id = table[i].iId;
        // A negative prefix leaves the character out of the list.
        if (GetSpeechLinePrefix(id) < 0) continue;
        CharacterLines c;
        c.character = id;
        c.key = table[i].szKey;
        c.archive = std::string(table[i].szName) + ".prf";
        for (char ch : c.key)
            c.voice += char(std::tolower(static_cast<unsigned char>(ch)));
        for (int r = 0; r < NUM_SITUATION_INSTANCES; ++r) {
            if (rows[r].iCharacter != id) continue;
            // The situation's line count is added once per instance row, so a situation of 4 lines
            // with rows for two addressees adds 8.
            for (int s = 0; s < NUM_SPEECH_SITUATIONS; ++s)
                if (situations[s].iId == rows[r].iSituation) c.possible += situations[s].iLineCount;
        }
        all.push_back(c);
    }
    return all;
}

// Returns false if any line was bad, yet the good lines are still appended to out and counted in
// who.given. out is not cleared, so one list can collect several characters.
bool ReadCharacterLines(const fs::path& file, CharacterLines& who, std::vector<speech::Line>& out) {
    who.given = 0;
    std::ifstream in(file);
    if (!in) return true; // no lines yet
    bool ok = true;
    std::map<int32_t, std::string> seen;
    int n = 0;
    for (std::string text; std::getline(in, text);) {
        ++n;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        const size_t start = text.find_first_not_of(" \t");
        if (start == std::string::npos || text[start] == '#') continue;
        std::istringstream words(text);
        std::string key, addressee, index;
        // The index is read as a word, so that trailing characters can be noticed: "3x" leaves
        // strtol's end at the x and is refused.
        words >> key >> addressee >> index;
        std::string rest;
        std::getline(words, rest);
        const size_t b = rest.find_first_not_of(" \t");
        rest = b == std::string::npos ? "" : rest.substr(b);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t'))
            rest.pop_back();
        const std::string where = Where(file, n);
        auto fail = [&](const std::string& why) {
            fprintf(stderr, "%s: %s\n", where.c_str(), why.c_str());
            ok = false;
        };
        char* end = nullptr;
        const long i = strtol(index.c_str(), &end, 10);
        // The test for an empty index is needed besides *end, since strtol on an empty string
        // stops at the terminator and returns 0.
        if (key.empty() || addressee.empty() || index.empty() || *end || rest.empty()) {
            fail("expected <SITUATION_KEY> <addressee or -> <index> <text>");
            continue;
        }
        const SituationRecord* s = SituationByKey(key);
        if (!s) {
            fail("no situation \"" + key + "\"");
            continue;
        }
        int target = -1;
        if (addressee != "-") {
            const AICharacterRecord* r = RecordByKey(addressee);
            if (!r) {
                fail("no character \"" + addressee + "\"");
                continue;
            }
            target = r->iId;
        }
        // The situation and addressee may both exist without this character having a row for the
        // pair; the row is needed for its first line number.
        const SituationInstance* row = InstanceOf(who.character, s->iId, target);
        if (!row) {
            fail(who.key + " has no lines for " + key + (target == -1 ? "" : " said to " + addressee));
            continue;
        }
        // Checked while i is still a long, so the narrowing to int32_t further down cannot change
        // the value.
        if (i < 0 || i >= s->iLineCount) {
            fail(key + " has lines 0 to " + std::to_string(s->iLineCount - 1) + ", not " + index);
            continue;
        }
        bool plain = true;
        // Works on bytes, so every non-ASCII UTF-8 character is refused, as is a tab inside the
        // text.
        for (unsigned char ch : rest)
            plain = plain && ch >= 32 && ch <= 126;
        if (!plain) {
            fail("the text may hold only plain printable characters");
            continue;
        }
        const int32_t number = row->iFirstLine + int32_t(i);
        // emplace leaves an existing entry alone, so on a duplicate it->second still tells where
        // the first one stands, and the first one is kept.
        auto [it, fresh] = seen.emplace(number, where);
        if (!fresh) {
            fail(key + " " + addressee + " " + index + " is already given at " + it->second);
            continue;
        }
        speech::Line line;
        line.where = where;
        line.archive = who.archive;
        line.number = number;
        line.voice = who.voice;
        line.text = rest;
        line.lipSync = true;
        out.push_back(line);
        ++who.given;
    }
    return ok;
}

// A missing file counts as success with an empty table, and Pronounce then returns its text
// unchanged.
bool ReadPronunciations(const fs::path& file, std::map<std::string, std::string>& table) {
    table.clear();
    std::ifstream in(file);
    if (!in) return true;
    bool ok = true;
    int n = 0;
    for (std::string text; std::getline(in, text);) {
        ++n;
        if (!text.empty() && text.back() == '\r') text.pop_back();
        // Without "[[" the second find gives npos, which is larger than any position, so the line
        // is cut at the #. Once "[[" stands before the first #, the line is kept whole.
        const size_t hash = text.find('#');
        // A "#" inside phonemes ([[...]]) belongs to them.
        if (hash != std::string::npos && text.find("[[") > hash) text.resize(hash);
        std::istringstream words(text);
        std::string word, spoken;
        if (!(words >> word)) continue;
        std::getline(words, spoken);
        const size_t b = spoken.find_first_not_of(" \t");
        spoken = b == std::string::npos ? "" : spoken.substr(b);
        while (!spoken.empty() && (spoken.back() == ' ' || spoken.back() == '\t'))
            spoken.pop_back();
        if (spoken.empty()) {
            fprintf(stderr, "%s: expected <word> <spoken form>\n", Where(file, n).c_str());
            ok = false;
        } else if (!table.emplace(word, spoken).second) {
            // The first spoken form stays in the table; the repeated one only makes the result
            // false.
            fprintf(stderr, "%s: \"%s\" is given twice\n", Where(file, n).c_str(), word.c_str());
            ok = false;
        }
    }
    return ok;
}

// Replaces whole runs of letters, matched with their case, and copies everything else as it
// stands. "don't" is looked up as "don" and "t", so an entry containing an apostrophe or digit is
// never found. A replacement is not searched again, so entries cannot feed each other.
std::string Pronounce(const std::string& text, const std::map<std::string, std::string>& table) {
    if (table.empty()) return text;
    auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    std::string out;
    for (size_t i = 0; i < text.size();) {
        if (!letter(text[i])) {
            out += text[i++];
            continue;
        }
        size_t end = i;
        while (end < text.size() && letter(text[end]))
            ++end;
        const std::string word = text.substr(i, end - i);
        auto it = table.find(word);
        out += it == table.end() ? word : it->second;
        i = end;
    }
    return out;
}

} // namespace mkdata::lines
