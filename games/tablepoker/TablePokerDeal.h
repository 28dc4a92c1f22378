// The deal of the poker tables that give each hand its cards in one turn
// (three card poker, let it ride, pai gow): hand after hand the deck's top
// card slides off with its sound, then the dealer's two arms deal the hand's
// cards, the first pair of them and the rest a frame apart; the arms square
// the deck before the first hand and go back to rest after the last. Without
// animation (switched off, the fastest speeds, no data disc, or a click
// during the arms' movement) each hand's cards appear at once, 20 ticks
// apart. The game answers TablePokerDealTable; the deal runs as the room
// script's child and lets the round go on when it is done.
#pragma once
#include "zellib/zelScript.h"

#include <cstdint>

class zelProp;

// The arms' two pictures while dealing to one hand, and the frame after which
// the hand's cards appear.
struct TablePokerDealTo {
    int32_t armA, armB;
    int16_t threshold;
};

class TablePokerDealTable {
public:
    virtual ~TablePokerDealTable() = default;
    // The next hand to deal, -1 when every hand in the round has its cards.
    virtual int GetNextHandToDeal() = 0;
    // The arms square the deck before this hand (the round's first).
    virtual bool OpensWith(int hand) = 0;
    // One card off the deck into the hand.
    virtual void DealCard(int hand) = 0;
    virtual int GetCardsPerHand() const = 0;
    virtual void Refresh() = 0;
    // A click during the arms' movement: the rest goes without them.
    virtual bool GetSkipAnimation() = 0;
    virtual void ClearSkipAnimation() = 0;
    virtual zelProp* GetArmA() = 0;
    virtual zelProp* GetArmB() = 0;
    // The card slid off the deck (or the hand taking it), shown before each hand.
    virtual zelProp* GetDeckProp() = 0;
    // The card sliding off the deck (three card poker's and let it ride's).
    virtual int32_t GetDeckSound();
    // Null for a hand the table does not deal to; by default the three-card
    // tables' arms for seats 0-3 and the dealer.
    virtual const TablePokerDealTo* GetDealTo(int hand);
    // The arms' opening and closing pictures, and which of the two cues the deal on.
    virtual int32_t GetOpening(bool armA);
    virtual int32_t GetClosing(bool armA);
    virtual bool CuesOnArmA() = 0;
    // Every hand has its cards; the arms go back next.
    virtual void OnAllDealt() {}
};

// The arms square the deck (the opening) or go back to rest (the closing);
// the caller is cued when the cueing arm's last cel shows.
void StartDealAnimation(TablePokerDealTable* table, zelScript* caller);
void EndDealAnimation(TablePokerDealTable* table, zelScript* caller);
// After the last card: the arms go back to rest if they showed (else the
// caller goes on at once); then, with the deal script, the arms hidden, the
// skip cleared and the round's script going on without the deal.
void ReturnArmsToRest(TablePokerDealTable* table, zelScript* caller);
void FinishDeal(TablePokerDealTable* table, zelScript* deal);

class TablePokerDealScript : public zelScript {
public:
    explicit TablePokerDealScript(TablePokerDealTable* table);
    void ChangeState() override;
    // Animation on, the data disc there, not the fastest speeds, no click yet.
    bool IsAnimated() const;
    int GetHand() const { return m_iHand; }

private:
    TablePokerDealTable* m_poTable;
    int m_iHand = -1;
    uint8_t m_bFast = 0;
};

// The arms dealing one hand's cards; the caller goes on when both have shown
// their last cel. Cards still owed then (an arm's picture shorter than the
// hand's frame) are dealt at the end.
class TablePokerDealToScript : public zelScript {
public:
    TablePokerDealToScript(TablePokerDealTable* table, int hand, zelScript* caller);
    void ChangeState() override;

private:
    TablePokerDealTable* m_poTable;
    zelScript* m_poCaller;
    const TablePokerDealTo* m_pDealTo;
    int m_iHand;
    int16_t m_iFrame = 0, m_iDealt = 0, m_iLastA = 0, m_iLastB = 0;
    int m_iCardsDealt = 0;
};
