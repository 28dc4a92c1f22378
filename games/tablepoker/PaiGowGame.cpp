/*
 * Advances a round as a state machine over the shared PaiGowState: Step finds what is due, a
 * handler records the outcome there, and the host is asked for another call or the round waits for
 * the player. A handler with something to be said leaves one event through Queue, and the Step
 * after it spends itself on Comment before looking at the round again. The AI's splits and the
 * human's both end in CommitSplit, which marks the hand as set. NewRound has to come first, since
 * the game's own flags carry progress from one Step to the next.
 */
#include "games/tablepoker/PaiGowGame.h"

#include "casino/CasinoDealer.h"
#include "casino/CasinoPlayer.h"
#include "casino/TutorialTopics.h"
#include "data/DataIds.h"
#include "games/tablepoker/PaiGowAI.h"
#include "games/tablepoker/PaiGowState.h"
#include "games/tablepoker/TablePokerTalk.h"
#include "shell/SpeechSituations.h"
#include "zellib/platform/Assert.h"

namespace {

// The dealer's lines of the blackjack dealer's block that pai gow shares.
enum : int32_t {
    PHRASE_ROUND_OPENS = 52050,
    PHRASE_HAND_LOSES = 52075,
    PHRASE_PUSH = 52175,
    PHRASE_WINNER = 52225
};

// Seats outside 0 to 3 give false, so callers may pass -1 or the dealer's place unchecked.
bool IsHumanSeat(PaiGowState& s, int seat) {
    CasinoPlayer* p = seat >= 0 && seat < 4 ? s.GetPlayer(seat) : nullptr;
    return p && p->IsHuman();
}

// Not the opposite of IsHumanSeat: for the dealer's place or a seat without a player both are
// false.
bool IsComputerSeat(PaiGowState& s, int seat) {
    CasinoPlayer* p = seat >= 0 && seat < 4 ? s.GetPlayer(seat) : nullptr;
    return p && p->IsComputer();
}

TableComment Situation(int speaker, int32_t situation, int32_t alternative, double chance,
                       double importance) {
    TableComment c = SeatComment(speaker, situation, importance);
    c.alternative = alternative;
    c.alternativeChance = chance;
    return c;
}

} // namespace

void PaiGowGame::NewRound(int32_t delay) {
    betPaused = splitPaused = roundOpened = tournamentCommented = bankerResultCleared = coachingShown = 0;
    if (delay == 0) {
        m_poState->ResetTable();
        m_poState->GetHost()->CueGameStep();
    } else {
        m_poState->GetHost()->CueNewRound(delay);
    }
}

// There is one slot, so a second event queued before Comment has run replaces the first.
void PaiGowGame::Queue(int32_t event, int seat) {
    m_poState->pendingEvent = event;
    m_poState->eventSeat = seat;
}

void PaiGowGame::Step() {
    PaiGowState& s = *m_poState;
    TablePokerHost* host = s.GetHost();
    host->Refresh();
    if (s.pendingEvent != -1) {
        // Copied because Comment resets pendingEvent to -1. The follow-up below must likewise be
        // queued after Comment, or it would be wiped with the old event.
        const int32_t event = s.pendingEvent;
        Comment();
        // After the dealer's word on a settled player, a character's.
        if (event == PG_EVENT_SETTLED) {
            // nCurrentSeat is still the seat Showdown settled. If seat 2 is a character, seat 2
            // speaks next; for a human the speaker is -1, and Comment finds whom it is about from
            // nCurrentSeat.
            const int seat = s.nCurrentSeat;
            Queue(PG_EVENT_RESULT, IsHumanSeat(s, seat) ? -1 : seat);
        }
        return;
    }
    // A bankerSeat of -1 means the bank is undecided. OfferBank always replaces it, so the offer
    // is made once a round, and the same step goes on to the opening.
    if (s.bankerSeat == -1) OfferBank();
    if (!roundOpened) {
        OpenRound();
        return;
    }
    if (const int seat = s.GetNextSeatToBet(); seat != -1) {
        s.SetCurrentSeat(seat == DEALER_SEAT ? -1 : seat, IsHumanSeat(s, seat));
        TakeBet(seat);
        return;
    }
    // Reached only when no bet is outstanding. It must stay ahead of the hand setting below, which
    // needs cards to split.
    if (s.AreHandsEmpty()) {
        host->HideMenus();
        s.SetCurrentSeat(-1, false);
        StartDeal();
        return;
    }
    if (const int seat = s.GetNextSeatToSetHand(); seat != -1) {
        s.dealHurried = 0;
        s.SetCurrentSeat(seat == DEALER_SEAT ? -1 : seat, false);
        SetHand(seat);
        return;
    }
    if (const int seat = s.GetNextSeatToSettle(); seat != -1) {
        // The flag limits this to the first showdown of the round; clearing at each one would wipe
        // any result the banker had from earlier hands.
        if (s.PlayerBanks() && !bankerResultCleared) {
            bankerResultCleared = 1;
            if (CasinoPlayer* banker = s.GetPlayer(s.bankerSeat)) banker->SetRoundResult({});
        }
        s.SetCurrentSeat(seat == DEALER_SEAT ? -1 : seat, false);
        Showdown(seat);
        return;
    }
    // Takes two further steps: the next one speaks the queued event, and the one after it finds
    // the flag set and falls through to the end.
    if (host->InATournament() && !tournamentCommented) {
        tournamentCommented = 1;
        Queue(PG_EVENT_TOURNAMENT, -1);
        host->CueGameStep();
        return;
    }
    s.SetCurrentSeat(-1, false);
    // Must precede EndRound, which may start the next round; the -1 is what makes that round offer
    // the bank afresh.
    s.bankerSeat = -1;
    EndRound();
}

void PaiGowGame::OfferBank() {
    PaiGowState& s = *m_poState;
    s.PickFirstHand();
    // The dealer is the default and is replaced only by a yes below, so rotation off, a candidate
    // who cannot bank and a refusal all leave him the bank.
    s.bankerSeat = DEALER_SEAT;
    const bool rotation = s.IsBankRotationOn();
    const int candidate = rotation ? s.AdvanceBanker() : -1;
    if (candidate >= 0 && candidate < DEALER_SEAT && s.CanBank(candidate)) {
        CasinoPlayer* p = s.GetPlayer(candidate);
        if (s.GetHost()->AskYesNo(STR_PG_BANK_OFFER, p->GetName(), STR_PG_BANK_CAPTION))
            s.bankerSeat = candidate;
    } else if (IsHumanSeat(s, candidate)) {
        // The token comes to this player's seat all the same: say why the
        // dealer keeps the bank, or it looks as if the offer was skipped.
        CasinoPlayer* p = s.GetPlayer(candidate);
        TablePokerHost* host = s.GetHost();
        if (host->CountSeatsSharingName(candidate) >= 2)
            host->TellPlayerOf(STR_PG_BANK_PASSES_TWICE, p->GetName(), 0, 0, STR_PG_BANK_CAPTION);
        else
            host->TellPlayerOf(STR_PG_BANK_PASSES, p->GetName(), s.GetBankRequired(candidate),
                               p->GetBankrollDollars(), STR_PG_BANK_CAPTION);
    }
    // The token follows the rotation, not bankerSeat: after a refusal it still lies at the
    // player's seat while the dealer banks.
    if (m_poView) m_poView->ShowBankToken(rotation ? s.GetBankerCandidate() : -1);
}

void PaiGowGame::OpenRound() {
    roundOpened = 1;
    Queue(PG_EVENT_OPENING, DEALER_SEAT);
    m_poState->GetHost()->CueGameStep();
}

void PaiGowGame::TakeBet(int seat) {
    PaiGowState& s = *m_poState;
    TablePokerHost* host = s.GetHost();
    if (seat == DEALER_SEAT) {
        s.GetBet(DEALER_SEAT)->SetAmount({host->GetMinimumBet(), 0}, DEALER_SEAT, 0);
        s.dealerSeatBet = 1;
        host->SetTutorialTopics(nullptr);
        // No pause or speech belongs to this place, so the round moves on within the same call;
        // dealerSeatBet is set first so that the nested Step sees the bet as made.
        Step();
        return;
    }
    CasinoPlayer* p = s.GetPlayer(seat);
    if (!p) return;
    if (p->IsHuman()) {
        host->SetTutorialTopics(host->IsTutorialOn() ? &kPaiGowTutorial1 : nullptr);
        if (host->CanMeetMinimumBet(seat)) return; // the first chip on the spot goes on
        // A tournament player who cannot meet the minimum sits out and the round goes on at once;
        // outside a tournament no step is made from here.
        if (host->InATournament()) {
            p->sitsOut = 1;
            Step();
        } else if (s.OfferMoneyHelp(seat)) {
            host->ShowOutOfMoneyDialog(seat);
        }
        return;
    }
    // A character's bet takes two visits: the first sets the flag and pauses, the second clears it
    // and bets, so the next character gets a pause of its own.
    if (!betPaused) {
        betPaused = 1;
        host->PauseGameStep();
        return;
    }
    betPaused = 0;
    host->SetTutorialTopics(nullptr);
    if (host->CanMeetMinimumBet(seat)) {
        const Money bet = {m_poAI->ChooseBet(seat), 0};
        s.GetBet(seat)->PlaceChip(&bet, 0, true);
        p->inRound = 1;
    } else if (host->InATournament()) {
        p->sitsOut = 1;
    } else {
        host->ChangePlayerAtSeat(seat);
    }
    host->CueGameStep();
}

void PaiGowGame::StartDeal() {
    m_poState->GetHost()->StartDeal();
}

void PaiGowGame::SetHand(int seat) {
    PaiGowState& s = *m_poState;
    TablePokerHost* host = s.GetHost();
    if (IsHumanSeat(s, seat)) {
        s.handShown[seat] = 1;
        host->Refresh();
        if (host->IsTutorialOn()) {
            host->SetTutorialTopics(&kPaiGowTutorial2);
            s.ShowHint(seat);
        } else {
            host->SetTutorialTopics(nullptr);
        }
        // Nothing is cued here: the round waits until the human's split comes in through
        // ConfirmSplit.
        return;
    }
    host->SetTutorialTopics(nullptr);
    // The same two-visit pause as for bets, but the dealer sets his hand without one. His cards
    // are shown before the split, while a character's stay as they are until Showdown.
    if (seat != DEALER_SEAT && !splitPaused) {
        splitPaused = 1;
        host->PauseGameStep();
        return;
    }
    splitPaused = 0;
    if (seat == DEALER_SEAT) {
        s.handShown[seat] = 1;
        host->Refresh();
    }
    m_poAI->SetHouseWay(seat, &s.low1[seat], &s.low2[seat]);
    // The AI writes its choice straight into the state. Equal entries, like the 0 and 0 left by a
    // refused split, do not name two cards.
    if (s.low1[seat] == s.low2[seat]) ZEL_ASSERT_EXPR("paiGowState->low1[p] != paiGowState->low2[p]");
    if (!s.IsLowHandValid(seat)) ZEL_ASSERT_EXPR("paiGowState->IsLowHandValid(p)");
    // The result can be ignored, as coaching stops only human seats and those returned above.
    CommitSplit(seat);
    Queue(seat == DEALER_SEAT ? PG_EVENT_DEALER_SET : PG_EVENT_HAND_SET, seat);
    host->CueGameStep();
}

PaiGowSplit PaiGowGame::ConfirmSplit(int seat) {
    PaiGowState& s = *m_poState;
    if (!s.IsLowHandValid(seat)) {
        s.GetHost()->ShowMessage(STR_PG_FOUL_SPLIT, STR_PG_FOUL_SPLIT_CAPTION);
        s.low1[seat] = s.low2[seat] = 0;
        return PaiGowSplit::Foul;
    }
    return CommitSplit(seat) ? PaiGowSplit::Taken : PaiGowSplit::Coached;
}

bool PaiGowGame::CommitSplit(int seat) {
    PaiGowState& s = *m_poState;
    const bool human = IsHumanSeat(s, seat);
    // The first confirmation of a split off the house way returns false with the hand unset and
    // the chosen cards kept. Confirming again passes, because coachingShown is set, and the flag
    // is then cleared so the next human hand can be coached too.
    if (s.GetHost()->IsCoachingOn() && !coachingShown && human && !s.IsHouseWaySplit(seat)) {
        coachingShown = 1;
        s.GetHost()->StartTutorial();
        return false;
    }
    coachingShown = 0;
    s.handSet[seat] = 1;
    s.ListLowHand(seat);
    s.hintSeat = s.hintCard1 = s.hintCard2 = -1;
    // A human's hand stops being shown once set, until Showdown raises the flag again.
    if (human) s.handShown[seat] = 0;
    return true;
}

void PaiGowGame::Showdown(int seat) {
    PaiGowState& s = *m_poState;
    if (s.PlayerBanks()) s.handShown[s.bankerSeat] = 1;
    s.handShown[seat] = 1;
    s.GetHost()->Refresh();
    s.CompareWithBanker(seat);
    s.Settle(seat);
    // The dealer's place has no CasinoPlayer to mark, so it keeps its own flag, and it queues no
    // event: neither the dealer nor a character remarks on it.
    if (seat == DEALER_SEAT) {
        s.dealerSeatSettled = 1;
    } else {
        if (CasinoPlayer* p = s.GetPlayer(seat)) p->settled = 1;
        Queue(PG_EVENT_SETTLED, DEALER_SEAT);
    }
    s.GetHost()->CueGameStep();
}

void PaiGowGame::Comment() {
    PaiGowState& s = *m_poState;
    TablePokerHost* host = s.GetHost();
    const int32_t event = s.pendingEvent;
    const int seat = s.eventSeat;
    s.pendingEvent = s.eventSeat = -1;
    const bool dealerBanks = s.bankerSeat == DEALER_SEAT;
    TableComment c;
    switch (event) {
    case PG_EVENT_HAND_SET: {
        const int current = s.nCurrentSeat;
        if (IsComputerSeat(s, current)) {
            if (m_poAI->IsStrongSetting(current))
                c = Situation(seat, SITUATION_PAI_GOW_POKER_I_HAVE_TWO_STRONG_HANDS,
                              SITUATION_GENERIC_POSITIVE_HAPPY, 0.25, 0.75);
            else if (m_poAI->IsWeakSetting(current))
                c = Situation(seat, SITUATION_PAI_GOW_POKER_I_HAVE_TWO_WEAK_HANDS,
                              SITUATION_GENERIC_NEGATIVE_SAD, 0.25, 0.75);
        }
        c.speaker = seat;
        c.gesture = false;
        break;
    }
    case PG_EVENT_TOURNAMENT: {
        const int leader = host->GetTournamentLeaderSeat();
        // A character speaks of itself in the first person; for a human the speaker is -1 and the
        // "you" wording is used.
        auto about = [&](int who, int32_t computer, int32_t human, double importance) {
            const bool h = IsHumanSeat(s, who);
            return SeatComment(h ? -1 : who, h ? human : computer, importance);
        };
        if (!host->IsLastTournamentRound()) {
            if (host->GetTournamentRound() > 2) {
                CasinoPlayer* lead = leader >= 0 ? s.GetPlayer(leader) : nullptr;
                const int trailing = host->GetTournamentLeaderSeatIfAllCanBet();
                CasinoPlayer* all = trailing >= 0 ? s.GetPlayer(trailing) : nullptr;
                // The leader is remarked on only after winning money this round; failing that, the
                // other seat only after losing some.
                if (lead && lead->GetRoundResult() > Money{})
                    c = about(leader, SITUATION_GENERIC_I_AM_AHEAD_IN_TOURNAMENT,
                              SITUATION_GENERIC_YOU_ARE_AHEAD_IN_TOURNAMENT, 0.5);
                else if (all && all->GetRoundResult() < Money{})
                    c = about(trailing, SITUATION_GENERIC_I_AM_BEHIND_IN_TOURNAMENT,
                              SITUATION_GENERIC_YOU_ARE_BEHIND_IN_TOURNAMENT, 0.5);
            }
        } else if (leader != -1) {
            c = about(leader, SITUATION_GENERIC_I_WON_TOURNAMENT, SITUATION_GENERIC_YOU_WON_TOURNAMENT, 1.0);
        }
        break;
    }
    case PG_EVENT_RESULT: {
        const int settled = s.nCurrentSeat;
        CasinoPlayer* p = settled >= 0 && settled < 4 ? s.GetPlayer(settled) : nullptr;
        if (!p) break;
        // Added to the situation numbers to pick the human's wording: a losing human takes the
        // first situation + 1 and the alternative + 2, a character both unchanged. The constants
        // must keep that spacing.
        const int h = p->IsHuman() ? 1 : 0;
        const int result = s.GetResult(settled);
        const int32_t min = host->GetMinimumBet();
        if (result == 0 && m_poAI->IsStrongSetting(settled)) {
            c = Situation(seat, SITUATION_PAI_GOW_POKER_I_LOST_WITH_TWO_GOOD_HANDS + h,
                          SITUATION_GENERIC_I_AM_UNLUCKY + 2 * h, 0.25, 0.75);
        } else if (result == 1 && m_poAI->IsWeakSetting(settled)) {
            c = Situation(seat, SITUATION_PAI_GOW_POKER_I_WON_WITH_TWO_WEAK_HANDS + h,
                          SITUATION_GENERIC_I_AM_LUCKY + 2 * h, 0.25, 0.75);
        } else if (result == 1) {
            c = Situation(seat, SITUATION_GENERIC_I_WIN + h, h ? -1 : SITUATION_GENERIC_POSITIVE_HAPPY, 0.5,
                          0.5);
        } else if (result == 0) {
            // With a minimum of 5, a human holding 6 to 49 dollars counts as low; 5 and 50 do not.
            // The 64-bit product keeps ten times the minimum from overflowing.
            const int64_t bank = p->GetBankrollDollars();
            if (h && bank > min && bank < 10 * int64_t(min))
                c = SeatComment(seat, SITUATION_GENERIC_YOU_HAVE_LOW_BANKROLL, 0.75);
            else if (p->GetBankroll().IsZero())
                c = SeatComment(
                    seat, h ? SITUATION_GENERIC_YOU_ARE_OUT_OF_MONEY : SITUATION_GENERIC_I_AM_OUT_OF_MONEY,
                    0.75);
        }
        c.speaker = seat;
        break;
    }
    case PG_EVENT_OPENING:
        c = DealerComment(PHRASE_ROUND_OPENS);
        break;
    case PG_EVENT_DEALER_SET:
        c = DealerComment(0);
        if (dealerBanks) {
            if (m_poAI->IsStrongSetting(DEALER_SEAT))
                c.phrase = PHRASE_PG_STRONG_SPLIT;
            else if (m_poAI->IsWeakSetting(DEALER_SEAT))
                c.phrase = PHRASE_PG_WEAK_SPLIT;
        }
        break;
    case PG_EVENT_SETTLED: {
        c = DealerComment(0);
        if (dealerBanks) {
            const int result = s.GetResult(s.nCurrentSeat);
            // Result 0 is a loss, 1 a win and anything else a push. When a player banks, the
            // phrase stays 0.
            c.phrase = result == 0 ? PHRASE_HAND_LOSES : result == 1 ? PHRASE_WINNER : PHRASE_PUSH;
        }
        break;
    }
    default:
        c.speaker = seat;
        break;
    }
    // Reached even when no remark was chosen, because Step returns after an event without cueing
    // another step itself.
    SpeakComment(host, c);
}

void PaiGowGame::EndRound() {
    PaiGowState& s = *m_poState;
    TablePokerHost* host = s.GetHost();
    // A false from EndTournamentRound ends the matter here: no results dialog and no new round
    // follow from this call.
    if (host->InATournament() && !host->EndTournamentRound()) return;
    if (s.IsResultsDialogOn())
        host->ShowResultsDialog();
    else
        NewRound(PG_NEXT_ROUND_DELAY);
}
