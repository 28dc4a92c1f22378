// The player's draw box on the test table: which card each button shows,
// marking up to the limit, standing pat, the keys, the limits it reports and
// the tutorial's advice on the hand.
#include "tests/games/poker/PokerScreenFixture.h"

#include "shell/MessageTable.h"
#include "tests/support/TestSupport.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <string>

namespace pokertest {
namespace {

constexpr int kHuman = 5;

class PokerDiscardDialog : public PokerScreenFixture {
protected:
    void SetUp() override {
        PokerScreenFixture::SetUp();
        MakeCasino();
    }
    ::DiscardDialog& D() { return *Table()->GetDiscardDialog(); }
    // Five cards to the human at five card draw (or lowball), in this order.
    void DealHuman(std::initializer_list<int> cards, int game = 5) {
        ASSERT_NE(EnterTable(game), nullptr);
        StackDeck(cards);
        for (size_t i = 0; i < cards.size(); ++i)
            Deal(kHuman, true);
        Game().SetCurrentPlayer(kHuman);
    }
    void Run(int32_t limit = 3) {
        const bool none[5] = {};
        D().Run(limit, none);
        Pass();
    }
};

TEST_F(PokerDiscardDialog, TheLeftmostCardIsTheLastOfTheHandsList) {
    // Dealt in this order: ace, two, three, four, five of spades.
    DealHuman({0, 1, 2, 3, 4});
    Run();
    zelList* hand = Game().GetPlayer(kHuman)->GetHand();
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const Card* card = static_cast<const Card*>(hand->At(5 - k));
        EXPECT_EQ(D().GetCardButton(k)->GetCel(), card->GetNumber());
        EXPECT_EQ(D().GetCardButton(k)->GetCelForLook(LOOK_HOVER), card->GetNumber());
        EXPECT_EQ(D().GetCardButton(k)->GetViewX(), 16 + 61 * (k - 1));
        EXPECT_FALSE(D().IsCardSelected(k));
        EXPECT_STREQ(D().GetCardLabel(k)->GetText(), GetString(3205013));
    }
    // The list holds the last card dealt first: button 1 is the first card dealt.
    EXPECT_EQ(D().GetCardButton(1)->GetCel(), 0);
    EXPECT_EQ(D().GetCardButton(5)->GetCel(), 4);
    EXPECT_EQ(::DiscardDialog::PositionOfCard(1), 4);
}

TEST_F(PokerDiscardDialog, MarkingStopsAtTheLimitAndUnmarkingFreesASlot) {
    DealHuman({0, 1, 2, 3, 4});
    Run(3);
    for (int k : {1, 2, 3})
        Click(D().GetCardButton(k));
    EXPECT_EQ(D().GetDiscardCount(), 3);
    // A fourth changes nothing, but the result says a card was pressed.
    D().SetResult(0);
    Click(D().GetCardButton(4));
    EXPECT_FALSE(D().IsCardSelected(4));
    EXPECT_EQ(D().GetResult(), 1);
    EXPECT_EQ(D().GetDiscardCount(), 3);
    EXPECT_FALSE(D().GetBadge(4)->IsVisible());
    Click(D().GetCardButton(2));
    EXPECT_FALSE(D().IsCardSelected(2));
    EXPECT_STREQ(D().GetCardLabel(2)->GetText(), GetString(3205013));
    Click(D().GetCardButton(4));
    EXPECT_TRUE(D().IsCardSelected(4));
    EXPECT_STREQ(D().GetCardLabel(4)->GetText(), GetString(3205014));
    EXPECT_TRUE(D().GetBadge(4)->IsVisible());
    EXPECT_EQ(D().GetBadge(4)->GetPriority(), D().GetCardButton(4)->GetPriority() + 1);
    // The room's hooks read the marks by button, left to right.
    EXPECT_TRUE(Table()->IsDiscardButtonSelected(0));
    EXPECT_FALSE(Table()->IsDiscardButtonSelected(1));
    EXPECT_TRUE(Table()->IsDiscardButtonSelected(3));
}

TEST_F(PokerDiscardDialog, KeysOneToFiveMarkFromTheLeftAndOKWithNoneStandsPat) {
    DealHuman({0, 1, 2, 3, 4});
    Run();
    Key('1');
    Key('5');
    EXPECT_TRUE(D().IsCardSelected(1));
    EXPECT_TRUE(D().IsCardSelected(5));
    Key('1');
    Key('5');
    EXPECT_EQ(D().GetDiscardCount(), 0);
    Key(' ');
    EXPECT_EQ(D().GetResult(), 32700);
    EXPECT_EQ(Table()->GetDiscardResult(), 32700);
    EXPECT_FALSE(D().IsOpen());
    for (int k = 1; k <= 5; ++k)
        EXPECT_FALSE(D().IsCardSelected(k));
    // A new draw clears the marks but not the result, which the caller resets.
    Run();
    EXPECT_EQ(D().GetResult(), 32700);
    Table()->SetDiscardResult(0);
    EXPECT_EQ(D().GetResult(), 0);
}

TEST_F(PokerDiscardDialog, LimitsOutsideOneToFiveAreReportedAndHeld) {
    DealHuman({0, 1, 2, 3, 4});
    {
        zeltest::LogCapture log;
        Run(0);
        EXPECT_TRUE(log.Contains("nDiscardLimitIn >= 1"));
    }
    Click(D().GetCardButton(1));
    EXPECT_FALSE(D().IsCardSelected(1));
    {
        zeltest::LogCapture log;
        Run(6);
        EXPECT_TRUE(log.Contains("nDiscardLimitIn <= 5"));
    }
    for (int k = 1; k <= 5; ++k)
        Click(D().GetCardButton(k));
    EXPECT_EQ(D().GetDiscardCount(), 5);
    // No advice given: reported, and nothing is advised.
    zeltest::LogCapture log;
    D().Run(3, nullptr);
    EXPECT_TRUE(log.Contains("bDefault"));
    for (int position = 0; position < 5; ++position)
        EXPECT_FALSE(D().IsSuggestedDiscard(position));
}

TEST_F(PokerDiscardDialog, TheAdviceNamesTheHand) {
    struct Case {
        const char* what;
        int game;
        std::initializer_list<int> cards;
        int32_t message;
    };
    // Spades 0-12, clubs 13-25, diamonds 26-38, hearts 39-51; ace first.
    const Case cases[] = {
        {"a straight flush", 5, {0, 1, 2, 3, 4}, 3205196},
        {"four of a kind", 5, {12, 25, 38, 51, 2}, 3205197},
        {"three of a kind", 5, {12, 25, 38, 1, 2}, 3205198},
        {"two pair", 5, {12, 25, 1, 14, 4}, 3205199},
        {"one pair", 5, {12, 25, 1, 15, 4}, 3205200},
        {"nothing", 5, {12, 24, 1, 15, 4}, 3205201},
        {"lowball, whatever the hand", 6, {12, 25, 38, 51, 2}, 3205202},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DealHuman(c.cards, c.game);
        Run();
        const std::string advice = D().GetStepText(1);
        if (c.message == 3205196)
            EXPECT_NE(advice.find(GetString(3205080)), std::string::npos) << advice;
        else
            EXPECT_EQ(advice, GetString(c.message));
        EXPECT_EQ(D().GetStepText(0), GetString(3205078));
        D().Close();
    }
}

TEST_F(PokerDiscardDialog, TheTutorialMarksTheAdvisedCardsUpToTheLimit) {
    DealHuman({0, 1, 2, 3, 4});
    // Advice by hand position: 4 is the leftmost card.
    const bool advice[5] = {true, true, false, true, true};
    D().Run(3, advice);
    D().MarkSuggestedDiscards();
    // Cards 1, 2 and 4 from the left; card 5 would be a fourth.
    EXPECT_TRUE(D().IsCardSelected(1));
    EXPECT_TRUE(D().IsCardSelected(2));
    EXPECT_FALSE(D().IsCardSelected(3));
    EXPECT_TRUE(D().IsCardSelected(4));
    EXPECT_FALSE(D().IsCardSelected(5));
    EXPECT_EQ(D().GetDiscardCount(), 3);
}

} // namespace
} // namespace pokertest
