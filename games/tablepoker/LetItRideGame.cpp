/*
 * Drives the round by reading the shared LetItRideState afresh at each step, so progress lives in
 * its flags and counters, not in a position kept here. A step does one thing and cues the next
 * through the host, or leaves that to the call it makes; a human's turn waits for chips or a
 * button. Remarks take the same path: a step queues a kind and a speaker in the state, and
 * SayComment later turns them into words.
 */
#include "games/tablepoker/LetItRideGame.h"

#include "casino/CasinoDealer.h"
#include "casino/CasinoPlayer.h"
#include "casino/TutorialTopics.h"
#include "games/tablepoker/LetItRideAI.h"
#include "games/tablepoker/LetItRideState.h"
#include "games/tablepoker/TablePokerTalk.h"
#include "shell/SpeechSituations.h"

void LetItRideGame::Step() {
    LetItRideState& s = *m_poState;
    TablePokerHost* host = s.GetHost();
    if (OpeningStep(LIR_COMMENT_OPENING)) return;
    if (!bBetsClosedSaid) {
        bBetsClosedSaid = 1;
        if (s.IsAnySeatInRound()) {
            Queue(LIR_COMMENT_BETS_CLOSED, DEALER_SEAT);
            host->CueGameStep();
        } else if (host->InATournament()) {
            // A tournament round nobody plays still counts, so that its end is checked.
            s.SetCurrentSeat(-1, false);
            EndRound();
        } else {
            NewRound(0);
        }
        return;
    }
    if (s.AreAllHandsEmpty()) {
        host->HideMenus();
        s.SetCurrentSeat(-1, false);
        host->StartDeal();
        return;
    }
    if (const int seat = s.GetNextSeatToDecide(); seat != -1) {
        s.bSkipAnimation = 0;
        s.SetCurrentSeat(seat, false);
        DecisionStep(seat);
        return;
    }
    // Reached once no seat is left to decide at this stage. Advancing clears the decisions, so at
    // stage 1 the test above finds the seats again; at stage 2 it finds none and settling begins.
    if (s.HasDecisionsLeft()) {
        s.AdvanceStage();
        Queue(LIR_COMMENT_COMMUNITY_CARD, -1);
        host->CueGameStep();
        return;
    }
    if (const int seat = s.GetNextSeatToSettle(); seat != -1) {
        s.SetCurrentSeat(seat, false);
        SettleStep(seat);
        CasinoPlayer* p = s.GetPlayer(seat);
        Queue(LIR_COMMENT_SETTLED, p && p->IsHuman() ? -1 : seat);
        host->CueGameStep();
        return;
    }
    s.SetCurrentSeat(-1, false);
    if (QueueTournamentComment(LIR_COMMENT_TOURNAMENT)) return;
    EndRound();
}

void LetItRideGame::BetStep(int seat) {
    LetItRideState& s = *m_poState;
    TablePokerHost* host = s.GetHost();
    CasinoPlayer* p = s.GetPlayer(seat);
    if (!p) return;
    // The same stake goes on three spots, so a $5 minimum needs $15 and a bankroll of $14 is too
    // small.
    const bool broke = int64_t(p->GetBankrollDollars()) < int64_t(host->GetMinimumBet()) * 3;
    if (p->IsHuman()) {
        host->SetTutorialTopics(host->IsTutorialOn() ? &kLetItRideTutorial1 : nullptr);
        // Else the human's chips finish the turn.
        if (broke) CannotPlay(seat);
        return;
    }
    host->SetTutorialTopics(nullptr);
    if (PauseFirst(bBetPause)) return;
    bBetPause = 0;
    if (broke) {
        CannotPlay(seat);
        return;
    }
    const Money amount{m_poAI->ChooseBet(seat), 0};
    // Placing on spot 0 fills all three spots, so the amount is the stake of one spot, not of the
    // seat.
    s.GetBet(seat, 0)->PlaceChip(&amount, 0, true);
    // The placement cues the round; a refused one must not leave it waiting.
    if (!p->inRound) {
        // Sitting out removes the seat from GetNextSeatToBet, which would otherwise return it
        // again.
        p->sitsOut = 1;
        host->CueGameStep();
    }
}

void LetItRideGame::DecisionStep(int seat) {
    LetItRideState& s = *m_poState;
    TablePokerHost* host = s.GetHost();
    CasinoPlayer* p = s.GetPlayer(seat);
    if (!p) return;
    if (p->IsHuman()) {
        HumanDecision(seat, &kLetItRideTutorial2, &LetItRideState::ShowTutorialAdvice);
        return;
    }
    host->SetTutorialTopics(nullptr);
    if (PauseFirst(bDecisionPause)) return;
    if (!s.bAIDecisionPending) {
        // The character says what it does before it does it.
        s.bAIDecisionPending = 1;
        // Kept in the state because this pass only announces the choice; a later pass applies the
        // kept value, so words and deed agree.
        s.bAILetItRide = m_poAI->ShouldLetItRide(seat) ? 1 : 0;
        Queue(s.bAILetItRide ? LIR_COMMENT_RIDES : LIR_COMMENT_PULLS, seat);
        host->CueGameStep();
        return;
    }
    bDecisionPause = 0;
    s.bAIDecisionPending = 0;
    s.ApplyDecision(seat, s.bAILetItRide != 0);
    s.bDecided[seat] = 1;
    host->CueGameStep();
}

void LetItRideGame::SayComment() {
    LetItRideState& s = *m_poState;
    TablePokerHost* host = s.GetHost();
    const int32_t kind = s.nPendingComment;
    const int speaker = s.nCommentSpeaker;
    TableComment c;
    switch (kind) {
    case LIR_COMMENT_RIDES:
        c = SeatComment(speaker, SITUATION_LET_IT_RIDE_LET_IT_RIDE, 0.75);
        break;
    case LIR_COMMENT_PULLS:
        c = SeatComment(speaker, SITUATION_LET_IT_RIDE_TAKE_BACK_BET, 0.75);
        break;
    case LIR_COMMENT_SETTLED: {
        // The seat comes from nCurrentSeat, not the speaker, because a human's settlement is
        // queued with speaker -1.
        const int seat = s.nCurrentSeat;
        c = SettledComment(host, seat, seat >= 0 && seat < 4 && s.bComeback[seat], false);
        break;
    }
    case LIR_COMMENT_COMMUNITY_CARD:
        // A helped seat is preferred to a hurt one; if neither search finds a seat, the comment
        // stays as constructed. Both searches rely on the stage having been advanced when the card
        // was turned up.
        if (const int good = s.FindSeatWithGoodCard(); good != -1)
            c = SeatComment(good, SITUATION_LET_IT_RIDE_MY_HAND_IMPROVES, 0.75);
        else if (const int bad = s.FindSeatWithBadCard(); bad != -1)
            c = SeatComment(bad, SITUATION_LET_IT_RIDE_MY_HAND_DOES_NOT_IMPROVE, 0.75);
        break;
    case LIR_COMMENT_TOURNAMENT:
        c = TournamentComment(host);
        break;
    case LIR_COMMENT_OPENING:
        c = DealerComment(PHRASE_PLACE_BETS);
        break;
    case LIR_COMMENT_BETS_CLOSED:
        c = DealerComment(PHRASE_BETS_CLOSED);
        break;
    default:
        break;
    }
    s.nPendingComment = s.nCommentSpeaker = -1;
    SpeakComment(host, c);
}

bool LetItRideGame::ShowsResults() {
    return m_poState->GetShowResults();
}
