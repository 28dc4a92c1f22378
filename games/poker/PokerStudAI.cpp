/*
 * Picks betting actions in the stud games by counting hand outcomes over the unseen cards and
 * mixing in random noise. ChooseStudAction sends a decision to the seven-card, split-pot,
 * five-card or random chooser and hands the result to FinishDecision. The three counting choosers
 * evaluate in full on a seat's first turn of a street and refresh the win estimate on later turns.
 * Results are kept by seat in pokerGame->aiState.stud, above all shBettingIntent, which carries a
 * plan from turn to turn. The helpers read currentPokerPlayer, so SetCurrent has to run before
 * them.
 */
#include "games/poker/PokerStudAI.h"

#include "games/poker/PokerAIDispatch.h"
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerHand.h"
#include "games/poker/PokerHoldemAI.h"
#include "shell/ShellUtilities.h"

namespace {

// Results run from 0 to n - 1, as ChooseRandomPass shows by indexing seven-element arrays with
// R(7), so R(100) < p reads as a p percent chance. Some callers pass 0, for instance when a board
// scare is 0.
int R(int n) {
    return RandomNumber(n);
}

// A decision's per-hand noises: the hand's, base + `draws` draws of R(21)
// hundredths, then each opponent's, 25 + three draws of R(51) hundredths.
void DrawStudNoises(PokerStudAIState& st, int seat, int opponents, int base, int draws) {
    // Base 60 with four draws gives 60 to 140, a factor from 0.60 to 1.40 centred on 1. Base 70
    // with three draws keeps the centre but narrows the factor to 0.70 to 1.30.
    int sum = base;
    for (int i = 0; i < draws; ++i)
        sum += R(21);
    st.dHandNoise[seat] = sum * 0.01;
    for (int j = 0; j < opponents && j < POKER_AI_SEATS; ++j) {
        // Three draws of 0 to 50 on top of 25 give 0.25 to 1.75, again centred on 1. The factor
        // scales the opponent's estimated rate before the win estimates compare it with the base
        // share.
        int o = 25;
        for (int i = 0; i < 3; ++i)
            o += R(51);
        st.dOpponentNoise[seat][j] = o * 0.01;
    }
}

// Cur() returns the pointer stored here, so a chooser has to call this before any helper that
// reads the player's settings. Skipping it would leave the helpers with the seat that decided
// last.
PokerPlayer* SetCurrent(int seat) {
    PokerPlayer* p = pokerGame->GetPlayer(seat);
    pokerGame->aiState.currentPokerPlayer = p;
    return p;
}

} // namespace

// Ignores the cards and plays by fixed odds. With nothing to call it bets 1 time in 7. Facing a
// bet that may be raised, it raises 2 times in 14, folds 3 in 14 and calls 9 in 14.
int32_t ChooseRandomStudAction(int32_t street, int32_t playersDealt, int32_t playersLeft) {
    (void)street, (void)playersDealt, (void)playersLeft;
    PokerPlayer* me = SetCurrent(pokerGame->GetCurrentPlayer());
    PokerPot& pot = pokerGame->thePot;
    if (pot.IsCheckOrBetPossible()) {
        if (R(7) == 0) {
            // Gives a level from 1 to 3, the scale on which the counting choosers set their
            // betting levels.
            me->SetLimitBetOrRaiseAggressiveness(int16_t(R(3) + 1));
            return POKER_ACTION_BET;
        }
        return POKER_ACTION_CHECK;
    }
    // When raising is barred the seat falls through to the fold draw, so it then folds 1 time in 4
    // and calls otherwise.
    if (R(7) == 0 && pot.IsRaisePossible()) {
        me->SetLimitBetOrRaiseAggressiveness(int16_t(R(3) + 1));
        return POKER_ACTION_RAISE;
    }
    if (R(4) == 0) return POKER_ACTION_FOLD;
    me->SetLimitBetOrRaiseAggressiveness(int16_t(R(3) + 1));
    return POKER_ACTION_CALL;
}

void ChooseCardsToPassForSeat(int32_t seat, int32_t nIndices[3]) {
    PokerPlayer* me = SetCurrent(seat);
    // Both hands are needed as arguments and dropped on return; the caller's result is the index
    // array.
    PokerHand passed, kept;
    me->GetPokerHand().ChooseCardsToPass(nIndices, passed, kept);
}

// Splits seven cards into two drops and five kept cards in random order. On return shOrder holds
// -1 for a dropped card and 0 to 4, each used once, for the kept ones.
void ChooseRandomPass(int32_t seat, bool bDrop[7], int16_t shOrder[7]) {
    SetCurrent(seat);
    for (int i = 0; i < 7; ++i)
        bDrop[i] = false;
    bDrop[R(7)] = true;
    // Redraws until it hits an index not yet dropped, so the second drop differs from the first
    // and exactly two flags end up set.
    for (;;) {
        const int i = R(7);
        if (!bDrop[i]) {
            bDrop[i] = true;
            break;
        }
    }
    // -2 marks a kept card without a place. With drops at 1 and 4 the array starts as -2, -1, -2,
    // -2, -1, -2, -2.
    for (int i = 0; i < 7; ++i)
        shOrder[i] = int16_t(bDrop[i] ? -1 : -2);
    // Five places meet five slots marked -2, so a free slot exists for each k and the inner loop
    // can end. Places and drops have to add up to seven; a sixth place would find no slot and loop
    // forever.
    for (int16_t k = 0; k < 5; ++k) {
        for (;;) {
            const int i = R(7);
            if (shOrder[i] == -2) {
                shOrder[i] = k;
                break;
            }
        }
    }
}

bool RandomYesNo(int32_t seat) {
    SetCurrent(seat);
    return R(2) == 0;
}

// ---- seven-card stud played high -------------------------------------------------

namespace {

PokerStudAIState& St() {
    return pokerGame->aiState.stud;
}
PokerPlayer* Cur() {
    return pokerGame->aiState.currentPokerPlayer;
}
PokerPot& Pot() {
    return pokerGame->thePot;
}
bool NothingToCall() {
    return Pot().IsCheckOrBetPossible();
}
bool Wild() {
    return pokerGame->GetWildCardRules() == PokerGame::WILD_THREES_AND_NINES;
}
int Seat() {
    return pokerGame->GetCurrentPlayer();
}

// Own cards and up cards both have to come in the form Wild() selects, because UnseenBag removes
// them from a deck converted in the same way.
PokerHand OwnHand(PokerPlayer* p) {
    return Wild() ? p->GetPokerHandThreesNinesWild() : p->GetPokerHand();
}
PokerHand UpCards(PokerPlayer* p) {
    return Wild() ? p->GetLogicalStudHandShowingThreesNinesWild() : p->GetLogicalStudHandShowing();
}
// An empty hand has nothing to evaluate and gets LowestHighValue. The board scare functions test
// Size() themselves and take NoPair as the category in that case.
PokerHandValue High(const PokerHand& h) {
    PokerHandValue v;
    if (h.Size() == 0) return LowestHighValue;
    h.Evaluate(v, true, true, true, true, false, false, false);
    return v;
}
int StrengthOf(const PokerHandValue& v) {
    return v.GetStrength().ucValue;
}

// The ACTIVE players at the other seats, in seat order.
template <class F> void ForEachOpponent(F f) {
    // f cannot end the walk, so callbacks that want to stop set a flag and return at once for
    // later seats. With no ACTIVE opponent f does not run, and a flag that starts as true stays
    // true.
    const int me = Seat();
    const int n = pokerGame->GetNumberOfPlayersAtTable();
    for (int s = 0; s < n; ++s) {
        if (s == me) continue;
        PokerPlayer* p = pokerGame->GetPlayer(s);
        if (p && p->GetPlayerStatus() == PokerPlayer::ACTIVE) f(s, p);
    }
}

// The cards the seat has not seen: its own and every up card out of the deck.
PokerCardBag UnseenBag(PokerPlayer* me, const PokerHand& own) {
    PokerCardBag bag;
    bag.SetFullDeck();
    // Eight natural cards leave and eight wild cards enter, so the bag still holds 52. Without the
    // swap it would have no wild card to take out for a hand whose threes and nines have become
    // WildRank.
    if (Wild()) {
        for (uint8_t suit : {0x10, 0x20, 0x30, 0x40}) {
            bag.RemoveCard(PokerCard(ThreeRank, PokerSuit{suit}));
            bag.RemoveCard(PokerCard(NineRank, PokerSuit{suit}));
        }
        for (int i = 0; i < 8; ++i)
            bag.AddCard(PokerCard(WildRank, WildSuit));
    }
    bag.RemoveHand(own);
    const int n = pokerGame->GetNumberOfPlayersAtTable();
    for (int s = 0; s < n; ++s) {
        PokerPlayer* p = pokerGame->GetPlayer(s);
        // Up cards of seats that are dealt in but not ACTIVE come out too, since they have been
        // seen. The seat's own cards have already gone with own.
        if (!p || p == me || p->GetPlayerStatus() == PokerPlayer::NOTPLAYING) continue;
        bag.RemoveHand(UpCards(p));
    }
    return bag;
}

// Random-hand category frequencies by street group (3; 4; 5-7), in the
// completion buckets' order; the counts are over all 5-, 6- and 7-card hands.
constexpr double kPriorCounts[3][10] = {
    {0, 40, 624, 3744, 5108, 10200, 54912, 123552, 1098240, 1302540},
    {0, 1844, 14664, 165984, 205792, 361620, 732160, 2532816, 9730740, 6612900},
    {0, 41584, 224848, 3473184, 4047644, 6180020, 6461620, 31433400, 58627800, 23294460},
};
// Each total is the sum of its row above, so the divided shares add up to 1. Bucket 1 of the first
// row is 40 / 2598960, about 0.0000154.
constexpr double kPriorTotals[3] = {2598960.0, 20358520.0, 133784560.0};
// These are shares already and are used undivided. Bucket 0, empty in the natural table, has a
// share in each row here.
constexpr double kWildPriors[3][10] = {
    {0.00313664, 0.00441100, 0.0502324, 0.00711054, 0.0102318, 0.0343984, 0.243143, 0.0274264, 0.439376,
     0.180534},
    {0.0133666, 0.0194549, 0.0980623, 0.0327214, 0.0380480, 0.0992359, 0.239223, 0.0577704, 0.313260,
     0.0888571},
    {0.0365841, 0.0458846, 0.150805, 0.0822714, 0.0756060, 0.141662, 0.174137, 0.0865068, 0.171695,
     0.0348471},
};

// Gives the part of the random three-of-a-kind hands that still counts against the seat: the
// higher its strength, the fewer rank above it. Strength 14 leaves none, 8 leaves 0.7 and anything
// below 7 leaves 0.9.
double TripsStrengthFactor(int strength) {
    switch (strength) {
    case 14:
        return 0;
    case 13:
        return 0.2;
    case 12:
        return 0.3;
    case 11:
        return 0.4;
    case 10:
        return 0.5;
    case 9:
        return 0.6;
    case 8:
        return 0.7;
    case 7:
        return 0.8;
    default:
        return 0.9;
    }
}

// One card's rank among the up cards counts as wild in the wild form.
bool HoldsWild(const PokerHand& h) {
    return h.ContainsCard(PokerCard(WildRank, WildSuit));
}

// The passive way out when a plan leads to no bet or raise. Intents 11 to 13 rest on more than the
// raw win chance, so facing a bet they fold instead of paying. intent refers to the stored
// shBettingIntent: 1 makes the next turn on this street weigh the pot odds again, any other value
// lets the plan stand.
int32_t Fallback(int16_t& intent) {
    if (!NothingToCall() && intent >= 11 && intent <= 13) return POKER_ACTION_FOLD;
    if (R(100) < Cur()->GetStudPassiveIntentChance()) intent = 1;
    return NothingToCall() ? POKER_ACTION_CHECK : POKER_ACTION_CALL;
}

// Turns an intent into an action. Intents 3 to 5 and 11 to 13 map to levels 1 to 3, and the rest
// go to Fallback. A plan with a level has to pass the third-street test and the raise-chance draw;
// then its level is set and the intent may be weakened for later turns.
int32_t LevelPlay(int32_t street, int16_t& intent) {
    PokerPlayer* me = Cur();
    const int seat = Seat();
    const int16_t n =
        pokerGame->GetLimitType() == PokerGame::SPREAD_LIMIT ? 0 : me->GetStudThirdStreetIntentOdds();
    const int16_t L = intent == 5 || intent == 13   ? 3
                      : intent == 4 || intent == 12 ? 2
                      : intent == 3 || intent == 11 ? 1
                                                    : 0;
    if (L == 0) return Fallback(intent);
    if (street == 3 && !PassThirdStreetIntentTest(n)) return Fallback(intent);
    const bool bValue = intent >= 3 && intent <= 5;
    const int bonus = bValue ? me->GetTournamentRaiseBonusWhenIntended(street == 7, pokerGame->GetVariant())
                             : me->GetTournamentRaiseBonus();
    const int s = R(10);
    // Board scare and bonus shorten the range, which makes a result below the raise chance
    // likelier. With scare 5, s = 4 and no bonus the draw is R(80), so a raise chance of 60 passes
    // 60 times in 80 instead of 60 in 100.
    const int t = R(100 - St().shBoardScare[seat] * s - bonus);
    if (t >= ComputeSevenStudRaiseChance(street, L)) return Fallback(intent);
    // Plans 11 to 13 aim at making others fold, which a call cannot do, so they give up here when
    // the pot is bet and raising is barred.
    if (!NothingToCall() && !Pot().IsRaisePossible() && intent >= 11 && intent <= 13)
        return POKER_ACTION_FOLD;
    me->SetLimitBetOrRaiseAggressiveness(L);
    // The level for this turn is already set, so the changes below act on later turns and on the
    // fold tests at the end. With drop at 30 a level 3 plan weakens 30 times in 100; of those, 15
    // in 100 go to intent 3 and the rest to 4. The passive draw is made just when no drop
    // happened.
    const int drop = me->GetStudIntentDropChance(), passive = me->GetStudPassiveIntentChance();
    if (L == 3) {
        if (R(100) < drop)
            intent = R(100) < drop / 2 ? 3 : 4;
        else if (R(100) < passive)
            intent = 1;
    } else if (L == 2) {
        // An intent of 12 that drops to 2 or 3 is no longer caught by the fold tests below, so it
        // calls if no raise follows.
        if (R(100) < drop)
            intent = R(100) < drop / 2 ? 2 : 3;
        else if (R(100) < passive)
            intent = 1;
    } else {
        // Intent 2 has no level, so the next turn goes straight to Fallback.
        if (R(100) < drop)
            intent = 2;
        else if (R(100) < passive)
            intent = 1;
    }
    if (NothingToCall()) return POKER_ACTION_BET;
    if (Pot().IsRaisePossible()) {
        // An approved raise can still turn into a call, less often as the hand goes on. Without
        // wild cards the raise survives 2 times in 5 on third street, 1 in 2 on fourth, 2 in 3 on
        // fifth and 3 in 4 later. With wild cards it is 2 in 3 on any street.
        bool bRaise;
        if (Wild())
            bRaise = R(3) != 0;
        else if (street >= 6)
            bRaise = R(4) != 0;
        else if (street == 5)
            bRaise = R(3) != 0;
        else if (street == 4)
            bRaise = R(2) != 0;
        else
            bRaise = R(5) < 2;
        if (bRaise) return POKER_ACTION_RAISE;
    }
    // Plans 12 and 11 get here when the raise draw has failed, and they fold. Plan 13 goes on to
    // call.
    if (L == 2 && intent == 12) return POKER_ACTION_FOLD;
    if (L == 1 && intent == 11) return POKER_ACTION_FOLD;
    return POKER_ACTION_CALL;
}

// The work for a seat's first turn on a street. Its order matters: the outcome counts and, on
// third street, the noises have to be stored before EstimateSevenStudWinChance reads them, and the
// intent is reset to 1 before the strong-hand tests may replace it.
void FullEvaluation(int32_t street, int32_t playersDealt, int32_t playersLeft) {
    const int seat = Seat();
    PokerStudAIState& st = St();
    PokerPlayer* me = Cur();
    int B = 0;
    ForEachOpponent([&](int, PokerPlayer* p) { B += Pot().GetTotalBetsOrRaises(short(p->GetPotIndex())); });
    const int range = me->GetStudCheckBiasRange();
    const int x = R(range), y = R(range);
    // With a range of 10, x = 7, y = 2, three bets seen and a penalty draw of 1 the bias is 7 - 2
    // - 3 = 2. One penalty draw is multiplied by the whole bet count, so heavy betting by the
    // others can pull the bias far down. ChooseSevenStudBetIntent adds its own terms to it.
    st.shCheckBias[seat] = int16_t(x - y - B * R(me->GetStudCheckBiasPenalty() + 1));
    const PokerHand own = OwnHand(me);
    const PokerCardBag bag = UnseenBag(me, own);
    short completions[10] = {};
    own.CountCompletionCategories(bag, completions);
    // The bucket is the first index and the seat the second, whereas the opponent tables below
    // start with the deciding seat.
    for (int k = 0; k < 10; ++k)
        st.shCompletionCount[k][seat] = completions[k];
    const short hole = street == 7 ? 3 : 2;
    const int n = pokerGame->GetNumberOfPlayersAtTable();
    for (int s = 0; s < n && s < POKER_AI_SEATS; ++s) {
        PokerPlayer* p = pokerGame->GetPlayer(s);
        int32_t out[3] = {};
        // For its own seat the code asks how the hand looks from outside. The seat's cards go back
        // into the bag and its up cards come out, so the real hand is counted against holdings
        // that fit its own board.
        if (s == seat) {
            const PokerHand up = UpCards(me);
            PokerCardBag own2 = bag;
            own2.AddHand(own);
            own2.RemoveHand(up);
            own.CountStudOpponentHands(own2, up, hole, out);
            st.lOpponentBetter[seat][s] = out[0], st.lOpponentTied[seat][s] = out[1];
            st.lOpponentWorse[seat][s] = out[2];
            const int32_t total = out[0] + out[1] + out[2];
            // The share of worse holdings becomes the chance of slow play: 80 worse out of 100
            // gives 80 percent. With no outcomes the chance is 0 and the division is skipped.
            st.bSlowPlay[seat] = R(100) < (total > 0 ? int(100.0 * out[2] / total) : 0);
            st.shBoardScare[seat] = ComputeBoardScare(up, street, Wild(), st.shBoardScare[seat]);
        } else if (p && p->GetPlayerStatus() == PokerPlayer::ACTIVE) {
            own.CountStudOpponentHands(bag, UpCards(p), hole, out);
            st.lOpponentBetter[seat][s] = out[0], st.lOpponentTied[seat][s] = out[1];
            st.lOpponentWorse[seat][s] = out[2];
        }
    }
    // Marks the street as evaluated, so later turns on it reuse the counts stored above.
    st.shDecisionStreet[seat] = int16_t(street);
    st.shDecisionPlayersLeft[seat] = int16_t(playersLeft);
    // Drawn on third street and kept, so later streets multiply by the same values and the seat's
    // leaning lasts through the hand.
    if (street == 3) {
        DrawStudNoises(st, seat, n, 60, 4);
    }
    st.dWinChance[seat] = EstimateSevenStudWinChance(street, playersDealt);
    // The plan codes here: 1 is open and goes to the pot odds, 2 calls or checks along, 3 to 5 are
    // levels 1 to 3 from the win chance, 11 to 13 the same levels from the chance with bias added,
    // 10 is nearly sure and 6 is beaten by no counted holding.
    int16_t& intent = st.shBettingIntent[seat];
    intent = 1;
    if (street >= 5) {
        // An opponent blocks plan 10 when fewer than 99 percent of its outcomes are worse than the
        // seat's hand, or 99.5 with wild cards; 985 of 1000 is too few. An opponent without
        // outcomes does not block it, and with no opponent at all the plan is 10.
        const double sure = Wild() ? 0.995 : 0.99;
        bool bAll = true;
        ForEachOpponent([&](int s, PokerPlayer*) {
            const double t =
                double(st.lOpponentBetter[seat][s]) + st.lOpponentTied[seat][s] + st.lOpponentWorse[seat][s];
            if (t > 0 && st.lOpponentWorse[seat][s] / t < sure) bAll = false;
        });
        if (bAll) intent = 10;
    }
    // Runs after the test above, so 6 replaces 10. Ties do not stand in its way, since just the
    // better outcomes are tested.
    if (street == 7) {
        bool bNone = true;
        ForEachOpponent([&](int s, PokerPlayer*) { bNone = bNone && st.lOpponentBetter[seat][s] == 0; });
        if (bNone) intent = 6;
    }
}

} // namespace

// Scores from 0 to 10 how strong the up cards look to the others. The first rule that matches
// decides, so the order of the tests is part of the table. A high score later shortens the raise
// draw and can halve the bet thresholds, which lets the seat bet more freely behind a strong
// board.
int16_t ComputeBoardScare(const PokerHand& up, int32_t street, bool bWild, int16_t previous) {
    const PokerHandValue v = High(up);
    const PokerCategory cat = up.Size() ? v.GetCategory() : NoPair;
    const int strength = StrengthOf(v);
    if (!bWild) {
        switch (street) {
        case 3:
            return int16_t(strength == 14 ? 4 : strength == 13 ? 1 : 0);
        case 4:
            if (!(cat == NoPair)) return int16_t(strength >= 11 ? 10 : strength >= 7 ? 7 : 5);
            return 0;
        case 5:
            if (cat == ThreeOfAKind) return 10;
            if (cat == OnePair) return int16_t(strength >= 13 ? 10 : strength >= 10 ? 7 : 4);
            if (up.GetMostOfOneSuit() >= 3) return 7;
            return int16_t(up.GetStraightGaps() == 0 ? 5 : 0);
        // Serves streets 6 and 7. A pair below strength 10 keeps the previous score: a pair of 8
        // that scored 4 on fifth street stays at 4.
        default:
            if (!(cat < TwoPair)) return 10;
            if (cat == OnePair) return int16_t(strength >= 13 ? 5 : strength >= 10 ? 2 : previous);
            if (up.GetStraightGaps() == 0) return 10;
            if (up.GetStraightGaps() == 1) return 5;
            if (up.GetMostOfOneSuit() >= 4) return 10;
            return int16_t(up.GetMostOfOneSuit() >= 3 ? 4 : 0);
        }
    }
    // Wild cards make strong hands common, so the bar is higher: on streets 6 and 7 two pair
    // scores 0 here but 10 in the natural table.
    switch (street) {
    case 3:
        return int16_t(HoldsWild(up) ? 10 : 0);
    case 4:
        if (!(cat == NoPair)) return int16_t(HoldsWild(up) ? (strength == 14 ? 10 : 5) : 3);
        return 0;
    case 5:
        if (!(cat < ThreeOfAKind)) return int16_t(strength == 14 ? 10 : 8);
        return int16_t(cat == NoPair ? 0 : 3);
    default:
        if (!(cat < FourOfAKind)) return 10;
        if (!(cat < ThreeOfAKind)) return int16_t(strength == 14 ? 10 : 6);
        return 0;
    }
}

// Needs exactly one check this round from each ACTIVE opponent; with no opponents it is true. The
// callers use it to leave out the trapping check once the others have already declined to bet.
bool AllOthersCheckedOnce() {
    bool bAll = true;
    ForEachOpponent([&](int, PokerPlayer* p) {
        if (bAll && Pot().GetChecksThisRound(short(p->GetPotIndex())) != 1) bAll = false;
    });
    return bAll;
}

// Usually passes 1 time in n. Variant 3 with skill 2 or 3 accepts both 0 and 1, so with n = 8 it
// passes 2 times in 8 instead of 1. A null current player counts as skill 0.
bool PassThirdStreetIntentTest(int16_t n) {
    const int skill = Cur() ? Cur()->GetTournamentSkill() : 0;
    if (pokerGame->GetVariant() == 3 && (skill == 2 || skill == 3)) return R(n) <= 1;
    return R(n) == 0;
}

// On street 7 with nothing to call the chance moves halfway to 100, so 60 becomes 80. With wild
// cards, facing a bet before fifth street halves it, so 60 becomes 30.
int16_t ComputeSevenStudRaiseChance(int32_t street, int16_t shMagnitude) {
    const int c = Cur()->GetStudRaiseChance(shMagnitude);
    if (street == 7 && NothingToCall()) return int16_t(c + (100 - c) / 2);
    if (Wild() && street < 5 && !NothingToCall()) return int16_t(c / 2);
    return int16_t(c);
}

// Starts at 1 and multiplies in a factor for each ACTIVE opponent: 1 plus the hope of improving,
// less the weighted share of outcomes that beat or tie the seat. It reads the counts and noises
// stored by the evaluation. The result is a score rather than a strict probability, since
// improvement and hand noise can lift it above 1, up to the cap of 100.
double EstimateSevenStudWinChance(int32_t street, int32_t playersDealt) {
    const int seat = Seat();
    PokerStudAIState& st = St();
    PokerPlayer* me = Cur();
    const bool bWild = Wild();
    const double base = me->GetStudBaseWinShare() / playersDealt;
    const PokerHandValue present = High(OwnHand(me));
    const double sf = bWild ? 0 : TripsStrengthFactor(StrengthOf(present));
    const int row = street <= 3 ? 0 : street == 4 ? 1 : 2;
    double p[10], c[10];
    for (int k = 0; k < 10; ++k) {
        p[k] = bWild ? kWildPriors[row][k] : kPriorCounts[row][k] / kPriorTotals[row];
        // Bucket 0 is the strongest, so c[k] is the share of random hands in bucket k or better,
        // and 1 - c[k - 1] the share that holds no stronger category than k.
        c[k] = p[k] + (k > 0 ? c[k - 1] : 0);
    }
    // A hand that is already three of a kind gains nothing by completing bucket 6, so that term is
    // switched off for it.
    const double tf = bWild || present.GetCategory() == ThreeOfAKind ? 0 : 1;
    double n[10], N = 0;
    for (int k = 0; k < 10; ++k)
        N += n[k] = st.shCompletionCount[k][seat];
    double E = 0;
    // Each completion count is weighted by the share of random hands it would hold up against,
    // then the sum is averaged over N. A straight or better gets no such credit. In bucket 6, sf *
    // p[6] also takes off the equal-category hands that rank higher.
    if (N > 0 && present.GetCategory() < Straight) {
        if (bWild)
            E = (n[0] + n[1] * (1 - c[0])) / N;
        else
            E = (n[0] + n[1] * (1 - c[0]) + n[2] * (1 - c[1]) + n[3] * (1 - c[2]) + n[4] * (1 - c[3]) +
                 n[5] * (1 - c[4]) + n[6] * (1 - sf * p[6] - c[5]) * tf) /
                N;
    }
    double w = 1.0;
    ForEachOpponent([&](int j, PokerPlayer* o) {
        const double rate = me->EstimateStudOpponentUncontestedRate(int16_t(j), int16_t(playersDealt));
        double weight = 1;
        // An opponent whose noisy rate exceeds the base share keeps weight 1, so its betting is
        // ignored. For the others each bet or call adds to the weight and makes the losing
        // outcomes count for more.
        if (!(rate * st.dOpponentNoise[seat][j] > base)) {
            const short idx = short(o->GetPotIndex());
            const int cb = Pot().GetBetsOrRaisesThisRound(idx), cc = Pot().GetCallsThisRound(idx);
            // The totals include the current round. Taking it out leaves the earlier rounds, which
            // have weights of their own, and the asserts guard that relation.
            const int ob = Pot().GetTotalBetsOrRaises(idx) - cb, oc = Pot().GetTotalCalls(idx) - cc;
            POKER_ASSERT(cb >= 0, "shCurrentBets >= 0");
            POKER_ASSERT(cc >= 0, "shCurrentCalls >= 0");
            POKER_ASSERT(ob >= 0, "shOldBets >= 0");
            POKER_ASSERT(oc >= 0, "shOldCalls >= 0");
            // With wild cards each bet or call adds a quarter of its usual weight.
            const double d = bWild ? 4 : 1;
            weight = 1 + ob * me->GetStudOldBetsWeight() / d + oc * me->GetStudOldCallsWeight() / d +
                     cb * me->GetStudCurrentBetsWeight() / d + cc * me->GetStudCurrentCallsWeight() / d;
        }
        const double b = st.lOpponentBetter[seat][j], t = st.lOpponentTied[seat][j],
                     wo = st.lOpponentWorse[seat][j];
        const double total = b + t + wo;
        const double ahead = total > 0 ? b / total : 0, tied = total > 0 ? t / total : 0;
        // With E = 0.05, weight 1.4, ahead 0.3 and tied 0.1 the factor is 1.05 - 0.42 - 0.035 =
        // 0.595. A tie costs a quarter of a loss.
        w *= 1 + E - ahead * weight - tied * weight * 0.25;
        // A heavy weight can push the factor below 0. Without the clamp a second negative factor
        // would turn the product positive again.
        if (w < 0) w = 0;
    });
    w *= st.dHandNoise[seat];
    if (w > 100) w = 100;
    return w;
}

// Compares the stored win chance with three thresholds and stores an intent on success. Intents 5,
// 4 and 3 come from the chance itself, 13, 12 and 11 from the chance with bias added. On false the
// old intent stays, and the caller checks or calls.
bool ChooseSevenStudBetIntent(int32_t street, int32_t playersLeft) {
    const int seat = Seat();
    PokerStudAIState& st = St();
    PokerPlayer* me = Cur();
    int checks = 0;
    bool bStopped = false;
    ForEachOpponent([&](int, PokerPlayer* p) {
        if (bStopped) return;
        const short idx = short(p->GetPotIndex());
        checks += Pot().GetChecksThisRound(idx);
        // A single bet or raise this round wipes the checks counted so far and ends the count,
        // because checks hint at weakness just while nobody has bet.
        if (Pot().GetBetsOrRaisesThisRound(idx) > 0) checks = 0, bStopped = true;
    });
    const int a = R(me->GetStudCheckedPotBetFactor() + 1);
    const int b = R(5);
    const int c = R(st.shBoardScare[seat]);
    const int bias = st.shCheckBias[seat] + checks * a + b * c;
    const double W = st.dWinChance[seat];
    // A bias up to 10 changes nothing; above that each point adds a hundredth. A bias of 25 lifts
    // W = 0.30 to 0.45, which may reach a level the plain chance misses.
    const double adjusted = bias > 10 ? W + (bias - 10) / 100.0 : W;
    int t3 = me->GetStudBetThreshold(3), t2 = me->GetStudBetThreshold(2), t1 = me->GetStudBetThreshold(1);
    const int q = me->GetStudBetThresholdNoise();
    const int qa = R(q), qb = R(q);
    // An even share of the pot with some noise: four players left and draws of 6 and 2 give 1.04 /
    // 4 = 0.26. A threshold of 40 without a cut then asks for W above 0.66.
    const double share = (1 + qa / 100.0 - qb / 100.0) / playersLeft;
    // A scare of 4 halves the thresholds 4 times in 10. Otherwise slow play raises them on fourth
    // and fifth street to hide a strong hand: 15 becomes 30 on fourth and, rounded down, 22 on
    // fifth.
    if (R(10) < st.shBoardScare[seat]) {
        t3 /= 2, t2 /= 2, t1 /= 2;
    } else if (st.bSlowPlay[seat]) {
        if (street == 4)
            t3 *= 2, t2 *= 2, t1 *= 2;
        else if (street == 5)
            t3 = t3 * 3 / 2, t2 = t2 * 3 / 2, t1 = t1 * 3 / 2;
    }
    const int cut = me->GetTournamentBetThresholdCut(street == 7, pokerGame->GetVariant());
    int16_t intent = 0;
    // The highest level is tried first, so it wins when several thresholds are met. The cut is in
    // the same points as the thresholds: a cut of 5 turns 40 into 35.
    if (W > (t3 - cut) / 100.0 + share)
        intent = 5;
    else if (W > (t2 - cut) / 100.0 + share)
        intent = 4;
    else if (W > (t1 - cut) / 100.0 + share)
        intent = 3;
    else {
        const int cut2 = me->GetTournamentCheckRaiseThresholdCut();
        if (adjusted > (t3 - cut2) / 100.0 + share)
            intent = 13;
        else if (adjusted > (t2 - cut2) / 100.0 + share)
            intent = 12;
        else if (adjusted > (t1 - cut2) / 100.0 + share)
            intent = 11;
    }
    if (intent == 0) return false;
    st.shBettingIntent[seat] = intent;
    return true;
}

// Works in stages: refresh or rebuild the evaluation, play the strong plans 6 and 10 directly, put
// plan 1 through the pot odds and leave the rest to LevelPlay. intent is a reference into the
// stored state, so FullEvaluation and ChooseSevenStudBetIntent change it although it is not passed
// to them.
int32_t ChooseSevenStudAction(int32_t street, int32_t playersDealt, int32_t playersLeft, int32_t bringIn) {
    const int seat = Seat();
    POKER_ASSERT(seat >= 0, "pokerGame->GetCurrentPlayer() >= 0");
    POKER_ASSERT(seat < pokerGame->GetNumberOfPlayersAtTable(),
                 "pokerGame->GetCurrentPlayer() < pokerGame->GetNumberOfPlayersAtTable()");
    PokerPlayer* me = SetCurrent(seat);
    PokerStudAIState& st = St();
    int16_t& intent = st.shBettingIntent[seat];
    if (st.shDecisionStreet[seat] == street) {
        // A new player count reopens the plan, except for 2, 6 and 10. The outcome counts are not
        // redone: the new estimate skips seats that are no longer ACTIVE and takes in the latest
        // bets.
        if (playersLeft != st.shDecisionPlayersLeft[seat] && intent != 6 && intent != 10 && intent != 2) {
            st.shDecisionPlayersLeft[seat] = int16_t(playersLeft);
            st.dWinChance[seat] = EstimateSevenStudWinChance(street, playersDealt);
            intent = 1;
        } else {
            st.dWinChance[seat] = EstimateSevenStudWinChance(street, playersDealt);
        }
    } else {
        FullEvaluation(street, playersDealt, playersLeft);
    }
    if (intent == 6) {
        me->SetLimitBetOrRaiseAggressiveness(3);
        // Checks 1 time in 20 to hide the strength, as long as some opponent has not checked
        // exactly once this round.
        if (NothingToCall())
            return !AllOthersCheckedOnce() && R(20) == 0 ? POKER_ACTION_CHECK : POKER_ACTION_BET;
        return Pot().IsRaisePossible() ? POKER_ACTION_RAISE : POKER_ACTION_CALL;
    }
    if (intent == 10) {
        me->SetLimitBetOrRaiseAggressiveness(3);
        if (NothingToCall())
            return !AllOthersCheckedOnce() && R(10) == 0 ? POKER_ACTION_CHECK : POKER_ACTION_BET;
        if (Pot().IsRaisePossible()) {
            // Both draws have to succeed, so a drop chance of 30 weakens the plan after 9 raises
            // in 100. The next turn then goes through the draws of LevelPlay.
            if (R(100) < me->GetStudIntentDropChance() && R(100) < me->GetStudIntentDropChance()) intent = 5;
            return POKER_ACTION_RAISE;
        }
        return POKER_ACTION_CALL;
    }
    if (intent == 1) {
        if (Pot().IsCallPossible()) {
            double m = 1.95;
            if (street == 3) m += me->GetTournamentPlayBonus() / 100.0;
            m *= 1 + me->GetTournamentWinChanceBonus() / 100.0;
            const int32_t call = Pot().GetCallChips(), pot = Pot().GetTotalPot();
            // Sets the win chance, enlarged by m, against the price. With a chance of 0.20, m =
            // 1.95, a call of 10 and a pot of 50 it is 0.39 / 0.2 = 1.95. An empty pot gives 0 and
            // skips the division.
            const double odds = pot > 0 ? st.dWinChance[seat] * m / (double(call) / pot) : 0.0;
            const int noise = me->GetStudPotOddsNoise();
            int r;
            // Calling just the bring-in under fixed limit gets a noise range of 0. Elsewhere a
            // random divisor shrinks the noise on third and fourth street, and from fifth street
            // on it grows with the opponents left: 12 with three players left gives 24.
            if (street == 3 && pokerGame->GetLimitType() == PokerGame::FIXED_LIMIT && call == bringIn)
                r = 0;
            else if (street == 3)
                r = noise / (R(5) + 1);
            else if (street == 4)
                r = noise / (R(2) + 1);
            else
                r = noise * (playersLeft - 1);
            const int va = R(r), vb = R(r), vc = R(r);
            // A positive v raises the odds the seat asks for and a negative one lowers them: v =
            // -10 halves the demand from 1 to 0.5. The draws subtracted below therefore loosen the
            // play, most on the early streets.
            int v = va + vb - vc;
            // Capping at 10 keeps ranges such as 10 - k and 17 - street - k from going below 0 on
            // streets up to 7. A noisier player gets less of this loosening.
            const int k = noise < 10 ? noise : 10;
            if (!Wild()) {
                if (street == 3) {
                    v -= R(20 - k), v -= R(17 - k), v -= R(10 - k);
                } else if (street == 4) {
                    v -= R(18 - k), v -= R(16 - k), v -= R(10 - k);
                } else if (street == 5) {
                    v -= R(10 - k), v -= R(10 - k) / 3, v -= R(10 - k) / 3;
                } else if (street == 6) {
                    v -= R(10 - k) / 3;
                }
            } else {
                v -= street == 3 ? R(22 - k) : street == 4 ? R(15 - k) : R(10 - k);
                for (int i = 0; i < 3; ++i)
                    v -= R(17 - street - k);
            }
            // Keeps the demanded odds at 1 - 19 / 20 = 0.05 or more, so a hand without any chance
            // still folds.
            if (v < -19) v = -19;
            if (odds <= 1 + v / 20.0) {
                // ConfirmStudAction records the street on which the seat was asked to match the
                // pot. On that street a poor price is still paid 6 times in 7 on third street and
                // 2 times in 3 on seventh, and intent 2 skips the pot odds next turn.
                if (st.shPotMatchStreet[seat] == street && R(10 - street) != 0) {
                    intent = 2;
                    return POKER_ACTION_CALL;
                }
                return POKER_ACTION_FOLD;
            }
            if (!ChooseSevenStudBetIntent(street, playersLeft)) {
                // With intent 2 the seat faces no further pot-odds test unless a later draw resets
                // it. Left at 1, it is tested again on its next turn.
                if (R(100) < me->GetStudCallIntentChance()) intent = 2;
                return POKER_ACTION_CALL;
            }
        } else if (!ChooseSevenStudBetIntent(street, playersLeft)) {
            return POKER_ACTION_CHECK;
        }
    }
    return LevelPlay(street, intent);
}

// Takes the up cards of the dealt-in seats, the decider's included, out of a full deck and walks
// the spades down from the ace. Hidden cards stay in the bag, so the card found may lie in
// somebody's hole. The rules 4 branch of ChooseSevenStudWildAction looks for it in its own hole,
// so this has to run first.
void FindHighestUnseenSpade() {
    PokerCardBag bag;
    bag.SetFullDeck();
    const int n = pokerGame->GetNumberOfPlayersAtTable();
    for (int s = 0; s < n; ++s) {
        PokerPlayer* p = pokerGame->GetPlayer(s);
        if (p && p->GetPlayerStatus() != PokerPlayer::NOTPLAYING)
            bag.RemoveHand(p->GetLogicalStudHandShowing());
    }
    // Stands when the loop finds nothing, that is when all spades above the two are face up.
    PokerCard found(TwoRank, SpadesSuit);
    for (uint8_t rank = AceRank.ucRank; rank > TwoRank.ucRank; --rank) {
        const PokerCard c(PokerRank{rank}, SpadesSuit);
        if (bag.ContainsCard(c)) {
            found = c;
            break;
        }
    }
    St().highestUnseenSpade = found;
}

// Works from up cards alone and gives each seat the value of its best one-card completion out of
// the cards not face up. EstimateFiveCardStudWinChance compares these entries, so they have to be
// refreshed after new up cards and before the five-card chooser runs.
void ComputeBestNextCardValues() {
    PokerCardBag bag;
    bag.SetFullDeck();
    const int n = pokerGame->GetNumberOfPlayersAtTable();
    for (int s = 0; s < n; ++s) {
        PokerPlayer* p = pokerGame->GetPlayer(s);
        if (p && p->GetPlayerStatus() != PokerPlayer::NOTPLAYING)
            bag.RemoveHand(p->GetLogicalStudHandShowing());
    }
    for (int s = 0; s < POKER_AI_SEATS; ++s) {
        PokerPlayer* p = s < n ? pokerGame->GetPlayer(s) : nullptr;
        // Empty seats and those not ACTIVE keep this filler, so no value from an earlier board
        // lingers in the table.
        PokerHandValue v(NoPair, EmptyValue);
        if (p && p->GetPlayerStatus() == PokerPlayer::ACTIVE)
            p->GetLogicalStudHandShowing().GetBestOneCardCompletion(v, bag);
        St().bestNextCardValue[s] = v;
    }
}

// Answers whether the seat goes on when it has to match the pot. Its hand is judged in the
// threes-and-nines form without asking Wild(). The last test reads dWinChance, so the seat needs a
// stored estimate by then.
bool ConfirmStudAction(int32_t street) {
    const int seat = Seat();
    PokerPlayer* me = SetCurrent(seat);
    PokerStudAIState& st = St();
    // Stored before the answer is known. The pot-odds steps of ChooseSevenStudAction and
    // ChooseFiveStudAction read it and fold less readily on this street.
    st.shPotMatchStreet[seat] = int16_t(street);
    const int32_t lMatchChips = Pot().GetTotalPot();
    // A bet unit of 0 or less is replaced by 1, which keeps the division below valid.
    const int32_t unit = pokerGame->GetBetUnit() > 0 ? pokerGame->GetBetUnit() : 1;
    const int32_t lBankChips = me->GetBank() / unit;
    POKER_ASSERT(lBankChips > 0, "lBankChips > 0L");
    POKER_ASSERT(lMatchChips > 0, "lMatchChips > 0L");
    // An empty pot costs nothing to match: the widest ratio.
    double ratio = 0.25;
    if (lMatchChips > 0) {
        const double q = double(lBankChips) / lMatchChips;
        // The price is limited to the bank: 200 chips against a pot of 400 give q = 0.5 and a
        // ratio of 0.125. A bank that covers the pot gives 0.25.
        ratio = (q < 1 ? q : 1) / 4;
    }
    const PokerHandValue own = High(me->GetPokerHandThreesNinesWild());
    if (street == 3 || street == 4) {
        int wilds = 0;
        // Adds 1 for an opponent who shows a wild card, however many it shows, so this counts
        // opponents and not cards.
        ForEachOpponent(
            [&](int, PokerPlayer* p) { wilds += HoldsWild(p->GetLogicalStudHandShowingThreesNinesWild()); });
        if (wilds == 0) return true;
        PokerHandValue floor;
        int f;
        if (street == 3) {
            floor = PokerHandValue(OnePair, AceHighValue);
            f = wilds == 1 ? 150 : 300;
        } else {
            floor = wilds == 1 ? PokerHandValue(ThreeOfAKind, EightValue)
                               : PokerHandValue(ThreeOfAKind, AceHighValue);
            f = wilds == 1 ? 100 : 350;
        }
        if (own >= floor) return true;
        // A hand below the floor can still go on by chance. One wild opponent on third street at
        // ratio 0.25 gives R(37), which a range setting of 10 passes 10 times in 37. At ratio
        // 0.125 the draw is R(18), so a short bank goes on more often.
        return R(int(f * ratio)) < me->GetStudCheckBiasRange();
    }
    // From fifth street on, up cards that alone beat the seat's whole hand end it at once. A tie
    // does not.
    bool bBeaten = false;
    ForEachOpponent([&](int, PokerPlayer* p) {
        if (High(p->GetLogicalStudHandShowingThreesNinesWild()) > own) bBeaten = true;
    });
    if (bBeaten) return false;
    if (!(own.GetCategory() < StraightFlush)) return true;
    const int a = R(me->GetStudCheckBiasRange() / 4);
    const int b = R(13);
    // The factor runs from 0.70 to 1.30 before a adds to it, and the bar is at most 0.125. At a
    // factor of 1 and the full price the seat goes on with a win chance above 0.125.
    return (a + 70 + 5 * b) / 100.0 * st.dWinChance[seat] > ratio / 2;
}

// ---- five-card stud -----------------------------------------------------------------

namespace {

// Follows the rule of Fallback with the five-card settings.
int32_t FiveFallback(int16_t& intent) {
    if (!NothingToCall() && intent >= 11 && intent <= 13) return POKER_ACTION_FOLD;
    if (R(100) < Cur()->GetFiveCardStudPassiveIntentChance()) intent = 1;
    return NothingToCall() ? POKER_ACTION_CHECK : POKER_ACTION_CALL;
}

// With an opponent who can outdraw the seat, a bet goes on only this often.
bool OutdrawGate(int16_t magnitude, int32_t street) {
    // The level is the tens digit and the street the units: 34 is level 3 on fourth street and
    // passes 1 time in 3. On the same street a lower level passes no more often than a higher one,
    // and a key not listed passes.
    switch (magnitude * 10 + street) {
    case 32:
        return R(2) != 0;
    case 33:
        return R(5) >= 2;
    case 34:
        return R(3) == 0;
    case 35:
        return R(5) == 0;
    case 22:
        return R(2) == 0;
    case 23:
        return R(3) == 0;
    case 24:
        return R(4) == 0;
    case 25:
        return R(6) == 0;
    case 12:
        return R(3) == 0;
    case 13:
        return R(4) == 0;
    case 14:
        return R(6) == 0;
    case 15:
        return R(8) == 0;
    }
    return true;
}

// The five-card counterpart of LevelPlay with one more hurdle: once EstimateFiveCardStudWinChance
// has set bOpponentCanOutdraw, OutdrawGate may stop the bet. A plan that fails a hurdle ends in
// FiveFallback.
int32_t FiveRaiseStep(int32_t street, int16_t& intent) {
    PokerPlayer* me = Cur();
    const int seat = Seat();
    const int16_t mag = intent == 5 || intent == 13   ? 3
                        : intent == 4 || intent == 12 ? 2
                        : intent == 3 || intent == 11 ? 1
                                                      : 0;
    if (mag == 0) return FiveFallback(intent);
    // Gives back 11, 12 or 13, so comparing it with intent later tells a biased plan from a plain
    // one of the same level.
    const int16_t bluff = int16_t(10 + mag);
    const int t =
        pokerGame->GetLimitType() == PokerGame::SPREAD_LIMIT ? 0 : me->GetFiveCardStudThirdStreetIntentOdds();
    if (street == 3 && R(t) != 0) return FiveFallback(intent);
    if (St().bOpponentCanOutdraw[seat] && !OutdrawGate(mag, street)) return FiveFallback(intent);
    const int s = R(10);
    // With scare 10 and s = 9 the draw is R(10), so a raise chance of 10 or more is sure to pass.
    if (R(100 - St().shBoardScare[seat] * s) >= ComputeFiveCardStudRaiseChance(street, mag))
        return FiveFallback(intent);
    if (!NothingToCall() && !Pot().IsRaisePossible() && intent == bluff) return POKER_ACTION_FOLD;
    me->SetLimitBetOrRaiseAggressiveness(mag);
    const int drop = me->GetFiveCardStudIntentDropChance(),
              passive = me->GetFiveCardStudPassiveIntentChance();
    // The level is stored by now, so this turn still plays mag while the weaker intent waits for
    // the next one.
    if (R(100) < drop) {
        if (mag == 3)
            intent = R(100) < drop / 2 ? 3 : 4;
        else if (mag == 2)
            intent = R(100) < drop / 2 ? 2 : 3;
        else
            intent = 2;
    } else if (R(100) < passive) {
        intent = 1;
    }
    if (NothingToCall()) return POKER_ACTION_BET;
    // Raises 2 times in 3 whatever the street. When the draw fails, plans 12 and 11 fold below and
    // 13 calls.
    if (Pot().IsRaisePossible() && R(3) != 0) return POKER_ACTION_RAISE;
    if (mag == 2 && intent == 12) return POKER_ACTION_FOLD;
    if (mag == 1 && intent == 11) return POKER_ACTION_FOLD;
    return POKER_ACTION_CALL;
}

} // namespace

// One card is hidden, so street 2 is scored on one up card and street 5 on four. The first
// matching rule decides. On street 5 a pair below strength 10 keeps its earlier score: a pair of 8
// that got 6 on fourth street stays at 6.
int16_t ComputeFiveCardStudBoardScare(const PokerHand& up, int32_t street, int16_t previous) {
    const PokerHandValue v = High(up);
    const PokerCategory cat = up.Size() ? v.GetCategory() : NoPair;
    const int strength = StrengthOf(v);
    switch (street) {
    case 2:
        return int16_t(strength == 14 ? 4 : strength == 13 ? 1 : 0);
    case 3:
        if (!(cat == NoPair)) return int16_t(strength >= 11 ? 10 : strength >= 7 ? 8 : 6);
        return 0;
    case 4:
        if (cat == ThreeOfAKind) return 10;
        if (cat == OnePair) return int16_t(strength >= 13 ? 10 : strength >= 10 ? 8 : 6);
        if (up.GetMostOfOneSuit() >= 3) return 4;
        return int16_t(up.GetStraightGaps() == 0 ? 4 : 0);
    default:
        if (!(cat < TwoPair)) return 10;
        if (cat == OnePair) return int16_t(strength >= 13 ? 6 : strength >= 10 ? 4 : previous);
        if (up.GetStraightGaps() == 0) return 6;
        if (up.GetStraightGaps() == 1) return 3;
        return int16_t(up.GetMostOfOneSuit() >= 4 ? 7 : 0);
    }
}

// On the last street with nothing to call the chance moves halfway to 100, so 40 becomes 70.
int16_t ComputeFiveCardStudRaiseChance(int32_t street, int16_t shMagnitude) {
    const int c = Cur()->GetFiveCardStudRaiseChance(shMagnitude);
    if (street == 5 && NothingToCall()) return int16_t(c + (100 - c) / 2);
    return int16_t(c);
}

// The same product over opponents as in EstimateSevenStudWinChance, with a side effect: each call
// sets bOpponentCanOutdraw anew for FiveRaiseStep. ComputeBestNextCardValues has to have filled
// bestNextCardValue for the current board.
double EstimateFiveCardStudWinChance(int32_t street, int32_t playersDealt) {
    const int seat = Seat();
    PokerStudAIState& st = St();
    PokerPlayer* me = Cur();
    const double base = me->GetFiveCardStudBaseWinShare() / playersDealt;
    // Running sums of the first row of kPriorCounts divided by its total: C[2] is (40 + 624) /
    // 2598960 = 0.000255487. C[k] is thus the share of random five-card hands in bucket k or
    // better.
    static constexpr double C[7] = {0,          1.53908e-05, 0.000255487, 0.00169606,
                                    0.00366146, 0.00758611,  0.0287146};
    double n[10], N = 0;
    for (int k = 0; k < 10; ++k)
        N += n[k] = st.shCompletionCount[k][seat];
    const PokerHandValue present = High(me->GetPokerHand());
    double H = 0;
    // Credit for improving ends at two pair here, while the seven-card version gives it up to
    // three of a kind.
    if (N > 0 && present.GetCategory() < TwoPair) {
        H = (n[0] + n[1] * (1 - C[0]) + n[2] * (1 - C[1]) + n[3] * (1 - C[2]) + n[4] * (1 - C[3]) +
             n[5] * (1 - C[4]) + n[6] * (1 - C[5]) + n[7] * (1 - C[6])) /
            N;
        // Early streets scale the hope of improving down: an H of 0.10 counts as 0.02 on street 2
        // and 0.04 on street 3.
        if (street == 2) H /= 5;
        if (street == 3) H /= 2.5;
    }
    st.bOpponentCanOutdraw[seat] = false;
    double W = 1;
    ForEachOpponent([&](int j, PokerPlayer* o) {
        // One opponent whose shown cards could become better than the seat's is enough. Equal
        // values do not count.
        if (st.bestNextCardValue[j] > st.bestNextCardValue[seat]) st.bOpponentCanOutdraw[seat] = true;
        const double rate =
            me->EstimateFiveCardStudOpponentUncontestedRate(int16_t(j), int16_t(playersDealt));
        double m = 1;
        // Above the base share the betting is ignored and m stays 1. Otherwise two earlier bets at
        // a weight of 0.2 give m = 1.4.
        if (rate * st.dOpponentNoise[seat][j] <= base) {
            const short idx = short(o->GetPotIndex());
            const int cb = Pot().GetBetsOrRaisesThisRound(idx), cc = Pot().GetCallsThisRound(idx);
            const int ob = Pot().GetTotalBetsOrRaises(idx) - cb, oc = Pot().GetTotalCalls(idx) - cc;
            POKER_ASSERT(cb >= 0, "shCurrentBets >= 0");
            POKER_ASSERT(cc >= 0, "shCurrentCalls >= 0");
            POKER_ASSERT(ob >= 0, "shOldBets >= 0");
            POKER_ASSERT(oc >= 0, "shOldCalls >= 0");
            m = 1 + ob * me->GetFiveCardStudOldBetsWeight() + oc * me->GetFiveCardStudOldCallsWeight() +
                cb * me->GetFiveCardStudCurrentBetsWeight() + cc * me->GetFiveCardStudCurrentCallsWeight();
        }
        const double L = st.lOpponentBetter[seat][j], T = st.lOpponentTied[seat][j],
                     V = st.lOpponentWorse[seat][j];
        const double S = L + T + V;
        // With H = 0.02, m = 1, half the outcomes lost and a fifth tied the factor is 1.02 - 0.5 -
        // 0.05 = 0.47. An opponent without outcomes leaves it at 1 + H.
        W *= 1 + H - (S > 0 ? m * L / S + 0.25 * m * T / S : 0);
        if (W < 0) W = 0;
    });
    W *= st.dHandNoise[seat];
    if (W > 100) W = 100;
    return W;
}

// Follows ChooseSevenStudBetIntent without slow play and without tournament cuts, so w and w2 are
// held against the same three thresholds.
bool ChooseFiveCardStudBetIntent(int32_t street, int32_t playersLeft) {
    (void)street;
    const int seat = Seat();
    PokerStudAIState& st = St();
    PokerPlayer* me = Cur();
    int checks = 0;
    bool bStopped = false;
    ForEachOpponent([&](int, PokerPlayer* p) {
        if (bStopped) return;
        const short idx = short(p->GetPotIndex());
        if (Pot().GetBetsOrRaisesThisRound(idx) > 0) {
            checks = 0, bStopped = true;
            return;
        }
        checks += Pot().GetChecksThisRound(idx);
    });
    const double w = st.dWinChance[seat];
    const int f = R(me->GetFiveCardStudCheckedPotBetFactor() + 1);
    const int b = R(5);
    const int c = R(st.shBoardScare[seat]);
    const int s = st.shCheckBias[seat] + checks * f + b * c;
    const double w2 = s <= 10 ? w : w + (s - 10) / 100.0;
    int t3 = me->GetFiveCardStudBetThreshold(3), t2 = me->GetFiveCardStudBetThreshold(2),
        t1 = me->GetFiveCardStudBetThreshold(1);
    const int q = me->GetFiveCardStudBetThresholdNoise();
    const int qa = R(q), qb = R(q);
    // The two draws cancel out on average, so e centres on an even share, 0.5 with two players
    // left.
    const double e = (1 + (qa - qb) / 100.0) / playersLeft;
    if (R(10) < st.shBoardScare[seat]) t3 /= 2, t2 /= 2, t1 /= 2;
    int16_t intent = 0;
    if (w > t3 / 100.0 + e)
        intent = 5;
    else if (w > t2 / 100.0 + e)
        intent = 4;
    else if (w > t1 / 100.0 + e)
        intent = 3;
    else if (w2 > t3 / 100.0 + e)
        intent = 13;
    else if (w2 > t2 / 100.0 + e)
        intent = 12;
    else if (w2 > t1 / 100.0 + e)
        intent = 11;
    if (intent == 0) return false;
    st.shBettingIntent[seat] = intent;
    return true;
}

// Takes the stages of ChooseSevenStudAction with street 2 as the first decision. It makes no count
// for the seat's own board and has no plan 10; plans with a level end in FiveRaiseStep.
int32_t ChooseFiveStudAction(int32_t street, int32_t playersDealt, int32_t playersLeft, int32_t bringIn) {
    (void)bringIn;
    const int seat = Seat();
    POKER_ASSERT(seat >= 0, "pokerGame->GetCurrentPlayer() >= 0");
    POKER_ASSERT(seat < pokerGame->GetNumberOfPlayersAtTable(),
                 "pokerGame->GetCurrentPlayer() < pokerGame->GetNumberOfPlayersAtTable()");
    PokerPlayer* me = SetCurrent(seat);
    PokerStudAIState& st = St();
    int16_t& intent = st.shBettingIntent[seat];
    if (st.shDecisionStreet[seat] == street) {
        // Plans 2 and 6 outlast a change in the number of players; any other starts again at 1.
        if (playersLeft != st.shDecisionPlayersLeft[seat] && intent != 2 && intent != 6) {
            st.shDecisionPlayersLeft[seat] = int16_t(playersLeft);
            st.dWinChance[seat] = EstimateFiveCardStudWinChance(street, playersDealt);
            intent = 1;
        } else {
            st.dWinChance[seat] = EstimateFiveCardStudWinChance(street, playersDealt);
        }
    } else {
        int B = 0;
        ForEachOpponent(
            [&](int, PokerPlayer* p) { B += Pot().GetTotalBetsOrRaises(short(p->GetPotIndex())); });
        const int r = me->GetFiveCardStudCheckBiasRange();
        const int x = R(r), y = R(r);
        st.shCheckBias[seat] = int16_t(x - y - B * R(me->GetFiveCardStudCheckBiasPenalty() + 1));
        const PokerHand own = me->GetPokerHand();
        PokerCardBag bag;
        bag.SetFullDeck();
        // The bag has to lose the own cards and the up cards of the dealt-in seats before the
        // counts below use it, or they would draw cards that are already out.
        bag.RemoveHand(own);
        const int n = pokerGame->GetNumberOfPlayersAtTable();
        for (int s = 0; s < n; ++s) {
            PokerPlayer* p = pokerGame->GetPlayer(s);
            if (p && p != me && p->GetPlayerStatus() != PokerPlayer::NOTPLAYING)
                bag.RemoveHand(p->GetLogicalStudHandShowing());
        }
        short completions[10] = {};
        own.CountCompletionCategories2(bag, completions);
        for (int k = 0; k < 10; ++k)
            st.shCompletionCount[k][seat] = completions[k];
        // The old score goes in as previous and is replaced by the result, so this has to run once
        // per street for a low pair to keep the right value.
        st.shBoardScare[seat] =
            ComputeFiveCardStudBoardScare(me->GetLogicalStudHandShowing(), street, st.shBoardScare[seat]);
        ForEachOpponent([&](int s, PokerPlayer* p) {
            int32_t out[3] = {};
            // An opponent hides one card on every street of this game, hence the fixed 1.
            own.CountStudOpponentHands(bag, p->GetLogicalStudHandShowing(), 1, out);
            st.lOpponentBetter[seat][s] = out[0], st.lOpponentTied[seat][s] = out[1];
            st.lOpponentWorse[seat][s] = out[2];
        });
        st.shDecisionStreet[seat] = int16_t(street);
        st.shDecisionPlayersLeft[seat] = int16_t(playersLeft);
        // Has to come before the estimate below, which multiplies by the hand's noise.
        if (street == 2) {
            DrawStudNoises(st, seat, n, 60, 4);
        }
        st.dWinChance[seat] = EstimateFiveCardStudWinChance(street, playersDealt);
        intent = 1;
        // On the last street a seat that no counted holding beats plays plan 6. Ties are accepted,
        // and without opponents the plan is 6 too.
        if (street == 5) {
            bool bNone = true;
            ForEachOpponent([&](int s, PokerPlayer*) { bNone = bNone && st.lOpponentBetter[seat][s] == 0; });
            if (bNone) intent = 6;
        }
    }
    if (intent == 6) {
        me->SetLimitBetOrRaiseAggressiveness(3);
        if (NothingToCall())
            return !AllOthersCheckedOnce() && R(20) == 0 ? POKER_ACTION_CHECK : POKER_ACTION_BET;
        return Pot().IsRaisePossible() ? POKER_ACTION_RAISE : POKER_ACTION_CALL;
    }
    if (intent == 1) {
        if (!Pot().IsCallPossible()) {
            if (!ChooseFiveCardStudBetIntent(street, playersLeft)) return POKER_ACTION_CHECK;
        } else {
            const int32_t call = Pot().GetCallChips(), pot = Pot().GetTotalPot();
            // No multiplier helps the chance here. A chance of 0.25, a call of 10 and a pot of 50
            // give 1.25, so the seat goes on while d is below 5.
            const double ratio = pot > 0 ? st.dWinChance[seat] / (double(call) / pot) : 0.0;
            const int noise = me->GetFiveCardStudPotOddsNoise();
            int nr;
            if (street == 2)
                nr = noise / (R(5) + 1);
            else if (street == 3)
                nr = noise / (R(2) + 1);
            else
                nr = noise * (playersLeft - 1);
            const int da = R(nr), db = R(nr), dc = R(nr);
            int d = da + db - dc;
            const int c = noise < 10 ? noise : 10;
            if (street == 2) d -= R(10 - c);
            if (street == 3) d -= R(10 - c) / 2;
            if (d < -19) d = -19;
            // After ConfirmStudAction was asked on this street the seat still pays a poor price, 7
            // times in 8 on street 2 and 4 in 5 on street 5.
            if (!(d / 20.0 + 1 < ratio)) {
                if (st.shPotMatchStreet[seat] == street && R(10 - street) != 0) {
                    intent = 2;
                    return POKER_ACTION_CALL;
                }
                return POKER_ACTION_FOLD;
            }
            if (!ChooseFiveCardStudBetIntent(street, playersLeft)) {
                if (R(100) < me->GetFiveCardStudCallIntentChance()) intent = 2;
                return POKER_ACTION_CALL;
            }
        }
    }
    return FiveRaiseStep(street, intent);
}

// ---- seven-card stud high-low and the spade games ----------------------------------

namespace {

int Rules() {
    return pokerGame->GetSuitSplitRules();
}
// The nine outcomes form three blocks of three: sc picks the block for the second half and h the
// place for the high half. 0 means the opponent is ahead, 1 a tie and 2 the seat ahead, so high
// won with the second half tied is 3 * 1 + 2 = 5.
int32_t& Split(int seat, int s, int h, int sc) {
    return St().lSplitOutcomeCount[seat][s][3 * sc + h];
}

// The seat's hand against an opponent's (or its own) up cards, by the rule of the second half.
void CountSplit(const PokerHand& own, const PokerHand& ownHole, const PokerCardBag& bag, const PokerHand& up,
                short hole, int32_t out[9]) {
    // The callers read the same nine-place layout whichever branch fills it. Rules 4 also needs
    // the seat's hidden cards, and rules 3 expects the queen of spades to be wild.
    switch (Rules()) {
    case 3:
        POKER_ASSERT(pokerGame->GetWildCardRules() == PokerGame::WILD_QUEEN_OF_SPADES,
                     "pokerGame->GetWildCardRules() == THE_BITCH_WILD");
        own.CountStudOpponentHands3(bag, up, hole, out);
        break;
    case 4:
        own.CountStudOpponentHands4(bag, ownHole, up, hole, out);
        break;
    case 2:
        own.CountStudOpponentHandsQueenWild(bag, up, hole, out);
        break;
    default:
        own.CountStudOpponentHands2(bag, up, hole, out);
        break;
    }
}

PokerHandValue LowOf(const PokerHand& h) {
    PokerHandValue v;
    if (h.Size() == 0) return WorstValue;
    h.Evaluate(v, false, true, true, true, false, false, false);
    return v;
}

// Scores the board for the game with a low half, so small up cards count as a threat beside pairs,
// suits and straights. As in the other tables the first matching rule decides.
int16_t HiLoBoardScare(const PokerHand& up, int32_t street, int16_t previous) {
    const PokerHandValue hv = High(up);
    const PokerCategory cat = up.Size() ? hv.GetCategory() : NoPair;
    const int strength = StrengthOf(hv);
    const int k1 = hv.GetKicker1().ucValue;
    const int low = StrengthOf(LowOf(up));
    const int lowK1 = LowOf(up).GetKicker1().ucValue;
    // Sorts a strength into three bands: up to 5, up to 8 and above. An unpaired board of low
    // strength 7 on street 4 lands in the middle band and scores 3.
    auto byLow = [](int v, int five, int eight, int other) { return v <= 5 ? five : v <= 8 ? eight : other; };
    switch (street) {
    case 3:
        return int16_t(strength == 14 ? 3 : 0);
    case 4:
        if (cat == OnePair) return int16_t(strength == 14 ? 7 : 0);
        return int16_t(byLow(low, 7, 3, 0));
    case 5:
        if (cat == ThreeOfAKind) return 10;
        if (cat == OnePair) return int16_t(strength == 14 ? byLow(k1, 10, 7, 2) : 0);
        if (up.GetMostOfOneSuit() >= 3) return int16_t(byLow(low, 10, 8, 3));
        if (up.GetStraightGaps() == 0) return int16_t(byLow(low, 10, 5, 1));
        return 0;
    default:
        if (!(cat < TwoPair)) return 10;
        // A pair of 14 is scored by its kicker and a pair up to 8 by the first kicker of the low
        // value. Both keep the previous score when that kicker is above 8. Pairs from 9 to 13
        // score 0.
        if (cat == OnePair) {
            if (strength == 14) return int16_t(byLow(k1, 10, 7, previous));
            if (strength <= 8) return int16_t(byLow(lowK1, 10, 7, previous));
            return 0;
        }
        if (up.GetMostOfOneSuit() >= 4) return 10;
        if (up.GetStraightGaps() == 0) return int16_t(byLow(low, 10, 7, 5));
        if (up.GetStraightGaps() == 1) return int16_t(byLow(low, 10, 4, 0));
        if (up.GetMostOfOneSuit() >= 3) return int16_t(byLow(low, 10, 8, 2));
        return int16_t(byLow(low, 10, 5, 0));
    }
}

// Uses the natural table of ComputeBoardScare and then adjusts the score to the rules in force.
int16_t SpadeBoardScare(const PokerHand& up, int32_t street, int16_t previous) {
    const PokerHandValue v = High(up);
    const PokerCategory cat = up.Size() ? v.GetCategory() : NoPair;
    const int strength = StrengthOf(v);
    int16_t scare;
    switch (street) {
    case 3:
        scare = int16_t(strength == 14 ? 4 : strength == 13 ? 1 : 0);
        break;
    case 4:
        scare = !(cat == NoPair) ? int16_t(strength >= 11 ? 10 : strength >= 7 ? 7 : 5) : 0;
        break;
    case 5:
        if (cat == ThreeOfAKind)
            scare = 10;
        else if (cat == OnePair)
            scare = int16_t(strength >= 13 ? 10 : strength >= 10 ? 7 : 4);
        else if (up.GetMostOfOneSuit() >= 3)
            scare = 7;
        else
            scare = int16_t(up.GetStraightGaps() == 0 ? 5 : 0);
        break;
    default:
        if (!(cat < TwoPair))
            scare = 10;
        else if (cat == OnePair)
            scare = int16_t(strength >= 13 ? 5 : strength >= 10 ? 2 : previous);
        else if (up.GetStraightGaps() == 0)
            scare = 10;
        else if (up.GetStraightGaps() == 1)
            scare = 5;
        else if (up.GetMostOfOneSuit() >= 4)
            scare = 10;
        else
            scare = int16_t(up.GetMostOfOneSuit() >= 3 ? 4 : 0);
        break;
    }
    // Under rules 3 and 4 the look of the high hand counts half, so 7 becomes 3. Under rules 3 an
    // ace of spades in view lifts the score to 10, which has to come after the halving. Rules 2
    // keeps the table's score.
    if (Rules() == 3) {
        scare = int16_t(scare / 2);
        if (up.ContainsCard(PokerCard(AceRank, SpadesSuit))) scare = 10;
    } else if (Rules() == 4) {
        scare = int16_t(scare / 2);
    }
    return scare;
}

// Check when an opponent shows the ace of spades, else bet; facing a bet raise
// when possible, R(3) allows and no such opponent, else call.
int32_t BetOrRaiseChoice(int seat) {
    // The flag is set under rules 3 alone. Under the others the seat bets when it can, and facing
    // a bet raises 2 times in 3 if raising is possible.
    const bool bAce = St().bOpponentShowsAceOfSpades[seat];
    if (NothingToCall()) return bAce ? POKER_ACTION_CHECK : POKER_ACTION_BET;
    if (Pot().IsRaisePossible() && R(3) != 0 && !bAce) return POKER_ACTION_RAISE;
    return POKER_ACTION_CALL;
}

// Follows Fallback with the high-low settings. Intent 9 is outside the folding range, so it calls,
// but the passive draw can reset it to 1.
int32_t HiLoFallback(int16_t& intent) {
    if (!NothingToCall() && intent >= 11 && intent <= 13) return POKER_ACTION_FOLD;
    if (R(100) < Cur()->GetStudHiLoPassiveIntentChance()) intent = 1;
    return NothingToCall() ? POKER_ACTION_CHECK : POKER_ACTION_CALL;
}

// The split-game form of LevelPlay. Intent 9 plays at level 3 with the general bonus, not the one
// for plans 3 to 5.
int32_t HiLoRaiseStep(int32_t street, int16_t& intent) {
    PokerPlayer* me = Cur();
    const int seat = Seat();
    const int16_t mag = intent == 5 || intent == 13 || intent == 9 ? 3
                        : intent == 4 || intent == 12              ? 2
                        : intent == 3 || intent == 11              ? 1
                                                                   : 0;
    if (mag == 0) return HiLoFallback(intent);
    const int16_t bluff = int16_t(10 + mag);
    const int t =
        pokerGame->GetLimitType() == PokerGame::SPREAD_LIMIT ? 0 : me->GetStudHiLoThirdStreetIntentOdds();
    if (street == 3 && !PassThirdStreetIntentTest(int16_t(t))) return HiLoFallback(intent);
    const bool bPlain = intent >= 3 && intent <= 5;
    const int bonus = bPlain ? me->GetTournamentRaiseBonusWhenIntended(street == 7, pokerGame->GetVariant())
                             : me->GetTournamentRaiseBonus();
    const int s = R(10);
    // ComputeStudHiLoRaiseChance reads the stored intent, so this test has to come before the drop
    // below changes it.
    if (R(100 - St().shBoardScare[seat] * s - bonus) >= ComputeStudHiLoRaiseChance(street, mag))
        return HiLoFallback(intent);
    if (!NothingToCall() && !Pot().IsRaisePossible() && intent == bluff) return POKER_ACTION_FOLD;
    me->SetLimitBetOrRaiseAggressiveness(mag);
    const int drop = me->GetStudHiLoIntentDropChance(), passive = me->GetStudHiLoPassiveIntentChance();
    bool bDropped = false;
    // Plan 9 is kept through this draw and the passive one. Others weaken as in LevelPlay, with
    // effect from the next turn.
    if (R(100) < drop && intent != 9) {
        bDropped = true;
        if (mag == 3)
            intent = R(100) < drop / 2 ? 3 : 4;
        else if (mag == 2)
            intent = R(100) < drop / 2 ? 2 : 3;
        else
            intent = 2;
    }
    if (!bDropped && R(100) < passive && intent != 9) intent = 1;
    // Unlike LevelPlay, no fold follows for plans 11 and 12: facing a bet they call when they do
    // not raise.
    return BetOrRaiseChoice(seat);
}

} // namespace

// Halves the chance before fifth street when there is a bet to call, so 60 becomes 30, but not
// under rules 0 and not for plan 9. On street 7 with nothing to call 60 becomes 80.
int16_t ComputeStudHiLoRaiseChance(int32_t street, int16_t shMagnitude) {
    const int c = Cur()->GetStudHiLoRaiseChance(shMagnitude);
    if (street == 7 && NothingToCall()) return int16_t(c + (100 - c) / 2);
    if (street < 5 && Rules() != 0 && St().shBettingIntent[Seat()] != 9 && !NothingToCall())
        return int16_t(c / 2);
    return int16_t(c);
}

// Builds three scores over the ACTIVE opponents: W for the whole pot, hi for the high half and
// second for the other half, and returns a weighted mean. hi and second are also stored for the
// boost steps of the callers. The counts and noises of the evaluation have to be in place.
double EstimateStudHiLoWinChance(int32_t street, int32_t playersDealt) {
    const int seat = Seat();
    PokerStudAIState& st = St();
    PokerPlayer* me = Cur();
    const bool bQueenWild = pokerGame->GetWildCardRules() == PokerGame::WILD_QUEEN_OF_SPADES;
    const double base = me->GetStudHiLoBaseWinShare() / playersDealt;
    const PokerHand own = bQueenWild ? me->GetPokerHandQueenOfSpadesWild() : me->GetPokerHand();
    const PokerHandValue present = High(own);
    const double k = TripsStrengthFactor(StrengthOf(present));
    static constexpr double kP[6][7] = {
        {0, 1.53908e-05, 0.000240096, 0.00144058, 0.0019654, 0.00392465, 0.0211285},
        {4.61723e-06, 7.34909e-05, 0.00110352, 0.00229938, 0.00273263, 0.00736333, 0.0483516},
        {0, 9.05763e-05, 0.000720288, 0.00815305, 0.0101084, 0.0177626, 0.0359633},
        {2.77034e-05, 0.000422182, 0.0032413, 0.0126976, 0.0137805, 0.0311074, 0.0762797},
        {0, 0.000310828, 0.00168067, 0.025961, 0.0302549, 0.0461938, 0.0482987},
        {9.69619e-05, 0.00141344, 0.00737981, 0.0391537, 0.0392491, 0.0734773, 0.0869104},
    };
    static constexpr double kQ[3][4] = {
        {0.000394004, 0.00197002, 0.00591006, 0.0137901},
        {0.00198678, 0.00892796, 0.023766, 0.0484122},
        {0.0058439, 0.0235555, 0.0555113, 0.0984508},
    };
    const int row = street <= 3 ? 0 : street == 4 ? 1 : 2;
    // The rows come in pairs by street group, natural first and queen-wild second, so fourth
    // street with the queen wild reads kP[3].
    const double* P = kP[row * 2 + (bQueenWild ? 1 : 0)];
    double C[7], D[4];
    // C and D are running sums over the stronger buckets, which lets the terms below use 1 - C[i -
    // 1] and 1 - D[i - 1] as the share of hands not in a better bucket.
    for (int i = 0; i < 7; ++i)
        C[i] = P[i] + (i ? C[i - 1] : 0);
    for (int i = 0; i < 4; ++i)
        D[i] = kQ[row][i] + (i ? D[i - 1] : 0);
    double n[10], N = 0;
    for (int c = 0; c < 10; ++c)
        N += n[c] = st.shCompletionCount[c][seat];
    double H = 0, L = 0;
    if (N > 0 && present.GetCategory() < Straight) {
        const double z = present.GetCategory() == ThreeOfAKind ? 0 : 1;
        H = (n[0] + n[1] * (1 - C[0]) + n[2] * (1 - C[1]) + n[3] * (1 - C[2]) + n[4] * (1 - C[3]) +
             n[5] * (1 - C[4]) + n[6] * (1 - k * P[6] - C[5]) * z) /
            N;
    }
    // The hope of a low counts under rules 0 alone. From fifth street on, a hand whose low is
    // already unpaired at strength 9 or less gets no credit for reaching one. N, the sum of the
    // high buckets, divides both halves.
    if (N > 0 && Rules() == 0) {
        const int16_t* l = st.shLowCompletionCount[seat];
        L = (l[0] + l[1] * (1 - D[0]) + l[2] * (1 - D[1]) + l[3] * (1 - D[2]) + l[4] * (1 - D[3])) / N;
        if (street >= 5) {
            PokerHandValue lv;
            me->GetPokerHand().Evaluate(lv, false, false, true, false, false, false, false);
            if (lv.GetCategory() == NoPair && StrengthOf(lv) <= 9) L = 0;
        }
    }
    // The cost of an outcome by high result and second result: both lost 1, one lost and one tied
    // 0.875, one lost and one won 0.35, both tied 0.25, one tied and one won 0.125, both won 0.
    static constexpr double g[3][3] = {{1.0, 0.875, 0.35}, {0.875, 0.25, 0.125}, {0.35, 0.125, 0}};
    double W = 1, hi = 1, second = 1;
    ForEachOpponent([&](int j, PokerPlayer* o) {
        double total = 0;
        for (int i = 0; i < 9; ++i)
            total += st.lSplitOutcomeCount[seat][j][i];
        auto p = [&](int h, int s) {
            return total > 0 ? st.lSplitOutcomeCount[seat][j][3 * s + h] / total : 0.0;
        };
        const double u = me->EstimateStudHiLoOpponentUncontestedRate(int16_t(j), int16_t(playersDealt));
        double m = 1, m2 = 1;
        if (u * st.dOpponentNoise[seat][j] <= base) {
            const short idx = short(o->GetPotIndex());
            const int cb = Pot().GetBetsOrRaisesThisRound(idx), cc = Pot().GetCallsThisRound(idx);
            const int ob = Pot().GetTotalBetsOrRaises(idx) - cb, oc = Pot().GetTotalCalls(idx) - cc;
            POKER_ASSERT(cb >= 0, "shCurrentBets >= 0");
            POKER_ASSERT(cc >= 0, "shCurrentCalls >= 0");
            POKER_ASSERT(ob >= 0, "shOldBets >= 0");
            POKER_ASSERT(oc >= 0, "shOldCalls >= 0");
            m = 1 + ob * me->GetStudHiLoOldBetsWeight() + oc * me->GetStudHiLoOldCallsWeight() +
                cb * me->GetStudHiLoCurrentBetsWeight() + cc * me->GetStudHiLoCurrentCallsWeight();
            // Betting speaks more strongly about the second half under rules 3 and 4: m = 1.5
            // becomes 1.7 or 2.0, and stays 1.5 otherwise.
            m2 = Rules() == 3 ? 1 + 1.4 * (m - 1) : Rules() == 4 ? 1 + 2 * (m - 1) : m;
        }
        double loss = 0;
        for (int h = 0; h < 3; ++h)
            for (int s = 0; s < 3; ++s)
                loss += g[h][s] * p(h, s);
        // H and L each stand for half the pot. With H = 0.04, L = 0, m = 1 and a loss of 0.35 the
        // factor is 1.02 - 0.35 = 0.67.
        W *= 1 + 0.5 * H + 0.5 * L - m * loss;
        // The high score sums over the second-half results and the next line does the reverse. A
        // tie costs a quarter of a loss in both.
        hi *= 1 - m * (p(0, 0) + p(0, 1) + p(0, 2)) - 0.25 * m * (p(1, 0) + p(1, 1) + p(1, 2));
        second *= 1 - m2 * (p(0, 0) + p(1, 0) + p(2, 0)) - 0.25 * m2 * (p(0, 1) + p(1, 1) + p(2, 1));
        // Clamped after each opponent, because two negative factors would otherwise multiply to a
        // positive score.
        if (W < 0) W = 0;
        if (hi < 0) hi = 0;
        if (second < 0) second = 0;
    });
    W *= st.dHandNoise[seat], hi *= st.dHandNoise[seat], second *= st.dHandNoise[seat];
    W = W > 100 ? 100 : W, hi = hi > 100 ? 100 : hi, second = second > 100 ? 100 : second;
    st.dHighChance[seat] = hi;
    st.dSecondChance[seat] = second;
    // The weights of the three chances by who leads.
    const int lead = W > hi && W > second ? 0 : second > hi ? 1 : 2;
    const bool early = street <= 4;
    int a = 1, b = 0, c = 0;
    switch (Rules()) {
    case 0: {
        POKER_ASSERT(street >= 3 && street <= 7, "0");
        static constexpr int w0[3][3][3] = {{{1, 0, 0}, {1, 3, 0}, {1, 0, 0}},
                                            {{1, 0, 0}, {1, 1, 0}, {4, 0, 1}},
                                            {{1, 0, 0}, {2, 1, 0}, {2, 0, 1}}};
        const int r = street <= 4 ? 0 : street == 5 ? 1 : 2;
        // Each row holds the weights of W, second and hi in that order. On street 6 with the
        // second half leading, {2, 1, 0} turns W = 0.3 and second = 0.6 into (0.6 + 0.6) / 3 =
        // 0.4.
        a = w0[r][lead][0], b = w0[r][lead][1], c = w0[r][lead][2];
        break;
    }
    case 2: {
        static constexpr int w2[2][3][3] = {{{4, 1, 2}, {2, 1, 0}, {1, 0, 7}},
                                            {{4, 1, 2}, {2, 1, 0}, {1, 0, 4}}};
        a = w2[early ? 0 : 1][lead][0], b = w2[early ? 0 : 1][lead][1], c = w2[early ? 0 : 1][lead][2];
        break;
    }
    case 4: {
        static constexpr int w4[2][3][3] = {{{4, 1, 2}, {2, 1, 0}, {1, 0, 4}},
                                            {{4, 1, 2}, {2, 1, 0}, {1, 0, 2}}};
        a = w4[early ? 0 : 1][lead][0], b = w4[early ? 0 : 1][lead][1], c = w4[early ? 0 : 1][lead][2];
        break;
    }
    default: {
        static constexpr int w3[2][3][3] = {{{2, 0, 1}, {2, 1, 0}, {1, 0, 3}},
                                            {{2, 0, 1}, {2, 1, 0}, {1, 0, 2}}};
        a = w3[early ? 0 : 1][lead][0], b = w3[early ? 0 : 1][lead][1], c = w3[early ? 0 : 1][lead][2];
        break;
    }
    }
    const int sum = a + b + c;
    return sum > 0 ? (a * W + b * second + c * hi) / sum : 0.0;
}

// The split-game form of ChooseSevenStudBetIntent. A strong score in one half can lift both the
// plain and the biased chance before they meet the thresholds.
bool ChooseStudHiLoBetIntent(int32_t street, int32_t playersLeft) {
    const int seat = Seat();
    PokerStudAIState& st = St();
    PokerPlayer* me = Cur();
    int checks = 0;
    bool bStopped = false;
    ForEachOpponent([&](int, PokerPlayer* p) {
        if (bStopped) return;
        const short idx = short(p->GetPotIndex());
        if (Pot().GetBetsOrRaisesThisRound(idx) > 0) {
            checks = 0, bStopped = true;
            return;
        }
        checks += Pot().GetChecksThisRound(idx);
    });
    double w = st.dWinChance[seat];
    int f = R(me->GetStudHiLoCheckedPotBetFactor() + 1);
    // Under rules 2 checks weigh up to 6 times as much on third street and up to twice as much on
    // seventh.
    if (Rules() == 2) f *= R(9 - street) + 1;
    const int rb = R(5);
    const int s = st.shCheckBias[seat] + checks * f + rb * R(st.shBoardScare[seat]);
    double w2 = s <= 10 ? w : w + (s - 10) / 100.0;
    auto boost = [&](double chance) {
        // x - y lies between -9 and 29, so a chance of 0.70 gets no boost, while from 1.10 on it
        // is certain. A boost adds up to 0.18 to both w and w2.
        const int a = int(100 * chance) - 80;
        const int x = R(30), y = R(10);
        if (a > x - y) {
            const int d1 = R(10), d2 = R(10);
            const double d = (d1 + d2) / 100.0;
            w += d, w2 += d;
        }
    };
    if (street >= 5) boost(st.dHighChance[seat]);
    // Under rules other than 0 the second half can be boosted from third street on, while the high
    // half waits for fifth street.
    if (street >= 5 || Rules() != 0) boost(st.dSecondChance[seat]);
    int t3 = me->GetStudHiLoBetThreshold(3), t2 = me->GetStudHiLoBetThreshold(2),
        t1 = me->GetStudHiLoBetThreshold(1);
    const int n = me->GetStudHiLoBetThresholdNoise();
    const int na = R(n), nb = R(n);
    const double e = (1 + (na - nb) / 100.0) / playersLeft;
    // Slow play raises the thresholds under rules 0 alone, and it does so on third street as well.
    if (R(10) < st.shBoardScare[seat]) {
        t3 /= 2, t2 /= 2, t1 /= 2;
    } else if (Rules() == 0 && st.bSlowPlay[seat]) {
        if (street <= 4)
            t3 *= 2, t2 *= 2, t1 *= 2;
        else if (street == 5)
            t3 = t3 * 3 / 2, t2 = t2 * 3 / 2, t1 = t1 * 3 / 2;
    }
    const int x = me->GetTournamentBetThresholdCut(street == 7, pokerGame->GetVariant());
    const int y = me->GetTournamentCheckRaiseThresholdCut();
    int16_t intent = 0;
    if (w > (t3 - x) / 100.0 + e)
        intent = 5;
    else if (w > (t2 - x) / 100.0 + e)
        intent = 4;
    else if (w > (t1 - x) / 100.0 + e)
        intent = 3;
    else if (w2 > (t3 - y) / 100.0 + e)
        intent = 13;
    else if (w2 > (t2 - y) / 100.0 + e)
        intent = 12;
    else if (w2 > (t1 - y) / 100.0 + e)
        intent = 11;
    if (intent == 0) return false;
    st.shBettingIntent[seat] = intent;
    return true;
}

// Follows the stages of ChooseSevenStudAction with three more plans: 9 for a certain spade in the
// hole, 7 for a pot that can at best be shared and 8 for the ace of spades face up under rules 3.
// A later assignment replaces an earlier one, so the order 9, then 6 or 7, then 8 sets their rank.
int32_t ChooseSevenStudWildAction(int32_t street, int32_t playersDealt, int32_t playersLeft,
                                  int32_t bringIn) {
    (void)bringIn;
    const int seat = Seat();
    POKER_ASSERT(seat >= 0, "pokerGame->GetCurrentPlayer() >= 0");
    POKER_ASSERT(seat < pokerGame->GetNumberOfPlayersAtTable(),
                 "pokerGame->GetCurrentPlayer() < pokerGame->GetNumberOfPlayersAtTable()");
    PokerPlayer* me = SetCurrent(seat);
    PokerStudAIState& st = St();
    int16_t& intent = st.shBettingIntent[seat];
    const int rules = Rules();
    if (st.shDecisionStreet[seat] == street) {
        if (playersLeft != st.shDecisionPlayersLeft[seat] && !(intent == 2 || (intent >= 6 && intent <= 9))) {
            st.shDecisionPlayersLeft[seat] = int16_t(playersLeft);
            st.dWinChance[seat] = EstimateStudHiLoWinChance(street, playersDealt);
            intent = 1;
        } else {
            st.dWinChance[seat] = EstimateStudHiLoWinChance(street, playersDealt);
        }
    } else {
        // Cleared first, because the loop below can set the flag but not take it back.
        st.bOpponentShowsAceOfSpades[seat] = false;
        int B = 0;
        ForEachOpponent([&](int, PokerPlayer* p) {
            B += Pot().GetTotalBetsOrRaises(short(p->GetPotIndex()));
            if (rules == 3 && p->GetLogicalStudHandShowing().ContainsCard(PokerCard(AceRank, SpadesSuit)))
                st.bOpponentShowsAceOfSpades[seat] = true;
        });
        const int r = me->GetStudHiLoCheckBiasRange() / 2;
        const int x = R(r), y = R(r);
        st.shCheckBias[seat] = int16_t(x - y - B * R(me->GetStudHiLoCheckBiasPenalty() + 1));
        const bool bQueenWild = pokerGame->GetWildCardRules() == PokerGame::WILD_QUEEN_OF_SPADES;
        const PokerHand own = bQueenWild ? me->GetPokerHandQueenOfSpadesWild() : me->GetPokerHand();
        PokerCardBag bag;
        bag.SetFullDeck();
        // The queen is swapped for a wild card before own is removed, because own carries her as a
        // wild card too.
        if (bQueenWild) {
            bag.RemoveCard(PokerCard(QueenRank, SpadesSuit));
            bag.AddCard(PokerCard(WildRank, WildSuit));
        }
        bag.RemoveHand(own);
        const int n = pokerGame->GetNumberOfPlayersAtTable();
        for (int s = 0; s < n; ++s) {
            PokerPlayer* p = pokerGame->GetPlayer(s);
            if (p && p != me && p->GetPlayerStatus() != PokerPlayer::NOTPLAYING)
                bag.RemoveHand(p->GetLogicalStudHandShowing());
        }
        short completions[10] = {};
        own.CountCompletionCategories(bag, completions);
        for (int c = 0; c < 10; ++c)
            st.shCompletionCount[c][seat] = completions[c];
        if (rules == 0) {
            short lows[10] = {};
            own.CountLowCompletions(bag, lows);
            for (int c = 0; c < 10; ++c)
                st.shLowCompletionCount[seat][c] = lows[c];
        }
        const short hole = street == 7 ? 3 : 2;
        const PokerHand ownUp = me->GetLogicalStudHandShowing();
        const PokerHand ownHole = me->GetLogicalStudHandHidden();
        for (int s = 0; s < n && s < POKER_AI_SEATS; ++s) {
            PokerPlayer* p = pokerGame->GetPlayer(s);
            int32_t out[9] = {};
            if (s == seat) {
                if (rules == 2 || rules == 3)
                    POKER_ASSERT(
                        !ownUp.ContainsCard(PokerCard(QueenRank, SpadesSuit)),
                        "!(currentPokerPlayer->GetLogicalStudHandShowing().ContainsCard(PokerCard(QueenRank,"
                        "SpadesSuit)))");
                PokerCardBag others = bag;
                others.AddHand(own);
                others.RemoveHand(ownUp);
                CountSplit(own, ownHole, others, ownUp, hole, out);
                // Places 2, 5 and 8 are the outcomes with the high half won, whatever happens in
                // the second. Their share is the slow-play chance: 30 of 120 gives 25 percent.
                int32_t total = 0, highWins = out[2] + out[5] + out[8];
                for (int i = 0; i < 9; ++i)
                    total += out[i];
                for (int i = 0; i < 9; ++i)
                    st.lSplitOutcomeCount[seat][s][i] = out[i];
                st.bSlowPlay[seat] = R(100) < (total > 0 ? int(100.0 * highWins / total) : 0);
                st.shBoardScare[seat] = rules == 0 ? HiLoBoardScare(ownUp, street, st.shBoardScare[seat])
                                                   : SpadeBoardScare(ownUp, street, st.shBoardScare[seat]);
            } else if (p && p->GetPlayerStatus() == PokerPlayer::ACTIVE) {
                CountSplit(own, ownHole, bag, p->GetLogicalStudHandShowing(), hole, out);
                for (int i = 0; i < 9; ++i)
                    st.lSplitOutcomeCount[seat][s][i] = out[i];
            }
        }
        st.shDecisionStreet[seat] = int16_t(street);
        st.shDecisionPlayersLeft[seat] = int16_t(playersLeft);
        if (street == 3) {
            DrawStudNoises(st, seat, n, 70, 3);
        }
        st.dWinChance[seat] = EstimateStudHiLoWinChance(street, playersDealt);
        intent = 1;
        // Which hidden card earns plan 9 depends on the rules. Under rules 4 it is the stored
        // highestUnseenSpade, so FindHighestUnseenSpade has to have run for the current board.
        const bool bHoleSpade = (rules == 3 && ownHole.ContainsCard(PokerCard(AceRank, SpadesSuit))) ||
                                (rules == 2 && ownHole.ContainsCard(PokerCard(QueenRank, SpadesSuit))) ||
                                (rules == 4 && ownHole.ContainsCard(st.highestUnseenSpade));
        if (bHoleSpade) intent = 9;
        if (street == 7) {
            // A set of outcomes no active opponent reaches.
            auto none = [&](auto inSet) {
                bool bNone = true;
                ForEachOpponent([&](int s, PokerPlayer*) {
                    for (int h = 0; h < 3; ++h)
                        for (int sc = 0; sc < 3; ++sc)
                            if (inSet(h, sc) && Split(seat, s, h, sc) != 0) bNone = false;
                });
                return bNone;
            };
            // Three ways to plan 6 over the counted outcomes: neither half is lost, the second
            // half is won outright throughout, or the high half is. A tie is accepted by the first
            // and spoils the other two.
            if (none([](int h, int s) { return h == 0 || s == 0; })) intent = 6;
            if (none([](int, int s) { return s == 0 || s == 1; })) intent = 6;
            if (none([](int h, int) { return h == 0 || h == 1; })) intent = 6;
            if (intent == 6) {
                int active = 0, opponent = -1;
                ForEachOpponent([&](int s, PokerPlayer*) { ++active, opponent = s; });
                // With a single opponent and no outcome in which the seat keeps from losing a
                // half, the pot will be divided at best, so 7 replaces 6.
                if (active == 1 && Split(seat, opponent, 2, 2) == 0 && Split(seat, opponent, 2, 1) == 0 &&
                    Split(seat, opponent, 1, 2) == 0 && Split(seat, opponent, 1, 1) == 0)
                    intent = 7;
            }
        }
        if (rules == 3 && ownUp.ContainsCard(PokerCard(AceRank, SpadesSuit))) intent = 8;
    }
    if (intent == 8) {
        // The one place that sets level 4. Plan 8 mixes in no check, as its card lies open and
        // there is nothing to hide.
        me->SetLimitBetOrRaiseAggressiveness(4);
        if (NothingToCall()) return POKER_ACTION_BET;
        return Pot().IsRaisePossible() ? POKER_ACTION_RAISE : POKER_ACTION_CALL;
    }
    if (intent == 7 || intent == 6) {
        me->SetLimitBetOrRaiseAggressiveness(3);
        if (NothingToCall())
            return !AllOthersCheckedOnce() && R(20) == 0 ? POKER_ACTION_CHECK : POKER_ACTION_BET;
        if (intent == 6) return Pot().IsRaisePossible() ? POKER_ACTION_RAISE : POKER_ACTION_CALL;
        if (!Pot().IsRaisePossible()) return POKER_ACTION_CALL;
        const int own = Pot().GetBetsOrRaisesThisRound(short(me->GetPotIndex()));
        // Ends a raising war over a pot that will be divided. The limit drawn is 3 to 10: with up
        // to 3 bets or raises of its own this round the seat raises again, with more than 10 it
        // calls.
        return own > R(8) + 3 ? POKER_ACTION_CALL : POKER_ACTION_RAISE;
    }
    if (intent == 1) {
        if (!Pot().IsCallPossible()) {
            if (!ChooseStudHiLoBetIntent(street, playersLeft)) return POKER_ACTION_CHECK;
        } else {
            double w = st.dWinChance[seat];
            auto boost = [&](double chance) {
                // The test of ChooseStudHiLoBetIntent with a larger gain, up to 0.38. It changes
                // the local w, so the stored win chance that sets the bet levels is unaffected.
                const int a = int(100 * chance) - 80;
                const int x = R(30), y = R(10);
                if (a > x - y) {
                    const int d1 = R(20), d2 = R(20);
                    w += (d1 + d2) / 100.0;
                }
            };
            if (street >= 5) {
                boost(st.dHighChance[seat]);
                boost(st.dSecondChance[seat]);
            }
            double q = 1.65;
            if (street == 3) q += me->GetTournamentPlayBonus() / 100.0;
            const int32_t call = Pot().GetCallChips(), pot = Pot().GetTotalPot();
            // w enters twice, so a weak chance falls off fast. Without bonuses and at a price of
            // 0.2, w = 0.5 gives about 2.06 and w = 0.25 about 0.52.
            const double ratio =
                pot > 0 ? ((w + me->GetTournamentWinChanceBonus() / 100.0) * q * w) / (double(call) / pot)
                        : 0.0;
            const int noise = me->GetStudHiLoPotOddsNoise();
            int nr;
            if (street == 3)
                nr = noise / (R(5) + 1);
            else if (street == 4)
                nr = noise / (R(2) + 1);
            else
                nr = noise * (playersLeft - 1);
            // Rules other than 0 get no price noise; the draw picked by rule below is what varies
            // their calls.
            if (rules != 0) nr = 0;
            const int da = R(nr), db = R(nr), dc = R(nr);
            int d = da + db - dc;
            const int c = noise < 10 ? noise : 10;
            // Each of these draws lowers the ratio the seat asks for. With c = 10 the range under
            // rules 2 is 23 on third street and 15 on seventh, so play tightens as the hand goes
            // on.
            if (rules == 3)
                d -= R(22 - c);
            else if (rules == 2)
                d -= R(39 - 2 * street - c);
            else if (rules == 4)
                d -= R(15 - c);
            else if (street == 3)
                d -= R(10 - c);
            else if (street == 4)
                d -= R(10 - c) / 2;
            if (d < -19) d = -19;
            // With d = -8 the ratio has to exceed 0.6. A pot matched earlier on the street makes
            // no exception here, unlike in the other two counting choosers.
            if (!(d / 20.0 + 1 < ratio)) return POKER_ACTION_FOLD;
            if (!ChooseStudHiLoBetIntent(street, playersLeft)) {
                if (R(100) < me->GetStudHiLoCallIntentChance()) intent = 2;
                return POKER_ACTION_CALL;
            }
        }
    }
    return HiLoRaiseStep(street, intent);
}

// High-only seven-card stud without a suit split takes the plain chooser, and any other seven-card
// stud falls to the split chooser, so the order of the tests matters. The small blind is passed as
// the bring-in, which ChooseSevenStudAction alone puts to use.
int32_t ChooseStudAction(int32_t street, int32_t playersDealt, int32_t playersLeft, bool bLateLimits) {
    const int seat = pokerGame->GetCurrentPlayer();
    PokerPlayer* p = pokerGame->GetPlayer(seat);
    // The assert's result doubles as the branch condition, so a null player folds here without
    // reaching FinishDecision.
    if (!POKER_ASSERT(p != nullptr, "pokerGame->GetCurrentPlayer() < pokerGame->GetNumberOfPlayersAtTable()"))
        return POKER_ACTION_FOLD;
    int32_t action;
    const int32_t game = pokerGame->GetGameNumber();
    if (game == PokerGame::SEVEN_CARD_STUD && pokerGame->GetHighlowType() == PokerGame::HIGH &&
        pokerGame->GetSuitSplitRules() == 0) {
        action = ChooseSevenStudAction(street, playersDealt, playersLeft, pokerGame->GetSmallBlind());
    } else if (game == PokerGame::SEVEN_CARD_STUD) {
        action = ChooseSevenStudWildAction(street, playersDealt, playersLeft, pokerGame->GetSmallBlind());
    } else if (game == PokerGame::FIVE_CARD_STUD) {
        action = ChooseFiveStudAction(street, playersDealt, playersLeft, pokerGame->GetSmallBlind());
    } else {
        // What is left is expected to be STUD_DECLARE, which is played by the random chooser.
        POKER_ASSERT(game == PokerGame::STUD_DECLARE, "false");
        action = ChooseRandomStudAction(street, playersDealt, playersLeft);
    }
    return FinishDecision(p, action, bLateLimits);
}
