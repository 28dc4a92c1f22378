// The cards a seat holds: their poker cards under the three wild-card rules,
// the sort orders, the cards that count in stud and at the widow, the layout
// beside the seat and the tags under chosen cards.
#include "games/poker/PokerPlayer.h"

#include "games/poker/CardView.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/games/poker/PokerPlayerTestUtil.h"
#include "tests/games/poker/PokerTestUtil.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using pokertest::DeckCard;
using pokertest::GiveCards;
using pokertest::Hand;
using pokertest::SeatTable;
using pokertest::Text;

namespace {

// Card numbers: suit index (spades, clubs, diamonds, hearts) x 13 + rank index (ace 0, two 1 .. king 12).
constexpr int AS = 0, TwoS = 1, ThreeS = 2, FiveS = 4, NineS = 8, QS = 11, KS = 12;
constexpr int TwoC = 14, FiveC = 17, NineC = 21, QC = 24, AH = 39, ThreeH = 41, NineH = 47, KH = 51;

std::vector<int> Numbers(const zelList* list) {
    std::vector<int> v;
    for (int i = 0; list && i < list->Size(); ++i)
        v.push_back(static_cast<Card*>(list->At(i))->GetNumber());
    return v;
}

} // namespace

TEST(PokerPlayerCardsTest, CardNumbersBecomePokerCardsUnderEachWildRule) {
    Card c;
    struct Case {
        int number;
        const char* natural;
        bool threesNinesWild, queenWild;
    } cases[] = {
        {AS, "As", false, false},    {TwoS, "2s", false, false}, {ThreeS, "3s", true, false},
        {NineS, "9s", true, false},  {QS, "Qs", false, true},    {KS, "Ks", false, false},
        {TwoC, "2c", false, false},  {QC, "Qc", false, false},   {26, "Ad", false, false},
        {ThreeH, "3h", true, false}, {NineH, "9h", true, false}, {KH, "Kh", false, false},
    };
    const PokerCard wild(WildRank, WildSuit);
    for (const Case& k : cases) {
        c.SetNumber(k.number);
        PokerCard pc;
        EXPECT_EQ(PokerPlayer::ToPokerCard(pc, c), pokertest::Card(k.natural)) << k.number;
        EXPECT_EQ(PokerPlayer::ToPokerCardThreesNinesWild(pc, c) == wild, k.threesNinesWild) << k.number;
        if (!k.threesNinesWild) {
            EXPECT_EQ(pc, pokertest::Card(k.natural));
        }
        EXPECT_EQ(PokerPlayer::ToPokerCardQueenOfSpadesWild(pc, c) == wild, k.queenWild) << k.number;
    }
    // A number that is no card is reported and gives no card of a hand.
    for (int bad : {-1, 52, 1000}) {
        zeltest::LogCapture log;
        c.SetNumber(bad);
        PokerCard pc;
        EXPECT_EQ(PokerPlayer::ToPokerCard(pc, c), PokerCard());
        EXPECT_NE(PokerPlayer::ToPokerCardThreesNinesWild(pc, c), wild);
        EXPECT_TRUE(log.Contains("(lNumber >= 0) && (lNumber <= 51)"));
    }
    SeatTable t;
    PokerPlayer* p = t.Seat(0);
    Card stray;
    stray.SetNumber(60);
    GiveCards(*t.game, p->GetHand(), {KS, FiveC});
    p->GetHand()->AddToFront(&stray);
    zeltest::LogCapture log;
    EXPECT_EQ(Text(p->GetPokerHand()), "5c Ks");
    p->ClearCards();
}

TEST(PokerPlayerCardsTest, WholeHandsNaturalAndWild) {
    SeatTable t;
    PokerPlayer* p = t.Seat(0);
    GiveCards(*t.game, p->GetHand(), {NineC, ThreeS, QS, KH});
    GiveCards(*t.game, p->GetHandSecondRow(), {NineH});
    // From index 0, the card dealt last, on; the second row counts only with threes and nines wild.
    EXPECT_EQ(Text(p->GetPokerHand()), "Kh Qs 3s 9c");
    EXPECT_EQ(Text(p->GetPokerHandThreesNinesWild()), "Kh Qs W W W");
    EXPECT_EQ(Text(p->GetPokerHandQueenOfSpadesWild()), "Kh W 3s 9c");
    p->ClearCards();
    EXPECT_EQ(p->GetHand()->Size(), 0);
    EXPECT_EQ(p->GetHandSecondRow()->Size(), 0);
}

TEST(PokerPlayerCardsTest, SortOrders) {
    struct Case {
        int selectedGame, variant; // the table's game, then the variant set on it (-1 keeps it)
        std::vector<int> dealt;    // in deal order
        std::vector<int> sorted;   // index 0 first
    } cases[] = {
        // Dealt nine, king, five (index 0 first: five, king, nine): king, nine, five.
        {0, -1, {NineC, KS, FiveC}, {KS, NineC, FiveC}},
        // Lowball: the ace's order is 0, lowest first.
        {6, -1, {TwoC, FiveS, AH}, {AH, TwoC, FiveS}},
        // Equal keys do not keep their order: K spades, 2, K hearts become K hearts, K spades, 2.
        {0, -1, {KH, TwoC, KS}, {KH, KS, TwoC}},
        // Threes and nines wild: a three goes before an ace.
        {-1, 16, {AH, ThreeS, KS}, {ThreeS, AH, KS}},
        // The queen of spades wild: only that queen gains the 100.
        {-1, 18, {QC, AH, QS}, {QS, AH, QC}},
    };
    for (const Case& c : cases) {
        SeatTable t(false, c.selectedGame);
        if (c.variant >= 0) t.game->SetVariant(c.variant);
        PokerPlayer* p = t.Seat(1);
        GiveCards(*t.game, p->GetHand(), c.dealt);
        p->SortCards();
        EXPECT_EQ(Numbers(p->GetHand()), c.sorted) << c.selectedGame << " " << c.variant;
        p->ClearCards();
    }
}

TEST(PokerPlayerCardsTest, StudUpAndHoleCards) {
    // Seven-card stud: dealt 1-7, up cards 3-6, the rest in the hole.
    SeatTable t(false, 3);
    PokerPlayer* p = t.Seat(4);
    const int seven[7] = {AS, TwoS, ThreeS, FiveS, NineS, QS, KS};
    for (int n = 0; n < 7; ++n) {
        p->GetHand()->AddToFront(DeckCard(*t.game, seven[n]));
        if (n == 2) {
            EXPECT_EQ(Text(p->GetLogicalStudHandShowing()), "3s"); // three cards: the third dealt
        }
    }
    EXPECT_EQ(Text(p->GetLogicalStudHandShowing()), "Qs 9s 5s 3s");
    EXPECT_EQ(Text(p->GetLogicalStudHandHidden()), "Ks 2s As");
    GiveCards(*t.game, p->GetHandSecondRow(), {KH});
    EXPECT_EQ(Text(p->GetLogicalStudHandShowingThreesNinesWild()), "Qs W 5s W Kh");
    p->ClearCards();

    // Five-card stud: up cards 2-5, one in the hole.
    t.game->SetVariant(15);
    t.casino.m_iSelectedGame = -1;
    GiveCards(*t.game, p->GetHand(), {AH, KH});
    EXPECT_EQ(Text(p->GetLogicalStudHandShowing()), "Kh");
    GiveCards(*t.game, p->GetHand(), {QC, NineC, TwoC});
    EXPECT_EQ(Text(p->GetLogicalStudHandShowing()), "2c 9c Qc Kh");
    EXPECT_EQ(Text(p->GetLogicalStudHandHidden()), "Ah");
    p->ClearCards();

    // Outside stud the stud views are reported.
    t.game->SetVariant(0);
    zeltest::LogCapture log;
    p->GetLogicalStudHandHidden();
    EXPECT_TRUE(log.Contains("pokerGame->GetGameType() == STUDPOKER"));
}

TEST(PokerPlayerCardsTest, CrossWidowLinesAndTheFourCardWidow) {
    SeatTable t;
    PokerPlayer* w = t.game->GetWidow();
    // Dealt top, left, bottom, right, centre.
    GiveCards(*t.game, w->GetHand(), {AS, TwoC, ThreeS, NineH, KH});
    struct Case {
        int16_t turned;
        const char* first;  // top, bottom, centre
        const char* second; // left, right, centre
    } cases[] = {
        {0, "", ""},        {1, "As", ""},         {2, "As", "2c"},
        {3, "3s As", "2c"}, {4, "3s As", "9h 2c"}, {5, "Kh 3s As", "Kh 9h 2c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text(w->GetCrossWidowLine(false, c.turned)), c.first) << c.turned;
        EXPECT_EQ(Text(w->GetCrossWidowLine(true, c.turned)), c.second) << c.turned;
    }
    w->ClearCards();
    GiveCards(*t.game, w->GetHand(), {FiveC, QC, KS, AH});
    const char* four[5] = {"", "5c", "Qc 5c", "Ks Qc 5c", "Ah Ks Qc 5c"};
    for (int16_t k = 0; k <= 4; ++k)
        EXPECT_EQ(Text(w->GetFourCardWidowHand(k)), four[k]) << k;
    zeltest::LogCapture log;
    w->GetFourCardWidowHand(5);
    w->GetCrossWidowLine(false, 5);
    EXPECT_TRUE(log.Contains("shCardsToUse <= 4"));
    EXPECT_TRUE(log.Contains("hand->Size() == 5"));
    w->ClearCards();
}

namespace {

// The card faces are real pictures here, so each view shows its card's cel.
class PokerPlayerCardsLayoutTest : public zeltest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::vector<zeltest::Image> cels;
        for (int c = 0; c <= Card::kBackCel; ++c)
            cels.push_back(zeltest::Image::Solid(10, 14, 0xFF000000u | uint32_t(c)));
        AddSprite(Card::kPicture, {cels});
    }
};

} // namespace

TEST_F(PokerPlayerCardsLayoutTest, BesideTheSeatWithTagsUnderTheCards) {
    SeatTable t;
    for (int seat : {0, 3}) {
        PokerPlayer* p = t.Seat(seat);
        if (seat == 0)
            GiveCards(*t.game, p->GetHand(), {AS, NineC, KH, FiveS});
        else
            GiveCards(*t.game, p->GetHand(), {TwoS, ThreeS, QS, KS});
        p->LayOutCards();
        // Index 3 (the first card dealt) leftmost and lowest; each next 13 to the right and above.
        const int32_t first = seat == 0 ? 86 : -85;
        for (int i = 0; i < 4; ++i) {
            CardView* v = static_cast<Card*>(p->GetHand()->At(i))->GetView();
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->GetViewX() - p->GetSeatX(), first + 13 * (3 - i)) << seat << " " << i;
            EXPECT_EQ(v->GetViewY(), p->GetSeatY() + 8);
            EXPECT_EQ(v->GetPriority(), PokerPlayer::kCardPriority + (4 - i));
            EXPECT_EQ(v->GetCel(), static_cast<Card*>(p->GetHand()->At(i))->GetNumber());
            EXPECT_TRUE(v->IsVisible());
        }
        p->LayOutCardsAtPriority(false);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(static_cast<Card*>(p->GetHand()->At(i))->GetView()->GetPriority(), 13 - i);
        p->LayOutCardsAtPriority(true);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(static_cast<Card*>(p->GetHand()->At(i))->GetView()->GetPriority(),
                      PokerPlayer::kCardPriority + 14 - i);
    }
    // Tags under the matching cards (matched naturally), as many as the set has.
    PokerPlayer* p = t.Seat(0);
    const int32_t x0 = p->GetSeatX() + 86, y0 = p->GetSeatY() + 8;
    p->TagCards(Hand("As Kh"), 0);
    const PokerSeatLabels& l = p->GetLabels();
    // Index 1 is the king (second place from the right), index 3 the ace (leftmost).
    EXPECT_TRUE(l.firstPairTags[0].bShown);
    EXPECT_EQ(l.firstPairTags[0].x, x0 + 13 * 2 + 4);
    EXPECT_EQ(l.firstPairTags[0].y, y0 + 35);
    EXPECT_EQ(l.firstPairTags[0].cel, 2);
    EXPECT_EQ(l.firstPairTags[1].x, x0 + 4);
    p->TagCards(Hand("9c"), 2);
    EXPECT_EQ(l.secondPairTags[0].cel, 1);
    EXPECT_EQ(l.secondPairTags[0].y, y0 + 51);
    EXPECT_EQ(l.secondPairTags[0].x, x0 + 13 * 1 + 4);
    p->TagCards(Hand("5s As 9c"), 3);
    EXPECT_EQ(l.holeTags[2].x, x0 + 5);
    EXPECT_EQ(l.holeTags[2].y, y0 + 35);
    EXPECT_EQ(l.holeTags[2].priority, PokerPlayer::kCardPriority + 31);
    {
        zeltest::LogCapture log;
        p->TagCards(Hand("As Kh 9c 5s"), 1); // three more matches than two tags
        EXPECT_TRUE(log.Contains("shTagToUse < MAX_TAGS"));
        EXPECT_EQ(l.firstPairTags[0].cel, 0);
        EXPECT_EQ(l.firstPairTags[0].y, y0 + 33);
        p->TagCards(Hand("As"), 4);
        EXPECT_TRUE(log.Contains("(shTagType >= 0) && (shTagType <= 3)"));
    }
    p->HideCards();
    for (const PokerSeatLabel& tag : l.holeTags)
        EXPECT_FALSE(tag.bShown);
    EXPECT_FALSE(l.firstPairTags[1].bShown);
    EXPECT_FALSE(static_cast<Card*>(p->GetHand()->At(0))->GetView()->IsVisible());
    t.Seat(0)->ClearCards();
    t.Seat(3)->ClearCards();
}
