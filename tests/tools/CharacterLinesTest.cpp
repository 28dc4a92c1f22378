// The characters' lines in mkdata: the lip-sync track made from phoneme
// timings (worked out by hand in ticks of 367.5 samples at 22,050 Hz), the
// mouth of each phoneme, and the line files with the mistakes that stop the
// build, named by file and line.
#include "tools/mkdata/lines/CharacterLines.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/RunTool.h"
#include "tools/mkdata/lines/LineLint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using mkdata::lines::CharacterLines;
using mkdata::speech::Line;
using mkdata::speech::Spoken;

// Two ticks of 60 a second, in samples at 22,050 Hz.
constexpr int64_t TWO_TICKS = 735;

// Builds speech without a synthesizer. The samples are silence, so a track made from it can depend
// only on the length and on the phonemes' start positions, which are given in samples.
Spoken Said(int64_t samples, std::vector<std::pair<std::string, int64_t>> phonemes) {
    Spoken s;
    s.rate = 22050;
    s.samples.assign(size_t(samples), 0);
    for (auto& [name, at] : phonemes)
        s.phonemes.push_back({name, at});
    return s;
}

// A track is a run of byte pairs, mouth cel then ticks: the bytes 8, 255, 8, 90 become (8, 255)
// and (8, 90). An odd byte at the end would be dropped without notice.
std::vector<std::pair<int, int>> PairsOf(const std::vector<uint8_t>& bytes) {
    std::vector<std::pair<int, int>> out;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        out.push_back({bytes[i], bytes[i + 1]});
    return out;
}

// Answers a copy the caller may change. An unknown id gives an empty CharacterLines rather than a
// failure.
CharacterLines Who(int id) {
    for (CharacterLines c : mkdata::lines::CasinoCharacters())
        if (c.character == id) return c;
    return {};
}

} // namespace

TEST(CharacterLines, MouthsOfThePhonemes) {
    // The phoneme spelled "0" is a vowel with a mouth of its own, not silence; the pauses "_" and
    // "_:" and an empty name are what give cel 0.
    struct Case {
        const char* phoneme;
        int cel;
    } cases[] = {{"p", 4},  {"b", 4},  {"m", 4},  {"f", 5},   {"v", 5},  {"T", 6},  {"D", 6},   {"l", 6},
                 {"i:", 7}, {"I", 7},  {"s", 7},  {"tS", 7},  {"dZ", 7}, {"a", 8},  {"aI2", 8}, {"V", 8},
                 {"0", 9},  {"O:", 9}, {"oU", 9}, {"u:", 10}, {"U", 10}, {"w", 10}, {"n", 11},  {"@", 11},
                 {"k", 11}, {"r", 11}, {"_", 0},  {"_:", 0},  {"", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(mkdata::lines::MouthCelOf(c.phoneme), c.cel) << c.phoneme;
}

TEST(CharacterLines, TracksFromPhonemeTimings) {
    struct Case {
        const char* what;
        Spoken spoken;
        // Cel and ticks. Start positions are rounded, not lengths: in the rounding case the
        // lengths 550, 550 and 400 samples would each round to 1 tick and lose one of the 4, while
        // the rounded positions 0, 1, 3 and 4 keep the total right.
        std::vector<std::pair<int, int>> pairs;
    } cases[] = {
        // One second, 60 ticks: h 0-10, E 10-20, l 20-30, oU 30-50, a pause to the end.
        {"a word and a pause",
         Said(22050, {{"h", 0}, {"E", 3675}, {"l", 7350}, {"oU", 11025}, {"_:", 18375}}),
         {{11, 10}, {7, 10}, {6, 10}, {9, 20}, {0, 10}}},
        // Silent until the first phoneme at 6 ticks.
        {"silence first", Said(22050, {{"m", 2205}}), {{0, 6}, {4, 54}}},
        // Starts at 1.497 and 2.993 ticks round to 1 and 3, the end at 4.08 to 4: holds 1, 2, 1.
        {"rounding carried", Said(1500, {{"p", 0}, {"a", 550}, {"t", 1100}}), {{4, 1}, {8, 2}, {11, 1}}},
        {"equal neighbours merged", Said(7350, {{"s", 0}, {"z", 3675}}), {{7, 20}}},
        // Ten seconds of one vowel: 600 ticks in holds of at most 255.
        {"long holds split", Said(220500, {{"a", 0}}), {{8, 255}, {8, 255}, {8, 90}}},
        {"two at one place", Said(7350, {{"k", 0}, {"_:", 3675}, {"I", 3675}}), {{11, 10}, {7, 10}}},
        {"no phonemes", Said(22050, {}), {{0, 60}}},
        {"no sound", Said(0, {{"a", 0}}), {}},
        // A phoneme past the end of the samples counts from the end.
        {"beyond the end", Said(3675, {{"m", 0}, {"a", 9000}}), {{4, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Where two phonemes share a position, the first has no length and leaves no pair. Where
        // there are no samples the track is empty, even if a phoneme is given.
        EXPECT_EQ(PairsOf(mkdata::lines::MakeLipSyncTrack(c.spoken)), c.pairs);
    }
    // A thousand phonemes two ticks apart: at most 512 pairs, still as long as the sound.
    std::vector<std::pair<std::string, int64_t>> many;
    // The two vowel and consonant mouths, 8 and 4, alternate so that no neighbours can merge:
    // without a limit this would make 1000 pairs. The last phoneme starts at tick 1998 of 2040.
    for (int i = 0; i < 1000; ++i)
        many.push_back({i % 2 ? "a" : "p", int64_t(i) * TWO_TICKS});
    const Spoken s = Said(22050 * 34, many);
    const auto pairs = PairsOf(mkdata::lines::MakeLipSyncTrack(s));
    EXPECT_LE(pairs.size(), 512u);
    int sum = 0;
    for (auto [cel, ticks] : pairs)
        sum += ticks;
    // Keeping to the limit must not shorten the track, or the mouth would stop before the sound:
    // 34 seconds are 2040 ticks.
    EXPECT_EQ(sum, 34 * 60);
}

TEST(CharacterLines, LineFilesAndTheirMistakes) {
    zeltest::TempDir dir;
    // Writes the text over the same lines.txt each time and starts from a fresh character, so that
    // the count of one case does not reach the next. The character is handed back because reading
    // fills in its count of given lines.
    auto read = [&](const std::string& text, int id, std::vector<Line>& lines, CharacterLines& who) {
        const fs::path file = dir / "lines.txt";
        zeltest::WriteFileBytes(file, std::vector<unsigned char>(text.begin(), text.end()));
        who = Who(id);
        return mkdata::lines::ReadCharacterLines(file, who, lines);
    };
    // Good lines: numbered from the instance's first line.
    {
        std::vector<Line> lines;
        CharacterLines barb;
        ASSERT_TRUE(read("# Barb\n\nGENERIC_I_WIN  -  0  Oh, I won!\n"
                         "CTC_GOOD_FOR_CHARACTER  DEREK  1  Nice one, Derek.\n",
                         13, lines, barb));
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(barb.given, 2);
        EXPECT_EQ(barb.possible, 840);
        // Made up like the number below: 11000000 + 1004 * 100 + 0, where the last two digits are
        // the index of the line within its block.
        EXPECT_EQ(lines[0].number, 11100400);
        EXPECT_EQ(lines[0].text, "Oh, I won!");
        EXPECT_EQ(lines[0].voice, "barb");
        EXPECT_EQ(lines[0].archive, "Barb.prf");
        EXPECT_TRUE(lines[0].lipSync);
        // Barb to Derek: block 4 after the situation.
        EXPECT_EQ(lines[1].number, 11000000 + (1045 + 4) * 100 + 1);
        // Not every character has 840 lines. This one has none for some addressees, and one such
        // pair is tried below.
        EXPECT_EQ(Who(19).possible, 836);
    }
    struct Case {
        const char* what;
        int id;
        const char* text;
        const char* expected; // in the error output
    } cases[] = {
        {"a line given twice", 13, "GENERIC_I_WIN - 0 One.\n\nGENERIC_I_WIN - 0 Two.\n", "lines.txt:3"},
        {"no such situation", 13, "GENERIC_I_LOSE - 0 Oh.\n", "no situation \"GENERIC_I_LOSE\""},
        {"an index beyond the lines", 13, "GENERIC_I_WIN - 5 Oh.\n", "lines 0 to 4, not 5"},
        {"a negative index", 13, "GENERIC_I_WIN - -1 Oh.\n", "not -1"},
        {"no such character", 13, "CTC_GOOD_FOR_CHARACTER BOB 0 Hi, Bob.\n", "no character \"BOB\""},
        {"an addressee where none is", 13, "GENERIC_I_WIN DEREK 0 Hi.\n",
         "no lines for GENERIC_I_WIN said to DEREK"},
        {"said to itself", 13, "CTC_GOOD_FOR_CHARACTER BARB 0 Me!\n", "said to BARB"},
        {"a pair without lines", 19, "CTC_BAD_FOR_CHARACTER EDDIE 0 Oh, Eddie.\n", "said to EDDIE"},
        {"an index that is no number", 13, "GENERIC_I_WIN - one Oh.\n", "lines.txt:1: expected"},
        {"no text", 13, "GENERIC_I_WIN - 0\n", "lines.txt:1: expected"},
        {"only a key", 13, "GENERIC_I_WIN\n", "lines.txt:1: expected"},
        {"a character that is not plain", 13, "GENERIC_I_WIN - 0 Caf\xc3\xa9!\n", "plain printable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Line> lines;
        CharacterLines who;
        // Nothing between the start and the end of the capture may leave the test early, so the
        // check in between is an EXPECT: an ASSERT would return with stderr still captured.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(read(c.text, c.id, lines, who));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.expected), std::string::npos) << err;
    }
    // No file yet: no lines, and no mistake.
    CharacterLines kelly = Who(16);
    std::vector<Line> none;
    EXPECT_TRUE(mkdata::lines::ReadCharacterLines(dir / "kelly.txt", kelly, none));
    EXPECT_EQ(kelly.given, 0);
}

TEST(CharacterLines, TheSpeechStepStopsOnAMistakeAndCountsEachCharactersLines) {
    zeltest::TempDir dir;
    fs::create_directories(dir / "data" / "speech");
    // Writes one file into the source tree the tool is pointed at; a second call with the same
    // name replaces it.
    auto source = [&](const std::string& name, const std::string& text) {
        zeltest::WriteFileBytes(dir / "data" / "speech" / name,
                                std::vector<unsigned char>(text.begin(), text.end()));
    };
    // Runs the real mkdata program with only its speech step, so the exit status and both output
    // streams are those a build would see.
    auto run = [&] {
        return zeltest::RunTool(
            ZEL_MKDATA_TOOL,
            {"--source", (dir / "data").string(), "--out", (dir / "out").string(), "--only", "speech"},
            dir.Path());
    };
    // One voice and an almost empty dealers file are enough for the step. The other characters
    // have no line file, which counts as no lines and not as a mistake.
    source("voices.txt", "barb en-us+f2 pitch=60\n");
    source("dealers.txt", "archive dealers.prf\n");
    source("barb.txt", "# Barb\nGENERIC_I_WIN - 0 Oh!\nGENERIC_I_WIN - 1 Me!\nGENERIC_I_WIN - 0 Again.\n");
    zeltest::ToolResult r = run();
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.err.find("barb.txt:4"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("already given at"), std::string::npos) << r.err;
    // The second run uses the same output folder, so whatever the failed run left there must not
    // get in its way.
    source("barb.txt", "# Barb\nGENERIC_I_WIN - 0 Oh!\nGENERIC_I_WIN - 1 Me!\n");
    r = run();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Barb has 2 of its 840 lines"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Kelly has 0 of its 840 lines"), std::string::npos) << r.out;
    // Indexes 0 and 1 give the numbers 11100400 and 11100401, and each has to leave two files,
    // .CMP and .CDS, the second being the mouth track.
    const fs::path staged = zeltest::StagingDir(dir / "out") / "Barb.prf";
    for (const char* file : {"11100400.CMP", "11100400.CDS", "11100401.CMP", "11100401.CDS"})
        EXPECT_TRUE(fs::exists(staged / file)) << file;
}

namespace {

// Spoken lengths read from the built lines' tracks, as the data build's check reads them.
double BuiltSeconds(const std::string& archive, int32_t number) {
    const std::vector<unsigned char> track =
        zeltest::ReadFileBytes(zeltest::StagingDir() / archive / (std::to_string(number) + ".CDS"));
    // A negative length marks a line without a built track, which a sum of 0 could not be told
    // from a track of no length.
    if (track.empty()) return -1;
    int ticks = 0;
    // Starts at 1 and steps by 2 to add only the ticks of each pair. A track of 255 and 90 ticks
    // is 345 / 60 = 5.75 seconds.
    for (size_t i = 1; i < track.size(); i += 2)
        ticks += track[i];
    return ticks / 60.0;
}

// A copy of the real line files in which one file has one line changed (or,
// with an empty replacement, dropped) and perhaps one added.
struct LineFiles {
    // Each LineFiles has a folder of its own, so a changed line never reaches the source tree or
    // the next case.
    zeltest::TempDir dir;
    LineFiles() {
        // The folder must hold plain files only, since copy_file throws when it is given a
        // directory.
        for (const auto& e : fs::directory_iterator(zeltest::SourceDir() / "data" / "speech"))
            fs::copy_file(e.path(), dir / e.path().filename().string());
    }
    // Replaces the first line starting with `start` in <who>.txt; answers its line number.
    int Change(const std::string& who, const std::string& start, const std::string& replacement,
               const std::string& added = "") {
        const fs::path file = dir / (who + ".txt");
        std::vector<unsigned char> bytes = zeltest::ReadFileBytes(file);
        std::string text(bytes.begin(), bytes.end()), out;
        std::istringstream in(text);
        int n = 0, at = 0;
        for (std::string line; std::getline(in, line);) {
            ++n;
            // `at` is 0 until the first match, so later lines with the same start are kept as they
            // are.
            if (!at && line.rfind(start, 0) == 0) {
                at = n;
                // An empty replacement writes nothing, and the lines after it move up by one.
                if (!replacement.empty()) out += replacement + "\n";
            } else {
                out += line + "\n";
            }
        }
        out += added;
        zeltest::WriteFileBytes(file, std::vector<unsigned char>(out.begin(), out.end()));
        // 0 means no line matched, and callers must check for it. Otherwise the number also holds
        // in the changed file, because the lines before it keep their places.
        return at;
    }
    std::string Lint(bool& ok, std::vector<mkdata::lines::LintFigures>& figures) {
        testing::internal::CaptureStderr();
        // The texts come from the changed copy but the lengths from the lines already built, so a
        // changed text is still measured by its old sound. The data must have been built before.
        ok = mkdata::lines::LintCharacterLines(dir.Path(), &BuiltSeconds, {}, figures);
        return testing::internal::GetCapturedStderr();
    }
};

} // namespace

TEST(CharacterLines, TheCheckPassesOverEveryBuiltLineAndNamesEachFault) {
    std::vector<mkdata::lines::LintFigures> figures;
    {
        LineFiles files;
        bool ok = false;
        const std::string err = files.Lint(ok, figures);
        EXPECT_TRUE(ok) << err;
        // One set of figures for each character.
        ASSERT_EQ(figures.size(), 8u);
        int lines = 0;
        for (const auto& f : figures) {
            SCOPED_TRACE(f.name);
            // The real files must be complete: each line a character can say has been written.
            EXPECT_EQ(f.given, f.possible);
            EXPECT_GT(f.medianSeconds, 0.5);
            EXPECT_LE(f.longestSeconds, 4.0);
            lines += f.given;
        }
        // Seven characters with 840 lines and one with 836: 5880 + 836 = 6716.
        EXPECT_EQ(lines, 6716);
    }
    // `start` has to match the real files to the last blank of their columns. `named` is false
    // where the changed line need not be the one reported: a dropped line has no number, and of a
    // doubled line it is the copy added at the end that is at fault.
    struct Case {
        const char* what;
        const char* who;
        const char* start;       // the line changed
        const char* replacement; // empty: dropped
        const char* added;
        const char* expected; // after "<file>:<line>: " where a line is named
        bool named;           // the changed line's number is in the message
    } cases[] = {
        {"a missing line", "kelly", "POKER_I_CHECK                            -  2", "", "",
         "POKER_I_CHECK - 2 is missing", false},
        {"a doubled line", "eddie", "CRAPS_I_AM_GOING_TO_ROLL                 -  1",
         "CRAPS_I_AM_GOING_TO_ROLL - 1 Dice, pal.", "CRAPS_I_AM_GOING_TO_ROLL - 1 Twice.\n",
         "already given at", false},
        {"a line too long", "nigel", "POKER_I_OPEN                             -  0",
         "POKER_I_OPEN - 0 I shall open the betting, if nobody minds, and with the greatest pleasure.", "",
         "characters; at most 64", true},
        {"a line outside Windows-1252", "barb", "POKER_I_CHECK                            -  0",
         "POKER_I_CHECK - 0 Check, \xe4\xb8\xad dear.", "", "plain printable", true},
        {"the same text twice in one mouth", "marcus", "POKER_I_CHECK                            -  0",
         "POKER_I_CHECK - 0 Order up.", "", "Marcus says this already at", false},
        {"another character's words", "derek", "ROULETTE_I_BET_RED                       -  0",
         "ROULETTE_I_BET_RED - 0 Red, like my cardigan. No, lilac!", "",
         "Barb says this in ROULETTE_I_BET_RED", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LineFiles files;
        int at = files.Change(c.who, c.start, c.replacement, c.added);
        // Fails when the real files no longer hold the line a case wants to change; without this
        // the check would run on files without the fault.
        ASSERT_GT(at, 0);
        // Starts as true, so that the false expected below can only come from the check itself.
        bool ok = true;
        const std::string err = files.Lint(ok, figures);
        EXPECT_FALSE(ok);
        EXPECT_NE(err.find(c.expected), std::string::npos) << err;
        EXPECT_NE(err.find(std::string(c.who) + ".txt"), std::string::npos) << err;
        if (c.named) {
            EXPECT_NE(err.find(c.who + std::string(".txt:") + std::to_string(at) + ":"), std::string::npos)
                << err;
        }
    }
}

TEST(CharacterLines, NamesAreSaidAsThePronunciationTableSpellsThem) {
    zeltest::TempDir dir;
    // Three entries among a comment, a blank line and a remark after an entry, none of which may
    // count as words.
    const std::string table = "# how to say it\nMm [[m'm:]]\nYvonne Ee-von\n\nHm [[h'm:]] # a hum\n";
    zeltest::WriteFileBytes(dir / "pronounce.txt", std::vector<unsigned char>(table.begin(), table.end()));
    std::map<std::string, std::string> words;
    ASSERT_TRUE(mkdata::lines::ReadPronunciations(dir / "pronounce.txt", words));
    EXPECT_EQ(words.size(), 3u);
    struct Case {
        const char* text;
        const char* spoken;
    } cases[] = {
        {"Mm. Check.", "[[m'm:]]. Check."},   {"Lucky Yvonne's pearls!", "Lucky Ee-von's pearls!"},
        {"Hmm, mm, Mmm.", "Hmm, mm, Mmm."}, // whole words with their case only
        {"Yvonnes Yvonne", "Yvonnes Ee-von"}, {"", ""},
    };
    // An apostrophe ends a word, so "Yvonne's" is changed and "Yvonnes" is not. "Hmm" is not the
    // entry "Hm", and "mm" differs from "Mm" by its case.
    for (const Case& c : cases)
        EXPECT_EQ(mkdata::lines::Pronounce(c.text, words), c.spoken) << c.text;
    // A missing table says every word as written; a broken one names file and line.
    EXPECT_TRUE(mkdata::lines::ReadPronunciations(dir / "none.txt", words));
    // The map still held three words from the first table, so reading a missing one has to empty
    // it.
    EXPECT_TRUE(words.empty());
    const std::string broken = "Mm [[m'm:]]\nYvonne\nMm again\n";
    zeltest::WriteFileBytes(dir / "broken.txt", std::vector<unsigned char>(broken.begin(), broken.end()));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(mkdata::lines::ReadPronunciations(dir / "broken.txt", words));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("broken.txt:2: expected"), std::string::npos) << err;
    EXPECT_NE(err.find("broken.txt:3: \"Mm\" is given twice"), std::string::npos) << err;
}
