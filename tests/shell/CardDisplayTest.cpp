#include "shell/CardDisplay.h"

#include "ShellFixture.h"

#include <gtest/gtest.h>

#include <set>

using namespace shelltest;
using zeltest::LogCapture;

namespace {

class CardPictureTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        MakeShell();
        m_poShell->SeatHuman(0, "Ada");
    }
    void UseDeck(int32_t deck) { m_poShell->SetPlayerCardDeck(deck); }
};

} // namespace

TEST_F(CardPictureTest, PerCardDesignsGiveEachCardItsOwnPicture) {
    UseDeck(2800);
    EXPECT_EQ(GetCardPicture(MakeCard(2, SUIT_CLUBS), false), 2800 + 14);
    EXPECT_EQ(GetCardPicture(MakeCard(14, SUIT_SPADES), false), 2800);
    EXPECT_EQ(GetCardPicture(MakeCard(1, SUIT_SPADES), false), 2800);
    EXPECT_EQ(GetCardPicture(MakeCard(13, SUIT_HEARTS), false), 2851);
    EXPECT_EQ(GetCardPicture(MakeCard(14, SUIT_DIAMONDS), false), 2826);
    EXPECT_EQ(GetCardCel(MakeCard(13, SUIT_HEARTS)), 0);

    for (int32_t design : {2800, 27694, 27127}) {
        SCOPED_TRACE(design);
        UseDeck(design);
        std::set<int32_t> pictures;
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 2; rank <= 14; ++rank) {
                int32_t p = GetCardPicture(MakeCard(rank, suit), false);
                EXPECT_GE(p, design);
                EXPECT_LT(p, design + 52);
                pictures.insert(p);
            }
        EXPECT_EQ(pictures.size(), 52u);
    }
}

TEST_F(CardPictureTest, WholeDeckDesignsAreOnePictureOf52Cels) {
    for (int32_t design : {3150003, 3150000, 3150002, 3150001}) {
        SCOPED_TRACE(design);
        UseDeck(design);
        std::set<int32_t> cels;
        for (int suit = 1; suit <= 4; ++suit)
            for (int rank = 2; rank <= 14; ++rank) {
                EXPECT_EQ(GetCardPicture(MakeCard(rank, suit), false), design);
                cels.insert(GetCardCel(MakeCard(rank, suit)));
            }
        EXPECT_EQ(cels.size(), 52u);
        EXPECT_EQ(*cels.begin(), 0);
        EXPECT_EQ(*cels.rbegin(), 51);
        EXPECT_EQ(GetCardCel(MakeCard(2, SUIT_CLUBS)), 0);
        EXPECT_EQ(GetCardCel(MakeCard(14, SUIT_SPADES)), 51);
        EXPECT_EQ(GetCardCel(MakeCard(1, SUIT_SPADES)), 51);
        EXPECT_EQ(GetCardCel(MakeCard(2, SUIT_DIAMONDS)), 13);
    }
    EXPECT_EQ(GetCardCel(NO_CARD), 0);
}

TEST_F(CardPictureTest, JokersGoByTheDesign) {
    int32_t base = m_poShell->GetJokerPictureBase();
    struct Case {
        int32_t design, suit1, suit2;
    } cases[] = {{2800, 1, 0},    {27694, 3, 2},    {3150003, 5, 4}, {27127, 7, 6},
                 {3150000, 9, 8}, {3150002, 9, 8}, {3150001, 11, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.design);
        UseDeck(c.design);
        EXPECT_EQ(GetCardPicture(MakeCard(RANK_JOKER, SUIT_CLUBS), false), base + c.suit1);
        EXPECT_EQ(GetCardPicture(MakeCard(RANK_JOKER, SUIT_DIAMONDS), false), base + c.suit2);
        EXPECT_EQ(GetCardCel(MakeCard(RANK_JOKER, SUIT_CLUBS)), 0);
    }
    UseDeck(12345);
    LogCapture log;
    EXPECT_EQ(GetCardPicture(MakeCard(RANK_JOKER, SUIT_CLUBS), false), base + 1);
    EXPECT_EQ(GetCardPicture(MakeCard(RANK_JOKER, SUIT_DIAMONDS), false), base + 0);
    EXPECT_EQ(log.Count("Assert: false"), 2);
}

TEST_F(CardPictureTest, BacksForNoCardAndFaceDown) {
    m_poShell->SetPlayerCardBack(3100355);
    EXPECT_EQ(GetCardPicture(NO_CARD, false), 3100355);
    EXPECT_EQ(GetCardPicture(MakeCard(5, SUIT_HEARTS), true), 3100355);
    // A room that forces its own back.
    m_poShell->SetRoomCardBack(3100370);
    EXPECT_EQ(GetCardPicture(MakeCard(5, SUIT_HEARTS), true), 3100370);
    EXPECT_EQ(m_poShell->GetLoggedInPlayer()->GetGameSettings()->iCardBack, 3100355);
    m_poShell->SetRoomCardBack(0);
    // An unknown suit asserts and counts as spades.
    LogCapture log;
    UseDeck(2800);
    EXPECT_EQ(GetCardPicture(MakeCard(5, SUIT_TRUMPS), false), 2804);
    EXPECT_TRUE(log.Contains("Assert: false"));
}

TEST_F(CardPictureTest, AGameWithItsOwnDeckUsesIt) {
    UseDeck(27127);
    m_poShell->Game(1)->m_iDeck = 3150000;
    m_poShell->SetCurrentRoomNumber(1);
    EXPECT_EQ(m_poShell->GetCurrentCardDeck(), 3150000);
    EXPECT_EQ(GetCardPicture(MakeCard(7, SUIT_CLUBS), false), 3150000);
    EXPECT_EQ(GetCardCel(MakeCard(7, SUIT_CLUBS)), 5);
    m_poShell->SetCurrentRoomNumber(0);
    EXPECT_EQ(m_poShell->GetCurrentCardDeck(), 27127);
    m_poShell->SetCurrentRoomNumber(ROOM_MAIN_SCREEN);
    EXPECT_EQ(m_poShell->GetCurrentCardDeck(), 27127);
}
