/*
 * Draws a five-seat pai gow table and turns clicks on cards into a split of the hand into high and
 * low. State lives in the shared PaiGowState; the views read it again on Refresh, so code that
 * changes it calls Refresh to make the change visible. A click toggles a low card there, and once
 * two are chosen the split is confirmed, either through the dialog or at once, and the game is
 * stepped on. Seats 0 to 3 are players and seat 4 is the dealer, which has no CasinoPlayer and so
 * takes its own branches.
 */
#include "games/tablepoker/PaiGowDisplay.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoShell.h"
#include "data/DataIds.h"
#include "games/tablepoker/PaiGowLayout.h"
#include "games/tablepoker/PaiGowRoom.h"
#include "games/tablepoker/PaiGowState.h"
#include "shell/Character.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelPlane.h"
#include "zellib/zelProp.h"
#include "zellib/zelShell.h"

namespace {

constexpr int32_t PG_JOKER_CEL = 52;
constexpr int32_t kTagPriority = 80, kHintPriority = 32, kTokenPriority = 4;
// The arrow points down at the card's index strip.
constexpr int32_t kHintUp = 14, kHintLeft = 1;
// A token's cel by seat (cel 0 of the first-hand token is none).
constexpr int32_t kFirstTokenCel[5] = {3, 2, 4, 1, 5};
// Each entry is one less than the first-hand cel for the same seat, because cel 0 is in use here:
// seat 3 shows it.
constexpr int32_t kBankTokenCel[5] = {2, 1, 3, 0, 4};

// A deal counts as running while the room's script has a script of its own. No room or no script
// means no deal.
bool IsDealing() {
    CasinoRoom* room = GetCasinoRoom();
    zelScript* script = room ? room->GetScript() : nullptr;
    return script && script->GetScript();
}

// The view comes back hidden and belongs to the caller, which must place, show and later delete
// it.
zelView* NewView(int32_t picture, int32_t priority) {
    zelView* v = new zelView;
    if (zelPlane* main = MainPlane()) v->SetPlane(main);
    v->InitView(picture, 0, 0, priority, -1);
    v->Hide();
    return v;
}

} // namespace

// The joker test also needs faceUp, so a face-down joker takes the common path like any other
// card.
int32_t PaiGowCardCel(CardValue card, bool faceUp) {
    if (faceUp && GetRank(card) == RANK_JOKER) return PG_JOKER_CEL;
    return TablePokerCardCel(card, faceUp);
}

// ---------------------------------------------------------------- a card

PaiGowCardDisplay::PaiGowCardDisplay(int seat) : CardDisplay(nullptr, nullptr), m_iSeat(seat) {
    m_bDraggable = false;
    SetPixelHitTest(true);
}

// A card takes clicks only while its own seat is to act, its hand is face up and the split is not
// yet set. An empty slot, with card value 0, never does.
bool PaiGowCardDisplay::IsClickable() {
    PaiGowState* s = g_poPaiGowState;
    return s && m_wCard && m_iSeat == s->nCurrentSeat && s->handShown[m_iSeat] && !s->handSet[m_iSeat];
}

void PaiGowCardDisplay::OnClicked() {
    PaiGowState* s = g_poPaiGowState;
    PaiGowDisplay* d = g_poPaiGowDisplay;
    if (!s || !d || !IsClickable()) return;
    // A third low card is refused: the toggle leaves the hand as it is.
    s->ToggleLowCard(m_iSeat, m_wCard);
    d->Refresh();
    // The count is read after the toggle. With two low cards chosen, clicking a third leaves the
    // count at 2 and asks for confirmation again, while clicking one of the two drops it to 1 and
    // takes the dialog away.
    if (s->CountLowCards(m_iSeat) == 2)
        d->OnLowHandComplete();
    else
        d->CloseDoneDialog();
}

int32_t PaiGowCardDisplay::GetPicture() {
    static const int32_t kPictures[5] = {PIC_TP_CARDS + 1, PIC_TP_CARDS + 2, PIC_TP_CARDS + 0,
                                         PIC_TP_CARDS + 3, PIC_TP_CARDS + 4};
    // A seat out of range gets the base picture, the same one seat 2 uses.
    return m_iSeat >= 0 && m_iSeat < 5 ? kPictures[m_iSeat] : PIC_TP_CARDS;
}

int32_t PaiGowCardDisplay::GetCel() {
    PaiGowState* s = g_poPaiGowState;
    // Without a state or a valid seat the card is drawn face down.
    return PaiGowCardCel(m_wCard, s && m_iSeat >= 0 && m_iSeat < 5 && s->handShown[m_iSeat]);
}

// ---------------------------------------------------------------- a seat

PaiGowPlayerDisplay::~PaiGowPlayerDisplay() {
    for (PaiGowCardDisplay*& v : m_apCards) {
        delete v;
        v = nullptr;
    }
}

void PaiGowPlayerDisplay::Init(int seat) {
    m_iSeat = seat;
    for (PaiGowCardDisplay*& v : m_apCards) {
        v = new PaiGowCardDisplay(seat);
        v->Hide();
    }
}

void PaiGowPlayerDisplay::Refresh() {
    PaiGowState* s = g_poPaiGowState;
    PaiGowDisplay* d = g_poPaiGowDisplay;
    if (!s || !d) return;
    if (m_iSeat < 4) {
        if (Character* c = g_poProductShell ? g_poProductShell->GetSeatCharacter(m_iSeat) : nullptr) {
            c->SetPriority(100);
            c->UpdatePictures(false, 0);
        }
        if (CasinoShell* casino = GetCasinoShell()) casino->ShowSeatBankroll(m_iSeat);
    }
    // Everything is hidden first because the early return below, and PlaceCard when it finds no
    // index, leave a view untouched; a card from the last hand would otherwise stay on the table.
    for (PaiGowCardDisplay* v : m_apCards)
        v->Hide();
    // An empty seat's cards show only while they are dealt.
    if (m_iSeat < 4 && !IsDealing()) {
        CasinoPlayer* p = s->GetPlayer(m_iSeat);
        if (!p || p->IsEmpty() || p->sitsOut) return;
    }
    for (int slot = 0; slot < 7; ++slot)
        d->PlaceCard(m_iSeat, slot);
}

// ---------------------------------------------------------------- a spot, the dialog

PaiGowBetArea::PaiGowBetArea(int seat) : TablePokerBetArea(seat, kPaiGowSpots[seat], PIC_TABLE_CHIPS) {}

// The ids matter to OnButton: 0 is the button it acts on and 1 the check box it looks up.
void PaiGowDoneDialog::Build() {
    SetDragHeight(16);
    SetPicture(PIC_FINISHED_VIEWING, 0);
    AddText(nullptr, -1, GetString(STR_PG_DONE_TEXT), FONT_BODY, 130, 17, 7, 1, 1,
            JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
    AddButton(nullptr, 0, PIC_BUTTON_ROUND, 4, 25, 1, GetString(STR_LABEL_NEXT_ROUND), FONT_BUTTON,
              FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 13);
    AddCheckBox(nullptr, 1, PIC_CHECK_BOX, 5, 55, 1, GetString(STR_DONT_ASK_AGAIN), FONT_BODY,
                FONT_BODY_HILITE, FONT_BODY_DISABLED, -1, 20, 0);
}

void PaiGowDoneDialog::OnButton(int32_t id) {
    PaiGowState* s = g_poPaiGowState;
    PaiGowGame* game = g_poPaiGowGame;
    if (id != 0 || !s || !game) return;
    const int seat = s->nCurrentSeat;
    // The box is read before the dialog is closed, since it goes away with it.
    zelCheckBox* box = FindCheckBox(1);
    const bool dontAsk = box && box->IsChecked();
    const PaiGowSplit split = game->ConfirmSplit(seat);
    if (split == PaiGowSplit::Coached) return; // the tutorial shows the house way; the dialog stays
    // The preference is stored only for a split that was taken. Any other result except Coached
    // still closes the dialog and steps the game, but leaves the setting as it was.
    if (split == PaiGowSplit::Taken) s->SetConfirmSplit(!dontAsk);
    // Disposing of this dialog ends it: nothing of it is touched after.
    if (g_poPaiGowDisplay) g_poPaiGowDisplay->CloseDoneDialog();
    game->Step();
}

// ---------------------------------------------------------------- the table

PaiGowDisplay::~PaiGowDisplay() {
    CloseDoneDialog();
    for (auto*& h : m_apSeats) {
        delete h;
        h = nullptr;
    }
    for (auto*& a : m_apBetAreas) {
        delete a;
        a = nullptr;
    }
    for (int seat = 0; seat < 5; ++seat)
        DeleteTags(seat);
    for (zelView*& v : m_apHints) {
        delete v;
        v = nullptr;
    }
    delete m_poFirstToken;
    m_poFirstToken = nullptr;
    delete m_poBankToken;
    m_poBankToken = nullptr;
    delete m_poDealer;
    m_poDealer = nullptr;
}

void PaiGowDisplay::Init() {
    zelPlane* main = MainPlane();
    InitTable(STR_TITLE_PAI_GOW, PIC_PG_TABLE);
    for (int seat = 0; seat < 5; ++seat) {
        m_apSeats[seat] = new PaiGowPlayerDisplay;
        m_apSeats[seat]->Init(seat);
        m_apBetAreas[seat] = new PaiGowBetArea(seat);
        // The spot is handed the seat's bet here, so m_poState has to be set before Init for the
        // spots to have one.
        m_apBetAreas[seat]->InitSpot(main, PIC_PG_SPOT_REGIONS,
                                     m_poState ? m_poState->GetBet(seat) : nullptr);
    }
    m_poDealer = NewDealer<PaiGowDealerDisplay>(main);
    m_oArms.Init(main);
    m_poFirstToken = NewView(PIC_PG_FIRST_HAND_TOKEN, kTokenPriority);
    m_poBankToken = NewView(PIC_PG_BANK_TOKEN, kTokenPriority);
}

int32_t PaiGowDisplay::GetCardX(int seat, int slot) {
    return seat >= 0 && seat < 5 ? kPaiGowCards[seat].x + PG_CARD_STEP * slot : 0;
}

int32_t PaiGowDisplay::GetCardY(int seat, bool low) {
    return seat >= 0 && seat < 5 ? kPaiGowCards[seat].y + (low ? PG_LOW_DROP : 0) : 0;
}

// Maps a place on the table to an index in the hand, or -1 if nothing belongs there. Until the
// split is set the two are equal. Afterwards slots 0 to 4 hold the high cards in hand order and
// slots 5 and 6 the low pair. With low cards at indexes 1 and 4, slots 0 to 4 give 0, 2, 3, 5 and
// 6.
int PaiGowDisplay::GetCardIndex(int seat, int slot) const {
    PaiGowState* s = m_poState;
    if (!s || seat < 0 || seat > 4 || slot < 0 || slot > 6) return -1;
    if (!s->handSet[seat]) return slot;
    if (slot < 5) {
        int high = 0;
        for (int i = 0; i < 7; ++i) {
            const CardValue c = s->GetCard(seat, i);
            if (!c || s->IsLowCard(seat, c)) continue;
            // Counts the high cards passed so far; the one whose count equals the slot is the
            // match.
            if (high++ == slot) return i;
        }
        return -1;
    }
    CardValue first = s->low1[seat], second = s->low2[seat];
    // The higher rank goes to slot 5: ranks 5 and 9 are shown as 9, 5. Equal ranks keep their
    // stored order.
    if (GetRank(second) > GetRank(first)) std::swap(first, second);
    return s->FindCard(seat, slot == 5 ? first : second);
}

void PaiGowDisplay::PlaceCard(int seat, int slot) {
    PaiGowPlayerDisplay* h = GetSeat(seat);
    PaiGowCardDisplay* view = h ? h->GetCardView(slot) : nullptr;
    const int index = GetCardIndex(seat, slot);
    // GetCardIndex gives -1 without a state, so this test also covers the uses of m_poState below.
    if (!view || index < 0) return;
    const CardValue card = m_poState->GetCard(seat, index);
    view->m_wCard = card;
    if (!card) {
        view->Hide();
        return;
    }
    // Before the split is set, a chosen card drops in its own column; once set, the pair drops in
    // the last two.
    const int32_t x = GetCardX(seat, slot), y = GetCardY(seat, m_poState->IsLowCard(seat, card));
    view->MoveTo(x, y);
    // Priorities run from 5 to 11, above the tokens' 4 and below the arrows' 32 and the tags' 80.
    view->SetPriority(slot + 5);
    view->Show();
    // Hints name hand indexes, not slots, so an arrow follows its card when the split moves it.
    if (seat != m_poState->hintSeat || (index != m_poState->hintCard1 && index != m_poState->hintCard2))
        return;
    const int arrow = index == m_poState->hintCard1 ? 0 : 1;
    if (!m_apHints[arrow]) m_apHints[arrow] = NewView(PIC_PG_HINT_ARROW, kHintPriority);
    // Above the hand's top row also for a card moved down, where it would lie
    // over the high cards' faces.
    m_apHints[arrow]->MoveTo(x - kHintLeft, GetCardY(seat, false) - kHintUp);
    m_apHints[arrow]->Show();
}

void PaiGowDisplay::DeleteTags(int seat) {
    delete m_apHighTags[seat];
    m_apHighTags[seat] = nullptr;
    delete m_apLowTags[seat];
    m_apLowTags[seat] = nullptr;
}

void PaiGowDisplay::ShowResultTags(int seat) {
    if (!m_poState || seat < 0 || seat > 4) return;
    CasinoPlayer* p = seat < 4 ? m_poState->GetPlayer(seat) : nullptr;
    // The dealer's result has a flag of its own in the state, as there is no player to ask.
    const bool settled = seat == DEALER_SEAT ? m_poState->dealerSeatSettled != 0 : p && p->settled;
    if (!settled) {
        DeleteTags(seat);
        return;
    }
    if (!m_apHighTags[seat]) m_apHighTags[seat] = NewView(PIC_BET_RESULT, kTagPriority);
    if (!m_apLowTags[seat]) m_apLowTags[seat] = NewView(PIC_BET_RESULT, kTagPriority);
    // Cel 0 marks a half that won and cel 1 one that did not. The cels are set before place() asks
    // for the offsets.
    m_apHighTags[seat]->SetCel(m_poState->highWon[seat] ? 0 : 1);
    m_apLowTags[seat]->SetCel(m_poState->lowWon[seat] ? 0 : 1);
    // The picture lies off the view's position by its own origin.
    const auto place = [](zelView* tag, const TablePokerPlace& at) {
        tag->MoveTo(at.x - tag->GetCelXOffset(), at.y - tag->GetCelYOffset());
        tag->Show();
    };
    place(m_apHighTags[seat], kPaiGowHighTags[seat]);
    place(m_apLowTags[seat], kPaiGowLowTags[seat]);
}

void PaiGowDisplay::Refresh() {
    if (!m_poState) return;
    for (int seat = 0; seat < 5; ++seat) {
        if (m_apSeats[seat]) m_apSeats[seat]->Refresh();
        ShowResultTags(seat);
        if (seat < 4) ShowTournamentStakes(seat, m_poState->GetPlayer(seat), &m_apBetAreas[seat], 1);
    }
    ShowTournamentStatus();
    const bool tokens = m_poState->IsTokensShown();
    const int first = m_poState->firstDealSeat;
    if (m_poFirstToken) {
        if (tokens && first >= 0 && first < 5) {
            m_poFirstToken->SetCel(kFirstTokenCel[first]);
            m_poFirstToken->MoveTo(kPaiGowTokens[first].x, kPaiGowTokens[first].y);
            m_poFirstToken->Show();
        } else {
            m_poFirstToken->Hide();
        }
    }
    if (m_poBankToken) {
        // The bank seat is kept in this display, not read from the state; a value outside 0 to 4
        // hides the token.
        if (tokens && m_iBankSeat >= 0 && m_iBankSeat < 5) {
            m_poBankToken->SetCel(kBankTokenCel[m_iBankSeat]);
            m_poBankToken->MoveTo(kPaiGowBankTokens[m_iBankSeat].x, kPaiGowBankTokens[m_iBankSeat].y);
            m_poBankToken->Show();
        } else {
            m_poBankToken->Hide();
        }
    }
    // PlaceCard only shows arrows, so they are removed here when the hint ends; the next hint
    // creates them again.
    if (m_poState->hintSeat == -1)
        for (zelView*& v : m_apHints) {
            delete v;
            v = nullptr;
        }
}

void PaiGowDisplay::ShowBankToken(int seat) {
    m_iBankSeat = seat;
    Refresh();
}

void PaiGowDisplay::ShowBetStack(int seat, int betIndex) {
    // The house's place bets too while a player banks.
    if (seat < 0 || seat > DEALER_SEAT) return;
    // betIndex picks the spot, and seat picks whose stack on it is shown.
    if (PaiGowBetArea* area = GetBetArea(betIndex)) area->ShowStack(seat, 0);
}

void PaiGowDisplay::OnLowHandComplete() {
    PaiGowState* s = m_poState;
    PaiGowGame* game = g_poPaiGowGame;
    if (!s || !game) return;
    const int seat = s->nCurrentSeat;
    // With confirmation switched off this does what the dialog's button would: a Coached result
    // leaves the hand with the player and does not step the game.
    if (!s->IsConfirmSplitOn()) {
        if (game->ConfirmSplit(seat) == PaiGowSplit::Coached) return;
        game->Step();
        return;
    }
    if (!m_poDoneDialog) {
        m_poDoneDialog = new PaiGowDoneDialog;
        m_poDoneDialog->Build();
        m_poDoneDialog->Center(0, 185);
    }
    m_poDoneDialog->Open();
}

void PaiGowDisplay::CloseDoneDialog() {
    DisposeOf(m_poDoneDialog);
}

// ---------------------------------------------------------------- the deal

int PaiGowDisplay::GetNextHandToDeal() {
    return m_poState ? m_poState->GetNextSeatToDeal() : -1;
}

bool PaiGowDisplay::OpensWith(int) {
    return m_poState && m_poState->AreHandsEmpty();
}

void PaiGowDisplay::DealCard(int hand) {
    // The deck is checked before a card is drawn from it, so without one nothing is added to the
    // hand.
    if (m_poState && m_poState->GetDeck()) m_poState->AddCard(hand, m_poState->GetDeck()->DealCard());
}

bool PaiGowDisplay::GetSkipAnimation() {
    return m_poState && m_poState->dealHurried;
}

void PaiGowDisplay::ClearSkipAnimation() {
    if (m_poState) m_poState->dealHurried = 0;
}

int32_t PaiGowDisplay::GetDeckSound() {
    return SND_PG_DEAL;
}

void PaiGowDisplay::OnAllDealt() {
    if (!m_poState) return;
    // Sorting can change the indexes that slots map to, so it waits for the last card, and
    // ListHands runs after all five hands are sorted.
    for (int seat = 0; seat < 5; ++seat)
        m_poState->SortHand(seat);
    m_poState->ListHands();
}
