/*
 * Sorts a five-card poker hand into a paying category and picks the cards worth holding, for
 * eleven game variants. CopyCards turns the hand into rank counts and bit masks, the Classify
 * functions test those from the best category down, and Advise hands the category to the variant's
 * strategy, a list of rules in which the first match fills the advised positions and the advice
 * code. Category numbers differ from one family of variants to the next, so a strategy's tables
 * fit its own classifier alone. The cards must come in ascending rank order, because the straight,
 * run and hold tests compare neighbours and nothing here sorts them.
 */
#include "games/videopoker/VideoPokerAI.h"

#include "data/DataIds.h"
#include "games/videopoker/VideoPokerPayTable.h"

#include <bit>
#include <initializer_list>

namespace {

// The order in which suits are searched for a draw: of two equal draws the one in the earlier suit
// is held. The values also index the suit masks, slots 1 to 4.
constexpr int kSuits[] = {SUIT_CLUBS, SUIT_DIAMONDS, SUIT_HEARTS, SUIT_SPADES};

} // namespace

VideoPokerAI::VideoPokerAI() = default;

// Ignores a position already held and anything beyond five, so callers can add overlapping groups,
// such as paired cards and then wild cards. The positions keep the order in which they were added,
// and the rank tests on holds depend on that.
void VideoPokerAI::Holds::Add(int p) {
    for (int i = 0; i < count; ++i)
        if (pos[i] == p) return;
    if (count < VP_HAND_SIZE) pos[count++] = int8_t(p);
}

// Rebuilds all the facts about the hand that the tests read, so it must run before any of them. A
// null pointer gives an empty hand.
void VideoPokerAI::CopyCards(int variant, const CardValue* cards) {
    m_iVariant = variant;
    m_iCount = 0;
    m_iWild = 0;
    m_uPresent = 0;
    for (uint8_t& n : m_aRankCount)
        n = 0;
    for (uint16_t& m : m_auSuitPresent)
        m = 0;
    for (int i = 0; i < VP_HAND_SIZE; ++i)
        m_aCards[i] = cards ? cards[i] : 0;
    // The first empty slot ends the hand; a card behind a gap is not counted.
    while (m_iCount < VP_HAND_SIZE && m_aCards[m_iCount] != 0)
        ++m_iCount;
    for (int i = 0; i < m_iCount; ++i) {
        CardValue c = m_aCards[i];
        // Counts the printed rank, so wild deuces are counted under 2 as well. Tests that want
        // natural cards have to leave them out themselves.
        if (GetRank(c) < 16) ++m_aRankCount[GetRank(c)];
        int e = GetEffectiveRank(c);
        if (e == VP_WILD_RANK) {
            ++m_iWild;
            // A wild card gets no bit in the rank and suit masks, so the draw searches see natural
            // cards alone.
            continue;
        }
        if (e < 1 || e > RANK_ACE) continue;
        uint16_t bits = uint16_t(1u << e);
        // The ace is entered twice, at its own rank and at rank 1, so that the window from 1 to 5
        // finds it below the deuce.
        if (e == RANK_ACE) bits |= 1u << 1;
        m_uPresent |= bits;
        if (GetSuit(c) >= 1 && GetSuit(c) <= 4) m_auSuitPresent[GetSuit(c)] |= bits;
    }
}

// The low byte of a card is its rank. A joker is wild in whatever variant it turns up, a deuce
// just where the pay table says so.
int VideoPokerAI::GetEffectiveRank(CardValue card) const {
    int rank = card & 0xFF;
    if (rank == RANK_JOKER) return VP_WILD_RANK;
    if (rank == 2 && VideoPokerPayTable::DeucesAreWild(m_iVariant)) return VP_WILD_RANK;
    return rank;
}

int VideoPokerAI::CountCards() const {
    return m_iCount;
}

// A rank outside the table gives 0, so callers need no range check.
int VideoPokerAI::CountRank(int rank) const {
    return rank >= 0 && rank < 16 ? m_aRankCount[rank] : 0;
}

int VideoPokerAI::CountWildCards() const {
    return m_iWild;
}

// Length of the longest group of equal neighbours, which is the largest number of a kind as long
// as the hand is sorted. 5, 5, 5, K, K gives 3, and an empty hand gives 0.
int VideoPokerAI::GetLongestRankRun() const {
    int n = m_iCount, best = n ? 1 : 0, run = 1;
    for (int i = 1; i < n; ++i) {
        run = Rank(i) == Rank(i - 1) ? run + 1 : 1;
        if (run > best) best = run;
    }
    return best;
}

// Looks for a rank held exactly twice, so three of a kind is not a pair here; 0 means none. With
// two pairs the lower one is returned.
int VideoPokerAI::GetLowestPairRank() const {
    for (int r = 2; r <= RANK_ACE; ++r)
        if (m_aRankCount[r] == 2) return r;
    return 0;
}

// Skips wild cards, so two wild deuces do not pass for a natural pair.
int VideoPokerAI::GetNaturalPairRank() const {
    for (int i = 0; i < m_iCount; ++i)
        if (Natural(i) && m_aRankCount[Rank(i)] == 2) return Rank(i);
    return 0;
}

bool VideoPokerAI::IsFlush() const {
    int n = CountCards();
    for (int i = 1; i < n; ++i)
        if (GetSuit(m_aCards[i]) != GetSuit(m_aCards[0])) return false;
    return n > 0;
}

// Each card must be one rank above the card before it. The ace is sorted last, so the low straight
// arrives as 2, 3, 4, 5, ace and is let through by its last step.
bool VideoPokerAI::IsStraight() const {
    int n = CountCards();
    if (n < VP_HAND_SIZE) return false;
    for (int i = 1; i < n; ++i) {
        if (Rank(i) == Rank(i - 1) + 1) continue;
        // 2, 3, 4, 5 and an ace.
        if (i == 4 && Rank(i) == RANK_ACE && Rank(i - 1) == 5) continue;
        return false;
    }
    return true;
}

bool VideoPokerAI::IsRoyalFlush() const {
    // In a sorted straight flush a lowest card of 10 leaves room for nothing but the royal; the
    // low straight with an ace begins with a 2.
    return IsStraightFlush() && Rank(0) == 10;
}

bool VideoPokerAI::IsTwoPair() const {
    int pairs = 0;
    for (int r = 2; r <= RANK_ACE; ++r)
        pairs += m_aRankCount[r] == 2;
    // A full house has one rank held twice and one held three times, so it counts one pair and
    // fails.
    return pairs == 2;
}

// All natural cards must share a suit, and the wild cards take it on. Without a wild card this is
// false and IsFlush has to answer.
bool VideoPokerAI::IsWildFlush() const {
    if (CountWildCards() == 0) return false;
    int suit = -1;
    for (int i = 0; i < CountCards(); ++i) {
        if (!Natural(i)) continue;
        if (suit < 0)
            suit = GetSuit(m_aCards[i]);
        else if (GetSuit(m_aCards[i]) != suit)
            return false;
    }
    return true;
}

// The natural cards must differ in rank and fit within five ranks; the wild cards then fill
// whatever is missing.
bool VideoPokerAI::IsWildStraight() const {
    int wild = CountWildCards();
    if (wild == 0) return false;
    if (wild >= 4) return true;
    int ranks[VP_HAND_SIZE], n = 0;
    for (int i = 0; i < CountCards(); ++i) {
        if (!Natural(i)) continue;
        // Two natural cards of one rank cannot both stand in a straight, however many wild cards
        // there are.
        if (CountRank(Rank(i)) > 1) return false;
        ranks[n++] = Rank(i);
    }
    if (n < 2) return true;
    int high = ranks[n - 1], low = ranks[0];
    // The ace is sorted high, so a low straight needs its own test: if the next highest natural
    // card is a 5 or less, all of them fit from ace to 5, as in 3, 5, ace with two wild cards.
    if (high == RANK_ACE && ranks[n - 2] <= 5) return true;
    // 6, 8, 10 with two wild cards spans 4 and passes; 6, 7, 9, J with one spans 5 and fails.
    return high - low <= 4;
}

bool VideoPokerAI::IsWildRoyalFlush() const {
    if (!IsWildStraightFlush()) return false;
    // The first natural card is the lowest, so if it is a 10 or more the rest are too. A hand of
    // nothing but wild cards is not a royal here.
    for (int i = 0; i < CountCards(); ++i)
        if (Natural(i)) return Rank(i) >= 10;
    return false;
}

// Each number of wild cards asks for its own test. With three, the run of equal ranks may be the
// wild deuces themselves, so the two other cards are checked as a natural pair instead.
bool VideoPokerAI::IsWildFiveOfAKind() const {
    int wild = CountWildCards();
    if (wild >= 4) return true;
    if (wild == 3) return GetNaturalPairRank() != 0;
    if (wild == 2) return GetLongestRankRun() == 3;
    if (wild == 1) return GetLongestRankRun() == 4;
    return false;
}

bool VideoPokerAI::IsWildFourOfAKind() const {
    int wild = CountWildCards();
    // Three wild cards make four of a kind with any fourth card.
    if (wild >= 3) return true;
    if (wild == 2) {
        for (int i = 0; i < CountCards(); ++i)
            if (Natural(i) && CountRank(Rank(i)) == 2) return true;
        return false;
    }
    if (wild == 1) return GetLongestRankRun() == 3;
    return false;
}

bool VideoPokerAI::IsWildFullHouse() const {
    // One wild card beside two pairs is the one way to need a wild full house; two wild cards and
    // a pair already make four of a kind.
    return CountWildCards() == 1 && IsTwoPair();
}

// Two wild cards make three of a kind with whatever else is there; one needs a pair beside it.
bool VideoPokerAI::IsWildThreeOfAKind() const {
    int wild = CountWildCards();
    return (wild == 1 && GetLowestPairRank() != 0) || wild == 2;
}

// Runs from best to worst, because the tests overlap: a straight flush also passes as a flush and
// as a straight. A single pair gives -1, and the callers decide from which rank it pays.
int VideoPokerAI::ClassifyStandard() const {
    if (IsRoyalFlush()) return 0;
    if (IsStraightFlush()) return 1;
    if (IsFourOfAKind()) return 2;
    if (IsFullHouse()) return 3;
    if (IsFlush()) return 4;
    if (IsStraight()) return 5;
    if (IsThreeOfAKind()) return 6;
    if (IsTwoPair()) return 7;
    return -1;
}

int VideoPokerAI::ClassifyJacksOrBetter() const {
    int c = ClassifyStandard();
    // A negative category rules out two pairs, so the lowest pair is the only one. Jacks give 8;
    // tens stay at -1.
    if (c < 0 && GetLowestPairRank() > 10) return 8;
    return c;
}

int VideoPokerAI::ClassifyTensOrBetter() const {
    int c = ClassifyStandard();
    if (c < 0 && GetLowestPairRank() > 9) return 8;
    return c;
}

int VideoPokerAI::ClassifyBonusJacks() const {
    if (IsRoyalFlush()) return 0;
    if (IsStraightFlush()) return 1;
    // Four of a kind is spread over three categories, aces 2, face cards 3 and the rest 4, which
    // moves everything below it down by two: the full house is 5 here and 3 in ClassifyStandard.
    if (IsFourOfAKind()) {
        if (CountRank(RANK_ACE) == 4) return 2;
        if (CountRank(RANK_KING) == 4 || CountRank(RANK_QUEEN) == 4 || CountRank(RANK_JACK) == 4) return 3;
        return 4;
    }
    if (IsFullHouse()) return 5;
    if (IsFlush()) return 6;
    if (IsStraight()) return 7;
    if (IsThreeOfAKind()) return 8;
    if (IsTwoPair()) return 9;
    if (GetLowestPairRank() >= RANK_JACK) return 10;
    return -1;
}

int VideoPokerAI::ClassifyDeucesWild() const {
    if (IsRoyalFlush()) return 0;
    // Must precede the wild royal: four deuces and an ace would pass that test too.
    if (IsFourDeuces()) return 1;
    // In this family the wild royal ranks above five of a kind; in ClassifyJokerWild it is the
    // other way round.
    if (IsWildRoyalFlush()) return 2;
    if (IsWildFiveOfAKind()) return 3;
    if (IsStraightFlush() || IsWildStraightFlush()) return 4;
    if (IsFourOfAKind() || IsWildFourOfAKind()) return 5;
    if (IsFullHouse() || IsWildFullHouse()) return 6;
    if (IsFlush() || IsWildFlush()) return 7;
    // The list ends soon after this at three of a kind, so a natural pair or two pairs get -1 from
    // this function.
    if (IsStraight() || IsWildStraight()) return 8;
    if (IsThreeOfAKind() || IsWildThreeOfAKind()) return 9;
    return -1;
}

// A joker beside two pairs has already counted as a full house, so the two pairs tested near the
// end are natural.
int VideoPokerAI::ClassifyJokerWild() const {
    if (IsRoyalFlush()) return 0;
    if (IsWildFiveOfAKind()) return 1;
    if (IsWildRoyalFlush()) return 2;
    if (IsStraightFlush() || IsWildStraightFlush()) return 3;
    if (IsFourOfAKind() || IsWildFourOfAKind()) return 4;
    if (IsFullHouse() || IsWildFullHouse()) return 5;
    if (IsFlush() || IsWildFlush()) return 6;
    if (IsStraight() || IsWildStraight()) return 7;
    if (IsThreeOfAKind() || IsWildThreeOfAKind()) return 8;
    if (IsTwoPair()) return 9;
    // Variant 8 alone pays a pair of kings or aces. A joker with a single king or ace makes that
    // pair, so K, 9, 7, 4 and the joker give 10 when no better hand is formed.
    if (m_iVariant == 8) {
        if (GetLowestPairRank() >= RANK_KING) return 10;
        if (CountWildCards() == 1 && (CountRank(RANK_KING) > 0 || CountRank(RANK_ACE) > 0)) return 10;
    }
    return -1;
}

int VideoPokerAI::ClassifyDeucesAndJoker() const {
    // Five wild cards including all four deuces means the joker is the fifth. This has to come
    // before the plain four deuces, which would match as well.
    if (IsFourDeuces() && CountWildCards() == 5) return 0;
    if (IsRoyalFlush()) return 1;
    if (IsFourDeuces()) return 2;
    if (IsWildRoyalFlush()) return 3;
    if (IsWildFiveOfAKind()) return 4;
    if (IsStraightFlush() || IsWildStraightFlush()) return 5;
    if (IsFourOfAKind() || IsWildFourOfAKind()) return 6;
    if (IsFullHouse() || IsWildFullHouse()) return 7;
    if (IsFlush() || IsWildFlush()) return 8;
    if (IsStraight() || IsWildStraight()) return 9;
    if (IsThreeOfAKind() || IsWildThreeOfAKind()) return 10;
    return -1;
}

// Loads the cards itself and so can be called without Advise, but it then replaces the hand that
// earlier results were based on. An unknown variant gives -1, the same answer as a hand that pays
// nothing.
int VideoPokerAI::Classify(int variant, const CardValue* cards) {
    CopyCards(variant, cards);
    switch (variant) {
    case 0:
    case 1:
        return ClassifyJacksOrBetter();
    case 2:
        return ClassifyBonusJacks();
    case 3:
    case 4:
        return ClassifyTensOrBetter();
    case 5:
    case 6:
    case 7:
        return ClassifyDeucesWild();
    case 8:
    case 9:
        return ClassifyJokerWild();
    case 10:
        return ClassifyDeucesAndJoker();
    default:
        return -1;
    }
}

// ---- Advice ----------------------------------------------------------------

int VideoPokerAI::CountAdvised() const {
    // The list of positions is ended by -1, so counting stops at the first one.
    int n = 0;
    while (n < VP_HAND_SIZE && m_acAdvised[n] >= 0)
        ++n;
    return n;
}

// One bit for each held position: holding the first and fourth cards gives 1 + 8 = 9.
unsigned VideoPokerAI::GetAdvisedMask() const {
    unsigned mask = 0;
    for (int i = 0; i < CountAdvised(); ++i)
        mask |= 1u << m_acAdvised[i];
    return mask;
}

// The cleared state is itself an answer: no positions and code 0 mean that all five cards are
// drawn anew.
void VideoPokerAI::ClearHolds() {
    for (int8_t& p : m_acAdvised)
        p = -1;
    m_ucAdviceCode = 0;
}

// Keeps the first code given after a reset and ignores later ones; 0 is the reset.
void VideoPokerAI::SetAdvice(int code) {
    if (code == 0)
        m_ucAdviceCode = 0;
    else if (m_ucAdviceCode == 0)
        m_ucAdviceCode = uint8_t(code);
}

void VideoPokerAI::HoldAll() {
    for (int i = 0; i < VP_HAND_SIZE; ++i)
        m_acAdvised[i] = int8_t(i);
}

bool VideoPokerAI::HasRank(int rank) const {
    // Wild cards have no bits, so a wild deuce is not reported as rank 2, while an ace answers to
    // rank 1 as well as to its own.
    return rank >= 1 && rank <= RANK_ACE && (m_uPresent >> rank & 1);
}

bool VideoPokerAI::HasCard(int rank, int suit) const {
    return rank >= 1 && rank <= RANK_ACE && suit >= 1 && suit <= 4 && (m_auSuitPresent[suit] >> rank & 1);
}

// A window is five ranks in a row, named by its lowest, so window 10 is the royal and window 1
// runs from ace to 5. The ace's own rank lies outside window 1 and is let in separately.
bool VideoPokerAI::BelongsToWindow(int position, int window) const {
    if (!Natural(position)) return false;
    int r = Rank(position);
    return (r >= window && r <= window + 4) || (r == RANK_ACE && window == 1);
}

// Looks for n neighbouring ranks inside the window. A gap before the run is complete starts the
// count again, while a gap after it leaves the count as it is. With n = 3 and window 5, the ranks
// 5, 6, 7 count to 3 and keep it over the missing 8 and 9; 5, 6, 8 falls back to 0 at the missing
// 7 and fails.
bool VideoPokerAI::HasRunInWindow(int n, int window, int suit) const {
    // Window 10 is the last that fits, as it already ends at the ace.
    if (window >= 11) return false;
    int counter = 0;
    for (int r = window; r <= window + 4; ++r) {
        if (Present(r, suit))
            ++counter;
        else if (counter != n)
            counter = 0;
    }
    return counter == n;
}

// Accepts gaps: n ranks of the window must be present, no more and no fewer, wherever they lie.
bool VideoPokerAI::HasCountInWindow(int n, int window, int suit) const {
    if (window >= 11) return false;
    int count = 0;
    for (int r = window; r <= window + 4; ++r)
        count += Present(r, suit);
    return count == n;
}

// Finds n cards of one suit within five neighbouring ranks, trying windows first to last. Passing
// 10 and 10 limits the search to the royal. An empty result means that no such draw exists.
VideoPokerAI::Holds VideoPokerAI::HoldStraightFlushDraw(int n, int first, int last) const {
    Holds h;
    // The first pass takes unbroken runs in all suits and windows, and the second allows gaps, so
    // an unbroken draw is preferred to a broken one even if the broken one lies lower.
    for (int pass = 0; pass < 2; ++pass) {
        for (int suit : kSuits) {
            for (int w = first; w <= last; ++w) {
                bool holds = pass == 0 ? HasRunInWindow(n, w, suit) : HasCountInWindow(n, w, suit);
                if (!holds) continue;
                // Positions are collected from left to right, so the holds stay in ascending rank,
                // as the callers' rank tests expect.
                for (int p = 0; p < CountCards(); ++p)
                    if (GetSuit(m_aCards[p]) == suit && BelongsToWindow(p, w)) h.Add(p);
                return h;
            }
        }
    }
    return h;
}

// Same search without regard to suit; 0 stands in the suit's place.
VideoPokerAI::Holds VideoPokerAI::HoldStraightDraw(int n, int first, int last) const {
    Holds h;
    for (int pass = 0; pass < 2; ++pass) {
        for (int w = first; w <= last; ++w) {
            bool holds = pass == 0 ? HasRunInWindow(n, w, 0) : HasCountInWindow(n, w, 0);
            if (!holds) continue;
            // Both cards of a pair inside the window are taken: 5, 6, 7, 8, 8 yields five holds
            // for n = 4. AreHoldsConsecutive then refuses the draw, because 8 does not follow 8.
            for (int p = 0; p < CountCards(); ++p)
                if (BelongsToWindow(p, w)) h.Add(p);
            return h;
        }
    }
    return h;
}

// The number of ranks must match exactly, so a search for three does not report a suit with four.
// An ace with 5, 9 and king sets five bits, and leaving out rank 1 brings the count back to 4.
int VideoPokerAI::FlushDrawSuit(int ranks) const {
    // The ace's second bit (rank 1) is not a rank of its own here.
    for (int suit : kSuits)
        if (std::popcount(unsigned(m_auSuitPresent[suit] & ~2u)) == ranks) return suit;
    return 0;
}

VideoPokerAI::Holds VideoPokerAI::HoldFlushDraw(int ranks) const {
    Holds h;
    int suit = FlushDrawSuit(ranks);
    if (!suit) return h;
    // Wild cards are left out even when their own suit matches; the caller adds them where the
    // rule wants them.
    for (int p = 0; p < CountCards(); ++p)
        if (Natural(p) && GetSuit(m_aCards[p]) == suit) h.Add(p);
    return h;
}

VideoPokerAI::Holds VideoPokerAI::RankCards(int rank) const {
    Holds h;
    for (int p = 0; p < CountCards(); ++p)
        if (Rank(p) == rank) h.Add(p);
    return h;
}

VideoPokerAI::Holds VideoPokerAI::HoldLowestPair() const {
    int r = GetLowestPairRank();
    return r ? RankCards(r) : Holds{};
}

// Takes the cards whose rank occurs more than once, which covers a pair, two pairs, three and four
// of a kind alike and leaves the odd cards out. Wild deuces may be among them, and a later AddWild
// does not add them twice.
VideoPokerAI::Holds VideoPokerAI::PairedCards() const {
    Holds h;
    for (int p = 0; p < CountCards(); ++p)
        if (CountRank(Rank(p)) > 1) h.Add(p);
    return h;
}

VideoPokerAI::Holds VideoPokerAI::CardsFrom(int lowEffectiveRank) const {
    Holds h;
    for (int p = 0; p < CountCards(); ++p) {
        int e = GetEffectiveRank(m_aCards[p]);
        // The upper limit keeps out effective ranks above the ace, so what remains are high cards
        // in the ordinary sense.
        if (e >= lowEffectiveRank && e <= RANK_ACE) h.Add(p);
    }
    return h;
}

// Appends the wild cards behind the holds already chosen, so the rank tests on a draw have to be
// made before this call.
void VideoPokerAI::AddWild(Holds& holds, bool onlyFirst) const {
    for (int p = 0; p < CountCards(); ++p) {
        if (!IsWild(m_aCards[p])) continue;
        holds.Add(p);
        if (onlyFirst) return;
    }
}

// The ace counts high here, so 2, 3, 4, ace is not consecutive, though it is a draw in window 1.
// Holds of one card or none pass.
bool VideoPokerAI::AreHoldsConsecutive(const Holds& h, const VideoPokerAI& ai) {
    for (int i = 0; i + 1 < h.count; ++i)
        if (ai.Rank(h.pos[i]) + 1 != ai.Rank(h.pos[i + 1])) return false;
    return true;
}

// Tells whether three cards take up both ends of their five ranks, leaving one straight they can
// fill. 5, 7, 9 is spread and 5, 6, 8 is not; 10, Q, ace spans 4 and is spread as well.
bool VideoPokerAI::IsSpreadThreeCardDraw(const Holds& h) const {
    bool ace = false, five = false;
    for (int i = 0; i < h.count && i < 3; ++i) {
        ace |= Rank(h.pos[i]) == RANK_ACE;
        five |= Rank(h.pos[i]) == 5;
    }
    // Ace to 5 has to be tested by rank, as the ace is sorted last and the subtraction below would
    // not give 4.
    if (ace && five) return true;
    return HoldRank(h, 2) - HoldRank(h, 0) == 4;
}

// Unused places become -1, which ends the list for CountAdvised. The strategies return this call
// directly, and that is what stops them at their first matching rule.
void VideoPokerAI::Apply(const Holds& holds, int code) {
    for (int i = 0; i < VP_HAND_SIZE; ++i)
        m_acAdvised[i] = i < holds.count ? holds.pos[i] : -1;
    SetAdvice(code);
}

void VideoPokerAI::ApplyAll(int code) {
    HoldAll();
    SetAdvice(code);
}

// Keeps the hand whole if its category is in the list. A hand that pays nothing has category -1,
// which is in none of the lists.
bool VideoPokerAI::HoldMadeHand(const int* categories, int count) {
    for (int i = 0; i < count; ++i) {
        if (m_iCategory == categories[i]) {
            ApplyAll(VPA_HOLD_ALL);
            return true;
        }
    }
    return false;
}

// The two arrays run in parallel: the code at the same index as the category is the one given.
// Cards without a partner are dropped, so three of a kind holds three cards and draws two.
bool VideoPokerAI::HoldPairedByCategory(const int* categories, const int* codes, int count) {
    for (int i = 0; i < count; ++i) {
        if (m_iCategory == categories[i]) {
            Apply(PairedCards(), codes[i]);
            return true;
        }
    }
    return false;
}

// The old advice must be cleared first, because a strategy may find no rule and leave without
// touching it, and that has to read as drawing five cards.
void VideoPokerAI::Advise(int variant, const CardValue* cards) {
    CopyCards(variant, cards);
    SetAdvice(0);
    ClearHolds();
    int category = Classify(variant, cards);
    ChooseHolds(category);
}

// Reads the variant stored by CopyCards. The category must come from the same hand and variant,
// since the strategies compare it with their own numbering.
void VideoPokerAI::ChooseHolds(int category) {
    m_iCategory = category;
    switch (m_iVariant) {
    case 0:
        StrategyJacks96();
        break;
    case 1:
        StrategyJacks65();
        break;
    case 2:
        StrategyBonusJacks();
        break;
    case 3:
    case 4:
        StrategyTensOrBetter();
        break;
    case 5:
    case 6:
    case 7:
        StrategyDeucesWild();
        break;
    case 8:
        StrategyJokerKings();
        break;
    case 9:
        StrategyJokerTwoPair();
        break;
    case 10:
        StrategyDeucesAndJoker();
        break;
    default:
        break;
    }
}

// Each strategy tries its rules in order; the first that applies stands. A
// dealt straight flush or better is held before any draw to a royal flush is
// looked at: a king-high straight flush holds four to the royal and would be
// broken for it otherwise.

bool VideoPokerAI::ApplyOpeningRules(const int* straightFlushes, const int* made, int madeCount,
                                     const int* paired, const int* pairedCodes, int pairedCount) {
    Holds h;
    // The caller's list must hold two categories, the natural royal and the straight flush in its
    // numbering.
    if (HoldMadeHand(straightFlushes, 2)) return true;
    // Comes before the other made hands, so a flush or straight with four cards to the royal is
    // broken for it: 10, J, Q, K and 4 of one suit holds the first four.
    if (!(h = HoldStraightFlushDraw(4, 10, 10)).Empty()) {
        Apply(h, VPA_FOUR_TO_ROYAL);
        return true;
    }
    if (HoldMadeHand(made, madeCount)) return true;
    // A paying pair is reached after four to the royal but before four to a lower straight flush,
    // so it gives way to the first and not to the second.
    if (HoldPairedByCategory(paired, pairedCodes, pairedCount)) return true;
    if (!(h = HoldStraightFlushDraw(4, 1, 10)).Empty()) {
        Apply(h, VPA_FOUR_TO_SF);
        return true;
    }
    // The last shared rule. On false nothing has been applied, and the strategy goes on with its
    // own list.
    if (!(h = HoldStraightFlushDraw(3, 10, 10)).Empty()) {
        Apply(h, VPA_THREE_TO_ROYAL);
        return true;
    }
    return false;
}

// Keeps its own order and does not use ApplyOpeningRules: a dealt flush or straight is not broken
// for four to the royal, and four to a straight flush comes before a paying pair.
void VideoPokerAI::StrategyJacks96() {
    static const int made[] = {0, 1, 2, 3, 4, 5};
    static const int paired[] = {6, 7, 8},
                     pairedCodes[] = {VPA_THREE_OF_A_KIND, VPA_TWO_PAIR, VPA_PAYING_PAIR};
    Holds h;
    // A dealt straight or better is kept whole.
    if (HoldMadeHand(made, 6)) return;
    if (!(h = HoldStraightFlushDraw(4, 10, 10)).Empty()) return Apply(h, VPA_FOUR_TO_ROYAL);
    // 9, 10, J, Q of one suit with a second jack therefore gives up the paying pair.
    if (!(h = HoldStraightFlushDraw(4, 1, 10)).Empty()) return Apply(h, VPA_FOUR_TO_SF);
    if (HoldPairedByCategory(paired, pairedCodes, 3)) return;
    h = HoldStraightFlushDraw(3, 10, 10);
    // A spread draw such as 10, Q, ace is passed over and left to the later rules.
    if (!h.Empty() && !IsSpreadThreeCardDraw(h)) return Apply(h, VPA_THREE_TO_ROYAL);
    if (!(h = HoldFlushDraw(4)).Empty()) return Apply(h, VPA_FOUR_TO_FLUSH);
    h = HoldStraightDraw(4, 1, 10);
    // The second lowest card must be a jack or better, which in an unbroken draw leaves 10 to king
    // and jack to ace. These two are worth more here than a low pair.
    if (!h.Empty() && AreHoldsConsecutive(h, *this) && HoldRank(h, 1) >= RANK_JACK)
        return Apply(h, VPA_FOUR_STRAIGHT_HIGH_SECOND);
    // Paying pairs were taken by category above, so this is a pair of tens or lower.
    if (!(h = HoldLowestPair()).Empty()) return Apply(h, VPA_LOW_PAIR);
    // Searched again because the pair rule has overwritten h; the remaining unbroken draws, up to
    // 9, 10, J, Q, rank below the low pair.
    h = HoldStraightDraw(4, 1, 10);
    if (!h.Empty() && AreHoldsConsecutive(h, *this) && HoldRank(h, 1) < RANK_JACK)
        return Apply(h, VPA_FOUR_STRAIGHT_LOW_SECOND);
    h = HoldStraightFlushDraw(3, 1, 10);
    if (!h.Empty() && AreHoldsConsecutive(h, *this)) return Apply(h, VPA_THREE_TO_SF_CONSECUTIVE);
    if (!(h = HoldStraightFlushDraw(2, 10, 10)).Empty()) return Apply(h, VPA_TWO_TO_ROYAL);
    h = HoldStraightFlushDraw(3, 1, 10);
    // The consecutive draws have gone already, so this adds those with one gap, such as 5, 6, 8.
    if (!h.Empty() && !IsSpreadThreeCardDraw(h)) return Apply(h, VPA_THREE_TO_SF_NOT_SPREAD);
    h = HoldStraightDraw(4, 1, 10);
    // Picks up the broken draws with high cards, for instance 9, J, Q, K.
    if (!h.Empty() && HoldRank(h, 1) >= RANK_JACK) return Apply(h, VPA_FOUR_STRAIGHT_GAP_HIGH);
    h = CardsFrom(RANK_JACK);
    // With no card from the jack up, nothing is applied and five cards are drawn.
    if (h.count >= 1 && h.count <= 3) return Apply(h, VPA_HIGH_CARDS);
}

// Shares its list with the bonus game; false leaves out the last rule, which would also take a
// spread three to a straight flush.
void VideoPokerAI::StrategyJacks65() {
    static const int made[] = {0, 1, 2, 3, 4, 5};
    static const int paired[] = {6, 7, 8};
    StrategyJacksFamily(made, 6, paired, false);
}

// Bonus jacks plays the 9/6 list with its four-of-a-kind categories held whole
// and any three to a straight flush before the high cards.
void VideoPokerAI::StrategyBonusJacks() {
    static const int made[] = {0, 1, 2, 3, 4, 5, 6, 7};
    static const int paired[] = {8, 9, 10};
    StrategyJacksFamily(made, 8, paired, true);
}

// The strategy shared by two games. The caller supplies the category numbers, since four of a kind
// takes up more of them in the bonus game; the three paired categories must be in the order of
// pairedCodes.
void VideoPokerAI::StrategyJacksFamily(const int* made, int madeCount, const int* paired, bool anyThreeToSF) {
    static const int straightFlushes[] = {0, 1};
    static const int pairedCodes[] = {VPA_THREE_OF_A_KIND, VPA_TWO_PAIR, VPA_PAYING_PAIR};
    Holds h;
    if (ApplyOpeningRules(straightFlushes, made, madeCount, paired, pairedCodes, 3)) return;
    if (!(h = HoldFlushDraw(4)).Empty()) return Apply(h, VPA_FOUR_TO_FLUSH);
    h = HoldStraightDraw(4, 1, 10);
    // The second or third card must be a jack or better: 9, 10, J, Q qualifies through its third
    // card, while 8, 9, 10, J does not and is tried after the low pair.
    if (!h.Empty() && AreHoldsConsecutive(h, *this) &&
        (HoldRank(h, 1) >= RANK_JACK || HoldRank(h, 2) >= RANK_JACK))
        return Apply(h, VPA_FOUR_STRAIGHT_HIGH_INSIDE);
    if (!(h = HoldLowestPair()).Empty()) return Apply(h, VPA_LOW_PAIR);
    h = HoldStraightDraw(4, 1, 10);
    // The third card decides here, so the unbroken draws up to 8, 9, 10, J are the ones taken.
    if (!h.Empty() && AreHoldsConsecutive(h, *this) && HoldRank(h, 2) < RANK_JACK)
        return Apply(h, VPA_FOUR_STRAIGHT_LOW_THIRD);
    h = HoldStraightFlushDraw(3, 1, 10);
    if (!h.Empty() && !IsSpreadThreeCardDraw(h)) return Apply(h, VPA_THREE_TO_SF_CLOSED);
    h = HoldStraightDraw(4, 1, 10);
    // The ace is sorted last, so this takes 10, J, Q, ace and also 2, 3, 4, ace; each waits for a
    // single rank.
    if (!h.Empty() && HoldRank(h, 3) == RANK_ACE) return Apply(h, VPA_FOUR_STRAIGHT_ACE_FOURTH);
    if (!(h = HoldStraightFlushDraw(2, 10, 10)).Empty()) return Apply(h, VPA_TWO_TO_ROYAL);
    h = HoldStraightDraw(4, 1, 10);
    if (!h.Empty() && HoldRank(h, 1) >= RANK_JACK) return Apply(h, VPA_FOUR_STRAIGHT_GAP_HIGH);
    // Adds the spread draws that the earlier rule refused, when the caller asks for them.
    if (anyThreeToSF && !(h = HoldStraightFlushDraw(3, 1, 10)).Empty()) return Apply(h, VPA_THREE_TO_SF_ANY);
    h = CardsFrom(RANK_JACK);
    if (h.count >= 1 && h.count <= 3) return Apply(h, VPA_HIGH_CARDS);
}

void VideoPokerAI::StrategyTensOrBetter() {
    static const int straightFlushes[] = {0, 1};
    static const int made[] = {0, 1, 2, 3, 4, 5};
    static const int paired[] = {6, 7, 8},
                     pairedCodes[] = {VPA_THREE_OF_A_KIND, VPA_TWO_PAIR, VPA_PAYING_PAIR};
    Holds h;
    if (ApplyOpeningRules(straightFlushes, made, 6, paired, pairedCodes, 3)) return;
    if (!(h = HoldFlushDraw(4)).Empty()) return Apply(h, VPA_FOUR_TO_FLUSH);
    // The windows start at 7 and the top card must be a jack to king, which leaves 8 to J, 9 to Q
    // and 10 to K. 7 to 10 fits a window but fails on its top card; it is tried again after the
    // pair.
    h = HoldStraightDraw(4, 7, 10);
    if (!h.Empty() && AreHoldsConsecutive(h, *this) && HoldRank(h, 3) >= RANK_JACK &&
        HoldRank(h, 3) <= RANK_KING)
        return Apply(h, VPA_FOUR_STRAIGHT_TO_FACE);
    if (!(h = HoldLowestPair()).Empty()) return Apply(h, VPA_LOW_PAIR);
    h = HoldStraightFlushDraw(3, 6, 10);
    // Just the draws topped by a 10 or a jack come this early; the other closed ones wait until
    // after the straight and royal draws.
    if (!h.Empty() && !IsSpreadThreeCardDraw(h) && (HoldRank(h, 2) == 10 || HoldRank(h, 2) == RANK_JACK))
        return Apply(h, VPA_THREE_TO_SF_TEN_JACK);
    h = HoldStraightDraw(4, 1, 10);
    if (!h.Empty() && AreHoldsConsecutive(h, *this)) return Apply(h, VPA_FOUR_TO_STRAIGHT_CONSECUTIVE);
    h = HoldStraightFlushDraw(2, 10, 10);
    // The second card may not be an ace, so a suited king and ace go on to the rules below.
    if (!h.Empty() && HoldRank(h, 1) >= RANK_JACK && HoldRank(h, 1) <= RANK_KING)
        return Apply(h, VPA_TWO_TO_ROYAL_HIGH);
    // One window, 10 to ace, and the ace must be held: 10, J, Q, ace is the kind of hand meant.
    h = HoldStraightDraw(4, 10, 10);
    if (!h.Empty() && HoldRank(h, 3) == RANK_ACE) return Apply(h, VPA_FOUR_TO_BROADWAY_ACE);
    h = HoldStraightFlushDraw(3, 1, 10);
    if (!h.Empty() && !IsSpreadThreeCardDraw(h)) return Apply(h, VPA_THREE_TO_SF_CLOSED);
    // Tens count as high cards here because a pair of them pays.
    h = CardsFrom(10);
    if (h.count >= 1 && h.count <= 3) return Apply(h, VPA_HIGH_CARDS);
}

void VideoPokerAI::StrategyDeucesWild() {
    Holds h;
    int wild = CountWildCards();
    // Without a deuce the hand is played like a natural one. The numbers below are those of
    // ClassifyDeucesWild, where 4 is the straight flush, 5 four of a kind and 9 three of a kind.
    if (wild == 0) {
        static const int straightFlushes[] = {0, 4};
        static const int made[] = {0, 4, 6, 7, 8};
        static const int paired[] = {5, 9}, pairedCodes[] = {VPA_NATURAL_FOUR, VPA_THREE_OF_A_KIND};
        if (ApplyOpeningRules(straightFlushes, made, 5, paired, pairedCodes, 2)) return;
        h = HoldStraightFlushDraw(3, 1, 10);
        if (!h.Empty() && AreHoldsConsecutive(h, *this)) return Apply(h, VPA_THREE_TO_SF_CONSECUTIVE);
        if (!(h = HoldFlushDraw(4)).Empty()) return Apply(h, VPA_FOUR_TO_FLUSH);
        // Two pairs have no category in this game, so of 6, 6, 9, 9 the sixes alone are held.
        if (!(h = HoldLowestPair()).Empty()) return Apply(h, VPA_WILD_GAME_LOW_PAIR);
        h = HoldStraightDraw(4, 1, 10);
        if (!h.Empty() && AreHoldsConsecutive(h, *this)) return Apply(h, VPA_FOUR_TO_STRAIGHT_CONSECUTIVE);
        h = HoldStraightFlushDraw(2, 10, 10);
        // A suited pair of royal cards with an ace on top is not held and falls through to the
        // last rule.
        if (!h.Empty() && HoldRank(h, 1) != RANK_ACE) return Apply(h, VPA_TWO_TO_ROYAL);
        h = HoldStraightFlushDraw(3, 1, 10);
        if (!h.Empty() && !IsSpreadThreeCardDraw(h)) return Apply(h, VPA_THREE_TO_SF_NOT_SPREAD);
        return;
    }
    static const int made[] = {0, 1, 2, 3, 4, 6, 7, 8};
    // The list leaves out four and three of a kind, categories 5 and 9, which are improved by a
    // draw below.
    if (HoldMadeHand(made, 8)) return;
    if (m_iCategory == 5) {
        // Three deuces with two unmatched cards: the deuces alone are held, and two cards are
        // drawn for something better than four of a kind.
        if (wild == 3) {
            h = Holds{};
            AddWild(h, false);
            return Apply(h, VPA_THREE_WILD_FROM_FOUR);
        }
        h = HoldStraightFlushDraw(wild == 2 ? 2 : 3, 10, 10);
        if (h.Empty()) h = PairedCards();
        AddWild(h, false);
        return Apply(h, VPA_FOUR_WITH_WILD);
    }
    if (wild == 1 || wild == 2) {
        // Natural and wild cards together make four cards to the royal: two suited beside two
        // deuces, or three beside one.
        h = HoldStraightFlushDraw(wild == 2 ? 2 : 3, 10, 10);
        if (!h.Empty()) {
            AddWild(h, false);
            return Apply(h, VPA_WILD_ROYAL_DRAW);
        }
        h = HoldStraightFlushDraw(wild == 2 ? 2 : 3, 1, 10);
        if (!h.Empty()) {
            AddWild(h, false);
            return Apply(h, VPA_DEUCES_SF_DRAW);
        }
    }
    // A pair and one deuce. With two deuces the hand is in category 9 as well, but the next rule
    // holds the deuces alone.
    if (m_iCategory == 9 && wild == 1) {
        h = PairedCards();
        AddWild(h, false);
        return Apply(h, VPA_WILD_THREE_OF_A_KIND);
    }
    if (wild == 2) {
        // The searches above came back empty if this is reached, so h receives the two deuces and
        // nothing else.
        AddWild(h, false);
        return Apply(h, VPA_TWO_WILD);
    }
    if (wild == 1 && !(h = HoldStraightFlushDraw(2, 10, 10)).Empty()) {
        AddWild(h, true);
        return Apply(h, VPA_WILD_TWO_TO_ROYAL);
    }
    // Three or more deuces have been dealt with above, so this holds a single deuce and draws
    // four.
    h = Holds{};
    AddWild(h, false);
    Apply(h, VPA_WILD_ONLY);
}

void VideoPokerAI::StrategyJokerKings() {
    Holds h;
    // The numbers follow ClassifyJokerWild: 3 is the straight flush, 4 four of a kind, and 10 the
    // pair of kings or aces that variant 8 pays.
    if (CountWildCards() == 0) {
        static const int straightFlushes[] = {0, 3};
        static const int made[] = {0, 3, 5, 6, 7};
        static const int paired[] = {4, 8, 9, 10}, pairedCodes[] = {VPA_NATURAL_FOUR, VPA_THREE_OF_A_KIND,
                                                                    VPA_TWO_PAIR, VPA_PAYING_PAIR};
        if (ApplyOpeningRules(straightFlushes, made, 5, paired, pairedCodes, 4)) return;
        if (!(h = HoldFlushDraw(4)).Empty()) return Apply(h, VPA_FOUR_TO_FLUSH);
        // Kings and aces were taken by category 10, so this pair is a queen or lower.
        if (!(h = HoldLowestPair()).Empty()) return Apply(h, VPA_WILD_GAME_LOW_PAIR);
        h = HoldStraightFlushDraw(3, 1, 10);
        if (!h.Empty() && AreHoldsConsecutive(h, *this)) return Apply(h, VPA_THREE_TO_SF_CONSECUTIVE);
        h = HoldStraightDraw(4, 1, 10);
        if (!h.Empty() && AreHoldsConsecutive(h, *this)) return Apply(h, VPA_FOUR_TO_STRAIGHT);
        h = HoldStraightFlushDraw(3, 1, 10);
        if (!h.Empty() && !IsSpreadThreeCardDraw(h)) return Apply(h, VPA_THREE_TO_SF_NOT_SPREAD);
        if (!(h = HoldStraightFlushDraw(2, 10, 10)).Empty()) return Apply(h, VPA_TWO_TO_ROYAL);
        // Positions 4 and 3 are the two highest cards of the sorted hand. An ace and king are held
        // together, otherwise the ace alone.
        if (Rank(4) == RANK_ACE) {
            h = Holds{};
            if (Rank(3) == RANK_KING) {
                h.Add(3);
                h.Add(4);
                return Apply(h, VPA_ACE_KING);
            }
            h.Add(4);
            return Apply(h, VPA_ACE_OR_KING);
        }
        if (Rank(4) == RANK_KING) {
            h = Holds{};
            h.Add(4);
            return Apply(h, VPA_ACE_OR_KING);
        }
        return;
    }
    // A dealt wild royal flush or better stays whole; the draws come after.
    static const int top[] = {0, 1, 2, 3};
    static const int made[] = {5, 6, 7};
    // Five of a kind, both royals and the straight flush stay whole before draws are looked at.
    if (HoldMadeHand(top, 4)) return;
    // Three suited royal cards and the joker come before the full house, flush and straight in the
    // next list, so such a flush or straight is broken for the royal.
    if (!(h = HoldStraightFlushDraw(3, 10, 10)).Empty()) {
        AddWild(h, true);
        return Apply(h, VPA_JOKER_THREE_TO_ROYAL);
    }
    if (HoldMadeHand(made, 3)) return;
    if (m_iCategory == 4) {
        h = PairedCards();
        AddWild(h, false);
        return Apply(h, VPA_FOUR_WITH_JOKER);
    }
    // Stands before three of a kind, so a pair beside the joker is given up when three of the
    // cards lie close in one suit.
    if (!(h = HoldStraightFlushDraw(3, 1, 10)).Empty()) {
        AddWild(h, true);
        return Apply(h, VPA_WILD_THREE_TO_SF);
    }
    if (m_iCategory == 8) {
        h = PairedCards();
        AddWild(h, false);
        return Apply(h, VPA_WILD_THREE_OF_A_KIND);
    }
    int suit = FlushDrawSuit(3);
    // A three-card flush beside the joker comes this early if it contains a king or ace, which
    // already makes a paying pair with the joker. Other flush draws wait for the end of the list.
    if (suit && (HasCard(RANK_KING, suit) || HasCard(RANK_ACE, suit))) {
        h = HoldFlushDraw(3);
        AddWild(h, false);
        return Apply(h, VPA_JOKER_THREE_TO_FLUSH_HIGH);
    }
    if (!(h = HoldStraightFlushDraw(2, 10, 10)).Empty()) {
        AddWild(h, true);
        return Apply(h, VPA_WILD_TWO_TO_ROYAL);
    }
    if (!(h = HoldStraightFlushDraw(2, 1, 10)).Empty()) {
        AddWild(h, true);
        return Apply(h, VPA_WILD_TWO_TO_SF);
    }
    // The ace is tried first, so with both in the hand the king is let go. Category 10 is in
    // neither list above, so a joker with a lone high card comes to this rule when no draw fits.
    for (int rank : {int(RANK_ACE), int(RANK_KING)}) {
        if (CountRank(rank) > 0) {
            h = RankCards(rank);
            AddWild(h, false);
            return Apply(h, VPA_JOKERS_HIGH_CARD);
        }
    }
    if (!(h = HoldStraightDraw(3, 1, 10)).Empty()) {
        AddWild(h, true);
        return Apply(h, VPA_WILD_THREE_TO_STRAIGHT);
    }
    if (!(h = HoldFlushDraw(3)).Empty()) {
        AddWild(h, false);
        return Apply(h, VPA_WILD_THREE_TO_FLUSH);
    }
    // Nothing goes with the joker, so it is held by itself and four cards are drawn.
    h = Holds{};
    AddWild(h, false);
    Apply(h, VPA_WILD_ONLY);
}

// Variant 9 pays nothing for a single pair, so kings and aces have no rule of their own without
// the joker, and the list goes further down into weak draws instead.
void VideoPokerAI::StrategyJokerTwoPair() {
    Holds h;
    int wild = CountWildCards();
    if (wild == 0) {
        static const int straightFlushes[] = {0, 3};
        static const int made[] = {0, 3, 5, 6, 7};
        static const int paired[] = {4, 8, 9},
                         pairedCodes[] = {VPA_NATURAL_FOUR, VPA_THREE_OF_A_KIND, VPA_TWO_PAIR};
        if (ApplyOpeningRules(straightFlushes, made, 5, paired, pairedCodes, 3)) return;
        h = HoldStraightFlushDraw(3, 1, 10);
        if (!h.Empty() && AreHoldsConsecutive(h, *this)) return Apply(h, VPA_THREE_TO_SF_CONSECUTIVE);
        if (!(h = HoldFlushDraw(4)).Empty()) return Apply(h, VPA_FOUR_TO_FLUSH);
        if (!(h = HoldLowestPair()).Empty()) return Apply(h, VPA_WILD_GAME_LOW_PAIR);
        // The search is the same as before, but h was overwritten in between; each repeat accepts
        // a wider shape, first unbroken, then not spread, then any.
        h = HoldStraightFlushDraw(3, 1, 10);
        if (!h.Empty() && !IsSpreadThreeCardDraw(h)) return Apply(h, VPA_THREE_TO_SF_NOT_SPREAD);
        h = HoldStraightDraw(4, 1, 10);
        if (!h.Empty() && AreHoldsConsecutive(h, *this)) return Apply(h, VPA_FOUR_TO_STRAIGHT_CONSECUTIVE);
        if (!(h = HoldStraightFlushDraw(3, 1, 10)).Empty()) return Apply(h, VPA_THREE_TO_SF_ANY);
        if (!(h = HoldStraightFlushDraw(2, 10, 10)).Empty()) return Apply(h, VPA_TWO_TO_ROYAL);
        // Takes what the consecutive rule above refused, the draws with a gap and the low one with
        // an ace.
        if (!(h = HoldStraightDraw(4, 1, 10)).Empty()) return Apply(h, VPA_FOUR_TO_STRAIGHT_ANY);
        h = HoldStraightFlushDraw(2, 1, 10);
        if (!h.Empty() && AreHoldsConsecutive(h, *this)) return Apply(h, VPA_TWO_TO_SF_CONSECUTIVE);
        if (!(h = HoldFlushDraw(3)).Empty()) return Apply(h, VPA_THREE_TO_FLUSH);
        return;
    }
    static const int top[] = {0, 1, 2, 3};
    static const int made[] = {5, 6, 7};
    if (HoldMadeHand(top, 4)) return;
    if (!(h = HoldStraightFlushDraw(3, 10, 10)).Empty()) {
        AddWild(h, true);
        return Apply(h, VPA_JOKER_THREE_TO_ROYAL);
    }
    if (HoldMadeHand(made, 3)) return;
    // Three of a kind is held before three to a straight flush is considered, the reverse of
    // StrategyJokerKings.
    if (m_iCategory == 4 || m_iCategory == 8) {
        h = PairedCards();
        AddWild(h, false);
        return Apply(h, m_iCategory == 4 ? VPA_FOUR_WITH_JOKER : VPA_WILD_THREE_OF_A_KIND);
    }
    if (wild == 1 && !(h = HoldStraightFlushDraw(3, 1, 10)).Empty()) {
        AddWild(h, true);
        return Apply(h, VPA_WILD_THREE_TO_SF);
    }
    if (!(h = HoldStraightFlushDraw(2, 10, 10)).Empty()) {
        AddWild(h, true);
        return Apply(h, VPA_WILD_TWO_TO_ROYAL);
    }
    if (!(h = HoldStraightFlushDraw(2, 1, 10)).Empty()) {
        AddWild(h, true);
        return Apply(h, VPA_WILD_TWO_TO_SF);
    }
    if (!(h = HoldStraightDraw(3, 1, 10)).Empty()) {
        AddWild(h, true);
        return Apply(h, VPA_WILD_THREE_TO_STRAIGHT);
    }
    // The joker goes in first here, and at most one natural card follows it.
    h = Holds{};
    for (int p = CountCards() - 1; p >= 0; --p)
        if (IsWild(m_aCards[p])) h.Add(p);
    // Runs down from the highest position, so the first natural jack or better is the highest in
    // the hand: with J and ace the ace is kept.
    for (int p = CountCards() - 1; p >= 0; --p) {
        if (Natural(p) && Rank(p) >= RANK_JACK) {
            h.Add(p);
            return Apply(h, VPA_JOKERS_HIGH_CARD);
        }
    }
    Apply(h, VPA_WILD_ONLY);
}

// Uses the numbering of ClassifyDeucesAndJoker, where five wild cards take 0 and the natural royal
// moves to 1.
void VideoPokerAI::StrategyDeucesAndJoker() {
    Holds h;
    int wild = CountWildCards();
    if (wild == 0) {
        static const int straightFlushes[] = {1, 5};
        static const int made[] = {1, 5, 7, 8, 9};
        static const int paired[] = {6, 10}, pairedCodes[] = {VPA_NATURAL_FOUR, VPA_THREE_OF_A_KIND};
        if (ApplyOpeningRules(straightFlushes, made, 5, paired, pairedCodes, 2)) return;
        if (!(h = HoldFlushDraw(4)).Empty()) return Apply(h, VPA_FOUR_TO_FLUSH);
        // Two pairs pay nothing in this game but are both held, so that one card is drawn for the
        // full house. StrategyDeucesWild keeps a single pair instead.
        if (IsTwoPair()) {
            for (int p = 0; p < CountCards(); ++p)
                if (CountRank(Rank(p)) == 2) h.Add(p);
            return Apply(h, VPA_TWO_PAIR);
        }
        h = HoldStraightFlushDraw(3, 1, 10);
        // Measures the distance from first to third card: 5, 6, 8 spans 3 and is held, 5, 7, 9
        // spans 4 and is passed over.
        if (!h.Empty() && HoldRank(h, 2) - HoldRank(h, 0) != 4) return Apply(h, VPA_THREE_TO_SF_CLOSED);
        if (!(h = HoldLowestPair()).Empty()) return Apply(h, VPA_WILD_GAME_LOW_PAIR);
        if (!(h = HoldStraightDraw(4, 1, 10)).Empty()) return Apply(h, VPA_FOUR_TO_STRAIGHT);
        return;
    }
    static const int made[] = {0, 1, 3, 5, 7, 8, 9};
    // Categories 2, 4, 6 and 10 are missing from the list because their hands are looked at more
    // closely below.
    if (HoldMadeHand(made, 7)) return;
    // Four deuces, or three and the joker: the fifth card is thrown away, since it adds nothing to
    // the four and a draw may bring the last wild card.
    if (m_iCategory == 2 || (m_iCategory == 4 && wild == 4)) {
        AddWild(h, false);
        return Apply(h, VPA_FOUR_WILD);
    }
    // The paired cards and the wild ones together are all five cards, so the code for a hand held
    // whole fits.
    if (m_iCategory == 4) {
        h = PairedCards();
        AddWild(h, false);
        return Apply(h, VPA_HOLD_ALL);
    }
    if (m_iCategory == 6) {
        // Three wild cards are kept without the others; with one or two, the natural cards that
        // match stay with them.
        if (wild == 3) {
            AddWild(h, false);
            return Apply(h, VPA_THREE_WILD_FROM_FOUR);
        }
        h = PairedCards();
        AddWild(h, false);
        return Apply(h, VPA_FOUR_WITH_WILD);
    }
    if (wild == 1 || wild == 2) {
        // The royal draw counts four cards in all and is tried before three of a kind, so it may
        // break up a pair beside a wild card.
        h = HoldStraightFlushDraw(wild == 2 ? 2 : 3, 10, 10);
        if (!h.Empty()) {
            AddWild(h, false);
            return Apply(h, VPA_WILD_ROYAL_DRAW);
        }
    }
    if (m_iCategory == 10) {
        // Two wild cards make three of a kind by themselves, and holding no natural card leaves
        // three to draw.
        if (wild == 2) {
            h = Holds{};
            AddWild(h, false);
            return Apply(h, VPA_TWO_WILD);
        }
        if (wild == 1) {
            h = PairedCards();
            AddWild(h, false);
            return Apply(h, VPA_WILD_THREE_OF_A_KIND);
        }
    }
    // One wild card and nothing paid: the draws are tried from three to a straight flush down to
    // two.
    if (wild == 1) {
        if (!(h = HoldStraightFlushDraw(3, 1, 10)).Empty()) {
            AddWild(h, false);
            return Apply(h, VPA_WILD_THREE_TO_SF);
        }
        if (!(h = HoldStraightFlushDraw(2, 10, 10)).Empty()) {
            AddWild(h, false);
            return Apply(h, VPA_WILD_TWO_TO_ROYAL);
        }
        if (!(h = HoldStraightDraw(3, 1, 10)).Empty()) {
            AddWild(h, true);
            return Apply(h, VPA_WILD_THREE_TO_STRAIGHT);
        }
        if (!(h = HoldFlushDraw(3)).Empty()) {
            AddWild(h, false);
            return Apply(h, VPA_WILD_THREE_TO_FLUSH);
        }
        if (!(h = HoldStraightFlushDraw(2, 1, 10)).Empty()) {
            AddWild(h, false);
            return Apply(h, VPA_WILD_TWO_TO_SF);
        }
    }
    // Two wild cards have left through category 10 at the latest, so a single one is held here.
    h = Holds{};
    AddWild(h, false);
    Apply(h, VPA_WILD_ONLY);
}

// Turns an advice code into the id of its text. Some codes are shared by several games and need
// the variant to choose the wording.
int VideoPokerAI::GetAdviceMessage(int variant, int code) {
    switch (code) {
    case VPA_HOLD_ALL:
        return STR_VP_ADVICE_HOLD_ALL;
    case VPA_FOUR_TO_ROYAL:
        return STR_VP_ADVICE_FOUR_TO_ROYAL;
    case VPA_WILD_ROYAL_DRAW:
        return STR_VP_ADVICE_WILD_ROYAL_DRAW;
    case VPA_JOKER_THREE_TO_ROYAL:
        return STR_VP_ADVICE_JOKER_THREE_TO_ROYAL;
    case VPA_THREE_TO_ROYAL:
        return STR_VP_ADVICE_THREE_TO_ROYAL;
    case VPA_WILD_TWO_TO_ROYAL:
        return STR_VP_ADVICE_WILD_TWO_TO_ROYAL;
    case VPA_TWO_TO_ROYAL:
        return STR_VP_ADVICE_TWO_TO_ROYAL;
    case VPA_TWO_TO_ROYAL_HIGH:
        return STR_VP_ADVICE_TWO_TO_ROYAL_HIGH;
    case VPA_FOUR_TO_SF:
        return STR_VP_ADVICE_FOUR_TO_SF;
    case VPA_WILD_THREE_TO_SF:
        return STR_VP_ADVICE_WILD_THREE_TO_SF;
    case VPA_DEUCES_SF_DRAW:
        return STR_VP_ADVICE_DEUCES_SF_DRAW;
    case VPA_THREE_TO_SF_CLOSED:
        return STR_VP_ADVICE_THREE_TO_SF_CLOSED;
    case VPA_THREE_TO_SF_CONSECUTIVE:
        return STR_VP_ADVICE_THREE_TO_SF_IN_A_ROW;
    case VPA_THREE_TO_SF_NOT_SPREAD:
        return STR_VP_ADVICE_THREE_TO_SF_NOT_SPREAD;
    case VPA_THREE_TO_SF_ANY:
        return STR_VP_ADVICE_THREE_TO_SF;
    case VPA_THREE_TO_SF_TEN_JACK:
        return STR_VP_ADVICE_THREE_TO_SF_TEN_JACK;
    case VPA_WILD_TWO_TO_SF:
        return STR_VP_ADVICE_WILD_TWO_TO_SF;
    case VPA_TWO_TO_SF_CONSECUTIVE:
        return STR_VP_ADVICE_TWO_TO_SF_IN_A_ROW;
    case VPA_NATURAL_FOUR:
        return STR_VP_ADVICE_NATURAL_FOUR;
    case VPA_FOUR_WITH_JOKER:
        return STR_VP_ADVICE_FOUR_WITH_JOKER;
    case VPA_FOUR_WITH_WILD:
        return STR_VP_ADVICE_FOUR_WITH_WILD;
    case VPA_FOUR_WILD:
        return STR_VP_ADVICE_FOUR_WILD;
    case VPA_FOUR_TO_STRAIGHT:
        return STR_VP_ADVICE_FOUR_TO_STRAIGHT;
    case VPA_FOUR_TO_STRAIGHT_CONSECUTIVE:
        return STR_VP_ADVICE_OPEN_STRAIGHT;
    case VPA_FOUR_TO_STRAIGHT_ANY:
        return STR_VP_ADVICE_ANY_FOUR_TO_STRAIGHT;
    case VPA_FOUR_STRAIGHT_TO_FACE:
        return STR_VP_ADVICE_STRAIGHT_TO_FACE;
    case VPA_FOUR_TO_BROADWAY_ACE:
        return STR_VP_ADVICE_BROADWAY_WITH_ACE;
    case VPA_FOUR_STRAIGHT_HIGH_INSIDE:
        return STR_VP_ADVICE_STRAIGHT_HIGH_INSIDE;
    case VPA_FOUR_STRAIGHT_LOW_THIRD:
        return STR_VP_ADVICE_STRAIGHT_LOW_THIRD;
    case VPA_FOUR_STRAIGHT_ACE_FOURTH:
        return STR_VP_ADVICE_STRAIGHT_ACE_HIGH;
    case VPA_FOUR_STRAIGHT_LOW_SECOND:
        return STR_VP_ADVICE_STRAIGHT_LOW_SECOND;
    case VPA_FOUR_STRAIGHT_HIGH_SECOND:
        return STR_VP_ADVICE_STRAIGHT_HIGH_SECOND;
    case VPA_FOUR_STRAIGHT_GAP_HIGH:
        return STR_VP_ADVICE_STRAIGHT_GAP_HIGH;
    case VPA_WILD_THREE_TO_STRAIGHT:
        return STR_VP_ADVICE_WILD_THREE_TO_STRAIGHT;
    case VPA_FOUR_TO_FLUSH:
        return STR_VP_ADVICE_FOUR_TO_FLUSH;
    case VPA_WILD_THREE_TO_FLUSH:
        return variant == 8 ? STR_VP_ADVICE_JOKER_THREE_TO_FLUSH : STR_VP_ADVICE_WILD_THREE_TO_FLUSH;
    case VPA_JOKER_THREE_TO_FLUSH_HIGH:
        return STR_VP_ADVICE_JOKER_FLUSH_HIGH;
    case VPA_THREE_TO_FLUSH:
        return STR_VP_ADVICE_THREE_TO_FLUSH;
    case VPA_THREE_OF_A_KIND:
        return STR_VP_ADVICE_THREE_OF_A_KIND;
    case VPA_WILD_THREE_OF_A_KIND:
        return STR_VP_ADVICE_WILD_THREE_OF_A_KIND;
    case VPA_THREE_WILD_FROM_FOUR:
        return STR_VP_ADVICE_THREE_WILD;
    case VPA_TWO_PAIR:
        return STR_VP_ADVICE_TWO_PAIR;
    case VPA_PAYING_PAIR:
        // The lowest paying pair differs by game: tens in variants 3 and 4, kings in variant 8 and
        // jacks in the others that use this code.
        if (variant == 3 || variant == 4) return STR_VP_ADVICE_TENS_PAIR;
        return variant == 8 ? STR_VP_ADVICE_KINGS_PAIR : STR_VP_ADVICE_JACKS_PAIR;
    case VPA_JOKERS_HIGH_CARD:
        // StrategyJokerKings gives this code for a king or ace, StrategyJokerTwoPair for a jack or
        // better.
        return variant == 8 ? STR_VP_ADVICE_JOKER_KING_OR_ACE : STR_VP_ADVICE_JOKER_HIGH_CARD;
    case VPA_LOW_PAIR:
        return STR_VP_ADVICE_LOW_PAIR;
    case VPA_WILD_GAME_LOW_PAIR:
        return STR_VP_ADVICE_WILD_GAME_PAIR;
    case VPA_TWO_WILD:
        return STR_VP_ADVICE_TWO_WILD;
    case VPA_WILD_ONLY:
        return STR_VP_ADVICE_WILD_ONLY;
    case VPA_ACE_KING:
        return STR_VP_ADVICE_ACE_KING;
    case VPA_ACE_OR_KING:
        return STR_VP_ADVICE_ACE_OR_KING;
    case VPA_HIGH_CARDS:
        return STR_VP_ADVICE_HIGH_CARDS;
    // Code 0, left by ClearHolds when no rule applied, ends here and tells the player to draw five
    // cards.
    default:
        return STR_VP_ADVICE_DRAW_FIVE;
    }
}
