/*
 * Draws the video blackjack screen and turns its touch buttons into calls on the game state. Init
 * builds the views, props and buttons once, mostly hidden or dead, and later methods move, show,
 * hide or enable them. Shown totals, credits and bets are read from the state, so the state must
 * change before a redraw is asked for. Rounds advance through a script hung under the room's own
 * script; while one hangs there, help can't open. The insurance panel takes the place of the
 * credit and bet meters, which stay undrawn until it is hidden.
 */
#include "games/videoblackjack/VideoBlackjackDisplay.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "data/DataIds.h"
#include "games/videoblackjack/VideoBlackjackLayout.h"
#include "games/videoblackjack/VideoBlackjackRoom.h"
#include "games/videoblackjack/VideoBlackjackRoomInterface.h"
#include "shell/MessageTable.h"
#include "zellib/platform/Assert.h"
#include "zellib/zelPlane.h"
#include "zellib/zelShell.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace vblayout;

// Touch buttons reach the display through this pointer; while it is null their clicks are dropped.
VideoBlackjackDisplay* g_poVideoBlackjackDisplay = nullptr;

namespace {

// Ten digits long, which is as many as a meter has views for.
constexpr int32_t kMaxMeterValue = 1000000000;
constexpr int32_t kDigitPriority = 5;
constexpr int32_t kMeterPriority = 1;

// The touch buttons' pictures by id.
constexpr int32_t kTouchPictures[VBT_COUNT] = {
    PIC_VB_TOUCH_YES,   PIC_VB_TOUCH_NO,   PIC_VB_TOUCH_HELP, PIC_VB_TOUCH_SPLIT, PIC_VB_TOUCH_DOUBLE,
    PIC_VB_TOUCH_STAND, PIC_VB_TOUCH_DEAL, PIC_VB_TOUCH_HIT,  PIC_VB_TOUCH_BACK,
};
// Indexed by machine button id, the same id each button is added under in Init.
constexpr int32_t kMachinePictures[VBM_COUNT] = {PIC_VB_BET_ONE, PIC_VB_BET_MAX, PIC_VB_CASH_OUT_BUTTON,
                                                 PIC_VB_SLOT_AREA};
// One entry fewer than the pictures: the slot area has no menu command, hence the id < 3 test in
// EnableMachineButton.
constexpr int32_t kMachineCommands[3] = {VB_CMD_BET_ONE, VB_CMD_BET_MAX, VB_CMD_CASH_OUT};
// The result signs by result code (0 none).
constexpr int32_t kSignPictures[7] = {0,
                                      PIC_VB_SIGN_BLACKJACK,
                                      PIC_VB_SIGN_WIN,
                                      PIC_VB_SIGN_LOSE,
                                      PIC_VB_SIGN_PUSH,
                                      PIC_VB_SIGN_BUST,
                                      PIC_VB_SIGN_BONUS};

// Puts a new view on the main plane, if there is one, before initialising it, and hands the same
// pointer back. The caller keeps it and deletes it.
template <class T> T* MakeView(T* v, int32_t picture, int32_t x, int32_t y, int32_t priority) {
    if (zelPlane* main = MainPlane()) v->SetPlane(main);
    v->InitView(picture, x, y, priority, -1);
    return v;
}

// The digit cels run 1 to 9 and then 0: digit 7 is cel 6, digit 0 is cel 9. GetShownText undoes
// this mapping, so the two must change together.
int32_t DigitCel(int digit) {
    return digit == 0 ? 9 : digit - 1;
}

// Stops the animation on whatever cel it has reached; callers that want the first picture back
// also set cel 0.
void StopCycle(zelProp* prop) {
    if (prop) prop->SetCycle(nullptr);
}

} // namespace

// Thirteen cels a suit, ace first, then 52 for rank 15 and 53 for a card face down. Suit 4 comes
// first and suits 1 to 3 follow: the ten of suit 3 is 3 * 13 + 10 - 1 = 48, the ace of suit 2 is
// 26. A suit outside 1 to 4 is drawn as suit 4.
int32_t GetVideoBlackjackCardCel(CardValue card, bool faceUp) {
    if (!faceUp) return 53;
    const int rank = GetRank(card);
    if (rank == 15) return 52;
    static const int32_t kSuitIndex[5] = {0, 1, 2, 3, 0};
    const int suit = GetSuit(card);
    const int32_t index = suit >= 1 && suit <= 4 ? kSuitIndex[suit] : 0;
    return index * 13 + (rank == RANK_ACE ? 1 : rank) - 1;
}

// Two pictures per hand, upright and then doubled: hand 2 doubled is the base plus 5. An unknown
// hand gets hand 0's cards. PlaceSign compares against this value to recognise a doubled card, so
// the pictures must stay distinct.
int32_t GetVideoBlackjackCardPicture(int hand, bool doubled) {
    if (hand < 0 || hand > 2) hand = 0;
    return PIC_VB_CARDS + 2 * hand + (doubled ? 1 : 0);
}

// Denominations 4, 6 and 8 have cels of their own; the rest, including the 3 that Init assumes
// without a state, share cel 0.
int32_t GetVideoBlackjackCoinCel(int denomination) {
    switch (denomination) {
    case 4:
        return 1;
    case 6:
        return 2;
    case 8:
        return 3;
    default:
        return 0;
    }
}

// ---------------------------------------------------------------- totals and meters

VideoBlackjackTotal::~VideoBlackjackTotal() {
    delete m_poTens;
    delete m_poUnits;
}

// Both digits start at the origin and hidden; MoveTo gives them their place and Draw makes them
// visible.
void VideoBlackjackTotal::Create() {
    m_poTens = MakeView(new zelView, PIC_VB_DIGITS, 0, 0, kDigitPriority);
    m_poUnits = MakeView(new zelView, PIC_VB_DIGITS, 0, 0, kDigitPriority);
    Hide();
}

// Testing the tens alone is enough, since Create makes both views together.
void VideoBlackjackTotal::MoveTo(int32_t tensX, int32_t unitsX, int32_t y) {
    if (!m_poTens) return;
    m_poTens->MoveTo(tensX, y);
    m_poUnits->MoveTo(unitsX, y);
}

// Shows the last two decimal digits and drops a leading zero: 21 gives tens cel 1 and units cel 0,
// while 7 hides the tens and shows units cel 6. The value is remembered even before Create has
// run.
void VideoBlackjackTotal::Draw(int32_t value) {
    m_iValue = value;
    if (!m_poTens) return;
    if (value < 10) {
        m_poTens->Hide();
    } else {
        m_poTens->SetCel(DigitCel(value / 10 % 10));
        m_poTens->Show();
    }
    m_poUnits->SetCel(DigitCel(value % 10));
    m_poUnits->Show();
}

void VideoBlackjackTotal::Hide() {
    if (m_poTens) m_poTens->Hide();
    if (m_poUnits) m_poUnits->Hide();
}

VideoBlackjackMeter::~VideoBlackjackMeter() {
    delete m_poLabel;
    for (zelView* d : m_apDigits)
        delete d;
}

// The x given is the place of the last digit, not the left edge. The ten digit views all start
// there, and Draw spreads them out to the left.
void VideoBlackjackMeter::Create(int32_t label, int32_t x, int32_t y) {
    m_iX = x;
    m_iY = y;
    m_poLabel = MakeView(new zelView, label, 0, 0, kMeterPriority);
    for (zelView*& d : m_apDigits) {
        d = MakeView(new zelView, PIC_VB_DIGITS, x, y, kMeterPriority);
        d->Hide();
    }
}

void VideoBlackjackMeter::Draw(int32_t value) {
    // Capping keeps the number within the ten digit views; a larger one would lose its leading
    // digits.
    if (value > kMaxMeterValue) {
        ZEL_ASSERT_EXPR("value<=MAX_CASINO_BET");
        value = kMaxMeterValue;
    }
    m_iValue = value;
    char text[16];
    snprintf(text, sizeof text, "%d", int(value));
    const int n = int(strlen(text));
    // Right to left from the last digit: the number ends at x.
    int32_t x = m_iX;
    // Counts views from the right, so view 0 is the last digit. For 250, view 0 shows 0 at x, view
    // 1 shows 5 one digit width to the left and view 2 shows 2 beyond it.
    int used = 0;
    for (int i = n - 1; i >= 0 && used < 10; --i, ++used) {
        zelView* d = m_apDigits[used];
        d->SetCel(text[i] >= '0' && text[i] <= '9' ? DigitCel(text[i] - '0') : 9);
        d->MoveTo(x, m_iY);
        d->Show();
        x -= kDigitW;
    }
    // Views left over from a longer number must go, or 1000 followed by 50 would still show its
    // old leading digits.
    for (int i = used; i < 10; ++i)
        m_apDigits[i]->Hide();
    if (m_poLabel) m_poLabel->Show();
}

void VideoBlackjackMeter::Hide() {
    if (m_poLabel) m_poLabel->Hide();
    for (zelView* d : m_apDigits)
        if (d) d->Hide();
}

// Reads the number back from the visible views rather than from the stored value. View 0 is the
// last digit, so each further one goes in at the front; cel 9 gives (9 + 1) % 10 = 0. A hidden
// meter yields an empty string.
std::string VideoBlackjackMeter::GetShownText() const {
    std::string s;
    for (zelView* d : m_apDigits)
        if (d && d->IsVisible()) s.insert(s.begin(), char('0' + (d->GetCel() + 1) % 10));
    return s;
}

// ---------------------------------------------------------------- cards and buttons

VideoBlackjackCardDisplay::VideoBlackjackCardDisplay() : CardDisplay(nullptr, nullptr) {
    m_bDraggable = false;
}

// Button ids are offset by a base to keep them apart from the machine buttons; taking it off gives
// the touch id that OnTouch switches on.
void VideoBlackjackTouchButton::OnClick() {
    if (g_poVideoBlackjackDisplay) g_poVideoBlackjackDisplay->OnTouch(GetId() - VB_TOUCH_BUTTON_BASE);
}

// The sound starts on construction, so create this cycler only when the animation is to run at
// once.
VideoBlackjackCycleCashOut::VideoBlackjackCycleCashOut() {
    if (g_poProductShell) g_poProductShell->PlaySound(SND_CASH_OUT, nullptr, nullptr, -1, -1);
}

// Ignores the caller's flag and hands the base false. It also rewinds and shows the prop, which is
// why PlayCashOut need not show it itself.
void VideoBlackjackCycleCashOut::Init(zelProp* client, bool) {
    zelCycle::Init(client, false);
    if (client) {
        client->SetCel(0);
        client->Show();
    }
}

void VideoBlackjackCycleCashOut::CycleDone() {
    // Held in a local because the base call below gives up this cycler; members must not be read
    // after it.
    zelProp* client = m_pClient;
    if (client) client->SetCel(0);
    // Once only: the prop lets this cycler go and hides.
    zelCycle::CycleDone();
    if (client) client->Hide();
}

// ---------------------------------------------------------------- the round's scripts

VideoBlackjackRoundScript::VideoBlackjackRoundScript(VideoBlackjackState& state, VideoBlackjackScript script,
                                                     int32_t delay)
    : m_oState(state), m_eKind(script), m_iDelay(delay) {}

// Runs one step of the round through the state, which returns the next step and a delay. The delay
// is counted in units of m_iDelay: a delay of 2 with a unit of 15 waits 30. A negative next step
// ends the script.
void VideoBlackjackRoundScript::ChangeState() {
    // Tells after the call whether this script still exists; without it the lines below could
    // touch a destroyed object.
    zelScriptRef self(this);
    int delay = 0;
    const int next = m_oState.RunScriptState(m_eKind, GetState(), &delay);
    // The step may have started the next script in this one's place.
    if (!self) return;
    if (next >= 0) {
        Wait(next, delay * m_iDelay);
        return;
    }
    // Clears the room's slot only while it still holds this script, so that a successor is not
    // thrown out. It has to come last, since it may end this object.
    if (zelScript* room = g_poVideoBlackjackRoom ? g_poVideoBlackjackRoom->GetScript() : nullptr)
        if (room->GetScript() == this) room->SetScript(nullptr);
}

// ---------------------------------------------------------------- the screen

VideoBlackjackDisplay::VideoBlackjackDisplay(VideoBlackjackRoom* room) : m_poRoom(room) {}

// Frees the views and props made in Init. The buttons are not deleted here: they were added
// through the main plane and are looked up there by id.
VideoBlackjackDisplay::~VideoBlackjackDisplay() {
    for (zelView* p : m_apPanels)
        delete p;
    for (zelProp* s : m_apSigns)
        delete s;
    for (auto& hand : m_apCards)
        for (VideoBlackjackCardDisplay* c : hand)
            delete c;
    delete m_poCoinSign;
    delete m_poActiveHand;
    delete m_poPayGlass;
    delete m_poHelp;
    delete m_poRoundOver;
    delete m_poPrompt;
    delete m_poCreditsAnim;
    delete m_poCashOutAnim;
}

// Meant to run once per display, as each call allocates the whole screen anew. A null state is
// accepted: it gives variant 0 and the default coin, and the meters stay at 0.
void VideoBlackjackDisplay::Init(VideoBlackjackState* state) {
    m_poState = state;
    const int variant = state ? state->GetVariant() : 0;
    if (g_poShell) g_poShell->SetWindowTitle(GetString(STR_TITLE_VIDEO_BLACKJACK));
    if (m_poRoom) {
        m_poRoom->SetPicture(PIC_VB_ROOM);
        m_poRoom->SetCursor(PIC_VB_CURSOR);
    }
    m_poCreditsAnim = MakeView(new zelProp, PIC_VB_CREDITS_ADDED, 0, 0, 3);
    m_poCreditsAnim->Hide();
    m_poCashOutAnim = MakeView(new zelProp, PIC_VB_CASH_OUT, 0, 0, 100);
    m_poCashOutAnim->SetCycleSpeed(0);
    m_poCashOutAnim->Hide();
    for (int hand = 0; hand < 3; ++hand) {
        m_aTotals[hand].Create();
        m_aTotals[hand].MoveTo(kTotals[hand][0].x, kTotals[hand][1].x, kTotals[hand][0].y);
    }
    m_oBet.Create(PIC_VB_BET_LABEL, kBetMeter.x, kBetMeter.y);
    m_oCredits.Create(PIC_VB_CREDITS_LABEL, kCreditsMeter.x, kCreditsMeter.y);
    m_oBet.Draw(0);
    m_oCredits.Draw(0);
    m_poCoinSign = MakeView(new zelView, PIC_VB_COIN_SIGN, 0, 0, 600);
    m_poCoinSign->SetCel(GetVideoBlackjackCoinCel(state ? state->GetCoinDenomination() : 3));
    m_poCoinSign->Show();
    m_poActiveHand = MakeView(new zelView, PIC_VB_ACTIVE_HAND, 0, 0, 1);
    m_poActiveHand->Hide();
    // Variant 1 has its own pay glass and help page; every other variant shares the plain pair.
    m_poPayGlass = MakeView(new zelProp, variant == 1 ? PIC_VB_BONUS_GLASS : PIC_VB_GLASS, 0, 0, 500);
    m_poPayGlass->Show();
    m_poHelp = MakeView(new zelView, variant == 1 ? PIC_VB_BONUS_HELP : PIC_VB_HELP, 0, 0, 500);
    m_poHelp->Hide();
    m_poRoundOver = MakeView(new zelProp, PIC_VB_ROUND_OVER, 0, 0, 5);
    m_poRoundOver->Hide();
    m_poPrompt = MakeView(new zelProp, PIC_VB_PROMPT, 0, 0, 500);
    m_poPrompt->Hide();
    for (int hand = 0; hand < 3; ++hand)
        for (int slot = 0; slot < VB_MAX_CARDS_PER_HAND; ++slot) {
            auto* c = new VideoBlackjackCardDisplay;
            c->picture = GetVideoBlackjackCardPicture(hand, false);
            c->InitView(c->picture, 0, 0, 10, -1);
            c->Hide();
            m_apCards[hand][slot] = c;
        }
    for (zelProp*& s : m_apSigns) {
        s = MakeView(new zelProp, PIC_VB_SIGN_WIN, 0, 0, 400);
        s->Hide();
    }
    if (zelPlane* main = MainPlane()) {
        for (int id = 0; id < VBM_COUNT; ++id) {
            zelButton* b = main->AddButton(nullptr, id, kMachinePictures[id], 0, 0, 2, "", FONT_BUTTON,
                                           FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0);
            if (!b) continue;
            // The slot area stays live but is drawn with alpha 0, a clickable region without a
            // picture of its own. The other machine buttons start dead until the update at the end
            // of Init.
            if (id == VBM_ADD_CREDITS)
                b->SetAlpha(0);
            else
                b->Disable();
        }
        for (int id = 0; id < VBT_COUNT; ++id) {
            zelButton* b = main->AddButton(new VideoBlackjackTouchButton, VB_TOUCH_BUTTON_BASE + id,
                                           kTouchPictures[id], kTouchX[id], kTouchY, 1, "", FONT_BUTTON,
                                           FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0);
            if (!b) continue;
            b->SetAcceptsRightClicks(true);
            EnableTouchButton(id, false);
        }
    }
    // The order matters: index 2, the insurance panel, is what ShowCredits and ShowBet test before
    // they draw.
    const int32_t panels[3] = {PIC_VB_PANEL_DEALER, PIC_VB_PANEL_PLAYER, PIC_VB_INSURANCE};
    for (int i = 0; i < 3; ++i) {
        m_apPanels[i] = MakeView(new zelView, panels[i], 0, 0, 1);
        m_apPanels[i]->Hide();
    }
    // Has to follow the creation of the buttons and meters it sets. It may also open the
    // out-of-money dialog.
    UpdateMachineButtons();
}

// Looks the button up by id each time instead of keeping a pointer. It returns null for a bad id
// or without a main plane, and callers must allow for that.
zelButton* VideoBlackjackDisplay::TouchButton(int id) const {
    zelPlane* main = MainPlane();
    return main && id >= 0 && id < VBT_COUNT ? main->FindButton(VB_TOUCH_BUTTON_BASE + id) : nullptr;
}

zelButton* VideoBlackjackDisplay::MachineButton(int id) const {
    zelPlane* main = MainPlane();
    return main && id >= 0 && id < VBM_COUNT ? main->FindButton(id) : nullptr;
}

// The bounds check for the card array; an out-of-range hand or slot gives null, which makes
// ShowCard and HideCard do nothing.
VideoBlackjackCardDisplay* VideoBlackjackDisplay::Card(int hand, int slot) const {
    if (hand < 0 || hand > 2 || slot < 0 || slot >= VB_MAX_CARDS_PER_HAND) return nullptr;
    return m_apCards[hand][slot];
}

// A round's script is the child of the room's script: StartScript puts it there and ChangeState
// takes it away after the last step.
bool VideoBlackjackDisplay::IsScriptRunning() const {
    zelScript* room = m_poRoom ? m_poRoom->GetScript() : nullptr;
    return room && room->GetScript();
}

// ---------------------------------------------------------------- cards and totals

void VideoBlackjackDisplay::ShowCard(CardValue card, int hand, int slot, bool faceUp, bool doubled) {
    VideoBlackjackCardDisplay* c = Card(hand, slot);
    if (!c) return;
    PlaySound(SND_CARD_FLIP);
    c->m_wCard = card;
    c->faceUp = faceUp;
    c->picture = GetVideoBlackjackCardPicture(hand, doubled);
    c->SetView(c->picture);
    c->MoveTo(doubled ? 0 : kSlots[slot].x, doubled ? 0 : kSlots[slot].y);
    // Later slots lie over earlier ones, so a fanned hand overlaps in dealing order.
    c->SetPriority(100 + slot);
    c->Show();
    // With fewer than three dealer cards the total leaves out the hole card, so the screen doesn't
    // give it away. ShowHoleCard draws the full total once it is turned.
    const bool dealerHidden =
        hand == VB_DEALER_HAND && m_poState && m_poState->GetNumCards(VB_DEALER_HAND) < 3;
    UpdateHandTotal(hand, !dealerHidden);
}

// The total is recomputed from the state, not from the views, so the state should have given up
// the card before this is called.
void VideoBlackjackDisplay::HideCard(int hand, int slot) {
    VideoBlackjackCardDisplay* c = Card(hand, slot);
    if (!c) return;
    c->m_wCard = 0;
    c->Hide();
    UpdateHandTotal(hand, true);
}

// Leaves the totals standing; HideHandTotals clears those.
void VideoBlackjackDisplay::HideAllCards() {
    for (auto& hand : m_apCards)
        for (VideoBlackjackCardDisplay* c : hand)
            if (c) {
                c->m_wCard = 0;
                c->Hide();
            }
}

// The hole card is the dealer's slot 0. A card value of 0 marks an empty slot, which is not shown,
// though the total is still redrawn.
void VideoBlackjackDisplay::ShowHoleCard() {
    VideoBlackjackCardDisplay* c = Card(VB_DEALER_HAND, 0);
    if (c && c->m_wCard) {
        c->faceUp = true;
        c->Show();
    }
    UpdateHandTotal(VB_DEALER_HAND, true);
}

void VideoBlackjackDisplay::UpdateHandTotal(int hand, bool withHoleCard) {
    if (!m_poState || hand < 0 || hand > 2) return;
    // Only hand 1 has two places for its total. Setting the place on every update also brings it
    // back to the normal one in the round after a split.
    if (hand == VB_PLAYER_HAND1) {
        const Point* at = m_poState->split ? kSplitTotal : kTotals[1];
        m_aTotals[1].MoveTo(at[0].x, at[1].x, at[0].y);
    }
    m_aTotals[hand].Draw(m_poState->GetHandTotal(hand, withHoleCard));
}

void VideoBlackjackDisplay::HideHandTotals() {
    for (VideoBlackjackTotal& t : m_aTotals)
        t.Hide();
}

// ---------------------------------------------------------------- buttons

void VideoBlackjackDisplay::EnableTouchButton(int id, bool on) {
    zelButton* b = TouchButton(id);
    if (!b) return;
    b->SetEnabled(on);
    // Of two buttons in one place the live one lies on top; of two dead
    // ones the action does, since Yes and No answer only the insurance question.
    const bool answer = id == VBT_YES || id == VBT_NO;
    b->SetPriority(on ? 2 : answer ? 0 : 1);
}

bool VideoBlackjackDisplay::IsTouchButtonEnabled(int id) const {
    zelButton* b = TouchButton(id);
    return b && b->IsEnabled();
}

void VideoBlackjackDisplay::EnableMachineButton(int id, bool on) {
    if (zelButton* b = MachineButton(id)) b->SetEnabled(on);
    // The matching menu item follows the button, and is set even when the button itself can't be
    // found.
    if (id >= 0 && id < 3 && m_poRoom) m_poRoom->EnableMenuItem(kMachineCommands[id], on);
}

bool VideoBlackjackDisplay::IsMachineButtonEnabled(int id) const {
    zelButton* b = MachineButton(id);
    return b && b->IsEnabled();
}

// Touches the menu only; the buttons on the machine keep their state.
void VideoBlackjackDisplay::DisableMachineMenuItems() {
    if (!m_poRoom) return;
    for (int32_t c : kMachineCommands)
        m_poRoom->EnableMenuItem(c, false);
}

// Betting is open with credits in the machine or with enough in the bankroll for one more coin,
// but cashing out needs credits.
void VideoBlackjackDisplay::UpdateMachineButtons() {
    if (!m_poState) return;
    const bool credits = m_poState->GetCredits() > 0;
    // A whole coin in the bankroll, cents and all.
    const bool coin = m_poState->CanAfford(1);
    EnableMachineButton(VBM_BET_ONE, credits || coin);
    EnableMachineButton(VBM_BET_MAX, credits || coin);
    EnableMachineButton(VBM_CASH_OUT, credits);
    EnableTouchButton(VBT_HELP, true);
    ShowCredits();
    ShowBet();
    // Credits already staked count: with 0 credits, no coin and 2 credits bet the player still has
    // a round to play, so no dialog appears.
    if (!credits && m_poState->GetCreditsBet() == 0 && !coin) ShowOutOfMoneyDialog();
}

// The meters are hidden before the panel takes their place. While it is up, ShowCredits and
// ShowBet leave them undrawn, so a change of credits can't bring them back over the question.
void VideoBlackjackDisplay::ShowInsuranceOffer() {
    for (int id : {VBT_HIT, VBT_STAND, VBT_DOUBLE, VBT_SPLIT})
        EnableTouchButton(id, false);
    m_oBet.Hide();
    m_oCredits.Hide();
    m_apPanels[2]->Show();
    EnableTouchButton(VBT_YES, true);
    EnableTouchButton(VBT_NO, true);
}

void VideoBlackjackDisplay::ShowActions(bool hit, bool stand, bool doubleDown, bool split) {
    EnableTouchButton(VBT_HIT, hit);
    EnableTouchButton(VBT_STAND, stand);
    EnableTouchButton(VBT_DOUBLE, doubleDown);
    EnableTouchButton(VBT_SPLIT, split);
}

void VideoBlackjackDisplay::DisableActionButtons() {
    for (int id : {VBT_HIT, VBT_STAND, VBT_DOUBLE, VBT_SPLIT, VBT_YES, VBT_NO})
        EnableTouchButton(id, false);
    // Besides the panel, this brings the meters back, whether or not an offer was open.
    CloseInsuranceOffer();
}

void VideoBlackjackDisplay::CloseInsuranceOffer() {
    // The panel must go first: ShowCredits and ShowBet below skip their meters while it is
    // visible, and both would stay hidden.
    if (m_apPanels[2]) m_apPanels[2]->Hide();
    EnableTouchButton(VBT_YES, false);
    EnableTouchButton(VBT_NO, false);
    ShowCredits();
    ShowBet();
}

bool VideoBlackjackDisplay::IsPanelShown(int i) const {
    return i >= 0 && i < 3 && m_apPanels[i] && m_apPanels[i]->IsVisible();
}

// Deal is live only with a bet on the table, and dies again when the bet returns to 0.
void VideoBlackjackDisplay::OnBetChanged() {
    if (!m_poState) return;
    ShowCredits();
    ShowBet();
    EnableTouchButton(VBT_DEAL, m_poState->GetCreditsBet() != 0);
}

void VideoBlackjackDisplay::OnTouch(int id) {
    VideoBlackjackState* s = m_poState;
    // A dead button does nothing, not even its sound, so the state's actions are reached only when
    // the screen offers them.
    if (!s || !IsTouchButtonEnabled(id)) return;
    PlaySound(SND_VB_TOUCH);
    switch (id) {
    case VBT_YES:
        s->OnInsurance(true);
        break;
    case VBT_NO:
        s->OnInsurance(false);
        break;
    case VBT_HELP:
        ShowHelpScreen();
        break;
    case VBT_SPLIT:
        s->Split();
        break;
    case VBT_DOUBLE:
        s->DoubleDown();
        break;
    case VBT_STAND:
        s->Stand();
        break;
    case VBT_DEAL:
        SetPromptBlinking(false);
        s->Deal();
        break;
    case VBT_HIT:
        s->Hit();
        break;
    case VBT_BACK:
        HideHelpScreen();
        break;
    default:
        break;
    }
}

void VideoBlackjackDisplay::ShowHelpScreen() {
    // Only between actions: never while cards are being dealt.
    if (IsScriptRunning() || IsHelpShown()) return;
    m_poHelp->Show();
    // Each state is read before its button is turned off, so HideHelpScreen can put the screen
    // back exactly as it was.
    for (int id = 0; id < VBT_COUNT; ++id) {
        m_abSavedTouch[id] = IsTouchButtonEnabled(id);
        EnableTouchButton(id, false);
    }
    for (int id = 0; id < VBM_COUNT; ++id) {
        m_abSavedMachine[id] = IsMachineButtonEnabled(id);
        EnableMachineButton(id, false);
    }
    // Comes after the loop, which would otherwise turn Back off again.
    EnableTouchButton(VBT_BACK, true);
}

void VideoBlackjackDisplay::HideHelpScreen() {
    if (!IsHelpShown()) return;
    m_poHelp->Hide();
    // Back is restored to its saved state along with the others, so it needs no line of its own.
    // The machine loop below restores the menu items too.
    for (int id = 0; id < VBT_COUNT; ++id)
        EnableTouchButton(id, m_abSavedTouch[id]);
    for (int id = 0; id < VBM_COUNT; ++id)
        EnableMachineButton(id, m_abSavedMachine[id]);
}

// ---------------------------------------------------------------- meters

void VideoBlackjackDisplay::ShowCredits() {
    if (!m_poState) return;
    if (!IsPanelShown(2)) m_oCredits.Draw(m_poState->GetCredits());
    // Cash out follows the credits even while the insurance panel keeps the meter undrawn.
    EnableMachineButton(VBM_CASH_OUT, m_poState->GetCredits() != 0);
}

void VideoBlackjackDisplay::ShowBet() {
    if (!m_poState || IsPanelShown(2)) return;
    // A round in play shows all it stakes: a split hand's bet and a doubled one's too.
    const VideoBlackjackState& s = *m_poState;
    // Between rounds the meter shows the bet being built up; in play it shows the hands' own bets.
    // With 5 on hand 1 and a split with 5 on hand 2 it reads 10.
    const bool inPlay = s.roundDealt && !s.roundOver;
    m_oBet.Draw(inPlay ? s.handBet[VB_PLAYER_HAND1] + (s.split ? s.handBet[VB_PLAYER_HAND2] : 0)
                       : s.GetCreditsBet());
}

// ---------------------------------------------------------------- the round's pictures

void VideoBlackjackDisplay::ClearForDeal() {
    // Wipes the last round's totals, marker, signs and animations and closes betting. Views are
    // used without null checks, so Init must have run.
    HideHandTotals();
    m_poActiveHand->Hide();
    StopCycle(m_poPayGlass);
    m_poPayGlass->SetCel(0);
    EnableMachineButton(VBM_BET_ONE, false);
    EnableMachineButton(VBM_BET_MAX, false);
    EnableTouchButton(VBT_DEAL, false);
    m_apPanels[0]->Show();
    m_apPanels[1]->Show();
    DisableMachineMenuItems();
    HideResultSigns();
    SetRoundOverSign(false);
}

void VideoBlackjackDisplay::HideResultSigns() {
    for (zelProp* s : m_apSigns) {
        StopCycle(s);
        s->Hide();
    }
}

void VideoBlackjackDisplay::ShowRoundOver() {
    // The actions die before any result is signed, so no button can act on a finished hand.
    for (int id : {VBT_HIT, VBT_STAND, VBT_DOUBLE, VBT_SPLIT, VBT_YES, VBT_NO})
        EnableTouchButton(id, false);
    CloseInsuranceOffer();
    if (m_poState) {
        // Hand 1's bust after a split was signed when it came.
        if (!(m_poState->split && m_poState->Busted(VB_PLAYER_HAND1))) ShowHandResult(VB_PLAYER_HAND1);
        // Each hand gets its own sign and sound, so a split round can sign both hands and the
        // dealer.
        if (m_poState->split) ShowHandResult(VB_PLAYER_HAND2);
    }
    ShowDealerResult();
    SetRoundOverSign(true);
}

void VideoBlackjackDisplay::PlaceSign(int hand, int32_t picture) {
    zelProp* sign = m_apSigns[hand];
    // Without a state, two cards are assumed.
    const int cards = m_poState ? m_poState->GetNumCards(hand) : 2;
    const Point h = kHands[hand];
    // Beside the hand, right of its rightmost card (a doubled one lies
    // sideways), so that the sign hides no card's index or suit.
    int32_t right = kSlots[0].x + kCardW;
    // Takes the furthest right edge of all the cards, not the last card's, because a doubled
    // card's edge is measured from another place and by the card's height. The result is relative
    // to the hand's origin, which is added when the sign is moved.
    for (int i = 0; i < cards && i < VB_MAX_CARDS_PER_HAND; ++i) {
        const VideoBlackjackCardDisplay* c = Card(hand, i);
        const bool doubled = c && c->picture == GetVideoBlackjackCardPicture(hand, true);
        right = std::max(right, doubled ? kDoubled.x + kCardH : kSlots[i].x + kCardW);
    }
    StopCycle(sign);
    sign->SetView(picture);
    sign->SetCel(0);
    sign->MoveTo(h.x + right + kSignGap, h.y + 36);
    sign->Show();
}

void VideoBlackjackDisplay::ShowHandResult(int hand) {
    if (!m_poState || hand < 1 || hand > 2) return;
    int code = m_poState->GetHandResult(hand);
    // Insured against the dealer's blackjack, the first hand's bet comes
    // back with the insurance: the player broke even, so the sign says push.
    if (hand == VB_PLAYER_HAND1 && m_poState->insuranceTaken && m_poState->IsBlackjack(VB_DEALER_HAND))
        code = VB_PUSH;
    // Codes outside this range have no sign. Returning here also keeps the lookup in kSignPictures
    // within the table.
    if (code < VB_BLACKJACK || code > VB_BONUS) {
        ZEL_ASSERT_EXPR("0");
        return;
    }
    PlaceSign(hand, kSignPictures[code]);
    // Winning signs animate; lose, push and bust stay on the first cel. The insured push set above
    // counts here as well, so it stays still and has the push sound.
    if (code == VB_BLACKJACK || code == VB_WIN || code == VB_BONUS)
        m_apSigns[hand]->SetCycle(new zelCycleForward);
    PlaySound(VideoBlackjackState::GetResultSound(code));
}

// The dealer is signed only for a bust; any other result hides a sign left from before.
void VideoBlackjackDisplay::ShowDealerResult() {
    if (m_poState && m_poState->GetDealerResult() == VB_BUST)
        PlaceSign(VB_DEALER_HAND, PIC_VB_SIGN_BUST);
    else
        m_apSigns[VB_DEALER_HAND]->Hide();
}

void VideoBlackjackDisplay::SetRoundOverSign(bool on) {
    if (!m_poRoundOver) return;
    if (on) {
        m_poRoundOver->Show();
        // A player with no credits left is asked for more along with the sign. Turning the sign
        // off does not stop the prompt; pressing Deal does.
        if (m_poState && m_poState->GetCredits() == 0) SetPromptBlinking(true);
    } else {
        StopCycle(m_poRoundOver);
        m_poRoundOver->Hide();
    }
}

void VideoBlackjackDisplay::SetPromptBlinking(bool on) {
    if (!m_poPrompt) return;
    if (on) {
        m_poPrompt->SetCycle(new zelCycleForward);
        m_poPrompt->Show();
    } else {
        StopCycle(m_poPrompt);
        m_poPrompt->Hide();
    }
}

// Runs until ClearForDeal or ResetAnimations stops it and puts the glass back on its first cel.
void VideoBlackjackDisplay::FlashPayGlass() {
    m_poPayGlass->SetCycle(new zelCycleForward);
}

void VideoBlackjackDisplay::ResetAnimations() {
    m_poCreditsAnim->Hide();
    // With nothing bet, the last round's signs and glass go on animating. Once there is a bet they
    // freeze on the first cel but stay visible; ClearForDeal hides the signs.
    if (!m_poState || m_poState->GetCreditsBet() == 0) return;
    StopCycle(m_poRoundOver);
    m_poRoundOver->SetCel(0);
    for (zelProp* s : m_apSigns) {
        StopCycle(s);
        s->SetCel(0);
    }
    StopCycle(m_poPayGlass);
    m_poPayGlass->SetCel(0);
}

void VideoBlackjackDisplay::ShowActiveHand(int hand) {
    m_poActiveHand->SetCel(hand == VB_PLAYER_HAND2 ? 1 : 0);
    m_poActiveHand->Show();
}

void VideoBlackjackDisplay::HideActiveHand() {
    m_poActiveHand->Hide();
}

// ---------------------------------------------------------------- money

void VideoBlackjackDisplay::OnCreditsBought() {
    zelScript* script = m_poRoom ? m_poRoom->GetScript() : nullptr;
    // The next state is set before the script is handed to the cycler below, so it is in place by
    // the time the animation ends.
    if (script) script->SetNextState(1);
    PlaySound(SND_BILL_IN);
    m_poCreditsAnim->SetCycleSpeed(1);
    m_poCreditsAnim->SetCel(0);
    m_poCreditsAnim->Show();
    m_poCreditsAnim->SetCycle(new zelCycleForwardToEnd(script));
    // Once a round is dealt only the credits are refreshed: the full update would turn Bet One and
    // Bet Max live in the middle of a hand.
    if (m_poState && !m_poState->roundDealt)
        UpdateMachineButtons();
    else
        ShowCredits();
}

void VideoBlackjackDisplay::PlayCashOut() {
    // Creating the cycler plays the sound, and its Init rewinds and shows the prop.
    m_poCashOutAnim->SetCycle(new VideoBlackjackCycleCashOut);
    // A hand still in play asks for no bet: the round-over sign does once it is paid.
    if (!m_poState || !m_poState->roundDealt || m_poState->roundOver) SetPromptBlinking(true);
}

void VideoBlackjackDisplay::PlaySound(int sound) {
    if (g_poProductShell) g_poProductShell->PlaySound(sound, nullptr, nullptr, -1, -1);
}

void VideoBlackjackDisplay::ShowOutOfMoneyDialog() {
    if (m_poRoom) m_poRoom->ShowOutOfMoneyDialog(0);
}

void VideoBlackjackDisplay::ShowCreditDialog() {
    if (m_poRoom) m_poRoom->ShowCreditDialog();
}

// Hangs the new script under the room's, in place of the one there, which may be the very script
// whose step made this call. Without a room script the base class runs it instead.
void VideoBlackjackDisplay::StartScript(VideoBlackjackState& state, VideoBlackjackScript script) {
    zelScript* room = m_poRoom ? m_poRoom->GetScript() : nullptr;
    if (!room) {
        VideoBlackjackDisplayBase::StartScript(state, script);
        return;
    }
    // The unit for each step's delay: at a speed of 5, the value used without a shell, a split
    // step counts 10 and the others 15.
    const int speed = g_poProductShell ? g_poProductShell->GetDelayValue(4) : 5;
    room->SetScript(new VideoBlackjackRoundScript(state, script, speed * (script == VBS_SPLIT ? 2 : 3)));
}
