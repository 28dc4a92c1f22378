/*
 * Plays a whole poker hand against a PokerGame, from seating and shuffling to paying out the pot,
 * and counts the results in a PokerHandTally. PlayHand gives the players in the hand consecutive
 * pot positions, then runs one family's flow, which alternates dealing with BettingRound. Results
 * of betting actions go through HandleResult, which marks the hand as won or the betting as
 * finished; a hand that is not won early ends in Showdown. The pot counts in chips while the
 * players' banks count in money, so amounts are multiplied by the bet unit whenever a bank
 * changes. The m_ members set during a hand carry state between these steps and are reset by
 * PlayHand or when the showdown ends.
 */
#include "games/poker/PokerHandRunner.h"

#include "games/poker/Deck.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerHand.h"
#include "games/poker/PokerPlayScript.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Random.h"

#include <algorithm>

// Adds the counters one by one, so a counter added to the tally also needs a line here or its
// count is lost when tallies are combined.
void PokerHandTally::Merge(const PokerHandTally& o) {
    hands += o.hands;
    wagered += o.wagered;
    returned += o.returned;
    refunds += o.refunds;
    uncontested += o.uncontested;
    levels += o.levels;
    sideLevels += o.sideLevels;
    splitLevels += o.splitLevels;
    oddChipLevels += o.oddChipLevels;
    bonusPayments += o.bonusPayments;
    unbalanced += o.unbalanced;
}

// One hand's seats and progress.
struct PokerHandRunner::HandState {
    // Filled in ascending seat order. The index is the number the pot uses and the one stored as
    // the player's pot index: with seats 0, 2 and 5 in the hand, seat 5 is position 2.
    std::vector<int> seats;                // the seat of each pot position
    std::vector<std::vector<Card*>> holes; // cards dealt face down, per position
    // An index into seats, not a seat number; dealing and betting start at the position after it.
    int dealerPosition = 0;
    bool done = false;        // won without a showdown
    bool bettingOver = false; // at most one position can still bet
    bool redeal = false;      // the queen of spades came face up: the cards are dealt again
    bool jackpots = false;    // a jackpots deal: antes, no blinds, passed out when nobody opens
    int bettingRound = 0;
    int street = 0; // cards dealt to each seat, the extra card of a four aside

    // Folded and all-in positions are still counted, so loops over the positions have to ask the
    // pot which of them to skip.
    int Count() const { return int(seats.size()); }
};

PokerHandRunner::PokerHandRunner(PokerGame& game, Random* random) : m_oGame(game), m_poRandom(random) {}

// Callers use the result as a number from 0 to n - 1. Without a random source of its own the
// runner falls back to RandomNumber, and an n of zero or less gives 0 without drawing.
int PokerHandRunner::Draw(int n) {
    if (n <= 0) return 0;
    return m_poRandom ? int(m_poRandom->Get(uint32_t(n))) : RandomNumber(n);
}

// ---- the decisions: random and legal ----------------------------------------------

PokerHandRunner::Action PokerHandRunner::ChooseAction(int seat, bool bCanCheck, bool bCanRaise) {
    (void)seat;
    // One draw decides. When checking is free, 0 to 59 checks and 60 to 99 bets. Facing a bet, 0
    // to 24 folds, 25 to 74 calls and 75 to 99 raises; if no raise is possible that top quarter
    // calls as well.
    int r = Draw(100);
    if (bCanCheck) return r < 60 ? CHECK : BET;
    if (r < 25) return FOLD;
    if (bCanRaise && r >= 75) return RAISE;
    return CALL;
}

int32_t PokerHandRunner::ChooseAmount(int seat, int32_t lMinimum, int32_t lMaximum) {
    (void)seat;
    // Both ends of the range can be chosen: 2 to 5 gives 2 + Draw(4). An equal or reversed range
    // returns the minimum without using a draw.
    if (lMaximum <= lMinimum) return lMinimum;
    return lMinimum + Draw(lMaximum - lMinimum + 1);
}

void PokerHandRunner::ChooseDiscards(int seat, bool abDiscard[5]) {
    (void)seat;
    // Every card is decided separately with a chance of one in three, so anything from no card to
    // all five can go.
    for (int i = 0; i < 5; ++i)
        abDiscard[i] = Draw(3) == 0;
}

int32_t PokerHandRunner::ChooseDeclaration(int seat) {
    (void)seat;
    // Adds 0, 1 or 2, which relies on the three declarations being consecutive values that start
    // at DECLAREHIGH.
    return PokerPot::DECLAREHIGH + Draw(3);
}

void PokerHandRunner::DeclareCrossWidow(int seat, int32_t& declaration, bool& bSecondLine) {
    (void)seat;
    declaration = PokerPot::DECLAREHIGH + Draw(3);
    bSecondLine = Draw(2) == 1;
}

bool PokerHandRunner::WantsBonusPayment(int potPosition) {
    (void)potPosition;
    // One chance in twelve for each position asked; MaybeBonus stops asking after the first one
    // that pays.
    return Draw(12) == 0;
}

bool PokerHandRunner::MatchesPot(int seat, int street) {
    (void)seat, (void)street;
    // Pays three times out of four. A false answer makes DealRound fold the player who was dealt
    // the three.
    return Draw(4) != 0;
}

void PokerHandRunner::ChooseCardsToPass(int seat, int32_t positions[3]) {
    (void)seat;
    // Draws until three different cards are marked, so a repeated number costs another draw. Draws
    // of 1, 5, 1, 3 mark the cards 1, 3 and 5.
    bool taken[7] = {};
    for (int k = 0; k < 3;) {
        const int i = Draw(7);
        if (!taken[i]) taken[i] = true, ++k;
    }
    // Walking down from 6 writes the positions in descending order, here 5, 3, 1, which is the
    // order IsLegalPass demands.
    for (int i = 6, k = 0; i >= 0; --i)
        if (taken[i]) positions[k++] = i;
}

void PokerHandRunner::ChooseArrangement(int seat, bool abDrop[7], int16_t ashOrder[7]) {
    (void)seat;
    // In ashOrder -2 means not yet decided, -1 dropped and 0 to 4 the place of a kept card. No -2
    // is left when the two loops below have finished.
    for (int i = 0; i < 7; ++i)
        abDrop[i] = false, ashOrder[i] = -2;
    for (int k = 0; k < 2;) {
        const int i = Draw(7);
        if (!abDrop[i]) abDrop[i] = true, ashOrder[i] = -1, ++k;
    }
    // The place advances only when an undecided card is hit, so the five cards that were not
    // dropped receive the places 0 to 4 once each.
    for (int16_t k = 0; k < 5;) {
        const int i = Draw(7);
        if (ashOrder[i] == -2) ashOrder[i] = k++;
    }
}

bool PokerHandRunner::IsLegalPass(const int32_t positions[3], int handSize) {
    // Strictly descending positions cannot repeat, so it is enough to test the first against the
    // hand's size and the last against zero.
    return positions[0] < handSize && positions[2] >= 0 && positions[2] < positions[1] &&
           positions[1] < positions[0];
}

bool PokerHandRunner::IsLegalArrangement(const bool abDrop[7], const int16_t ashOrder[7]) {
    // Two drops leave five cards, and five different places within 0 to 4 must use all of them.
    // ArrangeCards relies on this to fill its five slots without a gap.
    int drops = 0;
    bool seen[5] = {};
    for (int i = 0; i < 7; ++i) {
        if (abDrop[i]) {
            if (ashOrder[i] != -1) return false;
            ++drops;
        } else {
            if (ashOrder[i] < 0 || ashOrder[i] > 4 || seen[ashOrder[i]]) return false;
            seen[ashOrder[i]] = true;
        }
    }
    return drops == 2;
}

// ---- chips ------------------------------------------------------------------------

int32_t PokerHandRunner::Chips(PokerPlayer* p) const {
    // Whole chips only: a bank of 1050 with a unit of 100 counts as 10 chips. Raising the unit to
    // at least 1 avoids a division by zero, and a missing player has no chips.
    const int32_t unit = std::max(1, m_oGame.GetBetUnit());
    return p ? p->GetBank() / unit : 0;
}

PokerPlayer* PokerHandRunner::AtPosition(int position) const {
    // Goes from pot position to seat and then to player; the result is null when no seat carries
    // that pot index.
    int seat = m_oGame.GetPlayerWithPotIndex(position);
    return seat < 0 ? nullptr : m_oGame.GetPlayer(seat);
}

// What an action put in: the pot's growth, plus what it handed back at once
// when the action ended the betting (the uncalled part may be the actor's own).
void PokerHandRunner::PutIn(int position, int32_t lPotBefore, short r, PokerHandTally& tally) {
    PokerPot& pot = m_oGame.thePot;
    // Example: the pot holds 20, the action puts in 30 and 10 of it is uncalled and handed back.
    // The total is now 40 and the refund 10, so 40 - 20 + 10 = 30 is charged here. HandleResult
    // pays the 10 back afterwards, so PutIn has to run first, and lPotBefore must be read before
    // the pot is touched.
    int32_t delta =
        pot.GetTotalPot() - lPotBefore + (r == PokerPot::NOMOREBETTING ? pot.GetRefundChips() : 0);
    if (delta <= 0) return;
    if (PokerPlayer* p = AtPosition(position)) p->RemoveChips(delta * std::max(1, m_oGame.GetBetUnit()));
    tally.wagered += delta;
    OnChips(position, delta, 0);
}

void PokerHandRunner::PayOut(int position, int32_t chips, PokerHandTally& tally) {
    // Serves refunds, uncontested wins and showdown shares alike, so tally.returned includes the
    // amounts that tally.refunds also counts.
    if (chips <= 0) return;
    if (PokerPlayer* p = AtPosition(position)) p->AddChips(chips * std::max(1, m_oGame.GetBetUnit()));
    tally.returned += chips;
    OnChips(position, 0, chips);
}

bool PokerHandRunner::HandleResult(short r, HandState& h, PokerHandTally& tally) {
    PokerPot& pot = m_oGame.thePot;
    // A result of zero or more is the next position to act. Negative results end the betting loop,
    // and the two handled below have further consequences for the hand.
    if (r >= 0) return true;
    if (r == PokerPot::ONEPLAYERLEFT) {
        // The last player takes the whole pot. Setting done then keeps the flows from further
        // betting and PlayHand from holding a showdown.
        const int32_t total = pot.GetTotalPot();
        OnUncontestedWin(pot.GetLastPlayerLeft());
        PayOut(pot.GetLastPlayerLeft(), total, tally);
        ++tally.uncontested;
        h.done = true;
    } else if (r == PokerPot::NOMOREBETTING) {
        // Nobody can answer further bets, so the uncalled part goes back. The hand itself goes on:
        // cards are still dealt, BettingRound returns at once and the showdown decides.
        const int32_t refund = pot.GetRefundChips();
        if (refund > 0) {
            PayOut(pot.GetRefundPlayer(), refund, tally);
            tally.refunds += refund;
        }
        h.bettingOver = true;
    }
    // Any other negative result also lands here: this round is over, but neither flag is set and
    // the next round can be bet.
    return false;
}

// One action of the pot's current position; all-in whenever the chips run out.
short PokerHandRunner::Act(int position, PokerHandTally& tally, bool bLate) {
    PokerPot& pot = m_oGame.thePot;
    PokerPlayer* p = AtPosition(position);
    const int seat = p ? p->GetSeatNumber() : -1;
    const int32_t chips = Chips(p);
    const int32_t before = pot.GetTotalPot();
    const int32_t call = pot.GetCallChips();
    int32_t lMin, lMax;
    m_oGame.GetBetRange(bLate, &lMin, &lMax);
    // Keeps the range usable whatever GetBetRange returned: at least one chip, and a maximum no
    // lower than the minimum.
    lMin = std::max(1, lMin);
    lMax = std::max(lMin, lMax);
    // The first fixed-limit raise over the stud bring-in completes it to a full bet.
    const bool bComplete = m_bCompleteBlind && m_oGame.GetLimitType() == PokerGame::FIXED_LIMIT;
    short r;
    if (call == 0) {
        Action a = ChooseAction(seat, true, false);
        // A jackpots pot is opened with jacks or better only.
        if (a == BET && m_bJackpots && !m_bAfterDraw && p) {
            // Only the opening bet before the draw is tested. A hand worth less than a pair of
            // jacks, such as a pair of tens, has its bet turned into a check.
            PokerHandValue v;
            p->GetPokerHand().Evaluate(v, true, true, true, true, false, false, false);
            if (v < PokerHandValue(OnePair, JackValue)) a = CHECK;
        }
        if (a == BET) {
            int32_t amount = ChooseAmount(seat, lMin, lMax);
            // A bet leaves no forced bet to complete.
            m_bCompleteBlind = false;
            // A bet that reaches the player's chips becomes all-in for exactly those chips: with 7
            // chips left, a bet of 10 goes in as 7.
            r = amount >= chips ? pot.BetAllIn(chips) : pot.Bet(amount);
        } else {
            r = pot.Check();
        }
    } else {
        // A raise needs chips beyond the call, so the chips - call passed to RaiseAllIn below is
        // at least 1.
        const bool bCanRaise = pot.IsRaisePossible() && chips > call;
        Action a = ChooseAction(seat, false, bCanRaise);
        if (a == FOLD) {
            r = pot.Fold();
            // The player's own status is kept in step with the pot, which records the fold
            // separately.
            if (p) p->SetPlayerStatus(PokerPlayer::FOLDED);
        } else if (a == RAISE && bCanRaise) {
            // The completing raise is what the small blind left open: with a minimum of 10 and a
            // bring-in of 4 it is 6. Passing it as both limits leaves ChooseAmount no choice.
            const int32_t lLimit = std::max(1, lMin - m_oGame.GetSmallBlind());
            int32_t amount = bComplete ? ChooseAmount(seat, lLimit, lLimit) : ChooseAmount(seat, lMin, lMax);
            // The bet is now complete, so later raises in this round use the ordinary range.
            m_bCompleteBlind = false;
            // The amounts here are on top of the call. With 12 chips, a call of 5 and a raise of
            // 10, the 15 needed exceed the stack and RaiseAllIn receives the remaining 7.
            r = call + amount >= chips ? pot.RaiseAllIn(chips - call) : pot.Raise(amount);
        } else {
            // A RAISE that is not possible ends up here too and is played as a call. A call that
            // takes the last chip is already all-in, hence <= and not <.
            r = chips <= call ? pot.CallAllIn(chips) : pot.Call();
        }
    }
    if (p && pot.IsAllIn(short(position))) p->SetPlayerStatus(PokerPlayer::ALLIN);
    PutIn(position, before, r, tally);
    return r;
}

void PokerHandRunner::PostBlinds(HandState& h, PokerHandTally& tally) {
    PokerPot& pot = m_oGame.thePot;
    const int n = h.Count();
    // Positions wrap at n: with six players and the dealer at position 5, position 0 posts the
    // small blind.
    const int sbPos = (h.dealerPosition + 1) % n;
    const int32_t sb = m_oGame.GetSmallBlind(), bb = std::max(1, m_oGame.GetSmallBet());
    // Without a small blind the round starts one position further on, so the big blind is still
    // posted two places after the dealer.
    pot.StartBettingRound(short(sb > 0 ? sbPos : (sbPos + 1) % n), short(m_oGame.GetRaisesAllowed(true, n)));
    short r = pot.GetCurrentPlayer();
    if (sb > 0) {
        PokerPlayer* p = AtPosition(sbPos);
        const int32_t chips = Chips(p), before = pot.GetTotalPot();
        r = sb >= chips ? pot.BetAllIn(chips) : pot.PostBlind(sb, true);
        if (p && pot.IsAllIn(short(sbPos))) p->SetPlayerStatus(PokerPlayer::ALLIN);
        PutIn(sbPos, before, r, tally);
        // A small blind that ends the betting by itself leaves no big blind to post.
        if (!HandleResult(r, h, tally)) return;
    }
    // The pot says who is next, which covers both the game with a small blind and the one without.
    const int bbPos = pot.GetCurrentPlayer();
    PokerPlayer* p = AtPosition(bbPos);
    const int32_t chips = Chips(p), before = pot.GetTotalPot();
    const int32_t call = pot.GetCallChips();
    // With no small blind in front, the big blind opens the pot. Otherwise it is posted as a raise
    // of the difference: blinds of 5 and 10 give a raise of 5, and a player with 8 chips raises
    // all-in by 3. A big blind no larger than the call, or one that may not raise, is a plain
    // call.
    if (call == 0)
        r = bb >= chips ? pot.BetAllIn(chips) : pot.PostBlind(bb, true);
    else if (chips <= call)
        r = pot.CallAllIn(chips);
    else if (bb > call && pot.IsRaisePossible())
        r = bb >= chips ? pot.RaiseAllIn(chips - call) : pot.PostBlindRaise(bb - call, true);
    else
        r = pot.Call();
    if (p && pot.IsAllIn(short(bbPos))) p->SetPlayerStatus(PokerPlayer::ALLIN);
    PutIn(bbPos, before, r, tally);
    // The result r doubles as the position that acts next, so it is handed straight back to Act
    // until HandleResult reports the end.
    while (HandleResult(r, h, tally))
        r = Act(r, tally, false);
}

void PokerHandRunner::BettingRound(HandState& h, PokerHandTally& tally, bool bFirst, bool bLate) {
    PokerPot& pot = m_oGame.thePot;
    if (h.done || h.bettingOver) return;
    // Counted before the test for enough players, so a round that finds nobody able to bet still
    // has its number.
    ++h.bettingRound;
    m_iBettingRound = h.bettingRound;
    // One player alone has nobody to bet against. The flag makes the remaining rounds return at
    // once while the deal continues.
    if (pot.ActivePlayersLeft() < 2) {
        h.bettingOver = true;
        return;
    }
    // Blinds belong to the first round of the games that are neither stud nor jackpots; stud may
    // use a bring-in and jackpots collects antes.
    const bool bBlinds = bFirst && m_oGame.GetGameType() != PokerGame::STUDPOKER && !h.jackpots;
    if (bBlinds) return PostBlinds(h, tally);
    // Stud opens at the up cards (the trash-pass game shows none).
    const bool bStud =
        m_oGame.GetGameType() == PokerGame::STUDPOKER && m_oGame.GetGameNumber() != PokerGame::STUD_DECLARE;
    int first = (h.dealerPosition + 1) % h.Count();
    // The search ends because the test above found at least two positions that can still act.
    while (pot.IsFolded(short(first)) || pot.IsAllIn(short(first)))
        first = (first + 1) % h.Count();
    if (bStud) first = StudOpener(h, bFirst);
    // Without a forced bet no raise of the first round is spent on one.
    const bool bBringIn = bStud && bFirst && m_oGame.GetSmallBlind() > 0;
    const bool bFirstAllowance =
        bFirst && !h.jackpots && (bBringIn || m_oGame.GetGameType() != PokerGame::STUDPOKER);
    pot.StartBettingRound(short(first), short(m_oGame.GetRaisesAllowed(bFirstAllowance, h.Count())));
    m_bCompleteBlind = false;
    short r = short(first);
    if (bBringIn) {
        // The lowest up card brings it in for the small blind, still to act.
        PokerPlayer* p = AtPosition(first);
        const int32_t sb = m_oGame.GetSmallBlind(), chips = Chips(p), before = pot.GetTotalPot();
        // Set after the reset above and used by Act: until somebody bets or raises, a fixed-limit
        // raise is cut down to the rest of a full bet.
        m_bCompleteBlind = true;
        r = sb >= chips ? pot.BetAllIn(chips) : pot.PostBlind(sb, true);
        if (p && pot.IsAllIn(short(first))) p->SetPlayerStatus(PokerPlayer::ALLIN);
        PutIn(first, before, r, tally);
        if (!HandleResult(r, h, tally)) return;
    }
    // The first position acts before any result is examined, since r starts as a position and not
    // as an outcome of the pot.
    do
        r = Act(r, tally, bLate);
    while (HandleResult(r, h, tally));
}

// The position that opens a stud round: the lowest up cards on the first
// street, the best later, the first met from the dealer's left on a tie.
int PokerHandRunner::StudOpener(HandState& h, bool bFirst) const {
    // The search returns a seat number, negative for none, while the pot wants a position; the
    // player's pot index translates between them.
    const int seat = FindPokerStudBettor(m_oGame, bFirst);
    PokerPlayer* p = seat >= 0 ? m_oGame.GetPlayer(seat) : nullptr;
    if (p) return p->GetPotIndex();
    // Nobody ACTIVE shows: the first position still able to act.
    int pos = (h.dealerPosition + 1) % h.Count();
    // Bounded by the number of positions, so the search also ends when everybody has folded or is
    // all-in.
    for (int k = 0;
         k < h.Count() && (m_oGame.thePot.IsFolded(short(pos)) || m_oGame.thePot.IsAllIn(short(pos))); ++k)
        pos = (pos + 1) % h.Count();
    return pos;
}

// Between rounds a seat may have to pay the size of the pot; short of chips it
// pays what it has and is all-in.
void PokerHandRunner::MaybeBonus(HandState& h, PokerHandTally& tally) {
    PokerPot& pot = m_oGame.thePot;
    if (h.done || h.bettingOver || pot.ActivePlayersLeft() < 2) return;
    for (int pos = 0; pos < h.Count(); ++pos) {
        // The order of the tests matters: WantsBonusPayment is asked only of positions that could
        // still pay.
        if (pot.IsFolded(short(pos)) || pot.IsAllIn(short(pos)) || !WantsBonusPayment(pos)) continue;
        PokerPlayer* p = AtPosition(pos);
        const int32_t chips = Chips(p);
        // The price is the pot's size, at least one chip and at most the player's stack: a pot of
        // 40 takes 25 from a player with 25 chips, who is then all-in.
        const int32_t pay = std::min(chips, std::max(1, pot.GetTotalPot()));
        if (pay <= 0) continue;
        // This payment is no betting action and does not pass through PutIn, so the bank, the
        // tally and OnChips are brought up to date here.
        pot.AddBonusChips(pay);
        if (p) p->RemoveChips(pay * std::max(1, m_oGame.GetBetUnit()));
        tally.wagered += pay;
        OnChips(pos, pay, 0);
        ++tally.bonusPayments;
        if (pay == chips) {
            if (p) p->SetPlayerStatus(PokerPlayer::ALLIN);
            // Going all-in can leave too few players to bet, so the pot's answer is processed like
            // that of any action.
            HandleResult(pot.SetAllIn(short(pos)), h, tally);
        }
        // At most one position pays per call.
        return;
    }
}

// A card to every position still in, from the dealer's left. Baseball: a four
// face up brings another card, a three face up makes its holder pay the pot.
void PokerHandRunner::DealRound(HandState& h, bool bFaceUp, bool bAllowBonus, PokerHandTally& tally) {
    PokerPot& pot = m_oGame.thePot;
    // Counts deals to the whole table and not cards, so an extra card after a four does not
    // advance it. MatchesPot receives this number.
    ++h.street;
    for (int k = 1; k <= h.Count() && !h.done && !h.redeal; ++k) {
        const int pos = (h.dealerPosition + k) % h.Count();
        if (pot.IsFolded(short(pos))) continue;
        PokerPlayer* p = AtPosition(pos);
        // A four face up brings another card, laid in the second row.
        for (int extra = 0; extra < 5; ++extra) {
            // The size before the deal shows whether a card really reached the hand; only then is
            // the front card recorded as a hole card.
            int32_t before = p->GetHand()->Size();
            int32_t r = m_oGame.DealCard(p, 1, bFaceUp, nullptr, false, m_oGame.GetStudOption(), extra > 0);
            if (p->GetHand()->Size() > before && !bFaceUp)
                h.holes[size_t(pos)].push_back(static_cast<Card*>(p->GetHand()->At(0)));
            // The queen of spades must not be seen: the whole hand is dealt again.
            if (bFaceUp && r == PokerGame::DEALT_QUEEN_OF_SPADES) {
                // Ends both loops. The street flow sees the flag, skips the betting and starts
                // over through Redeal.
                h.redeal = true;
                break;
            }
            // The payment is asked only while betting is open, at least two players can bet and
            // the holder is not all-in; otherwise the three is kept free of charge.
            if (bFaceUp && r == PokerGame::DEALT_THREE && bAllowBonus && !h.bettingOver && !h.done &&
                !pot.IsAllIn(short(pos)) && pot.ActivePlayersLeft() >= 2) {
                if (!MatchesPot(p->GetSeatNumber(), h.street)) {
                    p->SetPlayerStatus(PokerPlayer::FOLDED);
                    // This fold can leave a single player, who then wins the pot here, in the
                    // middle of the deal; the outer loop stops on done.
                    HandleResult(pot.FoldBetweenRounds(short(pos)), h, tally);
                    break;
                }
                const int32_t chips = Chips(p);
                const int32_t pay = std::min(chips, std::max(1, pot.GetTotalPot()));
                pot.AddBonusChips(pay);
                p->RemoveChips(pay * std::max(1, m_oGame.GetBetUnit()));
                tally.wagered += pay;
                OnChips(pos, pay, 0);
                ++tally.bonusPayments;
                if (pay == chips) {
                    p->SetPlayerStatus(PokerPlayer::ALLIN);
                    HandleResult(pot.SetAllIn(short(pos)), h, tally);
                }
            }
            // Only a four dealt face up leads to another pass. Five passes cover the first card
            // and one more after each of a deck's four fours.
            if (!(bFaceUp && r == PokerGame::DEALT_FOUR)) break;
        }
    }
}

void PokerHandRunner::DealWidow(int cards) {
    PokerPlayer* widow = m_oGame.GetWidow();
    for (int i = 0; i < cards; ++i)
        m_oGame.DealCard(widow, 1, true, nullptr, false, 0, false);
    // These widow cards are dealt face up, so the number shown is simply the widow's size.
    m_iWidowShown = widow->GetHand()->Size();
}

// The suit split and the cross widow: four cards to each seat, the whole
// widow face down (four cards, five for the cross), then a betting round
// before each widow card is turned and one after the last. The suit split's
// card is chosen at the end of the deal; the cross widow's seats declare
// before the showdown.
void PokerHandRunner::PlayTurnedWidow(HandState& h, PokerHandTally& tally) {
    PokerGame& g = m_oGame;
    PokerPlayer* widow = g.GetWidow();
    const bool bCross = g.GetGameNumber() == PokerGame::CROSS_WIDOW;
    const int cards = bCross ? 5 : 4;
    for (int i = 0; i < 4; ++i)
        DealRound(h, false, false, tally);
    for (int i = 0; i < cards; ++i) {
        if (bCross)
            g.DealCrossWidowCard(widow, nullptr);
        else
            g.DealCard(widow, 1, false, nullptr, false, 0, false);
    }
    // Turning the cards below indexes the widow by its full size, so when it did not receive all
    // its cards both the split card and the turned rounds are left out.
    const bool bWidowDealt = widow->GetHand()->Size() == cards;
    if (!bCross && bWidowDealt) {
        // Picks one of the positions 1 to 4 and keeps the card's suit and its high or low sense,
        // which Value needs at the showdown.
        g.SetSuitSplitPosition(1 + Draw(4));
        g.GetSuitSplitSuit(&m_oSplitSuit);
        m_bSplitHigh = g.IsSuitSplitCardHigh();
    }
    BettingRound(h, tally, true, false);
    for (int turned = 1; turned <= cards && bWidowDealt && !h.done; ++turned) {
        MaybeBonus(h, tally);
        // The list holds the latest card first: the k-th dealt sits at size - k.
        Card* c = static_cast<Card*>(widow->GetHand()->At(cards - turned));
        // The turn is counted and announced even for a card that has no view to show it on.
        if (c->GetView()) c->ShowFace();
        m_iWidowShown = turned;
        OnWidowDealt(turned);
        // The late betting range begins with the third card of the cross and the second of the
        // suit split.
        BettingRound(h, tally, false, turned >= (bCross ? 3 : 2));
    }
    if (bCross && !h.done) DeclareLines(h);
}

// Every seat still in declares, from the dealer's left; an answer outside
// high, low and both is played as high.
void PokerHandRunner::DeclareLines(HandState& h) {
    PokerPot& pot = m_oGame.thePot;
    // Folded positions keep CARDSSPEAK. That the list has entries at all tells Showdown the seats
    // have already declared, so it does not ask again.
    m_aDeclarations.assign(size_t(h.Count()), PokerPot::CARDSSPEAK);
    m_aLines.assign(size_t(h.Count()), false);
    for (int k = 1; k <= h.Count(); ++k) {
        const int pos = (h.dealerPosition + k) % h.Count();
        if (pot.IsFolded(short(pos))) continue;
        int32_t d = PokerPot::DECLAREHIGH;
        bool bLine = false;
        DeclareCrossWidow(h.seats[size_t(pos)], d, bLine);
        if (d < PokerPot::DECLAREHIGH || d > PokerPot::DECLAREHIGHLOW) d = PokerPot::DECLAREHIGH;
        m_aDeclarations[size_t(pos)] = d;
        m_aLines[size_t(pos)] = bLine;
    }
}

void PokerHandRunner::DrawCards(HandState& h) {
    PokerPot& pot = m_oGame.thePot;
    // From here on the jackpots rule in Act no longer restricts who may bet.
    m_bAfterDraw = true;
    // Nobody has drawn yet: the counts of an earlier hand's draw are gone.
    for (int pos = 0; pos < h.Count(); ++pos)
        if (PokerPlayer* p = AtPosition(pos)) p->nCardsDrawn = -1;
    for (int k = 1; k <= h.Count(); ++k) {
        const int pos = (h.dealerPosition + k) % h.Count();
        // Only folded hands are skipped; an all-in player still draws.
        if (pot.IsFolded(short(pos))) continue;
        PokerPlayer* p = AtPosition(pos);
        zelList* hand = p->GetHand();
        bool abDiscard[5] = {};
        ChooseDiscards(p->GetSeatNumber(), abDiscard);
        // The chosen cards are collected before any is removed, because removing one shifts the
        // positions abDiscard refers to.
        std::vector<Card*> out;
        for (int i = 0; i < 5 && i < hand->Size(); ++i)
            if (abDiscard[i]) out.push_back(static_cast<Card*>(hand->At(i)));
        for (Card* c : out) {
            hand->Remove(c);
            m_oGame.AddToDiscardPile(c);
        }
        p->nCardsDrawn = int32_t(out.size());
        for (size_t i = 0; i < out.size(); ++i)
            m_oGame.DealCard(p, 1, false, nullptr, false, 0, false);
    }
}

// ---- valuing the hands --------------------------------------------------------

PokerHand PokerHandRunner::WithWild(PokerPlayer* p) const {
    PokerHand h;
    for (zelList* row : {p->GetHand(), p->GetHandSecondRow()}) {
        // The second row holds the extra cards dealt after fours and may be missing. Both rows
        // count toward the hand, and wild cards enter it as the wild rank and suit in place of
        // their own.
        for (int i = 0; row && i < row->Size(); ++i) {
            Card* c = static_cast<Card*>(row->At(i));
            h.AddCard(m_oGame.IsWildCard(c->GetNumber()) ? PokerCard(WildRank, WildSuit)
                                                         : Card::ToPokerCard(c->GetNumber()));
        }
    }
    return h;
}

PokerHandValue PokerHandRunner::Qualifier() const {
    // The bar handed to the pot for the high-low showdown. The eight-or-better rule is tested
    // first and so wins over a suit split; WorstValue is used when neither applies.
    if (m_oGame.GetHighlowType() == PokerGame::HIGHLOW &&
        m_oGame.GetHighlowRules() == PokerGame::NODECLARE_EIGHTSORBETTER)
        return PokerHandValue(NoPair, NineValue);
    if (m_oGame.GetSuitSplitRules() != 0) return PokerHandValue(OnePair, AceLowValue);
    return WorstValue;
}

void PokerHandRunner::Value(int position, PokerHandValue& high, PokerHandValue& low) const {
    PokerPlayer* p = AtPosition(position);
    PokerPlayer* widow = m_oGame.GetWidow();
    const int32_t game = m_oGame.GetGameNumber();
    // The seven casino games' hands are valued as the table's showdown values them.
    const bool bCasinoGame = game == PokerGame::DRAW_5_CARD || game == PokerGame::SEVEN_CARD_STUD ||
                             game == PokerGame::HOLDEM || game == PokerGame::OMAHA;
    // Wild cards or a suit split take even these games to the general valuation below.
    if (bCasinoGame && m_oGame.GetWildCardRules() == 0 && m_oGame.GetSuitSplitRules() == 0)
        return ValuePokerShowdownHand(m_oGame, p, &high, &low);
    // Two versions of the hand: in own the wild cards are replaced, and it gives the high value;
    // natural is taken from the player as it is and gives the ordinary low value further down.
    PokerHand own = WithWild(p);
    PokerHand natural = p->GetPokerHand();
    if (game == PokerGame::OMAHA) {
        PokerHand board = widow->GetPokerHand();
        own.EvaluateBestTwoCards(high, board, true, true, true, true, false, false, false);
        own.GetOmahaEightOrBetterLowValue(low, board);
        return;
    }
    if (game == PokerGame::CROSS_WIDOW) {
        // Four cards with one line: high the better high of the two lines, low
        // the better low (ace either way, no straights or flushes); both ways
        // plays the declared line for both halves.
        PokerHandValue hi[2], lo[2];
        // Both lines are valued in full first, because the choice between them depends on the
        // declaration.
        for (int line = 0; line < 2; ++line) {
            PokerHand cards = own;
            cards += widow->GetCrossWidowLine(line == 1, 5);
            cards.Evaluate(hi[line], true, true, true, true, false, false, false);
            PokerHand best;
            cards.GetBestFiveCards(best, false, true, true, false, false, false, false);
            best.Evaluate(lo[line], false, true, true, false, false, false, false);
        }
        const size_t i = size_t(position);
        // Declaring both ways binds both halves to the declared line, even if the other line has
        // the better low. In all other cases high and low may come from different lines.
        if (i < m_aDeclarations.size() && m_aDeclarations[i] == PokerPot::DECLAREHIGHLOW) {
            const int line = m_aLines[i] ? 1 : 0;
            high = hi[line], low = lo[line];
        } else {
            high = hi[0] < hi[1] ? hi[1] : hi[0];
            // Low values are better the smaller they are, so the comparison runs the opposite way
            // from the high one.
            low = lo[1] < lo[0] ? lo[1] : lo[0];
        }
        return;
    }
    if (m_oGame.GetGameType() == PokerGame::WIDOWPOKER) {
        own += widow->GetPokerHand();
        natural += widow->GetPokerHand();
    }
    own.Evaluate(high, true, true, true, true, false, false, false);
    natural.EvaluateAceToFiveLow(low);
    // With a suit split the low value is replaced by that of the split card, so the pot's low half
    // goes to the suit instead of a low hand.
    switch (m_oGame.GetSuitSplitRules()) {
    case PokerGame::RANDOM_SUITSPLIT:
        p->GetPokerHand().GetSuitCardValue(low, m_oSplitSuit, m_bSplitHigh);
        break;
    case PokerGame::SPLIT_QUEEN_OF_SPADES:
        p->GetPokerHand().GetQueenOfSpadesValue(low);
        break;
    case PokerGame::SPLIT_HIGH_SPADE:
        p->GetPokerHand().GetHighSpadeValue(low);
        break;
    case PokerGame::SPLIT_SPADE_IN_HOLE: {
        // Only cards recorded as dealt face down count. Showdown supplies the list in m_aHoles and
        // clears it afterwards.
        PokerHand hole;
        if (size_t(position) < m_aHoles.size())
            for (Card* c : m_aHoles[size_t(position)])
                hole.AddCard(Card::ToPokerCard(c->GetNumber()));
        hole.GetHighSpadeValue(low);
        break;
    }
    default:
        break;
    }
}

void PokerHandRunner::Showdown(HandState& h, PokerHandTally& tally) {
    PokerPot& pot = m_oGame.thePot;
    // A suit split is settled like a high-low game, with the split card playing the part of the
    // low hand.
    const bool bHighLow = m_oGame.GetHighlowType() == PokerGame::HIGHLOW || m_oGame.GetSuitSplitRules() != 0;
    const bool bDeclare =
        m_oGame.GetHighlowType() == PokerGame::HIGHLOW && m_oGame.GetHighlowRules() == PokerGame::DECLARE;
    const bool bHigh = m_oGame.GetHighlowType() != PokerGame::LOW;
    m_aHoles = h.holes;
    // Declared outside the loop, so a position whose hand was set at an earlier level is still
    // looked at when a later level is paid.
    std::vector<short> shown;
    int levelsThisHand = 0;
    while (pot.StartShowdown()) {
        ++tally.levels;
        if (levelsThisHand++ > 0) ++tally.sideLevels;
        for (short q = pot.GetShowdownPlayer(); q >= 0; q = pot.GetShowdownPlayer()) {
            PokerHandValue high, low;
            Value(q, high, low);
            const bool bDeclared = size_t(q) < m_aDeclarations.size();
            // A declaration made earlier, as in the cross widow, comes first; next the seat is
            // asked if the rules want one, and otherwise the cards speak.
            if (bHighLow)
                pot.SetShowdownHighLowHands(q, high, low,
                                            bDeclared  ? m_aDeclarations[size_t(q)]
                                            : bDeclare ? ChooseDeclaration(h.seats[size_t(q)])
                                                       : PokerPot::CARDSSPEAK);
            else
                pot.SetShowdownHand(q, bHigh ? high : low);
            shown.push_back(q);
            OnShown(q);
        }
        // Read before the level is resolved; the drop in the total afterwards is what this level
        // should have paid out.
        const int32_t before = pot.GetTotalPot();
        std::vector<int32_t> won(size_t(h.Count()), 0);
        bool bSplit = false, bOdd = false;
        if (bHighLow) {
            pot.ResolveHighLowShowdown(Qualifier());
            const short hw = pot.GetHighLowWinner(true), lw = pot.GetHighLowWinner(false);
            // A level counts as split when one half is shared, or when both halves have a winner
            // and they are different players.
            bSplit = hw == PokerPot::SEVERALWINNERS || lw == PokerPot::SEVERALWINNERS ||
                     (hw != PokerPot::NOWINNER && lw != PokerPot::NOWINNER && hw != lw);
            std::vector<int32_t> highs, lows;
            for (short q : shown) {
                int32_t hc = pot.GetHighLowShowdownChips(q, true), lc = pot.GetHighLowShowdownChips(q, false);
                won[size_t(q)] += hc + lc;
                // Positions without a share are left out, since a zero would make the smallest
                // share differ from the largest.
                if (hc) highs.push_back(hc);
                if (lc) lows.push_back(lc);
            }
            // Winners of the same half with unequal shares mean an odd chip: 25 chips for two
            // players give 13 and 12. The halves are examined separately, so a high half of 13 and
            // a low half of 12, each with one winner, do not count.
            bOdd = (highs.size() > 1 && *std::min_element(highs.begin(), highs.end()) !=
                                            *std::max_element(highs.begin(), highs.end())) ||
                   (lows.size() > 1 && *std::min_element(lows.begin(), lows.end()) !=
                                           *std::max_element(lows.begin(), lows.end()));
        } else {
            short r = pot.ResolveShowdown(bHigh);
            bSplit = r == PokerPot::SEVERALWINNERS;
            std::vector<int32_t> shares;
            for (short q : shown) {
                won[size_t(q)] = pot.GetShowdownChips(q);
                if (won[size_t(q)]) shares.push_back(won[size_t(q)]);
            }
            bOdd = shares.size() > 1 && *std::min_element(shares.begin(), shares.end()) !=
                                            *std::max_element(shares.begin(), shares.end());
        }
        const int32_t slice = before - pot.GetTotalPot();
        int64_t sum = 0;
        for (int pos = 0; pos < h.Count(); ++pos) {
            sum += won[size_t(pos)];
            PayOut(pos, won[size_t(pos)], tally);
        }
        // The shares read from the positions must add up to what left the pot; a difference either
        // way is counted here.
        if (sum != slice) ++tally.unbalanced;
        tally.splitLevels += bSplit;
        tally.oddChipLevels += bOdd;
    }
    // Cleared once all levels are settled, since both Value and Showdown take entries in these
    // lists as belonging to the current hand.
    m_aHoles.clear();
    m_aDeclarations.clear();
    m_aLines.clear();
}

// ---- the families' hand flows ----------------------------------------------------

// Every position still able to pay antes from the dealer's left, short stacks all-in.
void PokerHandRunner::CollectAntes(HandState& h, PokerHandTally& tally, int32_t ante) {
    PokerPot& pot = m_oGame.thePot;
    // The test for two active players also guarantees that the search for the first payer below
    // comes to an end.
    if (ante <= 0 || h.done || h.bettingOver || pot.ActivePlayersLeft() < 2) return;
    int first = (h.dealerPosition + 1) % h.Count();
    while (pot.IsFolded(short(first)) || pot.IsAllIn(short(first)))
        first = (first + 1) % h.Count();
    pot.StartAnteRound(ante, short(first));
    short r;
    do {
        const int pos = pot.GetCurrentPlayer();
        PokerPlayer* p = AtPosition(pos);
        const int32_t chips = Chips(p), before = pot.GetTotalPot();
        // With an ante of 5, a stack of 8 pays in full, a stack of 5 takes the partial call with
        // 0, and a stack of 3 takes it with 3.
        r = chips > ante ? pot.PayAnte() : pot.PayPartialAnte(chips == ante ? 0 : chips);
        if (pot.IsAllIn(short(pos))) p->SetPlayerStatus(PokerPlayer::ALLIN);
        PutIn(pos, before, r, tally);
    } while (HandleResult(r, h, tally));
}

// The cards go back into the deck and are shuffled; the pot and who is in stay.
void PokerHandRunner::Redeal(HandState& h) {
    m_oGame.ClearAllCards();
    m_oGame.ShuffleDeck();
    // Old hole cards have to go, or they would count again in the spade-in-hole split.
    h.holes.assign(size_t(h.Count()), {});
    h.redeal = false;
    h.street = 0;
    // Streets and betting rounds are numbered from the start again, while done and bettingOver
    // keep what the betting has settled.
    h.bettingRound = 0;
    m_iBettingRound = 0;
    OnRedealt();
}

void PokerHandRunner::PlayStudStreets(HandState& h, PokerHandTally& tally) {
    const bool bFive = m_oGame.GetGameNumber() == PokerGame::FIVE_CARD_STUD;
    for (;;) {
        // Five-card stud deals one card down and one up, then three up. The seven-card game deals
        // two down and one up, three up and a last one down.
        DealRound(h, false, false, tally);
        if (!bFive) DealRound(h, false, false, tally);
        DealRound(h, true, true, tally);
        if (!h.redeal) BettingRound(h, tally, true, false);
        for (int i = 0; i < 3 && !h.done && !h.redeal; ++i) {
            MaybeBonus(h, tally);
            DealRound(h, true, true, tally);
            if (!h.redeal) BettingRound(h, tally, false, i >= 1);
        }
        if (!bFive && !h.done && !h.redeal) {
            MaybeBonus(h, tally);
            DealRound(h, false, false, tally);
            BettingRound(h, tally, false, true);
        }
        // Leaves when the deal was completed or the hand has been won. After a redeal the streets
        // start over, with the chips already bet still in the pot.
        if (!h.redeal || h.done) return;
        Redeal(h);
    }
}

// A jackpots deal takes antes instead of blinds; when nobody opens, the
// cards are dealt again and the ante, doubled each time, is taken again.
void PokerHandRunner::PlayDraw(HandState& h, PokerHandTally& tally) {
    PokerPot& pot = m_oGame.thePot;
    h.jackpots = m_bJackpots = m_oGame.GetDrawOption() == 1;
    for (;;) {
        if (h.jackpots) {
            // Multiplied in 64 bits and then capped, because an ante times a multiplier that has
            // doubled many times can exceed 32 bits.
            const int64_t ante = int64_t(std::max(1, m_oGame.GetAnte())) * m_iAnteMultiplier;
            CollectAntes(h, tally, int32_t(std::min<int64_t>(ante, INT32_MAX)));
        }
        for (int i = 0; i < 5; ++i)
            DealRound(h, false, false, tally);
        // Noted before the betting changes the pot. If the antes left fewer than two players able
        // to bet, nobody could have opened, and the missing opening must not cause another deal.
        const bool bRound = !h.done && !h.bettingOver && pot.ActivePlayersLeft() >= 2;
        BettingRound(h, tally, true, false);
        if (!h.jackpots || !bRound || h.done || h.bettingOver) break;
        // Every deal before this one was passed out: the hand's bets are this round's.
        int opens = 0;
        for (int pos = 0; pos < h.Count(); ++pos)
            opens += pot.GetTotalBetsOrRaises(short(pos));
        if (opens > 0) break;
        // Doubling stops at 2 to the power of 30, the last power of two whose value still fits the
        // integer.
        m_iAnteMultiplier = m_iAnteMultiplier < (1 << 30) ? 2 * m_iAnteMultiplier : m_iAnteMultiplier;
        Redeal(h);
    }
    // The draw takes place even when betting is over, since all-in players still compete for the
    // pot.
    if (!h.done) {
        MaybeBonus(h, tally);
        DrawCards(h);
        BettingRound(h, tally, false, true);
    }
}

// Seven cards face down, a betting round, three cards passed to the next
// seat still in, a betting round, two cards dropped and five arranged, the
// last betting round; the declarations come at the showdown.
void PokerHandRunner::PlayTrashPass(HandState& h, PokerHandTally& tally) {
    for (int i = 0; i < 7; ++i)
        DealRound(h, false, false, tally);
    BettingRound(h, tally, true, false);
    if (h.done) return;
    PassCards(h);
    BettingRound(h, tally, false, false);
    if (h.done) return;
    ArrangeCards(h);
    BettingRound(h, tally, false, true);
}

void PokerHandRunner::PassCards(HandState& h) {
    PokerPot& pot = m_oGame.thePot;
    const int n = h.Count();
    // Every seat chooses from the cards it was dealt; then the cards move.
    std::vector<std::vector<Card*>> passed(static_cast<size_t>(n));
    for (int k = 1; k <= n; ++k) {
        const int pos = (h.dealerPosition + k) % n;
        if (pot.IsFolded(short(pos))) continue;
        zelList* hand = AtPosition(pos)->GetHand();
        // A hand with fewer than three cards passes none and stays out of the second loop, though
        // it can still receive cards.
        if (hand->Size() < 3) continue;
        int32_t idx[3] = {-1, -1, -1};
        ChooseCardsToPass(AtPosition(pos)->GetSeatNumber(), idx);
        // An illegal answer is replaced by the three cards at the front of the hand, in the same
        // descending order.
        if (!IsLegalPass(idx, hand->Size())) idx[0] = 2, idx[1] = 1, idx[2] = 0;
        for (int32_t i : idx)
            passed[size_t(pos)].push_back(static_cast<Card*>(hand->At(i)));
    }
    for (int pos = 0; pos < n; ++pos) {
        if (passed[size_t(pos)].empty()) continue;
        // Folded positions are stepped over: with position 2 folded, position 1 passes to position
        // 3.
        int to = (pos + 1) % n;
        while (to != pos && pot.IsFolded(short(to)))
            to = (to + 1) % n;
        zelList* from = AtPosition(pos)->GetHand();
        zelList* into = AtPosition(to)->GetHand();
        // These cards were fixed before any moved, so a card just received cannot be passed on in
        // the same exchange.
        for (Card* c : passed[size_t(pos)]) {
            from->Remove(c);
            into->AddToFront(c);
        }
    }
}

void PokerHandRunner::ArrangeCards(HandState& h) {
    PokerPot& pot = m_oGame.thePot;
    for (int k = 1; k <= h.Count(); ++k) {
        const int pos = (h.dealerPosition + k) % h.Count();
        if (pot.IsFolded(short(pos))) continue;
        zelList* hand = AtPosition(pos)->GetHand();
        if (hand->Size() != 7) continue;
        bool abDrop[7] = {};
        int16_t ashOrder[7] = {};
        ChooseArrangement(AtPosition(pos)->GetSeatNumber(), abDrop, ashOrder);
        // An illegal answer is replaced as a whole: cards 0 and 1 are dropped, and cards 2 to 6
        // take the places 0 to 4.
        if (!IsLegalArrangement(abDrop, ashOrder)) {
            for (int i = 0; i < 7; ++i)
                abDrop[i] = i < 2, ashOrder[i] = int16_t(i < 2 ? -1 : i - 2);
        }
        Card* kept[5] = {};
        // The indices of the arrangement count from the back of the list, so index 0 is the card
        // at 6. The legality test guarantees that all five slots are filled.
        for (int i = 0; i < 7; ++i)
            if (!abDrop[i]) kept[ashOrder[i]] = static_cast<Card*>(hand->At(6 - i));
        // The kept cards are already in kept, so the hand can be emptied and rebuilt in the chosen
        // order; the two dropped cards do not return to it.
        hand->Clear();
        for (Card* c : kept)
            hand->Add(c);
    }
}

// ---- one hand ------------------------------------------------------------------

bool PokerHandRunner::PlayHand(PokerHandTally& tally) {
    PokerGame& g = m_oGame;
    // The seven casino games at fixed limit are the table's: its scripts deal them.
    if (g.GetVariant() >= 0 && g.GetVariant() < PokerGame::NUM_CASINO_GAMES) {
        ZEL_FAIL("the table's own scripts deal the casino games");
        return false;
    }
    HandState h;
    const int n = g.GetNumberOfPlayersAtTable();
    const int32_t unit = std::max(1, g.GetBetUnit());
    // A player is in with a taken seat, at least one whole chip and a hand to deal to. Positions
    // follow the seat order without gaps, and the others get -1.
    for (int seat = 0; seat < n; ++seat) {
        PokerPlayer* p = g.GetPlayer(seat);
        if (!p) continue;
        p->ResetNetChips();
        const bool bIn = p->IsSeatTaken() && p->GetBank() >= unit && p->GetHand();
        p->SetPlayerStatus(bIn ? PokerPlayer::ACTIVE : PokerPlayer::NOTPLAYING);
        p->SetPotIndex(bIn ? int32_t(h.seats.size()) : -1);
        if (bIn) h.seats.push_back(seat);
    }
    // Statuses and pot indices have been set by now, but no card has been dealt and the hand is
    // not counted.
    if (h.Count() < 2) return false;
    g.ClearAllCards();
    g.ShuffleDeck();
    MovePokerDealerButton(g);
    // The seven-card games deal from one deck: at most seven play.
    const bool bSevenCards =
        g.GetGameNumber() == PokerGame::SEVEN_CARD_STUD || g.GetGameNumber() == PokerGame::STUD_DECLARE;
    int32_t dealt = h.Count();
    // When players are sent out, the seat list is rebuilt and positions are numbered afresh,
    // because the pot needs them consecutive.
    if (bSevenCards && SendOutPokerStudSeats(g, &dealt) > 0) {
        h.seats.clear();
        for (int seat = 0; seat < n; ++seat) {
            PokerPlayer* p = g.GetPlayer(seat);
            if (!p) continue;
            const bool bIn = p->GetPotIndex() >= 0 && p->GetPlayerStatus() != PokerPlayer::NOTPLAYING;
            p->SetPotIndex(bIn ? int32_t(h.seats.size()) : -1);
            if (bIn) h.seats.push_back(seat);
        }
    }
    h.holes.assign(size_t(h.Count()), {});
    // The last position whose seat is not beyond the dealer's. With seats 1, 3 and 6 in and the
    // dealer at seat 4 this gives position 1, so seat 6 is dealt to first.
    for (int pos = 0; pos < h.Count(); ++pos)
        if (h.seats[size_t(pos)] <= g.GetDealer()) h.dealerPosition = pos;
    for (int seat : h.seats)
        g.GetPlayer(seat)->CountHandDealt();
    // State left from the previous hand is cleared before OnHandDealt and before any betting reads
    // it.
    m_bAfterDraw = false;
    m_iBettingRound = 0;
    m_iWidowShown = 0;
    m_aDeclarations.clear();
    m_aLines.clear();
    m_iAnteMultiplier = 1;
    m_bJackpots = false;
    OnHandDealt(h.seats);
    PokerPot& pot = g.thePot;
    // Done after the last change to the seats, since the pot is set up for exactly this number of
    // positions.
    pot.Initialize(short(h.Count()));
    ++tally.hands;

    const int32_t type = g.GetGameType(), number = g.GetGameNumber();
    if (type == PokerGame::STUDPOKER) {
        CollectAntes(h, tally, g.GetAnte());
        if (number == PokerGame::STUD_DECLARE)
            PlayTrashPass(h, tally);
        else
            PlayStudStreets(h, tally);
    } else if (number == PokerGame::SUIT_SPLIT_WIDOW || number == PokerGame::CROSS_WIDOW) {
        PlayTurnedWidow(h, tally);
    } else if (type == PokerGame::WIDOWPOKER) {
        // The widow games reaching this branch deal four hole cards for Omaha and two otherwise,
        // then turn three, one and one on the board.
        const int hole = number == PokerGame::OMAHA ? 4 : 2;
        for (int i = 0; i < hole; ++i)
            DealRound(h, false, false, tally);
        BettingRound(h, tally, true, false);
        const int streets[3] = {3, 1, 1};
        // Only a hand already won stops the board; with everybody all-in the cards still come out
        // for the showdown.
        for (int s = 0; s < 3 && !h.done; ++s) {
            MaybeBonus(h, tally);
            DealWidow(streets[s]);
            OnWidowDealt(g.GetWidow()->GetHand()->Size());
            BettingRound(h, tally, false, s >= 1);
        }
    } else {
        PlayDraw(h, tally);
    }
    if (!h.done) Showdown(h, tally);
    g.EndHandHook();
    g.RecordAllNetChips();
    return true;
}
