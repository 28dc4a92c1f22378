/*
 * Plays the round as a chain of tests instead of a stored phase. Step rereads the state's cards
 * and its decided and settled marks, together with its own said-once flags, so the order of the
 * tests is the order of the round, and a finished stage must leave a mark or it would run again.
 * BetStep and DecisionStep turn the AI's choices into chips on the state's bets. Comments travel
 * through the state: a kind and a speaker are queued there, and SayComment later turns them into
 * speech.
 */
#include "games/tablepoker/ThreeCardPokerGame.h"

#include "casino/CasinoDealer.h"
#include "casino/CasinoPlayer.h"
#include "casino/TutorialTopics.h"
#include "games/tablepoker/TablePokerTalk.h"
#include "games/tablepoker/ThreeCardPokerAI.h"
#include "games/tablepoker/ThreeCardPokerState.h"
#include "shell/SpeechSituations.h"

void ThreeCardPokerGame::Step() {
    ThreeCardPokerState& s = *m_poState;
    TablePokerHost* host = s.GetHost();
    if (OpeningStep(TCP_COMMENT_OPENING)) return;
    if (!bBetsClosedSaid) {
        bBetsClosedSaid = 1;
        Queue(TCP_COMMENT_BETS_CLOSED, DEALER_SEAT);
        host->CueGameStep();
        return;
    }
    // With the first card dealt this test fails until the next reset, so the deal starts once a
    // round. Clearing the current seat also stops bets, since CanAddChip refuses while it is -1.
    if (s.AreAllHandsEmpty()) {
        host->HideMenus();
        s.SetCurrentSeat(-1, false);
        host->StartDeal();
        return;
    }
    // Only seats with an ante are offered here; a seat with pair plus alone goes straight on to
    // settlement.
    if (const int seat = s.GetNextSeatToDecide(); seat != -1) {
        s.bSkipAnimation = 0;
        s.SetCurrentSeat(seat, false);
        DecisionStep(seat);
        return;
    }
    if (!bDealerShown) {
        bDealerShown = 1;
        s.bHandFaceUp[DEALER_SEAT] = 1;
        Queue(TCP_COMMENT_DEALER_HAND, DEALER_SEAT);
        host->CueGameStep();
        return;
    }
    const int seat = s.GetNextSeatToSettle();
    if (seat == -1) {
        s.SetCurrentSeat(-1, false);
        if (QueueTournamentComment(TCP_COMMENT_TOURNAMENT)) return;
        if (!s.IsHandFaceUp(DEALER_SEAT)) {
            s.bHandFaceUp[DEALER_SEAT] = 1;
            host->CueGameStep();
        } else {
            EndRound();
        }
        return;
    }
    s.SetCurrentSeat(seat, false);
    // A pair plus winner takes two calls. The first turns the hand up and queues the dealer's
    // call, the second finds the flag set and settles. The flag is then cleared so that the next
    // winner gets a call of its own.
    if (!bPairPlusCommentSaid && s.IsPairPlusWinner(seat)) {
        s.bHandFaceUp[seat] = 1;
        bPairPlusCommentSaid = 1;
        Queue(TCP_COMMENT_PAIR_PLUS, DEALER_SEAT);
        host->CueGameStep();
        return;
    }
    bPairPlusCommentSaid = 0;
    SettleStep(seat);
    CasinoPlayer* p = s.GetPlayer(seat);
    // The human has no speaker (-1), so SayComment finds the settled seat through nCurrentSeat
    // instead.
    Queue(TCP_COMMENT_SETTLED, p && p->IsHuman() ? -1 : seat);
    host->CueGameStep();
}

void ThreeCardPokerGame::BetStep(int seat) {
    ThreeCardPokerState& s = *m_poState;
    TablePokerHost* host = s.GetHost();
    CasinoPlayer* p = s.GetPlayer(seat);
    if (!p) return;
    const bool broke = p->GetBankrollDollars() < host->GetMinimumBet();
    if (p->IsHuman()) {
        host->SetTutorialTopics(host->IsTutorialOn() ? &kThreeCardPokerTutorial1 : nullptr);
        // The human's turn cues no step of its own: the round goes on when OnFinishedBetting calls
        // Step.
        if (!broke)
            host->ShowFinishedBettingDialog();
        else
            CannotPlay(seat);
        return;
    }
    if (PauseFirst(bBetPause)) return;
    bBetPause = 0;
    host->SetTutorialTopics(nullptr);
    if (broke) {
        CannotPlay(seat);
        return;
    }
    Money ante, pairPlus;
    m_poAI->ChooseBets(seat, &ante, &pairPlus);
    // PlaceChip works on the state's current seat, so this seat must already be current. With pair
    // plus first, its test against the ante does not apply yet, and the ante is then tested last.
    if (pairPlus.dollars != 0) s.GetBet(seat, THREE_CARD_PAIR_PLUS)->PlaceChip(&pairPlus, 0, true);
    if (ante.dollars != 0) s.GetBet(seat, THREE_CARD_ANTE)->PlaceChip(&ante, 0, true);
    // Being in the round takes the seat out of GetNextSeatToBet and makes it eligible for cards.
    p->inRound = 1;
    host->CueGameStep();
}

void ThreeCardPokerGame::DecisionStep(int seat) {
    ThreeCardPokerState& s = *m_poState;
    TablePokerHost* host = s.GetHost();
    CasinoPlayer* p = s.GetPlayer(seat);
    if (!p) return;
    if (p->IsHuman()) {
        HumanDecision(seat, &kThreeCardPokerTutorial2, &ThreeCardPokerState::ShowTutorialAdvice);
        return;
    }
    host->SetTutorialTopics(nullptr);
    if (PauseFirst(bDecisionPause)) return;
    bDecisionPause = 0;
    const bool fold = m_poAI->ShouldFold(seat);
    s.ApplyDecision(seat, fold);
    Queue(fold ? TCP_COMMENT_FOLDS : TCP_COMMENT_PLAYS, seat);
    // ApplyDecision leaves this mark to its callers; without it a seat that plays would be asked
    // again.
    s.bDecided[seat] = 1;
    host->CueGameStep();
}

void ThreeCardPokerGame::SayComment() {
    ThreeCardPokerState& s = *m_poState;
    TablePokerHost* host = s.GetHost();
    const int32_t kind = s.nPendingComment;
    const int speaker = s.nCommentSpeaker;
    TableComment c;
    switch (kind) {
    case TCP_COMMENT_PLAYS:
        c = SeatComment(speaker, SITUATION_THREE_CARD_POKER_I_WILL_PLAY, 0.75);
        break;
    case TCP_COMMENT_FOLDS:
        c = SeatComment(speaker, SITUATION_POKER_I_FOLD, 0.75);
        break;
    case TCP_COMMENT_SETTLED: {
        const int seat = s.nCurrentSeat;
        c = SettledComment(host, seat, seat >= 0 && seat < 4 && s.bComeback[seat], s.MissedPairPlus(seat));
        break;
    }
    case TCP_COMMENT_TOURNAMENT:
        c = TournamentComment(host);
        break;
    case TCP_COMMENT_OPENING:
        c = DealerComment(PHRASE_PLACE_BETS);
        break;
    case TCP_COMMENT_BETS_CLOSED:
        c = DealerComment(PHRASE_BETS_CLOSED);
        break;
    case TCP_COMMENT_DEALER_HAND:
        c = DealerComment(s.DoesDealerQualify() ? PHRASE_TCP_QUALIFIED : PHRASE_TCP_NOT_QUALIFIED);
        break;
    case TCP_COMMENT_PAIR_PLUS:
        c = DealerComment(PHRASE_TCP_PAIR_PLUS);
        break;
    default:
        break;
    }
    // Cleared before speaking, so the state holds no pending comment by the time SpeakComment
    // runs.
    s.nPendingComment = s.nCommentSpeaker = -1;
    SpeakComment(host, c);
}

bool ThreeCardPokerGame::ShowsResults() {
    return m_poState->GetShowResults();
}
