#include "games/blackjack/BlackjackRound.h"

#include "casino/CasinoPlayer.h"
#include "games/blackjack/BlackjackAI.h"
#include "games/blackjack/BlackjackHost.h"
#include "games/blackjack/BlackjackState.h"
#include "zellib/platform/Assert.h"

namespace {

// More steps than any round can take: four seats of four hands of 21 cards.
constexpr int kMaxSteps = 2000;

} // namespace

void BlackjackRound::StartRound() {
    m_poState->ClearTable();
    m_iStepSeat = -1;
    m_bHoleCardShown = false;
    m_bDealerOutOfCards = false;
}

bool BlackjackRound::PlayRound() {
    StartRound();
    for (int i = 0; i < kMaxSteps; ++i) {
        const BlackjackStep step = Step();
        if (step == BlackjackStep::NoBets) return false;
        if (step == BlackjackStep::RoundOver) return true;
    }
    ZEL_ASSERT_EXPR("round did not end");
    return true;
}

BlackjackStep BlackjackRound::Step() {
    BlackjackState& s = *m_poState;
    m_iStepSeat = -1;
    if (const int seat = s.GetNextSeatToBet(); seat != -1) {
        // A human's betting turn is also the time for a loan.
        CasinoPlayer* p = s.GetSeatPlayer(seat);
        Serve(seat, p && p->IsHuman());
        return BettingTurn(seat);
    }
    if (!s.AnyBetPlaced()) {
        s.SetCurrentSeat(-1);
        return BlackjackStep::NoBets;
    }
    if (s.IsTableEmpty()) {
        s.SetCurrentSeat(-1);
        return OpeningDeal();
    }
    if (const int seat = s.GetNextSeatToOfferInsurance(); seat != -1) {
        Serve(seat);
        s.SetInsurance(seat, GetInsuranceAnswer(seat));
        return BlackjackStep::OfferInsurance;
    }
    if (s.DealerHasBlackjack()) {
        s.SetCurrentSeat(-1);
        if (!m_bHoleCardShown) {
            m_bHoleCardShown = true;
            CountShownCards();
            return BlackjackStep::DealerBlackjack;
        }
        const int seat = s.GetNextSeatAgainstDealerBlackjack();
        if (seat == -1) return BlackjackStep::RoundOver;
        Serve(seat);
        s.SettleDealerBlackjack(seat);
        return BlackjackStep::SettleDealerBlackjack;
    }
    if (const int seat = s.GetFirstInsuredSeat(); seat != -1) {
        Serve(seat);
        s.LoseInsurance(seat);
        return BlackjackStep::LoseInsurance;
    }
    if (const int seat = s.GetNextSeatToPlay(); seat != -1) {
        Serve(seat);
        if (s.HasBlackjack(seat)) {
            s.PayBlackjack(seat);
            return BlackjackStep::PayBlackjack;
        }
        if (s.GetNumCardsPlayerHasInHand(seat) == 1) {
            DoPlayerAction(seat, BJ_HIT);
            return BlackjackStep::SplitHandCard;
        }
        DoPlayerAction(seat, GetAction(seat));
        return BlackjackStep::Action;
    }
    s.SetCurrentSeat(-1);
    return DealerTurn();
}

void BlackjackRound::Serve(int seat, bool humanTurn) {
    m_poState->SetCurrentSeat(seat, humanTurn);
    m_iStepSeat = seat;
}

BlackjackStep BlackjackRound::BettingTurn(int seat) {
    BlackjackState& s = *m_poState;
    CasinoPlayer* p = s.GetSeatPlayer(seat);
    BlackjackTableHost* host = s.GetHost();
    const int32_t minimum = host->GetMinimumBet();
    if (p->IsComputer() && p->GetBankrollDollars() < minimum && !host->InATournament()) {
        // Another character takes the seat; one who cannot bet either sits out.
        host->ChangePlayerAtSeat(seat);
        p = s.GetSeatPlayer(seat);
        if (!p) return BlackjackStep::SitOut;
    }
    if (p->GetBankrollDollars() < minimum) {
        p->sitsOut = 1;
        return BlackjackStep::SitOut;
    }
    const int32_t bet = GetBet(seat);
    if (bet > 0) {
        const Money amount{bet, 0};
        s.GetBet(seat)->PlaceChip(&amount, 0, true);
    }
    // A bet the casino refused leaves the seat out of the round.
    if (s.HasBetOnTable(seat)) {
        p->inRound = 1;
        return BlackjackStep::Bet;
    }
    p->sitsOut = 1;
    return BlackjackStep::SitOut;
}

BlackjackStep BlackjackRound::OpeningDeal() {
    BlackjackState& s = *m_poState;
    for (int seat = 0; seat < BJ_SEATS; ++seat)
        if (CasinoPlayer* p = s.GetSeatPlayer(seat)) p->SetRoundResult(Money{});
    if (s.NeedsShuffle()) {
        s.ShuffleShoe();
        return BlackjackStep::Shuffle;
    }
    // Two passes: seats 2, 0, 1, 3 in the round, then the dealer (hole card first).
    while (s.GetNumCardsOnTable(BJ_DEALER) < 2)
        if (s.DealCardTo(s.GetNextSeatToDeal()) == EMPTY_CARD) break;
    CountShownCards();
    return BlackjackStep::Deal;
}

BlackjackStep BlackjackRound::DealerTurn() {
    BlackjackState& s = *m_poState;
    if (!m_bHoleCardShown) {
        m_bHoleCardShown = true;
        CountShownCards();
    }
    if (!s.IsDealerDone() && !m_bDealerOutOfCards) {
        if (s.DealCardTo(BJ_DEALER) == EMPTY_CARD)
            m_bDealerOutOfCards = true;
        else
            CountShownCards();
        return BlackjackStep::DealerDraw;
    }
    const int seat = s.GetNextSeatToSettle();
    if (seat == -1) return BlackjackStep::RoundOver;
    Serve(seat);
    s.SettleNextHand(seat);
    return BlackjackStep::SettleHand;
}

void BlackjackRound::DoPlayerAction(int seat, int action) {
    BlackjackState& s = *m_poState;
    const bool allowed =
        (action == BJ_STAND || action == BJ_HIT) || (action == BJ_DOUBLE && s.CanDouble(seat)) ||
        (action == BJ_SPLIT && s.CanSplit(seat)) || (action == BJ_SURRENDER && s.CanSurrender(seat));
    if (!allowed) {
        ZEL_ASSERT_EXPR("action allowed");
        action = m_poAI->GetAdvice(seat);
    }
    s.pendingAction = action;
    switch (action) {
    case BJ_DOUBLE:
        s.DoubleBet(seat);
        [[fallthrough]];
    case BJ_HIT:
        // With every card of the shoe on the table the hand stands as it is.
        if (s.DealCardTo(seat) == EMPTY_CARD) s.pendingAction = BJ_STAND;
        CountShownCards();
        break;
    case BJ_SPLIT:
        s.SplitHand(seat);
        break;
    case BJ_SURRENDER:
        s.Surrender(seat);
        break;
    default:
        break;
    }
    s.ResolveAction(seat);
}

int32_t BlackjackRound::GetBet(int seat) {
    CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
    if (!p) return 0;
    return p->IsComputer() ? m_poAI->ChooseBet(seat) : p->GetCurrentBetDollars();
}

bool BlackjackRound::GetInsuranceAnswer(int seat) {
    CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
    return p && p->IsComputer() && m_poAI->WantsInsurance(seat);
}

int BlackjackRound::GetAction(int seat) {
    return m_poAI->GetAdvice(seat);
}

void BlackjackRound::CountShownCards() {
    BlackjackState& s = *m_poState;
    for (int seat = 0; seat < BJ_SEATS; ++seat)
        for (int hand = 0; hand < BJ_MAX_HANDS; ++hand)
            for (int i = 0; i < BJ_HAND_CARDS && s.GetPlayerCard(seat, hand, i) != EMPTY_CARD; ++i)
                s.CountCard(seat, hand, i);
    for (int i = m_bHoleCardShown ? 0 : 1; i < BJ_DEALER_CARDS; ++i)
        s.CountCard(BJ_DEALER, 0, i);
}
