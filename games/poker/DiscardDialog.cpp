/*
 * Lets the current player mark cards to discard on five buttons that copy the hand. Build makes
 * the controls, and Run needs them: it resets the marks, loads the cards, opens the box and
 * prepares the advice and the suggested discards. ToggleCard and MarkSuggestedDiscards then change
 * the marks within nDiscardLimit. Buttons are numbered from 1, while the hand and the suggestions
 * are indexed through PositionOfCard. SetCardMarked keeps a card's flag, label and badge in step
 * but leaves nDiscardCount to its callers.
 */
#include "games/poker/DiscardDialog.h"

#include "casino/TutorialDialog.h"
#include "casino/TutorialTopics.h"
#include "data/DataIds.h"
#include "games/poker/Deck.h"
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerGame.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"
#include "zellib/zelEvent.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <cctype>

namespace {

constexpr int32_t kCardsTop = 42;
constexpr int32_t kCardsLeft = 16;
constexpr int32_t kCardStep = 61;

// k counts from 1: card 1 stands at 16 and card 5 at 16 + 61 * 4 = 260.
int32_t CardX(int k) {
    return kCardsLeft + kCardStep * (k - 1);
}

// The name of a made hand in the draw's advice.
int32_t MadeHandName(PokerCategory c) {
    if (c == StraightFlush) return STR_POKER_DRAW_STRAIGHT_FLUSH;
    if (c == FullHouse) return STR_POKER_DRAW_FULL_HOUSE;
    if (c == Flush) return STR_POKER_DRAW_FLUSH;
    if (c == Straight) return STR_POKER_DRAW_STRAIGHT;
    // Run takes 0 as "none of these four" and goes on to test for four of a kind down to one pair.
    return 0;
}

} // namespace

void DiscardCardButton::OnClick() {
    if (m_poOwner) m_poOwner->ToggleCard(m_iK);
}

DiscardDialog::DiscardDialog(PokerDialogHost* host) : ViewGroup(false, nullptr), m_poHost(host) {}

DiscardDialog::~DiscardDialog() {
    for (int i = 0; i < CARDS; ++i) {
        delete m_apCards[i];
        delete m_apLabels[i];
        delete m_apBadges[i];
    }
}

void DiscardDialog::Build() {
    SetPicture(PIC_POKER_DRAW_DIALOG, 0);
    SetTitle(GetString(STR_POKER_DRAW_TITLE), FONT_DIALOG_TITLE, 0, 3);
    AddStandardButtons(1);
    // The two colours draw a dark line directly above a light one, which looks like a groove. Each
    // is split into bytes from the lowest up; without a shell they fall back to black and white.
    const uint32_t dark = g_poShell ? g_poShell->GetEtchDarkColor() : 0;
    const uint32_t light = g_poShell ? g_poShell->GetEtchLightColor() : 0xFFFFFF;
    AddRect(nullptr, -1, 335, 1, 1, 160, 1, uint8_t(dark), uint8_t(dark >> 8), uint8_t(dark >> 16), 0, 0, 0);
    AddRect(nullptr, -1, 335, 1, 1, 161, 1, uint8_t(light), uint8_t(light >> 8), uint8_t(light >> 16), 0, 0,
            0);
    for (int k = 1; k <= CARDS; ++k) {
        DiscardCardButton* b = new DiscardCardButton(this, k);
        b->SetPlane(this);
        b->Init();
        b->SetButtonView(PIC_POKER_CARDS);
        b->Hide();
        b->MoveTo(CardX(k), kCardsTop);
        // The keys '1' to '5' toggle the cards.
        b->SetHotkey('0' + k);
        b->Enable();
        m_apCards[k - 1] = b;
        zelText* label = new zelText;
        label->SetPlane(this);
        AddControl(label, true);
        label->SetWidth(55);
        label->SetHeight(25);
        label->SetJustification(JUSTIFY_CENTER | JUSTIFY_MIDDLE);
        label->MoveTo(CardX(k), 123);
        label->SetText(GetString(STR_POKER_CARD_KEEP));
        m_apLabels[k - 1] = label;
        zelView* badge = new zelView;
        badge->SetPlane(this);
        // The badge takes its place from the button's view, so the button must have been moved to
        // its own place first.
        badge->InitView(PIC_POKER_DISCARD_BADGE, b->GetViewX() + 5, b->GetViewY(), 10, -1);
        badge->Hide();
        m_apBadges[k - 1] = badge;
    }
    for (int k = 1; k <= CARDS; ++k) {
        AddControl(m_apCards[k - 1], true);
        AddControl(m_apBadges[k - 1], false);
        // One above its own card, read after both were added, so that the badge is drawn over the
        // card and not behind it.
        m_apBadges[k - 1]->SetPriority(m_apCards[k - 1]->GetPriority() + 1);
    }
    if (okButton) okButton->MoveTo(126, 166);
    KeepHomePlace();
}

// Any step other than 0 and 1 gives the third text, the one Run hands to the tutorial as step 10.
const std::string& DiscardDialog::GetStepText(int step) const {
    return m_asStep[step == 0 ? 0 : step == 1 ? 1 : 2];
}

// A card number without a button returns before k - 1 is used as an index into the labels and
// badges.
void DiscardDialog::SetCardMarked(int k, bool marked) {
    DiscardCardButton* b = GetCardButton(k);
    if (!b) return;
    b->bSelected = marked;
    m_apLabels[k - 1]->SetText(GetString(marked ? STR_POKER_CARD_DISCARD : STR_POKER_CARD_KEEP));
    if (marked)
        m_apBadges[k - 1]->Show();
    else
        m_apBadges[k - 1]->Hide();
}

// Prepares one draw from the current player's hand. Limit, count, cards and marks are reset before
// the box opens, so nothing of an earlier draw shows; the advice texts and the suggestions follow
// after it.
void DiscardDialog::Run(int32_t nDiscardLimitIn, const bool* bDefault) {
    POKER_ASSERT(nDiscardLimitIn >= 1, "nDiscardLimitIn >= 1");
    POKER_ASSERT(nDiscardLimitIn <= 5, "nDiscardLimitIn <= 5");
    TutorialDialog* tutorial = GetTutorialDialog();
    if (tutorial) tutorial->SetTopics(kPokerTutorial2);
    nDiscardLimit = nDiscardLimitIn;
    nDiscardCount = 0;
    PokerGame* game = pokerGame;
    PokerPlayer* me = game ? game->GetPlayer(game->GetCurrentPlayer()) : nullptr;
    zelList* hand = me ? me->GetHand() : nullptr;
    for (int k = 1; k <= CARDS; ++k) {
        DiscardCardButton* b = m_apCards[k - 1];
        // Without its buttons the box is not opened, and the advice and suggestions keep their
        // former values.
        if (!b) return;
        const Card* card = hand ? static_cast<const Card*>(hand->At(PositionOfCard(k))) : nullptr;
        // A position with no card, or no hand at all, shows the blank face.
        const int32_t cel = card ? card->GetNumber() : Card::kBlankCel;
        b->SetButtonView(PIC_POKER_CARDS);
        // The same cel is given four times, so the button's own picture stays the same; a mark
        // shows through the badge and the label.
        b->SetCels(cel, cel, cel, cel);
        SetCardMarked(k, false);
    }
    // Its own five cards are the human's, shown larger.
    PlaceClearOfCards(true);
    Open();
    char name[64] = {};
    if (Shell* shell = g_poProductShell; shell && game)
        shell->CopyCharacterName(game->GetActLikeCharacter(), name, sizeof name);
    m_asStep[2] = FormatMessageString(GetString(STR_POKER_TIP_DRAW_SHOW_ME), {name});
    m_asStep[0] = GetString(STR_POKER_TIP_DISCARD);
    // In a low game one text serves for every hand, and the hand is not evaluated.
    if (game && game->GetHighlowType() == PokerGame::LOW) {
        m_asStep[1] = GetString(STR_POKER_TIP_DRAW_LOWBALL);
    } else {
        PokerHandValue v;
        if (me) me->GetPokerHand().Evaluate(v, true, true, true, true, false, false, false);
        // Without a player the category is NoPair, which leads to the advice for a hand with
        // nothing in it.
        const PokerCategory c = me ? v.GetCategory() : NoPair;
        if (const int32_t made = MadeHandName(c))
            m_asStep[1] = FormatMessageString(GetString(STR_POKER_TIP_DRAW_MADE), {GetString(made)});
        else if (c == FourOfAKind)
            m_asStep[1] = GetString(STR_POKER_TIP_DRAW_FOUR);
        else if (c == ThreeOfAKind)
            m_asStep[1] = GetString(STR_POKER_TIP_DRAW_THREE);
        else if (c == TwoPair)
            m_asStep[1] = GetString(STR_POKER_TIP_DRAW_TWO_PAIR);
        else if (c == OnePair)
            m_asStep[1] = GetString(STR_POKER_TIP_DRAW_ONE_PAIR);
        else
            m_asStep[1] = GetString(STR_POKER_TIP_DRAW_NOTHING);
    }
    if (tutorial) {
        tutorial->SetStepText(10, nullptr, m_asStep[2].c_str());
        tutorial->SetStepText(0, nullptr, m_asStep[0].c_str());
        tutorial->SetStepText(1, nullptr, m_asStep[1].c_str());
    }
    // Without suggestions the old ones are cleared, so that MarkSuggestedDiscards cannot mark
    // cards chosen for an earlier hand.
    if (!POKER_ASSERT(bDefault != nullptr, "bDefault")) {
        for (bool& b : bSuggestedDiscard)
            b = false;
        return;
    }
    for (int i = 0; i < CARDS; ++i)
        bSuggestedDiscard[i] = bDefault[i];
}

// Unmarking is always possible, marking only below the limit. With a limit of 3 and three cards
// marked, a click on a fourth changes no mark until one of the three is cleared. nResult becomes 1
// either way.
void DiscardDialog::ToggleCard(int k) {
    DiscardCardButton* b = GetCardButton(k);
    if (b && b->bSelected) {
        --nDiscardCount;
        SetCardMarked(k, false);
    } else if (b && nDiscardCount < nDiscardLimit) {
        ++nDiscardCount;
        SetCardMarked(k, true);
    }
    nResult = 1;
}

// Sets every card afresh, so the player's own marks are replaced, and counts as it goes. If four
// cards were suggested under a limit of 3, the first three in button order would be marked and the
// fourth left as a card to keep.
void DiscardDialog::MarkSuggestedDiscards() {
    nDiscardCount = 0;
    for (int k = 1; k <= CARDS; ++k) {
        const bool marked = bSuggestedDiscard[PositionOfCard(k)] && nDiscardCount < nDiscardLimit;
        SetCardMarked(k, marked);
        if (marked) ++nDiscardCount;
    }
}

// Ignores events that are already claimed or that come while the box is closed. The tutorial key
// works in either case of the letter, and the event still goes on to the group afterwards.
void DiscardDialog::HandleEvent(zelEvent* event) {
    if (!event || event->m_bClaimed || !IsOpen()) return;
    if (event->m_iType == EVENT_KEY && std::tolower(event->m_ucKey) == 't' && m_poHost)
        m_poHost->StartRoomTutorial();
    ViewGroup::HandleEvent(event);
}
