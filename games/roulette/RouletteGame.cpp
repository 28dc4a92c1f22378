/*
 * Runs a roulette round as a chain of short steps: Step looks for the first thing not yet done,
 * does it and returns. Its progress is held in the said, requested and shown flags, the speech
 * slot and the state's current seat, so the order of the tests in Step is the order of the round.
 * Lines to be spoken are put in the speech slot by one step and spoken at the start of the next.
 * Betting, settling and choosing remarks are done here, while everything visible or audible goes
 * through the host.
 */
#include "games/roulette/RouletteGame.h"

#include "casino/CasinoPlayer.h"
#include "games/roulette/RouletteAI.h"
#include "games/roulette/RouletteState.h"
#include "shell/ShellUtilities.h"

// The phrases of 1 to 36 are two ids apart: 1 gives 50000, 17 gives 50032 and 36 gives 50070. A
// number outside the wheel gives 0.
int32_t GetRouletteNumberPhrase(int number) {
    if (number == 0) return PHRASE_ROULETTE_ZERO;
    if (number == ROULETTE_DOUBLE_ZERO) return PHRASE_ROULETTE_DOUBLE_ZERO;
    if (number >= 1 && number <= 36) return 49998 + 2 * number;
    return 0;
}

namespace {

// Leaves iSeat alone; HandleSpeechRequest fills it in once the speaker is known. A situation of -1
// stands for nothing to say.
SituationRequest MakeRequest(int32_t situation, double importance, int32_t alternative = -1,
                             double chance = 0) {
    SituationRequest r;
    r.iSituation = situation;
    r.iAlternative = alternative;
    r.dAlternativeChance = chance;
    r.dImportance = importance;
    return r;
}

} // namespace

// An empty seat counts as not human, so false alone does not mean that a computer player sits
// there.
bool RouletteGame::IsHumanSeat(int seat) const {
    const CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
    return p && p->IsHuman();
}

int RouletteGame::CountComputerSeats() const {
    int n = 0;
    for (int seat = 0; seat < ROULETTE_SEATS; ++seat) {
        const CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
        if (p && p->IsComputer()) ++n;
    }
    return n;
}

// There is one slot, so a second request before the next Step replaces the first. Nothing is
// spoken here: the caller must see to it that another step comes.
void RouletteGame::Request(int32_t kind, int seat) {
    m_poState->speechKind = kind;
    m_poState->speechSeat = seat;
}

void RouletteGame::StartNewRound() {
    // All the flags must fall together, or the new round would skip the stages whose flags were
    // still set.
    saidPlaceBets = aiThinking = saidNoMoreBets = saidNumber = 0;
    requestedReactions = shownResults = requestedTournamentComment = 0;
    m_poState->ResetRound();
    m_poHost->ArmStep();
    bool flipped = false;
    for (int seat = 0; seat < ROULETTE_SEATS; ++seat) {
        if (!m_poState->GetSeatPlayer(seat) || !m_poHost->IsResultPlaqueShown(seat)) continue;
        // The second argument is true for the first plaque only, however many seats still show
        // one.
        m_poHost->FlipPlaqueOut(seat, !flipped);
        flipped = true;
    }
    // With no plaque to turn there is nothing to wait for, so the round goes on at once.
    if (!flipped) Step();
}

void RouletteGame::Step() {
    RouletteState& s = *m_poState;
    // Nothing else happens while chips slide; the step just cues itself again until they rest.
    if (m_poHost->AreChipsMoving()) {
        m_poHost->CueStep(0);
        return;
    }
    m_poHost->RefreshForStep();
    // Comes before the stages, so that what the last step requested is spoken before the table
    // moves on. HandleSpeechRequest arranges for what follows, hence the bare return.
    if (s.speechKind != ROULETTE_SPEECH_NONE) {
        HandleSpeechRequest();
        return;
    }
    if (!saidPlaceBets) {
        saidPlaceBets = 1;
        Request(ROULETTE_SPEECH_PLACE_BETS, ROULETTE_DEALER_SEAT);
        m_poHost->CueStep(0);
        return;
    }
    const int bettor = s.GetNextSeatToBet();
    if (bettor != -1) {
        s.SetCurrentSeat(bettor, IsHumanSeat(bettor));
        TakeBettingTurn(bettor);
        return;
    }
    // Passed twice per spin: the first pass requests the closing call, the second clears the flag,
    // hides the dealer and starts the wheel. The current seat is set to -1 here, which the test
    // after settling relies on.
    if (s.IsSpinPending()) {
        m_poHost->HideMenus();
        s.SetCurrentSeat(-1, false);
        if (!saidNoMoreBets) {
            saidNoMoreBets = 1;
            Request(ROULETTE_SPEECH_NO_MORE, ROULETTE_DEALER_SEAT);
            m_poHost->CueStep(0);
            return;
        }
        saidNoMoreBets = 0;
        m_poHost->HideDealer();
        m_poHost->StartSpin();
        return;
    }
    if (!saidNumber) {
        saidNumber = 1;
        Request(ROULETTE_SPEECH_NUMBER, ROULETTE_DEALER_SEAT);
        m_poHost->CueStep(0);
        return;
    }
    // One seat is settled per step, so each result is shown by itself. No step is cued here; going
    // on is left to the host.
    const int settle = s.GetNextSeatToSettle();
    if (settle != -1) {
        s.SetCurrentSeat(settle, false);
        SettleSeat(settle);
        m_poHost->ShowSeatResult(settle);
        return;
    }
    // A current seat other than -1 here is the one settled last, and shows that the losing bets
    // are still to be swept. The first pass requests a remark on the results, the second clears
    // the seat and sweeps. If no seat was settled, both are skipped.
    if (s.GetCurrentSeat() != -1) {
        if (!requestedReactions) {
            requestedReactions = 1;
            Request(ROULETTE_SPEECH_RESULTS, -1);
            m_poHost->CueStep(0);
            return;
        }
        s.SetCurrentSeat(-1, false);
        m_poHost->SweepLosingBets();
        return;
    }
    // The flag is set before the nested Step, so that the inner call goes past this stage instead
    // of repeating it.
    if (!shownResults) {
        shownResults = 1;
        m_poHost->HideDealer();
        if (!s.GetPauseForResults()) {
            m_poHost->ClearTable();
            Step();
        } else {
            m_poHost->ShowResultsDialog();
        }
        return;
    }
    RouletteTableHost* table = s.GetHost();
    if (table->InATournament() && !requestedTournamentComment) {
        requestedTournamentComment = 1;
        Request(ROULETTE_SPEECH_TOURNAMENT, -1);
        m_poHost->CueStep(0);
        return;
    }
    // EndTournamentRound is called in tournaments only, and a new round starts there only if it
    // returns true.
    if (!table->InATournament() || m_poHost->EndTournamentRound()) StartNewRound();
}

void RouletteGame::TakeBettingTurn(int seat) {
    RouletteState& s = *m_poState;
    CasinoPlayer* p = s.GetSeatPlayer(seat);
    if (!p) return;
    const bool tournament = s.GetHost()->InATournament();
    if (p->IsHuman()) {
        // A human who cannot cover the minimum bet sits out in a tournament and gets the dialog
        // elsewhere. Having exactly the minimum is enough to play.
        if (p->GetBankrollDollars() < s.GetHost()->GetMinimumBet()) {
            if (!tournament) {
                m_poHost->ShowOutOfMoneyDialog(seat);
                return;
            }
            p->sitsOut = 1;
            m_poHost->CueStep(0);
            return;
        }
        m_poHost->ShowFinishedBetting();
        return;
    }
    // A computer seat takes two visits: the first only starts the thinking delay, the second bets.
    // Clearing the flag on the second gives the next computer seat its own delay.
    if (!aiThinking) {
        aiThinking = 1;
        m_poHost->CueStep(m_poHost->GetThinkingDelay());
        return;
    }
    aiThinking = 0;
    if (p->GetBankrollDollars() < s.GetHost()->GetMinimumBet()) {
        if (!tournament)
            m_poHost->ChangePlayerAtSeat(seat);
        else
            p->sitsOut = 1;
        m_poHost->CueStep(0);
        return;
    }
    m_poAI->PlaceBets(seat);
    p->inRound = 1;
    Request(ROULETTE_SPEECH_BETS, seat);
    m_poHost->CueStep(0);
}

void RouletteGame::SettleSeat(int seat) {
    RouletteState& s = *m_poState;
    CasinoPlayer* p = s.GetSeatPlayer(seat);
    if (!p) return;
    // Reset before the spots are settled, because the streak below is judged from this round's
    // result.
    p->SetRoundResult(Money{});
    for (int spot = ROULETTE_SPOTS - 1; spot >= 0; --spot) {
        RouletteBet* bet = s.GetBet(spot);
        // A seat's money on a spot is looked up under part 0 alone.
        if (!bet || !bet->HasBet(seat, 0)) continue;
        const bool won = s.IsWinningSpot(spot);
        s.SettleSpot(seat, spot, won);
        if (won)
            m_poHost->FlagWinningSpot(seat, spot);
        else
            m_poHost->SweepLostChip(seat, spot);
    }
    // The streak counts rounds won or lost in a row; a round that breaks even leaves it.
    if (p->IsWinningRound()) {
        // The sign tells wins from losses: a win at -3 goes to 0 and then 1, and a loss at 2 goes
        // to 0 and then -1. ChooseComment tests for 4 and -4.
        if (p->streak < 0) p->streak = 0;
        ++p->streak;
    } else if (p->IsLosingRound()) {
        if (p->streak > 0) p->streak = 0;
        --p->streak;
    }
    p->settled = 1;
}

int32_t RouletteGame::PickBetComment(int seat) {
    if (seat < 0 || seat >= ROULETTE_SEATS || IsHumanSeat(seat)) return -1;
    // Searches the seat's five comments as a ring from a random place and takes the first one
    // flagged. With r = 3 the order is 4, 0, 1, 2, 3, so a flagged comment is found wherever it
    // lies.
    const int r = RandomNumber(5);
    for (int i = 1; i <= 5; ++i) {
        const RouletteBetComment& c = m_poState->betComments[seat][(r + i) % 5];
        if (c.flag) return c.situation;
    }
    return -1;
}

RouletteTalk RouletteGame::ChooseComment(int32_t kind, int seat) {
    RouletteState& s = *m_poState;
    RouletteTableHost* table = s.GetHost();
    // Wins and losses are measured against the minimum bet, so the remarks scale with the table's
    // stakes.
    const int64_t m = table->GetMinimumBet();
    RouletteTalk talk;
    talk.request = MakeRequest(-1, 0.5);
    switch (kind) {
    case ROULETTE_SPEECH_BETS: {
        talk.speaker = seat;
        const bool human = IsHumanSeat(seat);
        CasinoPlayer* p = s.GetSeatPlayer(seat);
        talk.request = MakeRequest(PickBetComment(seat), 0.5);
        // A tournament remark returns at once and so takes precedence over both the bet comment
        // and the low bankroll remark.
        if (p && table->InATournament() && RandomNumber(10) > 4) {
            if (m_poHost->IsTournamentLeader(seat) && p->IsWinningRound()) {
                talk.request = MakeRequest(human ? SITUATION_GENERIC_YOU_ARE_AHEAD_IN_TOURNAMENT
                                                 : SITUATION_GENERIC_I_AM_AHEAD_IN_TOURNAMENT,
                                           0.75);
                return talk;
            }
            if (m_poHost->IsTournamentLeaderAllCanBet(seat) && p->IsLosingRound()) {
                talk.request = MakeRequest(human ? SITUATION_GENERIC_YOU_ARE_BEHIND_IN_TOURNAMENT
                                                 : SITUATION_GENERIC_I_AM_BEHIND_IN_TOURNAMENT,
                                           0.75);
                return talk;
            }
        }
        // Replaces the bet comment picked above.
        if (s.IsLowOnFunds(seat))
            talk.request = MakeRequest(
                human ? SITUATION_GENERIC_YOU_HAVE_LOW_BANKROLL : SITUATION_GENERIC_I_HAVE_LOW_BANKROLL, 0.5);
        return talk;
    }
    case ROULETTE_SPEECH_RESULTS: {
        const int w = s.GetBiggestWinner(), l = s.GetBiggestLoser();
        CasinoPlayer* winner = s.GetSeatPlayer(w);
        CasinoPlayer* loser = s.GetSeatPlayer(l);
        // At a minimum bet of 10, a win must exceed 50 dollars to be remarked on and 100 for the
        // stronger remark; exactly 50 is passed over. A big win is tested before a big loss, so it
        // hides one in the same round.
        if (winner && winner->GetRoundResult().dollars > 5 * m) {
            const bool human = winner->IsHuman();
            if (winner->GetRoundResult().dollars > 10 * m) {
                talk.speaker = human ? -1 : w;
                talk.request = MakeRequest(
                    human ? SITUATION_GENERIC_VERY_GOOD_FOR_YOU : SITUATION_GENERIC_POSITIVE_ELATION, 1.0,
                    human ? SITUATION_GENERIC_YOU_ARE_LUCKY : SITUATION_GENERIC_I_AM_LUCKY, 0.2);
            } else {
                talk.request = MakeRequest(
                    human ? SITUATION_GENERIC_GOOD_FOR_YOU : SITUATION_GENERIC_POSITIVE_HAPPY, 0.75);
            }
            return talk;
        }
        if (loser && loser->GetRoundResult().dollars < -5 * m) {
            const bool human = loser->IsHuman();
            if (loser->GetRoundResult().dollars < -10 * m) {
                talk.speaker = human ? -1 : l;
                talk.request = MakeRequest(
                    human ? SITUATION_GENERIC_VERY_BAD_FOR_YOU : SITUATION_GENERIC_NEGATIVE_DESPAIR, 1.0,
                    human ? SITUATION_GENERIC_YOU_ARE_UNLUCKY : SITUATION_GENERIC_I_AM_UNLUCKY, 0.2);
            } else {
                talk.request =
                    MakeRequest(human ? SITUATION_GENERIC_BAD_FOR_YOU : SITUATION_GENERIC_NEGATIVE_SAD, 0.75);
            }
            return talk;
        }
        // Streaks are considered only when no result of the round was large enough for a remark.
        if (winner && winner->streak >= 4) {
            talk.request = MakeRequest(winner->IsHuman() ? SITUATION_GENERIC_YOUR_WINNING_STREAK
                                                         : SITUATION_GENERIC_MY_WINNING_STREAK,
                                       0.75);
            return talk;
        }
        if (loser && loser->IsComputer() && loser->streak <= -4)
            talk.request = MakeRequest(SITUATION_GENERIC_MY_LOSING_STREAK, 0.75,
                                       SITUATION_GENERIC_HOUSE_WINNING_STREAK, 0.3);
        return talk;
    }
    case ROULETTE_SPEECH_TOURNAMENT: {
        const int leader = m_poHost->GetTournamentLeaderSeat();
        // Before the last round, or without a leader, the talk keeps its situation of -1 and
        // nothing is said.
        if (!m_poHost->IsLastTournamentRound() || leader == -1) return talk;
        const bool human = IsHumanSeat(leader);
        talk.speaker = human ? -1 : leader;
        talk.request = MakeRequest(
            human ? SITUATION_GENERIC_YOU_WON_TOURNAMENT : SITUATION_GENERIC_I_WON_TOURNAMENT, 1.0);
        return talk;
    }
    default:
        return talk;
    }
}

void RouletteGame::HandleSpeechRequest() {
    RouletteState& s = *m_poState;
    const int32_t kind = s.speechKind;
    const int seat = s.speechSeat;
    int32_t phrase = 0;
    RouletteTalk talk;
    switch (kind) {
    case ROULETTE_SPEECH_PLACE_BETS:
        phrase = PHRASE_ROULETTE_PLACE_BETS;
        break;
    case ROULETTE_SPEECH_NO_MORE:
        // This case returns early, so it must empty the slot itself; a request left there would be
        // spoken again at the next step.
        Request(ROULETTE_SPEECH_NONE, -1);
        if (m_poHost->AnimationsPlay()) m_poHost->SayNoMoreBets();
        // Called with or without animations, since the wave also cues the next step when it ends.
        m_poHost->WaveNoMoreBets();
        return;
    case ROULETTE_SPEECH_NUMBER:
        m_poHost->SetDealerMustSpeak();
        phrase = GetRouletteNumberPhrase(s.winningNumber);
        break;
    default:
        talk =
            ChooseComment(kind, kind == ROULETTE_SPEECH_BETS ? (seat >= 0 ? seat : s.GetCurrentSeat()) : -1);
        break;
    }
    // Emptied before the host is called. Kind and seat were copied above, so they outlive this.
    Request(ROULETTE_SPEECH_NONE, -1);
    if (kind == ROULETTE_SPEECH_PLACE_BETS || kind == ROULETTE_SPEECH_NUMBER) {
        m_poHost->SayDealerPhrase(phrase);
        return;
    }
    // A comment: only a computer character at the table says it.
    if (talk.request.iSituation == -1 || CountComputerSeats() == 0 ||
        (talk.speaker >= 0 && IsHumanSeat(talk.speaker))) {
        // A remark that is dropped must still cue a step, or the round would stop here.
        m_poHost->CueStep(0);
        return;
    }
    // A negative speaker means that any computer player may say it, as with remarks addressed to a
    // human winner.
    talk.request.iSeat = talk.speaker >= 0 ? talk.speaker : m_poHost->PickRandomAISeat();
    if (talk.request.iSeat < 0) {
        m_poHost->CueStep(0);
        return;
    }
    // Armed before the reaction begins; unlike the dropped remarks above, this path cues no step
    // directly.
    m_poHost->ArmStep();
    m_poHost->ReactToSituation(talk.request);
}
