/*
 * Plays a baccarat round as a chain of short steps. ContinueRound looks at the table state and the
 * flags, does the first thing still outstanding and returns, leaving the host to call it again
 * after a tick, a pause, a speech or a dialog. Speech travels through the state's lTalkEvent and
 * lTalkSeat: one step stores them, and the following step hands them to Comment before anything
 * else moves on. StartRound clears the flags, which record the announcements already made and
 * whether a computer character is in its thinking pause.
 */
#include "games/baccarat/BaccaratGame.h"

#include "casino/CasinoDealer.h"
#include "casino/CasinoPlayer.h"
#include "games/baccarat/BaccaratAI.h"
#include "games/baccarat/BaccaratState.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Debug.h"

bool BaccaratGame::IsHumanSeat(int seat) const {
    const CasinoPlayer* p = S().GetSeatPlayer(seat);
    return p && p->IsHuman();
}

int BaccaratGame::CountComputerSeats() const {
    int n = 0;
    for (int seat = 0; seat < BAC_SEATS; ++seat) {
        const CasinoPlayer* p = S().GetSeatPlayer(seat);
        if (p && p->IsComputer()) ++n;
    }
    return n;
}

// Walks the computer seats and counts pick down to zero. With computer characters in seats 1 and 3
// and pick at 1, seat 1 fails the test and lowers pick to 0, so seat 3 is returned. Other seats
// leave pick alone, because the && stops before the decrement.
int BaccaratGame::PickComputerSeat() const {
    int pick = RandomNumber(CountComputerSeats());
    for (int seat = 0; seat < BAC_SEATS; ++seat) {
        const CasinoPlayer* p = S().GetSeatPlayer(seat);
        if (p && p->IsComputer() && pick-- == 0) return seat;
    }
    return -1;
}

void BaccaratGame::StartRound(int32_t delay) {
    bGreeted = bThinking = bBetsClosed = bTournamentPass = false;
    // A delayed start leaves the finished table as it is during the pause; the clearing is then
    // the host's job. The flags are reset at once in both cases.
    if (delay == 0) {
        S().ClearTable();
        m_poHost->CueRound(0);
    } else {
        m_poHost->CueNewRound(delay);
    }
}

void BaccaratGame::ContinueRound() {
    BaccaratTableHost* table = S().GetHost();
    m_poHost->Refresh();
    // Speech comes before progress: a later step would overwrite lTalkEvent and move the current
    // seat, which ChooseComment reads after a settlement.
    if (S().lTalkEvent != BAC_EVENT_NONE) {
        Comment();
        return;
    }
    if (!bGreeted) {
        bGreeted = true;
        S().lTalkEvent = BAC_EVENT_OPEN_ROUND, S().lTalkSeat = BAC_DEALER_SEAT;
        m_poHost->CueRound(0);
        return;
    }
    const int bettor = S().GetNextSeatToBet();
    if (bettor != -1) {
        S().SetCurrentSeat(bettor, IsHumanSeat(bettor));
        TakeBet(bettor);
        return;
    }
    if (!bBetsClosed) {
        bBetsClosed = true;
        S().lTalkEvent = BAC_EVENT_BETS_CLOSED, S().lTalkSeat = BAC_DEALER_SEAT;
        m_poHost->CueRound(0);
        return;
    }
    // The deal starts from an empty table; once cards lie there, later steps fall through to the
    // settlement.
    if (S().IsTableEmpty()) {
        S().SetCurrentSeat(-1);
        m_poHost->StartDealScript();
        return;
    }
    m_poHost->ShowOutcome();
    const int seat = S().GetNextSeatToSettle();
    if (seat != -1) {
        S().SetCurrentSeat(seat);
        S().lTalkEvent = SettleAndComment(seat);
        // A human does not speak for himself: -1 lets Comment pick a computer character to remark
        // on his result.
        S().lTalkSeat = IsHumanSeat(seat) ? -1 : seat;
        m_poHost->CueRound(0);
        return;
    }
    // Once per round: the last settled seat is still current.
    if (S().GetCurrentSeat() != -1) S().RecordHand();
    // Cleared after the hand is recorded, so the second pass in a tournament does not record it
    // again.
    S().SetCurrentSeat(-1);
    if (!table->InATournament() || bTournamentPass) {
        FinishRound();
        return;
    }
    bTournamentPass = true;
    S().lTalkEvent = BAC_EVENT_TOURNAMENT, S().lTalkSeat = -1;
    m_poHost->CueRound(0);
}

void BaccaratGame::TakeBet(int seat) {
    BaccaratTableHost* table = S().GetHost();
    CasinoPlayer* p = S().GetSeatPlayer(seat);
    if (!p) return;
    const int32_t minimum = table->GetMinimumBet();
    if (p->IsHuman()) {
        m_poHost->SetTutorialTopics(m_poHost->IsTutorialOn());
        if (p->GetBankrollDollars() >= minimum) {
            // No step is cued here; the round rests until OnFinishedBetting is called.
            m_poHost->ShowFinishedBetting();
            // Chips clicked while the seats before it bet go down now.
            S().GetHeldChips().Place(seat);
        } else if (!table->InATournament()) {
            m_poHost->ShowOutOfMoneyDialog(seat);
        } else {
            // The direct call relies on sitsOut making GetNextSeatToBet pass over this seat;
            // otherwise the two methods would call each other without end.
            p->sitsOut = 1;
            ContinueRound();
        }
        return;
    }
    // A computer bet takes two calls for the same seat: the first sets bThinking and cues the
    // pause, the second places the bet.
    if (!bThinking) {
        bThinking = true;
        m_poHost->CueRound(m_poHost->GetThinkingDelay());
        return;
    }
    // One flag serves all seats, so it is reset before any way out; the next computer character
    // then gets its own pause.
    bThinking = false;
    if (p->GetBankrollDollars() < minimum) {
        if (!table->InATournament())
            m_poHost->ChangePlayerAtSeat(seat);
        else
            p->sitsOut = 1;
        m_poHost->CueRound(0);
        return;
    }
    const Money amount = MakeMoney(m_poAI->GetBetAmount(seat), 0);
    const int kind = BaccaratAI::ChooseSpotKind();
    S().lTalkEvent = kind == BAC_PLAYER   ? BAC_EVENT_BET_PLAYER
                     : kind == BAC_BANKER ? BAC_EVENT_BET_BANKER
                                          : BAC_EVENT_BET_TIE;
    S().lTalkSeat = seat;
    // Each seat owns three consecutive spots, so seat 2's begin at index 6 and kind selects one of
    // them.
    S().GetBet(seat * 3 + kind)->PlaceChip(&amount, 0, true);
    DebugPrintf("AI player %d added %d to bet\n", seat, amount.dollars);
    p->inRound = 1;
    m_poHost->CueRound(0);
}

int32_t BaccaratGame::SettleAndComment(int seat) {
    S().SettleSeat(seat);
    if (CasinoPlayer* p = S().GetSeatPlayer(seat)) p->settled = 1;
    // WonOnNatural is asked after SettleSeat has run. A human's natural is reported as an ordinary
    // settlement, since that situation is worded in the first person.
    return S().WonOnNatural(seat) && !IsHumanSeat(seat) ? BAC_EVENT_WON_ON_NATURAL : BAC_EVENT_SETTLED;
}

SituationRequest BaccaratGame::ChooseComment(int32_t event, int seat) {
    SituationRequest r;
    r.iSeat = seat;
    switch (event) {
    case BAC_EVENT_BET_BANKER:
        r.iSituation = SITUATION_MINI_BACCARAT_I_BET_BANKER, r.dImportance = 0.5;
        break;
    case BAC_EVENT_BET_PLAYER:
        r.iSituation = SITUATION_MINI_BACCARAT_I_BET_PLAYER, r.dImportance = 0.5;
        break;
    case BAC_EVENT_BET_TIE:
        r.iSituation = SITUATION_MINI_BACCARAT_I_BET_TIE, r.dImportance = 0.5;
        break;
    case BAC_EVENT_WON_ON_NATURAL:
        r.iSituation = SITUATION_MINI_BACCARAT_I_WIN_NATURAL_EIGHT_OR_NINE, r.dImportance = 1.0;
        break;
    case BAC_EVENT_SETTLED: {
        // About the seat just settled, which is still current.
        const int settled = S().GetCurrentSeat();
        const CasinoPlayer* p = S().GetSeatPlayer(settled);
        if (!p) break;
        const bool h = p->IsHuman();
        // The streak limits are symmetrical: 4 or more, and -4 or less. A failed draw falls
        // through to the later tests, so a human on a streak of 5 with no broken streak and 20
        // dollars won gets SITUATION_GENERIC_GOOD_FOR_YOU at 0.5.
        if (p->streak >= 4 && RandomNumber(2) == 0) {
            r.iSituation = h ? SITUATION_GENERIC_YOUR_WINNING_STREAK : SITUATION_GENERIC_MY_WINNING_STREAK;
            r.dImportance = 0.75;
        } else if (p->streak < -3 && RandomNumber(2) == 0) {
            r.iSituation = h ? SITUATION_GENERIC_VERY_BAD_FOR_YOU : SITUATION_GENERIC_MY_LOSING_STREAK;
            r.dImportance = 0.75;
        } else if (S().abStreakBroken[settled]) {
            r.iSituation = h ? SITUATION_GENERIC_YOUR_FINALLY : SITUATION_GENERIC_MY_FINALLY;
            r.dImportance = 1.0;
        } else if (p->GetRoundResult().dollars < 0) {
            r.iSituation = h ? SITUATION_GENERIC_BAD_FOR_YOU : SITUATION_GENERIC_NEGATIVE_SAD;
            r.dImportance = 0.5;
        } else if (p->GetRoundResult().dollars > 0) {
            r.iSituation = h ? SITUATION_GENERIC_GOOD_FOR_YOU : SITUATION_GENERIC_POSITIVE_HAPPY;
            r.dImportance = 0.5;
        }
        break;
    }
    default:
        break;
    }
    return r;
}

void BaccaratGame::Comment() {
    const int32_t event = S().lTalkEvent;
    const int seat = S().lTalkSeat;
    // Emptied before anyone speaks, because the end of the speech leads back to ContinueRound,
    // which would otherwise repeat the same comment forever.
    S().lTalkEvent = S().lTalkSeat = -1;
    if (seat == BAC_DEALER_SEAT) {
        m_poHost->SayDealerPhrase(event == BAC_EVENT_OPEN_ROUND ? PHRASE_PLACE_BETS : PHRASE_BETS_CLOSED);
        return;
    }
    SituationRequest request = ChooseComment(event, seat);
    if (request.iSituation != -1 && CountComputerSeats() > 0 && !IsHumanSeat(seat)) {
        request.iSeat = seat != -1 ? seat : PickComputerSeat();
        if (request.iSeat >= 0) {
            m_poHost->ReactToSituation(request);
            return;
        }
    }
    m_poHost->CueRound(0);
}

void BaccaratGame::FinishRound() {
    // When the host answers false, nothing is cued and the table stops here.
    if (S().GetHost()->InATournament() && !m_poHost->EndTournamentRound()) return;
    if (S().ShowResultsDialog())
        m_poHost->ShowResultsDialog();
    else
        StartRound(BAC_NEXT_ROUND_DELAY);
}

void BaccaratGame::OnFinishedBetting() {
    if (CasinoPlayer* p = S().GetCurrentSeatPlayer()) {
        // ContinueRound made this seat current before the dialog opened. Confirming without chips
        // counts as sitting out, so the round can go on either way.
        if (S().HasSeatBet(S().GetCurrentSeat()))
            p->inRound = 1;
        else
            p->sitsOut = 1;
    }
    m_poHost->CueRound(0);
}

void BaccaratGame::OnFinishedViewingResults(bool dontShowAgain) {
    // The answer is stored inverted: a checked box stores false, and FinishRound then uses the
    // BAC_NEXT_ROUND_DELAY pause instead.
    S().SetShowResultsDialog(!dontShowAgain);
    S().ClearTable();
    StartRound(0);
}

void BaccaratGame::OnPlayersChanged() {
    m_poHost->Refresh();
    S().ClearTable();
    ContinueRound();
}
