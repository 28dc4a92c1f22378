/*
 * Draws the horse racing room and carries the player from the betting board through the race and
 * the photo to the results. Controls are made when first needed and found again by id or pointer,
 * and the betting controls are deleted when a race is set up. The track calls back into
 * OnSectionChanged, OnStandings and OnAllHome, which change the pictures, move the tags and set
 * the room script's next state. That script paces the race, so the methods here set its state and
 * leave the waiting to it. Amounts and odds are read from the shared state, and the edit boxes and
 * radio buttons hold what the player entered.
 */
#include "games/horses/HorseRacingDisplay.h"

#include "casino/Money.h"
#include "data/DataIds.h"
#include "games/horses/HorseAnnouncer.h"
#include "games/horses/HorseRacingRoom.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VApplication.h"
#include "zellib/zelButton.h"
#include "zellib/zelCycle.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"
#include "zellib/zelProp.h"
#include "zellib/zelRadioButton.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// Rows of the betting screen, horse 0 (the bottom row) to horse 4.
constexpr int32_t kBetBoxY[RACE_HORSES] = {357, 323, 290, 256, 224};
// A row's odds and return, centred on its kind buttons (26 high) and the
// horse's name beside them, not on the rule under the row.
constexpr int32_t kBetLineY[RACE_HORSES] = {354, 321, 288, 255, 222};
// Rows on the odds board climb 16 per horse, with horse 0 at the bottom, in step with the odds
// texts placed at 161 - 16 * h.
constexpr int32_t kTokenY[RACE_HORSES] = {154, 138, 122, 106, 90};
constexpr int32_t kKindX[3] = {124, 177, 233};
constexpr int32_t kOddsX[3] = {285, 386, 473};
constexpr int32_t kKindPictures[3] = {PIC_RACE_WIN_BUTTON, PIC_RACE_PLACE_BUTTON, PIC_RACE_SHOW_BUTTON};
// Indexed by finishing place, not by horse: the winner's row is at 304 and each later place is 17
// lower.
constexpr int32_t kResultRowY[RACE_HORSES] = {304, 321, 338, 355, 372};
// Both picture tables are indexed by the track's section number, with the photo finish as section
// 3.
constexpr int32_t kSectionBackgrounds[RACE_SECTIONS] = {PIC_RACE_TRACK_START, PIC_RACE_TRACK_MIDDLE,
                                                        PIC_RACE_TRACK_HOME, PIC_RACE_PHOTO};
constexpr int32_t kSectionOverlays[RACE_SECTIONS] = {PIC_RACE_OVERLAY_START, PIC_RACE_OVERLAY_MIDDLE,
                                                     PIC_RACE_OVERLAY_HOME, PIC_RACE_OVERLAY_PHOTO};
constexpr uint32_t kRight = JUSTIFY_MIDDLE | JUSTIFY_RIGHT;
constexpr uint32_t kCentred = JUSTIFY_MIDDLE | JUSTIFY_CENTER;
// Enough for 1000, the largest amount AcceptsKey lets the player type.
constexpr int32_t kMaxBetCharacters = 4;

template <class T> T* Make(T* feature) {
    if (zelPlane* main = MainPlane()) feature->SetPlane(main);
    return feature;
}

// New views start hidden, so whoever makes one must also show it when its moment comes.
zelView* MakeView(int32_t picture, int32_t x, int32_t y, int32_t priority) {
    zelView* v = Make(new zelView);
    v->InitView(picture, x, y, priority, -1);
    v->Hide();
    return v;
}

zelText* MakeText(int32_t font, int32_t w, int32_t h, int32_t x, int32_t y, int32_t priority, uint32_t just,
                  const char* text = "") {
    zelText* t = Make(new zelText);
    t->Setup(text, font, w, h, x, y, priority, just, -1);
    t->Hide();
    return t;
}

// Clears the caller's pointer as well, because the create methods make a feature again when they
// find its pointer null.
template <class T> void DisposeFeature(T*& feature) {
    if (!feature) return;
    feature->Hide();
    delete feature;
    feature = nullptr;
}

std::string OddsText(const HorseOdds& odds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d - %d", int(odds.num), int(odds.den));
    return buffer;
}

std::string DollarsText(int64_t dollars) {
    return MoneyText(Money{int32_t(dollars), 0});
}

void ShowText(zelText* text, const std::string& value) {
    if (!text) return;
    text->SetText(value.c_str());
    text->Show();
}

zelScript* RoomScript() {
    return g_poHorseRacingRoom ? g_poHorseRacingRoom->GetScript() : nullptr;
}

// Looked up on each call rather than kept, since the boxes are deleted for every race; the answer
// is then null and callers have to test it. The cast relies on CreateBettingControls putting its
// own box class under these ids.
HorseRacingBetEditBox* BetBox(int horse) {
    zelPlane* main = MainPlane();
    return main && horse >= 0 && horse < RACE_HORSES
               ? static_cast<HorseRacingBetEditBox*>(main->FindEditBox(RACE_FIRST_BET_BOX + horse))
               : nullptr;
}

int BoxHorse(const zelEditBox* box) {
    for (int h = 0; h < RACE_HORSES; ++h)
        if (BetBox(h) == box) return h;
    return -1;
}

// A box left behind holds no $1 and no $0 bet.
void TidyBox(zelEditBox* box) {
    // A copy, so the second test still looks at the text as it was before the first one may have
    // changed it.
    const std::string text = box->GetText();
    if (text == "1") box->SetText("2");
    if (text == "0") box->SetText("");
}

} // namespace

// ---------------------------------------------------------------- the bet box

HorseRacingBetEditBox::HorseRacingBetEditBox() {
    m_ucCaretStyle = 1;
}

bool HorseRacingBetEditBox::WantsEvent(zelEvent* event) {
    // An unfocused box still takes the click that gives it the focus.
    return zelFeature::WantsEvent(event);
}

bool HorseRacingBetEditBox::OnMe(zelEvent* event) {
    // The amount keeps to the cream inside the frame, but the player aims at the box.
    zelView* frame = GetBackground();
    return zelEditBox::OnMe(event) ||
           (frame && !frame->IsHidden() && frame->Contains(event->m_iX, event->m_iY));
}

// Every box loses the focus before this one takes it, which leaves a single box focused. Tidying
// comes last and passes over the focused box, so a "1" the player is about to extend to "15" stays
// as it is.
void HorseRacingBetEditBox::OnMouseDown(zelEvent* event) {
    zelEditBox::OnMouseDown(event);
    for (int h = 0; h < RACE_HORSES; ++h)
        if (HorseRacingBetEditBox* box = BetBox(h)) box->KillFocus();
    SetFocus();
    for (int h = 0; h < RACE_HORSES; ++h)
        if (HorseRacingBetEditBox* box = BetBox(h); box && !box->HasFocus()) TidyBox(box);
}

// Decides from the amount before the key is added. Up to 99 another digit is taken, so 99 can grow
// to 999; at 100 a 0 is the one digit accepted, giving 1000; above 100 no digit is. An empty box
// counts as 0. Tab is let through first so that OnKeyDown can move the focus.
bool HorseRacingBetEditBox::AcceptsKey(zelEvent* event) {
    if (!HasFocus()) return false;
    const uint8_t c = event->m_ucKey;
    if (c == '\t' && !(event->m_uModifiers & MOD_SPECIAL_KEY)) return true;
    if (!zelEditBox::AcceptsKey(event)) return false;
    if (c == KEY_BACKSPACE) return true;
    if (event->m_uModifiers & MOD_SPECIAL_KEY) return false;
    const long value = std::strtol(GetText(), nullptr, 10);
    if (value > 100) return false;
    if (value == 100 && c != '0') return false;
    return c >= '0' && c <= '9';
}

void HorseRacingBetEditBox::OnKeyDown(zelEvent* event) {
    if (event->m_ucKey == '\t' && !(event->m_uModifiers & MOD_SPECIAL_KEY)) {
        const int h = BoxHorse(this);
        // A box that isn't among the five leaves the event unclaimed and keeps its focus.
        if (h < 0) return;
        KillFocus();
        // Down a row, the bottom one wrapping to the top; Shift goes up.
        const int next =
            event->m_uModifiers & MOD_SHIFT ? (h + 1) % RACE_HORSES : (h + RACE_HORSES - 1) % RACE_HORSES;
        if (HorseRacingBetEditBox* box = BetBox(next)) box->SetFocus();
        event->m_bClaimed = true;
        return;
    }
    // The base class edits the text first; the refreshes after it read the box as it now stands.
    zelEditBox::OnKeyDown(event);
    if (g_poHorseRacingDisplay) {
        g_poHorseRacingDisplay->RefreshBetTotal();
        g_poHorseRacingDisplay->RefreshBetTypeWarning();
        g_poHorseRacingDisplay->RefreshAllHorseBets();
    }
}

// A box can keep its focus while hidden or while its plane is closed, and must take no keys then.
bool HorseRacingBetEditBox::HasKeyFocus() const {
    return HasFocus() && !IsHidden() && GetPlane() && !GetPlane()->IsClosed();
}

// ---------------------------------------------------------------- the display

HorseRacingDisplay::HorseRacingDisplay(HorseRacingState* state, HorseAnnouncerHost* announcerHost)
    : m_poState(state), m_oTrack(state, this), m_poAnnouncerHost(announcerHost) {}

// Takes down what this class made on the main plane. The race horses go afterwards, in the
// destructor of m_oTrack, which also takes the track's pointer out of the state.
HorseRacingDisplay::~HorseRacingDisplay() {
    DeleteBettingControls();
    for (int h = 0; h < RACE_HORSES; ++h) {
        DisposeFeature(m_apStandingTags[h]);
        DisposeFeature(m_apResultHorses[h]);
        DisposeFeature(m_apResultMarginTexts[h]);
        DisposeFeature(m_apResultPayoutTexts[h]);
    }
    for (zelView*& banner : m_apPlaceBanners)
        DisposeFeature(banner);
    for (zelView*& decoration : m_apResultDecorations)
        DisposeFeature(decoration);
    DisposeFeature(m_poWinnersCircle);
    DisposeFeature(m_poTrackOverlay);
    DisposeFeature(m_poRaceBackdrop);
    DisposeFeature(m_poAnnouncer);
    if (zelPlane* main = MainPlane())
        for (int32_t id : {RACE_BUTTON_PHOTO, RACE_BUTTON_LEAVE, RACE_BUTTON_AGAIN})
            if (zelButton* b = main->FindButton(id)) main->DeleteButton(b, id);
}

void HorseRacingDisplay::Init() {
    if (g_poShell) g_poShell->SetWindowTitle(GetString(STR_TITLE_HORSE_RACING));
    // Made here on the main plane and kept, so a second Init uses the same announcer.
    if (!m_poAnnouncer) m_poAnnouncer = new HorseAnnouncer(m_poAnnouncerHost, MainPlane());
    ShowBettingScreen();
}

// The controls have to exist before the odds and totals are written into them. CreateRaceViews
// hides the horses and returns the tags to their cels without a bet.
void HorseRacingDisplay::ShowBettingScreen() {
    HideResults();
    if (g_poHorseRacingRoom) g_poHorseRacingRoom->SetPicture(PIC_RACE_ODDS_BOARD);
    CreateBettingControls();
    CreateRaceViews();
    ShowOddsBoard();
    RefreshBetTotal();
}

// Can be called with all, some or none of the controls present: each is made if it is missing and
// then prepared for betting. After a race has deleted them this builds the whole set anew; without
// a main plane it does nothing.
void HorseRacingDisplay::CreateBettingControls() {
    zelPlane* main = MainPlane();
    if (!main) return;
    if (!main->FindButton(RACE_BUTTON_START))
        main->AddButton(nullptr, RACE_BUTTON_START, PIC_RACE_START_BUTTON, 480, 439, 1, "", -1, -1, -1, -1,
                        0);
    if (!main->FindButton(RACE_BUTTON_CLEAR))
        main->AddButton(nullptr, RACE_BUTTON_CLEAR, PIC_RACE_CLEAR_BUTTON, 355, 439, 1, "", -1, -1, -1, -1,
                        0);
    for (int32_t id : {RACE_BUTTON_START, RACE_BUTTON_CLEAR})
        main->FindButton(id)->Show();
    for (int h = 0; h < RACE_HORSES; ++h) {
        if (!BetBox(h)) {
            zelEditBoxSetup s;
            s.iView = PIC_RACE_BET_BOX;
            s.iX = 18;
            s.iY = kBetBoxY[h];
            s.iFont = FONT_RACE_BET;
            // The text and its caret keep to the cream under the box's top
            // strip, clear of its border.
            s.iWidth = 80;
            s.iHeight = 18;
            s.iTextX = 5;
            s.iTextY = 5;
            s.iPriority = 1;
            s.iMaxLength = kMaxBetCharacters;
            s.uJustification = kCentred;
            HorseRacingBetEditBox* box = new HorseRacingBetEditBox;
            main->AddEditBox(box, RACE_FIRST_BET_BOX + h, s);
            box->EnableCaret();
            // The top row has the focus.
            if (h != RACE_HORSES - 1) box->KillFocus();
        }
        BetBox(h)->Show();
        for (int k = 0; k < 3; ++k) {
            // Ids run on by three for each horse, and the horse's index is also its group. Horse
            // 2's middle button is RACE_FIRST_KIND_BUTTON + 7 in group 2.
            const int32_t id = RACE_FIRST_KIND_BUTTON + 3 * h + k;
            zelRadioButton* b = main->FindRadioButton(id, h);
            if (!b) {
                b = new zelRadioButton;
                // The rows are 33 apart: horse 4 is at 216 and horse 0 at 348.
                main->AddRadioButton(b, nullptr, id, h, kKindPictures[k], kKindX[k], (4 - h) * 33 + 216, 1,
                                     "", FONT_BODY, FONT_BODY, FONT_BODY, FONT_BODY, 0, 0);
                b->SetLooks(0, 1, 2, 0, 3, 3, 3, 3);
            }
            b->Show();
        }
        if (!m_apBetTokens[h]) {
            // Tokens stay hidden until RefreshPayoutTotal finds a bet on the horse.
            m_apBetTokens[h] = MakeView(PIC_RACE_TOKENS, 30, kTokenY[h], 2);
            m_apBetTokens[h]->SetCel(4 - h);
        }
        for (int k = 0; k < 3; ++k)
            if (!m_apOddsTexts[3 * h + k])
                m_apOddsTexts[3 * h + k] =
                    MakeText(FONT_RACE_BOARD, 85, 15, kOddsX[k], 161 - 16 * h, 1, kRight);
        if (!m_apBetOddsTexts[h])
            m_apBetOddsTexts[h] = MakeText(FONT_RACE_BET, 50, 15, 456, kBetLineY[h], 1, kRight);
        if (!m_apBetPayoutTexts[h])
            m_apBetPayoutTexts[h] = MakeText(FONT_RACE_BET, 100, 15, 520, kBetLineY[h], 2, kCentred);
    }
    if (!m_poTotalBetText) m_poTotalBetText = MakeText(FONT_RACE_BET, 100, 15, 17, 414, 1, kCentred);
    // Shown here because RefreshBetTotal sets its text without showing it. The payout total beside
    // it appears once there is something to pay.
    m_poTotalBetText->Show();
    if (!m_poTotalPayoutText) m_poTotalPayoutText = MakeText(FONT_RACE_BET, 100, 15, 520, 414, 1, kCentred);
    if (!m_poBetTypeWarning) {
        m_poBetTypeWarning = Make(new zelProp);
        m_poBetTypeWarning->InitView(PIC_RACE_WARNING, 128, 211, 2, -1);
        m_poBetTypeWarning->Hide();
    }
    m_poBetTypeWarning->SetCycleSpeed(20);
    if (!m_poBettingAnimation) {
        m_poBettingAnimation = Make(new zelProp);
        m_poBettingAnimation->InitView(PIC_RACE_BETTING_LOOP, 2, 0, 2, -1);
    }
    m_poBettingAnimation->SetCycleSpeed(0);
    m_poBettingAnimation->Show();
    m_poBettingAnimation->SetCycle(new zelCycleForward);
}

// Also run from the destructor and before each race, so every item may already be gone. Clearing
// the pointers lets CreateBettingControls build them again.
void HorseRacingDisplay::DeleteBettingControls() {
    zelPlane* main = MainPlane();
    if (main) {
        // Counts through the ids, so a button numbered between RACE_BUTTON_START and
        // RACE_BUTTON_AGAIN is deleted too, whichever screen it belongs to.
        for (int32_t id = RACE_BUTTON_START; id <= RACE_BUTTON_AGAIN; ++id)
            if (zelButton* b = main->FindButton(id)) main->DeleteButton(b, id);
    }
    DisposeFeature(m_poTotalBetText);
    DisposeFeature(m_poTotalPayoutText);
    DisposeFeature(m_poBetTypeWarning);
    DisposeFeature(m_poBettingAnimation);
    for (int h = 0; h < RACE_HORSES; ++h) {
        if (main) {
            if (zelEditBox* box = main->FindEditBox(RACE_FIRST_BET_BOX + h))
                main->DeleteEditBox(box, RACE_FIRST_BET_BOX + h);
            if (zelRadioButtonGroup* group = main->FindRadioButtonGroup(h))
                main->DeleteRadioButtonGroup(group, h);
        }
        DisposeFeature(m_apBetOddsTexts[h]);
        DisposeFeature(m_apBetPayoutTexts[h]);
        DisposeFeature(m_apBetTokens[h]);
        for (int k = 0; k < 3; ++k)
            DisposeFeature(m_apOddsTexts[3 * h + k]);
    }
}

void HorseRacingDisplay::ShowOddsBoard() {
    for (int h = 0; h < RACE_HORSES; ++h)
        for (int k = 0; k < 3; ++k)
            ShowText(m_apOddsTexts[3 * h + k], OddsText(m_poState->horses[h].odds[k]));
}

// Shows the odds as soon as a kind of bet is set, but the return only when it comes to at least a
// dollar. Every call also brings the payout total up to date.
void HorseRacingDisplay::RefreshHorseBet(int h) {
    if (h < 0 || h >= RACE_HORSES) return;
    const int32_t amount = m_poState->GetBetAmount(h);
    zelText *odds = m_apBetOddsTexts[h], *payout = m_apBetPayoutTexts[h];
    const HorseEntry& e = m_poState->horses[h];
    if (e.betType == HORSE_NO_BET) {
        if (odds) odds->Hide();
        if (payout) payout->Hide();
    } else {
        ShowText(odds, OddsText(e.odds[e.betType]));
        // Multiplied in 64 bits before the division, and the fraction is dropped: 25 at 5 over 2
        // gives 125 / 2 = 62.
        const int64_t ret = int64_t(amount) * m_poState->GetBetOddsNum(h) / m_poState->GetBetOddsDen(h);
        if (ret == 0) {
            if (payout) payout->Hide();
        } else {
            ShowText(payout, DollarsText(ret));
        }
    }
    RefreshPayoutTotal();
}

void HorseRacingDisplay::RefreshAllHorseBets() {
    for (int h = 0; h < RACE_HORSES; ++h)
        RefreshHorseBet(h);
}

// Adds up the returns and, on the way, shows a token for each horse with both a kind and an
// amount.
void HorseRacingDisplay::RefreshPayoutTotal() {
    int64_t total = 0;
    for (int h = 0; h < RACE_HORSES; ++h) {
        const int32_t amount = m_poState->GetBetAmount(h);
        zelView* token = m_apBetTokens[h];
        if (m_poState->horses[h].betType == HORSE_NO_BET || amount == 0) {
            if (token) token->Hide();
            continue;
        }
        if (token) token->Show();
        // Rounded down row by row, so the total matches the rows on screen: two returns of 62.5
        // add up to 124, not 125.
        total += int64_t(amount) * m_poState->GetBetOddsNum(h) / m_poState->GetBetOddsDen(h);
    }
    if (!m_poTotalPayoutText) return;
    if (total == 0)
        m_poTotalPayoutText->Hide();
    else
        ShowText(m_poTotalPayoutText, DollarsText(total));
}

void HorseRacingDisplay::RefreshBetTotal() {
    if (m_poTotalBetText) m_poTotalBetText->SetText(DollarsText(m_poState->GetTotalBet()).c_str());
    RefreshAllHorseBets();
}

// Flashes the warning while some box holds text but none of the three buttons in its row is
// chosen.
void HorseRacingDisplay::RefreshBetTypeWarning() {
    zelPlane* main = MainPlane();
    bool lacking = false;
    for (int h = 0; h < RACE_HORSES && main; ++h) {
        if (GetBetText(h).empty()) continue;
        zelRadioButtonGroup* group = main->FindRadioButtonGroup(h);
        // No group gives -1, which falls outside the row's three ids and so counts as no kind
        // chosen.
        const int32_t id = group ? group->GetSelectedId() : -1;
        if (id < RACE_FIRST_KIND_BUTTON + 3 * h || id > RACE_FIRST_KIND_BUTTON + 3 * h + 2) lacking = true;
    }
    if (!m_poBetTypeWarning) return;
    if (lacking) {
        // Started only when no flash is running; otherwise each key pressed would begin it anew.
        if (!m_poBetTypeWarning->GetCycle())
            m_poBetTypeWarning->SetCycle(new zelCycleFlash(0, false, true, nullptr));
    } else {
        // The cycler goes before the prop is hidden, so no flash is left to bring it back.
        m_poBetTypeWarning->SetCycle(nullptr);
        m_poBetTypeWarning->Hide();
    }
}

// Empties the boxes without touching the totals, which keep their old figures until
// RefreshBetTotal is called.
void HorseRacingDisplay::ClearBetTexts() {
    for (int h = 0; h < RACE_HORSES; ++h)
        if (HorseRacingBetEditBox* box = BetBox(h)) box->SetText("");
}

HorseRacingBetEditBox* HorseRacingDisplay::GetBetBox(int horse) const {
    return BetBox(horse);
}

// Answers an empty string while the boxes don't exist, as during a race, so a missing box and an
// empty one look the same to the caller.
std::string HorseRacingDisplay::GetBetText(int horse) const {
    HorseRacingBetEditBox* box = BetBox(horse);
    return box && box->GetText() ? box->GetText() : "";
}

void HorseRacingDisplay::SetBetText(int horse, const std::string& text) {
    if (HorseRacingBetEditBox* box = BetBox(horse)) box->SetText(text.c_str());
}

bool HorseRacingDisplay::IsBetKindChecked(int horse, int kind) const {
    zelPlane* main = MainPlane();
    zelRadioButton* b =
        main ? main->FindRadioButton(RACE_FIRST_KIND_BUTTON + 3 * horse + kind, horse) : nullptr;
    return b && b->IsChecked();
}

void HorseRacingDisplay::ClearBetKinds(int horse) {
    zelPlane* main = MainPlane();
    if (zelRadioButtonGroup* group = main ? main->FindRadioButtonGroup(horse) : nullptr) group->ClearAll();
}

// The tags' picture has two cels per horse, the even one plain and the odd one marked: horse 4 has
// 0 and 1, horse 0 has 8 and 9. CreateRaceViews sets the plain cel again, so a mark must be made
// after it.
void HorseRacingDisplay::MarkHorseBet(int horse) {
    if (zelView* tag = GetStandingTag(horse)) tag->SetCel(8 - 2 * horse + 1);
}

zelView* HorseRacingDisplay::GetStandingTag(int h) const {
    return h >= 0 && h < RACE_HORSES ? m_apStandingTags[h] : nullptr;
}
zelView* HorseRacingDisplay::GetBetToken(int h) const {
    return h >= 0 && h < RACE_HORSES ? m_apBetTokens[h] : nullptr;
}
// The board's texts lie in one array, three to a horse: horse 2 with kind 1 is entry 7. During a
// race the entry is null, like the bet texts below.
zelText* HorseRacingDisplay::GetOddsText(int h, int k) const {
    return h >= 0 && h < RACE_HORSES && k >= 0 && k < 3 ? m_apOddsTexts[3 * h + k] : nullptr;
}
zelText* HorseRacingDisplay::GetBetOddsText(int h) const {
    return h >= 0 && h < RACE_HORSES ? m_apBetOddsTexts[h] : nullptr;
}
zelText* HorseRacingDisplay::GetBetPayoutText(int h) const {
    return h >= 0 && h < RACE_HORSES ? m_apBetPayoutTexts[h] : nullptr;
}
zelView* HorseRacingDisplay::GetResultHorse(int h) const {
    return h >= 0 && h < RACE_HORSES ? m_apResultHorses[h] : nullptr;
}
zelText* HorseRacingDisplay::GetResultMarginText(int h) const {
    return h >= 0 && h < RACE_HORSES ? m_apResultMarginTexts[h] : nullptr;
}
zelText* HorseRacingDisplay::GetResultPayoutText(int h) const {
    return h >= 0 && h < RACE_HORSES ? m_apResultPayoutTexts[h] : nullptr;
}

// ---------------------------------------------------------------- the race

void HorseRacingDisplay::CreateRaceViews() {
    // The horses join the main plane here; the track's later call without a plane finds them made
    // and leaves them on it.
    m_oTrack.CreateRaceViews(MainPlane());
    for (int h = 0; h < RACE_HORSES; ++h) {
        // Priorities 26 to 30 keep the tags above the overlay and backdrop at 25, and the horses
        // at 6 to 10.
        if (!m_apStandingTags[h]) m_apStandingTags[h] = MakeView(PIC_RACE_TAGS, 0, 0, 26 + h);
        m_apStandingTags[h]->SetCel(8 - 2 * h);
        m_apStandingTags[h]->Hide();
    }
    if (!m_poTrackOverlay) m_poTrackOverlay = MakeView(PIC_RACE_OVERLAY_START, 0, 0, 25);
    if (!m_poRaceBackdrop) m_poRaceBackdrop = MakeView(PIC_RACE_BACKDROP, 0, 0, 25);
}

// Sets up the track, then leaves the start to a sound: the script's next state is fixed before
// anything plays, so the cue at the sound's end finds it ready. Without a room script the horses
// are set up but no start is sounded.
void HorseRacingDisplay::OnRaceStart() {
    if (g_poApplication && g_poApplication->m_poResourceManager)
        for (int32_t sound : {SND_RACE_BUGLE, SND_RACE_GATE, SND_RACE_HOOVES, SND_RACE_CROWD})
            g_poApplication->m_poResourceManager->Preload(kResWAV, sound);
    m_poState->surgeCalled = 0;
    SetUpRace();
    zelScript* script = RoomScript();
    if (!script) return;
    script->SetNextState(3);
    // Drops a wait left from the state before, which could otherwise cue the script ahead of the
    // sound.
    script->ClearTicks();
    // Done before CanSpeak is asked, so the answer is that of a freshly reset announcer.
    if (m_poAnnouncer) m_poAnnouncer->Reset();
    if (m_poAnnouncer && m_poAnnouncer->CanSpeak()) {
        // The caller's start call sounds the bugle and the gate, and starts the race with its last phrase.
        m_poAnnouncer->SpeakTwoPart();
        return;
    }
    // The bugle alone; the gate opens when it ends. No channel to play on cues at once.
    Shell* shell = TheShell();
    if (!shell || shell->PlaySound(SND_RACE_BUGLE, script, nullptr, 0, -1) <= 0) script->SetTicks(0);
}

void HorseRacingDisplay::SetUpRace() {
    if (m_poRaceBackdrop) m_poRaceBackdrop->Show();
    // From here on GetBetText finds no boxes and answers empty, so the bets must have been taken
    // from them before the race is set up.
    DeleteBettingControls();
    // Calls back into OnSectionChanged with section 0, which puts up the first background and
    // overlay.
    m_oTrack.SetUpRace();
}

// Called by the track for the start, each later section and the photo. The range test guards both
// picture tables.
void HorseRacingDisplay::OnSectionChanged(int section) {
    if (section < 0 || section >= RACE_SECTIONS) return;
    if (g_poHorseRacingRoom) g_poHorseRacingRoom->SetPicture(kSectionBackgrounds[section]);
    if (m_poTrackOverlay) {
        m_poTrackOverlay->SetView(kSectionOverlays[section]);
        m_poTrackOverlay->Show();
    }
}

void HorseRacingDisplay::RaceStep() {
    m_oTrack.RaceStep();
}

void HorseRacingDisplay::OnStandings(const int order[RACE_HORSES], HorseRaceCall call) {
    for (int p = 0; p < RACE_HORSES; ++p) {
        // A place without a horse holds -1, for which there is no tag, and is skipped.
        zelView* tag = GetStandingTag(order[p]);
        if (!tag) continue;
        // The leader's tag is at the top and each place behind it 20 lower. Tags move on every
        // update, whether or not a call goes with it.
        tag->MoveTo(0, 20 * p);
        tag->Show();
    }
    HorseAnnouncer* a = m_poAnnouncer;
    if (!a) return;
    switch (call) {
    case RACE_CALL_PHRASE:
        a->SpeakPhrase(order[0], order[1], order[2]);
        break;
    case RACE_CALL_FIVE_PART:
        a->SpeakFivePart(order[0], order[1], order[2], order[3], order[4]);
        break;
    case RACE_CALL_MID_RACE:
        a->SpeakMidRacePhrase(order[0], order[1], order[2]);
        break;
    case RACE_CALL_STRETCH:
        a->SpeakStretchPhrase(order[0], order[1], order[2]);
        break;
    case RACE_CALL_NECK_AND_NECK:
        a->SpeakNeckAndNeck();
        break;
    case RACE_CALL_NONE:
        break;
    }
}

void HorseRacingDisplay::OnAllHome() {
    // Leaves the next screen to the room script, since the track calls this from inside its own
    // step.
    if (zelScript* script = RoomScript()) script->SetNextState(4);
}

void HorseRacingDisplay::ShowPhotoFinish() {
    // Comes first because it switches the background to section 3 through OnSectionChanged; the
    // button is added to that screen.
    m_oTrack.ShowPhotoFinish();
    zelPlane* main = MainPlane();
    if (!main) return;
    zelButton* b = main->FindButton(RACE_BUTTON_PHOTO);
    if (!b)
        b = main->AddButton(nullptr, RACE_BUTTON_PHOTO, PIC_RACE_PHOTO_BUTTON, 480, 439, 2, "", -1, -1, -1,
                            -1, 0);
    // A button kept from before may still be disabled, so it is enabled each time.
    b->Enable();
    b->Show();
    if (m_poAnnouncer) m_poAnnouncer->SpeakPhotoFinish();
}

void HorseRacingDisplay::FinishRace() {
    ShowResults();
    if (zelScript* script = RoomScript()) {
        // Set after the results are up, and the ticks are cleared so that no earlier wait moves
        // the script on from them.
        script->SetNextState(6);
        script->ClearTicks();
    }
}

void HorseRacingDisplay::HideRace() {
    if (m_poTrackOverlay) m_poTrackOverlay->Hide();
    if (m_poRaceBackdrop) m_poRaceBackdrop->Hide();
    if (zelPlane* main = MainPlane())
        if (zelButton* b = main->FindButton(RACE_BUTTON_PHOTO)) b->Hide();
    for (int h = 0; h < RACE_HORSES; ++h) {
        if (HorseRaceProp* horse = m_oTrack.GetHorse(h)) {
            // The cycler is taken off as well, so a hidden horse doesn't go on stepping.
            horse->SetCycle(nullptr);
            horse->Hide();
        }
        if (m_apStandingTags[h]) m_apStandingTags[h]->Hide();
    }
}

// Replaces the race by the results and pays the winnings. Views from an earlier race are used
// again, so each gets its cel, place and text anew.
void HorseRacingDisplay::ShowResults() {
    if (g_poHorseRacingRoom) g_poHorseRacingRoom->SetPicture(PIC_RACE_RESULTS);
    HideRace();
    for (int k = 0; k < 3; ++k) {
        if (!m_apPlaceBanners[k]) m_apPlaceBanners[k] = MakeView(PIC_RACE_BANNER_FIRST + k, 0, 0, 2);
        for (int h = 0; h < RACE_HORSES; ++h)
            if (m_poState->horses[h].finishPlace == k) m_apPlaceBanners[k]->SetCel(4 - h);
        m_apPlaceBanners[k]->Show();
    }
    for (int k = 0; k < 2; ++k) {
        if (!m_apResultDecorations[k])
            m_apResultDecorations[k] = MakeView(PIC_RACE_DECORATION_LEFT + k, 37 + 463 * k, 67, 2);
        m_apResultDecorations[k]->Show();
    }
    if (zelPlane* main = MainPlane()) {
        zelButton* leave = main->FindButton(RACE_BUTTON_LEAVE);
        if (!leave)
            leave = main->AddButton(nullptr, RACE_BUTTON_LEAVE, PIC_RACE_LEAVE_BUTTON, 488, 434, 2, "", -1,
                                    -1, -1, -1, 0);
        leave->Show();
        zelButton* again = main->FindButton(RACE_BUTTON_AGAIN);
        if (!again)
            again = main->AddButton(nullptr, RACE_BUTTON_AGAIN, PIC_RACE_AGAIN_BUTTON, 428, 396, 2, "", -1,
                                    -1, -1, -1, 0);
        again->Show();
    }
    if (!(g_poApplication && g_poApplication->m_bNoDisc)) {
        if (!m_poWinnersCircle) {
            m_poWinnersCircle = Make(new zelProp);
            m_poWinnersCircle->InitView(PIC_RACE_WINNERS_CIRCLE, 0, -140, 3, -1);
        }
        m_poWinnersCircle->Show();
        m_poWinnersCircle->SetCycle(new zelCycleForward);
    }
    for (int h = 0; h < RACE_HORSES; ++h) {
        const HorseEntry& e = m_poState->horses[h];
        // The clamp keeps a horse without a place, at -1, from reading in front of the table.
        const int32_t y = kResultRowY[std::clamp(e.finishPlace, 0, RACE_HORSES - 1)];
        if (!m_apResultHorses[h]) m_apResultHorses[h] = MakeView(PIC_RACE_RESULT_HORSES, 139, y, 1);
        // A view made after an earlier race still stands in that race's row, so it is moved every
        // time.
        m_apResultHorses[h]->MoveTo(139, y);
        m_apResultHorses[h]->SetCel(4 - h);
        m_apResultHorses[h]->Show();
        if (!m_apResultMarginTexts[h])
            m_apResultMarginTexts[h] = MakeText(FONT_RACE_BOARD, 100, 15, 340, y, 1, kCentred);
        m_apResultMarginTexts[h]->MoveTo(340, y);
        ShowText(m_apResultMarginTexts[h], std::to_string(e.margin));
        if (!m_apResultPayoutTexts[h])
            m_apResultPayoutTexts[h] = MakeText(FONT_RACE_BOARD, 185, 15, 445, y, 2, kCentred, "$0.00");
        m_apResultPayoutTexts[h]->MoveTo(445, y);
        // Read for each row before CreditWinnings is called below.
        ShowText(m_apResultPayoutTexts[h], DollarsText(m_poState->GetHorseWinnings(h)));
    }
    // Part of every call to ShowResults, which is therefore more than a redraw: call it once for
    // each race.
    m_iLastWinnings = m_poState->CreditWinnings();
    int first[3] = {-1, -1, -1};
    for (int h = 0; h < RACE_HORSES; ++h)
        if (m_poState->horses[h].finishPlace >= 0 && m_poState->horses[h].finishPlace < 3)
            first[m_poState->horses[h].finishPlace] = h;
    // Places are given out in order, so a known third horse means the first and second are known
    // too.
    if (m_poAnnouncer && first[2] >= 0) m_poAnnouncer->QueueHorseCall(first[0], first[1], first[2]);
}

// Hides the result views without deleting them, for ShowResults to use again. It also runs before
// the first race, when none has been made yet, so each pointer is tested.
void HorseRacingDisplay::HideResults() {
    if (zelPlane* main = MainPlane())
        for (int32_t id : {RACE_BUTTON_AGAIN, RACE_BUTTON_LEAVE})
            if (zelButton* b = main->FindButton(id)) b->Hide();
    if (m_poWinnersCircle) {
        m_poWinnersCircle->SetCycle(nullptr);
        m_poWinnersCircle->Hide();
    }
    for (zelView* banner : m_apPlaceBanners)
        if (banner) banner->Hide();
    for (int h = 0; h < RACE_HORSES; ++h) {
        if (m_apStandingTags[h]) m_apStandingTags[h]->Hide();
        if (m_apResultHorses[h]) m_apResultHorses[h]->Hide();
        if (m_apResultMarginTexts[h]) m_apResultMarginTexts[h]->Hide();
        if (m_apResultPayoutTexts[h]) m_apResultPayoutTexts[h]->Hide();
    }
    for (zelView* decoration : m_apResultDecorations)
        if (decoration) decoration->Hide();
}
