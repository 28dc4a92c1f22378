/*
 * Keeps the chips and turns of one poker hand in arrays indexed by position, all sized by
 * Initialize. An ante or betting round is opened first; each action then books chips for
 * shCurrentPlayer, marks that position and walks on to the next one able to act. The value
 * returned is either that next position or a negative code saying how the round ended, so callers
 * must test the sign before using it. Chips count over the whole hand, not per round, and in these
 * methods lTotalPot stays equal to the sum of plChipsInPot plus lTotalBonusChips. When fewer than
 * two positions can still bet, ComputeRefund takes the unmatched chips back out of the pot.
 */
#include "games/poker/PokerPot.h"

#include "games/poker/PokerAssert.h"

namespace {

// Greater contribution: more chips, then more bonus interest.
bool Greater(int32_t lChips, int32_t lBonus, int32_t lOtherChips, int32_t lOtherBonus) {
    // Bonus interest decides only between equal chips: (50, 0) beats (40, 100), and (50, 10) beats
    // (50, 0). Equal pairs are not greater, so a search by this test keeps the lower position.
    return lChips > lOtherChips || (lChips == lOtherChips && lBonus > lOtherBonus);
}

} // namespace

// Gives every array the same length, which is why Valid() alone is enough before indexing any of
// them. The listener is kept from hand to hand, and lAnteChips is left for StartAnteRound to set.
void PokerPot::Initialize(short shNumberOfPlayers) {
    POKER_ASSERT(shNumberOfPlayers >= 2, "shNumberOfPlayers >= 2");
    if (shTotalPlayers > 0) FreeArrays();
    // A hand needs a position; without one the pot stays unusable rather than
    // walking an empty table.
    if (shNumberOfPlayers < 1) shNumberOfPlayers = 0;
    bInitialized = shNumberOfPlayers > 0;
    bPaid = false;
    shTotalPlayers = shNumberOfPlayers;
    bBettingRoundInProgress = bAnteRoundInProgress = bShowdownInProgress = false;
    bHighLowShowdownInProgress = bHaveShowdownResult = false;
    lTotalPot = lTotalBonusChips = lCurrentShowdownLevel = lCurrentShowdownBonusLevel = 0;
    lCurrentBetLevel = lRefundChips = 0;
    shRefundPlayer = 0;
    shCurrentPlayer = 0;
    shFirstShowdownPlayer = -1;
    const size_t n = size_t(shTotalPlayers);
    pbFolded.assign(n, false);
    pbAllIn.assign(n, false);
    pbActedThisRound.assign(n, false);
    pbInShowdownYet.assign(n, false);
    pbTieNotificationYet.assign(n, true);
    pbHighWinner.assign(n, false);
    pbLowWinner.assign(n, false);
    // The stamps start as 0 .. n-1 and the counter at n, so a real bet outranks a position that
    // has not bet. With 4 positions the seeds are 0 to 3, the first bet gets 4 and the next raise
    // 5.
    pshLastBetOrRaiseIndex.resize(n);
    for (size_t i = 0; i < n; ++i)
        pshLastBetOrRaiseIndex[i] = short(i);
    pshBetsOrRaisesThisRound.assign(n, 0);
    pshCallsThisRound.assign(n, 0);
    pshChecksThisRound.assign(n, 0);
    pshTotalBetsOrRaises.assign(n, 0);
    pshTotalCalls.assign(n, 0);
    pshTotalChecks.assign(n, 0);
    plChipsInPot.assign(n, 0);
    plBonusChipInterest.assign(n, 0);
    plShowdownChips.assign(n, 0);
    plHighShowdownChips.assign(n, 0);
    plLowShowdownChips.assign(n, 0);
    pphvHigh.assign(n, PokerHandValue());
    pphvLow.assign(n, PokerHandValue());
    pdeclShowdown.assign(n, CARDSSPEAK);
    shNextBetOrRaiseIndex = shTotalPlayers;
    shRaisesLeft = 0;
}

// Setting shTotalPlayers to 0 along with the clearing makes Valid() refuse all positions, so no
// query that tests it indexes an empty array.
void PokerPot::FreeArrays() {
    for (auto* v : {&pbFolded, &pbAllIn, &pbActedThisRound, &pbInShowdownYet, &pbTieNotificationYet,
                    &pbHighWinner, &pbLowWinner})
        v->clear();
    for (auto* v : {&pshLastBetOrRaiseIndex, &pshBetsOrRaisesThisRound, &pshCallsThisRound,
                    &pshChecksThisRound, &pshTotalBetsOrRaises, &pshTotalCalls, &pshTotalChecks})
        v->clear();
    // The loops are grouped by element type, since one initializer list needs a single pointer
    // type; the declarations are int32_t and so go with the chips.
    for (auto* v : {&plChipsInPot, &plBonusChipInterest, &plShowdownChips, &plHighShowdownChips,
                    &plLowShowdownChips, &pdeclShowdown})
        v->clear();
    pphvHigh.clear();
    pphvLow.clear();
    shTotalPlayers = 0;
    bInitialized = false;
}

// Clears only the counts that run over the hand. The per-round counts are cleared by
// StartBettingRound, and chips and stamps stay.
void PokerPot::ResetTotals() {
    POKER_ASSERT(bInitialized, "bInitialized");
    POKER_ASSERT(!bAnteRoundInProgress && !bBettingRoundInProgress && !bShowdownInProgress,
                 "!bAnteRoundInProgress && !bBettingRoundInProgress && !bShowdownInProgress");
    for (short p = 0; p < shTotalPlayers; ++p)
        pshTotalBetsOrRaises[size_t(p)] = pshTotalCalls[size_t(p)] = pshTotalChecks[size_t(p)] = 0;
}

// ---- the walk -------------------------------------------------------------

bool PokerPot::HasActedAndMatched(short p) const {
    // Both halves are needed. Chips alone would pass a position that matches the level but has not
    // had its turn; the flag alone would pass one that acted before a later raise.
    return pbActedThisRound[size_t(p)] && plChipsInPot[size_t(p)] == lCurrentBetLevel;
}

// Moves the turn to the next position neither folded nor all-in. If there is no other, it comes
// back to the starting position, even when that one has just gone all-in; EndAnteRound then sees
// that it has acted.
short PokerPot::NextAntePlayer() {
    if (shTotalPlayers < 1) return 0;
    const short start = shCurrentPlayer;
    short p = start;
    do
        p = short((p + 1) % shTotalPlayers);
    while (!IsActive(p) && p != start);
    shCurrentPlayer = p;
    return p;
}

// Steps before testing, so the starting position is reached last. Arriving there means no other
// position can act, and the round is closed here; otherwise the turn moves and the caller decides
// whether the round is over.
short PokerPot::NextPlayer() {
    if (shTotalPlayers < 1) return ONEPLAYERLEFT;
    const short start = shCurrentPlayer;
    short p = start;
    do
        p = short((p + 1) % shTotalPlayers);
    while (!IsActive(p) && p != start);
    if (p != start) {
        shCurrentPlayer = p;
        return p;
    }
    // This must come before the test for fewer than two active positions, which is also true with
    // one player left and would return NOMOREBETTING instead.
    if (TotalPlayersLeft() == 1) {
        EndBettingRound();
        return ONEPLAYERLEFT;
    }
    if (ActivePlayersLeft() < 2) {
        EndBettingRound();
        ComputeRefund();
        return NOMOREBETTING;
    }
    // Not reached: the walk returns to its start only when no other position is active, so at most
    // one is and a return above has been taken.
    POKER_ASSERT(false, "0");
    return ONEPLAYERLEFT;
}

// ---- ante round -----------------------------------------------------------

void PokerPot::StartAnteRound(int32_t lAnte, short shInitialPlayer) {
    POKER_ASSERT(bInitialized, "bInitialized");
    POKER_ASSERT(ActivePlayersLeft() >= 2, "ActivePlayersLeft() >= 2");
    POKER_ASSERT(!bBettingRoundInProgress, "!bBettingRoundInProgress");
    POKER_ASSERT(!bAnteRoundInProgress, "!bAnteRoundInProgress");
    POKER_ASSERT(!bShowdownInProgress, "!bShowdownInProgress");
    bool ok =
        PokerChecksHold({POKER_ASSERT(shInitialPlayer >= 0, "shInitialPlayer >= 0"),
                         POKER_ASSERT(shInitialPlayer < shTotalPlayers, "shInitialPlayer < shTotalPlayers")});
    // Leaves before any state changes, and before IsActive below indexes the arrays with the
    // position.
    if (!ok) return;
    POKER_ASSERT(IsActive(shInitialPlayer), "!pbAllIn[shInitialPlayer] && !pbFolded[shInitialPlayer]");
    bAnteRoundInProgress = true;
    lAnteChips = lAnte;
    shCurrentPlayer = shInitialPlayer;
    pbActedThisRound.assign(size_t(shTotalPlayers), false);
}

short PokerPot::EndAnteRound() {
    short next = NextAntePlayer();
    POKER_ASSERT(next >= 0, "shReturn >= 0");
    // Antes are paid in walking order, so meeting a position that has already paid means the walk
    // has gone full circle.
    if (!pbActedThisRound[size_t(next)]) return next;
    bAnteRoundInProgress = false;
    // Partial antes put positions all-in, so the hand can run out of bettors before a betting
    // round opens; the unmatched part of the antes then goes back at once.
    if (ActivePlayersLeft() < 2) {
        ComputeRefund();
        return NOMOREBETTING;
    }
    return ENDOFROUND;
}

// Pays for shCurrentPlayer and passes the turn, so the caller repeats the call for each position
// returned until the result is negative. The bet level is not touched here; StartBettingRound
// takes it from the chips already paid.
short PokerPot::PayAnte() {
    POKER_ASSERT(bAnteRoundInProgress, "bAnteRoundInProgress");
    if (!bInitialized) return ENDOFROUND;
    POKER_ASSERT(!pbActedThisRound[size_t(shCurrentPlayer)], "!pbActedThisRound[shCurrentPlayer]");
    lTotalPot += lAnteChips;
    plChipsInPot[size_t(shCurrentPlayer)] += lAnteChips;
    pbActedThisRound[size_t(shCurrentPlayer)] = true;
    return EndAnteRound();
}

short PokerPot::PayPartialAnte(int32_t lPartialAnteChips) {
    POKER_ASSERT(bAnteRoundInProgress, "bAnteRoundInProgress");
    if (!bInitialized) return ENDOFROUND;
    POKER_ASSERT(lPartialAnteChips >= 0, "lPartialAnteChips >= 0");
    POKER_ASSERT(lPartialAnteChips <= lAnteChips, "lPartialAnteChips <= lAnteChips");
    POKER_ASSERT(!pbActedThisRound[size_t(shCurrentPlayer)], "!pbActedThisRound[shCurrentPlayer]");
    // With an ante of 10, a value of 4 books 4 and 0 books the full 10; the position is all-in in
    // both cases.
    int32_t l = lPartialAnteChips == 0 ? lAnteChips : lPartialAnteChips;
    lTotalPot += l;
    plChipsInPot[size_t(shCurrentPlayer)] += l;
    pbActedThisRound[size_t(shCurrentPlayer)] = true;
    pbAllIn[size_t(shCurrentPlayer)] = true;
    return EndAnteRound();
}

// ---- betting round ----------------------------------------------------------

void PokerPot::StartBettingRound(short shInitialPlayer, short shRaisesAllowed) {
    POKER_ASSERT(bInitialized, "bInitialized");
    POKER_ASSERT(ActivePlayersLeft() >= 2, "ActivePlayersLeft() >= 2");
    POKER_ASSERT(!bBettingRoundInProgress, "!bBettingRoundInProgress");
    POKER_ASSERT(!bAnteRoundInProgress, "!bAnteRoundInProgress");
    POKER_ASSERT(!bShowdownInProgress, "!bShowdownInProgress");
    bool ok =
        PokerChecksHold({POKER_ASSERT(shInitialPlayer >= 0, "shInitialPlayer >= 0"),
                         POKER_ASSERT(shInitialPlayer < shTotalPlayers, "shInitialPlayer < shTotalPlayers")});
    if (!ok) return;
    POKER_ASSERT(IsActive(shInitialPlayer), "!pbAllIn[shInitialPlayer] && !pbFolded[shInitialPlayer]");
    shRaisesLeft = shRaisesAllowed;
    bBettingRoundInProgress = true;
    // The listener runs with the round already flagged as open, but the turn, the bet level and
    // the per-round counts are still the earlier ones, so it should not read them as the new
    // round's.
    if (m_poListener) m_poListener->OnBettingRoundStarted();
    shCurrentPlayer = shInitialPlayer;
    // The level is a running total for the hand. After antes of 10 it starts at 10, so the first
    // position has nothing to call. This relies on the initial player having matched the pot so
    // far.
    lCurrentBetLevel = plChipsInPot[size_t(shInitialPlayer)];
    const size_t n = size_t(shTotalPlayers);
    // Cleared for all positions, so those who already match the level still get a turn before the
    // round can end.
    pbActedThisRound.assign(n, false);
    pshBetsOrRaisesThisRound.assign(n, 0);
    pshCallsThisRound.assign(n, 0);
    pshChecksThisRound.assign(n, 0);
}

// A true result means shCurrentPlayer may be used as an index, which the actions do right after
// this test.
bool PokerPot::ActionPreconditions() const {
    bool ok = POKER_ASSERT(bInitialized, "bInitialized");
    POKER_ASSERT(bBettingRoundInProgress, "bBettingRoundInProgress");
    return ok && Valid(shCurrentPlayer);
}

// The stamp counter is not reset between rounds, so across the hand a higher stamp means a later
// bet or raise.
void PokerPot::Stamp(short p) {
    pshLastBetOrRaiseIndex[size_t(p)] = shNextBetOrRaiseIndex++;
    ++pshBetsOrRaisesThisRound[size_t(p)];
    ++pshTotalBetsOrRaises[size_t(p)];
}

short PokerPot::Check() {
    if (!ActionPreconditions()) return ENDOFROUND;
    POKER_ASSERT(ActivePlayersLeft() >= 2, "ActivePlayersLeft() >= 2");
    POKER_ASSERT(IsCheckOrBetPossible(), "IsCheckOrBetPossible()");
    const size_t p = size_t(shCurrentPlayer);
    pbActedThisRound[p] = true;
    ++pshChecksThisRound[p];
    ++pshTotalChecks[p];
    short next = NextPlayer();
    // A negative code must leave here, because the next test uses the value as an index.
    if (!POKER_ASSERT(next >= 0, "shReturn >= 0")) return next;
    // If three positions check in turn, the walk after the third returns to the first, which has
    // acted at the current level, so the round ends.
    if (HasActedAndMatched(next)) {
        EndBettingRound();
        return ENDOFROUND;
    }
    return next;
}

short PokerPot::Bet(int32_t lBetChips) {
    return BetChips(lBetChips, false);
}

short PokerPot::BetAllIn(int32_t lBetChips) {
    return BetChips(lBetChips, true);
}

// A bet leaves the bettor acted, an all-in bet leaves it all-in: never asked again.
short PokerPot::BetChips(int32_t lBetChips, bool bAllIn) {
    if (!ActionPreconditions()) return ENDOFROUND;
    POKER_ASSERT(ActivePlayersLeft() >= 2, "ActivePlayersLeft() >= 2");
    POKER_ASSERT(lBetChips > 0, "lBetChips > 0");
    POKER_ASSERT(IsCheckOrBetPossible(), "IsCheckOrBetPossible()");
    const size_t p = size_t(shCurrentPlayer);
    Stamp(shCurrentPlayer);
    lTotalPot += lBetChips;
    plChipsInPot[p] += lBetChips;
    // A bettor has nothing to call, so it stands at the level and adding the bet keeps the level
    // equal to its own total.
    lCurrentBetLevel += lBetChips;
    if (bAllIn)
        pbAllIn[p] = true;
    else
        pbActedThisRound[p] = true;
    // No end-of-round test is needed here: the level has just risen, so the next active position
    // still has to answer.
    short next = NextPlayer();
    POKER_ASSERT(next >= 0, "shReturn >= 0");
    return next;
}

short PokerPot::Call() {
    if (!ActionPreconditions()) return ENDOFROUND;
    POKER_ASSERT(IsCallPossible(), "IsCallPossible()");
    const size_t p = size_t(shCurrentPlayer);
    // Taken before the chips are booked, because GetCallChips is derived from them and would give
    // 0 afterwards.
    int32_t lCall = GetCallChips();
    lTotalPot += lCall;
    plChipsInPot[p] += lCall;
    pbActedThisRound[p] = true;
    ++pshCallsThisRound[p];
    ++pshTotalCalls[p];
    short next = NextPlayer();
    // When the other positions are all folded or all-in, NextPlayer has already closed the round
    // and worked out the refund.
    if (next < 0) return next;
    if (HasActedAndMatched(next)) {
        EndBettingRound();
        if (ActivePlayersLeft() == 1) {
            ComputeRefund();
            POKER_ASSERT(GetRefundChips() == 0, "GetRefundChips() == 0L");
            return NOMOREBETTING;
        }
        return ENDOFROUND;
    }
    return next;
}

short PokerPot::CallAllIn(int32_t lChips) {
    if (!ActionPreconditions()) return ENDOFROUND;
    POKER_ASSERT(IsCallPossible(), "IsCallPossible()");
    const size_t p = size_t(shCurrentPlayer);
    // The chips may fall short of the level, which is left unchanged, so the positions behind
    // still have to match the full amount.
    int32_t l = lChips == 0 ? GetCallChips() : lChips;
    lTotalPot += l;
    plChipsInPot[p] += l;
    pbAllIn[p] = true;
    ++pshCallsThisRound[p];
    ++pshTotalCalls[p];
    short next = NextPlayer();
    if (next < 0) return next;
    // With one active position left that owes nothing, the round ends even if it has not acted, as
    // nobody can answer a bet. If position 0 bet 100 and position 1 calls all-in with 60, 40 go
    // back to position 0. With two or more active, the next one must also have acted.
    if (plChipsInPot[size_t(next)] == lCurrentBetLevel) {
        if (ActivePlayersLeft() < 2) {
            EndBettingRound();
            ComputeRefund();
            return NOMOREBETTING;
        }
        if (pbActedThisRound[size_t(next)]) {
            EndBettingRound();
            return ENDOFROUND;
        }
    }
    return next;
}

short PokerPot::Raise(int32_t lRaiseChips) {
    return RaiseChips(lRaiseChips, false);
}

short PokerPot::RaiseAllIn(int32_t lRaiseChips) {
    return RaiseChips(lRaiseChips, true);
}

short PokerPot::RaiseChips(int32_t lRaiseChips, bool bAllIn) {
    if (!ActionPreconditions()) return ENDOFROUND;
    POKER_ASSERT(ActivePlayersLeft() >= 2, "ActivePlayersLeft() >= 2");
    POKER_ASSERT(lRaiseChips > 0, "lRaiseChips > 0");
    POKER_ASSERT(IsRaisePossible(), "IsRaisePossible()");
    const size_t p = size_t(shCurrentPlayer);
    Stamp(shCurrentPlayer);
    // A negative allowance stays as it is: it never reaches 0.
    if (shRaisesLeft > 0) --shRaisesLeft;
    // With the level at 30, a position that has put in 10 and raises by 20 pays 20 + 20 = 40, and
    // its total of 50 becomes the new level. As in Call, the amount is read before the chips
    // change.
    int32_t l = GetCallChips() + lRaiseChips;
    lTotalPot += l;
    plChipsInPot[p] += l;
    lCurrentBetLevel = plChipsInPot[p];
    pbActedThisRound[p] = true;
    // Another position can still act, so the walk finds it either way.
    if (bAllIn) pbAllIn[p] = true;
    short next = NextPlayer();
    POKER_ASSERT(next >= 0, "shReturn >= 0");
    return next;
}

// The folded chips stay in the pot and in the position's entry, where ComputeRefund still looks at
// them.
short PokerPot::Fold() {
    if (!ActionPreconditions()) return ENDOFROUND;
    pbFolded[size_t(shCurrentPlayer)] = true;
    short next = NextPlayer();
    if (next < 0) return next;
    // NextPlayer reports a lone survivor only when it finds nobody to pass the turn to. Here it
    // found the survivor itself, so the count is tested again. No refund is made, since the whole
    // pot goes to that player.
    if (TotalPlayersLeft() == 1) {
        EndBettingRound();
        return ONEPLAYERLEFT;
    }
    if (ActivePlayersLeft() < 2) {
        // The only active position left faces all-in opponents. If it has matched the level,
        // betting is over; if not, it still gets its turn to call or fold.
        if (plChipsInPot[size_t(next)] == lCurrentBetLevel) {
            EndBettingRound();
            ComputeRefund();
            return NOMOREBETTING;
        }
        return next;
    }
    if (HasActedAndMatched(next)) {
        EndBettingRound();
        return ENDOFROUND;
    }
    return next;
}

short PokerPot::PostBlind(int32_t lChips, bool bStillToAct) {
    // Remembered because Bet moves shCurrentPlayer on to the next position.
    const short p = shCurrentPlayer;
    short r = Bet(lChips);
    if (Valid(p)) {
        // Takes back the counts added by Stamp, so a forced bet is not reported as a bet of the
        // player's own. The stamp itself stays.
        --pshBetsOrRaisesThisRound[size_t(p)];
        --pshTotalBetsOrRaises[size_t(p)];
        if (bStillToAct) pbActedThisRound[size_t(p)] = false;
    }
    return r;
}

short PokerPot::PostBlindRaise(int32_t lChips, bool bStillToAct) {
    const short p = shCurrentPlayer;
    // The amount is what comes on top of the call, not the size of the blind. A raise taken from a
    // positive allowance is not given back: 4 allowed leaves 3.
    short r = Raise(lChips);
    if (Valid(p)) {
        --pshBetsOrRaisesThisRound[size_t(p)];
        --pshTotalBetsOrRaises[size_t(p)];
        // Position 0 posts 5 and position 1 raises by 5, making 10. Position 2 calls 10 and
        // position 0 adds 5; position 1 already matches, but its cleared flag gives it a turn. If
        // it checks, the walk meets position 2, acted and matched, and the round ends.
        if (bStillToAct) pbActedThisRound[size_t(p)] = false;
    }
    return r;
}

// Only marks the position and books no chips. ENDOFROUND here means that at least two positions
// can still bet, not that a round was closed.
short PokerPot::SetAllIn(short shAllInPlayer) {
    POKER_ASSERT(bInitialized, "bInitialized");
    bool ok =
        PokerChecksHold({POKER_ASSERT(shAllInPlayer >= 0, "shAllInPlayer >= 0"),
                         POKER_ASSERT(shAllInPlayer < shTotalPlayers, "shAllInPlayer < shTotalPlayers")});
    POKER_ASSERT(!bAnteRoundInProgress && !bBettingRoundInProgress && !bShowdownInProgress,
                 "!bAnteRoundInProgress && !bBettingRoundInProgress && !bShowdownInProgress");
    POKER_ASSERT(ActivePlayersLeft() >= 2, "ActivePlayersLeft() >= 2");
    if (!ok) return ENDOFROUND;
    POKER_ASSERT(!pbAllIn[size_t(shAllInPlayer)], "!pbAllIn[shAllInPlayer]");
    POKER_ASSERT(!pbFolded[size_t(shAllInPlayer)], "!pbFolded[shAllInPlayer]");
    pbAllIn[size_t(shAllInPlayer)] = true;
    if (ActivePlayersLeft() == 1) {
        ComputeRefund();
        return NOMOREBETTING;
    }
    return ENDOFROUND;
}

// Does the work of Fold without a turn to pass on: shCurrentPlayer stays where it is and nobody is
// asked to act.
short PokerPot::FoldBetweenRounds(short shFoldingPlayer) {
    POKER_ASSERT(bInitialized, "bInitialized");
    bool ok =
        PokerChecksHold({POKER_ASSERT(shFoldingPlayer >= 0, "shFoldingPlayer >= 0"),
                         POKER_ASSERT(shFoldingPlayer < shTotalPlayers, "shFoldingPlayer < shTotalPlayers")});
    POKER_ASSERT(!bAnteRoundInProgress && !bBettingRoundInProgress && !bShowdownInProgress,
                 "!bAnteRoundInProgress && !bBettingRoundInProgress && !bShowdownInProgress");
    if (!ok) return ENDOFROUND;
    POKER_ASSERT(!pbFolded[size_t(shFoldingPlayer)], "!pbFolded[shFoldingPlayer]");
    pbFolded[size_t(shFoldingPlayer)] = true;
    // Tested before the active count, because a single remaining player takes the whole pot and
    // needs no refund.
    if (TotalPlayersLeft() == 1) return ONEPLAYERLEFT;
    if (ActivePlayersLeft() < 2) {
        ComputeRefund();
        return NOMOREBETTING;
    }
    return ENDOFROUND;
}

void PokerPot::AddBonusChips(int32_t lBonusChips) {
    bool ok = POKER_ASSERT(bInitialized, "bInitialized");
    POKER_ASSERT(lBonusChips > 0, "lBonusChips>0L");
    POKER_ASSERT(!bAnteRoundInProgress && !bBettingRoundInProgress && !bShowdownInProgress,
                 "!bAnteRoundInProgress && !bBettingRoundInProgress && !bShowdownInProgress");
    POKER_ASSERT(ActivePlayersLeft() >= 2, "ActivePlayersLeft() >= 2");
    if (!ok) return;
    // The pot grows once, but each active position gets interest in the full amount, not a share.
    // A bonus of 30 with three active adds 30 to the pot and 30 to each interest. All-in positions
    // gain none, so they can fall behind those still betting.
    lTotalPot += lBonusChips;
    lTotalBonusChips += lBonusChips;
    for (short p = 0; p < shTotalPlayers; ++p)
        if (IsActive(p)) plBonusChipInterest[size_t(p)] += lBonusChips;
}

// Finds the two greatest contributions among the positions still in and cuts the top one down to
// the second, as nobody can match the rest. The chips leave lTotalPot here, so the caller only has
// to hand over lRefundChips. That figure is rebuilt on each call and holds the latest refund only.
void PokerPot::ComputeRefund() {
    POKER_ASSERT(bInitialized, "bInitialized");
    POKER_ASSERT(ActivePlayersLeft() <= 1, "ActivePlayersLeft() <= 1");
    lRefundChips = 0;
    short top = -1, second = -1;
    for (short p = 0; p < shTotalPlayers; ++p) {
        if (!IsIn(p)) continue;
        if (top < 0 || Greater(plChipsInPot[size_t(p)], plBonusChipInterest[size_t(p)],
                               plChipsInPot[size_t(top)], plBonusChipInterest[size_t(top)]))
            top = p;
    }
    if (top < 0) return;
    for (short p = 0; p < shTotalPlayers; ++p) {
        if (!IsIn(p) || p == top) continue;
        if (second < 0 || Greater(plChipsInPot[size_t(p)], plBonusChipInterest[size_t(p)],
                                  plChipsInPot[size_t(second)], plBonusChipInterest[size_t(second)]))
            second = p;
    }
    shRefundPlayer = top;
    // With a single position in there is no second amount to compare; it is recorded as the refund
    // player with 0 chips.
    if (second < 0) return;
    const size_t t = size_t(top), s = size_t(second);
    lRefundChips = plChipsInPot[t] - plChipsInPot[s];
    plChipsInPot[t] -= lRefundChips;
    lTotalPot -= lRefundChips;
    // Chips are compared before bonus interest, so the top position can have less interest than
    // the second. The difference is then negative and nothing is taken.
    int32_t lBonusExcess = plBonusChipInterest[t] - plBonusChipInterest[s];
    if (lBonusExcess > 0) {
        lTotalPot -= lBonusExcess;
        lTotalBonusChips -= lBonusExcess;
        plBonusChipInterest[t] -= lBonusExcess;
        lRefundChips += lBonusExcess;
    }
    // A folded position may have put in more than the reduced top. With 100 and 60 still in and 80
    // folded, the top gets 40 back and is cut to 60; the folded 80 is cut to 60 as well, and its
    // 20 also goes to the top. The refund is 60 and the pot falls from 240 to 180.
    for (short p = 0; p < shTotalPlayers; ++p) {
        if (!pbFolded[size_t(p)] || plChipsInPot[size_t(p)] <= plChipsInPot[t]) continue;
        int32_t lExcess = plChipsInPot[size_t(p)] - plChipsInPot[t];
        lRefundChips += lExcess;
        lTotalPot -= lExcess;
        plChipsInPot[size_t(p)] = plChipsInPot[t];
    }
}

// ---- queries --------------------------------------------------------------

bool PokerPot::IsCheckOrBetPossible() const {
    POKER_ASSERT(bInitialized, "bInitialized");
    return bBettingRoundInProgress && GetCallChips() == 0;
}

// Exact opposite of IsCheckOrBetPossible while a round is open: the amount to call decides which
// of the two holds.
bool PokerPot::IsCallPossible() const {
    POKER_ASSERT(bInitialized, "bInitialized");
    return bBettingRoundInProgress && GetCallChips() > 0;
}

// A raise needs something to call. A position already at the level adds chips through Bet, which
// does not use up the allowance. Testing for != 0 lets a negative allowance pass.
bool PokerPot::IsRaisePossible() const {
    POKER_ASSERT(bInitialized, "bInitialized");
    return bBettingRoundInProgress && GetCallChips() > 0 && shRaisesLeft != 0 && ActivePlayersLeft() >= 2;
}

int32_t PokerPot::GetCallChips() const {
    POKER_ASSERT(bBettingRoundInProgress, "bBettingRoundInProgress");
    if (!Valid(shCurrentPlayer)) return 0;
    // Both figures are totals for the hand: with the level at 50 and 20 put in, 30 are to be
    // called.
    return lCurrentBetLevel - plChipsInPot[size_t(shCurrentPlayer)];
}

int32_t PokerPot::GetTotalPot() const {
    POKER_ASSERT(bInitialized, "bInitialized");
    return lTotalPot;
}

int32_t PokerPot::GetChipsInPot(short shPlayer) const {
    if (!bInitialized || !bBettingRoundInProgress || !Valid(shPlayer)) return 0;
    return plChipsInPot[size_t(shPlayer)];
}

int32_t PokerPot::GetChipsPutIn(short shPlayer) const {
    return Valid(shPlayer) ? plChipsInPot[size_t(shPlayer)] : 0;
}

int32_t PokerPot::GetBonusChipInterest(short shPlayer) const {
    return Valid(shPlayer) ? plBonusChipInterest[size_t(shPlayer)] : 0;
}

bool PokerPot::IsFolded(short shPlayer) const {
    return Valid(shPlayer) && pbFolded[size_t(shPlayer)];
}

bool PokerPot::IsAllIn(short shPlayer) const {
    return Valid(shPlayer) && pbAllIn[size_t(shPlayer)];
}

namespace {

// Both bounds are in one list, so both are evaluated even if the first fails. The count getters
// return 0 when this is false.
bool CheckPlayer(short shPlayer, short shTotalPlayers) {
    return PokerChecksHold({POKER_ASSERT(shPlayer >= 0, "shPlayer >= 0"),
                            POKER_ASSERT(shPlayer < shTotalPlayers, "shPlayer < shTotalPlayers")});
}

} // namespace

// The per-round counts survive the end of the round until StartBettingRound clears them, but the
// check expects them to be read while it is open.
short PokerPot::GetBetsOrRaisesThisRound(short shPlayer) const {
    POKER_ASSERT(bBettingRoundInProgress, "bBettingRoundInProgress");
    return CheckPlayer(shPlayer, shTotalPlayers) ? pshBetsOrRaisesThisRound[size_t(shPlayer)] : 0;
}

short PokerPot::GetCallsThisRound(short shPlayer) const {
    POKER_ASSERT(bBettingRoundInProgress, "bBettingRoundInProgress");
    return CheckPlayer(shPlayer, shTotalPlayers) ? pshCallsThisRound[size_t(shPlayer)] : 0;
}

short PokerPot::GetChecksThisRound(short shPlayer) const {
    POKER_ASSERT(bBettingRoundInProgress, "bBettingRoundInProgress");
    return CheckPlayer(shPlayer, shTotalPlayers) ? pshChecksThisRound[size_t(shPlayer)] : 0;
}

// Runs over all rounds until ResetTotals or Initialize. Blinds posted through PostBlind and
// PostBlindRaise are not in it.
short PokerPot::GetTotalBetsOrRaises(short shPlayer) const {
    return CheckPlayer(shPlayer, shTotalPlayers) ? pshTotalBetsOrRaises[size_t(shPlayer)] : 0;
}

short PokerPot::GetTotalCalls(short shPlayer) const {
    return CheckPlayer(shPlayer, shTotalPlayers) ? pshTotalCalls[size_t(shPlayer)] : 0;
}

short PokerPot::GetTotalChecks(short shPlayer) const {
    return CheckPlayer(shPlayer, shTotalPlayers) ? pshTotalChecks[size_t(shPlayer)] : 0;
}

// Counts positions that can still bet, while TotalPlayersLeft also includes the all-in ones. With
// five positions, one folded and two all-in, this gives 2 and the other 4.
short PokerPot::ActivePlayersLeft() const {
    short n = 0;
    for (short p = 0; p < shTotalPlayers; ++p)
        n += IsActive(p);
    return n;
}

short PokerPot::TotalPlayersLeft() const {
    short n = 0;
    for (short p = 0; p < shTotalPlayers; ++p)
        n += IsIn(p);
    return n;
}

// Meant to be read after NOMOREBETTING. The amount includes any bonus excess and folded excess and
// is already out of GetTotalPot, so it must not be subtracted again.
int32_t PokerPot::GetRefundChips() const {
    POKER_ASSERT(ActivePlayersLeft() <= 1, "ActivePlayersLeft() <= 1");
    POKER_ASSERT(TotalPlayersLeft() > 1, "TotalPlayersLeft() > 1");
    return lRefundChips;
}

short PokerPot::GetRefundPlayer() const {
    POKER_ASSERT(ActivePlayersLeft() <= 1, "ActivePlayersLeft() <= 1");
    POKER_ASSERT(TotalPlayersLeft() > 1, "TotalPlayersLeft() > 1");
    return shRefundPlayer;
}

// Belongs after ONEPLAYERLEFT, when exactly one position has not folded; the first one found is
// then the only one.
short PokerPot::GetLastPlayerLeft() const {
    POKER_ASSERT(TotalPlayersLeft() == 1, "TotalPlayersLeft() == 1");
    POKER_ASSERT(!bBettingRoundInProgress, "!bBettingRoundInProgress");
    POKER_ASSERT(!bAnteRoundInProgress, "!bAnteRoundInProgress");
    for (short p = 0; p < shTotalPlayers; ++p)
        if (IsIn(p)) return p;
    POKER_ASSERT(false, "0");
    return -1;
}
