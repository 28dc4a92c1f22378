// The code of shell/, casino/ and games/ writes every number of the data set
// (texts, pictures, sounds, songs, fonts) through its name in data/DataIds.h:
// a literal that a generated name covers fails here, unless it is a command
// or menu number being named (the menus' numbers share the texts' ranges),
// or the short list below says what else it means where it stands. Numbers below 900 are counts and
// coordinates everywhere, so only GetString is checked for them.
#include "data/DataIdTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int64_t kSmallest = 900;

// A number that means something else in the files under a folder or of a name.
struct Allowed {
    const char* path; // prefix of the file's path
    int64_t first, last;
    const char* why;
};
const Allowed kAllowed[] = {
    {"shell/SpeechSituations", 1000, 1999, "the speech situations' own numbers"},
    {"games/roulette/RouletteState", 1249, 1253, "speech situations of the wheel's results"},
    {"", 1023, 1024, "bytes: a buffer's size, a kibibyte"},
    {"shell/MainScreenRoom", 1020, 2040, "the slides' fading steps"},
    {"casino/CasinoPictureTables", 3200099, 3200271,
     "the floor areas' label bases (texts written by mkdata)"},
    {"casino/KenoPayout", 1250, 2500, "dollars: the pay table's prizes"},
    {"casino/BettingControls", 2500000, 2500000, "dollars: a chip's value"},
    {"games/poker/PokerSuitSplitAI", 2808, 2808, "a count of hands"},
    {"games/poker/PokerGameTournament", 900, 6000, "per mille of the entry fee: the reference banks"},
    {"", 1000, 1000, "dollars: a tournament buy-in"},
    {"", 5000, 5000, "dollars: a starting bankroll, a buy-in, a pay"},
    {"", 25000, 25000, "dollars: a tournament buy-in"},
    {"", 100000, 100000, "dollars: a buy-in, a jackpot, a pay table's top"},
    {"", 500000, 500000, "dollars: a buy-in, a jackpot"},
    {"casino/", 3207007, 3207047, "the slot hall's machine items and coin commands"},
    {"games/slots/SlotMachineRoomInterface", 3207007, 3207047,
     "the slot hall's machine items and coin commands"},
    {"games/videopoker/VideoPokerRoomInterface", 3208014, 3208022, "the variants' menu items"},
    {"games/slots/SlotMachines", 3207000, 3207109, "the large cabinets' pictures"},
    {"games/roulette/RouletteDisplay", 5000, 5002, "the wheel's layers' priorities"},
    {"shell/Shell.h", 3200249, 3200249, "the product's message, a default no room reads"},
    {"shell/WinAnimation", 2001, 2001, "a priority over the animation's layer"},
    {"shell/Shell.cpp", 2001, 2001, "the main screen's room number"},
    {"casino/CasinoNavigationRoom", 2001, 2001, "the floor's opening, a priority"},
};

bool IsAllowed(const std::string& path, int64_t value) {
    for (const Allowed& a : kAllowed)
        if (path.rfind(a.path, 0) == 0 && value >= a.first && value <= a.last) return true;
    return false;
}

// The named numbers, each to the first name that covers it.
const std::map<int64_t, std::string>& Names() {
    static const std::map<int64_t, std::string> names = [] {
        std::map<int64_t, std::string> m;
        for (const DataIdRecord& r : kDataIdTable)
            for (int64_t n = r.iNumber; n < int64_t(r.iNumber) + r.iCount; ++n)
                m.emplace(n, r.pszName);
        return m;
    }();
    return names;
}

// The text with comments, strings and character literals blanked, lines kept.
std::string Code(const std::string& text) {
    std::string out = text;
    enum { CODE, LINE, BLOCK, STRING, CHAR } state = CODE;
    for (size_t i = 0; i < out.size(); ++i) {
        const char c = out[i], next = i + 1 < out.size() ? out[i + 1] : 0;
        switch (state) {
        case CODE:
            if (c == '/' && next == '/')
                state = LINE;
            else if (c == '/' && next == '*')
                state = BLOCK;
            else if (c == '"')
                state = STRING;
            else if (c == '\'')
                state = CHAR;
            continue;
        case LINE:
            if (c == '\n') {
                state = CODE;
                continue;
            }
            break;
        case BLOCK:
            if (c == '*' && next == '/') {
                out[i] = out[i + 1] = ' ';
                ++i;
                state = CODE;
                continue;
            }
            if (c == '\n') continue;
            break;
        case STRING:
        case CHAR:
            if (c == '\\') {
                out[i] = ' ';
                if (i + 1 < out.size() && out[i + 1] != '\n') out[++i] = ' ';
                continue;
            }
            if ((state == STRING && c == '"') || (state == CHAR && c == '\'')) {
                state = CODE;
                continue;
            }
            if (c == '\n') {
                state = CODE;
                continue;
            }
            break;
        }
        out[i] = ' ';
    }
    return out;
}

// "file:line: number (NAME)" for each literal of the file that should be a name.
std::vector<std::string> Findings(const std::string& path, const std::string& text) {
    static const std::regex kNumber(R"re((^|[^\w.])(\d+)[uUlL]*(?![\w.]))re");
    static const std::regex kGetString(R"re(GetString\(\s*$)re");
    // NAME = 123 where NAME is a command, a menu, a menu's item or a picture
    // of the game's own: the definition of a number of another kind.
    static const std::regex kDefinition(
        R"re(\b\w*(CMD|MENU|ITEM|ENTRY|PIC_|Command|Menu|Item)\w*\s*=\s*$)re");
    std::vector<std::string> out;
    std::istringstream lines(Code(text));
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) {
        for (auto it = std::sregex_iterator(line.begin(), line.end(), kNumber); it != std::sregex_iterator();
             ++it) {
            const std::smatch& m = *it;
            const std::string digits = m[2].str();
            if (digits.size() > 10 || (digits.size() > 1 && digits[0] == '0')) continue;
            const int64_t value = std::stoll(digits);
            const auto name = Names().find(value);
            if (name == Names().end()) continue;
            const std::string before = line.substr(0, size_t(m.position(2)));
            const bool text = std::regex_search(before, kGetString);
            if (!text && value < kSmallest) continue;
            if (!text && (std::regex_search(before, kDefinition) || IsAllowed(path, value))) continue;
            out.push_back(path + ":" + std::to_string(n) + ": " + digits + " (" + name->second + ")");
        }
    }
    return out;
}

} // namespace

TEST(DataIdLiterals, NoCodeWritesANamedNumberAsALiteral) {
    const fs::path top = zeltest::SourceDir();
    int files = 0;
    std::vector<std::string> found;
    for (const char* folder : {"shell", "casino", "games"}) {
        ASSERT_TRUE(fs::is_directory(top / folder)) << top / folder;
        for (const auto& e : fs::recursive_directory_iterator(top / folder)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            ++files;
            for (std::string& f :
                 Findings(fs::relative(e.path(), top).generic_string(), zeltest::ReadText(e.path())))
                found.push_back(std::move(f));
        }
    }
    EXPECT_GT(files, 100);
    for (const std::string& f : found)
        ADD_FAILURE() << f;
}

// A planted literal is found; the same number in a comment, a string, a
// command's definition or through its name is not.
TEST(DataIdLiterals, APlantedLiteralIsFound) {
    ASSERT_FALSE(std::empty(kDataIdTable));
    const DataIdRecord* text = nullptr;
    for (const DataIdRecord& r : kDataIdTable)
        if (r.cKind == 'T' && r.iNumber >= kSmallest && !IsAllowed("casino/X.cpp", r.iNumber)) {
            text = &r;
            break;
        }
    ASSERT_NE(text, nullptr);
    const std::string n = std::to_string(text->iNumber);
    const struct {
        std::string code;
        bool found;
    } cases[] = {
        {"ShowMessage(GetString(" + n + "), nullptr, 0);", true},
        {"const int32_t kTopics[] = {" + n + ", 3};", true},
        {"return GetString(" + std::string(text->pszName) + ");", false},
        {"// the text " + n + " says so", false},
        {"/* " + n + " */ int x = 1;", false},
        {"const char* s = \"" + n + "\";", false},
        {"    CMD_SOMETHING = " + n + ",", false},
        {"constexpr int32_t kFirstHoldCommand = " + n + ";", false},
        {"constexpr int32_t kTopic = " + n + ";", true},
        {"double d = " + n + ".5;", false},
        {"ShowMessage(GetString(7), nullptr, 0);", Names().count(7) != 0},
        {"int32_t x = 7;", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!Findings("casino/X.cpp", c.code).empty(), c.found) << c.code;
}
