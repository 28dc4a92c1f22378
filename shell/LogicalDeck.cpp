/*
 * Sorts, edits and searches plain card arrays, and builds, shuffles and deals whole decks.
 * BuildDeck lays the cards out in order from index 0 and points m_iTop at the last one; DealCard
 * then walks m_iTop down towards 0, so cards leave from the end of the array while m_iCount stays
 * the same. Shuffle reorders the cards in place and can put m_iTop back for a fresh deal. A deck
 * therefore has to be built before it is shuffled or dealt.
 */
#include "shell/LogicalDeck.h"

#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Random.h"

#include <utility>

// Compares rank first, then suit. An empty slot (0) ranks after every card, which drives empty
// slots to the end in SortCardsByRank. Equal cards give false, so that sort leaves them where they
// are.
bool CardRanksAfter(CardValue a, CardValue b) {
    if (b == 0) return false;
    if (a == 0) return true;
    if (GetRank(b) < GetRank(a)) return true;
    if (GetRank(a) < GetRank(b)) return false;
    return GetSuit(b) < GetSuit(a);
}

void SortCardsByRank(CardValue* cards, int size) {
    if (!cards) return;
    // Each pass carries the highest card still out of place to the end, so size passes put any
    // starting order right.
    for (int pass = 0; pass < size; ++pass)
        for (int i = 0; i + 1 < size; ++i)
            if (CardRanksAfter(cards[i], cards[i + 1])) std::swap(cards[i], cards[i + 1]);
}

void SortCardsByRankDescending(CardValue* cards, int size) {
    if (!cards) return;
    for (int pass = 0; pass < size; ++pass)
        for (int i = 0; i + 1 < size; ++i)
            if (!CardRanksAfter(cards[i], cards[i + 1])) std::swap(cards[i], cards[i + 1]);
}

void InsertCardAt(CardValue* cards, int size, CardValue card, int index) {
    if (!cards || !ZEL_ASSERT(index >= 0 && index < size)) return;
    // Works from the end down so that no card is overwritten before it has moved. The last slot's
    // content is lost: in a full array of four, inserting at 1 drops the card at 3.
    for (int i = size - 1; i > index; --i)
        cards[i] = cards[i - 1];
    cards[index] = card;
}

void RemoveCardFromArray(CardValue* cards, int size, CardValue card) {
    if (!cards) return;
    for (int i = 0; i < size; ++i) {
        if (cards[i] != card) continue;
        // Only the first match goes. The cards behind it close the gap, and the freed last slot
        // becomes 0 to keep the array ended.
        for (int j = i; j + 1 < size; ++j)
            cards[j] = cards[j + 1];
        cards[size - 1] = 0;
        return;
    }
}

int FindCardIndex(const CardValue* cards, int size, int rank, int suit) {
    if (!cards) return -1;
    // The search stops at the first empty slot, so cards behind a gap are not found.
    for (int i = 0; i < size && cards[i] != 0; ++i)
        if ((rank == 0 || GetRank(cards[i]) == rank) && (suit == 0 || GetSuit(cards[i]) == suit)) return i;
    return -1;
}

bool ArrayContainsCard(const CardValue* cards, int size, int rank, int suit) {
    return FindCardIndex(cards, size, rank, suit) != -1;
}

int CountCardsInRange(const CardValue* cards, int size, int suit, int low, int high) {
    if (!cards) return 0;
    int n = 0;
    for (int i = 0; i < size && cards[i] != 0; ++i) {
        int r = GetRank(cards[i]);
        if ((suit == 0 || GetSuit(cards[i]) == suit) && r >= low && r <= high) ++n;
    }
    return n;
}

int CountSuitCards(const CardValue* cards, int size, int suit) {
    int n = CountCardsInRange(cards, size, suit, 1, 14);
    // Jokers have rank 15, outside the range 1 to 14, so they are added here. With a suit given, a
    // joker carrying that suit is not counted.
    if (suit == 0) n += CountCardsInRange(cards, size, 0, RANK_JOKER, RANK_JOKER);
    return n;
}

void LogicalDeck::AddSuitRange(int suit, int low, int high) {
    for (int r = low; r <= high && m_iCount < MAX_DECK_SIZE; ++r)
        m_aCards[m_iCount++] = MakeCard(r, suit);
}

void LogicalDeck::AddStandardDeck(bool aceHigh) {
    // Thirteen ranks a suit either way; only the ace's rank differs, 14 or 1.
    for (int s = SUIT_CLUBS; s <= SUIT_SPADES; ++s)
        AddSuitRange(s, aceHigh ? 2 : 1, aceHigh ? 14 : 13);
}

void LogicalDeck::BuildDeck(int type) {
    m_iDeckType = type;
    m_iCount = 0;
    auto addJoker = [this](int suit) {
        if (m_iCount < MAX_DECK_SIZE) m_aCards[m_iCount++] = MakeCard(RANK_JOKER, suit);
    };
    auto addDecks = [this](int n, bool aceHigh) {
        for (int i = 0; i < n; ++i)
            AddStandardDeck(aceHigh);
    };
    switch (type) {
    case DECK_ONE_ACE_HIGH:
        addDecks(1, true);
        break;
    case DECK_TWO_ACE_HIGH:
        addDecks(2, true);
        break;
    case DECK_FOUR_ACE_LOW:
        addDecks(4, false);
        break;
    case DECK_SIX_ACE_LOW:
        addDecks(6, false);
        break;
    case DECK_EIGHT_ACE_LOW:
        addDecks(8, false);
        break;
    case DECK_ONE_ACE_LOW:
        addDecks(1, false);
        break;
    case DECK_TWO_ACE_LOW:
        addDecks(2, false);
        break;
    case DECK_ONE_JOKER:
        addDecks(1, true);
        addJoker(SUIT_NONE);
        break;
    case DECK_TWO_JOKERS:
        addDecks(1, true);
        addJoker(SUIT_CLUBS);
        addJoker(SUIT_DIAMONDS);
        break;
    // These numbers pass without an assertion but build no cards, so m_iTop ends at -1 and the
    // deck is empty.
    case 9:
    case 10:
    case 11:
        break;
    case DECK_TEN_LOW_ONE_JOKER:
        for (int s = SUIT_CLUBS; s <= SUIT_SPADES; ++s)
            AddSuitRange(s, 1, 10);
        addJoker(SUIT_CLUBS);
        break;
    case DECK_DOUBLE_TWO_JOKERS:
        for (int i = 0; i < 2; ++i) {
            addDecks(1, true);
            addJoker(SUIT_CLUBS);
            addJoker(SUIT_DIAMONDS);
        }
        break;
    case DECK_TAROT:
        for (int s = SUIT_CLUBS; s <= SUIT_SPADES; ++s)
            AddSuitRange(s, 1, 14);
        // 4 x 14 suit cards, 21 trumps and the excuse make 78 cards.
        AddSuitRange(SUIT_TRUMPS, 1, 21);
        AddSuitRange(SUIT_EXCUSE, 1, 1);
        break;
    case DECK_SEVEN_UP:
    case DECK_SEVEN_UP_B:
        for (int s = SUIT_CLUBS; s <= SUIT_SPADES; ++s)
            AddSuitRange(s, 7, 14);
        break;
    case DECK_NINE_UP_DOUBLED:
        for (int s = SUIT_CLUBS; s <= SUIT_SPADES; ++s)
            for (int r = 9; r <= 14; ++r) {
                // Low and high are equal, so each call adds one card: 4 suits x 6 ranks x 2 gives
                // 48.
                AddSuitRange(s, r, r);
                AddSuitRange(s, r, r);
            }
        break;
    default:
        ZEL_FAIL("no such kind of deck");
        break;
    }
    m_iTop = m_iCount - 1;
}

void LogicalDeck::Shuffle(bool resetTop, Random* generator) {
    for (int pass = 0; pass < 5; ++pass)
        for (int i = m_iCount - 1; i >= 1; --i) {
            int j = generator ? int(generator->Get(uint32_t(i + 1))) : RandomNumber(i + 1);
            std::swap(m_aCards[i], m_aCards[j]);
        }
    // Without the reset, the number of cards left to deal stays the same, but which cards they are
    // may change.
    if (resetTop) m_iTop = m_iCount - 1;
}

CardValue LogicalDeck::DealCard() {
    if (m_iTop < 0) {
        ZEL_ASSERT_EXPR("FALSE");
        return 0;
    }
    // SetTopCard takes any index; one past the cards built deals nothing.
    if (!ZEL_ASSERT(m_iTop < m_iCount)) {
        // Back to the last card built, so the next deal works again; with no cards built this
        // gives -1, an empty deck.
        m_iTop = m_iCount - 1;
        return 0;
    }
    return m_aCards[m_iTop--];
}
