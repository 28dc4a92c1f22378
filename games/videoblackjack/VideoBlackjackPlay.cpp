/*
 * Plays whole rounds of the machine without a screen and reports what each one wagered and
 * returned. The play object is also the machine's display, so an insurance offer reaches it
 * through ShowInsuranceOffer, and PlayRound then answers it. After that PlayRound picks one action
 * at a time, by the mimic rule or BasicStrategyAction, until the round ends, and works out the
 * money from the bets and the bankroll.
 */
#include "games/videoblackjack/VideoBlackjackPlay.h"

#include "casino/CasinoPlayer.h"

namespace {

// The dealer's up card as 2-11.
int UpCard(VideoBlackjackState& s) {
    return VideoBlackjackState::GetCardValue(s.hands[VB_DEALER_HAND][1]);
}

// Whether the hand counts an ace as 11.
bool IsSoft(VideoBlackjackState& s, int hand) {
    // Aces count 1 here, and one of them may be raised by 10. Ace and 6 make 7, and 17 fits, so
    // the hand is soft; with a 9 added, 16 would become 26, so it is hard.
    int hard = 0;
    bool ace = false;
    for (CardValue c : s.hands[hand]) {
        if (!c) continue;
        ace |= VideoBlackjackState::IsAce(c);
        hard += VideoBlackjackState::IsAce(c) ? 1 : VideoBlackjackState::GetCardValue(c);
    }
    return ace && hard + 10 <= 21;
}

} // namespace

VideoBlackjackAction BasicStrategyAction(VideoBlackjackState& s) {
    int hand = s.currentHand;
    int up = UpCard(s), total = s.GetHandTotal(hand);
    bool two = s.GetNumCards(hand) == 2;
    bool canDouble = two && s.CanDouble();
    // Splitting is settled before the totals. A pair that is not split falls through to them: two
    // fives are played as a hard 10, two nines against a 7 stand on 18.
    if (hand == VB_PLAYER_HAND1 && s.CanSplit()) {
        int pair = VideoBlackjackState::GetCardValue(s.hands[hand][0]);
        bool split = false;
        switch (pair) {
        case 11:
        case 8:
            split = true;
            break;
        case 2:
        case 3:
        case 7:
            split = up <= 7;
            break;
        case 4:
            split = up >= 4 && up <= 6;
            break;
        case 6:
            split = up <= 6;
            break;
        case 9:
            split = up <= 9 && up != 7;
            break;
        default:
            break;
        }
        if (split) return VBA_SPLIT;
    }
    if (IsSoft(s, hand)) {
        if (total >= 19) return VBA_STAND;
        if (total == 18) {
            // An 18 that cannot double against 3 to 6 stands, while the smaller soft totals below
            // hit.
            if (canDouble && up >= 3 && up <= 6) return VBA_DOUBLE;
            return up <= 8 ? VBA_STAND : VBA_HIT;
        }
        if (total == 17) return canDouble && up <= 6 ? VBA_DOUBLE : VBA_HIT;
        return canDouble && up >= 4 && up <= 6 ? VBA_DOUBLE : VBA_HIT;
    }
    if (total >= 17) return VBA_STAND;
    if (total >= 13) return up <= 6 ? VBA_STAND : VBA_HIT;
    if (total == 12) return up >= 4 && up <= 6 ? VBA_STAND : VBA_HIT;
    if (total == 11) return canDouble ? VBA_DOUBLE : VBA_HIT;
    if (total == 10) return canDouble && up <= 9 ? VBA_DOUBLE : VBA_HIT;
    if (total == 9) return canDouble && up <= 6 ? VBA_DOUBLE : VBA_HIT;
    return VBA_HIT;
}

VideoBlackjackPlay::VideoBlackjackPlay(int variant, VideoBlackjackStrategy strategy, bool insurance)
    : m_poPlayer(new CasinoPlayer), m_oState(this), m_eStrategy(strategy), m_bInsurance(insurance) {
    m_oState.PlayHeadless(3, variant, m_poPlayer);
    m_oState.Init();
}

VideoBlackjackPlay::~VideoBlackjackPlay() {
    delete m_poPlayer;
}

VideoBlackjackPlay::Round VideoBlackjackPlay::PlayRound(int32_t bet) {
    VideoBlackjackState& s = m_oState;
    m_poPlayer->SetBankroll(MakeMoney(100000000, 0));
    const int64_t start = m_poPlayer->GetBankroll().ToCents();
    m_bInsuranceAsked = false;
    Money insuranceCost;
    // Bet one press by press; the fifth deals by itself.
    if (bet < 1) bet = 1;
    if (bet > VB_MAX_BET) bet = VB_MAX_BET;
    for (int i = 0; i < bet; ++i)
        s.DoMachineButton(0);
    if (bet < VB_MAX_BET) s.Deal();
    if (m_bInsuranceAsked && !s.roundOver) {
        // The cost is read before the answer is given and dropped again if the machine did not
        // take the insurance.
        if (m_bInsurance) insuranceCost = s.GetInsuranceCost();
        s.OnInsurance(m_bInsurance);
        if (!s.insuranceTaken) insuranceCost = Money{};
    }
    // A round takes at most a dozen actions; the bound only guards a rule gone wrong.
    for (int step = 0; step < 64 && !s.roundOver && s.currentHand != 0; ++step) {
        VideoBlackjackAction a;
        if (m_eStrategy == VBP_MIMIC)
            a = s.GetHandTotal(s.currentHand) < 17 && s.GetNumCards(s.currentHand) < VB_MAX_CARDS_PER_HAND
                    ? VBA_HIT
                    : VBA_STAND;
        else
            a = BasicStrategyAction(s);
        // A hit the machine would not accept becomes a stand, so the hand still moves on.
        if (a == VBA_HIT && !s.CanHit()) a = VBA_STAND;
        switch (a) {
        case VBA_HIT:
            s.Hit();
            break;
        case VBA_STAND:
            s.Stand();
            break;
        case VBA_DOUBLE:
            s.DoubleDown();
            break;
        case VBA_SPLIT:
            s.Split();
            break;
        }
    }
    Round r;
    int64_t coin = s.CreditsToMoney(1).ToCents();
    int64_t staked = int64_t(s.handBet[VB_PLAYER_HAND1]) + (s.split ? s.handBet[VB_PLAYER_HAND2] : 0);
    r.wageredCents = staked * coin + insuranceCost.ToCents();
    s.CashOut();
    // The bankroll's change is net of the stakes, so they are added back: 200 cents bet and lost
    // give -200 + 200 = 0 returned, an even-money win 200 + 200 = 400. The cash-out has to come
    // first, as credits left on the machine are not in the bankroll.
    r.returnedCents = m_poPlayer->GetBankroll().ToCents() - start + r.wageredCents;
    return r;
}
