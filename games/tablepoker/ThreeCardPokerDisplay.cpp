/*
 * Draws the three card poker table from the state: five hands of three cards, their labels, twelve
 * betting spots, the dealer and the fold-or-play dialog. Refresh walks the hands, and each hand
 * hides its cards and then has the table's DrawCard show again those that the state holds.
 * Picture, cel and position are worked out from the hand and slot on each draw, so the views keep
 * no game data of their own. The dialog sends the player's choice straight to the state. Hands 0
 * to 3 are the seats and hand 4 is the dealer's.
 */
#include "games/tablepoker/ThreeCardPokerDisplay.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoShell.h"
#include "data/DataIds.h"
#include "games/tablepoker/PokerRanker.h"
#include "games/tablepoker/ThreeCardPokerGame.h"
#include "games/tablepoker/ThreeCardPokerRoom.h"
#include "games/tablepoker/ThreeCardPokerState.h"
#include "shell/Character.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"
#include "zellib/zelPlane.h"
#include "zellib/zelProp.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"

#include <cstring>
#include <string>

namespace {

// The label is centred over the hand's cards.
constexpr int32_t kLabelCentre = (48 + 35) / 2;
constexpr int32_t kLabelWidth = TP_LABEL_WIDTH;

// True while the room's script object has a script running; a missing room or script object counts
// as no deal.
bool IsDealing() {
    CasinoRoom* room = GetCasinoRoom();
    zelScript* script = room ? room->GetScript() : nullptr;
    return script && script->GetScript();
}

} // namespace

// ---------------------------------------------------------------- a hand

ThreeCardPokerPlayerDisplay::~ThreeCardPokerPlayerDisplay() {
    for (zelView*& v : m_apCards) {
        delete v;
        v = nullptr;
    }
}

// Run this once per object: it overwrites the pointers without deleting earlier views. The views
// stay hidden at 0, 0 until DrawCard places them.
void ThreeCardPokerPlayerDisplay::Init(int hand) {
    m_iHand = hand;
    for (zelView*& v : m_apCards) {
        v = new zelView;
        if (zelPlane* main = MainPlane()) v->SetPlane(main);
        v->InitView(ThreeCardPokerDisplay::GetCardPicture(hand), 0, 0, 5, -1);
        v->Hide();
    }
}

void ThreeCardPokerPlayerDisplay::Refresh() {
    ThreeCardPokerState* s = g_poThreeCardPokerState;
    if (!s) return;
    // Only the four seats have a character and a bankroll to update; the dealer's hand goes
    // straight to its cards.
    if (m_iHand < 4) {
        if (Character* c = g_poProductShell ? g_poProductShell->GetSeatCharacter(m_iHand) : nullptr) {
            c->SetPriority(100);
            c->UpdatePictures(false, 0);
        }
        if (CasinoShell* casino = GetCasinoShell()) casino->ShowSeatBankroll(m_iHand);
    }
    // Hiding everything first clears cards left from the last round, since the loop at the end
    // only shows cards and never hides one.
    for (zelView* v : m_apCards)
        v->Hide();
    // Outside a deal, a seat that is empty, sits out or has folded shows no cards. During a deal
    // this test is skipped and whatever cards the state holds are drawn.
    if (m_iHand < 4 && !IsDealing()) {
        CasinoPlayer* p = s->GetPlayer(m_iHand);
        if (!p || p->IsEmpty() || p->sitsOut || s->bFolded[m_iHand]) return;
    }
    for (int slot = 0; slot < 3; ++slot)
        if (s->GetCard(m_iHand, slot) && g_poThreeCardPokerDisplay)
            g_poThreeCardPokerDisplay->DrawCard(m_iHand, slot);
}

// ---------------------------------------------------------------- a spot, the dialog

ThreeCardPokerBetArea::ThreeCardPokerBetArea(int index)
    : TablePokerBetArea(index, kThreeCardPokerSpots[index], PIC_TCP_CHIPS) {}

void ThreeCardPokerActionDialog::Build() {
    // Fold has to stay first, because OnButton takes id 0 as the fold.
    const TablePokerActionButton buttons[2] = {
        {PIC_BUTTON, 10, 38, STR_TCP_FOLD, 'f', 0, CMD_TCP_FOLD},
        {PIC_BUTTON, 10, 73, STR_TCP_PLAY, 'p', 'c', CMD_TCP_PLAY},
    };
    TablePokerActionDialog::Build(PIC_SMALL_TITLED_DIALOG, buttons, PIC_BLACKJACK_ADVICE);
}

void ThreeCardPokerActionDialog::OnButton(int32_t id) {
    // The choice counts for the seat whose turn it is in the state; any id other than 0 is passed
    // on as false, meaning play.
    if (ThreeCardPokerState* s = g_poThreeCardPokerState) s->OnPlayerDecision(s->nCurrentSeat, id == 0);
}

// ---------------------------------------------------------------- the table

template class TablePokerTableDisplay<ThreeCardPokerState>;

ThreeCardPokerDisplay::~ThreeCardPokerDisplay() {
    // The dialog is taken down through Dispose, not deleted here like the other objects this
    // display owns.
    HideActionDialog();
    for (auto*& h : m_apHands) {
        delete h;
        h = nullptr;
    }
    for (auto*& a : m_apBetAreas) {
        delete a;
        a = nullptr;
    }
    for (auto*& l : m_apLabels) {
        delete l;
        l = nullptr;
    }
    delete m_poDealer;
    m_poDealer = nullptr;
}

void ThreeCardPokerDisplay::Init() {
    zelPlane* main = MainPlane();
    InitTable(STR_TITLE_THREE_CARD_POKER, PIC_TCP_TABLE);
    for (int h = 0; h < 5; ++h) {
        m_apHands[h] = new ThreeCardPokerPlayerDisplay;
        m_apHands[h]->Init(h);
        m_apLabels[h] = NewHandLabel(main);
    }
    // Spots run seat by seat, three to a seat: spot 7 is seat 2 (7 / 3), bet 1 (7 % 3). Refresh
    // relies on this order when it passes the three spots from h * 3.
    for (int i = 0; i < 12; ++i) {
        m_apBetAreas[i] = new ThreeCardPokerBetArea(i);
        m_apBetAreas[i]->InitSpot(main, PIC_TCP_SPOT_REGIONS,
                                  m_poState ? m_poState->GetBet(i / 3, i % 3) : nullptr);
    }
    m_poDealer = NewDealer<ThreeCardPokerDealerDisplay>(main);
    m_oArms.Init(main);
}

int32_t ThreeCardPokerDisplay::GetCardPicture(int hand) {
    // Indexed by hand, and the pictures are not in hand order: hand 2 has the first one, which is
    // also the fallback for a hand out of range.
    static const int32_t kPictures[5] = {PIC_TP_CARDS + 1, PIC_TP_CARDS + 2, PIC_TP_CARDS + 0,
                                         PIC_TP_CARDS + 3, PIC_TP_CARDS + 4};
    return hand >= 0 && hand < 5 ? kPictures[hand] : PIC_TP_CARDS;
}

int32_t ThreeCardPokerDisplay::GetCardCel(int hand, CardValue card) const {
    // Without a state the card is drawn as face down.
    return TablePokerCardCel(card, m_poState && m_poState->IsHandFaceUp(hand));
}

int32_t ThreeCardPokerDisplay::GetCardX(int hand, int slot) {
    return hand >= 0 && hand < 5 ? kThreeCardPokerCards[hand].x + TCP_CARD_STEP * slot : 0;
}

int32_t ThreeCardPokerDisplay::GetCardY(int hand) {
    return hand >= 0 && hand < 5 ? kThreeCardPokerCards[hand].y : 0;
}

void ThreeCardPokerDisplay::DrawCard(int hand, int slot) {
    ThreeCardPokerPlayerDisplay* h = GetHand(hand);
    zelView* view = h ? h->GetCardView(slot) : nullptr;
    if (!view || !m_poState) return;
    view->SetView(GetCardPicture(hand));
    view->SetCel(GetCardCel(hand, m_poState->GetCard(hand, slot)));
    view->MoveTo(GetCardX(hand, slot), GetCardY(hand));
    // Priorities 5, 6 and 7 give the three cards of a hand a fixed stacking order by slot.
    view->SetPriority(slot + 5);
    view->Show();
}

void ThreeCardPokerDisplay::RefreshLabel(int hand) {
    if (hand < 0 || hand > DEALER_SEAT) return;
    zelText* label = m_apLabels[hand];
    if (!label || !m_poState) return;
    const int32_t centre = kThreeCardPokerCards[hand].x + kLabelCentre;
    // A hand that is not face up must not give its ranking away, so its label says fold for a
    // folded seat and is hidden otherwise.
    if (!m_poState->IsHandFaceUp(hand)) {
        if (hand < 4 && m_poState->bFolded[hand])
            PlaceHandLabel(label, GetString(STR_TCP_FOLD), centre, GetCardY(hand) - 17, kLabelWidth);
        else
            label->Hide();
        return;
    }
    char name[128];
    GetPokerHandName(m_poState->GetHandCategory(hand), name);
    std::string text = name;
    // The dealer's label also tells whether he qualifies; the message is appended as it stands,
    // with no separator added here.
    if (hand == DEALER_SEAT) {
        text += GetString(m_poState->DoesDealerQualify() ? STR_TCP_QUALIFIES : STR_TCP_DOES_NOT_QUALIFY);
        // Under his cards, clear of the dealer behind them.
        PlaceHandLabel(label, text.c_str(), centre, GetCardY(hand) + TP_CARD_HEIGHT + 2, kLabelWidth);
    } else {
        PlaceHandLabel(label, text.c_str(), centre, GetCardY(hand) - 17, kLabelWidth);
    }
}

void ThreeCardPokerDisplay::Refresh() {
    if (!m_poState) return;
    for (int h = 0; h < 5; ++h) {
        if (m_apHands[h]) m_apHands[h]->Refresh();
        // The dealer has no bets, so the stakes are shown for seats 0 to 3 only.
        if (h < 4) ShowTournamentStakes(h, m_poState->GetPlayer(h), &m_apBetAreas[h * 3], 3);
        RefreshLabel(h);
    }
    ShowTournamentStatus();
}

void ThreeCardPokerDisplay::ShowBetStack(int seat, int betIndex) {
    if (seat < 0 || seat > 3) return;
    if (ThreeCardPokerBetArea* area = GetBetArea(betIndex)) area->ShowStack(seat, 0);
}

void ThreeCardPokerDisplay::ShowActionDialog() {
    // Brings cards and labels up to date before the player is asked to decide.
    Refresh();
    // Built on first use and kept for later decisions until HideActionDialog drops it.
    if (!m_poActionDialog) {
        m_poActionDialog = new ThreeCardPokerActionDialog;
        m_poActionDialog->Build();
        // Between the two front seats' play spots, leaving both in sight.
        m_poActionDialog->Center(-33, 170);
    }
    m_poActionDialog->Open();
    EnableActions(true);
}

void ThreeCardPokerDisplay::HideActionDialog() {
    EnableActions(false);
    if (!m_poActionDialog) return;
    ThreeCardPokerActionDialog* dialog = m_poActionDialog;
    // Cleared before Dispose, so the display no longer points at a dialog that is going away and
    // the next ShowActionDialog builds a new one. A repeated call only disables the actions again.
    m_poActionDialog = nullptr;
    dialog->Dispose();
}

void ThreeCardPokerDisplay::EndRound() {
    if (g_poThreeCardPokerGame) g_poThreeCardPokerGame->EndRound();
}

// ---------------------------------------------------------------- the deal

int ThreeCardPokerDisplay::GetNextHandToDeal() {
    // Without a state the answer is -1, no hand.
    return m_poState ? m_poState->GetNextHandToDeal() : -1;
}

bool ThreeCardPokerDisplay::OpensWith(int) {
    // The hand asked about does not matter: the deal opens only while no card at all is on the
    // table.
    return m_poState && m_poState->CountAllCards() == 0;
}
