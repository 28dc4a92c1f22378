// The layers of the tree include only themselves and the layers above them:
// platform, back end, engine, shell, casino, games, program. Above all, the
// casino never includes a game: the program hands it the games (app/).
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// By rank: a file may include its own rank or a lower one.
enum Layer { PLATFORM, BACK_END, ENGINE, SHELL, CASINO, GAMES, PROGRAM, GENERATED, OTHER };

Layer LayerOf(const std::string& path) {
    if (path.rfind("zellib/platform/sdl/", 0) == 0) return BACK_END;
    if (path.rfind("zellib/platform/", 0) == 0) return PLATFORM;
    if (path.rfind("zellib/", 0) == 0) return ENGINE;
    if (path.rfind("shell/", 0) == 0) return SHELL;
    if (path.rfind("casino/", 0) == 0) return CASINO;
    if (path.rfind("games/", 0) == 0) return GAMES;
    if (path.rfind("app/", 0) == 0) return PROGRAM;
    // The generated names of the data set, which the engine and every layer after it use.
    if (path.rfind("data/", 0) == 0) return GENERATED;
    return OTHER;
}

bool MayInclude(Layer from, Layer to) {
    if (to == OTHER) return false;
    if (to == GENERATED) return from >= ENGINE;
    // The engine runs on the platform alone; only the program's layers see the back end.
    if (to == BACK_END) return from == BACK_END || from >= SHELL;
    return to <= from;
}

// The includes of one file that break the rule, as "file: include".
std::vector<std::string> BadIncludes(const std::string& file, const std::string& text) {
    std::vector<std::string> bad;
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::istringstream lines(text);
    std::string line;
    const Layer from = LayerOf(file);
    while (std::getline(lines, line)) {
        std::smatch m;
        if (std::regex_search(line, m, kInclude) && !MayInclude(from, LayerOf(m[1].str())))
            bad.push_back(file + ": " + m[1].str());
    }
    return bad;
}

} // namespace

TEST(LayerIncludes, EveryLayerIncludesOnlyItselfAndTheLayersAboveIt) {
    const fs::path top = zeltest::SourceDir();
    int files = 0;
    std::vector<std::string> bad;
    for (const char* folder : {"zellib", "shell", "casino", "games", "app"}) {
        ASSERT_TRUE(fs::is_directory(top / folder)) << top / folder;
        for (const auto& e : fs::recursive_directory_iterator(top / folder)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            ++files;
            for (std::string& b :
                 BadIncludes(fs::relative(e.path(), top).generic_string(), zeltest::ReadText(e.path())))
                bad.push_back(std::move(b));
        }
    }
    EXPECT_GT(files, 100);
    for (const std::string& b : bad)
        ADD_FAILURE() << b;
}

TEST(LayerIncludes, TheRuleCatchesAnIncludeFromBelow) {
    const struct {
        const char* file;
        const char* include;
        bool ok;
    } cases[] = {
        {"casino/CasinoShell.cpp", "games/blackjack/BlackjackRoom.h", false},
        {"casino/CasinoShell.cpp", "shell/Shell.h", true},
        {"casino/CasinoShell.cpp", "data/DataIds.h", true},
        {"shell/Shell.cpp", "casino/Money.h", false},
        {"zellib/zelShell.cpp", "zellib/platform/sdl/Window.h", false},
        {"zellib/platform/Bitmap.cpp", "zellib/zelView.h", false},
        {"zellib/platform/Bitmap.cpp", "data/DataIds.h", false},
        {"games/craps/CrapsRoom.cpp", "casino/CasinoRoom.h", true},
        {"games/craps/CrapsRoom.cpp", "app/CasinoGames.h", false},
        {"games/craps/CrapsRoom.cpp", "tests/support/TestSupport.h", false},
        {"app/CasinoGames.cpp", "games/craps/CrapsRoomInterface.h", true},
    };
    for (const auto& c : cases) {
        const std::string text = std::string("// x\n#include \"") + c.include + "\"\n#include <vector>\n";
        EXPECT_EQ(BadIncludes(c.file, text).empty(), c.ok) << c.file << " -> " << c.include;
    }
}
