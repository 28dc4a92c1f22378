// The help pages of the craps and roulette tables name the controls a player
// meets there by the texts the tables show them with.
#include "data/DataIds.h"
#include "shell/MessageTable.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Keeps the strings loaded for one test's scope: the destructor frees them and clears the program
// folder, even when an ASSERT returns early.
struct StringsLoaded {
    StringsLoaded() {
        SetProgramFolder(zeltest::DataDir());
        ok = LoadStrings();
    }
    ~StringsLoaded() {
        FreeStrings();
        SetProgramFolder({});
    }
    bool ok = false;
};

} // namespace

TEST(TableHelpPages, NameTheButtonMenuItemAndKeyOfTheirTable) {
    StringsLoaded strings;
    ASSERT_TRUE(strings.ok);
    struct Case {
        int32_t topic;
        std::vector<std::string> names;
    };
    // GetString runs here, so the strings must already be loaded. A reworded label fails the test
    // until its page follows; the key hints are literals and match by case.
    const Case cases[] = {
        {STR_TITLE_CRAPS, {GetString(STR_LABEL_DONE), GetString(STR_CRAPS_ROLL_ITEM), "press R"}},
        {STR_TITLE_ROULETTE,
         {GetString(STR_LABEL_DONE), GetString(STR_ROULETTE_REPEAT_ITEM), "Press P",
          GetString(STR_ROUND_OVER_TITLE), GetString(STR_DONT_ASK_AGAIN), GetString(STR_BAC_SHOW_RESULTS)}},
    };
    for (const Case& c : cases) {
        const std::string page =
            zeltest::ReadText(zeltest::DataDir() / "help" / ("topic-" + std::to_string(c.topic) + ".html"));
        ASSERT_FALSE(page.empty()) << c.topic;
        // The search runs over the raw HTML, so a name broken by a tag or line end counts as
        // missing. EXPECT goes on, reporting each absent name.
        for (const std::string& name : c.names)
            EXPECT_NE(page.find(name), std::string::npos) << c.topic << " " << name;
    }
}
