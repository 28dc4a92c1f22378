// Pai gow poker's own hand analysis of seven cards (52 and a joker that is an
// ace unless it completes a straight or a flush), the values of a high and a
// low hand and their comparison, the validity of a setting, and the house way
// that sets any seven cards into a two-card low hand and a five-card high hand
// by one of 28 categories and names the rule it used (0-72).
#pragma once
#include "shell/LogicalDeck.h"
#include "zellib/zelObject.h"

#include <cstdint>

class PaiGowState;

// Bytes: category (1 high card .. 9 straight flush, 10 five aces), main rank,
// the lower pair, then the ranks of the cards highest first (255 where none).
struct PaiGowHandValue {
    uint8_t bytes[8] = {0, 255, 255, 255, 255, 255, 255, 255};
    int Category() const { return bytes[0]; }
};

enum : int { NUM_HOUSE_WAY_HINTS = 73 };

class PaiGowAI : public zelObject {
public:
    explicit PaiGowAI(PaiGowState* state = nullptr) : m_poState(state) {}
    ~PaiGowAI() override = default;

    // Analyses a seat's seven cards (sorted highest first, the joker first).
    void AnalyzeHand(int seat);
    void AnalyzeCards(const CardValue* seven);

    static int GetRank(CardValue card);
    static int GetSuit(CardValue card);
    int CountRank(int rank) const;
    bool HasCard(int rank, int suitEntry) const;
    int GetCardIndex(int rank, int n) const;
    int FindRankWithCount(int n, int k) const;

    void GetHighHandValue(int seat, CardValue low1, CardValue low2, PaiGowHandValue* value);
    // The five cards of the last analysed hand that are neither low card.
    void GetHighHandValueOfCards(CardValue low1, CardValue low2, PaiGowHandValue* value) const;
    static void GetLowHandValue(CardValue card1, CardValue card2, PaiGowHandValue* value);
    // True when a is at least b.
    bool CompareHighHands(const PaiGowHandValue& a, const PaiGowHandValue& b) const;
    static bool CompareLowHands(const PaiGowHandValue& a, const PaiGowHandValue& b);
    bool IsSettingValid(int seat, CardValue low1, CardValue low2);
    bool IsSettingValidForCards(CardValue low1, CardValue low2) const;
    bool IsStrongSetting(int seat);
    bool IsWeakSetting(int seat);
    void SetWheelSecond(bool on) { wheelSecond = on; }

    // ---- a computer seat's bet, in whole dollars, within the table's limits
    // and the bankroll; asked only while the bankroll covers the minimum.
    int32_t ChooseBet(int seat);
    int64_t ChooseTournamentBet(int seat);
    // How boldly the character bets: its own factor, another when it is safely
    // ahead in a tournament or far behind its leader.
    int32_t GetBetFactor(int seat);
    bool IsSafelyAhead(int seat);
    bool IsFarBehindLeader(int seat);
    // The formula with its draws a, b, c (1 to 5) given:
    // (f1 / b) x min x a + (f2 / c) x streak x min, whole divisions.
    static int64_t BetFormula(int32_t min, int32_t f1, int32_t f2, int32_t streak, int a, int b, int c);

    // The house way: the two low cards, the higher rank first.
    void SetHouseWay(int seat, CardValue* lowCard1, CardValue* lowCard2);
    int GetHouseWayHandType(int seat);
    // The same for seven cards held by no seat; answers the hint number 0-72.
    int SetHouseWayCards(const CardValue* seven, CardValue* lowCard1, CardValue* lowCard2);
    int GetHandCategory() const;

    // The analysis, for the tests and the tutorial.
    struct Straight {
        int32_t ranks[7] = {};
        int32_t length = 0, low = -1, jokerRank = 0;
        int32_t Top() const { return length ? low + length - 1 : -1; }
    };
    const Straight& GetStraight() const { return straight; }
    const Straight& GetSecondStraight() const { return secondStraight; }
    const Straight& GetStraightFlush() const { return straightFlush; }
    const CardValue* GetCards() const { return cards; }
    int32_t houseWayCategory = -1;

    bool hasJoker = false, hasRealAce = false, hasNaturalFlush = false, hasJokerFlush = false,
         hasFlush = false;
    bool hasNaturalStraight = false, hasJokerStraight = false, hasStraight = false;
    bool hasNaturalStraightFlush = false, hasJokerStraightFlush = false, hasStraightFlush = false;
    bool hasFourOfAKind = false, hasTrips = false, hasTwoTrips = false, hasThreePairs = false;
    bool hasTwoPairs = false, hasPair = false;
    int32_t flushSuit = -1, flushCount = 0;

private:
    struct RankEntry {
        int32_t count = 0;
        int32_t suits[5] = {};
        int32_t indexes[5] = {-1, -1, -1, -1, -1};
    };
    // Two outputs filled in turn; the second ends the search.
    struct Fill {
        int a = -1, b = -1;
        bool done = false;
        bool Add(int index) {
            if (done) return true;
            if (a == -1)
                a = index;
            else
                b = index, done = true;
            return done;
        }
    };

    int RealCount(int rank) const;
    void FindNaturalStraight();
    void FindJokerStraight();
    void FindNaturalStraightFlush();
    void FindJokerStraightFlush();
    static void ClearRecord(Straight& s) { s = Straight(); }
    void SetRecord(Straight& s, int low, int length, int jokerRank) const;
    bool IsFlushHand(const CardValue* five) const;
    int GetStraightTop(const CardValue* five) const;
    bool StartsAtOne() const { return straight.low == 1; }
    bool TopsAtAce() const { return straight.Top() == 14; }
    int R(int i) const { return straight.ranks[i]; }
    int RankAt(int index) const { return index >= 0 && index < 7 ? GetRank(cards[index]) : 0; }
    bool IsJokerAt(int index) const;
    bool IsFlushSuitAt(int index) const;
    bool IsPaired(int rank) const { return CountRank(rank) >= 2; }
    int FindSingleton(int n, int* index) const;
    int FindPair(int mode, int* index1, int* index2) const;
    int FindFirstPair(int* index1, int* index2) const;
    int FirstCardOfRank(int rank, int skip = -1) const;

    int RunCategory(int category, int* i1, int* i2);
    bool PreferSecondSetting(int s1, int s2, int f1, int f2) const;
    void OrderLowCards(int index1, int index2, CardValue* low1, CardValue* low2) const;

    void FindStraightSpareCards(int* a, int* b) const;
    void GetStraightLowCards(int* a, int* b) const;
    void FindNonFlushCards(int* a, int* b) const;
    void FindFlushCards(int* a, int* b) const;
    void GetFlushLowCards(int* a, int* b) const;
    bool CanPairGoLowWithStraight(int pair, int index1, int index2, int* a, int* b) const;
    bool CanPairGoLowWithFlush(int pair, int index1, int index2, int* a, int* b) const;
    void GetStraightPairLowCards(int* a, int* b) const;
    void GetFlushPairLowCards(int* a, int* b) const;

    int SetNoPair(int* a, int* b) const;
    int SetOnePair(int* a, int* b) const;
    int SetTwoPairs(int* a, int* b) const;
    int SetThreePairs(int* a, int* b) const;
    int SetTrips(int* a, int* b) const;
    int SetStraight(int* a, int* b) const;
    int SetFlush(int* a, int* b) const;
    int SetStraightWithPair(int* a, int* b) const;
    int SetFlushWithPair(int* a, int* b) const;
    int SetJokerStraightWithPair(int* a, int* b) const;
    int SetJokerFlushWithPair(int* a, int* b) const;
    int SetJokerStraightFlushWithPair(int* a, int* b) const;
    int SetStraightAndFlush(int* a, int* b) const;
    int SetStraightAndFlushWithPair(int* a, int* b) const;
    int SetStraightWithTwoPairs(int* a, int* b) const;
    int SetFlushWithTwoPairs(int* a, int* b) const;
    int SetStraightFlushWithTwoPairs(int* a, int* b) const;
    int SetStraightOrFlushWithThreePairs(int* a, int* b) const;
    int SetStraightOrFlushWithTrips(int* a, int* b) const;
    int SetJokerFullHouseWithStraightOrFlush(int* a, int* b) const;
    int SetFullHouse(int* a, int* b) const;
    int SetTripsWithTwoPairs(int* a, int* b) const;
    int SetTwoTrips(int* a, int* b) const;
    int SetFourOfAKind(int* a, int* b) const;
    int SetFourOfAKindWithPair(int* a, int* b) const;
    int SetFourOfAKindWithTrips(int* a, int* b) const;
    int SetFiveAces(int* a, int* b) const;
    int SetFourOfAKindWithStraightOrFlush(int* a, int* b) const;

    PaiGowState* m_poState;
    CardValue cards[7] = {};
    int32_t seat = -1;
    RankEntry rankTable[15];
    // A-2-3-4-5 ranks just below the ace-high straight, as pai gow is played.
    bool wheelSecond = true;
    int16_t suitCounts[4] = {};
    Straight straight, secondStraight, straightFlush;
};

// The hint base of each house-way category (its first rule's number).
int PaiGowHintBase(int category);
