// The showdown of PokerPot: the levels from the top down, the order of
// showing, and the division of each level's slice.
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerPot.h"

namespace {

// Orders two levels by chips first and by bonus chips second, so 50 chips with no bonus beat 30
// chips with a bonus of 10. An equal pair is not greater, so a scan keeps the first one it found.
bool Greater(int32_t lChips, int32_t lBonus, int32_t lOtherChips, int32_t lOtherBonus) {
    return lChips > lOtherChips || (lChips == lOtherChips && lBonus > lOtherBonus);
}

} // namespace

// Holds for a position still in whose chips and bonus interest both equal the current level.
// NextShowdownLevel lowers those same numbers but not the current level, so the answer can change
// as soon as a slice has been cut.
bool PokerPot::IsEligible(short p) const {
    return IsIn(p) && plChipsInPot[size_t(p)] == lCurrentShowdownLevel &&
           plBonusChipInterest[size_t(p)] == lCurrentShowdownBonusLevel;
}

// Opens the highest level left among the positions still in. It can run again after a level is
// resolved, because the cut has brought the top positions down to the next one. With 100, 60 and
// 60 chips in, the first run finds 100 and the second 60.
bool PokerPot::StartShowdown() {
    POKER_ASSERT(bInitialized, "bInitialized");
    POKER_ASSERT(!bAnteRoundInProgress, "!bAnteRoundInProgress");
    POKER_ASSERT(!bBettingRoundInProgress, "!bBettingRoundInProgress");
    int32_t lChips = 0, lBonus = 0;
    for (short p = 0; p < shTotalPlayers; ++p)
        if (IsIn(p) && Greater(plChipsInPot[size_t(p)], plBonusChipInterest[size_t(p)], lChips, lBonus))
            lChips = plChipsInPot[size_t(p)], lBonus = plBonusChipInterest[size_t(p)];
    // Nothing is left to divide, so the pot closes itself and the cuts must have brought both
    // totals to zero. A position with no chips but some bonus interest still opens a level.
    if (lChips < 1 && lBonus < 1) {
        bInitialized = bShowdownInProgress = bHaveShowdownResult = false;
        POKER_ASSERT(lTotalPot == 0, "lTotalPot == 0L");
        POKER_ASSERT(lTotalBonusChips == 0, "lTotalBonusChips == 0L");
        return false;
    }
    lCurrentShowdownLevel = lChips;
    lCurrentShowdownBonusLevel = lBonus;
    bShowdownInProgress = true;
    bHaveShowdownResult = false;
    // Forgets the opener of the level before, so that GetShowdownPlayer chooses one from the
    // positions of this level.
    shFirstShowdownPlayer = -1;
    return true;
}

// Names the next position to show without moving on: the same one comes back until one of the two
// hand setters marks it as shown. ENDOFROUND means that nobody at this level has still to show,
// which both resolving methods check first.
short PokerPot::GetShowdownPlayer() {
    POKER_ASSERT(bInitialized, "bInitialized");
    POKER_ASSERT(bShowdownInProgress, "bShowdownInProgress");
    if (!bShowdownInProgress || shTotalPlayers < 1) return ENDOFROUND;
    if (shFirstShowdownPlayer < 0) {
        // Stamps start at the position numbers, so the greatest is the last
        // bettor or raiser, or else the highest position.
        for (short p = 0; p < shTotalPlayers; ++p)
            if (IsEligible(p) &&
                (shFirstShowdownPlayer < 0 ||
                 pshLastBetOrRaiseIndex[size_t(p)] > pshLastBetOrRaiseIndex[size_t(shFirstShowdownPlayer)]))
                shFirstShowdownPlayer = p;
        if (shFirstShowdownPlayer < 0) return ENDOFROUND;
    }
    // Hands shown at a higher level stay shown, so the opener of a lower level may be down
    // already. The search then goes once round the table: with four positions and opener 2 it
    // tries 3, 0 and 1.
    if (!pbInShowdownYet[size_t(shFirstShowdownPlayer)]) return shFirstShowdownPlayer;
    for (short p = short((shFirstShowdownPlayer + 1) % shTotalPlayers); p != shFirstShowdownPlayer;
         p = short((p + 1) % shTotalPlayers))
        if (IsEligible(p) && !pbInShowdownYet[size_t(p)]) return p;
    return ENDOFROUND;
}

// The checks shared by the two setters. The result is false only for a position out of range,
// which could not index the vectors; the results of the later checks are not used here.
bool PokerPot::CheckShowdownHand(short shShowdownPlayer, bool bBonusLevel) const {
    POKER_ASSERT(bInitialized, "bInitialized");
    POKER_ASSERT(bShowdownInProgress, "bShowdownInProgress");
    bool ok = PokerChecksHold(
        {POKER_ASSERT(shShowdownPlayer >= 0, "shShowdownPlayer >= 0"),
         POKER_ASSERT(shShowdownPlayer < shTotalPlayers, "shShowdownPlayer < shTotalPlayers")});
    if (!ok) return false;
    const size_t p = size_t(shShowdownPlayer);
    POKER_ASSERT(!pbFolded[p], "!pbFolded[shShowdownPlayer]");
    POKER_ASSERT(!pbInShowdownYet[p], "!pbInShowdownYet[shShowdownPlayer]");
    POKER_ASSERT(plChipsInPot[p] == lCurrentShowdownLevel,
                 "plChipsInPot[shShowdownPlayer] == lCurrentShowdownLevel");
    if (bBonusLevel)
        POKER_ASSERT(plBonusChipInterest[p] == lCurrentShowdownBonusLevel,
                     "plBonusChipInterest[shShowdownPlayer] == lCurrentShowdownBonusLevel");
    return true;
}

// Stores the one value for both directions, so ResolveShowdown finds it whether it is asked for
// the high or the low.
void PokerPot::SetShowdownHand(short shShowdownPlayer, PokerHandValue phv) {
    if (!CheckShowdownHand(shShowdownPlayer, true)) return;
    const size_t p = size_t(shShowdownPlayer);
    pbInShowdownYet[p] = true;
    pphvHigh[p] = pphvLow[p] = phv;
    pdeclShowdown[p] = CARDSSPEAK;
}

// Stores a separate value for each side, where a greater high and a smaller low are better. The
// declaration decides later which sides the hand may compete for.
void PokerPot::SetShowdownHighLowHands(short shShowdownPlayer, PokerHandValue phvHigh, PokerHandValue phvLow,
                                       int32_t declShowdown) {
    if (!CheckShowdownHand(shShowdownPlayer, false)) return;
    const size_t p = size_t(shShowdownPlayer);
    // An unknown declaration competes by the cards.
    if (!POKER_ASSERT(declShowdown >= CARDSSPEAK && declShowdown <= DECLAREHIGHLOW, "declShowdown"))
        declShowdown = CARDSSPEAK;
    pbInShowdownYet[p] = true;
    pphvHigh[p] = phvHigh;
    pphvLow[p] = phvLow;
    pdeclShowdown[p] = declShowdown;
}

// Cuts the current level off the pot and returns its chips. Suppose A has shown with 100, B is in
// with 60 and C folded with 30: the next level is 60, the slice is A's 40, and A goes on at 60.
// Once B has shown too, the next level is 0 and the slice is 60 + 60 + 30 = 150.
int32_t PokerPot::NextShowdownLevel() {
    int32_t lNextChips = 0, lNextBonus = 0;
    for (short p = 0; p < shTotalPlayers; ++p)
        if (IsIn(p) && !pbInShowdownYet[size_t(p)] &&
            Greater(plChipsInPot[size_t(p)], plBonusChipInterest[size_t(p)], lNextChips, lNextBonus))
            lNextChips = plChipsInPot[size_t(p)], lNextBonus = plBonusChipInterest[size_t(p)];
    // Bonus chips are counted once per level, not once per position.
    int32_t lSlice = lCurrentShowdownBonusLevel - lNextBonus;
    // The next position may have fewer chips but a greater bonus interest. A current bonus of 0
    // and a next one of 10 would give -10 and put chips back into the totals.
    if (lSlice < 0) lSlice = 0;
    lTotalPot -= lSlice;
    lTotalBonusChips -= lSlice;
    for (short p = 0; p < shTotalPlayers; ++p) {
        const size_t i = size_t(p);
        // The winnings of the level before are wiped here, so they must be read before the next
        // level is resolved, and new shares must be added after this call.
        if (pbInShowdownYet[i]) plShowdownChips[i] = plHighShowdownChips[i] = plLowShowdownChips[i] = 0;
        // Folded positions are cut too, since their chips above the next level belong to this
        // slice.
        if (plChipsInPot[i] > lNextChips) {
            int32_t lExcess = plChipsInPot[i] - lNextChips;
            lSlice += lExcess;
            lTotalPot -= lExcess;
            plChipsInPot[i] = lNextChips;
        }
        if (IsIn(p) && plBonusChipInterest[i] > lNextBonus) plBonusChipInterest[i] = lNextBonus;
    }
    return lSlice;
}

// An empty list gives -1, which is no index. Between equal stamps the earlier entry stays.
short PokerPot::GreatestStamp(const std::vector<short>& winners) const {
    short best = winners.empty() ? -1 : winners.front();
    for (short p : winners)
        if (pshLastBetOrRaiseIndex[size_t(p)] > pshLastBetOrRaiseIndex[size_t(best)]) best = p;
    return best;
}

// Pays whole shares and gives the remainder to the winner with the greatest stamp: 100 among three
// is 33 each, and that winner gets 34. An empty list must return early, or the division would be
// by zero.
void PokerPot::ShareAmong(const std::vector<short>& winners, int32_t lChips, std::vector<int32_t>& won) {
    if (winners.empty()) return;
    const int32_t n = int32_t(winners.size());
    for (short p : winners)
        won[size_t(p)] += lChips / n;
    won[size_t(GreatestStamp(winners))] += lChips % n;
}

// Settles one level in a single direction and returns the sole winner, SEVERALWINNERS for a tie,
// or ENDOFROUND if no shown hand can win. The amounts are then read through GetShowdownChips.
short PokerPot::ResolveShowdown(bool bHigh) {
    POKER_ASSERT(bInitialized, "bInitialized");
    POKER_ASSERT(bShowdownInProgress, "bShowdownInProgress");
    POKER_ASSERT(GetShowdownPlayer() == ENDOFROUND, "GetShowdownPlayer() == ENDOFROUND");
    bHighLowShowdownInProgress = false;
    const std::vector<PokerHandValue>& values = bHigh ? pphvHigh : pphvLow;
    short shFirstWinningIndex = -1, shNumberOfWinners = 0;
    PokerHandValue best;
    for (short p = 0; p < shTotalPlayers; ++p) {
        // True means that there is nothing to tell. A tie sets its winners back to false below, so
        // a sole winner gets no tie notification.
        pbTieNotificationYet[size_t(p)] = true;
        if (!IsEligible(p)) continue;
        const PokerHandValue& v = values[size_t(p)];
        if (shFirstWinningIndex < 0 || (bHigh ? v > best : v < best)) {
            best = v;
            shFirstWinningIndex = p;
            shNumberOfWinners = 1;
        } else if (v == best) {
            ++shNumberOfWinners;
        }
    }
    POKER_ASSERT(shFirstWinningIndex >= 0, "shFirstWinningIndex >= 0");
    POKER_ASSERT(shNumberOfWinners >= 0, "shNumberOfWinners >= 0");
    // The winners are the shown positions in with the best value; they are
    // named before the cut lowers anybody's chips.
    std::vector<short> winners;
    for (short p = 0; p < shTotalPlayers && shFirstWinningIndex >= 0; ++p)
        if (IsEligible(p) && pbInShowdownYet[size_t(p)] && values[size_t(p)] == best) winners.push_back(p);
    int32_t lSlice = NextShowdownLevel();
    bHaveShowdownResult = true;
    if (winners.empty()) return ENDOFROUND;
    if (winners.size() == 1) {
        plShowdownChips[size_t(winners[0])] = lSlice;
        return winners[0];
    }
    ShareAmong(winners, lSlice, plShowdownChips);
    for (short p : winners)
        pbTieNotificationYet[size_t(p)] = false;
    return SEVERALWINNERS;
}

int32_t PokerPot::GetShowdownChips(short shShowdownPlayer) const {
    POKER_ASSERT(bShowdownInProgress, "bShowdownInProgress");
    POKER_ASSERT(bHaveShowdownResult, "bHaveShowdownResult");
    POKER_ASSERT(!bHighLowShowdownInProgress, "!bHighLowShowdownInProgress");
    if (!Valid(shShowdownPlayer)) return 0;
    POKER_ASSERT(pbInShowdownYet[size_t(shShowdownPlayer)], "pbInShowdownYet[shShowdownPlayer]");
    return plShowdownChips[size_t(shShowdownPlayer)];
}

// Hands out the tied winners one by one in position order, marking each as told, and returns -1
// when none is left.
short PokerPot::GetNextTieNotification() {
    POKER_ASSERT(bShowdownInProgress, "bShowdownInProgress");
    POKER_ASSERT(bHaveShowdownResult, "bHaveShowdownResult");
    POKER_ASSERT(!bHighLowShowdownInProgress, "!bHighLowShowdownInProgress");
    for (short p = 0; p < shTotalPlayers; ++p)
        if (!pbTieNotificationYet[size_t(p)]) {
            pbTieNotificationYet[size_t(p)] = true;
            return p;
        }
    return -1;
}

// Settles one level split between high and low. It gathers the shown hands, drops failed two-way
// declarations, lists the winners of each side, and only then cuts the slice and divides it.
void PokerPot::ResolveHighLowShowdown(PokerHandValue phvQualifier) {
    POKER_ASSERT(bInitialized, "bInitialized");
    POKER_ASSERT(bShowdownInProgress, "bShowdownInProgress");
    POKER_ASSERT(GetShowdownPlayer() == ENDOFROUND, "GetShowdownPlayer() == ENDOFROUND");
    bHaveShowdownResult = true;
    pbHighWinner.assign(size_t(shTotalPlayers), false);
    pbLowWinner.assign(size_t(shTotalPlayers), false);

    std::vector<short> candidates;
    for (short p = 0; p < shTotalPlayers; ++p)
        if (IsEligible(p) && pbInShowdownYet[size_t(p)]) candidates.push_back(p);

    PokerHandValue bestHigh, bestLow;
    auto findBest = [&]() {
        // The low search starts at the qualifier, so a bestLow that still equals it means that no
        // hand got below it.
        bestHigh = LowestHighValue;
        bestLow = phvQualifier;
        for (short p : candidates) {
            const size_t i = size_t(p);
            if (pdeclShowdown[i] != DECLARELOW && pphvHigh[i] > bestHigh) bestHigh = pphvHigh[i];
            if (pdeclShowdown[i] != DECLAREHIGH && pphvLow[i] < bestLow) bestLow = pphvLow[i];
        }
    };
    findBest();
    size_t shHighLowDeclarers = 0;
    for (short p : candidates)
        shHighLowDeclarers += pdeclShowdown[size_t(p)] == DECLAREHIGHLOW;

    // Declaring both ways must win (or tie) both ways, or it wins nothing.
    if (shHighLowDeclarers > 0 && shHighLowDeclarers < candidates.size()) {
        for (short p : candidates) {
            const size_t i = size_t(p);
            if (pdeclShowdown[i] == DECLAREHIGHLOW && (pphvHigh[i] != bestHigh || pphvLow[i] != bestLow)) {
                pphvHigh[i] = LowestHighValue;
                pphvLow[i] = WorstValue;
            }
        }
        findBest();
    }

    // A low wins only strictly below the qualifier: the valuations give a hand
    // without a qualifying low the qualifier itself.
    const bool bLowQualifies = bestLow < phvQualifier;
    std::vector<short> highWinners, lowWinners;
    for (short p : candidates) {
        const size_t i = size_t(p);
        const int32_t d = pdeclShowdown[i];
        bool bHighBest = pphvHigh[i] == bestHigh, bLowBest = bLowQualifies && pphvLow[i] == bestLow;
        if (d == DECLAREHIGHLOW) {
            if (bHighBest && bLowBest) highWinners.push_back(p), lowWinners.push_back(p);
            continue;
        }
        if (d != DECLARELOW && bHighBest) highWinners.push_back(p);
        if (d != DECLAREHIGH && bLowBest) lowWinners.push_back(p);
    }
    // From here the high-low getters answer for this level, and the single-direction ones assert
    // that they are not used.
    bHighLowShowdownInProgress = true;
    if (highWinners.empty() && lowWinners.empty() && shHighLowDeclarers == candidates.size()) {
        // Everybody declared both ways and nobody made both: a plain split.
        for (short p : candidates) {
            if (pphvHigh[size_t(p)] == bestHigh) highWinners.push_back(p);
            if (bLowQualifies && pphvLow[size_t(p)] == bestLow) lowWinners.push_back(p);
        }
        POKER_ASSERT(!highWinners.empty(), "shHighWinners>0");
        POKER_ASSERT(!lowWinners.empty(), "shLowWinners>0");
    }
    if (highWinners.empty() && lowWinners.empty()) {
        // Nobody may win either side (no qualifying low and no high declarer):
        // the best high among all who showed takes the level, so no chip is lost.
        PokerHandValue best = LowestHighValue;
        for (short p : candidates)
            if (pphvHigh[size_t(p)] > best) best = pphvHigh[size_t(p)];
        for (short p : candidates)
            if (pphvHigh[size_t(p)] == best) highWinners.push_back(p);
    }

    int32_t lSlice = NextShowdownLevel();
    if (lowWinners.empty()) {
        ShareAmong(highWinners, lSlice, plHighShowdownChips);
    } else if (highWinners.empty()) {
        ShareAmong(lowWinners, lSlice, plLowShowdownChips);
    } else {
        const int32_t hw = int32_t(highWinners.size()), lw = int32_t(lowWinners.size());
        int32_t half = lSlice / 2;
        // Chips that do not divide go to the high side. For 101 chips, one high and three lows,
        // half is 50, each low gets 16, extra is 1 + 2 = 3 and the high gets 53: 48 + 53 = 101.
        int32_t extra = lSlice % 2 + half % lw;
        int32_t lowShare = half / lw;
        int32_t highPart = half + extra;
        for (short p : lowWinners)
            plLowShowdownChips[size_t(p)] += lowShare;
        // With several highs against one low, the odd chip goes to the low instead. Of 101 chips
        // the low gets 51, and two highs share 50.
        if (hw > 1 && lw == 1) {
            highPart = half;
            plLowShowdownChips[size_t(lowWinners[0])] += extra;
        }
        ShareAmong(highWinners, highPart, plHighShowdownChips);
    }
    for (short p : highWinners)
        pbHighWinner[size_t(p)] = true;
    for (short p : lowWinners)
        pbLowWinner[size_t(p)] = true;
}

// Reads the winner flags without clearing them, so it must come before GetNextHighLowWinner has
// used them up.
short PokerPot::GetHighLowWinner(bool bHigh) const {
    POKER_ASSERT(bHighLowShowdownInProgress, "bHighLowShowdownInProgress");
    const std::vector<bool>& flags = bHigh ? pbHighWinner : pbLowWinner;
    short shWinner = NOWINNER, shCount = 0;
    for (short p = 0; p < shTotalPlayers; ++p)
        if (IsIn(p) && pbInShowdownYet[size_t(p)] && flags[size_t(p)]) {
            if (shCount++ == 0) shWinner = p;
        }
    return shCount > 1 ? SEVERALWINNERS : shWinner;
}

// Clears each flag as it returns the position, so a side can be walked only once per level.
short PokerPot::GetNextHighLowWinner(bool bHigh) {
    POKER_ASSERT(bHighLowShowdownInProgress, "bHighLowShowdownInProgress");
    std::vector<bool>& flags = bHigh ? pbHighWinner : pbLowWinner;
    for (short p = 0; p < shTotalPlayers; ++p)
        if (IsIn(p) && pbInShowdownYet[size_t(p)] && flags[size_t(p)]) {
            flags[size_t(p)] = false;
            return p;
        }
    return ENDOFROUND;
}

// The amounts outlast the winner flags: they stay until the next cut wipes them.
int32_t PokerPot::GetHighLowShowdownChips(short shShowdownPlayer, bool bHigh) const {
    POKER_ASSERT(bHighLowShowdownInProgress, "bHighLowShowdownInProgress");
    if (!Valid(shShowdownPlayer)) return 0;
    POKER_ASSERT(pbInShowdownYet[size_t(shShowdownPlayer)], "pbInShowdownYet[shShowdownPlayer]");
    return bHigh ? plHighShowdownChips[size_t(shShowdownPlayer)]
                 : plLowShowdownChips[size_t(shShowdownPlayer)];
}
