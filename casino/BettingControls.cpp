/*
 * Turns clicks on the rack into changes of the current player's chip in hand, held within the
 * room's limit and the bankroll. The buttons keep no pointer to the rack: at each click they look
 * it up through the current room and do nothing when there is none. The four chip buttons show
 * four neighbouring entries of one ascending list, so moving the rack shifts all four indices by
 * one. Create has to run before Show, which fits the rack to a human's bankroll and so sets how
 * high the up arrow may go. The amount itself lives in the player, and the label is redrawn from
 * there.
 */
#include "casino/BettingControls.h"

#include "casino/BetAreaDisplay.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/GameRegistration.h"
#include "shell/MessageTable.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"

#include <cstring>

// Ascending, and parallel to kRackChipPictures: one index gives both a chip's value and its
// picture, so the two lists must change together. The last entry, 10,000,000,000 cents, does not
// fit in 32 bits.
const int64_t kRackChipCents[NUM_RACK_CHIPS] = {
    25,     100,     500,     1000,    2500,     5000,     10000,     50000,      100000,
    500000, 1000000, 2500000, 5000000, 10000000, 50000000, 100000000, 1000000000, 10000000000,
};

const int32_t kRackChipPictures[NUM_RACK_CHIPS] = {
    PIC_RACK_QUARTER,     PIC_RACK_CHIPS,          PIC_RACK_CHIPS + 1,  PIC_RACK_CHIPS + 2,
    PIC_RACK_CHIPS + 3,   PIC_RACK_CHIPS + 4,      PIC_RACK_CHIPS + 5,  PIC_RACK_CHIPS + 6,
    PIC_RACK_CHIPS + 7,   PIC_RACK_CHIPS + 8,      PIC_RACK_CHIPS + 9,  PIC_RACK_CHIPS + 10,
    PIC_RACK_CHIPS + 11,  PIC_RACK_CHIPS + 12,     PIC_RACK_CHIPS + 13, PIC_RACK_CHIPS + 14,
    PIC_RACK_TEN_MILLION, PIC_RACK_HUNDRED_MILLION};

// Matches on whole cents, not on doubles: 0.25 dollars becomes 25.5 with the added half and
// truncates to 25, the first entry. The fallback picture is also that of the one dollar chip.
int32_t GetRackChipPicture(double dollars) {
    for (int i = 0; i < NUM_RACK_CHIPS; ++i)
        if (int64_t(dollars * 100 + 0.5) == kRackChipCents[i] && dollars > 0) return kRackChipPictures[i];
    return PIC_RACK_CHIPS;
}

namespace {

BettingControls* Controls() {
    CasinoRoom* room = GetCasinoRoom();
    return room ? room->GetBettingControls() : nullptr;
}

// The largest chip the rack may show for a bankroll.
int32_t MaxChipFor(int32_t dollars) {
    // Largest first, so the first step that fits is the answer: 700 dollars gives 500. Anything
    // under 100 dollars, even an empty bankroll, gives 50. Every value here must also be in
    // kRackChipCents, or RackIndexOf returns -1 and FitToBankroll drives the rack down to its
    // lowest position.
    static const int32_t kSteps[12] = {100000000, 10000000, 1000000, 500000, 100000, 50000,
                                       25000,     10000,    5000,    1000,   500,    100};
    for (int32_t step : kSteps)
        if (step <= dollars) return step;
    return 50;
}

int RackIndexOf(int32_t dollars) {
    for (int i = 0; i < NUM_RACK_CHIPS; ++i)
        if (kRackChipCents[i] == int64_t(dollars) * 100) return i;
    return -1;
}

// The buttons are the rack's own, not the plane's controls.
template <class B> B* MakeButton(int32_t picture, int32_t x, int32_t y, int32_t priority) {
    // The caller owns the new button; the rack deletes its buttons in its destructor. Without a
    // main plane the button is still made, just not attached to one.
    B* button = new B;
    if (zelPlane* main = MainPlane()) button->SetPlane(main);
    button->InitView(picture, x, y, priority, -1);
    button->Show();
    return button;
}

} // namespace

// ---------------------------------------------------------------- the buttons

CasinoChipButton::CasinoChipButton() {
    SetAcceptsRightClicks(true);
    SetPixelHitTest(true);
    SetRepeat(60, 6);
}

void CasinoChipButton::OnClick() {
    BettingControls* controls = Controls();
    if (!controls) return;
    // The quarter is recognised by its index because its denomination, 0.25, would truncate to
    // zero whole dollars.
    if (rackIndex == 0)
        controls->AddToCurrentBet(Money{0, 25});
    else
        controls->AddToCurrentBet(Money{int32_t(denomination), 0});
}

// Sends the left click's amount negated; AddToCurrentBet stops the result at zero, so taking off
// more than is in hand is harmless.
void CasinoChipButton::OnRightClick() {
    BettingControls* controls = Controls();
    if (!controls) return;
    if (rackIndex == 0)
        controls->AddToCurrentBet(Money{0, -25});
    else
        controls->AddToCurrentBet(Money{-int32_t(denomination), 0});
}

ChipButtonCycleButton::ChipButtonCycleButton() {
    SetRepeat(60, 6);
}

void ChipButtonCycleButton::OnClick() {
    if (BettingControls* controls = Controls()) controls->CycleChips(direction);
}

ClearCurrentBetButton::ClearCurrentBetButton() {
    SetPixelHitTest(true);
}

ClearCurrentBetButton::~ClearCurrentBetButton() {
    delete hint;
}

void ClearCurrentBetButton::OnClick() {
    if (BettingControls* controls = Controls()) controls->ClearCurrentBet();
}

void ClearCurrentBetButton::HandleEvent(zelEvent* event) {
    // A move that something else has claimed neither opens nor closes the hint. The hint is
    // created on the first free move over the button and deleted on the first free move off it, so
    // a non-null pointer means it is showing.
    if (event && event->m_iType == EVENT_MOUSE_MOVE && !event->m_bClaimed) {
        if (zelView::OnMe(event)) {
            if (!hint) {
                hint = new BetTag;
                hint->SetPlane(GetPlane());
                hint->Setup(GetString(STR_RACK_CLEAR), FONT_SMALL_PRINT_BOLD, 50, 15, GetViewX(),
                            GetViewY() - 15, 2000, JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
                hint->SetColor(255, 255, 204);
                hint->Show();
            }
        } else if (hint) {
            hint->Hide();
            delete hint;
            hint = nullptr;
        }
    }
    zelButton::HandleEvent(event);
}

// ---------------------------------------------------------------- the rack

BettingControls::~BettingControls() {
    for (CasinoChipButton*& b : chipButtons) {
        delete b;
        b = nullptr;
    }
    for (ChipButtonCycleButton*& b : cycleButtons) {
        delete b;
        b = nullptr;
    }
    delete clearButton;
    delete betCaption;
    delete betAmount;
}

CasinoPlayer* BettingControls::CurrentPlayer() {
    CasinoRoom* room = GetCasinoRoom();
    return room ? room->GetCurrentPlayer() : nullptr;
}

// Keeps a button's index, value and picture in agreement, so the rack changes chips only through
// here. An index outside the list leaves the button as it was. Index 4, for example, holds 2500
// cents and gives a denomination of 25 dollars.
void BettingControls::SetChip(int button, int rackIndex) {
    CasinoChipButton* b = chipButtons[button];
    if (!b || rackIndex < 0 || rackIndex >= NUM_RACK_CHIPS) return;
    b->rackIndex = rackIndex;
    b->denomination = double(kRackChipCents[rackIndex]) / 100.0;
    b->SetButtonView(GetRackChipPicture(b->denomination));
}

// May be called again: whatever already exists is skipped and keeps its state. The chips start at
// indices 1 to 4, which are 1, 5, 10 and 25 dollars, and stay disabled until Show.
void BettingControls::Create() {
    static const int32_t kChipPlaces[4][2] = {{439, 436}, {482, 432}, {523, 424}, {558, 408}};
    for (int i = 0; i < 4; ++i) {
        if (chipButtons[i]) continue;
        chipButtons[i] =
            MakeButton<CasinoChipButton>(PIC_RACK_CHIPS + i, kChipPlaces[i][0], kChipPlaces[i][1], 100);
        chipButtons[i]->Disable();
        SetChip(i, 1 + i);
    }
    for (int i = 0; i < 2; ++i) {
        if (cycleButtons[i]) continue;
        cycleButtons[i] = MakeButton<ChipButtonCycleButton>(PIC_RACK_DOWN + i, 0, 0, 50);
        // The array position doubles as the direction: 0 moves the rack down, 1 up.
        cycleButtons[i]->direction = i;
        cycleButtons[i]->Disable();
    }
    if (!clearButton) clearButton = MakeButton<ClearCurrentBetButton>(PIC_RACK_CLEAR, 409, 454, 100);
    UpdateCycleButtons();
    if (!betCaption) {
        betCaption = new zelText;
        if (zelPlane* main = MainPlane()) betCaption->SetPlane(main);
        betCaption->Setup(GetString(STR_RACK_BET), FONT_RACK_LABEL, 24, 16, 600, 445, 1001,
                          JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
        betCaption->Hide();
    }
    if (!betAmount) {
        betAmount = new zelText;
        if (zelPlane* main = MainPlane()) betAmount->SetPlane(main);
        betAmount->Setup("", FONT_RACK_LABEL, 100, 16, 600, 462, 1001, JUSTIFY_LEFT | JUSTIFY_TOP, -1);
        betAmount->Hide();
    }
}

void BettingControls::Show() {
    if (betCaption) betCaption->Show();
    UpdateBetText();
    for (CasinoChipButton* b : chipButtons)
        if (b) b->Enable();
    if (clearButton) clearButton->Enable();
    CasinoPlayer* player = CurrentPlayer();
    if (!player || !player->IsHuman()) return;
    FitToBankroll(player);
    // FitToBankroll compares whole dollars only, so a bet that exceeds the bankroll by cents
    // passes it; this comparison catches that case before the stack is drawn.
    if (player->GetCurrentBet() > player->GetBankroll()) player->SetCurrentBet(Money{});
    player->ShowChipStack(player->GetCurrentBet(), false);
}

// Sets maxChip first, since the arrows and the loop both depend on it, then steps the rack down
// until its top chip is allowed. With 700 dollars the limit is 500, index 7; a rack at 8 to 11
// takes four steps and ends at 4 to 7. The check on the leftmost index ends the loop at the bottom
// of the list, where CycleChips would refuse and nothing would change any more.
void BettingControls::FitToBankroll(CasinoPlayer* player) {
    const int32_t bankroll = player->GetBankrollDollars();
    if (player->GetCurrentBetDollars() > bankroll) player->SetCurrentBet(Money{});
    maxChip = MaxChipFor(bankroll);
    UpdateCycleButtons();
    const int limit = RackIndexOf(maxChip);
    while (chipButtons[3] && chipButtons[3]->rackIndex > limit && chipButtons[0]->rackIndex > 0)
        CycleChips(0);
}

void BettingControls::Hide() {
    for (CasinoChipButton* b : chipButtons)
        if (b) b->Disable();
    for (ChipButtonCycleButton* b : cycleButtons)
        if (b) b->Disable();
    if (clearButton) clearButton->Disable();
    if (betCaption) betCaption->Hide();
    if (betAmount) betAmount->Hide();
}

// The down arrow goes dark with the one dollar chip on the left, so it does not bring the quarter
// into view. The up arrow stops at the end of the list or at the largest chip the bankroll allows.
// Without a current player the arrows keep their state.
void BettingControls::UpdateCycleButtons() {
    if (!CurrentPlayer() || !chipButtons[0] || !chipButtons[3]) return;
    if (ChipButtonCycleButton* down = cycleButtons[0]) down->SetEnabled(chipButtons[0]->rackIndex != 1);
    if (ChipButtonCycleButton* up = cycleButtons[1]) {
        const int top = chipButtons[3]->rackIndex;
        up->SetEnabled(top != NUM_RACK_CHIPS - 1 && top != RackIndexOf(maxChip));
    }
}

void BettingControls::CycleChips(int32_t direction) {
    if (!chipButtons[0] || !chipButtons[3]) return;
    // Any direction other than 1 counts as down.
    const int step = direction == 1 ? 1 : -1;
    if (step > 0 && chipButtons[3]->rackIndex == RackIndexOf(maxChip)) return;
    // The rack never leaves its list of chips.
    if (chipButtons[0]->rackIndex + step < 0 || chipButtons[3]->rackIndex + step >= NUM_RACK_CHIPS) return;
    for (int i = 0; i < 4; ++i)
        SetChip(i, chipButtons[i]->rackIndex + step);
    UpdateCycleButtons();
}

// Handles both adding and taking off, the latter with a negative amount. An addition is dropped at
// once when the hand already holds the limit or the whole bankroll; a removal always goes on.
void BettingControls::AddToCurrentBet(Money amount) {
    CasinoPlayer* player = CurrentPlayer();
    CasinoRoom* room = GetCasinoRoom();
    if (!player || !room) return;
    const int roomNumber = g_poShell ? g_poShell->GetCurrentRoomNum() : -1;
    const int32_t cap = roomNumber == ROOM_CRAPS ? room->GetMaximumCurrentBet() : room->GetMaximumBet();
    const Money inHand = player->GetCurrentBet();
    const Money bankroll = player->GetBankroll();
    const bool positive = amount.dollars >= 0 && amount.cents >= 0;
    if (positive && (inHand.dollars == cap || inHand == bankroll)) return;
    Money next = inHand + amount;
    // The limit is applied before the bankroll, so the smaller of the two wins. With a limit of
    // 500, 480 in hand and a 50 dollar chip, 530 becomes 500; a bankroll of 490 then lowers it to
    // 490. Cents are dropped at the limit, or 500.50 would slip past a comparison of dollars.
    if (next.dollars > cap) next.dollars = cap;
    if (next.dollars == cap) next.cents = 0;
    if (next > bankroll)
        next = bankroll;
    else if (next.dollars < 0 || next.cents < 0)
        next = Money{};
    player->SetCurrentBet(next);
    UpdateBetText();
    // In these three rooms only the label shows the amount; no chip stack is drawn.
    if (roomNumber != ROOM_SLOT_MACHINES && roomNumber != ROOM_VIDEO_POKER && roomNumber != ROOM_KENO)
        player->ShowChipStack(next, false);
}

// Acts for a human only. The player's amount is zeroed first because UpdateBetText reads it back
// from the player.
void BettingControls::ClearCurrentBet() {
    CasinoPlayer* player = CurrentPlayer();
    if (!player || !player->IsHuman()) return;
    player->SetCurrentBet(Money{});
    UpdateBetText();
    player->ShowChipStack(Money{}, false);
}

void BettingControls::UpdateBetText() {
    CasinoPlayer* player = CurrentPlayer();
    if (!player || !player->IsHuman() || !betAmount) return;
    char text[MONEY_BUFFER_SIZE] = {};
    FormatMoney(player->GetCurrentBet(), text, sizeof text, true, true, true);
    // The text is left-aligned, so each further character moves its start 8 to the left: five
    // characters start at 591, six at 583.
    const int32_t length = int32_t(strlen(text));
    betAmount->SetText(text);
    // The right end stays put as the amount grows.
    betAmount->MoveTo(615 - 8 * (length - 2), 461);
    betAmount->Show();
}
