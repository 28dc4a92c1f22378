/*
 * Draws the Caribbean stud table from the game state and animates its deal. The display owns the
 * seats, spots, labels, jackpot views and decision dialog, and its Refresh redraws seats, stakes
 * and labels from what the state holds at that moment. The deal script asks the display for the
 * next hand until none is left, and either deals the card itself or hands over to a second script
 * that carries it with the dealer's arm. The jackpot sign runs apart from this: the cycle of its
 * small digits triggers its redraws.
 */
#include "games/tablepoker/CaribbeanStudDisplay.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoShell.h"
#include "data/DataIds.h"
#include "games/tablepoker/CaribbeanStudLayout.h"
#include "games/tablepoker/CaribbeanStudRoom.h"
#include "games/tablepoker/CaribbeanStudState.h"
#include "games/tablepoker/PokerRanker.h"
#include "shell/Character.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/VApplication.h"
#include "zellib/zelButton.h"
#include "zellib/zelCycle.h"
#include "zellib/zelPlane.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"

#include <algorithm>
#include <string>

namespace {

constexpr int32_t kLabelWidth = TP_LABEL_WIDTH, kLabelHeight = TP_LABEL_HEIGHT;
// Above the cards, which use priorities 5 to 9, and below the 100 given to a seat's character.
constexpr int32_t kBadgePriority = 80;
constexpr int32_t kSignPriority = 1, kFiguresPriority = 2;
// ShowJackpotCoin runs the toss up to this cel and the coin's OnCelChanged waits for the same one,
// so the two must agree.
constexpr int32_t kCoinLanded = 3;
constexpr int32_t kJackpotButtonCycleTicks = 3;
// Ticks between two cards dealt without animation, and between two frames of a carry.
constexpr int32_t kInstantCardTicks = 3;
constexpr int32_t kCarryFrameTicks = 4;
// The badge's disc (drawn up and right of its view's place) stands left of
// the row's first card, clear of the jackpot slot under it.
constexpr int32_t kBadgeLeftOfRow = 37, kBadgeDown = 35;

// The result badge's cels for the ante's outcome (lost, won, push).
constexpr int32_t kBadgeCel[3] = {1, 0, 3};

// Seats 2, 0, 1, 3 have pictures 0-3 of the jackpot buttons.
int32_t JackpotButtonPicture(int seat) {
    static const int32_t kPicture[4] = {1, 2, 0, 3};
    return PIC_CS_JACKPOT_BUTTONS + kPicture[seat];
}

} // namespace

// ---------------------------------------------------------------- a seat

CaribbeanStudPlayerDisplay::~CaribbeanStudPlayerDisplay() {
    for (zelView*& v : m_apCards) {
        delete v;
        v = nullptr;
    }
    delete m_poBadge;
    m_poBadge = nullptr;
}

// The views start hidden at 0, 0. DrawCard and Refresh give them their place and cel before
// showing them, so nothing appears until the state has something to show.
void CaribbeanStudPlayerDisplay::Init(int seat) {
    m_iSeat = seat;
    zelPlane* main = MainPlane();
    for (zelView*& v : m_apCards) {
        v = new zelView;
        if (main) v->SetPlane(main);
        v->InitView(CaribbeanStudDisplay::GetCardPicture(seat), 0, 0, 5, -1);
        v->Hide();
    }
    m_poBadge = new zelView;
    if (main) m_poBadge->SetPlane(main);
    m_poBadge->InitView(PIC_BET_RESULT, 0, 0, kBadgePriority, -1);
    m_poBadge->Hide();
}

void CaribbeanStudPlayerDisplay::Refresh() {
    CaribbeanStudState* s = g_poCaribbeanStudState;
    CaribbeanStudDisplay* d = g_poCaribbeanStudDisplay;
    if (!s || !d) return;
    if (m_iSeat < 4) {
        if (Character* c = g_poProductShell ? g_poProductShell->GetSeatCharacter(m_iSeat) : nullptr) {
            c->SetPriority(100);
            c->UpdatePictures(false, 0);
        }
        if (CasinoShell* casino = GetCasinoShell()) casino->ShowSeatBankroll(m_iSeat);
    }
    // Every card is hidden first, so slots that have become empty since the last redraw, and the
    // whole hand of a folded seat, disappear without being tracked.
    for (zelView* v : m_apCards)
        v->Hide();
    // The seat is tested before the array is read, because only the four players have an ante
    // result.
    const bool folded = m_iSeat < 4 && s->nAnteResult[m_iSeat] == CARIBBEAN_ANTE_RESULT_FOLDED;
    if (!folded)
        for (int slot = 0; slot < 5; ++slot)
            if (s->GetCard(m_iSeat, slot)) d->DrawCard(m_iSeat, slot);
    if (m_iSeat == DEALER_SEAT) return;
    if (zelButton* button = d->GetJackpotButton(m_iSeat)) button->SetCel(s->HasJackpotBet(m_iSeat) ? 1 : 0);
    const int32_t result = s->nAnteResult[m_iSeat];
    // A result outside 0 to 2 has no badge. Result 0 shows cel 1, result 1 cel 0 and result 2 cel
    // 3.
    if (result >= 0 && result <= 2) {
        m_poBadge->MoveTo(kCaribbeanCards[m_iSeat].x - kBadgeLeftOfRow,
                          kCaribbeanCards[m_iSeat].y + kBadgeDown);
        m_poBadge->SetCel(kBadgeCel[result]);
        m_poBadge->Show();
    } else {
        m_poBadge->Hide();
    }
}

// ---------------------------------------------------------------- a spot, a coin, the sign

CaribbeanStudBetArea::CaribbeanStudBetArea(int index)
    : TablePokerBetArea(index, kCaribbeanSpots[index], PIC_CS_CHIPS) {}

void CaribbeanStudJackpotCoinBet::OnCelChanged() {
    // The button changes only when the toss has landed. A seat's Refresh sets the same cel from
    // the state, so the button also comes out right when no coin was tossed.
    if (GetCel() == kCoinLanded && m_poButton) m_poButton->SetCel(1);
}

CaribbeanStudJackpotMiniDigits::CaribbeanStudJackpotMiniDigits()
    : m_iNextPicture(PIC_CS_SIGN_MINI_DIGITS + RandomNumber(3)) {}

// On odd cels the digits move on to the next of their three pictures, wrapping from the third to
// the first. On cel 0 they have the whole sign redrawn, so the speed of this cycle sets how often
// the jackpot figure is brought up to date.
void CaribbeanStudJackpotMiniDigits::OnCelChanged() {
    const int32_t cel = GetCel();
    if (cel % 2 == 1) {
        // The cel is kept and set again around SetView, so the new picture goes on from the same
        // point of the cycle.
        const int32_t keep = cel;
        SetView(m_iNextPicture);
        SetCel(keep);
        m_iNextPicture =
            m_iNextPicture == PIC_CS_SIGN_MINI_DIGITS + 2 ? PIC_CS_SIGN_MINI_DIGITS : m_iNextPicture + 1;
    } else if (cel == 0) {
        if (CaribbeanStudDisplay* d = g_poCaribbeanStudDisplay)
            if (CaribbeanStudJackpotDisplay* sign = d->GetJackpotSign()) sign->Refresh();
    }
}

CaribbeanStudJackpotDisplay::~CaribbeanStudJackpotDisplay() {
    delete m_poFrame;
    m_poFrame = nullptr;
    for (zelView*& v : m_apSeparators) {
        delete v;
        v = nullptr;
    }
    for (zelView*& v : m_apDigits) {
        delete v;
        v = nullptr;
    }
    delete m_poMini;
    m_poMini = nullptr;
}

void CaribbeanStudJackpotDisplay::Init() {
    zelPlane* main = MainPlane();
    // The figures light up over the sign's dark face.
    auto make = [main](zelView* v, int32_t picture, int32_t x, int32_t y, int32_t priority) {
        if (main) v->SetPlane(main);
        v->InitView(picture, x, y, priority, -1);
        v->Hide();
    };
    m_poFrame = new zelView;
    make(m_poFrame, PIC_CS_SIGN_FRAME, kCaribbeanSignFrame.x, kCaribbeanSignFrame.y, kSignPriority);
    for (int i = 0; i < 3; ++i) {
        m_apSeparators[i] = new zelView;
        make(m_apSeparators[i], PIC_CS_SIGN_SEPARATORS, kCaribbeanSeparatorX[i], CS_SEPARATOR_Y,
             kFiguresPriority);
    }
    for (int i = 0; i < 12; ++i) {
        m_apDigits[i] = new zelView;
        make(m_apDigits[i], PIC_CS_SIGN_DIGITS, kCaribbeanDigitX[i], CS_DIGIT_Y, kFiguresPriority);
    }
    m_poMini = new CaribbeanStudJackpotMiniDigits;
    if (main) m_poMini->SetPlane(main);
    m_poMini->InitView(PIC_CS_SIGN_MINI_DIGITS, kCaribbeanMiniDigits.x, kCaribbeanMiniDigits.y,
                       kFiguresPriority, -1);
    // This cycle drives the sign: each time it reaches cel 0, OnCelChanged calls the sign's
    // Refresh. Without it the amount would stay as it was at the last outside call.
    m_poMini->SetCycle(new zelCycleForward);
    m_poMini->Show();
}

// Redraws the amount and picks some of the pictures and cels at random, which makes the sign
// flicker. The frame gets a new cel on about half of the calls, the separators likewise, and each
// digit shown gets a new picture every time.
void CaribbeanStudJackpotDisplay::Refresh() {
    const std::string amount = std::to_string(GetJackpotAmount());
    if (RandomNumber(4) < 2) m_poFrame->SetCel(RandomNumber(3));
    m_poFrame->Show();
    if (RandomNumber(2) != 0)
        for (zelView* v : m_apSeparators)
            v->SetCel(RandomNumber(3));
    m_apSeparators[0]->Show();
    // Separators appear by the number of digits: 1234567 has seven, so the first two show and the
    // third, which needs ten, is hidden.
    if (amount.size() > 6)
        m_apSeparators[1]->Show();
    else
        m_apSeparators[1]->Hide();
    if (amount.size() > 9)
        m_apSeparators[2]->Show();
    else
        m_apSeparators[2]->Hide();
    // Digit views count from the right, so view 0 holds the units. For 1234567 view 0 shows 7 and
    // view 6 shows 1. Digits beyond the twelfth have no view and are left out.
    for (size_t i = 0; i < amount.size() && i < 12; ++i) {
        zelView* digit = m_apDigits[i];
        digit->SetView(PIC_CS_SIGN_DIGITS + RandomNumber(3));
        digit->SetCel(amount[amount.size() - 1 - i] - '0');
        digit->Show();
    }
}

// ---------------------------------------------------------------- the dialog

void CaribbeanStudActionDialog::Init() {
    const TablePokerActionButton buttons[2] = {
        {PIC_BUTTON, 10, 38, STR_CS_FOLD, 'f', 0, CMD_CS_FOLD},
        {PIC_BUTTON, 10, 73, STR_CS_RAISE, 'c', 'r', CMD_CS_RAISE},
    };
    Build(PIC_SMALL_TITLED_DIALOG, buttons, PIC_BLACKJACK_ADVICE);
}

void CaribbeanStudActionDialog::OnButton(int32_t id) {
    // The fold is the first button in Init's table, so id 0 passes true for folding. Reordering
    // that table means changing this test as well.
    if (CaribbeanStudState* s = g_poCaribbeanStudState) s->Decide(s->nCurrentSeat, id == 0);
}

// ---------------------------------------------------------------- the table

template class TablePokerTableDisplay<CaribbeanStudState>;

CaribbeanStudDisplay::~CaribbeanStudDisplay() {
    CloseActionDialog();
    for (auto*& s : m_apSeats) {
        delete s;
        s = nullptr;
    }
    for (auto*& a : m_apBetAreas) {
        delete a;
        a = nullptr;
    }
    for (auto*& l : m_apLabels) {
        delete l;
        l = nullptr;
    }
    // The coins go before the buttons, since each coin keeps a plain pointer to its seat's button
    // and doesn't own it.
    for (auto*& c : m_apJackpotCoins) {
        delete c;
        c = nullptr;
    }
    for (auto*& b : m_apJackpotButtons) {
        delete b;
        b = nullptr;
    }
    delete m_poJackpotSign;
    m_poJackpotSign = nullptr;
    delete m_poDealer;
    m_poDealer = nullptr;
}

void CaribbeanStudDisplay::Init() {
    zelPlane* main = MainPlane();
    InitTable(STR_CS_NAME, PIC_CS_TABLE);
    for (int s = 0; s < 5; ++s) {
        m_apSeats[s] = new CaribbeanStudPlayerDisplay;
        m_apSeats[s]->Init(s);
        m_apLabels[s] = NewHandLabel(main);
    }
    // Each player has two neighbouring spots, 2 x seat and 2 x seat + 1. Refresh relies on this
    // order when it passes a seat's pair as an array.
    for (int i = 0; i < 8; ++i) {
        m_apBetAreas[i] = new CaribbeanStudBetArea(i);
        m_apBetAreas[i]->InitSpot(main, PIC_CS_SPOT_REGIONS, m_poState ? m_poState->GetBet(i) : nullptr);
    }
    for (int seat = 0; seat < 4; ++seat) {
        zelButton* b = new zelButton;
        if (main) b->SetPlane(main);
        b->InitView(JackpotButtonPicture(seat), kCaribbeanJackpotButtons[seat].x,
                    kCaribbeanJackpotButtons[seat].y, 1, seat);
        b->LockLook();
        b->SetCycleSpeed(kJackpotButtonCycleTicks);
        b->SetAcceptsRightClicks(true);
        // The buttons start out disabled and take clicks only after EnableJackpotButton has been
        // called for the seat.
        b->Disable();
        b->Show();
        m_apJackpotButtons[seat] = b;
        auto* coin = new CaribbeanStudJackpotCoinBet(b);
        if (main) coin->SetPlane(main);
        coin->InitView(PIC_CS_JACKPOT_COIN, kCaribbeanJackpotCoins[seat].x, kCaribbeanJackpotCoins[seat].y, 2,
                       seat);
        coin->Hide();
        m_apJackpotCoins[seat] = coin;
    }
    m_poJackpotSign = new CaribbeanStudJackpotDisplay;
    m_poJackpotSign->Init();
    // Init leaves the frame, separators and figures hidden, so this first Refresh is what makes
    // the sign appear.
    m_poJackpotSign->Refresh();
    m_poDealer = NewDealer<CaribbeanStudDealerDisplay>(main);
    m_oArms.Init(main);
}

int32_t CaribbeanStudDisplay::GetCardPicture(int seat) {
    static const int32_t kPictures[5] = {PIC_TP_CARDS + 1, PIC_TP_CARDS + 2, PIC_TP_CARDS + 0,
                                         PIC_TP_CARDS + 3, PIC_TP_CARDS + 4};
    // Seats 2, 0, 1, 3 and the dealer use pictures 0 to 4 of the run. A seat outside the table
    // gets the first picture instead of reading past the array.
    return seat >= 0 && seat < 5 ? kPictures[seat] : PIC_TP_CARDS;
}

int32_t CaribbeanStudDisplay::GetCardCel(int seat, int slot) const {
    if (!m_poState) return TP_CARD_BACK_CEL;
    // The dealer's last card shows from the moment it is dealt.
    const bool up = m_poState->bHandFaceUp[seat] || (seat == DEALER_SEAT && slot == 4);
    // A hand turned up shows lowest first; the table's own order stays.
    if (up && m_poState->bHandFaceUp[seat] && m_poState->CountCards(seat) == 5) {
        // Only a copy is sorted, and only when all five cards are there to fill it. Cards dealt 9
        // K 4 9 2 show as 2 4 9 9 K. For the dealer this means that slot 4 shows his highest card
        // once the hand is turned up, not necessarily the card that lay open before.
        CardValue sorted[5];
        std::copy(m_poState->GetHand(seat), m_poState->GetHand(seat) + 5, sorted);
        SortCardsByRank(sorted, 5);
        return TablePokerCardCel(sorted[slot], true);
    }
    return TablePokerCardCel(m_poState->GetCard(seat, slot), up);
}

void CaribbeanStudDisplay::DrawCard(int seat, int slot) {
    CaribbeanStudPlayerDisplay* s = GetSeat(seat);
    zelView* view = s ? s->GetCardView(slot) : nullptr;
    if (!view || !m_poState) return;
    view->SetView(GetCardPicture(seat));
    view->SetCel(GetCardCel(seat, slot));
    view->MoveTo(kCaribbeanCards[seat].x + CS_CARD_STEP * slot, kCaribbeanCards[seat].y);
    // Later slots get higher priorities, 5 to 9, so each card lies over the one to its left.
    view->SetPriority(slot + 5);
    view->Show();
}

void CaribbeanStudDisplay::RefreshLabel(int seat) {
    zelText* label = m_apLabels[seat];
    if (!label || !m_poState) return;
    const int32_t centre = kCaribbeanCards[seat].x + CS_ROW_WIDTH / 2;
    const int32_t y = kCaribbeanCards[seat].y;
    // The hand's name would give away hidden cards, so a hand that is still face down gets no
    // label, except the fold text for a player who has folded.
    if (!m_poState->bHandFaceUp[seat]) {
        if (seat < 4 && m_poState->nAnteResult[seat] == CARIBBEAN_ANTE_RESULT_FOLDED)
            PlaceHandLabel(label, GetString(STR_CS_FOLD), centre, y - kLabelHeight + 2, kLabelWidth);
        else
            label->Hide();
        return;
    }
    char name[128];
    GetPokerHandName(m_poState->GetHandCategory(seat), name);
    std::string text = name;
    if (seat == DEALER_SEAT) {
        text += GetString(m_poState->DealerQualifies() ? STR_CS_QUALIFIES : STR_CS_DOES_NOT_QUALIFY);
        // Under his cards, clear of the dealer behind them.
        PlaceHandLabel(label, text.c_str(), centre, y + TP_CARD_HEIGHT + 2, kLabelWidth);
    } else {
        PlaceHandLabel(label, text.c_str(), centre, y - kLabelHeight + 2, kLabelWidth);
    }
}

void CaribbeanStudDisplay::Refresh() {
    if (!m_poState) return;
    for (int s = 0; s < 5; ++s) {
        if (m_apSeats[s]) m_apSeats[s]->Refresh();
        // Only players have stakes; seat 2, for example, passes spots 4 and 5.
        if (s < 4) ShowTournamentStakes(s, m_poState->GetPlayer(s), &m_apBetAreas[2 * s], 2);
        RefreshLabel(s);
    }
    ShowTournamentStatus();
}

void CaribbeanStudDisplay::ShowBetStack(int seat, int betIndex) {
    if (seat < 0 || seat > 3) return;
    if (CaribbeanStudBetArea* area = GetBetArea(betIndex)) area->ShowStack(seat, 0);
}

void CaribbeanStudDisplay::OpenActionDialog() {
    Refresh();
    // The dialog is built on first use and kept until CloseActionDialog lets it go, so the next
    // opening after a close builds a new one.
    if (!m_poActionDialog) {
        m_poActionDialog = new CaribbeanStudActionDialog;
        m_poActionDialog->Init();
        // Over the table's name, clear of the player's cards and name plate.
        m_poActionDialog->Center(5, 160);
    }
    m_poActionDialog->Open();
    EnableActions(true);
}

void CaribbeanStudDisplay::CloseActionDialog() {
    // The actions are switched off even when no dialog is open, so calling this twice does no
    // harm, and the destructor can call it in any state.
    EnableActions(false);
    if (!m_poActionDialog) return;
    CaribbeanStudActionDialog* dialog = m_poActionDialog;
    // The member is cleared before Dispose, so a call that comes back here while the dialog is
    // closing finds none and doesn't dispose of it again.
    m_poActionDialog = nullptr;
    dialog->Dispose();
}

void CaribbeanStudDisplay::EndRound() {
    if (g_poCaribbeanStudGame) g_poCaribbeanStudGame->EndRound();
}

// ---------------------------------------------------------------- the jackpot buttons

void CaribbeanStudDisplay::EnableJackpotButton(int seat) {
    if (zelButton* b = GetJackpotButton(seat)) b->Enable();
}

void CaribbeanStudDisplay::DisableJackpotButton(int seat) {
    if (zelButton* b = GetJackpotButton(seat)) b->Disable();
}

void CaribbeanStudDisplay::ShowJackpotCoin(int seat) {
    zelProp* coin = GetJackpotCoin(seat);
    if (!coin) return;
    // Starting from cel 0 replays the whole toss, even if the coin still stands at its landed cel
    // from an earlier bet.
    coin->SetCel(0);
    coin->Show();
    coin->SetCycle(new zelCycleForwardTo(kCoinLanded, nullptr));
    if (g_poProductShell) g_poProductShell->PlaySound(SND_CS_COIN_TOSS, nullptr, nullptr, -1, -1);
}

void CaribbeanStudDisplay::HideJackpotCoin(int seat) {
    zelProp* coin = GetJackpotCoin(seat);
    if (!coin) return;
    // The cycle is removed first. A toss still running behind the hidden coin would reach the
    // landed cel and set the button back to 1 after it was cleared here.
    coin->SetCycle(nullptr);
    coin->Hide();
    if (zelButton* b = GetJackpotButton(seat)) b->SetCel(0);
}

// Takes all the coins off the table but leaves the buttons' cels alone, so the bets placed can
// still be seen. The answer tells the deal script whether anything was visible, so its sound plays
// once for all the coins and not at all when there were none.
bool CaribbeanStudDisplay::HideJackpotCoins() {
    bool any = false;
    for (zelProp* coin : m_apJackpotCoins)
        if (coin && coin->IsVisible()) {
            any = true;
            coin->SetCycle(nullptr);
            coin->Hide();
        }
    return any;
}

// ---------------------------------------------------------------- the deal

int CaribbeanStudDisplay::GetNextHandToDeal() {
    // The deal is over once the dealer holds five cards. The -1 for this, also given without a
    // state, is what the deal script tests to stop.
    return m_poState && m_poState->CountCards(DEALER_SEAT) < 5 ? m_poState->GetNextSeatToDeal() : -1;
}

bool CaribbeanStudDisplay::OpensWith(int) {
    return m_poState && m_poState->NoCardsDealt();
}

int32_t CaribbeanStudDisplay::GetDealToPicture(int hand) {
    // Seats 2, 0, 1, 3 in the run of four, the dealer's apart.
    static const int32_t kPictures[5] = {PIC_CS_DEAL_TO + 1, PIC_CS_DEAL_TO + 2, PIC_CS_DEAL_TO + 0,
                                         PIC_CS_DEAL_TO + 3, PIC_CS_DEAL_TO_DEALER};
    // The -1 means there is no carry for this hand; the carry script tests for it before it
    // touches the arm and again before it deals.
    return hand >= 0 && hand < 5 ? kPictures[hand] : -1;
}

// The delay setting is read once here, so changing it during a deal has no effect until the next
// one.
CaribbeanStudDealScript::CaribbeanStudDealScript(CaribbeanStudDisplay* display)
    : m_poDisplay(display), m_bFast(g_poProductShell && g_poProductShell->GetDelayValue(4) < 2) {}

// Asked again at each step, so a player who skips the animation halfway gets the remaining cards
// dealt the quick way.
bool CaribbeanStudDealScript::IsAnimating() const {
    return g_poProductShell && g_poProductShell->IsAnimationOn() &&
           !(g_poApplication && g_poApplication->m_bNoDisc) && !m_bFast && !m_poDisplay->GetSkipAnimation();
}

// State 0 picks the first hand and clears the coins, state 1 deals one card, and state 2 picks the
// next hand and returns to state 1. When no hand is left, state 3 sends the arms back and state 4
// finishes the deal.
void CaribbeanStudDealScript::ChangeState() {
    CaribbeanStudDisplay* d = m_poDisplay;
    switch (GetState()) {
    case 0:
        m_iTarget = d->GetNextHandToDeal();
        if (d->HideJackpotCoins() && g_poProductShell)
            g_poProductShell->PlaySound(SND_CS_COIN_GONE, nullptr, nullptr, -1, -1);
        SetNextState(1);
        if (IsAnimating() && m_iTarget != -1)
            StartDealAnimation(d, this);
        else
            SetTicks(0);
        break;
    case 1:
        if (m_iTarget != -1 && IsAnimating()) {
            // The carry script deals the card itself, so this script must resume at state 2.
            // Resuming at state 1 would deal the same hand a second card.
            SetNextState(2);
            SetScript(new CaribbeanStudDealToScript(d, m_iTarget, this));
            break;
        }
        // Without animation the card is dealt on the spot, and control falls through to choose the
        // next hand in the same step.
        if (m_iTarget != -1) {
            d->DealCard(m_iTarget);
            d->Refresh();
        }
        [[fallthrough]];
    case 2:
        m_iTarget = d->GetNextHandToDeal();
        if (m_iTarget == -1) {
            Wait(3, 0);
            break;
        }
        // The carry has already taken its time, so one tick is enough after it; cards dealt
        // without it are spaced by the longer wait.
        Wait(1, IsAnimating() ? 1 : kInstantCardTicks);
        break;
    case 3:
        SetNextState(4);
        ReturnArmsToRest(d, this);
        break;
    case 4:
        FinishDeal(d, this);
        break;
    default:
        ZEL_FAIL("unknown deal state");
        break;
    }
}

CaribbeanStudDealToScript::CaribbeanStudDealToScript(CaribbeanStudDisplay* display, int hand,
                                                     zelScript* caller)
    : m_poDisplay(display), m_poCaller(caller), m_iHand(hand) {
    const int32_t picture = CaribbeanStudDisplay::GetDealToPicture(hand);
    if (picture == -1) {
        ZEL_FAIL("no carry for the hand");
        return;
    }
    if (zelProp* arm = display->GetArmA()) {
        // Any cycle left on the arm is stopped, because ChangeState sets the frames itself and has
        // to know which one is showing.
        arm->SetCycle(nullptr);
        arm->SetView(picture);
        arm->SetCel(0);
        arm->Show();
    }
}

void CaribbeanStudDealToScript::ChangeState() {
    zelProp* arm = m_poDisplay->GetArmA();
    const int16_t dealFrame = m_iHand >= 0 && m_iHand < 5 ? kCaribbeanDealFrame[m_iHand] : 0;
    switch (GetState()) {
    case 0:
        m_iFrame = 0;
        // Without an arm the last frame is 0, so state 1 runs once and state 2 follows; the card
        // is still dealt.
        m_iLast = int16_t(arm ? arm->GetLastCel() : 0);
        Wait(1, kCarryFrameTicks);
        break;
    case 1:
        ++m_iFrame;
        if (arm && m_iFrame <= m_iLast) arm->SetCel(m_iFrame);
        // The sound comes one frame before the card. With a deal frame of 5 and a last frame of 8,
        // it plays at frame 4, the card appears at 5, and the arm moves on to 8 before state 2.
        if (m_iFrame == dealFrame - 1 && g_poProductShell)
            g_poProductShell->PlaySound(SND_TABLE_CARD_1 + RandomNumber(3), nullptr, nullptr, -1, -1);
        if (m_iFrame == dealFrame) Deal();
        Wait(m_iFrame < m_iLast ? 1 : 2, kCarryFrameTicks);
        break;
    case 2:
        // A picture that ends before the card's frame still deals the card.
        Deal();
        // The caller is set to run again at once, and then this script is detached from it.
        // Detaching may end this object's life, so it comes last and no member is used afterwards.
        if (m_poCaller) {
            m_poCaller->SetTicks(0);
            m_poCaller->SetScript(nullptr);
        }
        break;
    default:
        ZEL_FAIL("unknown deal state");
        break;
    }
}

void CaribbeanStudDealToScript::Deal() {
    // States 1 and 2 both call this, and the flag makes sure that one carry deals one card. It is
    // set before DealCard, so a nested call can't deal another.
    if (m_bDealt || CaribbeanStudDisplay::GetDealToPicture(m_iHand) == -1) return;
    m_bDealt = true;
    m_poDisplay->DealCard(m_iHand);
    m_poDisplay->Refresh();
}
