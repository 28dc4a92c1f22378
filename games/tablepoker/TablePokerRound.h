// What the rounds of three card poker, let it ride and Caribbean stud share,
// over each game's own state: the flags of the steps every round takes, the
// round begun at once or after a pause, a comment queued for the next step,
// the round's first steps (the pending comment said, the dealer's opening,
// the seats' betting turns in order), a character's moment of thought, a
// seat without the money to play, the human's decision turn, a seat's
// settlement, the tournament's standings and the round's end. Each game
// steps its own round and keeps its own comments, bets and decisions.
#pragma once
#include "casino/CasinoPlayer.h"
#include "games/tablepoker/TablePokerHost.h"
#include "zellib/zelObject.h"

#include <cstdint>

template <class State> class TablePokerRound : public zelObject {
public:
    // The flags cleared; 0 clears the table and steps at once, else the table
    // is cleared and the round begins after `delay` ticks.
    void NewRound(int32_t delay) {
        bOpeningSaid = bBetsClosedSaid = bBetPause = bDecisionPause = bTournamentCommentSaid = 0;
        ClearRoundFlags();
        if (delay == 0) {
            m_poState->ResetRound();
            m_poState->GetHost()->CueGameStep();
        } else {
            m_poState->GetHost()->CueNewRound(delay);
        }
    }
    // The first thing still due, arranging the next.
    virtual void Step() = 0;
    virtual void BetStep(int seat) = 0;
    virtual void SayComment() = 0;
    // The seat's hand turned up and settled.
    void SettleStep(int seat) {
        State& s = *m_poState;
        s.bHandFaceUp[seat] = 1;
        s.GetHost()->Refresh();
        s.SettleSeat(seat);
        if (CasinoPlayer* p = s.GetPlayer(seat)) p->settled = 1;
    }
    // After the last step: the tournament's round, then the results dialog,
    // or the next round after a pause when the player turned it off.
    void EndRound() {
        TablePokerHost* host = m_poState->GetHost();
        if (host->InATournament() && !host->EndTournamentRound()) return;
        if (ShowsResults())
            host->ShowResultsDialog();
        else
            NewRound(m_iNextRoundDelay);
    }

    uint8_t bOpeningSaid = 0;
    uint8_t bBetsClosedSaid = 0;
    uint8_t bBetPause = 0;
    uint8_t bDecisionPause = 0;
    uint8_t bTournamentCommentSaid = 0;

protected:
    TablePokerRound(State* state, int32_t nextRoundDelay)
        : m_poState(state), m_iNextRoundDelay(nextRoundDelay) {}
    // A game's own flags, cleared with the round's.
    virtual void ClearRoundFlags() {}
    // The results dialog after each round, as the player set it.
    virtual bool ShowsResults() = 0;

    void Queue(int32_t kind, int speaker) {
        m_poState->nPendingComment = kind;
        m_poState->nCommentSpeaker = speaker;
    }
    // The table refreshed, then the first of: the pending comment said, the
    // dealer's opening (`openingKind`), the next seat's betting turn. False
    // when none is due.
    bool OpeningStep(int32_t openingKind) {
        State& s = *m_poState;
        TablePokerHost* host = s.GetHost();
        host->Refresh();
        if (s.nPendingComment != -1) {
            SayComment();
            return true;
        }
        if (!bOpeningSaid) {
            bOpeningSaid = 1;
            Queue(openingKind, DEALER_SEAT);
            host->CueGameStep();
            return true;
        }
        if (const int seat = s.GetNextSeatToBet(); seat != -1) {
            CasinoPlayer* p = s.GetPlayer(seat);
            s.SetCurrentSeat(seat, p && p->IsHuman());
            BetStep(seat);
            return true;
        }
        return false;
    }
    // A character thinks a moment before it acts: true when the pause begins
    // now; the turn clears `paused` once it acts.
    bool PauseFirst(uint8_t& paused) {
        if (paused) return false;
        paused = 1;
        m_poState->GetHost()->PauseGameStep();
        return true;
    }
    // A seat short of the money to play: in a tournament it sits the round
    // out and the round goes on; else the human is offered more money and a
    // character leaves the table.
    void CannotPlay(int seat) {
        TablePokerHost* host = m_poState->GetHost();
        CasinoPlayer* p = m_poState->GetPlayer(seat);
        if (!p) return;
        if (p->IsHuman()) {
            if (host->InATournament()) {
                p->sitsOut = 1;
                Step();
            } else {
                host->ShowOutOfMoneyDialog(seat);
            }
            return;
        }
        if (host->InATournament())
            p->sitsOut = 1;
        else
            host->ChangePlayerAtSeat(seat);
        host->CueGameStep();
    }
    // The human's turn to decide: the tutorial's topics with the seat's
    // advice (`advice`) when the tutorial is on, the cards turned up, the
    // action dialog.
    void HumanDecision(int seat, const TutorialTopicTable* tutorial, void (State::*advice)(int)) {
        State& s = *m_poState;
        TablePokerHost* host = s.GetHost();
        if (host->IsTutorialOn()) {
            host->SetTutorialTopics(tutorial);
            (s.*advice)(seat);
        } else {
            host->SetTutorialTopics(nullptr);
        }
        s.bHandFaceUp[seat] = 1;
        host->ShowActionDialog();
    }
    // At the round's end in a tournament, the standings said once: true when
    // that is the step.
    bool QueueTournamentComment(int32_t kind) {
        TablePokerHost* host = m_poState->GetHost();
        if (!host->InATournament() || bTournamentCommentSaid) return false;
        bTournamentCommentSaid = 1;
        Queue(kind, -1);
        host->CueGameStep();
        return true;
    }

    State* m_poState;

private:
    int32_t m_iNextRoundDelay;
};
