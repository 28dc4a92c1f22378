// The video blackjack room played through its window: the machines entered
// from the menus and the floor, rounds stacked card by card and played by
// the touch buttons, the machine's buttons and keys, the money on the way
// in and out, and the screenshots of a hand in play and of the insurance
// question.
#include "casino/GameMoneyBlock.h"
#include "casino/TutorialDialog.h"
#include "games/videoblackjack/VideoBlackjackLayout.h"
#include "shell/StatisticsDialog.h"
#include "tests/games/videoblackjack/VideoBlackjackFixture.h"
#include "tests/support/MenuChecks.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XvfbRun.h"
#include "zellib/platform/TSprite.h"
#include "zellib/zelRadioButton.h"

#include <algorithm>
#include <utility>

namespace vbtest {
namespace {

using vblayout::kTouchX;

class VideoBlackjackRoomTest : public VideoBlackjackFixture {
protected:
    // In at the coin, 100 credits bought.
    void EnterWithCredits(int32_t machine, int32_t coin) {
        MakeCasino();
        ASSERT_NE(EnterFromGamesMenu(machine, coin), nullptr);
        ASSERT_TRUE(Ready());
        BuyCredits("100");
        ASSERT_EQ(State()->GetCredits(), 100);
    }
    // Bets n credits with Bet One and deals with the touch button (five deal by themselves).
    void BetAndDeal(int n) {
        for (int i = 0; i < n; ++i)
            Click(Button(VBM_BET_ONE));
        if (n < 5) TouchOn(VBT_DEAL);
        ASSERT_TRUE(Ready());
    }
    // A settled round laid on the glass: the dealer's cards, hand 1's and a
    // split hand's (none when empty); `doubled` names the hands whose third
    // card lies sideways (bit 1 hand 1, bit 2 hand 2).
    void LayRound(const char* dealer, const char* hand1, const char* hand2, int doubled = 0) {
        VideoBlackjackState* s = State();
        s->ClearHands();
        s->ResetRound();
        Screen()->ClearForDeal();
        s->split = hand2[0] != 0;
        const char* hands[3] = {dealer, hand1, hand2};
        for (int hand = 0; hand < 3; ++hand) {
            const std::vector<CardValue> cards = Cards(hands[hand]);
            for (size_t i = 0; i < cards.size(); ++i)
                s->AddCard(hand, cards[i], true, (doubled >> hand & 1) && i == 2);
        }
        s->currentHand = 0;
        Screen()->ShowRoundOver();
    }
    std::vector<Rect> ShownCards(int hand) {
        std::vector<Rect> shown;
        for (int slot = 0; slot < VB_MAX_CARDS_PER_HAND; ++slot)
            if (zelView* card = Screen()->Card(hand, slot); card->IsVisible())
                shown.push_back(card->GetRect());
        return shown;
    }
    std::vector<Rect> ShownTotal(int hand) {
        std::vector<Rect> shown;
        for (zelView* digit : {Screen()->Total(hand).Tens(), Screen()->Total(hand).Units()})
            if (digit->IsVisible()) shown.push_back(digit->GetRect());
        return shown;
    }
    // The touch button drawn on top at x (the highest priority there).
    int TopTouchAt(int32_t x) {
        int top = -1;
        for (int id = 0; id < VBT_COUNT; ++id)
            if (kTouchX[id] == x && (top < 0 || Touch(id)->GetPriority() > Touch(top)->GetPriority()))
                top = id;
        return top;
    }
    std::string Shown(int hand) {
        std::string s;
        for (int slot = 0; slot < VB_MAX_CARDS_PER_HAND; ++slot) {
            VideoBlackjackCardDisplay* c = Screen()->Card(hand, slot);
            if (c->m_wCard && c->IsVisible()) s += (s.empty() ? "" : " ") + CardText(c->m_wCard);
        }
        return s;
    }
};

TEST_F(VideoBlackjackRoomTest, TheBonusMachineAtTwentyFiveDollarsFromTheGamesMenu) {
    MakeCasino();
    ASSERT_NE(EnterFromGamesMenu(VB_MENU_BONUS, VB_CMD_FIRST_COIN + 2), nullptr);
    EXPECT_EQ(m_poShell->GetMachineSelection(), 1);
    EXPECT_EQ(m_poShell->GetMachineDenomination(), 6);
    ASSERT_TRUE(Ready());
    EXPECT_EQ(State()->GetVariant(), 1);
    EXPECT_EQ(Screen()->PayGlass()->GetView(), PIC_VB_BONUS_GLASS);
    EXPECT_EQ(Screen()->CoinSign()->GetCel(), 2);
    EXPECT_EQ(State()->CreditsToMoney(1), (Money{25, 0}));
    // Before the first deal: the meters at 0, Help live, nothing to play.
    EXPECT_EQ(Screen()->CreditsMeter().GetShownText(), "0");
    EXPECT_TRUE(Screen()->IsTouchButtonEnabled(VBT_HELP));
    EXPECT_FALSE(Screen()->IsTouchButtonEnabled(VBT_DEAL));
    EXPECT_FALSE(Screen()->IsPanelShown(0));
    EXPECT_FALSE(Button(VBM_CASH_OUT)->IsEnabled());
    // A new player's block is 8 zero bytes.
    const uint8_t* block = GetPlayer(0)->GetGameSpecificSettings(ROOM_VIDEO_BLACKJACK);
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(block[i], 0) << i;
}

// A coin the machine does not offer (a start in room 14 at 10 cents) plays $1.
TEST_F(VideoBlackjackRoomTest, AnotherCoinPlaysOneDollar) {
    MakeCasino();
    m_poShell->SetMachineSelection(7);
    m_poShell->SetMachineDenomination(1);
    m_poShell->SetNewRoom(ROOM_VIDEO_BLACKJACK);
    ASSERT_TRUE(PassUntil([this] { return State() && Screen(); }));
    EXPECT_EQ(State()->GetVariant(), 0);
    EXPECT_EQ(State()->CreditsToMoney(2), (Money{2, 0}));
    EXPECT_EQ(Screen()->CoinSign()->GetCel(), 0);
    EXPECT_EQ(Screen()->PayGlass()->GetView(), PIC_VB_GLASS);
}

// The fifth Bet One deals; a dealer's blackjack under a ten ends the round
// after the fourth card with the hole card turned.
TEST_F(VideoBlackjackRoomTest, FiveBetsDealAndADealerBlackjackUnderATenEndsAtOnce) {
    EnterWithCredits(VB_MENU_STANDARD, VB_CMD_FIRST_COIN + 1);
    const int64_t bankroll = BankrollCents();
    State()->StackCards(Cards("9h As 7c Kd"));
    for (int i = 0; i < 4; ++i) {
        Click(Button(VBM_BET_ONE));
        EXPECT_TRUE(Screen()->IsTouchButtonEnabled(VBT_DEAL));
        EXPECT_FALSE(State()->roundDealt);
    }
    Click(Button(VBM_BET_ONE));
    EXPECT_TRUE(State()->roundDealt);
    ASSERT_TRUE(Ready());
    EXPECT_TRUE(State()->roundOver);
    EXPECT_EQ(Shown(VB_DEALER_HAND), "As Kd");
    EXPECT_EQ(GetVideoBlackjackCardCel(State()->hands[0][0], Screen()->Card(0, 0)->faceUp), 0);
    EXPECT_EQ(Screen()->Total(VB_DEALER_HAND).GetValue(), 21);
    EXPECT_EQ(State()->GetCredits(), 95);
    EXPECT_EQ(BankrollCents(), bankroll);
    EXPECT_EQ(Screen()->ResultSign(VB_PLAYER_HAND1)->GetView(), PIC_VB_SIGN_LOSE);
    EXPECT_EQ(Screen()->ResultSign(VB_PLAYER_HAND1)->GetCycle(), nullptr);
    EXPECT_TRUE(Screen()->RoundOverSign()->IsVisible());
    for (int id : {VBT_HIT, VBT_STAND, VBT_DOUBLE, VBT_SPLIT, VBT_YES, VBT_NO})
        EXPECT_FALSE(Screen()->IsTouchButtonEnabled(id)) << id;
}

// An ace up: the question first. Insured against the blackjack underneath,
// five credits of $5 come back and the $12.50 insurance with its 2 to 1.
TEST_F(VideoBlackjackRoomTest, InsuranceAgainstADealerBlackjackUnderAnAce) {
    EnterWithCredits(VB_MENU_STANDARD, VB_CMD_FIRST_COIN + 1);
    const int64_t bankroll = BankrollCents();
    State()->StackCards(Cards("9h Kd 7c As"));
    // Yes and No lie under Split and Stand until the question comes.
    EXPECT_EQ(TopTouchAt(kTouchX[VBT_YES]), VBT_SPLIT);
    EXPECT_EQ(TopTouchAt(kTouchX[VBT_NO]), VBT_STAND);
    Click(Button(VBM_BET_MAX));
    ASSERT_TRUE(Ready());
    EXPECT_FALSE(State()->roundOver);
    EXPECT_TRUE(Screen()->IsPanelShown(2));
    EXPECT_EQ(TopTouchAt(kTouchX[VBT_YES]), VBT_YES);
    EXPECT_EQ(TopTouchAt(kTouchX[VBT_NO]), VBT_NO);
    EXPECT_TRUE(Screen()->IsTouchButtonEnabled(VBT_YES));
    EXPECT_TRUE(Screen()->IsTouchButtonEnabled(VBT_NO));
    EXPECT_FALSE(Screen()->IsTouchButtonEnabled(VBT_HIT));
    EXPECT_EQ(Screen()->CreditsMeter().GetShownText(), "");
    // The dealer's total is the ace's until the hole card turns.
    EXPECT_EQ(Screen()->Total(VB_DEALER_HAND).GetValue(), 11);
    Screenshot("video-blackjack-insurance");
    TouchOn(VBT_YES);
    ASSERT_TRUE(Ready());
    EXPECT_TRUE(State()->roundOver);
    EXPECT_TRUE(State()->insuranceTaken);
    EXPECT_EQ(State()->GetCredits(), 100);
    EXPECT_EQ(BankrollCents(), bankroll);
    EXPECT_FALSE(Screen()->IsPanelShown(2));
    EXPECT_EQ(Screen()->CreditsMeter().GetShownText(), "100");
    // The player broke even: the sign says push, not lose.
    EXPECT_EQ(Screen()->ResultSign(VB_PLAYER_HAND1)->GetView(), PIC_VB_SIGN_PUSH);
    EXPECT_EQ(TopTouchAt(kTouchX[VBT_YES]), VBT_SPLIT);
    EXPECT_EQ(TopTouchAt(kTouchX[VBT_NO]), VBT_STAND);

    // Refused the next time: the hand is lost to the blackjack.
    State()->StackCards(Cards("9h Kd 7c As"));
    Click(Button(VBM_BET_MAX));
    ASSERT_TRUE(Ready());
    TouchOn(VBT_NO);
    ASSERT_TRUE(Ready());
    EXPECT_EQ(State()->GetCredits(), 95);
    EXPECT_EQ(BankrollCents(), bankroll);
    EXPECT_EQ(Screen()->ResultSign(VB_PLAYER_HAND1)->GetView(), PIC_VB_SIGN_LOSE);
}

// Insurance comes out of the bankroll: with less there than it costs the
// question is not asked, and the blackjack under the ace ends the round at
// the deal. $2 cannot pay the $2.50 of five $1 credits.
TEST_F(VideoBlackjackRoomTest, NoInsuranceQuestionTheBankrollCannotPay) {
    EnterWithCredits(VB_MENU_STANDARD, VB_CMD_FIRST_COIN);
    GetPlayer(0)->SetBankroll(Money{2, 0});
    State()->StackCards(Cards("9h Kd 7c As"));
    Click(Button(VBM_BET_MAX));
    ASSERT_TRUE(Ready());
    EXPECT_FALSE(Screen()->IsPanelShown(2));
    EXPECT_TRUE(State()->roundOver);
    EXPECT_FALSE(State()->insuranceTaken);
    EXPECT_EQ(State()->GetCredits(), 95);
    EXPECT_EQ(BankrollCents(), 200);

    // With the $2.50 there the question comes.
    GetPlayer(0)->SetBankroll(Money{2, 50});
    State()->StackCards(Cards("9h Kd 7c As"));
    Click(Button(VBM_BET_MAX));
    ASSERT_TRUE(Ready());
    EXPECT_TRUE(Screen()->IsPanelShown(2));
    TouchOn(VBT_YES);
    ASSERT_TRUE(Ready());
    EXPECT_TRUE(State()->insuranceTaken);
    EXPECT_EQ(State()->GetCredits(), 95);
    EXPECT_EQ(BankrollCents(), 250);
}

// A player's blackjack for 3 credits is paid at the deal: 3 + 4 credits and
// half a credit ($2.50) in money; the dealer draws nothing.
TEST_F(VideoBlackjackRoomTest, APlayerBlackjackIsPaidAtTheDeal) {
    EnterWithCredits(VB_MENU_STANDARD, VB_CMD_FIRST_COIN + 1);
    const int64_t bankroll = BankrollCents();
    State()->StackCards(Cards("As 9c Kh 6d Tc"));
    BetAndDeal(3);
    EXPECT_TRUE(State()->roundOver);
    EXPECT_EQ(State()->GetCredits(), 100 - 3 + 7);
    EXPECT_EQ(BankrollCents(), bankroll + 250);
    EXPECT_EQ(State()->GetNumCards(VB_DEALER_HAND), 2);
    EXPECT_EQ(Screen()->ResultSign(VB_PLAYER_HAND1)->GetView(), PIC_VB_SIGN_BLACKJACK);
    EXPECT_NE(Screen()->ResultSign(VB_PLAYER_HAND1)->GetCycle(), nullptr);
    EXPECT_NE(Screen()->PayGlass()->GetCycle(), nullptr);
    // A bet stops the signs' and the glass's animation; the cards stay until the deal.
    Click(Button(VBM_BET_ONE));
    EXPECT_EQ(Screen()->PayGlass()->GetCycle(), nullptr);
    EXPECT_EQ(Screen()->PayGlass()->GetCel(), 0);
    EXPECT_EQ(Shown(VB_PLAYER_HAND1), "As Kh");
}

// Split aces take one card each, no action is asked, and the dealer draws to
// 17 at once. Hand 1's total moves beside it while split.
TEST_F(VideoBlackjackRoomTest, SplitAcesTakeOneCardEach) {
    EnterWithCredits(VB_MENU_STANDARD, VB_CMD_FIRST_COIN);
    State()->StackCards(Cards("Ah 5c Ad 6d 9s Kc Ts"));
    BetAndDeal(2);
    ASSERT_TRUE(Screen()->IsTouchButtonEnabled(VBT_SPLIT));
    EXPECT_EQ(Screen()->Total(VB_PLAYER_HAND1).GetValue(), 12);
    EXPECT_EQ(Screen()->Total(VB_PLAYER_HAND1).Tens()->GetViewX(), 181);
    EXPECT_EQ(Screen()->Total(VB_DEALER_HAND).GetValue(), 6);
    TouchOn(VBT_SPLIT);
    EXPECT_EQ(State()->GetCredits(), 96);
    ASSERT_TRUE(Ready());
    EXPECT_TRUE(State()->roundOver);
    EXPECT_EQ(Shown(VB_PLAYER_HAND1), "Ah 9s");
    EXPECT_EQ(Shown(VB_PLAYER_HAND2), "Ad Kc");
    EXPECT_EQ(Shown(VB_DEALER_HAND), "5c 6d Ts");
    EXPECT_EQ(Screen()->Total(VB_PLAYER_HAND1).Tens()->GetViewX(), 73);
    EXPECT_EQ(Screen()->Total(VB_PLAYER_HAND1).Tens()->GetViewY(), 60);
    EXPECT_EQ(Screen()->Total(VB_PLAYER_HAND2).GetValue(), 21);
    // 20 loses to 21; the split 21 is no blackjack and pushes: 2 of the 4 credits back.
    EXPECT_EQ(Screen()->ResultSign(VB_PLAYER_HAND1)->GetView(), PIC_VB_SIGN_LOSE);
    EXPECT_EQ(Screen()->ResultSign(VB_PLAYER_HAND2)->GetView(), PIC_VB_SIGN_PUSH);
    EXPECT_EQ(State()->GetCredits(), 98);
    // The next deal puts hand 1's total back.
    State()->StackCards(Cards("Th 5c 7d 6d"));
    BetAndDeal(1);
    EXPECT_EQ(Screen()->Total(VB_PLAYER_HAND1).Tens()->GetViewX(), 181);
    EXPECT_FALSE(Screen()->ActiveHand()->IsVisible());
}

// A settled hand's sign stands beside its cards on the glass, hiding no card
// and no total of any hand: two and three cards, a blackjack, six cards
// against the dealer's bust, a doubled card lying sideways, a split.
TEST_F(VideoBlackjackRoomTest, AResultSignHidesNoCard) {
    MakeCasino();
    ASSERT_NE(EnterFromGamesMenu(VB_MENU_STANDARD, VB_CMD_FIRST_COIN), nullptr);
    ASSERT_TRUE(Ready());
    struct Case {
        const char *name, *dealer, *hand1, *hand2;
        bool doubled;
    };
    const Case cases[] = {
        {"two cards", "Th 7c", "Tc 9d", "", false},
        {"three cards", "Th 7c", "5c 4d Ts", "", false},
        {"blackjack", "Th 7c", "Ah Kd", "", false},
        {"six cards, the dealer bust", "Th 6c 8d", "2c 3d 2h 3s 2d 3c", "", false},
        {"doubled", "Th 7c 5d 3s", "5c 6d Ts", "", true},
        {"split", "Th 6c 2d 3h 4s", "8c 3d Ts", "8d Kc", false},
        {"split, six cards a hand", "Th 6c 8s", "2c 2d 2h 3c 3d 3h", "2s 3s 4c 4d 4h 4s", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayRound(c.dealer, c.hand1, c.hand2, c.doubled ? 1 << VB_PLAYER_HAND1 : 0);
        std::vector<Rect> shown;
        for (int hand = 0; hand < 3; ++hand)
            for (const std::vector<Rect>& part : {ShownCards(hand), ShownTotal(hand)})
                shown.insert(shown.end(), part.begin(), part.end());
        int signs = 0;
        for (int hand = 0; hand < 3; ++hand) {
            zelProp* sign = Screen()->ResultSign(hand);
            if (!sign->IsVisible()) continue;
            ++signs;
            const Rect b = sign->GetRect();
            EXPECT_GE(b.left, vblayout::kScreenLeft) << hand;
            EXPECT_LE(b.right, vblayout::kScreenRight) << hand;
            for (const Rect& r : shown)
                EXPECT_TRUE(b.Intersect(r).IsEmpty()) << "sign of hand " << hand << " at " << b.left << ", "
                                                      << b.top << " over " << r.left << ", " << r.top;
        }
        EXPECT_EQ(signs, 1 + State()->split + State()->Busted(VB_DEALER_HAND));
    }
}

// The largest hands the rules deal stay on their felt, readable: six cards
// for the dealer and for a hand alone, six for each split hand, doubled
// split hands. Every card, total and sign lies inside its side's panel, no
// total over a card, the split hands apart, and the round-over sign over
// none of them.
TEST_F(VideoBlackjackRoomTest, TheLargestHandsStayInsideTheirPanels) {
    MakeCasino();
    ASSERT_NE(EnterFromGamesMenu(VB_MENU_STANDARD, VB_CMD_FIRST_COIN), nullptr);
    ASSERT_TRUE(Ready());
    struct Case {
        const char *name, *dealer, *hand1, *hand2;
        int doubled;
    };
    const Case cases[] = {
        {"six cards a side", "2h 2d 2s 2c 3h 3d", "Ac Ah As Ad 4c 5c", "", 0},
        {"split, six cards a hand", "Th 6c 8s", "2c 2d 2h 3c 3d 3h", "2s 3s 4c 4d 4h 4s", 0},
        {"split, six cards each side", "2h 3h 4h 2d 3d Ah", "5c 2c 3c 4c 2s 3s", "5d 4d 4s Ac As 5h", 0},
        {"split, both doubled", "Th 6c 5h", "5c 6d Ts", "5s 4s Kd",
         (1 << VB_PLAYER_HAND1) | (1 << VB_PLAYER_HAND2)},
        {"split, ten and ace beside six cards", "Th 7c", "Tc As", "Td 2c 2s 2h 3c 3s", 0},
    };
    const Rect panels[3] = {Screen()->Panel(0)->GetRect(), Screen()->Panel(1)->GetRect(),
                            Screen()->Panel(1)->GetRect()};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayRound(c.dealer, c.hand1, c.hand2, c.doubled);
        std::vector<Rect> cards, marks;
        for (int hand = 0; hand < 3; ++hand) {
            std::vector<Rect> own = ShownCards(hand);
            EXPECT_EQ(own.size(), size_t(State()->GetNumCards(hand))) << hand;
            std::vector<Rect> labels = ShownTotal(hand);
            if (Screen()->ResultSign(hand)->IsVisible())
                labels.push_back(Screen()->ResultSign(hand)->GetRect());
            for (const std::vector<Rect>* part : {&own, &labels})
                for (const Rect& r : *part)
                    EXPECT_EQ(r.Intersect(panels[hand]), r) << "hand " << hand << " at " << r.left << ", "
                                                            << r.top << " to " << r.right << ", " << r.bottom;
            cards.insert(cards.end(), own.begin(), own.end());
            marks.insert(marks.end(), labels.begin(), labels.end());
        }
        for (const Rect& m : marks)
            for (const Rect& r : cards)
                EXPECT_TRUE(m.Intersect(r).IsEmpty())
                    << m.left << ", " << m.top << " over a card at " << r.left << ", " << r.top;
        for (const Rect& a : ShownCards(VB_PLAYER_HAND1))
            for (const Rect& b : ShownCards(VB_PLAYER_HAND2))
                EXPECT_TRUE(a.Intersect(b).IsEmpty()) << "hand 1's card at " << a.left << ", " << a.top
                                                      << " on hand 2's at " << b.left << ", " << b.top;
        ASSERT_TRUE(Screen()->RoundOverSign()->IsVisible());
        const Rect over = Screen()->RoundOverSign()->GetRect();
        for (const std::vector<Rect>* part : {&cards, &marks})
            for (const Rect& r : *part)
                EXPECT_TRUE(over.Intersect(r).IsEmpty())
                    << "the round-over sign over " << r.left << ", " << r.top;
    }
}

// A bust without a split turns the hole card only; a doubled hand takes one
// card and the dealer plays.
TEST_F(VideoBlackjackRoomTest, ABustTurnsTheHoleCardAndADoubleTakesOneCard) {
    EnterWithCredits(VB_MENU_STANDARD, VB_CMD_FIRST_COIN);
    State()->StackCards(Cards("Tc 5d 6h 9s Kd"));
    BetAndDeal(2);
    EXPECT_EQ(Screen()->Total(VB_DEALER_HAND).GetValue(), 9);
    EXPECT_EQ(Screen()->Total(VB_PLAYER_HAND1).GetValue(), 16);
    EXPECT_FALSE(Screen()->Total(VB_PLAYER_HAND1).Tens()->IsHidden() &&
                 Screen()->Total(VB_PLAYER_HAND1).Units()->IsHidden());
    TouchOn(VBT_HIT);
    ASSERT_TRUE(Ready());
    EXPECT_TRUE(State()->roundOver);
    EXPECT_EQ(Shown(VB_DEALER_HAND), "5d 9s");
    EXPECT_EQ(Screen()->Total(VB_DEALER_HAND).GetValue(), 14);
    EXPECT_EQ(Screen()->ResultSign(VB_PLAYER_HAND1)->GetView(), PIC_VB_SIGN_BUST);
    EXPECT_EQ(State()->GetCredits(), 98);

    // 5 + 6 doubled against a 6: one card (a ten, 21), the dealer draws 6 + 7 + K.
    State()->StackCards(Cards("5h Kc 6c 6s Td 7h"));
    BetAndDeal(2);
    TouchOn(VBT_DOUBLE);
    EXPECT_EQ(State()->GetCredits(), 94);
    ASSERT_TRUE(Ready());
    EXPECT_EQ(State()->GetNumCards(VB_PLAYER_HAND1), 3);
    EXPECT_EQ(Screen()->Card(VB_PLAYER_HAND1, 2)->GetView(), GetVideoBlackjackCardPicture(1, true));
    EXPECT_EQ(Shown(VB_DEALER_HAND), "Kc 6s 7h");
    EXPECT_TRUE(Screen()->ResultSign(VB_DEALER_HAND)->IsVisible());
    EXPECT_EQ(Screen()->ResultSign(VB_DEALER_HAND)->GetView(), PIC_VB_SIGN_BUST);
    EXPECT_EQ(State()->GetCredits(), 94 + 8);
}

// The bet meter shows all a round stakes: a pair of eights split for 2
// credits and hand 1 doubled stake 6. Against the dealer's bust the doubled
// 20 returns 8 and the 18 returns 4: 100 - 6 + 12.
TEST_F(VideoBlackjackRoomTest, TheBetMeterCountsSplitAndDoubledStakes) {
    EnterWithCredits(VB_MENU_STANDARD, VB_CMD_FIRST_COIN);
    const int64_t bankroll = BankrollCents();
    State()->StackCards(Cards("8h Tc 8s 6d 3c 9d Kd 7h"));
    BetAndDeal(2);
    EXPECT_EQ(Screen()->BetMeter().GetShownText(), "2");
    TouchOn(VBT_SPLIT);
    EXPECT_EQ(Screen()->BetMeter().GetShownText(), "4");
    ASSERT_TRUE(Ready());
    EXPECT_EQ(Shown(VB_PLAYER_HAND1), "8h 3c");
    TouchOn(VBT_DOUBLE);
    EXPECT_EQ(Screen()->BetMeter().GetShownText(), "6");
    EXPECT_EQ(State()->GetCredits(), 94);
    EXPECT_EQ(Shown(VB_PLAYER_HAND2), "8s Kd");
    TouchOn(VBT_STAND);
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(State()->roundOver);
    EXPECT_EQ(Shown(VB_DEALER_HAND), "Tc 6d 7h");
    EXPECT_EQ(State()->GetCredits(), 106);
    EXPECT_EQ(BankrollCents(), bankroll);
    EXPECT_EQ(Screen()->BetMeter().GetShownText(), "0");
}

// Cashing out with a hand in play pays the credits not bet and leaves the
// hand to be played out: no bet button and no bet prompt until it is paid.
TEST_F(VideoBlackjackRoomTest, ACashOutMidHandLeavesTheHandToPlayOut) {
    EnterWithCredits(VB_MENU_STANDARD, VB_CMD_FIRST_COIN);
    const int64_t bankroll = BankrollCents();
    // 10 + 9 against a 6 up; the dealer turns a 7 and busts with a king.
    State()->StackCards(Cards("Tc 7d 9h 6s Kd"));
    BetAndDeal(3);
    ASSERT_TRUE(Machine()->IsRoundInPlay());
    Click(Button(VBM_CASH_OUT));
    ASSERT_TRUE(Ready());
    EXPECT_EQ(State()->GetCredits(), 0);
    EXPECT_EQ(BankrollCents(), bankroll + 9700);
    EXPECT_FALSE(Screen()->IsMachineButtonEnabled(VBM_BET_ONE));
    EXPECT_FALSE(Screen()->IsMachineButtonEnabled(VBM_BET_MAX));
    EXPECT_FALSE(Screen()->Prompt()->IsVisible());
    EXPECT_EQ(State()->GetCreditsBet(), 3);
    EXPECT_EQ(Shown(VB_PLAYER_HAND1), "Tc 9h");
    TouchOn(VBT_STAND);
    ASSERT_TRUE(Ready());
    EXPECT_TRUE(State()->roundOver);
    // The 3 credits bet come back with 3 won.
    EXPECT_EQ(State()->GetCredits(), 6);
    EXPECT_TRUE(Screen()->IsMachineButtonEnabled(VBM_BET_ONE));
}

// Help only between actions; it saves every button and gives each back.
TEST_F(VideoBlackjackRoomTest, TheHelpScreenSavesAndRestoresTheButtons) {
    EnterWithCredits(VB_MENU_STANDARD, VB_CMD_FIRST_COIN);
    State()->StackCards(Cards("Tc 5d 6h 9s 2d"));
    Click(Button(VBM_BET_ONE));
    Click(Touch(VBT_DEAL));
    // While the cards are being dealt Help does nothing.
    ASSERT_TRUE(Screen()->IsScriptRunning());
    Screen()->ShowHelpScreen();
    EXPECT_FALSE(Screen()->IsHelpShown());
    ASSERT_TRUE(Ready());
    const bool before[4] = {
        Screen()->IsTouchButtonEnabled(VBT_HIT), Screen()->IsTouchButtonEnabled(VBT_STAND),
        Screen()->IsTouchButtonEnabled(VBT_DOUBLE), Screen()->IsTouchButtonEnabled(VBT_SPLIT)};
    EXPECT_TRUE(before[0] && before[1] && before[2] && !before[3]);
    TouchOn(VBT_HELP);
    EXPECT_TRUE(Screen()->IsHelpShown());
    for (int id = 0; id < VBT_COUNT; ++id)
        EXPECT_EQ(Screen()->IsTouchButtonEnabled(id), id == VBT_BACK) << id;
    EXPECT_FALSE(Button(VBM_ADD_CREDITS)->IsEnabled());
    // Keys and menus stay off under it.
    m_oEvents.Type("c");
    Pass();
    EXPECT_EQ(State()->GetCredits(), 99);
    TouchOn(VBT_BACK);
    EXPECT_FALSE(Screen()->IsHelpShown());
    EXPECT_TRUE(Screen()->IsTouchButtonEnabled(VBT_HIT));
    EXPECT_TRUE(Screen()->IsTouchButtonEnabled(VBT_DOUBLE));
    EXPECT_FALSE(Screen()->IsTouchButtonEnabled(VBT_SPLIT));
    EXPECT_FALSE(Screen()->IsTouchButtonEnabled(VBT_BACK));
    EXPECT_TRUE(Button(VBM_ADD_CREDITS)->IsEnabled());
}

// b, m and c act only while their commands are on; during a round none is.
TEST_F(VideoBlackjackRoomTest, KeysActOnlyWhileTheirCommandIsOn) {
    EnterWithCredits(VB_MENU_STANDARD, VB_CMD_FIRST_COIN);
    State()->StackCards(Cards("Tc 5d 6h 9s"));
    m_oEvents.Type("b");
    Pass();
    EXPECT_EQ(State()->GetCreditsBet(), 1);
    TouchOn(VBT_DEAL);
    ASSERT_TRUE(Ready());
    ASSERT_FALSE(State()->roundOver);
    for (const char* key : {"b", "m", "c"}) {
        m_oEvents.Type(key);
        Pass();
    }
    EXPECT_EQ(State()->GetCreditsBet(), 1);
    EXPECT_EQ(State()->GetCredits(), 99);
    TouchOn(VBT_STAND);
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(State()->roundOver);
    m_oEvents.Type("c");
    Pass();
    EXPECT_EQ(State()->GetCredits(), 0);
    EXPECT_TRUE(Screen()->Prompt()->IsVisible());
}

// Each way out: 12 credits of $5 pay $60; a bet not dealt comes back; a dealt
// round asks first, and a yes forfeits it.
TEST_F(VideoBlackjackRoomTest, EachWayOutOfTheRoom) {
    MakeCasino();
    const int64_t start = BankrollCents();
    ASSERT_NE(EnterFromGamesMenu(VB_MENU_STANDARD, VB_CMD_FIRST_COIN + 1), nullptr);
    ASSERT_TRUE(Ready());
    BuyCredits("12");
    EXPECT_EQ(BankrollCents(), start - 6000);
    EXPECT_TRUE(Machine()->CanLeaveWithoutAsking());
    LeaveByMenu();
    EXPECT_EQ(BankrollCents(), start);

    ASSERT_NE(EnterFromGamesMenu(VB_MENU_STANDARD, VB_CMD_FIRST_COIN + 1), nullptr);
    ASSERT_TRUE(Ready());
    BuyCredits("12");
    Click(Button(VBM_BET_ONE));
    Click(Button(VBM_BET_ONE));
    EXPECT_TRUE(Machine()->CanLeaveWithoutAsking());
    EXPECT_FALSE(Machine()->IsRoundUnderWay());
    LeaveByMenu();
    EXPECT_EQ(BankrollCents(), start);

    ASSERT_NE(EnterFromGamesMenu(VB_MENU_STANDARD, VB_CMD_FIRST_COIN + 1), nullptr);
    ASSERT_TRUE(Ready());
    BuyCredits("12");
    State()->StackCards(Cards("Tc 5d 6h 9s"));
    BetAndDeal(3);
    EXPECT_FALSE(Machine()->CanLeaveWithoutAsking());
    EXPECT_TRUE(Machine()->IsRoundUnderWay());
    m_iBoxAnswer = ZID_NO;
    const size_t boxes = m_aBoxes.size();
    OpenMenuBar(MENU_TABLE_CASINO);
    ClickMenuItem(MENU_TABLE_CASINO, CMD_LEAVE_TABLE);
    Pass(3);
    ASSERT_GT(m_aBoxes.size(), boxes);
    // The question names what leaving loses: three $5 coins, not the credits.
    EXPECT_NE(m_aBoxes.back().find("You still have $15.00 at stake"), std::string::npos) << m_aBoxes.back();
    EXPECT_EQ(m_poShell->GetCurrentRoomNum(), ROOM_VIDEO_BLACKJACK);
    m_iBoxAnswer = ZID_YES;
    LeaveByMenu();
    // The 3 credits in play are lost; the other 9 come back.
    EXPECT_EQ(BankrollCents(), start - 1500);
    CasinoPlayer probe;
    ASSERT_TRUE(probe.LoadProfile("user0.log"));
    EXPECT_EQ(GetVideoBlackjackResult(&probe), (Money{-15, 0}));
}

// No credits and less than a coin in the bankroll: Bet One and Bet Max off,
// and the out-of-money dialog instead of the credit dialog.
TEST_F(VideoBlackjackRoomTest, NoCoinToBuyOpensTheOutOfMoneyDialog) {
    MakeCasino();
    // Credits that take the bankroll below a coin ask nothing while they are on the machine.
    GetPlayer(0)->SetBankroll(Money{7, 50});
    ASSERT_NE(EnterFromGamesMenu(VB_MENU_STANDARD, VB_CMD_FIRST_COIN + 1), nullptr);
    ASSERT_TRUE(Ready());
    BuyCredits("9");
    EXPECT_EQ(State()->GetCredits(), 1);
    EXPECT_EQ(BankrollCents(), 250);
    EXPECT_FALSE(g_poOutOfMoneyDialog && g_poOutOfMoneyDialog->IsOpen());
    Click(Button(VBM_CASH_OUT));
    LeaveByMenu();
    GetPlayer(0)->SetBankroll(Money{4, 99});
    ASSERT_NE(EnterFromGamesMenu(VB_MENU_STANDARD, VB_CMD_FIRST_COIN + 1), nullptr);
    ASSERT_TRUE(PassUntil([] { return g_poOutOfMoneyDialog && g_poOutOfMoneyDialog->IsOpen(); }));
    // A machine, not a table, is what the player may leave.
    ASSERT_NE(g_poOutOfMoneyDialog->FindRadioButton(CHOICE_LEAVE, 0), nullptr);
    EXPECT_STREQ(g_poOutOfMoneyDialog->FindRadioButton(CHOICE_LEAVE, 0)->GetText(),
                 GetString(STR_CHOICE_LEAVE_MACHINE));
    EXPECT_FALSE(Button(VBM_BET_ONE)->IsEnabled());
    EXPECT_FALSE(Button(VBM_BET_MAX)->IsEnabled());
    EXPECT_FALSE(m_poShell->GetCurrentRoom()->IsMenuItemEnabled(VB_CMD_BET_ONE));
}

// Coins bet straight from the bankroll that leave less than another coin are
// money on the machine: the round plays with no out-of-money question.
TEST_F(VideoBlackjackRoomTest, TheLastCoinsBetFromTheBankrollAskNothing) {
    MakeCasino();
    struct Case {
        int button;
        Money bankroll;
        int bet;
    };
    for (const Case& c : {Case{VBM_BET_ONE, {7, 50}, 1}, Case{VBM_BET_MAX, {27, 50}, 5}}) {
        SCOPED_TRACE(c.button);
        GetPlayer(0)->SetBankroll(c.bankroll);
        ASSERT_NE(EnterFromGamesMenu(VB_MENU_STANDARD, VB_CMD_FIRST_COIN + 1), nullptr);
        ASSERT_TRUE(Ready());
        // 20 against the dealer's 16, who draws a king.
        State()->StackCards(Cards("Tc 9d Th 7s Ks"));
        Click(Button(c.button));
        EXPECT_FALSE(g_poOutOfMoneyDialog && g_poOutOfMoneyDialog->IsOpen());
        EXPECT_EQ(State()->GetCreditsBet(), c.bet);
        EXPECT_EQ(BankrollCents(), 250);
        if (c.bet < 5) TouchOn(VBT_DEAL);
        ASSERT_TRUE(Ready());
        TouchOn(VBT_STAND);
        ASSERT_TRUE(Ready());
        EXPECT_EQ(State()->GetCredits(), 2 * c.bet);
        EXPECT_FALSE(g_poOutOfMoneyDialog && g_poOutOfMoneyDialog->IsOpen());
        LeaveByMenu();
        EXPECT_EQ(BankrollCents(), 250 + 2 * c.bet * 500);
    }
}

TEST_F(VideoBlackjackRoomTest, MeterDigitsEndAtTheMeterAndStopAtTheLimit) {
    MakeCasino();
    VideoBlackjackMeter m;
    m.Create(PIC_VB_BET_LABEL, 405, 329);
    m.Draw(7);
    EXPECT_EQ(m.GetShownText(), "7");
    EXPECT_EQ(m.Digit(0)->GetViewX(), 405);
    m.Draw(123456);
    EXPECT_EQ(m.GetShownText(), "123456");
    EXPECT_EQ(m.Digit(0)->GetViewX(), 405);
    EXPECT_EQ(m.Digit(5)->GetViewX(), 405 - 5 * 11);
    EXPECT_EQ(m.Digit(0)->GetCel(), 5);
    m.Draw(2000000000);
    EXPECT_EQ(m.GetValue(), 1000000000);
    EXPECT_EQ(m.GetShownText(), "1000000000");
    VideoBlackjackTotal t;
    t.Create();
    t.Draw(9);
    EXPECT_TRUE(t.Tens()->IsHidden());
    EXPECT_EQ(t.Units()->GetCel(), 8);
    t.Draw(21);
    EXPECT_FALSE(t.Tens()->IsHidden());
    EXPECT_EQ(t.Tens()->GetCel(), 1);
    EXPECT_EQ(t.Units()->GetCel(), 0);
}

TEST(VideoBlackjackEntry, MenusCoinsAndTheBlock) {
    VideoBlackjackRoomInterface entry;
    EXPECT_EQ(VideoBlackjackCoinDenomination(VB_CMD_FIRST_COIN), 3);
    EXPECT_EQ(VideoBlackjackCoinDenomination(VB_CMD_LAST_COIN), 8);
    EXPECT_EQ(VideoBlackjackCoinDenomination(VB_CMD_BET_ONE), -1);
    // A command under a machine's menu that is no coin is not handled.
    EXPECT_FALSE(entry.HandleMenuCommand(VB_CMD_BET_ONE, VB_MENU_STANDARD));
    EXPECT_FALSE(entry.HandleMenuCommand(VB_CMD_FIRST_COIN, VB_MENU_ACTIONS));
    EXPECT_EQ(entry.GetSizeOfGameSpecificSettings(), 8);
    const MenuBarButtonDesc* button = entry.GetMenuBarButtonDesc(VB_MENU_ACTIONS);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(entry.GetMenuBarButtonDesc(VB_MENU_TITLE), nullptr);
    // $1.50 + $1.50 is $3.00.
    uint8_t block[8] = {};
    WriteGameMoneyBlock(block, 8, Money{1, 50});
    Money total1{1, 50}, total2{};
    Money value = ReadGameMoneyBlock(block, 8);
    AddOneGameStatistic(value, &total1, &total2);
    EXPECT_EQ(total1, (Money{3, 0}));
    entry.ClearStatistics(block);
    for (uint8_t b : block)
        EXPECT_EQ(b, 0);
}

TEST_F(VideoBlackjackRoomTest, TheMenusOfTheMachine) {
    MakeCasino();
    VideoBlackjackRoom* room = EnterFromGamesMenu(VB_MENU_STANDARD, VB_CMD_FIRST_COIN);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(Ready());
    for (int32_t id : {int32_t(MENU_TABLE_FILE), int32_t(MENU_TABLE_CASINO), int32_t(MENU_TABLE_OPTIONS),
                       int32_t(MENU_TABLE_HELP), int32_t(VB_MENU_ACTIONS)})
        EXPECT_TRUE(zeltest::IsTidyMenu(room->FindMenu(id))) << id;
    const std::vector<int32_t> file = zeltest::MenuItemIds(room->FindMenu(MENU_TABLE_FILE));
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.back(), CMD_QUIT);
    EXPECT_NE(room->FindMenu(MENU_TABLE_FILE)->FindItem(CMD_LOAN), nullptr);
    for (int32_t gone : {CMD_SAVE, CMD_RESTORE, CMD_PAUSE, CMD_CHANGE_PLAYER})
        EXPECT_EQ(room->FindMenu(MENU_TABLE_FILE)->FindItem(gone), nullptr) << gone;
    EXPECT_EQ(room->FindMenu(MENU_TABLE_OPTIONS)->FindItem(CMD_SETTINGS_GAME), nullptr);
    EXPECT_NE(room->FindMenu(MENU_TABLE_HELP)->FindItem(CMD_CASINO_TUTORIAL_SWITCH), nullptr);
    // The machine's tutorial command stays off; t does nothing.
    EXPECT_FALSE(room->IsMenuItemEnabled(CMD_CASINO_TUTORIAL));
    zelMenuButton* game = room->FindMenuButton(VB_MENU_ACTIONS);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GetView(), PIC_MENU_BAR_GAME);
    // Bet One from the machine's menu.
    BuyCredits("10");
    OpenMenuBar(VB_MENU_ACTIONS);
    ClickMenuItem(VB_MENU_ACTIONS, VB_CMD_BET_ONE);
    EXPECT_EQ(State()->GetCreditsBet(), 1);
    TutorialDialog* tutorial = GetTutorialDialog();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->GetStepCount(), 5);
    // At the top of the column the panel opens downward in its place, its
    // topics above the menu bar, and folds back there.
    ASSERT_TRUE(tutorial->IsOpen());
    const int32_t foldedY = tutorial->GetY();
    MoveTo(tutorial->GetX() + 20, tutorial->GetY() + 10);
    ASSERT_TRUE(PassUntil([&] { return tutorial->IsExpanded(); }));
    EXPECT_EQ(tutorial->GetY(), foldedY);
    EXPECT_LE(tutorial->GetY() + tutorial->GetHeight(), m_poShell->GetMenuBarPosition().iY);
    // A topic's box beside the panel at the screen's right edge stays on the screen.
    TutorialTitle* row = tutorial->GetRow(tutorial->GetStepCount() - 1);
    ASSERT_NE(row, nullptr);
    MoveTo(tutorial->GetX() + row->GetX() + 5, tutorial->GetY() + row->GetY() + 3);
    TutorialInfoBox* box = tutorial->GetInfoBox();
    ASSERT_TRUE(PassUntil([&] { return box && box->GetCurrentStep() >= 0; }));
    EXPECT_GE(box->GetX(), 0);
    EXPECT_LE(box->GetX() + box->GetWidth(), Main()->GetWidth());
    EXPECT_LE(box->GetY() + box->GetHeight(), Main()->GetHeight());
    MoveTo(20, 20);
    ASSERT_TRUE(PassUntil([&] { return !tutorial->IsExpanded(); }));
    EXPECT_EQ(tutorial->GetY(), foldedY);
    // Folded, it waits over plain cabinet, clear of the glass's bezel and the deck.
    EXPECT_LE(StepUnderFoldedTutorial(), kPlainStep);
}

// The tutorial's panel, folded, open and at the tallest cel its picture has,
// hides none of what the player reads or presses: the money slot, the
// machine's buttons, the touch buttons, the meters, and the cards and totals
// of the largest hands on the glass.
TEST_F(VideoBlackjackRoomTest, TheTutorialPanelHidesNoCardButtonOrSlot) {
    EnterWithCredits(VB_MENU_STANDARD, VB_CMD_FIRST_COIN);
    TutorialDialog* tutorial = GetTutorialDialog();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->IsOpen());
    const auto panel = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", PIC_TUTORIAL_PANEL);
    ASSERT_NE(panel, nullptr);
    int32_t tallest = 0;
    for (int cel = 0; cel < panel->GetNumCels(0); ++cel)
        tallest = std::max<int32_t>(tallest, panel->GetHeight(0, cel));
    const Rect folded = tutorial->GetRect();
    MoveTo(tutorial->GetX() + 20, tutorial->GetY() + 10);
    ASSERT_TRUE(PassUntil([&] { return tutorial->IsExpanded(); }));
    const Rect open = tutorial->GetRect();
    const Rect largest(open.left, open.top, open.right, open.top + tallest);
    EXPECT_GT(largest.Height(), open.Height());
    MoveTo(20, 20);
    ASSERT_TRUE(PassUntil([&] { return !tutorial->IsExpanded(); }));

    std::vector<std::pair<std::string, Rect>> keep = {
        {"money slot",
         Rect(vblayout::kSlotLeft, vblayout::kSlotTop, vblayout::kSlotRight, vblayout::kSlotBottom)}};
    for (int id = 0; id < VBM_COUNT; ++id)
        keep.push_back({"machine button " + std::to_string(id), Button(id)->GetRect()});
    for (int id = 0; id < VBT_COUNT; ++id)
        keep.push_back({"touch button " + std::to_string(id), Touch(id)->GetRect()});
    for (const char* hand2 : {"", "2s 3s 4c 4d 4h 4s"}) {
        LayRound("2h 3h 4h 2d 3d Ah", "5c 2c 3c 4c 2s 3s", hand2);
        for (int hand = 0; hand < 3; ++hand) {
            for (const Rect& r : ShownCards(hand))
                keep.push_back({"a card of hand " + std::to_string(hand), r});
            for (const Rect& r : ShownTotal(hand))
                keep.push_back({"the total of hand " + std::to_string(hand), r});
        }
    }
    // The meters at their widest: ten digits each.
    Screen()->BetMeter().Draw(1000000000);
    Screen()->CreditsMeter().Draw(1000000000);
    for (VideoBlackjackMeter* meter : {&Screen()->BetMeter(), &Screen()->CreditsMeter()})
        for (int i = 0; i < 10; ++i)
            keep.push_back({"a meter's digit", meter->Digit(i)->GetRect()});
    const std::pair<const char*, Rect> panels[] = {{"folded", folded}, {"open", open}, {"largest", largest}};
    for (const auto& [look, rect] : panels)
        for (const auto& [what, r] : keep)
            EXPECT_TRUE(rect.Intersect(r).IsEmpty())
                << "the " << look << " panel over " << what << " at " << r.left << ", " << r.top;
}

// A hand in play with its totals and live buttons, for the screenshots.
TEST_F(VideoBlackjackRoomTest, AHandInPlay) {
    EnterWithCredits(VB_MENU_STANDARD, VB_CMD_FIRST_COIN + 1);
    State()->StackCards(Cards("8h Qc 8s 6d"));
    BetAndDeal(3);
    EXPECT_TRUE(Screen()->IsTouchButtonEnabled(VBT_SPLIT));
    EXPECT_TRUE(Screen()->IsTouchButtonEnabled(VBT_DOUBLE));
    Screenshot("video-blackjack");
    TouchOn(VBT_STAND);
    ASSERT_TRUE(Ready());
    EXPECT_TRUE(State()->roundOver);
}

TEST(VideoBlackjackXvfb, ScreenshotsOfTheMachine) {
    zeltest::CheckScreenshotsOnEveryScreen(
        "VideoBlackjackRoomTest.AHandInPlay:VideoBlackjackRoomTest.Insurance*", "video-blackjack",
        {"video-blackjack.png", "video-blackjack-insurance.png"});
}

} // namespace
} // namespace vbtest
