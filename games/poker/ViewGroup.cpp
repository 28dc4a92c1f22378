/*
 * Places a poker box where it hides the least of the table, builds its standard buttons, and turns
 * presses into result codes. PlaceClearOfCards gathers the visible cards as weighted rectangles
 * and gives them to FindBoxPlace, which measures distance from the home place, so KeepHomePlace
 * has to run first for home to be anything but (0, 0). A press runs a button's OnClick, which
 * calls the group's virtual OnOK, OnCancel or OnHelp, so a subclass can change what the press
 * does. The code left in nResult stays there until another press or SetResult replaces it.
 */
#include "games/poker/ViewGroup.h"

#include "casino/TutorialDialog.h"
#include "data/DataIds.h"
#include "games/poker/CardView.h"
#include "games/poker/Deck.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerPlayer.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"
#include "zellib/platform/List.h"
#include "zellib/zelShell.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int32_t kKeyEnter = 13;
constexpr int32_t kKeyEscape = 27;
// The standard buttons' feet stand this far above the group's.
constexpr int32_t kFootMargin = 38;

void LabelOK(zelButton* ok) {
    ok->CreateLabel(GetString(STR_LABEL_OK), FONT_BUTTON, FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED,
                    FONT_BUTTON, 0, 0);
}

// The board's cards and the human's own: hidden only where every place hides some.
constexpr int32_t kKeyCardWeight = 1000;

// The first steps every standard button goes through: its group, its
// picture, hidden, enabled, its keys.
void SetUp(zelButton* b, ViewGroup* group, int32_t picture, int32_t key, int32_t key2) {
    b->SetPlane(group);
    b->Init();
    b->SetButtonView(picture);
    b->Hide();
    b->Enable();
    b->SetHotkey(key);
    // A second key of 0 means the button has only one.
    if (key2) b->SetHotkey2(key2);
}

} // namespace

// Tries each pairing of the candidate x and y values and keeps the cheapest. With n cards there
// are 3 + 2n values each way, so 20 cards give 43 x 43 = 1849 places, each checked against all 20
// cards.
void FindBoxPlace(int32_t width, int32_t height, int32_t homeX, int32_t homeY, const Rect& bounds,
                  const std::vector<TableCardCover>& cards, int32_t* x, int32_t* y) {
    // A box wider than the bounds would push the maximum below the minimum, which std::clamp does
    // not allow; the max pins it to the left edge instead, and likewise to the top.
    const int32_t maxX = std::max(bounds.left, bounds.right - width);
    const int32_t maxY = std::max(bounds.top, bounds.bottom - height);
    // The best places lie against a card's edge, at home or at the bounds.
    std::vector<int32_t> xs{homeX, bounds.left, maxX}, ys{homeY, bounds.top, maxY};
    // A card from x 100 to 170 and a box 200 wide give the candidates 170 and -100; the second is
    // then clamped to the left bound.
    for (const TableCardCover& c : cards) {
        xs.push_back(c.rect.right);
        xs.push_back(c.rect.left - width);
        ys.push_back(c.rect.bottom);
        ys.push_back(c.rect.top - height);
    }
    for (int32_t& v : xs)
        v = std::clamp(v, bounds.left, maxX);
    for (int32_t& v : ys)
        v = std::clamp(v, bounds.top, maxY);
    int64_t bestCost = INT64_MAX, bestDistance = INT64_MAX;
    int32_t bestX = std::clamp(homeX, bounds.left, maxX), bestY = std::clamp(homeY, bounds.top, maxY);
    for (int32_t cx : xs)
        for (int32_t cy : ys) {
            const Rect box(cx, cy, cx + width, cy + height);
            int64_t cost = 0;
            // A card touched at all costs its full weight, however little of it is covered.
            for (const TableCardCover& c : cards)
                if (!box.Intersect(c.rect).IsEmpty()) cost += c.weight;
            const int64_t dx = cx - homeX, dy = cy - homeY, distance = dx * dx + dy * dy;
            // Cost decides first and distance only breaks ties: a free place 300 pixels away beats
            // one 20 pixels away that hides a card of weight 1. The strict tests keep the first of
            // two equal places, so duplicate candidates change nothing.
            if (cost < bestCost || (cost == bestCost && distance < bestDistance))
                bestCost = cost, bestDistance = distance, bestX = cx, bestY = cy;
        }
    if (x) *x = bestX;
    if (y) *y = bestY;
}

void ClearPokerTutorialTopics() {
    if (TutorialDialog* tutorial = GetTutorialDialog()) tutorial->ClearTopics();
}

// The call to the group comes last, so the button touches nothing of its own once the group has
// begun to close.
void GroupViewOKButton::OnClick() {
    ClearPokerTutorialTopics();
    if (m_poOwner) m_poOwner->OnOK();
}

void GroupViewCancelButton::OnClick() {
    ClearPokerTutorialTopics();
    if (m_poOwner) m_poOwner->OnCancel();
}

// The button's topic replaces the group's on each press, so a topic for this path belongs on the
// button. Left at 0 it opens no page, though the base OnHelp still records the Help result.
void GroupViewHelpButton::OnClick() {
    if (!m_poOwner) return;
    m_poOwner->helpTopic = helpTopic;
    m_poOwner->OnHelp();
}

ViewGroup::ViewGroup(bool bModal, zelPlane* parent) : zelDialogBox(bModal, parent) {}

// The group owns its three buttons. A subclass that deletes one early must also null the pointer,
// or it is deleted twice.
ViewGroup::~ViewGroup() {
    delete okButton;
    okButton = nullptr;
    delete cancelButton;
    cancelButton = nullptr;
    delete helpButton;
    helpButton = nullptr;
}

void ViewGroup::KeepHomePlace() {
    m_iHomeX = GetRect().left;
    m_iHomeY = GetRect().top;
}

void ViewGroup::PlaceClearOfCards(bool bShowsHumanCards) {
    std::vector<TableCardCover> cards;
    PokerGame* game = pokerGame;
    // Takes a null row, and skips cards that have no view, are hidden or have an empty rectangle,
    // since they cover nothing.
    auto add = [&cards](zelList* row, int32_t weight) {
        for (int i = 0; row && i < row->Size(); ++i) {
            const Card* card = static_cast<const Card*>(row->At(i));
            const CardView* view = card ? card->GetView() : nullptr;
            if (view && view->IsShown() && !view->GetRect().IsEmpty())
                cards.push_back(TableCardCover{view->GetRect(), weight});
        }
    };
    // With no cards showing the list stays empty, each place costs 0, and home wins, clamped to
    // the bounds.
    if (game && game->IsShowingCards()) {
        for (int seat = 0; seat < game->GetNumberOfPlayersAtTable(); ++seat) {
            PokerPlayer* p = game->GetPlayer(seat);
            if (!p) continue;
            // At 1000 to 1, a box would rather hide twelve opponents' cards (12) than a single
            // card of the board (1000).
            const int32_t weight = p->IsHumanSeat() && !bShowsHumanCards ? kKeyCardWeight : 1;
            add(p->GetHand(), weight);
            add(p->GetHandSecondRow(), weight);
        }
        if (PokerPlayer* board = game->GetWidow()) add(board->GetHand(), kKeyCardWeight);
    }
    zelPlane* main = g_poShell ? g_poShell->GetMainPlane() : nullptr;
    Rect bounds(0, 0, main ? main->GetWidth() : 640, main ? main->GetHeight() : 480);
    // Above the menu bar.
    if (g_poProductShell && g_poProductShell->GetMenuBarPosition().iY > 0)
        bounds.bottom = std::min(bounds.bottom, g_poProductShell->GetMenuBarPosition().iY);
    int32_t x = m_iHomeX, y = m_iHomeY;
    FindBoxPlace(GetWidth(), GetHeight(), m_iHomeX, m_iHomeY, bounds, cards, &x, &y);
    if (x != GetRect().left || y != GetRect().top) zelPlane::MoveTo(x, y);
}

// Needs the group's final size beforehand, because the buttons are placed from its width and
// height here and not again.
void ViewGroup::AddStandardButtons(int kind) {
    if (kind < 1 || kind > 5) return;
    const bool bOK = kind != 2, bCancel = kind == 3 || kind == 5, bHelp = kind == 2 || kind == 4 || kind == 5;
    if (bOK) {
        okButton = new GroupViewOKButton(this);
        // Kind 1's default button; the others' OK is the plain button with
        // the same label (its picture has the four looks only).
        SetUp(okButton, this, kind == 1 ? PIC_BUTTON_OK : PIC_BUTTON, kKeyEnter, ' ');
        LabelOK(okButton);
    }
    if (bCancel) {
        cancelButton = new GroupViewCancelButton(this);
        SetUp(cancelButton, this, PIC_BUTTON_CANCEL, kKeyEscape, 0);
    }
    if (bHelp) {
        helpButton = new GroupViewHelpButton(this);
        SetUp(helpButton, this, PIC_BUTTON_HELP, '?', 0);
    }
    const int32_t W = GetWidth(), H = GetHeight();
    auto foot = [H](zelButton* b) { return H - b->GetHeight() - kFootMargin; };
    for (zelButton* b : {static_cast<zelButton*>(okButton), static_cast<zelButton*>(cancelButton),
                         static_cast<zelButton*>(helpButton)})
        if (b) AddControl(b, true);
    switch (kind) {
    case 1:
        okButton->MoveTo(W / 2 - okButton->GetWidth() / 2, foot(okButton));
        break;
    case 2:
        helpButton->MoveTo(W / 2 - helpButton->GetWidth() / 2, foot(helpButton));
        break;
    case 3:
    case 4: {
        zelButton* right = kind == 3 ? static_cast<zelButton*>(cancelButton) : helpButton;
        // In a group 300 wide, an OK button of 80 spans 68 to 148 and its neighbour starts at 153,
        // a gap of 5.
        okButton->MoveTo(W / 2 - okButton->GetWidth() - 2, foot(okButton));
        right->MoveTo(W / 2 + 3, foot(right));
        break;
    }
    default: {
        // Cancel must be moved before the others, which are placed from its left edge.
        cancelButton->MoveTo(W / 2 - cancelButton->GetWidth() / 2, foot(cancelButton));
        const int32_t cx = cancelButton->GetViewX();
        okButton->MoveTo(cx - okButton->GetWidth() - 5, foot(okButton));
        helpButton->MoveTo(cx + cancelButton->GetWidth() + 5, foot(helpButton));
        break;
    }
    }
}

void ViewGroup::AddControl(zelFeature* feature, bool bVisible) {
    if (!feature) return;
    feature->SetPlane(this);
    feature->SetPriority(10);
    feature->Init();
    if (bVisible)
        feature->Show();
    else
        feature->Hide();
}

void ViewGroup::OnOK() {
    // The code is set before Close, so anything the closing sets off already finds it.
    nResult = POKER_RESULT_OK;
    Close();
}

void ViewGroup::OnCancel() {
    nResult = POKER_RESULT_CANCEL;
    Close();
}

void ViewGroup::OnHelp() {
    if (helpTopic != 0) ShowHelpPage(helpTopic);
    nResult = POKER_RESULT_HELP;
}
