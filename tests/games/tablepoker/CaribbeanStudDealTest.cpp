// The Caribbean stud deal watched tick by tick in the casino's window: the
// arms square the deck once, the dealing arm carries every card to its hand
// and the card lands at the hand's frame, a frame after its sound; a click
// makes the rest of the deal instant; without animation a card comes every
// three ticks; a carry whose picture ends early still deals its card.
#include "casino/BettingControls.h"
#include "casino/FinishedBettingDialog.h"
#include "games/tablepoker/CaribbeanStudDisplay.h"
#include "games/tablepoker/CaribbeanStudLayout.h"
#include "games/tablepoker/CaribbeanStudRoom.h"
#include "games/tablepoker/CaribbeanStudState.h"
#include "tests/games/tablepoker/TablePokerDealSession.h"
#include "tests/support/XvfbRun.h"
#include "zellib/zelProp.h"

#include <algorithm>
#include <vector>

namespace {

class CaribbeanStudDeal : public tptest::DealSession {
protected:
    CaribbeanStudDeal() : tptest::DealSession(31) {}
    void SetUp() override {
        if (!Start("Rue")) return;
        ASSERT_TRUE(m_poShell->GetGame(ROOM_CARIBBEAN_STUD)->HandleMenuCommand(5008, 3213000));
        ASSERT_TRUE(PassUntil([] {
            return g_poCaribbeanStudState && g_poCaribbeanStudState->nCurrentSeat == 0 &&
                   g_poFinishedBettingDialog && g_poFinishedBettingDialog->IsOpen();
        }));
    }
    CaribbeanStudState& S() { return *g_poCaribbeanStudState; }
    CaribbeanStudDisplay& D() { return *g_poCaribbeanStudDisplay; }
    zelScript* Deal() {
        zelScript* room = g_poCaribbeanStudRoom ? g_poCaribbeanStudRoom->GetScript() : nullptr;
        return room ? room->GetScript() : nullptr;
    }
    // The human antes $5 from the rack, tosses the jackpot dollar and is done.
    void BetAndDone() {
        Click(g_poCaribbeanStudRoom->GetBettingControls()->GetChipButton(1));
        Click(kCaribbeanSpots[0].x, kCaribbeanSpots[0].y - 8);
        Click(kCaribbeanJackpotButtons[0].x + CS_SLOT_WIDTH / 2,
              kCaribbeanJackpotButtons[0].y + CS_SLOT_HEIGHT / 2);
        ASSERT_TRUE(D().GetJackpotCoin(0)->IsVisible());
        Click(g_poFinishedBettingDialog->FindButton(0));
        ASSERT_TRUE(PassUntil([this] { return !S().AnySeatStillToBet(); }));
    }
    // Each tick until the deal ends: the hands' cards, the dealing arm, the card sounds so far.
    struct Tick {
        int32_t time;
        int cards[5];
        int32_t armA, celA;
        bool armsShown;
        int cardSounds;
    };
    std::vector<Tick> WatchDeal() {
        std::vector<Tick> ticks;
        PassUntil([&] {
            zelProp* a = D().GetArmA();
            Tick t{g_poShell->GetGameTime(),
                   {},
                   a->GetView(),
                   a->GetCel(),
                   D().GetArms().IsVisible(),
                   m_poShell->CountRun(SND_TABLE_CARD_1, 3)};
            for (int h = 0; h < 5; ++h)
                t.cards[h] = S().CountCards(h);
            ticks.push_back(t);
            return S().CountCards(DEALER_SEAT) == 5 && !Deal();
        });
        return ticks;
    }
    // Where each card came: the tick, the hand, and which card of it.
    struct Card {
        size_t tick;
        int hand, count;
    };
    static std::vector<Card> Cards(const std::vector<Tick>& ticks) {
        std::vector<Card> out;
        for (size_t i = 1; i < ticks.size(); ++i)
            for (int h = 0; h < 5; ++h)
                for (int n = ticks[i - 1].cards[h] + 1; n <= ticks[i].cards[h]; ++n)
                    out.push_back({i, h, n});
        return out;
    }
    int AllCards() {
        int n = 0;
        for (int h = 0; h < 5; ++h)
            n += S().CountCards(h);
        return n;
    }
    // The hands that bet, in the order of a pass.
    static std::vector<int> PassOrder() {
        std::vector<int> order;
        for (int seat : {2, 0, 1, 3})
            if (GetPlayer(seat) && GetPlayer(seat)->inRound) order.push_back(seat);
        order.push_back(DEALER_SEAT);
        return order;
    }
};

TEST_F(CaribbeanStudDeal, TheArmCarriesEachCardToItsHandAndItLandsAtTheHandsFrame) {
    BetAndDone();
    const std::vector<Tick> ticks = WatchDeal();
    const std::vector<Card> cards = Cards(ticks);
    const std::vector<int> order = PassOrder();
    ASSERT_EQ(cards.size(), order.size() * 5);
    // The coin tossed into the slot went with its sound when the deal began.
    EXPECT_FALSE(D().GetJackpotCoin(0)->IsVisible());
    EXPECT_EQ(m_poShell->Count(SND_CS_COIN_GONE), 1);
    // The arms square the deck once, before the first card.
    int opening = 0;
    for (size_t i = 0; i < cards.front().tick; ++i)
        opening += ticks[i].armA == PIC_TP_ARM_A_OPEN && ticks[i].armsShown;
    EXPECT_GT(opening, 0);
    for (size_t i = cards.front().tick; i < ticks.size(); ++i)
        ASSERT_NE(ticks[i].armA, PIC_TP_ARM_A_OPEN) << i;
    for (size_t k = 0; k < cards.size(); ++k) {
        const Card& c = cards[k];
        SCOPED_TRACE("card " + std::to_string(k));
        // One card a pass to every hand that bet, then the dealer's.
        EXPECT_EQ(c.hand, order[k % order.size()]);
        EXPECT_EQ(c.count, int(k / order.size()) + 1);
        // It lands as the hand's carry shows the hand's frame, its sound a frame before.
        const Tick& at = ticks[c.tick];
        EXPECT_EQ(at.armA, CaribbeanStudDisplay::GetDealToPicture(c.hand));
        EXPECT_EQ(at.celA, kCaribbeanDealFrame[c.hand]);
        EXPECT_EQ(at.cardSounds, int(k) + 1);
        size_t frameBefore = c.tick;
        while (frameBefore > 0 && ticks[frameBefore].celA == at.celA)
            --frameBefore;
        ASSERT_EQ(ticks[frameBefore].celA, at.celA - 1);
        while (frameBefore > 0 && ticks[frameBefore - 1].celA == at.celA - 1)
            --frameBefore;
        EXPECT_EQ(ticks[frameBefore].cardSounds, int(k) + 1);
        EXPECT_EQ(ticks[frameBefore - 1].cardSounds, int(k));
    }
    // The arms go back to rest and are hidden when the deal is over.
    EXPECT_FALSE(ticks.back().armsShown);
    EXPECT_EQ(AllCards(), int(cards.size()));
}

TEST_F(CaribbeanStudDeal, AClickDuringTheCarriesDealsTheRestThreeTicksApart) {
    BetAndDone();
    ASSERT_TRUE(PassUntil([this] { return S().CountCards(DEALER_SEAT) == 1 && D().GetArms().IsVisible(); }));
    Click(320, 380);
    EXPECT_TRUE(S().bSkipAnimation);
    const std::vector<Tick> ticks = WatchDeal();
    const std::vector<Card> cards = Cards(ticks);
    ASSERT_GE(cards.size(), 8u);
    // The carry under way may finish; after it the arm stays still and a card comes every three ticks.
    for (size_t k = 2; k < cards.size(); ++k) {
        EXPECT_EQ(ticks[cards[k].tick].time - ticks[cards[k - 1].tick].time, 3) << k;
        EXPECT_EQ(ticks[cards[k].tick].celA, ticks[cards[k - 1].tick].celA) << k;
    }
    EXPECT_FALSE(ticks.back().armsShown);
    EXPECT_FALSE(S().bSkipAnimation);
}

class CaribbeanStudStillDeal : public CaribbeanStudDeal {
protected:
    CaribbeanStudStillDeal() { animations = 0; }
};

TEST_F(CaribbeanStudStillDeal, WithoutAnimationACardComesEveryThreeTicks) {
    BetAndDone();
    const std::vector<Tick> ticks = WatchDeal();
    const std::vector<Card> cards = Cards(ticks);
    ASSERT_EQ(cards.size(), PassOrder().size() * 5);
    for (size_t k = 1; k < cards.size(); ++k)
        EXPECT_EQ(ticks[cards[k].tick].time - ticks[cards[k - 1].tick].time, 3) << k;
    for (const Tick& t : ticks)
        ASSERT_FALSE(t.armsShown);
    EXPECT_EQ(m_poShell->CountRun(SND_TABLE_CARD_1, 3), 0);
}

TEST_F(CaribbeanStudDeal, ACarryWhosePictureEndsBeforeTheHandsFrameStillDealsItsCard) {
    BetAndDone();
    // While a carry is under way, one with a picture of a single cel takes its place.
    ASSERT_TRUE(PassUntil([this] { return Deal() && Deal()->GetScript(); }));
    const int hand = D().GetNextHandToDeal();
    ASSERT_NE(hand, -1);
    const int before = S().CountCards(hand);
    auto* carry = new CaribbeanStudDealToScript(&D(), hand, Deal());
    D().GetArmA()->SetView(PIC_CS_TABLE);
    Deal()->SetScript(carry);
    ASSERT_TRUE(PassUntil([this] { return Deal() && !Deal()->GetScript(); }, 200));
    EXPECT_EQ(S().CountCards(hand), before + 1);
    // The deal goes on to its end with every hand whole.
    WatchDeal();
    EXPECT_EQ(AllCards(), int(PassOrder().size()) * 5);
}

// Kept as screenshots under Xvfb: a card sliding to seat 3's row, and one in
// the hand on its way to the dealer's.
TEST_F(CaribbeanStudDeal, CarriesMidway) {
    BetAndDone();
    zelProp* arm = D().GetArmA();
    auto showing = [arm](int hand, int16_t cel) {
        return [arm, hand, cel] {
            return arm->IsVisible() && arm->GetView() == CaribbeanStudDisplay::GetDealToPicture(hand) &&
                   arm->GetCel() == cel;
        };
    };
    const int seat = GetPlayer(3)->inRound ? 3 : 0;
    ASSERT_TRUE(PassUntil(showing(seat, kCaribbeanDealFrame[seat] - 1)));
    Screenshot("caribbean-stud-carry-seat");
    ASSERT_TRUE(PassUntil(showing(DEALER_SEAT, 2)));
    Screenshot("caribbean-stud-carry-dealer");
}

TEST(CaribbeanStudDealXvfb, ScreenshotsOfTheCarries) {
    zeltest::CheckScreenshotsOnEveryScreen(
        "CaribbeanStudDeal.CarriesMidway", "caribbean-stud",
        {"caribbean-stud-carry-seat.png", "caribbean-stud-carry-dealer.png"});
}

} // namespace
