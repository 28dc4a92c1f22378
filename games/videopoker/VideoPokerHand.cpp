/*
 * Keeps a sorted hand in a fixed array in which 0 marks an empty slot and the cards stay packed at
 * the front. Deal and Draw change the hand through InsertCard and RemoveCard, which keep that
 * order. PlayAdvisedHand joins the hand, the deck, the advice and the pay table into one complete
 * game.
 */
#include "games/videopoker/VideoPokerHand.h"

#include "games/videopoker/VideoPokerPayTable.h"

void VideoPokerHand::Clear() {
    for (CardValue& c : m_aCards)
        c = 0;
}

// Counting stops at the first 0, which is enough because inserting and removing leave no gap
// between cards.
int VideoPokerHand::CountCards() const {
    int n = 0;
    while (n < VP_HAND_SIZE && m_aCards[n])
        ++n;
    return n;
}

void VideoPokerHand::InsertCard(CardValue card) {
    int n = CountCards();
    if (n >= VP_HAND_SIZE) return;
    int at = 0;
    if (n > 0 && GetRank(card) > GetRank(m_aCards[0])) {
        at = n;
        while (at > 0 && GetRank(m_aCards[at - 1]) > GetRank(card))
            --at;
    }
    for (int i = n; i > at; --i)
        m_aCards[i] = m_aCards[i - 1];
    m_aCards[at] = card;
}

void VideoPokerHand::RemoveCard(CardValue card) {
    for (int i = 0; i < VP_HAND_SIZE; ++i) {
        if (m_aCards[i] != card) continue;
        for (int j = i; j + 1 < VP_HAND_SIZE; ++j)
            m_aCards[j] = m_aCards[j + 1];
        m_aCards[VP_HAND_SIZE - 1] = 0;
        return;
    }
}

void VideoPokerHand::Deal(LogicalDeck& deck) {
    Clear();
    for (int i = 0; i < VP_HAND_SIZE; ++i)
        InsertCard(deck.DealCard());
}

void VideoPokerHand::Draw(LogicalDeck& deck, unsigned heldMask) {
    // Every replacement re-sorts the hand and moves cards, so the mask is read against this copy:
    // heldMask 3 keeps the cards that lay at positions 0 and 1, wherever they end up.
    CardValue before[VP_HAND_SIZE];
    for (int i = 0; i < VP_HAND_SIZE; ++i)
        before[i] = m_aCards[i];
    for (int i = 0; i < VP_HAND_SIZE; ++i) {
        if (heldMask & (1u << i)) continue;
        RemoveCard(before[i]);
        InsertCard(deck.DealCard());
    }
}

int PlayAdvisedHand(int variant, int coins, LogicalDeck& deck, VideoPokerAI& ai, VideoPokerHand* out) {
    VideoPokerHand local;
    VideoPokerHand& hand = out ? *out : local;
    deck.Shuffle(true);
    hand.Deal(deck);
    ai.Advise(variant, hand.GetCards());
    hand.Draw(deck, ai.GetAdvisedMask());
    return VideoPokerPayTable::GetPayout(variant, ai.Classify(variant, hand.GetCards()), coins);
}
