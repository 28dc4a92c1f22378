/*
 * Works out which picture and cel stand for a card, and lets an actor show that card and be
 * dragged. Two kinds of deck are served: with one picture per card GetCardPicture finds the
 * picture and the cel is 0, while with a whole-deck picture GetCardCel finds the card inside it. A
 * left press starts tracking and sets g_bCardHeld, moves carry the card along, and the release
 * calls OnClicked before the flag is cleared.
 */
#include "shell/CardDisplay.h"

#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/ShellPictureTables.h"
#include "zellib/platform/Assert.h"
#include "zellib/zelEvent.h"

int32_t GetCardPicture(CardValue card, bool faceDown) {
    Shell* shell = g_poProductShell;
    if (!shell) return 0;
    if (card == NO_CARD || faceDown) return shell->GetPlayerCardBack();

    int rank = GetRank(card), suit = GetSuit(card);
    // Jokers follow the deck design in the logged-in player's settings, not GetCurrentCardDeck.
    // With an iJokerPair of 4, the diamonds' joker is the joker base plus 4 and the clubs' joker
    // the base plus 5.
    if (rank == RANK_JOKER && (suit == SUIT_CLUBS || suit == SUIT_DIAMONDS)) {
        Player* p = shell->GetLoggedInPlayer();
        if (!p || p->IsEmpty()) AssertFailed("!IsEmpty()", __FILE__, __LINE__);
        int32_t design = p ? p->GetGameSettings()->iCardDeck : 0;
        // The diamonds' joker first, then the clubs'.
        const CardDesignRecord* d = FindCardDesign(design);
        if (!d) ZEL_FAIL("no card design has this number");
        return shell->GetJokerPictureBase() + (d ? d->iJokerPair : 0) + (suit == SUIT_CLUBS ? 1 : 0);
    }

    int32_t base = shell->GetCurrentCardDeck();
    if (shell->IsWholeDeckPicture(base)) return base;
    int32_t offset = 0;
    switch (suit) {
    case SUIT_SPADES:
        offset = 0;
        break;
    case SUIT_CLUBS:
        offset = 13;
        break;
    case SUIT_DIAMONDS:
        offset = 26;
        break;
    case SUIT_HEARTS:
        offset = 39;
        break;
    default:
        ZEL_FAIL("a card of no suit");
        break;
    }
    // The ace comes first in its suit under either of its rank values. The 7 of diamonds is base +
    // 26 + 7 - 1, so base + 32.
    if (rank == RANK_ACE_LOW || rank == RANK_ACE) return base + offset;
    return base + offset + rank - 1;
}

int32_t GetCardCel(CardValue card) {
    Shell* shell = g_poProductShell;
    if (card == NO_CARD || !shell) return 0;
    if (!shell->IsWholeDeckPicture(GetCardPicture(card, false))) return 0;
    int rank = GetRank(card);
    if (rank == RANK_ACE_LOW) rank = RANK_ACE;
    // Suits follow their numbers here, not the spades-first order of GetCardPicture, and the ace
    // counts as 14, after the king: the spade ace is 3 * 13 + 14 - 2 = 51.
    int32_t cel = (GetSuit(card) - 1) * 13 + rank - 2;
    return cel < 0 ? 0 : cel;
}

bool g_bCardHeld = false;

CardDisplay::CardDisplay(zelObject* owner, zelPlane* plane) : m_pOwner(owner) {
    m_bDraggable = true;
    if (plane) m_pPlane = plane;
    Init();
}

CardDisplay::~CardDisplay() = default;

bool CardDisplay::AcceptsMouseDown(zelEvent*) {
    return IsClickable();
}

bool CardDisplay::AcceptsRightMouseDown(zelEvent*) {
    return !g_bCardHeld && IsClickable();
}

void CardDisplay::OnMouseDown(zelEvent* event) {
    if (IsTracking() || !OnMe(event)) return;
    StartTracking(event);
    event->m_bClaimed = true;
    g_bCardHeld = true;
    if (m_bDraggable) {
        // The card is held by the point where it was taken.
        m_iGrabX = event->m_iX - m_iAnchorX;
        m_iGrabY = event->m_iY - m_iAnchorY;
        // OnMouseUp puts back neither the position nor the priority, so an OnClicked override that
        // returns the card needs these saved values.
        m_iDragOriginX = m_iAnchorX;
        m_iDragOriginY = m_iAnchorY;
        m_iPriorityBeforeDrag = GetPriority();
        SetPriority(GetDragPriority());
    }
}

void CardDisplay::OnMouseMove(zelEvent* event) {
    if (OnMe(event)) event->m_bClaimed = true;
    if (IsTracking() && m_bDraggable) MoveTo(event->m_iX - m_iGrabX, event->m_iY - m_iGrabY);
}

void CardDisplay::OnMouseUp(zelEvent* event) {
    StopTracking(event);
    if (OnMe(event)) event->m_bClaimed = true;
    OnClicked();
    g_bCardHeld = false;
}

void CardDisplay::OnRightMouseDown(zelEvent* event) {
    if (IsTracking() || g_bCardHeld) return;
    if (OnMe(event)) {
        // A right click is over at once: no release is awaited.
        StartTracking(event);
        StopTracking(event);
        event->m_bClaimed = true;
    }
    OnRightClicked();
}

void CardDisplay::Show() {
    if (m_wCard == 0) {
        Hide();
        return;
    }
    SetView(GetPicture());
    SetCel(GetCel());
    zelActor::Show();
}
