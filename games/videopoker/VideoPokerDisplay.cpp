/*
 * Draws the video poker machine and turns its state into pictures, meters, enabled buttons and
 * sounds. Init builds every control once, and the machine then calls back as bets, deals and wins
 * happen. A reveal runs as a loop: the script asks for the next hidden card, its flip ends in
 * DealCardCycle, the card is shown, and the script asks again until no hidden card is left. A slot
 * that is hidden but holds a card value is therefore the reveal's to-do list. The machine's phase
 * decides whether a call treats the hand as a new one or as one being held.
 */
#include "games/videopoker/VideoPokerDisplay.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/TutorialDialog.h"
#include "casino/TutorialTopics.h"
#include "data/DataIds.h"
#include "games/videopoker/VideoPokerRoom.h"
#include "games/videopoker/VideoPokerRoomInterface.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "zellib/platform/Assert.h"
#include "zellib/zelButton.h"
#include "zellib/zelPlane.h"
#include "zellib/zelShell.h"

#include <cstdio>

VideoPokerDisplay* g_poVideoPokerDisplay = nullptr;

namespace {

constexpr int32_t kHeldLabelDx = 10;
constexpr int32_t kHeldLabelDy = -35;
constexpr int32_t kFlipY = 280;
constexpr int32_t kHighlightSpeed = 8;
// The card slots lie on the cards' own priority, their wild overlays just above.
constexpr int32_t kCardPriority = 10;
constexpr int32_t kHeldPriority = 11;
// Win sounds: loops by the payout.
constexpr int kSmallWin = 20;
constexpr int kMediumWin = 100;
// The tutorial's step that shows the advice.
constexpr int kAdviceStep = 1;

// Which of the eleven pay-table pictures each variant shows, from the first.
constexpr int32_t kPayTableOffset[VP_NUM_VARIANTS] = {7, 1, 2, 0, 3, 6, 8, 4, 9, 10, 5};

// Without a main plane the text is still set up, just not attached to one. The caller keeps the
// pointer and deletes it, as the display's destructor does.
zelText* MakeText(const char* text, int32_t font, int32_t w, int32_t h, int32_t x, int32_t y,
                  int32_t priority, uint32_t justification) {
    zelText* t = new zelText;
    if (zelPlane* main = MainPlane()) t->SetPlane(main);
    t->Setup(text, font, w, h, x, y, priority, justification, -1);
    return t;
}

// With nothing on the machine the columns take turns: the highlight's first
// cels only, never the rows and cells stored after them.
class ColumnSweep : public zelCycleForward {
public:
    // The end cel is set after the base Init so that the shorter range is the one that stands.
    void Init(zelProp* client, bool hideWhenDone) override {
        zelCycleForward::Init(client, hideWhenDone);
        m_iEndCel = VP_MAX_COINS - 1;
    }
};

// Returns the type it was given, so a zelProp made here keeps its cel and cycle calls. Like
// MakeText it leaves ownership with the caller.
template <class T> T* MakeView(T* v, int32_t picture, int32_t x, int32_t y, int32_t priority) {
    if (zelPlane* main = MainPlane()) v->SetPlane(main);
    v->InitView(picture, x, y, priority, -1);
    return v;
}

} // namespace

// Ranks run from the ace within each suit, and an ace counted as 14 is folded back to 1. The ace
// of suit 3 gives 2 * 13 + 1 - 1 = 26, and rank 13 of suit 4 gives 3 * 13 + 13 - 1 = 51, the last
// cel before the joker's 52.
int32_t GetVideoPokerCardCel(CardValue card) {
    const int rank = GetRank(card);
    if (rank == 15) return 52;
    // Spades first, then clubs, diamonds and hearts, each from its ace.
    static const int32_t kSuitBase[5] = {0, 1, 2, 3, 0};
    const int suit = GetSuit(card);
    const int32_t base = suit >= 1 && suit <= 4 ? kSuitBase[suit] : 0;
    return base * 13 + (rank == 14 ? 1 : rank) - 1;
}

// The offsets follow the order of the pictures, not of the variants: variant 3 has the first
// picture and variant 0 the eighth.
int32_t GetVideoPokerPayTablePicture(int variant) {
    // A selection outside the variants plays variant 0 (VideoPokerState::GetVariant).
    if (!VideoPokerPayTable::IsVariant(variant)) variant = 0;
    return PIC_VP_PAY_TABLES + kPayTableOffset[variant];
}

// The sheet chosen here is shared by the column, row and cell highlights, which RefreshHand
// addresses by category, so it has to match the layout of the variant's pay table. Variants 5, 6,
// 7 and 9 take the default.
int32_t GetVideoPokerHighlightPicture(int variant) {
    switch (variant) {
    case 0:
    case 1:
    case 3:
    case 4:
        return PIC_VP_HIGHLIGHT_NINE;
    case 2:
    case 8:
    case 10:
        return PIC_VP_HIGHLIGHT_ELEVEN;
    default:
        return PIC_VP_HIGHLIGHT_TEN;
    }
}

// ---------------------------------------------------------------- a card slot

VideoPokerCardDisplay::VideoPokerCardDisplay(int slot) : CardDisplay(nullptr, nullptr), m_iSlot(slot) {
    m_bDraggable = false;
}

// The overlay belongs to the slot and may never have been made; deleting null is harmless.
VideoPokerCardDisplay::~VideoPokerCardDisplay() {
    delete m_poOverlay;
}

// An empty slot has card value 0 and toggles nothing. The hold is kept by the machine under the
// card's value, not under the slot number.
void VideoPokerCardDisplay::OnMouseUp(zelEvent* event) {
    if (g_poVideoPokerState && m_wCard) g_poVideoPokerState->ToggleHold(m_wCard);
    CardDisplay::OnMouseUp(event);
}

// The overlay is a separate view, so it has to be hidden along with the card or it would stay
// behind on the empty slot.
void VideoPokerCardDisplay::Hide() {
    if (m_poOverlay) m_poOverlay->Hide();
    CardDisplay::Hide();
}

// The overlay is made the first time this slot shows a wild deuce and reused afterwards. A later
// card that is not wild only hides it, since the same slot takes different cards from hand to
// hand.
void VideoPokerCardDisplay::Show() {
    CardDisplay::Show();
    if (!m_wCard) return;
    const bool wildDeuce = GetRank(m_wCard) == 2 && g_poVideoPokerState &&
                           VideoPokerPayTable::DeucesAreWild(g_poVideoPokerState->GetVariant());
    if (wildDeuce) {
        if (!m_poOverlay) m_poOverlay = MakeView(new zelView, PIC_VP_WILD, 0, 0, 0);
        // Position and priority are taken from the card on every showing, because the overlay is
        // created at 0, 0 with priority 0. A card at priority 10 puts it at 11.
        m_poOverlay->MoveTo(GetViewX(), GetViewY());
        m_poOverlay->SetPriority(GetPriority() + 1);
        m_poOverlay->Show();
    } else if (m_poOverlay) {
        m_poOverlay->Hide();
    }
}

bool VideoPokerCardDisplay::IsClickable() {
    VideoPokerRoom* room = g_poVideoPokerRoom;
    return g_poVideoPokerState && g_poVideoPokerState->phase == 1 && room && !room->IsRevealing();
}

int32_t VideoPokerCardDisplay::GetPicture() {
    return PIC_VP_CARDS;
}

int32_t VideoPokerCardDisplay::GetCel() {
    return GetVideoPokerCardCel(m_wCard);
}

// ---------------------------------------------------------------- the reveal

void DealCardCycle::CycleDone() {
    // The card must be shown before the base class reports the end to the script. RevealNextCard
    // picks the first hidden slot, so a card still hidden at that point would be flipped again.
    if (g_poVideoPokerDisplay) g_poVideoPokerDisplay->EndCardFlip();
    zelCycleForwardToEnd::CycleDone();
}

// State 0 only waits and leads to state 1, which comes back once for each flip. RevealNextCard
// moves the script on to state 3 when it finds nothing left to turn.
void VideoPokerDealScript::ChangeState() {
    switch (GetState()) {
    case 0:
        Wait(1, 0);
        break;
    case 1:
        if (g_poVideoPokerDisplay) g_poVideoPokerDisplay->RevealNextCard(this);
        break;
    case 3: {
        // The machine's pointer is read into a local first; once the room's script has dropped
        // this one, the code below uses that local and no member. The machine is told last, when
        // the reveal is no longer attached to the room.
        VideoPokerState* state = g_poVideoPokerState;
        // The room script lets this script go; the machine then goes on.
        if (zelScript* room = g_poVideoPokerRoom ? g_poVideoPokerRoom->GetScript() : nullptr)
            room->SetScript(nullptr);
        if (state) state->OnDealFinished();
        break;
    }
    default:
        ZEL_FAIL("an unknown state of the video poker reveal");
        break;
    }
}

// ---------------------------------------------------------------- the screen

VideoPokerDisplay::VideoPokerDisplay(VideoPokerRoom* room) : m_poRoom(room) {
    m_poSound1 = new zelSound;
    m_poSound2 = new zelSound;
}

// The sounds are stopped before they are deleted. The room, the machine's state and the plane's
// buttons are only used by this class and are not deleted here.
VideoPokerDisplay::~VideoPokerDisplay() {
    for (zelSound* s : {m_poSound1, m_poSound2})
        if (s) s->Stop(false);
    delete m_poSound1;
    delete m_poSound2;
    for (int i = 0; i < 5; ++i) {
        delete m_apCards[i];
        delete m_apFlips[i];
        delete m_apHeld[i];
    }
    for (zelText* t : m_apLabels)
        delete t;
    delete m_poCredits;
    delete m_poBet;
    delete m_poWin;
    delete m_poColumn;
    delete m_poRow;
    delete m_poCell;
    delete m_poCreditsAdded;
    delete m_poCabinet;
    delete m_poPayTable;
}

// Everything is built before the closing RefreshMeters, which uses the meters and highlights
// without testing them for null and looks the buttons up on the plane. Priorities stack the
// picture: pay table 1, cabinet 2, cards 10, highlights 100.
void VideoPokerDisplay::Init(VideoPokerState* state) {
    m_poState = state;
    const int variant = state ? state->GetVariant() : 0;
    if (g_poShell) g_poShell->SetWindowTitle(GetString(STR_TITLE_VIDEO_POKER));
    if (m_poRoom) m_poRoom->SetPicture(PIC_VP_BACKGROUND);
    m_poPayTable = MakeView(new zelView, GetVideoPokerPayTablePicture(variant), 0, 0, 1);
    m_poPayTable->Show();
    m_poCabinet = MakeView(new zelView, PIC_VP_CABINET, 0, 0, 2);
    m_poCabinet->Show();
    m_poCreditsAdded = MakeView(new zelProp, PIC_VP_CREDITS_ADDED, 0, 0, 3);
    const int32_t highlight = GetVideoPokerHighlightPicture(variant);
    // Column, row and cell are three props on one sheet, so that a row and a cell can be lit
    // together at different cels. Only the column starts out visible.
    m_poColumn = MakeView(new zelProp, highlight, 0, 0, 100);
    m_poRow = MakeView(new zelProp, highlight, 0, 0, 100);
    m_poCell = MakeView(new zelProp, highlight, 0, 0, 100);
    for (zelProp* p : {m_poColumn, m_poRow, m_poCell})
        p->SetCycleSpeed(kHighlightSpeed);
    m_poColumn->SetCycle(new ColumnSweep);
    m_poColumn->Show();

    m_poCredits = MakeText("0", FONT_VP_METER, 80, 25, 310, 385, 2, JUSTIFY_RIGHT | JUSTIFY_MIDDLE);
    m_poBet = MakeText("0", FONT_VP_METER, 35, 25, 149, 385, 2, JUSTIFY_CENTER | JUSTIFY_MIDDLE);
    m_poWin = MakeText(GetString(STR_VP_NO_WIN), FONT_VP_METER, 80, 25, 300, 216, 2,
                       JUSTIFY_RIGHT | JUSTIFY_MIDDLE);
    // The coin's value: cents only for a cent coin, so that "$100" still ends
    // before the glass's "A COIN".
    char coin[MONEY_BUFFER_SIZE] = {};
    if (state) {
        const Money one = state->CreditsToMoney(1);
        FormatMoney(one, coin, sizeof coin, one.cents != 0 || one.dollars == 0, true, true);
    }
    m_apLabels[0] = MakeText(GetString(STR_VP_BET_LABEL), FONT_VP_METER, 100, 20, 145, 370, 2,
                             JUSTIFY_LEFT | JUSTIFY_TOP);
    m_apLabels[1] = MakeText(GetString(STR_VP_CREDITS_LABEL), FONT_VP_METER, 100, 20, 360, 370, 2,
                             JUSTIFY_LEFT | JUSTIFY_TOP);
    m_apLabels[2] = MakeText(coin, FONT_VP_METER, 100, 20, 145, 216, 2, JUSTIFY_LEFT | JUSTIFY_TOP);
    for (zelText* t : m_apLabels)
        t->Show();
    // Slots lie 55 apart from x 133, so the last card is at 353. Each flip shares its card's x,
    // and the HELD label sits 10 to the right and 35 above, at y 258.
    for (int i = 0; i < 5; ++i) {
        const int32_t x = VP_CARD_X0 + VP_CARD_STEP * i;
        m_apCards[i] = new VideoPokerCardDisplay(i);
        m_apCards[i]->InitView(PIC_VP_CARDS, x, VP_CARD_Y, kCardPriority, -1);
        m_apCards[i]->Hide();
        m_apFlips[i] = MakeView(new zelProp, PIC_VP_FLIP, x, kFlipY, 2);
        m_apFlips[i]->SetCycleSpeed(0);
        m_apHeld[i] = MakeText(GetString(STR_VP_HELD), FONT_VP_METER, 100, 20, x + kHeldLabelDx,
                               VP_CARD_Y + kHeldLabelDy, kHeldPriority, JUSTIFY_CENTER | JUSTIFY_TOP);
        m_apHeld[i]->Hide();
    }
    if (zelPlane* main = MainPlane()) {
        // The loop index serves as button id, command number and picture offset at once, so the
        // order of the ids must match the order of the button pictures. Buying credits has a
        // picture of its own, is drawn with alpha 0 and stays enabled, while the others wait for
        // RefreshMeters.
        for (int id = 0; id < VP_BUTTONS; ++id) {
            const int32_t picture = id == VPC_BUY_CREDITS ? PIC_VP_BUY_CREDITS : PIC_VP_BUTTONS + id;
            zelButton* b = main->AddButton(nullptr, id, picture, 0, 0, 2, "", FONT_BUTTON,
                                           FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0);
            if (!b) continue;
            if (id == VPC_BUY_CREDITS)
                b->SetAlpha(0);
            else
                b->Disable();
        }
    }
    // All commands go off first because RefreshMeters turns the betting commands on but has no
    // branch that turns them off.
    DisableGameCommands();
    RefreshMeters();
}

// Credits already on the machine count before the bankroll does, so a player with one credit and
// an empty bankroll can still bet. With no state it answers false.
bool VideoPokerDisplay::NoMoneyForACoin() {
    // The bankroll's whole money against one coin: a cent coin counts too.
    return m_poState && m_poState->GetCredits() == 0 && !m_poState->CanAfford(1);
}

void VideoPokerDisplay::EnableButton(int id, bool on) {
    zelPlane* main = MainPlane();
    zelButton* b = main ? main->FindButton(id) : nullptr;
    if (!b) return;
    if (on)
        b->Enable();
    else
        b->Disable();
}

void VideoPokerDisplay::StopCycle(zelProp* prop) {
    if (prop) prop->SetCycle(nullptr);
}

void VideoPokerDisplay::EnableCommand(int command, bool enabled) {
    if (m_poRoom) m_poRoom->EnableMenuItem(command, enabled);
}

// Relies on the command numbers being contiguous from the first hold to cashing out.
void VideoPokerDisplay::DisableGameCommands() {
    for (int32_t c = VP_CMD_HOLD_FIRST; c <= VP_CMD_CASH_OUT; ++c)
        EnableCommand(c, false);
}

// Sets the controls for a machine at rest. The bet buttons are only ever switched on here, so with
// no money they keep the state that Init, OnBetChanged or PrepareDeal left them in. Cash out
// follows the credits in both directions.
void VideoPokerDisplay::RefreshMeters() {
    if (!m_poState) return;
    // Sixteen characters are enough for any 32-bit value: the longest, -2147483648, takes 11 and
    // the terminator.
    char text[16];
    snprintf(text, sizeof text, "%d", int(m_poState->GetCredits()));
    m_poCredits->SetText(text);
    snprintf(text, sizeof text, "%d", int(m_poState->GetCreditsBet()));
    m_poBet->SetText(text);
    m_poCredits->Show();
    m_poBet->Show();
    if (!NoMoneyForACoin()) {
        EnableButton(VPC_BET_MAX, true);
        EnableButton(VPC_BET_ONE, true);
        EnableCommand(VP_CMD_BET_ONE, true);
        EnableCommand(VP_CMD_BET_MAX, true);
    }
    const bool credits = m_poState->GetCredits() > 0;
    EnableButton(VPC_CASH_OUT, credits);
    EnableCommand(VP_CMD_CASH_OUT, credits);
    // With a coin bet neither branch runs, even at zero credits, so the column lit by OnBetChanged
    // stays as it is.
    if (!credits && m_poState->GetCreditsBet() == 0) {
        // Nothing on the machine: the columns take turns, the hand's lights go.
        m_poColumn->SetCycle(new ColumnSweep);
        m_poColumn->Show();
        for (zelProp* p : {m_poRow, m_poCell}) {
            StopCycle(p);
            p->Hide();
        }
    } else if (m_poState->GetCreditsBet() == 0) {
        // Credits in and no coin bet: no column is lit until the first coin
        // lights its own, as a lit column would read as a bet.
        StopCycle(m_poColumn);
        m_poColumn->Hide();
    }
    EnableButton(VPC_BUY_CREDITS, true);
    // Asked last, when meters and buttons already agree with the machine. A bet still on the
    // machine holds the dialog back, since that hand can yet pay.
    if (m_poState->GetCreditsBet() == 0 && NoMoneyForACoin()) ShowOutOfMoneyDialog();
}

// Switches every control off and then back on only where another step is allowed. A bet of zero
// updates the meters and leaves buttons and lights alone.
void VideoPokerDisplay::OnBetChanged() {
    if (!m_poState) return;
    char text[16];
    snprintf(text, sizeof text, "%d", int(m_poState->GetCredits()));
    m_poCredits->SetText(text);
    snprintf(text, sizeof text, "%d", int(m_poState->GetCreditsBet()));
    m_poBet->SetText(text);
    const int bet = m_poState->GetCreditsBet();
    if (bet <= 0) return;
    for (int id = VPC_BET_MAX; id <= VPC_CASH_OUT; ++id)
        EnableButton(id, false);
    DisableGameCommands();
    StopCycle(m_poColumn);
    // The prop keeps its cel between hands and during the idle sweep. Without the reset, a full
    // bet after a hand played on the last column would find that column already lit and would not
    // sweep. From cel 0 a bet of 2 gives a distance of 1 and is set directly; a bet of 5 gives 4
    // and runs.
    if (m_poState->phase == 0) m_poColumn->SetCel(0);
    m_poColumn->Show();
    // Bets of one and two coins light their column at once; more sweep there
    // from the column lit before.
    if (bet - 1 - m_poColumn->GetCel() >= 2)
        m_poColumn->SetCycle(new zelCycleForwardTo(bet - 1, nullptr));
    else
        m_poColumn->SetCel(bet - 1);
    for (zelProp* p : {m_poRow, m_poCell}) {
        StopCycle(p);
        p->Hide();
    }
    m_poWin->Hide();
    if (bet == VP_MAX_COINS) {
        // The deal follows at once.
        EnableButton(VPC_BUY_CREDITS, false);
        return;
    }
    EnableButton(VPC_DEAL_OR_DRAW, true);
    EnableCommand(VP_CMD_DEAL_DRAW, true);
    if (!NoMoneyForACoin()) {
        EnableButton(VPC_BET_MAX, true);
        EnableButton(VPC_BET_ONE, true);
        EnableCommand(VP_CMD_BET_ONE, true);
        EnableCommand(VP_CMD_BET_MAX, true);
    }
}

// Classifies the hand afresh, then lights its line of the pay table. A hand that pays nothing, or
// the attract hand, gets its buttons and labels but no row or cell, and the column highlight is
// left alone.
void VideoPokerDisplay::RefreshHand() {
    if (!m_poState) return;
    const int category = m_poState->GetAI().Classify(m_poState->GetVariant(), m_poState->GetHand());
    if (m_poState->phase == 1) {
        for (int id : {VPC_RELEASE_ALL, VPC_HOLD_ALL, VPC_DEAL_OR_DRAW})
            EnableButton(id, true);
        for (int32_t c : {VP_CMD_DEAL_DRAW, VP_CMD_HOLD_ALL, VP_CMD_RELEASE_ALL})
            EnableCommand(c, true);
    }
    RefreshHeldLabels();
    if (category < 0 || m_poState->attract) return;
    m_poColumn->Hide();
    // After the five columns at cels 0 to 4, each category takes six cels: its whole row, then one
    // cell for each bet of 1 to 5. Category 2 with 3 coins gives row cel 6 * 2 + 5 = 17 and cell
    // 17 + 3 = 20. Categories must therefore count from 0 in the sheet's order.
    const int32_t row = 6 * category + 5;
    m_poRow->SetCel(row);
    m_poCell->SetCel(row + m_poState->GetCreditsBet());
    for (zelProp* p : {m_poRow, m_poCell}) {
        if (m_poState->phase == 1) {
            // A paying hand as dealt: lit steadily.
            StopCycle(p);
            p->Show();
        } else {
            p->SetCycle(new zelCycleFlash(7, true, false, nullptr));
        }
    }
}

// Asks the machine about each slot's card, so it must be called again after any change to the
// holds; the labels do not follow by themselves.
void VideoPokerDisplay::RefreshHeldLabels() {
    for (int i = 0; i < 5; ++i) {
        const CardValue card = m_apCards[i] ? m_apCards[i]->m_wCard : 0;
        const bool held = card && m_poState && m_poState->IsHeld(card);
        held ? m_apHeld[i]->Show() : m_apHeld[i]->Hide();
    }
}

void VideoPokerDisplay::ShowWin(int payout) {
    if (!m_poState) return;
    // The attract hand and a payout of 0 leave the sounds untouched; only the meter changes.
    if (!m_poState->attract && payout != 0) {
        m_poSound1->Stop(false);
        m_poSound2->Stop(false);
        if (m_poState->topHand) {
            m_poSound1->SetLoops(16);
            m_poSound1->Play(SND_BELLS);
            m_poSound2->SetLoops(3);
            m_poSound2->Play(SND_FANFARE);
        } else {
            // A payout of 20 rings the bells 3 times and one of 21 rings them 5 times. The fanfare
            // joins above 100, so exactly 100 has bells alone.
            m_poSound1->SetLoops(payout <= kSmallWin ? 3 : 5);
            m_poSound1->Play(SND_BELLS);
            if (payout > kMediumWin) m_poSound2->Play(SND_FANFARE);
        }
    }
    char text[64];
    if (payout != 0)
        FormatMessageText(text, GetString(STR_VP_WIN_CREDITS), {payout});
    else
        snprintf(text, sizeof text, "%s", GetString(STR_VP_NO_WIN));
    m_poWin->SetText(text);
    m_poWin->Show();
    m_bAttractWinShown = m_poState->attract != 0;
}

// Called with the phase as it stands before the deal or draw. In phase 0 a new hand starts, so the
// win sounds stop and all five cards go. In phase 1 the cards stay visible and only the dealt
// hand's lights go out, so held cards remain on screen through the draw.
void VideoPokerDisplay::PrepareDeal() {
    for (int id = VPC_BET_MAX; id <= VPC_CASH_OUT; ++id)
        EnableButton(id, false);
    DisableGameCommands();
    if (!m_poState) return;
    if (m_poState->phase == 0) {
        m_poSound1->Stop(false);
        m_poSound2->Stop(false);
        for (VideoPokerCardDisplay* c : m_apCards)
            c->Hide();
    } else if (m_poState->phase == 1) {
        for (zelProp* p : {m_poCell, m_poRow}) {
            p->Hide();
            StopCycle(p);
        }
    }
}

// Card value 0 means an empty slot and is never found, so asking for it gives -1 even when slots
// are empty.
int VideoPokerDisplay::FindCardSlot(CardValue card) {
    for (int i = 0; i < 5; ++i)
        if (card && m_apCards[i] && m_apCards[i]->m_wCard == card) return i;
    return -1;
}

// Storing the card while hiding the slot is what queues it for the reveal. ShowCard stores it too
// but skips the flip.
void VideoPokerDisplay::PutCardInSlot(int slot, CardValue card) {
    VideoPokerCardDisplay* c = GetCard(slot);
    if (!c) return;
    c->m_wCard = card;
    c->Hide();
}

void VideoPokerDisplay::ShowCard(int slot, CardValue card) {
    VideoPokerCardDisplay* c = GetCard(slot);
    if (!c) return;
    c->m_wCard = card;
    c->Show();
}

CardValue VideoPokerDisplay::GetCardAtPosition(int position) {
    VideoPokerCardDisplay* c = GetCard(position);
    return c ? c->m_wCard : 0;
}

// With a room script the call returns before the cards are turned, and OnDealFinished comes later
// from state 3. Without one, OnDealFinished runs inside this call.
void VideoPokerDisplay::StartDealScript(VideoPokerState& state) {
    zelScript* room = m_poRoom ? m_poRoom->GetScript() : nullptr;
    if (!room) {
        // No room script to run the reveal: the cards show at once.
        ShowAllCards();
        state.OnDealFinished();
        return;
    }
    room->SetScript(new VideoPokerDealScript);
}

// Slots are taken from left to right. If a draw replaced slots 1 and 3, the first call flips 1,
// the next flips 3, and the third finds nothing and sends the script to state 3. Held cards are
// not hidden and so are passed over.
void VideoPokerDisplay::RevealNextCard(zelScript* script) {
    for (zelText* t : m_apHeld)
        t->Hide();
    int slot = -1;
    for (int i = 0; i < 5 && slot < 0; ++i)
        if (m_apCards[i]->IsHidden() && m_apCards[i]->m_wCard) slot = i;
    if (slot < 0) {
        if (script) script->Wait(3, 0);
        return;
    }
    if (g_poProductShell) g_poProductShell->PlaySound(SND_CARD_FLIP, nullptr, nullptr, -1, -1);
    // Remembered for EndCardFlip, which is called without a slot number when the flip is done.
    m_iRevealIndex = slot;
    zelProp* flip = m_apFlips[slot];
    // The last run left the flip on its final cel, so it is rewound before it shows.
    flip->SetCel(0);
    flip->Show();
    flip->SetCycle(new DealCardCycle(script));
}

void VideoPokerDisplay::EndCardFlip() {
    if (zelProp* flip = GetFlip(m_iRevealIndex)) flip->Hide();
    if (VideoPokerCardDisplay* c = GetCard(m_iRevealIndex)) c->Show();
}

// Stopping the cycles first keeps a running flip from ending later and revealing its card a second
// time. The machine is not told here; StartDealScript calls OnDealFinished itself.
void VideoPokerDisplay::ShowAllCards() {
    for (int i = 0; i < 5; ++i) {
        StopCycle(m_apFlips[i]);
        m_apFlips[i]->Hide();
        if (m_apCards[i]->m_wCard) m_apCards[i]->Show();
    }
}

// Replaces the text of one tutorial step and does not start the tutorial.
void VideoPokerDisplay::ShowAdvice(int message) {
    if (TutorialDialog* tutorial = GetTutorialDialog())
        tutorial->SetStepText(kAdviceStep, GetString(STR_ADVICE_TITLE), GetString(message));
}

void VideoPokerDisplay::PlaySound(int sound) {
    if (g_poProductShell) g_poProductShell->PlaySound(sound, nullptr, nullptr, -1, -1);
}

void VideoPokerDisplay::SetTutorialTopics(bool holding) {
    if (TutorialDialog* tutorial = GetTutorialDialog())
        tutorial->SetTopics(holding ? kVideoPokerTutorial2 : kVideoPokerTutorial1);
}

void VideoPokerDisplay::StartTutorial() {
    if (TutorialDialog* tutorial = GetTutorialDialog()) tutorial->Start();
}

bool VideoPokerDisplay::IsCoachingOn() {
    CasinoShell* shell = GetCasinoShell();
    return shell && shell->IsCoachingOn(-1);
}

void VideoPokerDisplay::ShowOutOfMoneyDialog() {
    if (m_poRoom) m_poRoom->ShowOutOfMoneyDialog(0);
}

void VideoPokerDisplay::ShowCreditDialog() {
    if (m_poRoom) m_poRoom->ShowCreditDialog();
}

// The room script's next state is set before the animation starts, because the animation's end
// hands control back to that script. RefreshMeters comes last so that the buttons reflect the new
// credits.
void VideoPokerDisplay::PlayCreditsAdded() {
    zelScript* script = m_poRoom ? m_poRoom->GetScript() : nullptr;
    if (script) script->SetNextState(1);
    PlaySound(SND_BILL_IN);
    m_poCreditsAdded->SetCel(0);
    m_poCreditsAdded->Show();
    m_poCreditsAdded->SetCycle(new zelCycleForwardToEnd(script));
    if (m_bAttractWinShown) {
        // The player's money is in: the meter waits for a hand of theirs.
        m_poWin->SetText(GetString(STR_VP_NO_WIN));
        m_bAttractWinShown = false;
    }
    RefreshMeters();
}

// HoldAdvised changes the machine's holds only, so the labels have to be redrawn after it.
void VideoPokerDisplay::ApplyAdvice() {
    if (!m_poState) return;
    m_poState->HoldAdvised();
    RefreshHeldLabels();
}
