// The human's hand texts while choosing: the hand's name and its low, the
// Omaha hole cards that make them, the two board texts that describe the
// widow and the tutorial's text built from them.
#include "data/DataIds.h"
#include "games/poker/PokerCardBag.h"
#include "shell/MessageTable.h"
#include "tests/games/poker/PokerScriptBench.h"
#include "tests/games/poker/PokerTestUtil.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace pokertest;

namespace {

class PokerHandTexts : public testing::Test {
protected:
    void SetUp() override {
        SetProgramFolder(zeltest::DataDir());
        ASSERT_TRUE(LoadStrings());
    }
    void TearDown() override { FreeStrings(); }

    static std::string S(int32_t message) { return message ? GetString(message) : ""; }
    static std::pair<std::string, std::string> Describe(const std::string& board, bool bTexas,
                                                        bool bHighLow = false) {
        const PokerHand widow = Hand(board);
        std::string first = "untouched", second = "untouched";
        DescribePokerWidow(widow, bTexas, bHighLow, widow.Size(), &first, &second);
        return {first, second};
    }
};

} // namespace

// Every row of both tables, on boards of three, four and five cards: each
// row that settles the straight flush agrees with the widow's own answer
// (no assertion is raised), and every description index turns up.
TEST_F(PokerHandTexts, EveryRowOfBothTablesOnBuiltBoards) {
    zeltest::LogCapture log;
    std::set<int> seen;
    Random random(3);
    auto describe = [&](const PokerHand& widow) {
        seen.insert(widow.GetWidowDescriptionIndex());
        for (bool bTexas : {true, false}) {
            std::string first, second;
            DescribePokerWidow(widow, bTexas, !bTexas, widow.Size(), &first, &second);
            EXPECT_FALSE(first.empty() && widow.Size() >= 3) << Text(widow);
        }
    };
    for (int i = 0; i < 60000; ++i) {
        int deck[52];
        for (int k = 0; k < 52; ++k)
            deck[k] = k;
        for (int k = 0; k < 5; ++k)
            std::swap(deck[k], deck[k + int(random.Get(uint32_t(52 - k)))]);
        for (int size : {3, 4, 5}) {
            // One widow in three is all hearts (distinct ranks), for the flush rows.
            const bool bHearts = i % 3 == 0;
            PokerHand widow;
            std::set<int> ranks;
            for (int k = 0; k < size; ++k)
                ranks.insert(deck[k] % 13);
            if (bHearts && int(ranks.size()) < size) continue;
            for (int k = 0; k < size; ++k)
                widow.AddCard(pokertest::Card(
                    std::string{"23456789TJQKA"[deck[k] % 13], "cdhs"[bHearts ? 2 : deck[k] / 13]}));
            describe(widow);
        }
    }
    for (const char* board : {"As Ks Qs Js Ts", "9h 8h 7h 6h 5h", "Ac Ad Ah As Kc", "9c 9d 9h 9s 2c",
                              "9c 9d 9h 9s", "7h 7d 7c Kh Kd", "Ah Kh Qh Jh Td", "5h 4h 3h 2h Ad"})
        describe(Hand(board));
    // Four cards always leave a gap of at most three between two values: the
    // four-card rows without straight potential cannot come.
    for (int index = 1; index <= 70; ++index)
        if (index > 41 || index < 25 || (index - 25) % 4 != 0) {
            EXPECT_TRUE(seen.count(index)) << index;
        }
    EXPECT_FALSE(log.Contains("Assert:")) << log.All();
}

// Rows worked from the boards: what the board holds over what it can make.
TEST_F(PokerHandTexts, TheBoardsAreDescribedByTheirRows) {
    struct Case {
        const char* board;
        bool bTexas;
        int32_t first, second; // 0: the empty text
    } cases[] = {
        {"7s 7d 7h", true, STR_BOARD_THREE_OF_A_RANK, STR_BOARD_MAKES_FULL_HOUSE},            // index 1
        {"7s 8s 9s", true, STR_BOARD_SUITED_STRAIGHT_FLUSH, STR_BOARD_TWO_CARD_STRAIGHT},     // 4
        {"2s 8d Kh", true, STR_BOARD_BACKDOOR_FLUSH, STR_BOARD_STRAIGHT_UNLIKELY},            // 12
        {"7s 7d 7h 7c", true, STR_BOARD_FOUR_OF_A_KIND, STR_BOARD_KICKER_DECIDES},            // 13
        {"7s 7d 8s 9s", true, STR_BOARD_PAIRED_STRAIGHT_FLUSH, STR_BOARD_MAKES_PAIRED_FLUSH}, // 18, yes
        {"7s 7d 2s Ks", true, STR_BOARD_PAIRED, STR_BOARD_FLUSH_POSSIBLE},                    // 18, no
        {"As Ks Qs Js Ts", true, STR_BOARD_STRAIGHT_FLUSH, STR_BOARD_SHARED},                 // 42
        {"Ac Ad Ah As Kc", true, STR_BOARD_FOUR_OF_A_KIND, STR_BOARD_SHARED},                 // 44
        {"7h 7d 7c Kh Kd", true, STR_BOARD_THREE_OF_A_RANK, STR_BOARD_FULL_HOUSE},            // 46
        {"Ah Kd Qc Js Th", true, STR_BOARD_STRAIGHT, STR_BOARD_SHARED},                       // 52
        {"9h 8d 7c 6s 5h", true, STR_BOARD_STRAIGHT, STR_BOARD_HIGHER_STRAIGHT},              // 53
        {"7s 7d 7h 8h 9h", true, STR_BOARD_PAIRED_STRAIGHT_FLUSH, STR_BOARD_MAKES_FULL_HOUSE_OR_FLUSH}, // 54
        {"7s 7d 7h 2h Kh", true, STR_BOARD_THREE_OF_A_RANK, STR_BOARD_MAKES_FULL_HOUSE_OR_FLUSH}, // 54, no
        {"7s 7d 7h 2c Kd", true, STR_BOARD_THREE_OF_A_RANK, STR_BOARD_MAKES_FULL_HOUSE},          // 54
        {"2s 6d 7h Jc Qh", true, STR_BOARD_NO_STRAIGHT_OR_FLUSH, 0},                              // 70
        {"7s 8d 9h", false, STR_BOARD_TWO_CARD_STRAIGHT, 0},
        {"7s 7d 2s Ks", false, STR_BOARD_PAIRED_FLUSH, 0},
        {"9c 9d 9h 9s", false, STR_BOARD_OMAHA_FOUR_OF_A_KIND, 0},
    };
    for (const Case& c : cases) {
        const auto [first, second] = Describe(c.board, c.bTexas);
        EXPECT_EQ(first, S(c.first)) << c.board;
        EXPECT_EQ(second, S(c.second)) << c.board;
    }
}

// The tutorial: before the flop the game's own text alone, whatever the
// second board text holds; after it the head, the first text, a line break
// and the second (which may be empty, so that the text ends with the break).
TEST_F(PokerHandTexts, TheTutorialTextIsBuiltFromTheBoardTexts) {
    EXPECT_EQ(MakePokerBoardTutorialText("", "", true), S(STR_BOARD_HOLDEM_BEFORE_FLOP));
    EXPECT_EQ(MakePokerBoardTutorialText("", "anything", false), S(STR_BOARD_OMAHA_BEFORE_FLOP));
    const auto [first, second] = Describe("2s 6d 7h Jc Qh", true); // index 70
    const std::string text = MakePokerBoardTutorialText(first.c_str(), second.c_str(), true);
    EXPECT_EQ(text, S(STR_BOARD_TUTORIAL_HEAD) + S(STR_BOARD_NO_STRAIGHT_OR_FLUSH) + "\n");
    // Omaha before the flop: no first text; the second is the low's or the high game's.
    PokerHand none;
    std::string a, b;
    DescribePokerWidow(none, false, true, 0, &a, &b);
    EXPECT_EQ(a, "");
    EXPECT_EQ(b, S(STR_BOARD_LOW_NEEDS_THREE));
    DescribePokerWidow(none, false, false, 0, &a, &b);
    EXPECT_EQ(b, S(STR_BOARD_WAIT_FOR_FLOP));
    // Omaha high after the flop: an empty second text, the tutorial ends with the break.
    DescribePokerWidow(Hand("7s 8d 9h"), false, false, 3, &a, &b);
    EXPECT_EQ(b, "");
    EXPECT_EQ(MakePokerBoardTutorialText(a.c_str(), b.c_str(), false).back(), '\n');
    // A long text is whole: no fixed buffer cuts it.
    const std::string longFirst(3000, 'x');
    EXPECT_EQ(MakePokerBoardTutorialText(longFirst.c_str(), "y", true).size(),
              S(STR_BOARD_TUTORIAL_HEAD).size() + 3000 + 2);
}

// Omaha high-low's second text: the best low the board allows once it shows
// three low cards, else by the cards out: two, one or no low cards on the
// flop; two on the turn; fewer than three on the river is no low.
TEST_F(PokerHandTexts, OmahaHighLowTellsTheLowsOutlook) {
    struct Case {
        const char* board;
        std::string second;
    } cases[] = {
        {"As 2d 3h", "The best low possible: 5-4-3-2-A"},
        {"8s 2d Kh Qc 6h", "The best low possible: 8-6-3-2-A"}, // three of the board's, two of the hand's
        {"As 2d Kh", S(STR_BOARD_LOW_TWO_SHOWING)},
        {"As Qd Kh", S(STR_BOARD_LOW_ONE_SHOWING)},
        {"Js Qd Kh", S(STR_BOARD_NO_LOW)},
        {"As 2d Kh Qc", S(STR_BOARD_LOW_TWO_SHOWING)},
        {"As Td Kh Qc", S(STR_BOARD_NO_LOW)},
        {"As 2d Kh Qc Jh", S(STR_BOARD_NO_LOW)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(c.board, false, true).second, c.second) << c.board;
}

// The low card characters; anything but ace to eight is '?' and an assertion.
TEST_F(PokerHandTexts, LowValueCharacters) {
    const std::pair<PokerValue, char> cases[] = {{AceLowValue, 'A'}, {TwoValue, '2'},  {ThreeValue, '3'},
                                                 {FourValue, '4'},   {FiveValue, '5'}, {SixValue, '6'},
                                                 {SevenValue, '7'},  {EightValue, '8'}};
    for (const auto& [value, c] : cases)
        EXPECT_EQ(GetLowValueCharacter(value), c);
    zeltest::LogCapture log;
    EXPECT_EQ(GetLowValueCharacter(NineValue), '?');
    EXPECT_EQ(GetLowValueCharacter(AceHighValue), '?');
    EXPECT_TRUE(log.Contains("Assert:"));
}

// The best-low text is filled with its five characters only: a "%s" or "%n"
// typed into it is copied as it stands.
TEST_F(PokerHandTexts, ABestLowTextWithOtherConversionsIsCopiedAsTyped) {
    const char table[] = "STR_BOARD_BEST_LOW 3205211 Low %s and %n, no more\n";
    GetMessageTable().LoadText(table, sizeof table - 1);
    EXPECT_EQ(Describe("As 2d 3h", false, true).second, "Low %s and %n, no more");
}

// State 8: the human's hand named while choosing (and its low), Omaha's hole
// cards tagged, the board texts written and the tutorial's step 1 set; then
// state 6 at the next tick.
TEST_F(PokerHandTexts, TheHumansTurnShowsTheHand) {
    {
        ScriptBench<PokerHoldemPlayScript> b(0);
        b.DealIn({2, 5}, b.game->holdemHand);
        b.Give(5, {"As", "Ad"});
        b.game->SetCurrentPlayer(5);
        EXPECT_EQ(b.Run(8), 6);
        EXPECT_EQ(b.Ticks(), 0);
        EXPECT_EQ(b.Labels(5).handText.message, STR_HAND_ONE_PAIR);
        EXPECT_FALSE(b.Labels(5).lowHandText.bShown);
        EXPECT_STREQ(b.game->GetBoardText(0), "");
        EXPECT_STREQ(b.game->GetBoardText(1), "");
        EXPECT_EQ(b.hooks.tutorialStep, 1);
        EXPECT_EQ(b.hooks.tutorialTitle, "(none)");
        EXPECT_EQ(b.hooks.tutorial, S(STR_BOARD_HOLDEM_BEFORE_FLOP));
        // On the flop the widow counts for the hand and describes itself.
        b.Give(-1, {"Ac", "7d", "2s"});
        b.game->holdemHand.nWidowCards = 3;
        b.Run(8);
        EXPECT_EQ(b.Labels(5).handText.message, STR_POKER_HAND_THREE_OF_A_KIND);
        EXPECT_EQ(b.hooks.tutorial,
                  S(STR_BOARD_TUTORIAL_HEAD) + b.game->GetBoardText(0) + "\n" + b.game->GetBoardText(1));
    }
    struct Case {
        int variant;
        std::vector<std::string> hole, board;
        int32_t category;
        const char* low; // null: no low line
        int highTags, lowTags;
    } cases[] = {
        {1, {"Ah", "Kh", "Qh", "Jh"}, {}, STR_HAND_HIGH_CARD, nullptr, 2, 0},
        {2, {"As", "2d", "Kc", "Kh"}, {"3h", "4h", "7c"}, STR_HAND_ONE_PAIR, "7-4-3-2-A", 2, 2},
        {2, {"As", "9d", "Kc", "Kh"}, {"3h", "4h", "7c"}, STR_HAND_ONE_PAIR, nullptr, 2, 0}, // a nine low
    };
    for (const Case& c : cases) {
        ScriptBench<PokerHoldemPlayScript> b(c.variant);
        b.DealIn({2, 5}, b.game->holdemHand);
        b.Give(5, c.hole);
        if (!c.board.empty()) b.Give(-1, c.board);
        b.game->holdemHand.nWidowCards = int32_t(c.board.size());
        b.game->SetCurrentPlayer(5);
        b.Run(8);
        EXPECT_EQ(b.Labels(5).handText.message, c.category) << c.hole[0] << c.hole[1];
        EXPECT_EQ(b.Labels(5).lowHandText.bShown, c.low != nullptr);
        if (c.low) {
            EXPECT_STREQ(b.Labels(5).lowHandText.szText, c.low);
        }
        EXPECT_EQ(b.TagsShown(5, c.variant == 1 ? 0 : 1), c.highTags);
        EXPECT_EQ(b.TagsShown(5, 2), c.lowTags);
        if (c.board.empty()) {
            EXPECT_EQ(b.hooks.tutorial, S(STR_BOARD_OMAHA_BEFORE_FLOP));
        }
        if (c.board.empty()) {
            EXPECT_EQ(b.game->GetBoardText(1), S(STR_BOARD_WAIT_FOR_FLOP));
        }
    }
    // Stud high-low always shows its low, a pair too; lowball names an
    // unpaired hand by its ranks, a straight and a flush not spoiling it.
    {
        ScriptBench<PokerStudPlayScript> b(4);
        b.DealIn({2, 5}, b.game->studHand);
        b.Give(5, {"9s", "9d", "Kc"});
        b.game->SetCurrentPlayer(5);
        b.Run(8);
        EXPECT_EQ(b.Labels(5).handText.message, STR_HAND_ONE_PAIR);
        EXPECT_TRUE(b.Labels(5).lowHandText.bShown);
        EXPECT_EQ(b.Labels(5).lowHandText.message, STR_HAND_ONE_PAIR);
    }
    for (const auto& [cards, text] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"5h", "4h", "3h", "2h", "Ah"}, "5-4-3-2-A"}, {{"8s", "6d", "4c", "3h", "2s"}, "8-6-4-3-2"}}) {
        ScriptBench<PokerDrawPlayScript> b(6);
        b.DealIn({2, 5}, b.game->drawHand);
        b.Give(5, cards);
        b.game->SetCurrentPlayer(5);
        b.Run(8);
        EXPECT_STREQ(b.Labels(5).handText.szText, text.c_str());
    }
    ScriptBench<PokerDrawPlayScript> b(6);
    b.DealIn({2, 5}, b.game->drawHand);
    b.Give(5, {"8s", "8d", "4c", "3h", "2s"});
    b.game->SetCurrentPlayer(5);
    b.Run(8);
    EXPECT_EQ(b.Labels(5).handText.message, STR_HAND_ONE_PAIR);
}
