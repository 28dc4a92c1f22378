// Whole rounds of the four tables for one seat against the dealer, played
// through the games' real states, bets and decision rules with nothing on
// screen (the simulator and the tests use them), and the exact returns of
// Caribbean stud, three card poker and let it ride by full enumeration.
#pragma once
#include "games/tablepoker/CaribbeanStudState.h"
#include "games/tablepoker/LetItRideState.h"
#include "games/tablepoker/PaiGowState.h"
#include "games/tablepoker/ThreeCardPokerState.h"

#include <cstdint>
#include <functional>

// The money of one kind of bet in one round, in cents; placed is false for a
// bet that was never down (or pulled back).
struct BetMoney {
    int64_t wagered = 0, returned = 0;
    bool placed = false;
};

// Runs body(part) for every part 0 .. count-1, in any order and on any thread.
using PartsRunner = std::function<void(int64_t count, const std::function<void(int64_t part)>& body)>;
void RunPartsInOrder(int64_t count, const std::function<void(int64_t part)>& body);

// An exact line: equally likely cases, cents wagered and returned.
struct ExactLine {
    __int128 rounds = 0, wagered = 0, returned = 0;
    void Add(const ExactLine& o) { rounds += o.rounds, wagered += o.wagered, returned += o.returned; }
};

// --- Caribbean stud ---

// How the seat decides: by the table's own rule for the computer players, or
// by the play of the highest return.
enum class RaiseStrategy { Table, Optimal };

struct CaribbeanRound {
    BetMoney ante, raise, hand, jackpot;
};

class CaribbeanRoundDriver {
public:
    // A seat with a restored bankroll; the jackpot side bet ($1) goes on every round.
    CaribbeanRoundDriver(int32_t anteDollars, RaiseStrategy strategy);
    // Shuffles and deals as the table does.
    CaribbeanRound Play();
    // With these five cards against the dealer's five (the last one the up card).
    CaribbeanRound PlayHands(const CardValue* seat, const CardValue* dealer);
    CaribbeanStudState& State() { return m_oState; }

private:
    void Bet();
    CaribbeanRound Finish();
    TableSeats m_oSeats;
    CaribbeanStudState m_oState;
    int32_t m_iAnte;
    RaiseStrategy m_eStrategy;
};

// How the dealer hands that show this up card and hold none of the seat's
// five cards fare against the seat: 0 the dealer does not qualify, 1 the seat
// wins, 2 the dealer wins, 3 a tie. By counting over the whole deck and taking
// out the hands that hold a seat card; ByEnumeration looks at every hand.
struct DealerCounts {
    uint32_t n[4] = {};
};
DealerCounts CountCaribbeanDealerHands(const CardValue* seat, CardValue upCard);
DealerCounts CountCaribbeanDealerHandsByEnumeration(const CardValue* seat, CardValue upCard);

// Raising is worth more than folding against every dealer hand with this up
// card: the dealer's four hidden cards come from the 46 unseen.
bool CaribbeanRaiseIsBetter(const CardValue* seat, CardValue upCard);

struct CaribbeanExact {
    ExactLine ante, raise, hand, jackpot;
};
// Every seat hand against every dealer hand of the other 47 cards, each dealer
// card in turn as the up card.
CaribbeanExact ComputeCaribbeanExact(int32_t anteDollars, RaiseStrategy strategy, const PartsRunner& run);

// --- three card poker ---

struct ThreeCardRound {
    BetMoney ante, play, pairPlus, hand;
};

class ThreeCardRoundDriver {
public:
    ThreeCardRoundDriver(int32_t anteDollars, int32_t pairPlusDollars);
    ThreeCardRound Play();
    ThreeCardRound PlayHands(const CardValue* seat, const CardValue* dealer);
    ThreeCardPokerState& State() { return m_oState; }

private:
    void Bet();
    ThreeCardRound Finish();
    TableSeats m_oSeats;
    ThreeCardPokerState m_oState;
    int32_t m_iAnte, m_iPairPlus;
};

struct ThreeCardExact {
    ExactLine ante, play, pairPlus, hand;
};
ThreeCardExact ComputeThreeCardExact(int32_t anteDollars, int32_t pairPlusDollars, const PartsRunner& run);

// --- let it ride ---

struct LetItRideRound {
    BetMoney bet[3], hand;
};

class LetItRideRoundDriver {
public:
    LetItRideRoundDriver(int32_t betDollars, RaiseStrategy strategy);
    LetItRideRound Play();
    // Three cards of the seat and the two community cards in the order they come up.
    LetItRideRound PlayHands(const CardValue* own, const CardValue* community);
    LetItRideState& State() { return m_oState; }

private:
    void Bet();
    bool Decide() const;
    LetItRideRound Round(const CardValue* community);
    TableSeats m_oSeats;
    LetItRideState m_oState;
    int32_t m_iBet;
    RaiseStrategy m_eStrategy;
};

// A bet on three (or four) cards wins more than it loses over every way the
// remaining community cards can come.
bool LetItRideIsBetter(const CardValue* cards, int count);

struct LetItRideExact {
    ExactLine bet[3], hand;
};
LetItRideExact ComputeLetItRideExact(int32_t betDollars, RaiseStrategy strategy, const PartsRunner& run);

// --- pai gow poker ---

// One seat betting against the dealer's bank; every seat is dealt its seven
// cards and both hands are set the house way.
class PaiGowRoundDriver {
public:
    explicit PaiGowRoundDriver(int32_t betDollars);
    BetMoney Play();
    // With these seven cards for the seat and the dealer.
    BetMoney PlayHands(const CardValue* seat, const CardValue* dealer);
    PaiGowState& State() { return m_oState; }

private:
    void Bet();
    BetMoney Finish();
    TableSeats m_oSeats;
    PaiGowState m_oState;
    int32_t m_iBet;
};
