// Video poker's judge of hands: the paying category of five cards under a
// variant's rules (wild deuces and jokers included) and the hold advice of the
// variant's fixed strategy, with the reason as an advice code.
#pragma once
#include "shell/LogicalDeck.h"
#include "zellib/zelObject.h"

#include <cstdint>

constexpr int VP_HAND_SIZE = 5;
constexpr int VP_WILD_RANK = 20;

// Advice codes (the reason of an advice); each names a tutorial text.
enum : uint8_t {
    VPA_DRAW_FIVE = 0,
    VPA_HOLD_ALL = 1,
    VPA_FOUR_TO_ROYAL = 2,
    VPA_WILD_ROYAL_DRAW = 3,
    VPA_JOKER_THREE_TO_ROYAL = 4,
    VPA_THREE_TO_ROYAL = 5,
    VPA_WILD_TWO_TO_ROYAL = 6,
    VPA_TWO_TO_ROYAL = 7,
    VPA_TWO_TO_ROYAL_HIGH = 8,
    VPA_FOUR_TO_SF = 9,
    VPA_WILD_THREE_TO_SF = 10,
    VPA_DEUCES_SF_DRAW = 11,
    VPA_THREE_TO_SF_CLOSED = 12,
    VPA_THREE_TO_SF_CONSECUTIVE = 13,
    VPA_THREE_TO_SF_NOT_SPREAD = 14,
    VPA_THREE_TO_SF_ANY = 15,
    VPA_THREE_TO_SF_TEN_JACK = 16,
    VPA_WILD_TWO_TO_SF = 17,
    VPA_TWO_TO_SF_CONSECUTIVE = 18,
    VPA_NATURAL_FOUR = 19,
    VPA_FOUR_WITH_JOKER = 20,
    VPA_FOUR_WITH_WILD = 21,
    VPA_FOUR_WILD = 22,
    VPA_FOUR_TO_STRAIGHT = 23,
    VPA_FOUR_TO_STRAIGHT_CONSECUTIVE = 24,
    VPA_FOUR_TO_STRAIGHT_ANY = 25,
    VPA_FOUR_STRAIGHT_TO_FACE = 26,
    VPA_FOUR_TO_BROADWAY_ACE = 27,
    VPA_FOUR_STRAIGHT_HIGH_INSIDE = 28,
    VPA_FOUR_STRAIGHT_LOW_THIRD = 29,
    VPA_FOUR_STRAIGHT_ACE_FOURTH = 30,
    VPA_FOUR_STRAIGHT_LOW_SECOND = 31,
    VPA_FOUR_STRAIGHT_HIGH_SECOND = 32,
    VPA_FOUR_STRAIGHT_GAP_HIGH = 33,
    VPA_WILD_THREE_TO_STRAIGHT = 34,
    VPA_FOUR_TO_FLUSH = 35,
    VPA_WILD_THREE_TO_FLUSH = 36,
    VPA_JOKER_THREE_TO_FLUSH_HIGH = 37,
    VPA_THREE_TO_FLUSH = 38,
    VPA_THREE_OF_A_KIND = 39,
    VPA_WILD_THREE_OF_A_KIND = 40,
    VPA_THREE_WILD_FROM_FOUR = 41,
    VPA_TWO_PAIR = 42,
    VPA_PAYING_PAIR = 43,
    VPA_JOKERS_HIGH_CARD = 44,
    VPA_LOW_PAIR = 45,
    VPA_WILD_GAME_LOW_PAIR = 46,
    VPA_TWO_WILD = 47,
    VPA_WILD_ONLY = 49,
    VPA_ACE_KING = 50,
    VPA_ACE_OR_KING = 51,
    VPA_HIGH_CARDS = 52,
};

class VideoPokerAI : public zelObject {
public:
    VideoPokerAI();

    // The category of the five cards (sorted by rank, as the machine keeps
    // them) in the variant's family; -1 when none pays or the variant is not 0-10.
    int Classify(int variant, const CardValue* cards);
    // Classifies the hand and works out which positions to hold and why.
    void Advise(int variant, const CardValue* cards);
    void ChooseHolds(int category);

    void ClearHolds();
    // The first code set after a clear stands; 0 clears it.
    void SetAdvice(int code);
    void HoldAll();

    int GetCategory() const { return m_iCategory; }
    int GetAdviceCode() const { return m_ucAdviceCode; }
    // Entries of hand positions, -1 after the last one.
    const int8_t* GetAdvisedPositions() const { return m_acAdvised; }
    int CountAdvised() const;
    // Bit p set for each advised position p.
    unsigned GetAdvisedMask() const;
    // The tutorial text of the current advice in the variant of the last Advise.
    int GetAdviceMessage() const { return GetAdviceMessage(m_iVariant, m_ucAdviceCode); }
    static int GetAdviceMessage(int variant, int code);

    // The tests on the copied cards.
    int GetEffectiveRank(CardValue card) const;
    bool IsWild(CardValue card) const { return GetEffectiveRank(card) == VP_WILD_RANK; }
    int CountCards() const;
    int CountRank(int rank) const;
    int CountWildCards() const;
    int GetLongestRankRun() const;
    int GetLowestPairRank() const;
    int GetNaturalPairRank() const;

    bool IsFlush() const;
    bool IsStraight() const;
    bool IsStraightFlush() const { return IsStraight() && IsFlush(); }
    bool IsRoyalFlush() const;
    bool IsFourOfAKind() const { return GetLongestRankRun() == 4; }
    bool IsThreeOfAKind() const { return GetLongestRankRun() == 3; }
    bool IsFullHouse() const { return GetLongestRankRun() == 3 && GetLowestPairRank() != 0; }
    bool IsTwoPair() const;
    bool IsFourDeuces() const { return CountRank(2) == 4; }

    bool IsWildFlush() const;
    bool IsWildStraight() const;
    bool IsWildStraightFlush() const { return IsWildFlush() && IsWildStraight(); }
    bool IsWildRoyalFlush() const;
    bool IsWildFiveOfAKind() const;
    bool IsWildFourOfAKind() const;
    bool IsWildFullHouse() const;
    bool IsWildThreeOfAKind() const;

    int ClassifyStandard() const;
    int ClassifyJacksOrBetter() const;
    int ClassifyTensOrBetter() const;
    int ClassifyBonusJacks() const;
    int ClassifyDeucesWild() const;
    int ClassifyJokerWild() const;
    int ClassifyDeucesAndJoker() const;

private:
    // A draw's or a rule's cards: hand positions in the order advised.
    struct Holds {
        int8_t pos[VP_HAND_SIZE];
        int count = 0;
        bool Empty() const { return count == 0; }
        void Add(int p);
    };

    // Copies the cards and counts what every test looks at.
    void CopyCards(int variant, const CardValue* cards);
    int Rank(int position) const { return m_aCards[position] & 0xFF; }
    bool Natural(int position) const { return m_aCards[position] != 0 && !IsWild(m_aCards[position]); }

    bool HasRank(int rank) const;
    bool HasCard(int rank, int suit) const;
    bool BelongsToWindow(int position, int window) const;
    bool HasRunInWindow(int n, int window, int suit) const;
    bool HasCountInWindow(int n, int window, int suit) const;
    bool Present(int rank, int suit) const { return suit ? HasCard(rank, suit) : HasRank(rank); }

    Holds HoldStraightFlushDraw(int n, int first, int last) const;
    Holds HoldStraightDraw(int n, int first, int last) const;
    Holds HoldFlushDraw(int ranks) const;
    Holds HoldLowestPair() const;
    Holds PairedCards() const;
    Holds RankCards(int rank) const;
    Holds CardsFrom(int lowEffectiveRank) const;
    void AddWild(Holds& holds, bool onlyFirst) const;
    int FlushDrawSuit(int ranks) const;

    static bool AreHoldsConsecutive(const Holds& h, const VideoPokerAI& ai);
    bool IsSpreadThreeCardDraw(const Holds& h) const;
    int HoldRank(const Holds& h, int entry) const { return entry < h.count ? Rank(h.pos[entry]) : 0; }

    // Commits a rule: its cards and its code.
    void Apply(const Holds& holds, int code);
    void ApplyAll(int code);

    void StrategyJacks96();
    void StrategyJacks65();
    void StrategyBonusJacks();
    void StrategyJacksFamily(const int* made, int madeCount, const int* paired, bool anyThreeToSF);
    void StrategyTensOrBetter();
    void StrategyDeucesWild();
    void StrategyJokerKings();
    void StrategyJokerTwoPair();
    void StrategyDeucesAndJoker();
    bool HoldMadeHand(const int* categories, int count);
    // The rules most lists open with: a dealt straight flush or better, four to
    // a royal flush, the made hands held whole, the paired cards by category,
    // four to a straight flush, three to a royal flush. True when one applied.
    bool ApplyOpeningRules(const int* straightFlushes, const int* made, int madeCount, const int* paired,
                           const int* pairedCodes, int pairedCount);
    bool HoldPairedByCategory(const int* categories, const int* codes, int count);

    CardValue m_aCards[VP_HAND_SIZE] = {};
    // Counts of the copied cards: cards before the first empty position, cards
    // of each rank, wild cards, and bit r (1-14, the ace also as 1) of the
    // ranks present among the natural cards, in all and by suit.
    int m_iCount = 0;
    int m_iWild = 0;
    uint8_t m_aRankCount[16] = {};
    uint16_t m_uPresent = 0;
    uint16_t m_auSuitPresent[5] = {};
    int32_t m_iCategory = -1;
    int8_t m_acAdvised[VP_HAND_SIZE] = {-1, -1, -1, -1, -1};
    uint8_t m_ucAdviceCode = 0;
    int32_t m_iVariant = 0;
};
