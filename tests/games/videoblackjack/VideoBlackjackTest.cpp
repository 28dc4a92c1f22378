// Video blackjack's rules and its round, on hands and decks stacked by hand.
#include "casino/CasinoPlayer.h"
#include "games/videoblackjack/VideoBlackjackPlay.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

CardValue Card(const std::string& t) {
    static const std::string ranks = "23456789TJQKA", suits = "cdhs";
    return MakeCard(int(ranks.find(t[0])) + 2, int(suits.find(t[1])) + 1);
}

std::vector<CardValue> Cards(const std::string& text) {
    std::vector<CardValue> out;
    std::istringstream in(text);
    for (std::string c; in >> c;)
        out.push_back(Card(c));
    return out;
}

// A machine with a stacked deck: cards come off in the order given.
class StackedMachine : public VideoBlackjackState {
public:
    StackedMachine(int variant, int denomination = 3) {
        player.SetBankroll(MakeMoney(1000, 0));
        PlayHeadless(denomination, variant, &player);
        Init();
    }
    void Stack(const std::string& cards) {
        stack = Cards(cards);
        next = 0;
    }
    void SetHand(int hand, const std::string& cards) {
        std::vector<CardValue> c = Cards(cards);
        for (int s = 0; s < VB_MAX_CARDS_PER_HAND; ++s)
            hands[hand][s] = s < int(c.size()) ? c[size_t(s)] : 0;
    }
    CasinoPlayer player;

protected:
    CardValue DrawCard() override { return next < stack.size() ? stack[next++] : Card("2c"); }

private:
    std::vector<CardValue> stack;
    size_t next = 0;
};

TEST(VideoBlackjackTest, Totals) {
    StackedMachine m(0);
    m.SetHand(1, "Ac Ad 9h");
    EXPECT_EQ(m.GetHandTotal(1), 21);
    m.SetHand(0, "Ac 6d");
    EXPECT_EQ(m.GetHandTotal(0), 17);
    EXPECT_TRUE(VideoBlackjackAI::DealerStands(m));
    m.SetHand(0, "Ac 6d Th");
    EXPECT_EQ(m.GetHandTotal(0), 17);
    m.SetHand(0, "2c 2d 2h 2s 3c 3d");
    EXPECT_EQ(m.GetHandTotal(0), 14);
    EXPECT_TRUE(VideoBlackjackAI::DealerStands(m));
    m.SetHand(0, "2c 2d 2h 2s 3c");
    EXPECT_FALSE(VideoBlackjackAI::DealerStands(m));
    m.SetHand(0, "Tc 6d");
    EXPECT_EQ(m.GetHandTotal(0, false), 6);
    EXPECT_EQ(VideoBlackjackState::GetCardValue(Card("Kh")), 10);
}

struct ResultCase {
    int variant;
    const char* hand;
    const char* dealer;
    bool split;
    int result;
    int payoutFor2; // credits a bet of 2 returns
};

TEST(VideoBlackjackTest, HandResultsAndPayouts) {
    const ResultCase cases[] = {
        // A split ten and ace is 21, not a blackjack: even money against 20.
        {0, "Tc Ad", "Tc Qd", true, VB_WIN, 4},
        {0, "Tc Ad", "Tc Qd", false, VB_BLACKJACK, 5},
        {0, "Tc Ad", "Ac Kd", false, VB_PUSH, 2},
        // Six cards: 20 beats the dealer's 20, loses to 21; six-card 21 against 21 pushes.
        {0, "2c 2d 2h 3s 5c 6d", "Tc Qd", false, VB_WIN, 4},
        {0, "2c 2d 2h 3s 5c 6d", "Tc 5d 6c", false, VB_LOSE, 0},
        {0, "2c 2d 2h 3s 5c 7d", "Tc 5d 6c", false, VB_PUSH, 2},
        {0, "Tc 5d 9c", "Tc 9d", false, VB_BUST, 0},
        {0, "Tc 8d", "Tc 6d 8c", false, VB_WIN, 4},
        {0, "Tc 8d", "Tc 8c", false, VB_PUSH, 2},
        {0, "Tc 7d", "Tc 8c", false, VB_LOSE, 0},
        // Bonus hands on the bonus machine, three times the bet; ordinary hands on the standard one.
        {1, "7c 7d 7h", "Tc 8c", false, VB_BONUS, 6},
        {0, "7c 7d 7h", "Tc 8c", false, VB_WIN, 4},
        {1, "8h 6h 7h", "Tc 8c", false, VB_BONUS, 6},
        {1, "8h 6c 7h", "Tc 8c", false, VB_WIN, 4},
        {1, "2c 3d 4h 5s 7c", "Tc 8c", false, VB_BONUS, 6},
        {0, "2c 3d 4h 5s 7c", "Tc 8c", false, VB_WIN, 4},
        // Against a dealer's bust a bonus hand is an ordinary win; against a three-card 21 still a bonus.
        {1, "7c 7d 7h", "Tc 6c 8d", false, VB_WIN, 4},
        {1, "7c 7d 7h", "Tc 6c 5d", false, VB_BONUS, 6},
    };
    for (const ResultCase& c : cases) {
        StackedMachine m(c.variant);
        m.SetHand(1, c.hand);
        m.SetHand(0, c.dealer);
        m.split = c.split;
        m.handBet[1] = 2;
        EXPECT_EQ(m.GetHandResult(1), c.result) << c.hand << " / " << c.dealer;
        EXPECT_EQ(m.GetHandPayout(1), c.payoutFor2) << c.hand << " / " << c.dealer;
    }
    StackedMachine m(0);
    EXPECT_EQ(m.GetHandResult(2), VB_NO_HAND);
    // A blackjack on 3 credits returns 3 + 4 credits and half a credit in money.
    m.SetHand(1, "Ac Kd");
    m.SetHand(0, "9c 8d");
    m.handBet[1] = 3;
    Money before = m.player.GetBankroll();
    EXPECT_EQ(m.GetHandPayout(1), 7);
    EXPECT_EQ(m.player.GetBankroll(), before + MakeMoney(0, 50));
    EXPECT_EQ(VideoBlackjackState::GetResultSound(VB_BUST), VideoBlackjackState::GetResultSound(VB_LOSE));
}

TEST(VideoBlackjackTest, SplitsDoublesAndInsurance) {
    StackedMachine standard(0), bonus(1);
    for (StackedMachine* m : {&standard, &bonus}) {
        m->SetHand(1, "Kc Td");
        m->handBet[1] = 1;
        m->SetCreditsBet(1);
    }
    EXPECT_TRUE(standard.CanSplit());
    EXPECT_FALSE(bonus.CanSplit());
    // Insurance costs half the credits bet: 5 credits of $1 is $2.50, 3 of $25 is $37.50.
    StackedMachine dollars(0, 3), quarters(0, 6);
    dollars.SetCreditsBet(5);
    quarters.SetCreditsBet(3);
    EXPECT_EQ(dollars.GetInsuranceCost(), MakeMoney(2, 50));
    EXPECT_EQ(quarters.GetInsuranceCost(), MakeMoney(37, 50));
    // The offer comes once a round.
    standard.SetHand(0, "9c Ah");
    standard.SetHand(1, "Kc 7d");
    EXPECT_TRUE(standard.ShouldOfferInsurance());
    EXPECT_FALSE(standard.ShouldOfferInsurance());
}

TEST(VideoBlackjackTest, RoundsFromTheDealToThePay) {
    // The deal order: player, hole card, player, up card.
    struct Case {
        const char* deck;
        const char* plays; // h hit, s stand, d double, p split, y/n insurance
        int32_t bet;
        int32_t credits; // after the round
        Money bankroll;  // after the round, from 1000
        int dealerCards;
    } cases[] = {
        // Dealer blackjack with a ten up: paid after the fourth card, the player never acts.
        {"9c Ad 8h Kd", "", 1, 0, {999, 0}, 2},
        // Ace up: the question first; with a blackjack underneath the answer ends the round.
        {"9c Kd 8h As", "n", 2, 0, {998, 0}, 2},
        // Insured: the bet comes back and the cost of the insurance too; the round nets zero.
        {"9c Kd 8h As", "y", 2, 2, {998, 0}, 2},
        // Player blackjack, no dealer blackjack: paid at the deal at 3 to 2, the dealer draws nothing.
        {"Ac 9d Kh 7s", "", 2, 5, {998, 0}, 2},
        // Under an ace too, with no insurance question: 2.5 credits, the half beside them.
        {"Ac 9d Kh As", "", 1, 2, {999, 50}, 2},
        // Both blackjacks: a push at the deal, no question.
        {"Ac Kd Kh As", "", 1, 1, {999, 0}, 2},
        // A doubled hand takes exactly one card and the dealer plays: 6 + 5 = 11, then 9: 20 against 17.
        {"6c Td 5h 7s 9d", "d", 2, 8, {996, 0}, 2},
        // Bust without a split: the dealer turns the hole card and draws nothing.
        {"Tc 6d 5h 9s Kd", "h", 1, 0, {999, 0}, 2},
        // Split aces: one card each (21 and 20), then the dealer draws to 17: 6 + 5, then 9.
        // The 21 of a split is no blackjack: it wins 2, the 20 pushes 1.
        {"Ac 6d Ah 5s Kd 9c 9h", "p", 1, 3, {998, 0}, 3},
    };
    for (const Case& c : cases) {
        StackedMachine m(0);
        m.Stack(c.deck);
        for (int i = 0; i < c.bet; ++i)
            m.DoMachineButton(0);
        m.Deal();
        for (const char* p = c.plays; *p; ++p) {
            switch (*p) {
            case 'h':
                m.Hit();
                break;
            case 's':
                m.Stand();
                break;
            case 'd':
                m.DoubleDown();
                break;
            case 'p':
                m.Split();
                break;
            case 'y':
            case 'n':
                m.OnInsurance(*p == 'y');
                break;
            }
        }
        EXPECT_TRUE(m.roundOver) << c.deck;
        // The question is asked only where the answer is played.
        EXPECT_EQ(m.insuranceOffered, strchr(c.plays, 'y') || strchr(c.plays, 'n')) << c.deck;
        EXPECT_EQ(m.GetCredits(), c.credits) << c.deck;
        EXPECT_EQ(m.player.GetBankroll(), c.bankroll) << c.deck;
        EXPECT_EQ(m.GetNumCards(VB_DEALER_HAND), c.dealerCards) << c.deck;
        EXPECT_EQ(m.GetCreditsBet(), 0) << c.deck;
    }
}

TEST(VideoBlackjackTest, HitsAndTheDeck) {
    StackedMachine m(0);
    // Five presses of bet one deal the round on the fifth.
    m.Stack("2c 9d 3h 8s 4c 2d Tc");
    for (int i = 0; i < 5; ++i)
        m.DoMachineButton(0);
    EXPECT_TRUE(m.roundDealt);
    EXPECT_EQ(m.GetNumCards(1), 2);
    // 2 + 3, then 4, 2 and 10: a 21 is not stood on by itself and may still be hit.
    m.Hit();
    m.Hit();
    m.Hit();
    EXPECT_EQ(m.GetHandTotal(1), 21);
    EXPECT_TRUE(m.CanHit());
    EXPECT_FALSE(m.roundOver);
    // Six cards may not be hit: 2, 2 and 2, 2, 3, 3 make 14, which beats the dealer's 17.
    StackedMachine six(0);
    six.Stack("2c 9d 2h 8s 2d 2s 3c 3d");
    six.DoMachineButton(0);
    six.Deal();
    for (int i = 0; i < 4; ++i)
        six.Hit();
    EXPECT_EQ(six.GetNumCards(1), 6);
    EXPECT_FALSE(six.CanHit());
    six.Stand();
    EXPECT_TRUE(six.roundOver);
    EXPECT_EQ(six.GetCredits(), 2);
    // Bet max deals at once.
    StackedMachine max(0);
    max.Stack("9c 9d 8h 8s");
    max.DoMachineButton(1);
    EXPECT_TRUE(max.roundDealt);
    EXPECT_EQ(max.GetCreditsBet(), 5);
    // The deck is shuffled at the deal that finds 30 cards placed, never inside a round.
    StackedMachine deck(0);
    deck.cardsDealt = 29;
    deck.DoMachineButton(0);
    deck.Deal();
    EXPECT_EQ(deck.cardsDealt, 33);
    deck.cardsDealt = 30;
    deck.roundOver = true;
    deck.DoMachineButton(0);
    deck.Deal();
    EXPECT_EQ(deck.cardsDealt, 4);
}

TEST(VideoBlackjackTest, PaymentsPastTheCreditMeterSpill) {
    StackedMachine m(0);
    m.Stack("Ac 9d Kh 7s");
    m.SetCredits(999998);
    m.DoMachineButton(0);
    m.DoMachineButton(0);
    m.Deal();
    // 999,996 credits and a blackjack on 2 paying 5: 1,000,001, so 2 go to the bankroll.
    EXPECT_EQ(m.GetCredits(), 999999);
    EXPECT_EQ(m.player.GetBankroll(), MakeMoney(1002, 0));
}

// What the simulator counts of a blackjack under an ace with insurance always
// taken: the credit wagered and its pay, no insurance.
TEST(VideoBlackjackTest, ABlackjackUnderAnAceCountsNoInsurance) {
    const struct {
        const char* deck;
        int64_t returned;
    } cases[] = {{"Ac 9d Kh As", 250}, {"Ac Kd Kh As", 100}};
    for (const auto& c : cases) {
        VideoBlackjackPlay play(0, VBP_BASIC, true);
        LogicalDeck* deck = play.Machine().deck.get();
        ASSERT_NE(deck, nullptr);
        int at = deck->GetTopCard();
        for (CardValue card : Cards(c.deck))
            deck->SetCard(at--, card);
        const VideoBlackjackPlay::Round r = play.PlayRound(1);
        EXPECT_EQ(r.wageredCents, 100) << c.deck;
        EXPECT_EQ(r.returnedCents, c.returned) << c.deck;
        EXPECT_FALSE(play.Machine().insuranceTaken) << c.deck;
    }
}

TEST(VideoBlackjackTest, StrategiesPlayWholeRounds) {
    for (VideoBlackjackStrategy s : {VBP_MIMIC, VBP_BASIC})
        for (int variant : {0, 1}) {
            VideoBlackjackPlay play(variant, s, true);
            for (int i = 0; i < 2000; ++i) {
                VideoBlackjackPlay::Round r = play.PlayRound(1 + i % 5);
                ASSERT_TRUE(play.Machine().roundOver);
                ASSERT_GE(r.wageredCents, 100);
                ASSERT_GE(r.returnedCents, 0);
            }
        }
}

} // namespace
