/*
 * Puts the poker tables' cards, bet spots, arms and hand labels on the screen and takes the keys
 * of the action dialog. A bet spot is a view that takes clicks at alpha 0, with its chips
 * scattered round a base point. The arms and the deck card are created hidden, for a deal to show.
 * A label is measured once its text is set, then slid clear of the name plates. The dialog's keys
 * and hint both read the button records that Build stores, so Build has to come first.
 */
#include "games/tablepoker/TablePokerDisplay.h"

#include "casino/CasinoRoom.h"
#include "data/DataIds.h"
#include "shell/Character.h"
#include "shell/MessageTable.h"
#include "shell/Plaque.h"
#include "shell/Shell.h"
#include "shell/ShellUtilities.h"
#include "zellib/zelButton.h"
#include "zellib/zelEvent.h"
#include "zellib/zelProp.h"
#include "zellib/zelText.h"

#include <cctype>

namespace {

// Over the cards, under the seats' characters.
constexpr int32_t kArmAPriority = 50, kArmBPriority = 51, kDeckPriority = 1;
constexpr int32_t kHintAlpha = 100;
// Between a hand's label's words and a name plate beside them.
constexpr int32_t kPlateGap = 3;

// A jitter of 0-2 pixels either way, drawn anew each time.
int32_t Jitter() {
    // Both branches can give 0, so chips stand on the base point itself more often than at any one
    // offset.
    return RandomNumber(2) == 0 ? RandomNumber(3) : -RandomNumber(3);
}

} // namespace

// Each suit is a row of 13 cels with the ace in column 0 and the two in column 1, so the ten of
// diamonds is 2 * 13 + 9 = 35.
int32_t TablePokerCardCel(CardValue card, bool faceUp) {
    if (!faceUp) return TP_CARD_BACK_CEL;
    int row = 3;
    switch (GetSuit(card)) {
    case SUIT_SPADES:
        row = 0;
        break;
    case SUIT_CLUBS:
        row = 1;
        break;
    case SUIT_DIAMONDS:
        row = 2;
        break;
    default:
        break;
    }
    const int rank = GetRank(card);
    // A value without a real rank shows the back; rank 0 in the first row would otherwise give cel
    // -1.
    if (rank < 2 || rank > RANK_ACE) return TP_CARD_BACK_CEL;
    return row * 13 + (rank == RANK_ACE ? 0 : rank - 1);
}

// ---------------------------------------------------------------- a spot

void TablePokerBetArea::InitSpot(zelPlane* plane, int32_t regionPicture, CasinoBet* bet) {
    if (plane) SetPlane(plane);
    InitView(regionPicture, 0, 0, 1, -1);
    SetCel(m_oSpot.cel);
    SetPixelHitTest(true);
    // The spot goes unseen by its alpha and not by Hide, since it must stay shown to take clicks.
    SetAlpha(0);
    SetBet(bet);
    Show();
}

// Drawn on each call, so asking twice about one chip can give two places.
int32_t TablePokerBetArea::GetChipX(int, int) {
    return m_oSpot.x + Jitter();
}

int32_t TablePokerBetArea::GetChipY(int, int) {
    return m_oSpot.y + Jitter();
}

int32_t TablePokerBetArea::GetTagX(int, int) {
    return m_oSpot.x;
}

// Without jitter, so the tag stays put above the scattered chips.
int32_t TablePokerBetArea::GetTagY(int, int) {
    return m_oSpot.y - 15;
}

// ---------------------------------------------------------------- the arms

TablePokerArms::~TablePokerArms() {
    delete m_poArmA;
    delete m_poArmB;
    delete m_poDeck;
    m_poArmA = m_poArmB = m_poDeck = nullptr;
}

void TablePokerArms::Init(zelPlane* plane) {
    m_poArmB = new zelProp;
    m_poArmA = new zelProp;
    m_poDeck = new zelProp;
    const struct {
        zelProp* prop;
        int32_t picture, priority;
    } props[] = {{m_poArmB, PIC_TP_ARM_B_OPEN, kArmBPriority},
                 {m_poArmA, PIC_TP_ARM_A_OPEN, kArmAPriority},
                 {m_poDeck, PIC_TP_CARD_OFF_DECK, kDeckPriority}};
    for (const auto& p : props) {
        if (plane) p.prop->SetPlane(plane);
        p.prop->InitView(p.picture, 0, 0, p.priority, -1);
        p.prop->Hide();
    }
}

// The deck card does not count, and before Init the null tests make the answer false.
bool TablePokerArms::IsVisible() const {
    return (m_poArmA && m_poArmA->IsVisible()) || (m_poArmB && m_poArmB->IsVisible());
}

Rect HandLabelWords(zelText* label) {
    if (!label) return Rect();
    const Rect box = label->GetRect();
    // A text 40 wide in a box from 100 to 200 starts at (300 - 40) / 2 = 130 and ends at 170.
    const int32_t w = label->GetTextWidth(), h = label->GetTextHeight();
    const int32_t x = (box.left + box.right - w) / 2, y = (box.top + box.bottom - h) / 2;
    return Rect(x, y, x + w, y + h);
}

void PlaceHandLabel(zelText* label, const char* text, int32_t centreX, int32_t y, int32_t boxWidth) {
    if (!label) return;
    // The text goes in first because the overlap test below measures it.
    label->SetText(text);
    int32_t left = centreX - boxWidth / 2;
    label->MoveTo(left, y);
    // The plates stand over the labels: words that would run under one slide
    // along their row to the plate's free side.
    for (int seat = 0; seat < 4 && g_poProductShell; ++seat) {
        const Character* c = g_poProductShell->GetSeatCharacter(seat);
        const Plaque* plate = c ? c->GetPlaque() : nullptr;
        if (!plate || plate->IsHidden()) continue;
        const Rect r = plate->GetRect();
        // Measured anew for each plate, since an earlier plate may have moved the label.
        const Rect words = HandLabelWords(label);
        if (r.Intersect(words).IsEmpty()) continue;
        // The sums are doubled centres, compared without halving. Words at 130-170 under a plate
        // at 160-220 give 380 against 300, so the label goes left by 170 - 160 + 3 = 13 and the
        // words end at 157, 3 short of the plate.
        if (r.left + r.right < words.left + words.right)
            left += r.right - words.left + kPlateGap;
        else
            left -= words.right - r.left + kPlateGap;
        label->MoveTo(left, y);
    }
    label->Show();
}

// ---------------------------------------------------------------- the action dialog

void TablePokerActionDialog::Build(int32_t background, const TablePokerActionButton (&buttons)[2],
                                   int32_t hintPicture) {
    // Copied because keys and the hint need the records long after Build has returned.
    for (int i = 0; i < 2; ++i)
        m_aButtons[i] = buttons[i];
    m_iHintPicture = hintPicture;
    SetPicture(background, 0);
    SetDragHeight(20);
    SetTitle(GetString(STR_ACTION_DIALOG_TITLE), FONT_DIALOG_TITLE, 0, 3);
    for (int i = 0; i < 2; ++i) {
        // The array index doubles as the button's id, so a key can call OnButton with the same
        // number.
        const TablePokerActionButton& b = buttons[i];
        if (zelButton* button = AddButton(nullptr, i, b.picture, b.x, b.y, 2, GetString(b.label), FONT_BUTTON,
                                          FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0))
            button->SetPixelHitTest(true);
    }
}

void TablePokerActionDialog::HandleEvent(zelEvent* event) {
    if (event && !event->m_bClaimed && IsOpen() && event->m_iType == EVENT_KEY) {
        // Lowered so that shift and caps lock make no difference; the records' own keys must be
        // lower case to match.
        const char key = char(std::tolower(event->m_ucKey));
        CasinoRoom* room = GetCasinoRoom();
        if (key == 't') {
            event->m_bClaimed = true;
            if (room) room->StartTutorial();
            return;
        }
        for (int i = 0; i < 2; ++i) {
            const TablePokerActionButton& b = m_aButtons[i];
            // Testing otherKey for 0 first keeps a key event of code 0 from matching a button that
            // has no second key. While the command is disabled the event stays unclaimed and goes
            // on to the base dialog.
            if ((key == b.key || (b.otherKey && key == b.otherKey)) && room &&
                room->IsMenuItemEnabled(b.command)) {
                event->m_bClaimed = true;
                // The decision closes the dialog: nothing of it is touched after.
                OnButton(i);
                return;
            }
        }
    }
    zelDialogBox::HandleEvent(event);
}

void TablePokerActionDialog::ShowHint(int button) {
    // The hint is added as view 0, so finding that view means it already stands and a second call
    // changes nothing.
    if (FindView(0) || button < 0 || button > 1) return;
    const TablePokerActionButton& b = m_aButtons[button];
    AddView(nullptr, 0, m_iHintPicture, b.x, b.y, 3, 0, 255, false);
    if (zelView* hint = FindView(0)) hint->SetAlpha(kHintAlpha);
}
