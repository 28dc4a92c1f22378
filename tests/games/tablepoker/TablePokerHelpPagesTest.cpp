// The help pages of the poker tables against the dealer name the controls a
// player meets there by the texts the tables and their menus show them with.
#include "data/DataIds.h"
#include "games/tablepoker/CaribbeanStudDisplay.h"
#include "games/tablepoker/ThreeCardPokerDisplay.h"
#include "tests/games/tablepoker/TablePokerTestUtil.h"

#include <string>
#include <vector>

using TablePokerHelpPages = tptest::StringsFixture;

TEST_F(TablePokerHelpPages, NameTheButtonsOfTheirTable) {
    struct Case {
        int32_t topic;
        std::vector<int32_t> labels;
    };
    const Case cases[] = {
        {3213000, {STR_LABEL_DONE, STR_CS_FOLD, STR_CS_RAISE}},
        {3215000, {STR_LABEL_DONE, STR_TCP_FOLD, STR_TCP_PLAY}},
        {3214000, {STR_ACTION_DIALOG_TITLE, STR_LIR_LET_IT_RIDE, STR_LIR_PULL_BACK}},
        {3204000,
         {STR_PG_DONE_TEXT, STR_TUTORIAL_SWITCH_ITEM, STR_TUTORIAL_ITEM, STR_ADVICE_TITLE,
          STR_PG_BANK_ROTATION}},
    };
    for (const Case& c : cases) {
        const std::string page =
            zeltest::ReadText(zeltest::DataDir() / "help" / ("topic-" + std::to_string(c.topic) + ".html"));
        ASSERT_FALSE(page.empty()) << c.topic;
        for (int32_t label : c.labels)
            EXPECT_NE(page.find(GetString(label)), std::string::npos) << c.topic << " " << GetString(label);
    }
}
