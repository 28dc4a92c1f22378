/*
 * Moves the round on by asking the state what is still due and doing the first thing found. There
 * is no phase counter: Step puts its questions in a fixed order, and a stage is over when its flag
 * is set or its query in CaribbeanStudState returns -1. An action must therefore change what its
 * query reads before CueGameStep arranges the next call, or the same stage repeats. A human's
 * choices come in through the room's handlers, which resume the round. Comments are queued as
 * event numbers and become speech in SayComment.
 */
#include "games/tablepoker/CaribbeanStudGame.h"

#include "casino/CasinoDealer.h"
#include "casino/CasinoPlayer.h"
#include "casino/TutorialTopics.h"
#include "games/tablepoker/CaribbeanStudAI.h"
#include "games/tablepoker/CaribbeanStudState.h"
#include "games/tablepoker/TablePokerTalk.h"
#include "shell/ShellUtilities.h"
#include "shell/SpeechSituations.h"

namespace {

// The first casino character keeps a royal flush she let pass to herself.
constexpr int kSilentAboutRoyals = 13;

// Three minimums cover the smallest ante and the raise of twice that ante: at a minimum of 5 the
// seat needs 15 dollars, 5 to put down and 10 held back.
bool CanPlay(TablePokerHost* host, CasinoPlayer* p) {
    return p->GetBankrollDollars() >= int64_t(host->GetMinimumBet()) * 3;
}

} // namespace

void CaribbeanStudGame::Step() {
    CaribbeanStudState& s = *m_poState;
    TablePokerHost* host = s.GetHost();
    if (OpeningStep(CS_EVENT_OPENING)) return;
    if (!bBetsClosedSaid) {
        bBetsClosedSaid = 1;
        Queue(CS_EVENT_BETS_CLOSED, DEALER_SEAT);
        host->CueGameStep();
        return;
    }
    // The cards themselves show whether the deal has taken place, so no flag is kept for it. The
    // current seat is cleared first, and while it is -1 no bet spot accepts a human's chip.
    if (s.NoCardsDealt()) {
        s.SetCurrentSeat(-1, false);
        host->StartDeal();
        return;
    }
    if (const int seat = s.GetNextSeatToDecide(); seat != -1) {
        s.SetCurrentSeat(seat, false);
        DecisionStep(seat);
        return;
    }
    if (!bDealerShown) {
        bDealerShown = 1;
        s.bHandFaceUp[DEALER_SEAT] = 1;
        if (!s.DealerQualifies()) Queue(CS_EVENT_NOT_QUALIFIED, DEALER_SEAT);
        host->CueGameStep();
        return;
    }
    if (const int seat = s.GetNextSeatToSettle(); seat != -1) {
        s.SetCurrentSeat(seat, false);
        // The dealer's call takes a step of its own. The flag lets the next pass over the same
        // seat go on to the settlement, and clearing it there lets a later seat's royal flush be
        // called too.
        if (s.WonRoyalFlush(seat) && !bRoyalAnnounced) {
            bRoyalAnnounced = 1;
            Queue(CS_EVENT_ROYAL, DEALER_SEAT);
            host->CueGameStep();
            return;
        }
        bRoyalAnnounced = 0;
        SettleStep(seat);
        CasinoPlayer* p = s.GetPlayer(seat);
        Queue(CS_EVENT_SETTLED, p && p->IsHuman() ? -1 : seat);
        host->CueGameStep();
        return;
    }
    // Reached when no seat is left to settle, so the side bets come after the main bets, those of
    // folded seats included.
    if (const int seat = s.GetNextJackpotSeat(); seat != -1) {
        s.SetCurrentSeat(seat, false);
        CollectJackpot(seat);
        host->CueGameStep();
        return;
    }
    s.SetCurrentSeat(-1, false);
    if (QueueTournamentComment(CS_EVENT_TOURNAMENT)) return;
    if (!s.bHandFaceUp[DEALER_SEAT]) {
        s.bHandFaceUp[DEALER_SEAT] = 1;
        host->CueGameStep();
    } else {
        EndRound();
    }
}

void CaribbeanStudGame::BetStep(int seat) {
    CaribbeanStudState& s = *m_poState;
    TablePokerHost* host = s.GetHost();
    CasinoPlayer* p = s.GetPlayer(seat);
    if (!p) return;
    if (p->IsHuman()) {
        host->SetTutorialTopics(host->IsTutorialOn() ? &kCaribbeanStudTutorial1 : nullptr);
        if (CanPlay(host, p)) {
            if (m_poView) m_poView->EnableJackpotButton(seat);
            host->ShowFinishedBettingDialog();
        } else {
            CannotPlay(seat);
        }
        return;
    }
    host->SetTutorialTopics(nullptr);
    if (PauseFirst(bBetPause)) return;
    bBetPause = 0;
    if (!CanPlay(host, p)) {
        CannotPlay(seat);
        return;
    }
    const Money ante = {m_poAI->GetAnteAmount(seat), 0};
    s.GetAnte(seat)->PlaceChip(&ante, 0, true);
    // The dollar must leave the raise, twice the ante, in the bankroll.
    const int64_t raise = 2 * int64_t(s.GetAnte(seat)->GetAmount(seat, 0).dollars);
    if (p->GetBankroll() > Money{1, 0} && int64_t(p->GetBankrollDollars()) - 1 >= raise &&
        RandomNumber(20) == 1) {
        s.PlaceJackpotBet(seat);
        if (m_poView) m_poView->ShowJackpotCoin(seat);
    }
    p->inRound = 1;
    host->CueGameStep();
}

void CaribbeanStudGame::DecisionStep(int seat) {
    CaribbeanStudState& s = *m_poState;
    TablePokerHost* host = s.GetHost();
    CasinoPlayer* p = s.GetPlayer(seat);
    if (!p) return;
    if (p->IsHuman()) {
        HumanDecision(seat, &kCaribbeanStudTutorial2, &CaribbeanStudState::SetDecisionAdvice);
        return;
    }
    host->SetTutorialTopics(nullptr);
    if (PauseFirst(bDecisionPause)) return;
    bDecisionPause = 0;
    const bool raise = m_poAI->ShouldRaise(seat);
    s.CarryOutDecision(seat, !raise);
    Queue(raise ? CS_EVENT_RAISED : CS_EVENT_FOLDED, seat);
    // CarryOutDecision does not mark the seat, so it is done here, as Decide does it for the
    // human. Without it a seat that raised would be asked again.
    s.bDecided[seat] = 1;
    host->CueGameStep();
}

void CaribbeanStudGame::CollectJackpot(int seat) {
    m_poState->PayJackpotBet(seat);
}

void CaribbeanStudGame::SayComment() {
    CaribbeanStudState& s = *m_poState;
    TablePokerHost* host = s.GetHost();
    const int32_t event = s.nPendingComment;
    const int speaker = s.nCommentSpeaker;
    TableComment c;
    switch (event) {
    case CS_EVENT_RAISED:
        c = SeatComment(speaker, SITUATION_CARRIBEAN_STUD_I_CALL, 0.75);
        break;
    case CS_EVENT_FOLDED:
        c = SeatComment(speaker, SITUATION_POKER_I_FOLD, 0.75);
        break;
    case CS_EVENT_SETTLED: {
        // The seat comes from the table and not from the speaker, because a human's settlement is
        // queued with speaker -1.
        const int seat = s.nCurrentSeat;
        CasinoPlayer* p = s.GetPlayer(seat);
        // What a seat's own side bet missed or won is for a character to say.
        const bool computer = p && p->IsComputer();
        if (computer && s.MissedJackpot(seat)) {
            c = SeatComment(seat, SITUATION_CARRIBEAN_STUD_I_SHOULD_HAVE_MADE_JACKPOT_WAGER, 1.0);
        } else if (computer && s.MissedRoyalFlush(seat)) {
            // For the silent character c stays as constructed; the branch is taken all the same,
            // so the ordinary settlement comment does not replace it.
            if (p->GetCharacterNumber() != kSilentAboutRoyals)
                c = SeatComment(seat, SITUATION_CARRIBEAN_STUD_I_WOULD_HAVE_GOT_HUGE_JACKPOT, 1.0);
        } else if (computer && s.WonRoyalFlush(seat)) {
            c = SeatComment(seat, SITUATION_CARRIBEAN_STUD_I_GOT_HUGE_JACKPOT, 1.0);
        } else if (seat >= 0 && seat < 4) {
            c = SettledComment(host, seat, s.bComeback[seat], false);
        }
        break;
    }
    case CS_EVENT_TOURNAMENT:
        c = TournamentComment(host);
        break;
    case CS_EVENT_OPENING:
        c = DealerComment(RandomNumber(5) == 1 ? PHRASE_CS_WELCOME : PHRASE_PLACE_BETS);
        break;
    case CS_EVENT_BETS_CLOSED:
        c = DealerComment(PHRASE_BETS_CLOSED);
        break;
    case CS_EVENT_NOT_QUALIFIED:
        c = DealerComment(PHRASE_CS_NOT_QUALIFIED);
        break;
    case CS_EVENT_ROYAL:
        c = DealerComment(PHRASE_CS_ROYAL_JACKPOT);
        break;
    default:
        break;
    }
    // Both are cleared before the speech starts, so the event is used up and cannot be said twice.
    s.nPendingComment = s.nCommentSpeaker = -1;
    SpeakComment(host, c);
}

bool CaribbeanStudGame::ShowsResults() {
    return m_poState->IsResultsDialogOn();
}
