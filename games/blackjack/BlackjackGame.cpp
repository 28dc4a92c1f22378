/*
 * Drives one blackjack round as a chain of short passes: each asks the round for its next step,
 * does one piece of it and hands control back to the host with a cue, a script or a dialog.
 * Remarks travel through a single event slot in the state. A step raises an event, the next pass
 * turns it into an announcement, and a flag set beside it tells the pass after that to go on to
 * the real work. Cards and money change in the round object, while the host draws, speaks and
 * waits, so every branch must leave something that resumes the chain.
 */
#include "games/blackjack/BlackjackGame.h"

#include "casino/CasinoPlayer.h"
#include "games/blackjack/BlackjackAI.h"
#include "games/blackjack/BlackjackHost.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"

#include <string>

namespace {

// The pause before a new round when no dialog waits for the player.
constexpr int32_t kRoundPause = 200;

} // namespace

// ---------------------------------------------------------------- starting

void BlackjackGame::StartRound(int32_t delay) {
    // These flags remember how far a step has come between passes, so a leftover one would skip a
    // remark or a decision in the next round. The dealer's total flag, for one, is still set after
    // the last hand is settled.
    m_bBetWait = m_bRoundOpened = m_bInsuranceAsked = false;
    m_bSeatBlackjackCalled = m_bDecisionAnnounced = m_bActionInProgress = m_bSeatBlackjackComment = false;
    m_bDealerTotalCalled = m_bActionComment = m_bSettleComment1 = m_bSettleComment2 = false;
    m_bTournamentComment = m_bCoached = false;
    // After a pause the room clears the table, so that the last round shows meanwhile.
    m_oRound.StartRound(delay == 0);
    if (delay == 0)
        m_poHost->CueRound(0);
    else
        m_poHost->CueNewRound(delay);
}

// StartRound leaves these flags alone, so a seat's out-of-money remark, once made in a tournament,
// is not repeated in later rounds until this is called.
void BlackjackGame::ClearBrokeFlags() {
    for (bool& b : m_abBroke)
        b = false;
}

// There is one slot, so a second event raised before Announce has run replaces the first. The seat
// is the speaker; -1 with a character's event leaves the choice to PickComputerSeat.
void BlackjackGame::Raise(int32_t event, int seat) {
    S().pendingEvent = event;
    S().eventSeat = seat;
}

bool BlackjackGame::IsHumanSeat(int seat) const {
    CasinoPlayer* p = S().GetSeatPlayer(seat);
    return p && p->IsHuman();
}

// ---------------------------------------------------------------- the chain

void BlackjackGame::ContinueRound() {
    BlackjackState& s = S();
    m_poHost->RefreshAll();
    // Commands go off on every pass; only SeatTurn puts them back, when a human has to choose.
    m_poHost->EnableActionCommands(false, false, false, false);
    // A waiting event is spoken before the round is asked for its next step. The current seat and
    // the pending action are therefore not yet overwritten by the switch below when
    // ChooseAnnouncement reads them.
    if (s.pendingEvent != BJ_EVENT_NONE) {
        Announce(nullptr);
        return;
    }
    // The first pass of a round only raises the dealer's opening call. The second announces it,
    // and the third is the first to reach Next().
    if (!m_bRoundOpened) {
        m_bRoundOpened = true;
        Raise(BJ_EVENT_OPEN_ROUND, BJ_DEALER);
        m_poHost->CueRound(0);
        return;
    }
    const BlackjackNextStep next = m_oRound.Next();
    const int seat = next.seat;
    // The current seat is set before each handler runs, because the handlers and the later
    // announcement read it; -1 stands for the dealer or for nobody.
    switch (next.step) {
    case BlackjackStep::Bet:
        s.SetCurrentSeat(seat, IsHumanSeat(seat));
        BettingTurn(seat);
        return;
    case BlackjackStep::NoBets:
        s.SetCurrentSeat(-1);
        StartRound(kRoundPause);
        return;
    // Both steps share one handler, as PrepareDeal decides whether a shuffle comes first.
    case BlackjackStep::Shuffle:
    case BlackjackStep::Deal:
        s.SetCurrentSeat(-1);
        OpeningDeal();
        return;
    case BlackjackStep::OfferInsurance:
        s.SetCurrentSeat(seat);
        InsuranceTurn(seat);
        return;
    case BlackjackStep::DealerBlackjack:
    case BlackjackStep::SettleDealerBlackjack:
        s.SetCurrentSeat(-1);
        DealerBlackjack(next);
        return;
    case BlackjackStep::LoseInsurance:
        s.SetCurrentSeat(seat);
        m_oRound.LoseInsurance(seat);
        m_poHost->CueRound(0);
        return;
    case BlackjackStep::PayBlackjack:
        s.SetCurrentSeat(seat);
        SeatBlackjack(seat);
        return;
    case BlackjackStep::SplitHandCard:
    case BlackjackStep::Action:
        s.SetCurrentSeat(seat);
        // The round still names this seat's action while one is under way, so the flag tells a
        // finished action, which needs its comment and resolution, from a fresh decision.
        if (m_bActionInProgress)
            EndOfAction(seat);
        else
            SeatTurn(seat);
        return;
    case BlackjackStep::RoundOver:
        // Nothing is left to settle here. Each of the two handlers finds no seat in this step and
        // ends in FinishRound, though DealerTurn first turns the hole card and calls the total if
        // that has not been done.
        s.SetCurrentSeat(-1);
        if (s.DealerHasBlackjack())
            DealerBlackjack(next);
        else
            DealerTurn(next);
        return;
    case BlackjackStep::DealerDraw:
    case BlackjackStep::SettleHand:
        s.SetCurrentSeat(-1);
        DealerTurn(next);
        return;
    case BlackjackStep::SitOut:
        // What a betting step may come to, never what comes next.
        ZEL_FAIL("sit out as the next step");
        return;
    }
}

// ---------------------------------------------------------------- bets

void BlackjackGame::BettingTurn(int seat) {
    // Expects an occupied seat, since the player is used without a null check. A human's turn ends
    // here without a cue when he can bet: the chain stands still until OnBetPlaced.
    BlackjackState& s = S();
    CasinoPlayer* p = s.GetSeatPlayer(seat);
    BlackjackTableHost* table = s.GetHost();
    const int32_t minimum = table->GetMinimumBet();
    if (p->IsHuman()) {
        m_poHost->SetTutorialTopics(m_poHost->IsTutorialOn() ? 1 : 0, seat);
        if (p->GetBankrollDollars() >= minimum) {
            // The chips on the spot resume the round; one clicked while the
            // seats before it bet goes down now.
            s.GetHeldChips().Place(seat);
            return;
        }
        if (table->InATournament()) {
            // Sitting out must be marked before the chain goes on, or the same seat could be asked
            // to bet again.
            p->sitsOut = 1;
            ContinueRound();
        } else if (ShouldOfferOutOfMoney(seat)) {
            m_poHost->ShowOutOfMoneyDialog(seat);
        }
        return;
    }
    // A computer's bet takes two passes: the first sets the flag and cues the thinking delay, the
    // second clears it and bets. Clearing it lets the next computer seat have a delay of its own.
    if (!m_bBetWait) {
        m_bBetWait = true;
        m_poHost->CueRound(m_poHost->GetThinkingDelay());
        return;
    }
    m_bBetWait = false;
    m_poHost->SetTutorialTopics(0, seat);
    // A character who cannot cover the minimum leaves the seat (or sits out);
    // a bet of nothing, or one the casino refused, sits the round out.
    if (m_oRound.PrepareBet(seat)) m_oRound.PlaceBet(seat, m_poAI->ChooseBet(seat));
    m_poHost->CueRound(0);
}

// Answers whether to open the dialog, but also has a side effect: a second seat of the same person
// is marked as sitting out and the round is cued, so the caller must do nothing more on false.
bool BlackjackGame::ShouldOfferOutOfMoney(int seat) {
    BlackjackState& s = S();
    BlackjackTableHost* table = s.GetHost();
    CasinoPlayer* p = s.GetSeatPlayer(seat);
    if (!p || table->IsAnyTournamentMode() || p->GetBankrollDollars() >= table->GetMinimumBet()) return false;
    // The same person at an earlier seat plays on the same bankroll: this seat sits out quietly.
    for (int other : kBlackjackServiceOrder) {
        // Earlier means earlier in the service order, not a lower seat number. Stopping at the
        // seat itself lets the person's first seat get the dialog, and only the ones after it sit
        // out.
        if (other == seat) break;
        CasinoPlayer* q = s.GetSeatPlayer(other);
        // Wrapping one name in a std::string compares the text rather than two pointers.
        if (q && q->IsHuman() && std::string(q->GetName()) == p->GetName()) {
            p->sitsOut = 1;
            m_poHost->CueRound(0);
            return false;
        }
    }
    return true;
}

// Ignored when there is no current player or his circle is empty, so the round cannot move on
// without a bet. The player joins the round before the chain resumes.
void BlackjackGame::OnBetPlaced() {
    CasinoPlayer* p = S().GetCurrentSeatPlayer();
    if (!p || !S().HasBetOnTable(S().GetCurrentSeat())) return;
    p->inRound = 1;
    ContinueRound();
}

// ---------------------------------------------------------------- the deal

void BlackjackGame::OpeningDeal() {
    m_poHost->HideMenus();
    if (m_oRound.PrepareDeal())
        m_poHost->PlayShuffle();
    else
        m_poHost->StartDealScript();
}

// Together with DealCard this lets the dealing be done card by card: the round names who is next,
// and each card is dealt and drawn before the next target is asked for.
int BlackjackGame::GetNextDealTarget() const {
    return m_oRound.GetNextDealTarget();
}

void BlackjackGame::DealCard(int target) {
    m_oRound.DealCard(target);
    m_poHost->RefreshAll();
}

// True only for a seat that doubles. The dealer draws with no current seat and a plain hit has
// another pending action, so both give false.
bool BlackjackGame::PrepareHit() {
    return S().pendingAction == BJ_DOUBLE && S().GetCurrentSeat() != -1;
}

// Seats and dealer share the hit script; the dealer's draw is recognised by there being no current
// seat, which is why DealerTurn must run with it at -1.
int BlackjackGame::GetHitTarget() const {
    const int seat = S().GetCurrentSeat();
    return seat == -1 ? BJ_DEALER : seat;
}

// Sorts the card just drawn into what follows. A seat that hits 12 and gets a 3 has 15, so the
// total call is raised and CallTotal returned; the same card on a double gives Done, as do split
// aces and any dealer's draw that does not bust.
BlackjackHitEnd BlackjackGame::FinishHit() {
    BlackjackState& s = S();
    s.hurry = 0;
    const int target = GetHitTarget();
    if (!s.IsBusted(target)) {
        if (target == BJ_DEALER || s.pendingAction == BJ_DOUBLE || s.HasSplitAces(target))
            return BlackjackHitEnd::Done;
        Raise(BJ_EVENT_CALL_TOTAL, BJ_DEALER);
        return BlackjackHitEnd::CallTotal;
    }
    if (target == BJ_DEALER) return BlackjackHitEnd::DealerBusts;
    m_poHost->ShowHand(target, s.GetCurrentHand(target));
    return BlackjackHitEnd::PlayerBusts;
}

// ---------------------------------------------------------------- insurance and blackjacks

void BlackjackGame::InsuranceTurn(int seat) {
    // The dealer puts the question once a round. The flag stays set until StartRound, so the seats
    // after the first go straight to their answer.
    if (!m_bInsuranceAsked) {
        m_bInsuranceAsked = true;
        Raise(BJ_EVENT_ASK_INSURANCE, BJ_DEALER);
        m_poHost->CueRound(0);
        return;
    }
    if (IsHumanSeat(seat)) {
        m_poHost->ShowInsuranceDialog(seat);
        return;
    }
    // A computer answers in this same pass, and only a yes raises a remark; a human's answer comes
    // back through SetInsurance.
    const bool take = m_poAI->WantsInsurance(seat);
    m_oRound.AnswerInsurance(seat, take);
    if (take) Raise(BJ_EVENT_TOOK_INSURANCE, seat);
    m_poHost->CueRound(0);
}

void BlackjackGame::SetInsurance(int seat, bool take) {
    // With the coach on, a first yes is held back once while he explains.
    if (take && IsHumanSeat(seat) && m_poHost->IsCoachingOn() && !m_bCoached) {
        // The flag is set before the coach starts, so a second yes gets through. It is cleared
        // once an answer is accepted, because DoPlayerAction uses the same flag for its own
        // advice.
        m_bCoached = true;
        m_poHost->ShowInsuranceDialog(seat);
        m_poHost->StartCoach(seat);
        return;
    }
    m_bCoached = false;
    m_oRound.AnswerInsurance(seat, take);
    ContinueRound();
}

void BlackjackGame::DealerBlackjack(const BlackjackNextStep& next) {
    BlackjackState& s = S();
    // The hole card is turned before the call is raised, so the table already shows the blackjack
    // when the dealer announces it.
    if (next.step == BlackjackStep::DealerBlackjack) {
        TurnHoleCard();
        Raise(BJ_EVENT_DEALER_BLACKJACK, BJ_DEALER);
        m_poHost->CueRound(0);
        return;
    }
    const int seat = next.seat;
    // Any other step, such as RoundOver, or a settlement without a seat means that all seats are
    // done.
    if (next.step != BlackjackStep::SettleDealerBlackjack || seat == -1) {
        s.SetCurrentSeat(-1);
        FinishRound();
        return;
    }
    // ContinueRound cleared the current seat for this step; it is set again because the comment
    // judges the hand of the current seat, not of the speaker.
    s.SetCurrentSeat(seat);
    // Each seat goes through this twice, first for the comment and then for the settlement, which
    // lowers the flag for the next seat. For a human the speaker is -1, so a computer character
    // talks about him.
    if (!m_bDealerBlackjackComment) {
        m_bDealerBlackjackComment = true;
        Raise(BJ_EVENT_DEALER_BLACKJACK_COMMENT, IsHumanSeat(seat) ? -1 : seat);
    } else {
        m_bDealerBlackjackComment = false;
        m_oRound.SettleDealerBlackjack(seat);
    }
    m_poHost->CueRound(0);
}

// Takes three turns: the dealer's call, the seat's own remark, then the payment, which also resets
// both flags for another seat with a blackjack. At a human's seat the second turn passes silently,
// since Character gives a human no line.
void BlackjackGame::SeatBlackjack(int seat) {
    if (!m_bSeatBlackjackCalled) {
        m_bSeatBlackjackCalled = true;
        Raise(BJ_EVENT_SEAT_BLACKJACK, BJ_DEALER);
    } else if (!m_bSeatBlackjackComment) {
        m_bSeatBlackjackComment = true;
        Raise(BJ_EVENT_SEAT_BLACKJACK_COMMENT, seat);
    } else {
        m_bSeatBlackjackCalled = m_bSeatBlackjackComment = false;
        m_oRound.PayBlackjack(seat);
    }
    m_poHost->CueRound(0);
}

// ---------------------------------------------------------------- play

void BlackjackGame::SeatTurn(int seat) {
    BlackjackState& s = S();
    // A hand left with one card by a split gets its second without a choice, and the coach is kept
    // out because nothing was decided.
    if (s.GetNumCardsPlayerHasInHand(seat) == 1) {
        DoPlayerAction(seat, BJ_HIT, false);
        return;
    }
    if (IsHumanSeat(seat)) {
        m_poHost->SetTutorialTopics(m_poHost->IsTutorialOn() ? 2 : 0, seat);
        m_poHost->ShowActionDialog(seat);
        m_poHost->EnableActionCommands(true, s.CanDouble(seat), s.CanSplit(seat), s.CanSurrender(seat));
        return;
    }
    m_poHost->SetTutorialTopics(0, seat);
    // The advice is stored before the announcement because the spoken line is chosen from the
    // pending action. A choice already stored is kept, so what is announced is also what gets
    // played.
    if (s.pendingAction == BJ_NO_ACTION) s.pendingAction = m_poAI->GetAdvice(seat);
    if (!m_bDecisionAnnounced) {
        m_bDecisionAnnounced = true;
        Raise(BJ_EVENT_DECISION, seat);
        m_poHost->CueRound(0);
        return;
    }
    m_bDecisionAnnounced = false;
    // BJ_NO_ACTION makes DoPlayerAction take the pending action stored above.
    DoPlayerAction(seat, BJ_NO_ACTION, true);
}

// Entry for every action, chosen by a human, by the AI or forced by a split. The order matters:
// permission is checked first, then the coach may hold the choice back, and only then does
// BeginAction change the round.
void BlackjackGame::DoPlayerAction(int seat, int action, bool coachable) {
    BlackjackState& s = S();
    if (seat < 0 || seat >= BJ_SEATS) return;
    if (action == BJ_NO_ACTION) action = s.pendingAction;
    const bool human = IsHumanSeat(seat);
    if (!m_oRound.IsActionAllowed(seat, action)) {
        // A key or command the hand does not allow: the human chooses again.
        ZEL_ASSERT(human);
        if (human)
            m_poHost->ShowActionDialog(seat);
        else
            DoPlayerAction(seat, m_poAI->GetAdvice(seat), false);
        return;
    }
    // Only a choice that differs from the advice is held back, and only once: with the flag set,
    // the next choice goes through whatever it is. If the advice is to stand and the player hits,
    // the first hit brings the coach and the second is played.
    if (human && coachable && !m_bCoached && m_poHost->IsCoachingOn() && action != m_poAI->GetAdvice(seat)) {
        m_bCoached = true;
        m_poHost->ShowActionDialog(seat);
        m_poHost->StartCoach(seat);
        return;
    }
    m_bCoached = false;
    // From here until ResolveAction, ContinueRound leads this seat to EndOfAction instead of
    // asking for another decision.
    m_bActionInProgress = true;
    // The money moves now; a hit's or a double's card comes with the hit script.
    m_oRound.BeginAction(seat, action);
    // Stand and surrender need no card and end at once. Double and split redraw first because
    // BeginAction has already changed the table, and a split then reaches EndOfAction through the
    // cue.
    switch (action) {
    case BJ_STAND:
    case BJ_SURRENDER:
        EndOfAction(seat);
        break;
    case BJ_DOUBLE:
        m_poHost->RefreshAll();
        m_poHost->StartHitScript();
        break;
    case BJ_HIT:
        m_poHost->StartHitScript();
        break;
    case BJ_SPLIT:
        m_poHost->RefreshAll();
        m_poHost->CueRound(0);
        break;
    default:
        break;
    }
}

// Called twice per action. The first call raises the comment while the hand and the pending action
// are as the action left them; the second clears both flags and resolves, after which the seat may
// get a new turn.
void BlackjackGame::EndOfAction(int seat) {
    if (!m_bActionComment) {
        m_bActionComment = true;
        Raise(BJ_EVENT_AFTER_ACTION, IsHumanSeat(seat) ? -1 : seat);
    } else {
        m_bActionInProgress = m_bActionComment = false;
        m_oRound.ResolveAction(seat);
    }
    m_poHost->CueRound(0);
}

// ---------------------------------------------------------------- the dealer and the settlement

void BlackjackGame::DealerTurn(const BlackjackNextStep& next) {
    BlackjackState& s = S();
    // Runs on every dealer pass; TurnHoleCard tells the host only when the round reports that the
    // card was turned.
    TurnHoleCard();
    if (next.step == BlackjackStep::DealerDraw) {
        // He calls his total before every card he draws.
        if (!m_bDealerTotalCalled) {
            m_bDealerTotalCalled = true;
            Raise(BJ_EVENT_CALL_TOTAL, BJ_DEALER);
            m_poHost->CueRound(0);
        } else {
            m_bDealerTotalCalled = false;
            s.pendingAction = BJ_HIT;
            m_poHost->StartHitScript();
        }
        return;
    }
    // A busted dealer has no total to call and goes straight to the settlement.
    if (!s.IsBusted(BJ_DEALER) && !m_bDealerTotalCalled) {
        m_bDealerTotalCalled = true;
        Raise(BJ_EVENT_CALL_TOTAL, BJ_DEALER);
        m_poHost->CueRound(0);
        return;
    }
    const int seat = next.step == BlackjackStep::SettleHand ? next.seat : -1;
    if (seat == -1) {
        // The tournament remark is made once, after the last hand is settled and before the round
        // closes.
        if (s.GetHost()->InATournament() && !m_bTournamentComment) {
            m_bTournamentComment = true;
            Raise(BJ_EVENT_TOURNAMENT, -1);
            m_poHost->CueRound(0);
            return;
        }
        s.SetCurrentSeat(-1);
        FinishRound();
        return;
    }
    // Settled before the comment is raised, since the comment is chosen from the hand's result. Of
    // four hands, the dealer speaks on the first, a character on the second, nobody on the third
    // and the dealer again on the fourth.
    m_oRound.SettleHand(seat);
    // The comments run in a cycle of three over the hands being settled.
    if (!m_bSettleComment1) {
        m_bSettleComment1 = true;
        Raise(BJ_EVENT_DEALER_ON_HAND, BJ_DEALER);
    } else if (!m_bSettleComment2) {
        m_bSettleComment2 = true;
        Raise(BJ_EVENT_HAND_SETTLED, IsHumanSeat(seat) ? -1 : seat);
    } else {
        m_bSettleComment1 = m_bSettleComment2 = false;
    }
    m_poHost->CueRound(0);
}

void BlackjackGame::FinishRound() {
    BlackjackState& s = S();
    s.pendingAction = BJ_NO_ACTION;
    // When the host answers false, the chain stops here: no results are shown and no new round is
    // started from this method.
    if (s.GetHost()->InATournament() && !m_poHost->EndTournamentRound()) return;
    bool humanPlayed = false;
    for (int seat = 0; seat < BJ_SEATS; ++seat)
        if (CasinoPlayer* p = s.GetSeatPlayer(seat); p && p->IsHuman() && p->inRound && !p->sitsOut)
            humanPlayed = true;
    // The results wait for a player who played; a table of computers goes on by itself.
    if (humanPlayed && s.GetRules().ShowResultsDialog())
        m_poHost->ShowResultsDialog();
    else
        StartRound(kRoundPause);
}

void BlackjackGame::TurnHoleCard() {
    if (m_oRound.TurnHoleCard()) m_poHost->ShowHoleCard();
}

// ---------------------------------------------------------------- announcements

int BlackjackGame::CountComputerSeats() const {
    int n = 0;
    for (int seat = 0; seat < BJ_SEATS; ++seat)
        if (CasinoPlayer* p = S().GetSeatPlayer(seat); p && p->IsComputer()) ++n;
    return n;
}

int BlackjackGame::PickComputerSeat() const {
    // The countdown moves only at computer seats, because && skips it elsewhere. With computers at
    // seats 0, 2 and 3 and a pick of 1, seat 0 lowers it to 0 and seat 2 is returned.
    const int n = CountComputerSeats();
    if (n == 0) return -1;
    int pick = RandomNumber(n);
    for (int seat = 0; seat < BJ_SEATS; ++seat)
        if (CasinoPlayer* p = S().GetSeatPlayer(seat); p && p->IsComputer() && pick-- == 0) return seat;
    return -1;
}

int BlackjackGame::GetLeaderSeat(bool canBetOnly) const {
    const int32_t minimum = S().GetHost()->GetMinimumBet();
    int leader = -1;
    // Starting below zero lets a seat with an empty bankroll lead when nobody has more. The strict
    // comparison gives a tie to the lower seat, and -1 comes back when no seat qualifies.
    Money best{-1, 0};
    for (int seat = 0; seat < BJ_SEATS; ++seat) {
        CasinoPlayer* p = S().GetSeatPlayer(seat);
        if (!p || (canBetOnly && p->GetBankrollDollars() < minimum)) continue;
        if (p->GetBankroll() > best) best = p->GetBankroll(), leader = seat;
    }
    return leader;
}

// Looks from the highest hand down and takes the first that is no longer open, so a split seat
// with hand 0 settled and hand 1 open reports hand 0. Gives -1 without a current seat or a settled
// hand.
int BlackjackGame::GetLastSettledResult() const {
    const int seat = S().GetCurrentSeat();
    if (seat < 0) return -1;
    for (int hand = S().GetNumHands(seat) - 1; hand >= 0; --hand)
        if (const int r = S().GetHandResult(seat, hand); r != BJ_OPEN) return r;
    return -1;
}

BlackjackAnnouncement BlackjackGame::Dealer(int32_t phrase, bool group) const {
    BlackjackAnnouncement a;
    // An announcement returned untouched means silence; callers hand it on like any other.
    if (!S().GetRules().DealerTalks()) return a;
    a.kind = group ? BlackjackAnnouncement::DEALER_GROUP : BlackjackAnnouncement::DEALER_PHRASE;
    a.phrase = phrase;
    return a;
}

BlackjackAnnouncement BlackjackGame::Character(int seat, int32_t situation, int32_t alternative,
                                               double chance, double importance, bool flag) const {
    BlackjackAnnouncement a;
    // Silent for a negative situation, a table without computers, an empty seat or a human's seat,
    // as humans are given no lines. A seat of -1 passes these checks and gets a random computer as
    // speaker.
    if (situation < 0 || CountComputerSeats() == 0 || (seat >= 0 && !S().GetSeatPlayer(seat)) ||
        (seat >= 0 && IsHumanSeat(seat)))
        return a;
    const int speaker = seat >= 0 ? seat : PickComputerSeat();
    if (speaker < 0) return a;
    a.kind = BlackjackAnnouncement::CHARACTER;
    a.request.iSeat = speaker;
    a.request.iSituation = situation;
    a.request.iAlternative = alternative;
    a.request.dAlternativeChance = chance;
    a.request.dImportance = importance;
    a.flag = flag;
    return a;
}

BlackjackAnnouncement BlackjackGame::AfterAction() {
    BlackjackState& s = S();
    const int seat = s.GetCurrentSeat();
    // The speaker can differ from the seat spoken about: after a human's action it is -1, while
    // the hand judged is still that of the current seat.
    const int who = S().eventSeat;
    if (seat < 0) return {};
    const bool human = IsHumanSeat(seat);
    const bool oneDeck = s.GetNumberOfDecks() == 1;
    const bool flag = !oneDeck;
    const bool busted = s.IsBusted(seat);
    const int total = s.GetHandTotal(seat);
    if (s.pendingAction == BJ_HIT) {
        if (busted)
            return human ? Character(who, SITUATION_GENERIC_BAD_FOR_YOU, SITUATION_GENERIC_YOU_ARE_UNLUCKY,
                                     0.4, 0.75, flag)
                         : Character(who, SITUATION_BLACKJACK_I_BUST, SITUATION_GENERIC_NEGATIVE_SAD, 0.4,
                                     0.75, flag);
        // With one deck only a bust is remarked on. This fits the total call in
        // ChooseAnnouncement, which also leaves out the seats' totals at one deck.
        if (oneDeck) return {};
        if (total == 21)
            return human ? Character(who, SITUATION_GENERIC_GOOD_FOR_YOU,
                                     SITUATION_BLACKJACK_YOU_MAKE_GOOD_HIT, 0.5, 0.5, flag)
                         : Character(who, SITUATION_GENERIC_POSITIVE_HAPPY, SITUATION_GENERIC_I_AM_LUCKY, 0.2,
                                     0.5, flag);
        // A human who hits 12 and draws a 3 stands at 15 and is told so; a computer complains
        // about itself instead.
        if (total >= 12 && total <= 16)
            return human ? Character(who, SITUATION_BLACKJACK_YOU_HIT_TWELVE_TO_SIXTEEN,
                                     SITUATION_GENERIC_BAD_FOR_YOU, 0.2, 0.25, flag)
                         : Character(who, SITUATION_GENERIC_NEGATIVE_SAD, SITUATION_GENERIC_I_AM_UNLUCKY, 0.5,
                                     0.5, flag);
        // More than four cards means at least three hits on a two-card hand. Reached only for
        // totals below 12 or from 17 to 20, for example 2, 2, 3, 4 and 6, which make 17.
        if (human && s.GetNumCardsPlayerHasInHand(seat) > 4)
            return Character(who, SITUATION_BLACKJACK_YOU_HIT_THREE_PLUS_TIMES, -1, 0, 0.5, flag);
        return {};
    }
    if (s.pendingAction == BJ_DOUBLE) {
        if (busted)
            return Character(who, human ? SITUATION_GENERIC_BAD_FOR_YOU : SITUATION_BLACKJACK_I_BUST, -1, 0,
                             0.5, flag);
        if (oneDeck) return {};
        if (total == 21)
            return human ? Character(who, SITUATION_BLACKJACK_YOU_DOUBLE_DOWN_TO_TWENTYONE,
                                     SITUATION_GENERIC_YOU_ARE_LUCKY, 0.4, 0.5, flag)
                         : Character(who, SITUATION_GENERIC_POSITIVE_HAPPY, SITUATION_GENERIC_I_AM_LUCKY, 0.4,
                                     0.5, flag);
        // A doubled hand gets no further card, so a total under 15 is lamented; 15 to 20 pass
        // without a word.
        if (total < 15)
            return human ? Character(who, SITUATION_GENERIC_VERY_BAD_FOR_YOU,
                                     SITUATION_GENERIC_YOU_ARE_UNLUCKY, 0.2, 0.5, flag)
                         : Character(who, SITUATION_GENERIC_NEGATIVE_DESPAIR, SITUATION_GENERIC_I_AM_UNLUCKY,
                                     0.2, 0.5, flag);
    }
    return {};
}

BlackjackAnnouncement BlackjackGame::TournamentComment() {
    BlackjackState& s = S();
    BlackjackTableHost* table = s.GetHost();
    // A computer seat speaks for itself, while a human seat is spoken about by a random computer.
    // A seat of -1 gives silence.
    auto said = [&](int seat, int32_t humanLine, int32_t computerLine, double importance) {
        if (seat < 0) return BlackjackAnnouncement{};
        return IsHumanSeat(seat) ? Character(-1, humanLine, -1, 0, importance)
                                 : Character(seat, computerLine, -1, 0, importance);
    };
    if (table->GetTournamentRound() >= table->GetTournamentRounds())
        return said(GetLeaderSeat(false), SITUATION_GENERIC_YOU_WON_TOURNAMENT,
                    SITUATION_GENERIC_I_WON_TOURNAMENT, 1.0);
    // Rolls below 6 lead to a remark on the standings; the others go on to the low and the empty
    // bankrolls.
    if (RandomNumber(10) < 6) {
        if (RandomNumber(2) == 0)
            return said(GetLeaderSeat(true), SITUATION_GENERIC_YOU_ARE_BEHIND_IN_TOURNAMENT,
                        SITUATION_GENERIC_I_AM_BEHIND_IN_TOURNAMENT, 0.25);
        return said(GetLeaderSeat(false), SITUATION_GENERIC_YOU_ARE_AHEAD_IN_TOURNAMENT,
                    SITUATION_GENERIC_I_AM_AHEAD_IN_TOURNAMENT, 0.25);
    }
    const int leader = GetLeaderSeat(true);
    // Multiplying instead of dividing keeps the tenth exact: with a buy-in of 1000, 99 counts as
    // low and 100 does not. The 64-bit cast keeps a large bankroll from overflowing.
    if (leader >= 0 &&
        int64_t(s.GetSeatPlayer(leader)->GetBankrollDollars()) * 10 < table->GetTournamentBuyIn())
        return said(leader, SITUATION_GENERIC_YOU_HAVE_LOW_BANKROLL, SITUATION_GENERIC_I_HAVE_LOW_BANKROLL,
                    0.5);
    for (int seat = 0; seat < BJ_SEATS; ++seat) {
        CasinoPlayer* p = s.GetSeatPlayer(seat);
        // One broke seat is reported per call, and its flag is set at once; a second one waits for
        // a later remark.
        if (!p || !p->GetBankroll().IsZero() || m_abBroke[seat]) continue;
        m_abBroke[seat] = true;
        return said(seat, SITUATION_GENERIC_YOU_ARE_OUT_OF_MONEY, SITUATION_GENERIC_I_AM_OUT_OF_MONEY, 0.75);
    }
    return {};
}

BlackjackAnnouncement BlackjackGame::ChooseAnnouncement() {
    BlackjackState& s = S();
    // The event's seat says who speaks, the current seat whose hand or fortune it is about. They
    // differ when a character comments on a human.
    const int seat = s.eventSeat;
    const int current = s.GetCurrentSeat();
    const bool human = IsHumanSeat(current);
    switch (s.pendingEvent) {
    case BJ_EVENT_TOOK_INSURANCE:
        return Character(seat, SITUATION_BLACKJACK_I_TAKE_INSURANCE);
    case BJ_EVENT_DECISION:
        switch (s.pendingAction) {
        case BJ_STAND: {
            const int total = s.GetHandTotal(current);
            return Character(seat, total >= 20   ? SITUATION_BLACKJACK_I_STAND_TWENTY_TO_TWENTYONE
                                   : total >= 17 ? SITUATION_BLACKJACK_I_STAND_SEVENTEEN_TO_NINETEEN
                                                 : SITUATION_BLACKJACK_I_STAND);
        }
        case BJ_HIT:
            return Character(seat, SITUATION_BLACKJACK_HIT_ME);
        case BJ_DOUBLE:
            return Character(seat, SITUATION_BLACKJACK_I_DOUBLE_DOWN);
        case BJ_SPLIT:
            return Character(seat, SITUATION_BLACKJACK_I_SPLIT);
        case BJ_SURRENDER:
            return Character(seat, SITUATION_GENERIC_NEGATIVE_SAD, SITUATION_GENERIC_I_AM_UNLUCKY, 0, 1,
                             false);
        default:
            return {};
        }
    case BJ_EVENT_DEALER_BLACKJACK_COMMENT:
        // A seat that also has 21 is not beaten by the dealer's blackjack: a human is called
        // lucky, and a computer keeps quiet.
        if (s.GetHandTotal(current, 0) == 21)
            return human ? Character(seat, SITUATION_GENERIC_YOU_ARE_LUCKY, -1, 0, 0.5)
                         : BlackjackAnnouncement{};
        return human ? Character(seat, SITUATION_GENERIC_BAD_FOR_YOU, -1, 0, 0.25)
                     : Character(seat, SITUATION_GENERIC_NEGATIVE_DESPAIR, SITUATION_GENERIC_NEGATIVE_SAD,
                                 0.4, 0.5);
    case BJ_EVENT_SEAT_BLACKJACK_COMMENT:
        return Character(seat, SITUATION_BLACKJACK_I_GET_BLACKJACK);
    case BJ_EVENT_AFTER_ACTION:
        return AfterAction();
    case BJ_EVENT_HAND_SETTLED: {
        const int result = GetLastSettledResult();
        CasinoPlayer* p = s.GetSeatPlayer(current);
        if (!p) return {};
        if (result == BJ_LOST) {
            if (human)
                return Character(seat, SITUATION_GENERIC_BAD_FOR_YOU, SITUATION_GENERIC_YOU_ARE_UNLUCKY, 0.2,
                                 0.5);
            // Streaks count below zero for losses, so -6 is the first that brings a streak line,
            // matching the 6 needed on the winning side.
            const int32_t line = p->streak < -5 ? (RandomNumber(2) ? SITUATION_GENERIC_HOUSE_WINNING_STREAK
                                                                   : SITUATION_GENERIC_MY_LOSING_STREAK)
                                                : SITUATION_GENERIC_NEGATIVE_SAD;
            return Character(seat, line, SITUATION_GENERIC_I_AM_UNLUCKY, 0.2, 0.5);
        }
        if (result == BJ_WON) {
            if (human)
                return Character(seat, SITUATION_GENERIC_GOOD_FOR_YOU, SITUATION_GENERIC_YOU_ARE_LUCKY, 0.2,
                                 0.5);
            const int32_t line =
                p->streak >= 6 ? SITUATION_GENERIC_MY_WINNING_STREAK : SITUATION_GENERIC_I_WIN;
            return Character(seat, line, SITUATION_GENERIC_POSITIVE_HAPPY, 0.4, 0.5);
        }
        return {};
    }
    case BJ_EVENT_TOURNAMENT:
        return TournamentComment();
    case BJ_EVENT_OPEN_ROUND:
        return Dealer(BJ_PHRASE_OPEN_ROUND, true);
    case BJ_EVENT_ASK_INSURANCE:
        return Dealer(BJ_PHRASE_ASK_INSURANCE, true);
    case BJ_EVENT_DEALER_BLACKJACK:
        return Dealer(BJ_PHRASE_DEALER_BLACKJACK, true);
    case BJ_EVENT_SEAT_BLACKJACK:
        return Dealer(BJ_PHRASE_SEAT_BLACKJACK, true);
    case BJ_EVENT_CALL_TOTAL: {
        // Nothing is called when totals are switched off, or for a seat at a one-deck table; the
        // dealer's own total is still called there.
        if (!s.GetRules().ShowTotals() || (s.GetNumberOfDecks() == 1 && current != -1)) return {};
        const int who = current == -1 ? BJ_DEALER : current;
        const int total = s.GetHandTotal(who);
        if (total > 21) return {};
        // The phrase number is a base plus the total, so the phrases must be numbered in step with
        // the totals. Ace and 6 is called as soft with its hard total, 7; ace and 9 is above 19
        // and is called as plain 20.
        if (s.IsHardHand(who) || total > 19) return Dealer(BJ_PHRASE_TOTAL_HARD + total, false);
        return Dealer(BJ_PHRASE_TOTAL_SOFT + s.GetHardTotal(who), false);
    }
    case BJ_EVENT_DEALER_ON_HAND: {
        // Lost, won and pushed hands have a dealer's phrase. Any other result, or -1 for none,
        // leaves him silent.
        const int result = GetLastSettledResult();
        if (result == BJ_LOST) return Dealer(BJ_PHRASE_HAND_LOST, true);
        if (result == BJ_WON) return Dealer(BJ_PHRASE_HAND_WON, true);
        if (result == BJ_PUSH) return Dealer(BJ_PHRASE_PUSH, true);
        return {};
    }
    default:
        return {};
    }
}

void BlackjackGame::Announce(zelScript* script) {
    // The line is chosen before the slot is cleared, because the choice reads it, and the slot is
    // cleared before Say, so that the same event cannot be announced again when the round resumes.
    // Even an empty announcement goes to Say, since ContinueRound returns right after this without
    // a cue.
    const BlackjackAnnouncement what = ChooseAnnouncement();
    S().pendingEvent = BJ_EVENT_NONE;
    S().eventSeat = -1;
    m_poHost->Say(what, script);
}
