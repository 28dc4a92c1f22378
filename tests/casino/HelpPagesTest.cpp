// The help pages of the data set: a page for every game the casino's help menu
// asks for, and every link between the pages leads to a page that is there.
#include "casino/GameRegistration.h"
#include "data/DataIds.h"
#include "shell/FaceMakerDialog.h"
#include "shell/MessageTable.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {
std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The data set's message table, for reading labels; FreeStrings() ends it.
bool LoadDataStrings() {
    SetProgramFolder(zeltest::DataDir());
    const bool loaded = LoadStrings();
    SetProgramFolder({});
    if (!loaded) FreeStrings();
    return loaded;
}
} // namespace

TEST(HelpPages, EveryTopicTheCasinoAsksForHasItsPage) {
    const fs::path data = zeltest::DataDir();
    ASSERT_TRUE(fs::is_regular_file(data / "Dovra Casino 6 Help.html"));
    std::vector<int32_t> topics(kRoomTableTextBases, kRoomTableTextBases + NUM_CASINO_ROOMS);
    topics.push_back(FM_HELP_TOPIC);
    for (int32_t topic : topics) {
        fs::path page = data / "help" / ("topic-" + std::to_string(topic) + ".html");
        EXPECT_TRUE(fs::is_regular_file(page)) << page;
        std::string html = Read(page);
        EXPECT_NE(html.find("<h1>"), std::string::npos) << page;
        // Every page leads back to the contents.
        EXPECT_NE(html.find("href=\"../Dovra%20Casino%206%20Help.html\""), std::string::npos) << page;
    }
}

TEST(HelpPages, EveryLinkLeadsToAPageOfTheDataSet) {
    const fs::path data = zeltest::DataDir();
    std::vector<fs::path> pages = {data / "Dovra Casino 6 Help.html"};
    for (const auto& e : fs::directory_iterator(data / "help"))
        pages.push_back(e.path());
    ASSERT_GT(pages.size(), 10u);
    const std::regex href("href=\"([^\"]*)\"");
    for (const fs::path& page : pages) {
        std::string html = Read(page);
        int links = 0;
        for (std::sregex_iterator it(html.begin(), html.end(), href), end; it != end; ++it, ++links) {
            std::string target = (*it)[1];
            for (size_t at; (at = target.find("%20")) != std::string::npos;)
                target.replace(at, 3, " ");
            EXPECT_TRUE(fs::is_regular_file(page.parent_path() / target)) << page << " -> " << target;
        }
        EXPECT_GT(links, 0) << page;
    }
}

// The face maker's page tells its buttons by the labels they show.
TEST(HelpPages, TheFaceMakerPageNamesTheFaceMakerButtons) {
    ASSERT_TRUE(LoadDataStrings());
    const std::string page =
        Read(zeltest::DataDir() / "help" / ("topic-" + std::to_string(FM_HELP_TOPIC) + ".html"));
    for (int32_t label : {STR_FM_RANDOM, STR_FM_REMOVE, STR_FM_RESET, STR_FM_LOAD, STR_FM_SAVE, STR_FM_DONE})
        EXPECT_NE(page.find(GetString(label)), std::string::npos) << GetString(label);
    FreeStrings();
}

// The welcome page tells of the menu items by the labels the casino's menus
// show, and of no saved games, which no room of the casino keeps.
TEST(HelpPages, TheWelcomePageNamesTheCasinosOwnMenuItems) {
    ASSERT_TRUE(LoadDataStrings());
    const std::string page = Read(zeltest::DataDir() / "Dovra Casino 6 Help.html");
    auto label = [](int32_t id) {
        std::string text = GetString(id);
        if (text.size() > 3 && text.compare(text.size() - 3, 3, "...") == 0) text.resize(text.size() - 3);
        return text;
    };
    for (int32_t item : {STR_LOAN_ITEM, STR_MENU_HALL_OF_FAME, STR_MENU_FULL_SCREEN})
        EXPECT_NE(page.find(label(item)), std::string::npos) << label(item);
    for (int32_t item : {STR_MENU_SAVE, STR_MENU_RESTORE})
        EXPECT_EQ(page.find(label(item)), std::string::npos) << label(item);
    FreeStrings();
}
