// How a card looks and how it is handled on the table: the picture and cel of
// a card in the player's (or the game's) deck design or the player's card
// back, and CardDisplay, the actor that shows one card and reports clicks and
// drags to the game that made it.
#pragma once
#include "shell/LogicalDeck.h"
#include "zellib/zelActor.h"

#include <cstdint>

class zelPlane;

// The card back for NO_CARD or a face-down card; the design's picture otherwise.
int32_t GetCardPicture(CardValue card, bool faceDown);
// The cel in a whole-deck picture (clubs 2 is 0, the spade ace 51); 0 otherwise.
int32_t GetCardCel(CardValue card);

// True from a left-button press on any card until its release.
extern bool g_bCardHeld;

class CardDisplay : public zelActor {
public:
    // Joins the plane (the main plane when null) and is initialised at once.
    CardDisplay(zelObject* owner, zelPlane* plane = nullptr);
    ~CardDisplay() override;

    void OnMouseDown(zelEvent* event) override;
    void OnRightMouseDown(zelEvent* event) override;
    void OnMouseUp(zelEvent* event) override;
    void OnRightMouseUp(zelEvent* event) override { (void)event; }
    void OnMouseMove(zelEvent* event) override;
    bool AcceptsMouseDown(zelEvent* event) override;
    bool AcceptsRightMouseDown(zelEvent* event) override;
    // Shows the card's picture and cel; a card of 0 hides the display.
    void Show() override;

    // What the games' card displays replace.
    virtual bool IsClickable() { return false; }
    virtual void OnRightClicked() {}
    virtual void OnClicked() {}
    virtual int32_t GetPicture() { return GetCardPicture(m_wCard, m_bFaceDown); }
    virtual int32_t GetCel() { return GetCardCel(m_wCard); }
    virtual int32_t GetDragPriority() { return 500; }

    zelObject* GetOwner() const { return m_pOwner; }

    // Set by the game, which then calls Show.
    CardValue m_wCard = NO_CARD;
    bool m_bFaceDown = false;

protected:
    zelObject* m_pOwner;
    // Where a drag started, and the priority before it.
    int32_t m_iDragOriginX = 0;
    int32_t m_iDragOriginY = 0;
    int32_t m_iPriorityBeforeDrag = 0;
};
