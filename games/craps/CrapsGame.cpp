/*
 * Plays rolls of craps over a CrapsState in two ways. PlayRoll runs a whole roll in one call,
 * while Step does one piece per call and relies on the host to call it again. The flags in
 * CrapsGame record which pieces of the roll are done, so Step finds its place by running down them
 * in order, and NewRound clears them. A piece ends by cueing the next step itself or by starting
 * something on the host, such as a call or a dialog, that has to lead back to it. Both ways share
 * the betting, settling and EndRoll code.
 */
#include "games/craps/CrapsGame.h"

#include "casino/CasinoPlayer.h"
#include "games/craps/CrapsAI.h"
#include "games/craps/CrapsCalls.h"
#include "games/craps/CrapsState.h"
#include "shell/ShellUtilities.h"

namespace {

// A table without a screen: everything goes on at once.
CrapsGameHost g_oNoScreen;

} // namespace

// A null host is replaced by the shared silent one, so m_poHost can be used without a test. The
// state is used without one too and must not be null; the computer player may be.
CrapsGame::CrapsGame(CrapsState* state, CrapsAI* ai, CrapsGameHost* host)
    : m_poState(state), m_poAI(ai), m_poHost(host ? host : &g_oNoScreen) {
    m_poHost->SetTutorialTopics(false);
}

// An empty seat is not human, which lets the dice roll by themselves for a missing shooter.
bool CrapsGame::IsHumanSeat(int seat) const {
    const CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
    return p && p->IsHuman();
}

int CrapsGame::CountComputerSeats() const {
    int n = 0;
    for (int seat = 0; seat < CRAPS_SEATS; ++seat) {
        const CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
        if (p && p->IsComputer()) ++n;
    }
    return n;
}

// ---------------------------------------------------------------- the pieces

void CrapsGame::LetComputerSeatBet(int seat) {
    CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
    if (!p) return;
    CrapsTableHost* host = m_poState->GetHost();
    // A seat that cannot meet the minimum does not bet. Outside a tournament, and with no bets
    // left on the table, its player is changed; the newcomer is not marked, so the seat can be
    // asked again.
    if (p->GetBankrollDollars() < host->GetMinimumBet()) {
        const int character = p->GetCharacterNumber();
        if (!host->InATournament() && !m_poState->HasAnyBet(seat)) {
            host->ChangePlayerAtSeat(seat);
            // Nobody could take the seat: its character sits the roll out.
            CasinoPlayer* now = m_poState->GetSeatPlayer(seat);
            // The player object may stay the same while its character changes, so both are
            // compared. If neither changed, the seat must sit out, or it would be offered the bet
            // without end.
            if (now == p && p->GetCharacterNumber() == character && !p->inRound) p->sitsOut = 1;
        } else {
            p->sitsOut = 1;
        }
        return;
    }
    // Without a computer player the seat still joins the round, with whatever bets it already has.
    if (m_poAI) m_poAI->PlaceBets(seat);
    p->inRound = 1;
}

void CrapsGame::BetAllSeats() {
    // The loop ends because each pass marks the seat as in the round or sitting out, or puts a new
    // player there.
    for (int seat = m_poState->NextSeatToBet(); seat >= 0; seat = m_poState->NextSeatToBet()) {
        CasinoPlayer* p = m_poState->GetSeatPlayer(seat);
        m_poState->SetCurrentSeat(seat, p->IsHuman());
        if (p->IsHuman()) {
            // No input is waited for here: a human seat plays on with the bets already standing.
            p->inRound = 1;
            continue;
        }
        LetComputerSeatBet(seat);
    }
    m_poState->SetCurrentSeat(-1, false);
}

void CrapsGame::SettleSeat(int seat, int* wins, int* losses) {
    m_poState->SettleSeat(seat, wins, losses);
}

void CrapsGame::ThrowAndSettle() {
    m_poState->RollDice();
    for (int seat = m_poState->NextSeatToSettle(); seat >= 0; seat = m_poState->NextSeatToSettle()) {
        m_poState->SetCurrentSeat(seat, false);
        SettleSeat(seat);
    }
    m_poState->SetCurrentSeat(-1, false);
}

// Clears in the same order as Step: lost spots, then paid ones, then the come bets on their way to
// numbers. It runs before EndRoll changes the point.
void CrapsGame::ClearTable() {
    m_poState->ClearLostSpots();
    m_poState->ClearPaidSpots();
    m_poState->TransferComeBets();
}

void CrapsGame::EndRoll() {
    CrapsState& s = *m_poState;
    // The puck follows the roll before the point changes (a new point's was moved at once).
    if (!s.EstablishesPoint()) m_poHost->MovePuck(s.die1 + s.die2);
    m_poHost->StopHighlights();
    // The tests depend on the old point, so it is changed only inside the branch that was chosen.
    // With the point at 6, a 6 adds to the streak and clears the point but keeps the shooter; a 7
    // also drops the shooter. Any other roll leaves point, streak and lastRollKind alone.
    if (s.EstablishesPoint()) {
        s.point = s.die1 + s.die2;
    } else if (s.IsNatural()) {
        ++s.shooterStreak;
        s.lastRollKind = 4;
    } else if (s.IsComeOutCraps()) {
        // The streak has no floor here, so craps on the first come-out roll takes it from 0 to -1.
        --s.shooterStreak;
        s.lastRollKind = 3;
    } else if (s.IsPointMade()) {
        ++s.shooterStreak;
        s.lastRollKind = 1;
        s.point = 0;
    } else if (s.IsSevenOut()) {
        s.lastRollKind = 2;
        s.shooterStreak = 0;
        // Clearing this makes the next roll choose a new shooter. A tournament round ends here
        // too, and not on other rolls.
        s.shooterChosen = 0;
        s.point = 0;
        if (s.GetHost()->InATournament()) s.GetHost()->EndTournamentRound();
    }
    s.pointUpdated = 1;
}

void CrapsGame::PlayRoll() {
    if (!m_poState->shooterChosen) m_poState->ChooseShooter();
    BetAllSeats();
    ThrowAndSettle();
    ClearTable();
    EndRoll();
    m_poState->ResetRound();
}

// ---------------------------------------------------------------- the step

void CrapsGame::RequestTalk(int32_t talk, int32_t arg) {
    // There is one slot, so a new request replaces one not yet spoken. Step speaks it before
    // anything else, so whoever asks must also see that a step follows.
    m_poState->pendingTalk = talk;
    m_poState->pendingTalkArg = arg;
}

void CrapsGame::NewRound() {
    // The list below clears started with the rest; putting it back keeps the opening call from
    // being made again on each roll.
    const uint8_t keep = started;
    for (uint8_t* flag : {&started, &thinkingPause, &preRollTalkDone, &wantCallDone, &rollCallDone,
                          &pointCheckDone, &winnersCalled, &afterSettleTalkDone, &resultsShown,
                          &lostChipsShown, &lostChipsCleared, &paidChipsShown, &paidSpotsCleared,
                          &comeMovesShown, &comeBetsMoved, &plaquesHidden, &tournamentTalkDone, &rollEnded})
        *flag = 0;
    started = keep;
    m_poState->ResetRound();
    m_poHost->CueStep(0);
}

// Does the first piece not yet done and returns. Flags are set before the host is called, so a
// host that steps again at once finds the piece done and does not repeat it.
void CrapsGame::Step() {
    CrapsState& s = *m_poState;
    CrapsTableHost* table = s.GetHost();
    m_poHost->BeginStep();
    m_poHost->RefreshSeats();
    if (s.pendingTalk != CRAPS_TALK_NONE) {
        DoPendingTalk();
        return;
    }
    if (!started) {
        started = 1;
        RequestTalk(CRAPS_TALK_OPENING, CRAPS_STICKMAN_SEAT);
        m_poHost->CueStep(0);
        return;
    }
    if (!s.shooterChosen) {
        s.ChooseShooter();
        m_poHost->RefreshSeats(); // the shooter's badge goes to the new shooter
    }
    // One seat bets per step. The same seat comes back here until it is marked as betting or
    // sitting out.
    const int bettor = s.NextSeatToBet();
    if (bettor >= 0) {
        s.SetCurrentSeat(bettor, IsHumanSeat(bettor));
        LetSeatBet(bettor);
        return;
    }

    if (!s.rolled) {
        if (!preRollTalkDone) {
            preRollTalkDone = 1;
            RequestTalk(CRAPS_TALK_BEFORE_THROW, -1);
            m_poHost->CueStep(0);
            return;
        }
        m_poHost->HideMenus();
        rollCallDone = 0;
        m_poHost->SetTutorialTopics(false);
        s.SetCurrentSeat(-1, false);
        if (!s.GetNoShooter() && IsHumanSeat(s.shooter)) {
            // Reset so that the talk before the throw can be asked for again at the next one.
            preRollTalkDone = 0;
            // No step is cued: the round rests until the player throws, and the hand's release
            // draws the dice.
            m_poHost->ShowHandForShooter();
            return;
        }
        if (!wantCallDone) {
            wantCallDone = 1;
            RequestTalk(CRAPS_TALK_WANT, CRAPS_STICKMAN_SEAT);
            m_poHost->CueStep(0);
            return;
        }
        // A computer shooter, an empty shooter seat or nobody: the dice roll
        // for the table, and their roll cues the step when they land.
        preRollTalkDone = 0;
        s.RollDice();
        return;
    }

    if (!rollCallDone) {
        rollCallDone = 1;
        RequestTalk(CRAPS_TALK_ROLL, CRAPS_STICKMAN_SEAT);
        m_poHost->CueStep(0);
        return;
    }
    if (!pointCheckDone) {
        pointCheckDone = 1;
        // The point itself is still unset here and stays so until EndRoll, because the settlement
        // has to see the come-out roll. EndRoll therefore leaves the puck alone for a new point.
        if (s.EstablishesPoint()) m_poHost->MovePuck(s.die1 + s.die2);
        if (s.WillReturnOdds()) RequestTalk(CRAPS_TALK_ODDS_RETURNED, CRAPS_STICKMAN_SEAT);
        m_poHost->CueStep(0);
        return;
    }
    if (!winnersCalled) {
        winnersCalled = 1;
        // Results of the last roll are zeroed before any seat settles, so that the plaques and the
        // talk afterwards count this roll only.
        for (int seat = 0; seat < CRAPS_SEATS; ++seat)
            if (CasinoPlayer* p = s.GetSeatPlayer(seat)) p->SetRoundResult(Money{});
        // The second table is tried only when the first has nothing to say, so at most one call is
        // made. With no call to wait for, the step is cued here.
        if (!CallWinner(kCrapsWinnersA, CRAPS_WINNERS_A) && !CallWinner(kCrapsWinnersB, CRAPS_WINNERS_B))
            m_poHost->CueStep(0);
        return;
    }
    const int settling = s.NextSeatToSettle();
    if (settling >= 0) {
        s.SetCurrentSeat(settling, false);
        SettleSeatStep(settling);
        return;
    }

    if (!afterSettleTalkDone) {
        afterSettleTalkDone = 1;
        s.SetCurrentSeat(-1, false);
        RequestTalk(CRAPS_TALK_SETTLED, -1);
        m_poHost->CueStep(0);
        return;
    }
    if (!resultsShown) {
        resultsShown = 1;
        m_poHost->PauseAfterResults();
        return;
    }
    if (!lostChipsShown) {
        lostChipsShown = 1;
        m_poHost->CollectLosingChips();
        return;
    }
    // The steps below wait for the chips in flight: each arrival cues the step.
    if (!lostChipsCleared) {
        if (m_poHost->AreChipsMoving()) return;
        lostChipsCleared = 1;
        // When the host does not sweep, the spots are cleared here and the round waits 15 ticks.
        // When it does, the sweep has to clear them and bring the step back.
        if (!m_poHost->SweepLosingBets()) {
            s.ClearLostSpots();
            m_poHost->CueStep(15);
        }
        return;
    }
    if (!paidChipsShown) {
        paidChipsShown = 1;
        m_poHost->ReturnWinningChips();
        return;
    }
    if (!paidSpotsCleared) {
        if (m_poHost->AreChipsMoving()) return;
        paidSpotsCleared = 1;
        // The bets leave the state only after their chips have arrived, or the stacks could vanish
        // on the way.
        s.ClearPaidSpots();
        m_poHost->CueStep(0);
        return;
    }
    if (!comeMovesShown) {
        if (m_poHost->AreChipsMoving()) return;
        comeMovesShown = 1;
        m_poHost->MoveComeChips();
        return;
    }
    if (!comeBetsMoved) {
        if (m_poHost->AreChipsMoving()) return;
        comeBetsMoved = 1;
        // Until now only the drawn chips have moved; this puts the bets themselves on the numbers.
        s.TransferComeBets();
        m_poHost->CueStep(15);
        return;
    }
    if (!plaquesHidden) {
        plaquesHidden = 1;
        m_poHost->FlipResultPlaquesOut();
        return;
    }
    // Outside a tournament the flag stays 0 and control falls through to the next piece.
    if (table->InATournament() && !tournamentTalkDone) {
        tournamentTalkDone = 1;
        RequestTalk(CRAPS_TALK_TOURNAMENT, -1);
        m_poHost->CueStep(0);
        return;
    }
    if (!rollEnded) {
        rollEnded = 1;
        // The point changes last, because settling, clearing and the come bets all work with the
        // one the roll was thrown against.
        EndRoll();
        m_poHost->CueStep(0);
        return;
    }
    NewRound();
}

void CrapsGame::LetSeatBet(int seat) {
    CrapsState& s = *m_poState;
    CasinoPlayer* p = s.GetSeatPlayer(seat);
    if (!p) return;
    CrapsTableHost* table = s.GetHost();
    if (p->IsComputer()) {
        m_poHost->SetTutorialTopics(false);
        // A computer seat takes two steps: the first sets the flag and waits out the thinking
        // delay, the second bets. The flag is then cleared for the next computer seat.
        if (!thinkingPause) {
            thinkingPause = 1;
            m_poHost->CueStep(m_poHost->GetThinkingDelay());
            return;
        }
        thinkingPause = 0;
        // Read before betting, since bets or a change of player alter the bankroll. A seat that
        // could not bet gets no remark.
        const bool couldBet = p->GetBankrollDollars() >= table->GetMinimumBet();
        LetComputerSeatBet(seat);
        if (couldBet) RequestTalk(CRAPS_TALK_SEAT_BET, seat);
        m_poHost->CueStep(0);
        return;
    }
    const bool tutorial = m_poHost->IsTutorialOn();
    m_poHost->SetTutorialTopics(tutorial);
    if (tutorial) m_poHost->SetCoachingTexts(s.GetCoachingTexts(true));
    // No step is cued here: the round waits for the player, and OnFinishedBetting takes it on.
    if (p->GetBankrollDollars() >= table->GetMinimumBet()) {
        m_poHost->ShowFinishedBetting();
        return;
    }
    // Bets still on the table can go on without new money, so the seat sits out the betting
    // unasked. Only a player with nothing left on the felt, outside a tournament, sees the dialog.
    if (table->InATournament() || s.HasAnyBet(seat)) {
        p->sitsOut = 1;
        m_poHost->CueStep(0);
        return;
    }
    m_poHost->ShowOutOfMoneyDialog(seat);
}

void CrapsGame::SettleSeatStep(int seat) {
    CrapsState& s = *m_poState;
    // The outcome belongs to the bet type, not to the seat, so all winning spots light up
    // whichever seat is being settled.
    for (int spot = CRAPS_SPOTS - 1; spot >= 0; --spot)
        if (s.GetBetOutcome(GetCrapsSpotType(spot)) == CRAPS_WIN) m_poHost->ShowWinHighlight(spot);
    CasinoPlayer* p = s.GetSeatPlayer(seat);
    if (!p) return;
    if (!s.HasAnyBet(seat)) {
        p->settled = 1;
        m_poHost->CueStep(15);
        return;
    }
    int wins = 0, losses = 0;
    SettleSeat(seat, &wins, &losses);
    // A net of zero is not enough to skip the plaque: a seat that won 10 on one bet and lost 10 on
    // another still gets its even result shown.
    if (p->GetRoundResult().IsZero() && wins == 0 && losses == 0)
        m_poHost->CueStep(15);
    else
        m_poHost->ShowSeatResult(seat);
}

// False means that nothing was said, and then the caller has to cue the step.
bool CrapsGame::CallWinner(const CrapsWinnerRow* table, int count) {
    const int call = FindCrapsWinnerCall(*m_poState, table, count, RandomNumber(count));
    if (call == CRAPS_CALL_NONE) return false;
    m_poHost->SayCall(call);
    return true;
}

SituationRequest CrapsGame::ChooseTalk(int32_t talk, int32_t arg, int* speaker) {
    CrapsState& s = *m_poState;
    CrapsTableHost* table = s.GetHost();
    SituationRequest r;
    // A situation of -1 means that there is nothing to say. A speaker of -1 leaves the choice to
    // DoPendingTalk, which picks a computer seat.
    r.iSituation = -1;
    int subject = -1, by = -1;
    double chance = 0;
    // The base situation is about a computer character, the next one about a human.
    auto about = [&](int seat, int32_t situation) {
        subject = seat;
        r.iSituation = IsHumanSeat(seat) ? situation + 1 : situation;
    };
    switch (talk) {
    case CRAPS_TALK_BEFORE_THROW:
        if (s.shooter >= 0 && s.shooter < CRAPS_SEATS && s.GetSeatPlayer(s.shooter)) {
            about(s.shooter, SITUATION_CRAPS_I_AM_GOING_TO_ROLL);
            chance = 0.5;
            by = IsHumanSeat(s.shooter) ? -1 : s.shooter;
        }
        break;
    case CRAPS_TALK_SETTLED: {
        const int winner = s.GetBiggestWinnerSeat(), loser = s.GetBiggestLoserSeat();
        const int64_t m = table->GetMinimumBet();
        const int64_t won = winner >= 0 ? s.GetSeatPlayer(winner)->GetRoundResult().ToCents() : 0;
        const int64_t lost = loser >= 0 ? s.GetSeatPlayer(loser)->GetRoundResult().ToCents() : 0;
        // The limits are 10 and 5 times the minimum bet, in cents. With a minimum of 5, a win
        // above 5000 cents is certain to be remarked on, and one above 2500 gets half the chance.
        // Losses mirror this but are looked at only when no win passed the lower limit.
        if (winner >= 0 && won > 10 * m * 100) {
            subject = winner;
            r.iSituation = IsHumanSeat(winner) ? SITUATION_GENERIC_VERY_GOOD_FOR_YOU
                                               : SITUATION_GENERIC_POSITIVE_ELATION;
            chance = 1.0;
            by = IsHumanSeat(winner) ? -1 : winner;
        } else if (winner >= 0 && won > 5 * m * 100) {
            subject = winner;
            r.iSituation =
                IsHumanSeat(winner) ? SITUATION_GENERIC_GOOD_FOR_YOU : SITUATION_GENERIC_POSITIVE_HAPPY;
            chance = 0.5;
        } else if (loser >= 0 && lost < -10 * m * 100) {
            subject = loser;
            r.iSituation =
                IsHumanSeat(loser) ? SITUATION_GENERIC_VERY_BAD_FOR_YOU : SITUATION_GENERIC_NEGATIVE_DESPAIR;
            chance = 1.0;
            by = IsHumanSeat(loser) ? -1 : loser;
        } else if (loser >= 0 && lost < -5 * m * 100) {
            subject = loser;
            r.iSituation =
                IsHumanSeat(loser) ? SITUATION_GENERIC_BAD_FOR_YOU : SITUATION_GENERIC_NEGATIVE_SAD;
            chance = 0.5;
        }
        break;
    }
    case CRAPS_TALK_SEAT_BET: {
        const int seat = arg;
        CasinoPlayer* p = s.GetSeatPlayer(seat);
        if (!p) break;
        by = seat;
        chance = 0.5;
        if (table->InATournament() && RandomNumber(10) > 4) {
            if (m_poHost->IsTournamentLeader(seat) && p->IsWinningRound()) {
                about(seat, SITUATION_GENERIC_I_AM_AHEAD_IN_TOURNAMENT);
                chance = 1.0;
            } else if (m_poHost->IsTournamentLeaderAllCanBet(seat) && p->IsLosingRound()) {
                about(seat, SITUATION_GENERIC_I_AM_BEHIND_IN_TOURNAMENT);
                chance = 1.0;
            }
        }
        // Later tests replace the situation chosen by earlier ones. A low bankroll keeps the
        // chance already set, so it stays 1.0 after a tournament remark; a shooter with a streak
        // of 3 or more overrides both and sets it back to 0.5.
        if (s.IsShortOfMoney(seat)) about(seat, SITUATION_GENERIC_I_HAVE_LOW_BANKROLL);
        if (s.shooterStreak > 2 && s.shooter == seat) {
            about(seat, SITUATION_CRAPS_MY_MANY_ROLLS_WITHOUT_CRAPS);
            chance = 0.5;
        }
        break;
    }
    case CRAPS_TALK_TOURNAMENT: {
        const int leader = m_poHost->GetTournamentLeaderSeat();
        if (m_poHost->IsLastTournamentRound() && leader >= 0 && s.GetSeatPlayer(leader)) {
            about(leader, SITUATION_GENERIC_I_WON_TOURNAMENT);
            chance = 1.0;
            by = IsHumanSeat(leader) ? -1 : leader;
        }
        break;
    }
    default:
        break;
    }
    (void)subject;
    r.iAlternative = -1;
    r.dAlternativeChance = 0;
    r.dImportance = chance;
    if (speaker) *speaker = by;
    return r;
}

void CrapsGame::DoPendingTalk() {
    CrapsState& s = *m_poState;
    const int32_t talk = s.pendingTalk, arg = s.pendingTalkArg;
    // The slot is emptied before anything is said, so that a step coming straight back does not
    // say the same thing again.
    s.pendingTalk = s.pendingTalkArg = CRAPS_TALK_NONE;
    switch (talk) {
    case CRAPS_TALK_OPENING:
        m_poHost->SayCall(CRAPS_CALL_NEW_SHOOTER_BANTER);
        return;
    case CRAPS_TALK_WANT:
        m_poHost->SayCall(ChooseCrapsWant(s));
        return;
    case CRAPS_TALK_ROLL: {
        const int call = ChooseCrapsRollResult(s);
        // Some rolls have no call, and without speech to wait for the step must be cued here.
        if (call == CRAPS_CALL_NONE)
            m_poHost->CueStep(0);
        else
            m_poHost->SayCall(call);
        return;
    }
    case CRAPS_TALK_ODDS_RETURNED:
        m_poHost->SayCall(CRAPS_CALL_ODDS_RETURNED);
        return;
    default:
        break;
    }
    int speaker = -1;
    SituationRequest request = ChooseTalk(talk, arg, &speaker);
    // Humans do not speak for themselves, and without a computer seat nobody can. The round then
    // goes on in silence.
    if (request.iSituation == -1 || CountComputerSeats() == 0 || (speaker >= 0 && IsHumanSeat(speaker))) {
        m_poHost->CueStep(0);
        return;
    }
    request.iSeat = speaker >= 0 ? speaker : m_poHost->PickRandomComputerSeat();
    if (request.iSeat < 0) {
        m_poHost->CueStep(0);
        return;
    }
    m_poHost->ReactToSituation(request);
}

// Answers false while betting stays open, either because the seat is empty or because coaching
// stepped in.
bool CrapsGame::OnFinishedBetting() {
    CrapsState& s = *m_poState;
    const int seat = s.GetCurrentSeat();
    CasinoPlayer* p = s.GetSeatPlayer(seat);
    if (!p) return false;
    if (m_poHost->IsCoachingOn() && !s.coachingShown && s.SeatMayBetMore(seat)) {
        // Marked before coaching starts, so that finishing a second time is accepted instead of
        // coaching the player again.
        s.coachingShown = 1;
        m_poHost->SetCoachingTexts(s.GetCoachingTexts(false));
        m_poHost->StartCoaching();
        return false;
    }
    m_poHost->StopHighlights();
    // Finishing without a bet is allowed; the seat is then marked as sitting out, so that it is
    // not asked again.
    if (s.HasAnyBet(seat))
        p->inRound = 1;
    else
        p->sitsOut = 1;
    p->ReleaseLeftChipStack();
    m_poHost->CloseFinishedBetting();
    m_poHost->CueStep(0);
    return true;
}
