/*
 * Builds the table's views once and then redraws them from the round's state whenever Refresh
 * runs. The table display owns the seat displays, bet spots, community cards, labels and dealer,
 * and deletes them itself; the action dialog exists only between being shown and hidden. A seat's
 * Refresh decides which cards appear but calls back through the global display to draw them, so
 * that pointer must be set for cards to show. Choices made in the dialog go straight to the state,
 * and the end of a round goes to the game.
 */
#include "games/tablepoker/LetItRideDisplay.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoShell.h"
#include "data/DataIds.h"
#include "games/tablepoker/LetItRideGame.h"
#include "games/tablepoker/LetItRideRoom.h"
#include "games/tablepoker/LetItRideState.h"
#include "games/tablepoker/PokerRanker.h"
#include "shell/Character.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"
#include "zellib/zelPlane.h"
#include "zellib/zelProp.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"

#include <cstdio>

namespace {

constexpr int32_t kLabelWidth = TP_LABEL_WIDTH;
constexpr int32_t kTagPriority = 80;

// The room's script counts as dealing only while it holds a script of its own; with no room or no
// script the answer is no.
bool IsDealing() {
    CasinoRoom* room = GetCasinoRoom();
    zelScript* script = room ? room->GetScript() : nullptr;
    return script && script->GetScript();
}

} // namespace

// ---------------------------------------------------------------- a seat

LetItRidePlayerDisplay::~LetItRidePlayerDisplay() {
    for (zelView*& v : m_apCards) {
        delete v;
        v = nullptr;
    }
    delete m_poTag;
    m_poTag = nullptr;
}

void LetItRidePlayerDisplay::Init(int seat) {
    m_iSeat = seat;
    zelPlane* main = MainPlane();
    for (zelView*& v : m_apCards) {
        v = new zelView;
        if (main) v->SetPlane(main);
        // All five views are set up hidden at the origin; DrawCard later gives each its real
        // picture, place and priority.
        v->InitView(LetItRideDisplay::GetCardPicture(seat), 0, 0, 5, -1);
        v->Hide();
    }
    m_poTag = new zelView;
    if (main) m_poTag->SetPlane(main);
    m_poTag->InitView(PIC_BET_RESULT, 0, 0, kTagPriority, -1);
    m_poTag->Hide();
}

void LetItRidePlayerDisplay::Refresh() {
    LetItRideState* s = g_poLetItRideState;
    if (!s) return;
    if (Character* c = g_poProductShell ? g_poProductShell->GetSeatCharacter(m_iSeat) : nullptr) {
        c->SetPriority(100);
        c->UpdatePictures(false, 0);
    }
    if (CasinoShell* casino = GetCasinoShell()) casino->ShowSeatBankroll(m_iSeat);
    // Everything is hidden first, so the early return below leaves an empty or sitting-out seat
    // bare, and cards taken back since the last call disappear.
    for (zelView* v : m_apCards)
        v->Hide();
    m_poTag->Hide();
    CasinoPlayer* p = s->GetPlayer(m_iSeat);
    // The empty and sitting-out checks are skipped during a deal, so cards already in the state
    // are still drawn then.
    if (!IsDealing() && (!p || p->IsEmpty() || p->sitsOut)) return;
    // A zero card marks an empty slot, which stays hidden.
    for (int slot = 0; slot < 3; ++slot)
        if (s->GetCard(m_iSeat, slot) && g_poLetItRideDisplay) g_poLetItRideDisplay->DrawCard(m_iSeat, slot);
    // Other values, such as a result not yet known, show no tag. The cel numbers run opposite to
    // the results: result 1 uses cel 0 and result 0 uses cel 1.
    if (s->nResult[m_iSeat] == 0 || s->nResult[m_iSeat] == 1) {
        m_poTag->SetCel(s->nResult[m_iSeat] == 1 ? LIR_TAG_WON : LIR_TAG_LOST);
        // The picture lies off the view's position by its own origin.
        const TablePokerPlace& at = kLetItRideTags[m_iSeat];
        m_poTag->MoveTo(at.x - m_poTag->GetCelXOffset(), at.y - m_poTag->GetCelYOffset());
        m_poTag->Show();
    }
}

// ---------------------------------------------------------------- a spot, the dialog

LetItRideBetArea::LetItRideBetArea(int index)
    : TablePokerBetArea(index, kLetItRideSpots[index], PIC_LIR_CHIPS) {}

void LetItRideActionDialog::Build() {
    const TablePokerActionButton buttons[2] = {
        {PIC_BUTTON_WIDE, 17, 40, STR_LIR_LET_IT_RIDE, 'c', 0, CMD_LIR_LET_IT_RIDE},
        {PIC_BUTTON_WIDE, 17, 73, STR_LIR_PULL_BACK, 'f', 0, CMD_LIR_PULL_BACK},
    };
    TablePokerActionDialog::Build(PIC_LIR_ACTION_DIALOG, buttons, PIC_BLACKJACK_ADVICE_WIDE);
}

void LetItRideActionDialog::OnButton(int32_t id) {
    // The seat is read when the button is pressed, not when the dialog opened. Any id other than 0
    // pulls the bet back.
    if (LetItRideState* s = g_poLetItRideState) s->OnPlayerDecision(s->nCurrentSeat, id == 0);
}

// ---------------------------------------------------------------- the table

template class TablePokerTableDisplay<LetItRideState>;

LetItRideDisplay::~LetItRideDisplay() {
    // The dialog goes through its own disposal instead of a plain delete, and actions are switched
    // off before the views go.
    HideActionDialog();
    for (auto*& p : m_apSeats) {
        delete p;
        p = nullptr;
    }
    for (auto*& a : m_apBetAreas) {
        delete a;
        a = nullptr;
    }
    for (auto*& v : m_apCommunity) {
        delete v;
        v = nullptr;
    }
    for (auto*& l : m_apLabels) {
        delete l;
        l = nullptr;
    }
    delete m_poDealer;
    m_poDealer = nullptr;
}

void LetItRideDisplay::Init() {
    zelPlane* main = MainPlane();
    InitTable(STR_TITLE_LET_IT_RIDE, PIC_LIR_TABLE);
    for (int seat = 0; seat < 4; ++seat) {
        m_apSeats[seat] = new LetItRidePlayerDisplay;
        m_apSeats[seat]->Init(seat);
        m_apLabels[seat] = NewHandLabel(main);
    }
    // Spots are numbered three to a seat: spot 7 is seat 2 (7 / 3), bet 1 (7 % 3). Refresh relies
    // on the same layout when it passes a seat's three spots from seat * 3.
    for (int i = 0; i < 12; ++i) {
        m_apBetAreas[i] = new LetItRideBetArea(i);
        m_apBetAreas[i]->InitSpot(main, PIC_LIR_SPOT_REGIONS,
                                  m_poState ? m_poState->GetBet(i / 3, i % 3) : nullptr);
    }
    for (int i = 0; i < 2; ++i) {
        m_apCommunity[i] = new zelView;
        if (main) m_apCommunity[i]->SetPlane(main);
        m_apCommunity[i]->InitView(GetCardPicture(-1), kLetItRideCommunity[i].x, kLetItRideCommunity[i].y,
                                   i + 1, -1);
        m_apCommunity[i]->Hide();
    }
    m_poDealer = NewDealer<LetItRideDealerDisplay>(main);
    m_oArms.Init(main);
}

// The pictures do not follow seat order: seat 2 takes the first one. Any seat outside 0 to 3,
// including -1 for the community cards, gets the fifth.
int32_t LetItRideDisplay::GetCardPicture(int seat) {
    static const int32_t kPictures[4] = {PIC_TP_CARDS + 1, PIC_TP_CARDS + 2, PIC_TP_CARDS + 0,
                                         PIC_TP_CARDS + 3};
    return seat >= 0 && seat < 4 ? kPictures[seat] : PIC_TP_CARDS + 4;
}

int32_t LetItRideDisplay::GetCardCel(int seat, CardValue card) const {
    return TablePokerCardCel(card, m_poState && m_poState->IsHandFaceUp(seat));
}

// For the community cards, slot 1 gives the second place and any other slot the first. Seat slots
// are not limited here, which lets Refresh ask for slot 4 when it centres a label.
int32_t LetItRideDisplay::GetCardX(int seat, int slot) {
    if (seat == -1) return kLetItRideCommunity[slot == 1 ? 1 : 0].x;
    return seat >= 0 && seat < 4 ? kLetItRideCards[seat].x + LIR_CARD_STEP * slot : 0;
}

int32_t LetItRideDisplay::GetCardY(int seat) {
    if (seat == -1) return kLetItRideCommunity[0].y;
    return seat >= 0 && seat < 4 ? kLetItRideCards[seat].y : 0;
}

void LetItRideDisplay::DrawCard(int seat, int slot) {
    LetItRidePlayerDisplay* p = GetSeat(seat);
    // The seat has five views but only slots 0 to 2 are drawn. Seat -1 finds no seat display, so
    // community cards must go through DrawCommunityCard.
    zelView* view = p && slot < 3 ? p->GetCardView(slot) : nullptr;
    if (!view || !m_poState) return;
    view->SetView(GetCardPicture(seat));
    view->SetCel(GetCardCel(seat, m_poState->GetCard(seat, slot)));
    view->MoveTo(GetCardX(seat, slot), GetCardY(seat));
    view->SetPriority(slot + 5);
    view->Show();
}

void LetItRideDisplay::DrawCommunityCard(int index, CardValue card) {
    zelView* view = GetCommunityView(index);
    // This check also guards the place table below, since an index other than 0 or 1 yields no
    // view.
    if (!view) return;
    view->SetView(GetCardPicture(-1));
    // The card is drawn face up whatever the state says, so callers must first check that it has
    // been turned, as Refresh does.
    view->SetCel(TablePokerCardCel(card, true));
    view->MoveTo(kLetItRideCommunity[index].x, kLetItRideCommunity[index].y);
    view->SetPriority(index + 1);
    view->Show();
}

void LetItRideDisplay::Refresh() {
    if (!m_poState) return;
    for (int seat = 0; seat < 4; ++seat) {
        if (m_apSeats[seat]) m_apSeats[seat]->Refresh();
        ShowTournamentStakes(seat, m_poState->GetPlayer(seat), &m_apBetAreas[seat * 3], 3);
        zelText* label = m_apLabels[seat];
        const int cards = m_poState->CountCards(seat);
        // The name appears only over a hand that is face up and holds cards, so it cannot give
        // away a hidden hand.
        if (label && m_poState->IsHandFaceUp(seat) && cards > 0) {
            char name[128];
            const CardValue* hand = m_poState->GetHand(seat);
            GetLetItRideHandName(hand, cards, RankPokerHand(hand, cards, true), name, sizeof name);
            const int32_t x0 = GetCardX(seat, 0);
            // Centres the name over the width of five slots, though three are dealt. If the card
            // step were 20, the middle would be (80 + 35) / 2 = 57 right of the first card.
            PlaceHandLabel(label, name, x0 + (GetCardX(seat, 4) + 35 - x0) / 2, GetCardY(seat) - 17,
                           kLabelWidth);
        } else if (label) {
            label->Hide();
        }
    }
    ShowTournamentStatus();
    for (int i = 0; i < 2; ++i) {
        if (m_poState->bCommunityUp[i])
            DrawCommunityCard(i, m_poState->GetCommunityCard(i));
        else if (m_apCommunity[i])
            m_apCommunity[i]->Hide();
    }
}

void LetItRideDisplay::ShowBetStack(int seat, int betIndex) {
    if (seat < 0 || seat > 3) return;
    // The index is the spot's number across the whole table, not the bet's number within the seat:
    // seat 2's first bet is 6.
    if (LetItRideBetArea* area = GetBetArea(betIndex)) area->ShowStack(seat, 0);
    // The chips the seat held went onto the spots.
    if (CasinoPlayer* p = m_poState ? m_poState->GetPlayer(seat) : nullptr) p->ShowChipStack(Money{}, false);
}

void LetItRideDisplay::ShowActionDialog() {
    // The table is brought up to date first, so the player decides on the current cards.
    Refresh();
    // A dialog still on show is reused; after HideActionDialog a new one is built.
    if (!m_poActionDialog) {
        m_poActionDialog = new LetItRideActionDialog;
        m_poActionDialog->Build();
        // Over the front right seat's portrait and plate: the only place where
        // no card, spot or printing of the felt lies under the whole box.
        m_poActionDialog->Center(172, 113);
    }
    m_poActionDialog->Open();
    EnableActions(true);
}

void LetItRideDisplay::HideActionDialog() {
    if (m_poActionDialog) {
        LetItRideActionDialog* dialog = m_poActionDialog;
        // The pointer is cleared before disposal, so a call that comes back here meanwhile finds
        // no dialog to dispose of twice.
        m_poActionDialog = nullptr;
        dialog->Dispose();
    }
    EnableActions(false);
}

void LetItRideDisplay::EndRound() {
    if (g_poLetItRideGame) g_poLetItRideGame->EndRound();
}

// ---------------------------------------------------------------- the deal

int LetItRideDisplay::GetNextHandToDeal() {
    return m_poState ? m_poState->GetNextSeatToDeal() : -1;
}

bool LetItRideDisplay::OpensWith(int) {
    // The hand asked about does not matter: the answer is yes only while no card at all has been
    // dealt, and turns to no from the first card on.
    return m_poState && m_poState->CountAllCards() == 0;
}

const TablePokerDealTo* LetItRideDisplay::GetDealTo(int seat) {
    // No hand of the dealer's.
    return seat >= 0 && seat < 4 ? TablePokerDealTable::GetDealTo(seat) : nullptr;
}
