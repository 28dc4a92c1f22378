/*
 * Draws the poker table as a set of views on one plane, made by the constructor or on first need
 * and deleted by the destructor. Game code calls in to change the pot, the chips, the game's name,
 * the button and the split marker, while the seats' labels are polled: the layout's Doit calls
 * RefreshLabels, which compares each label's state with its view and touches the view where they
 * differ. Amounts, names and seats are read from the global pokerGame at each call, and a missing
 * game is tolerated. Chip piles fill a fixed array from the front, with shChipPilesInUse as both
 * count and next free index.
 */
#include "games/poker/PokerTableDisplay.h"

#include "data/DataIds.h"
#include "games/poker/PokerAssert.h"
#include "games/poker/PokerGame.h"
#include "shell/Character.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <iterator>
#include <string_view>

namespace {

constexpr int32_t kPotTextY = 180;
constexpr int32_t kLineHeight = 20;
constexpr int32_t kScreenWidth = 640;
constexpr uint32_t kCentred = JUSTIFY_CENTER | JUSTIFY_MIDDLE;
constexpr int32_t kBoardTextY[2] = {284, 296};
// Higher priorities draw on top. Chip piles take 2 up to 201 by order of arrival, so the texts at
// 1 lie under them and the dealer button at 490 stays above even a full heap.
constexpr int32_t kBoardTextPriority = 5000;
constexpr int32_t kDealerButtonPriority = 490;
constexpr int32_t kPotTextPriority = 1;

// The pile denominations, largest first, with the first of their three cels.
struct Chip {
    int32_t value, cel;
};
// AddChipPile takes the first entry that fits, so the values must stay in descending order. The
// closing value of 1 lets any positive amount be paid out exactly.
constexpr Chip kChips[] = {{1000000, 42}, {500000, 39}, {100000, 36}, {50000, 33}, {25000, 30},
                           {10000, 27},   {5000, 24},   {1000, 21},   {500, 18},   {100, 15},
                           {50, 12},      {25, 9},      {10, 6},      {5, 3},      {1, 0}};

// The piles' area: the widow games leave the board its place on the left.
// Both begin below the pot text and the game name (y 180-220) and end above
// the room's name printed on the felt (from y 293), which lie under the
// piles: a heap there would hide them.
struct Area {
    int32_t top, left, right;
};
constexpr Area kWidowArea{200, 315, 460};
constexpr Area kOtherArea{200, 200, 440};
// Both this and the areas' tops are measured before the 20 pixels AddChipPile adds, so on screen
// the heap spans y 220 to 292.
constexpr int32_t kAreaBottom = 272;

// The box spans the whole screen width from x 0, so the centred text sits in the middle of the
// screen whatever its length. The caller owns the hidden text it gets back.
zelText* MakeText(zelPlane* plane, const char* text, int32_t font, int32_t y, int32_t priority) {
    zelText* t = new zelText;
    t->SetPlane(plane);
    t->Setup(text, font, kScreenWidth, kLineHeight, 0, y, priority, kCentred, -1);
    t->Hide();
    return t;
}

zelView* MakeView(zelPlane* plane, int32_t picture, int32_t priority) {
    zelView* v = new zelView;
    v->SetPlane(plane);
    v->InitView(picture, 0, 0, priority, -1);
    v->Hide();
    return v;
}

} // namespace

// The display owns this layout and passes itself in, so the pointer stays good for as long as the
// layout lives.
void PokerTableLayout::Doit() {
    zelProp::Doit();
    if (m_poDisplay) m_poDisplay->RefreshLabels();
}

// Falls back to the shell's main plane, and to a null plane when there is no shell either. Seat
// labels and chip piles are not made here: their arrays start out null and fill as they are
// needed.
PokerTableDisplay::PokerTableDisplay(zelPlane* plane)
    : m_poPlane(plane       ? plane
                : g_poShell ? g_poShell->GetMainPlane()
                            : nullptr) {
    m_poLayout = new PokerTableLayout(this);
    m_poLayout->SetPlane(m_poPlane);
    m_poLayout->InitView(PIC_POKER_LAYOUT, 0, 0, 0, -1);
    m_poLayout->Show();
    m_poPotText = MakeText(m_poPlane, "$0", FONT_TABLE_LABEL, kPotTextY, kPotTextPriority);
    m_poGameName = MakeText(m_poPlane, "", FONT_TABLE_LABEL, kPotTextY + kLineHeight, kPotTextPriority);
    for (int line = 0; line < 2; ++line)
        m_apBoardText[line] = MakeText(m_poPlane, GetString(STR_POKER_BOARD_TEXT), FONT_TABLE_MESSAGE,
                                       kBoardTextY[line], kBoardTextPriority);
    m_poDealerButton = MakeView(m_poPlane, PIC_POKER_DEALER_BUTTON, kDealerButtonPriority);
    m_poSplitMarker = MakeView(m_poPlane, PIC_POKER_SPLIT_MARKER, kPotTextPriority);
}

PokerTableDisplay::~PokerTableDisplay() {
    // Slots whose label or pile was never made are still null, and deleting null does nothing.
    for (auto& seat : m_apLabels)
        for (zelFeature*& view : seat) {
            delete view;
            view = nullptr;
        }
    for (zelView*& pile : m_apChipPiles) {
        delete pile;
        pile = nullptr;
    }
    delete m_poSplitMarker;
    delete m_poDealerButton;
    for (zelText* t : m_apBoardText)
        delete t;
    delete m_poGameName;
    delete m_poPotText;
    delete m_poLayout;
}

zelView* PokerTableDisplay::GetLayout() const {
    return m_poLayout;
}

// ---- the pot --------------------------------------------------------------------

void PokerTableDisplay::ShowPotText() {
    PokerGame* game = pokerGame;
    const bool open = game && game->thePot.IsInitialized();
    // The product is widened to 64 bits before multiplying, since chips times the bet unit can
    // exceed 32 bits. Without a game or an initialized pot the text shows a total of 0.
    const int64_t total = open ? int64_t(game->thePot.GetTotalPot()) * game->GetBetUnit() : 0;
    char text[64];
    // The amount is cut into groups of three digits, one message for each number of groups: 950
    // gives {950}, 45,200 gives {45, 200} and 1,234,567 gives {1, 234, 567}.
    if (total < 1000)
        FormatMessageText(text, GetString(STR_POKER_POT_DOLLARS), {int(total)});
    else if (total < 1000000)
        FormatMessageText(text, GetString(STR_POKER_POT_THOUSANDS), {int(total / 1000), int(total % 1000)});
    else
        FormatMessageText(text, GetString(STR_POKER_POT_MILLIONS),
                          {int(total / 1000000), int(total % 1000000 / 1000), int(total % 1000)});
    m_poPotText->SetText(text);
    m_poPotText->Show();
}

void PokerTableDisplay::HidePotText() {
    m_poPotText->Hide();
}

const char* PokerTableDisplay::GetPotText() const {
    return m_poPotText->GetText();
}

// The text is read from the game's pot, not from the amount, so the pot must already hold the new
// chips for the text to include them. It is refreshed even when no chips are added.
void PokerTableDisplay::AddPotChips(int32_t amount) {
    ShowPotText();
    if (amount > 0 && shChipPilesInUse < MAX_CHIP_PILES_IN_POT) AddChipPile(amount);
}

// Pays the amount out greedily, one pile for each chip: 1,275 becomes 1000, 100, 100, 50 and 25,
// five piles. The amount must be positive and at least one pile must be free.
void PokerTableDisplay::AddChipPile(int32_t lDollarsInPile) {
    POKER_ASSERT(shChipPilesInUse < MAX_CHIP_PILES_IN_POT, "shChipPilesInUse<MAX_CHIP_PILES_IN_POT");
    POKER_ASSERT(lDollarsInPile > 0, "lDollarsInPile > 0L");
    const bool widow = pokerGame && pokerGame->GetGameType() == PokerGame::WIDOWPOKER;
    const Area& area = widow ? kWidowArea : kOtherArea;
    int32_t rest = lDollarsInPile;
    // One amount can use up several piles, so the limit is tested again for each. Dollars left
    // when the array is full are not drawn; the pot text still counts them.
    while (rest > 0 && shChipPilesInUse < MAX_CHIP_PILES_IN_POT) {
        const Chip* chip = &kChips[std::size(kChips) - 1];
        for (const Chip& c : kChips)
            if (c.value <= rest) {
                chip = &c;
                break;
            }
        rest -= chip->value;
        // Views survive ClearChipPiles, so a later hand reuses them, and the cel, priority and
        // place are all set afresh here.
        zelView*& pile = m_apChipPiles[shChipPilesInUse];
        if (!pile) pile = MakeView(m_poPlane, PIC_POKER_POT_CHIPS, 0);
        pile->SetCel(chip->cel + RandomNumber(3));
        pile->SetPriority(shChipPilesInUse + 2);
        pile->Show();
        // The size is read after SetCel because it is that of the chosen cel, and the ranges below
        // subtract it to keep the whole pile inside the area.
        const int32_t w = pile->GetWidth(), h = pile->GetHeight();
        // Averaging two draws makes places near the middle likelier than the edges, which gives a
        // heap rather than an even scatter. For a pile 40 wide in the widow area each draw is from
        // 106 values, so its left edge falls between 315 and 420 and its right edge stays within
        // 460.
        const int32_t r1 = RandomNumber(area.right - w - area.left + 1);
        const int32_t r2 = RandomNumber(area.right - w - area.left + 1);
        const int32_t r3 = RandomNumber(kAreaBottom - h - area.top + 1);
        const int32_t r4 = RandomNumber(kAreaBottom - h - area.top + 1);
        pile->MoveTo(area.left + (r1 + r2) / 2, area.top + (r3 + r4) / 2 + 20);
        ++shChipPilesInUse;
    }
}

void PokerTableDisplay::ClearChipPiles() {
    for (int i = 0; i < shChipPilesInUse; ++i)
        if (m_apChipPiles[i]) m_apChipPiles[i]->Hide();
    // With the count back at 0 the next pile takes the first view and the lowest priority again.
    shChipPilesInUse = 0;
}

void PokerTableDisplay::ClearPotDisplay() {
    HidePotText();
    ClearChipPiles();
}

// ---- the game's name, the button, the marker ------------------------------------------

void PokerTableDisplay::ShowGameName() {
    const int32_t message = pokerGame ? PokerGame::GetVariantNameMessage(pokerGame->GetVariant()) : 0;
    m_poGameName->SetText(message ? GetString(message) : "");
    m_poGameName->Show();
}

void PokerTableDisplay::HideGameName() {
    m_poGameName->Hide();
}

void PokerTableDisplay::HideBoardTexts() {
    for (zelText* t : m_apBoardText)
        t->Hide();
}

void PokerTableDisplay::ShowDealerButton() {
    PokerGame* game = pokerGame;
    PokerPlayer* dealer = game ? game->GetPlayer(game->GetDealer()) : nullptr;
    // Without a dealer the button is left as it was, neither moved nor hidden.
    if (!dealer) return;
    // The character stands at its seat's place; without one the place itself.
    int32_t x = dealer->GetSeatX(), y = dealer->GetSeatY();
    if (Character* c = dealer->GetCharacter()) x = c->GetX(), y = c->GetY();
    // For a player laid out to the left the button goes 80 further right: from (200, 100) it lands
    // at (280, 165) instead of (200, 165).
    if (dealer->LaysOutLeft()) x += 80;
    m_poDealerButton->MoveTo(x, y + 65);
    m_poDealerButton->Show();
}

void PokerTableDisplay::ShowSuitSplitMarker(int32_t x, int32_t y) {
    m_poSplitMarker->MoveTo(x, y);
    m_poSplitMarker->Show();
}

void PokerTableDisplay::HideSuitSplitMarker() {
    m_poSplitMarker->Hide();
}

// Within a hand only the split marker goes, and the pot and the game's name stay up. The dealer
// button is not touched in either case.
void PokerTableDisplay::ClearTable(bool bNewHand) {
    HideSuitSplitMarker();
    if (!bNewHand) return;
    ClearPotDisplay();
    HideGameName();
}

// ---- the seats' labels ----------------------------------------------------------------

const PokerSeatLabel& PokerTableDisplay::LabelOf(const PokerSeatLabels& l, int n) {
    switch (n) {
    case HAND_BALLOON:
        return l.handBalloon;
    case HAND_TEXT:
        return l.handText;
    case LOW_HAND_TEXT:
        return l.lowHandText;
    case UNCONTESTED_WIN_MARKER:
        return l.uncontestedWinMarker;
    case SHOWDOWN_MARKER:
        return l.showdownMarker;
    case SHOWDOWN_WIN_MARKER:
        return l.showdownWinMarker;
    case ACTION_BALLOON:
        return l.actionBalloon;
    case ACTION_TEXT:
        return l.actionText;
    case ACTION_AMOUNT_TEXT:
        return l.actionAmountText;
    default:
        break;
    }
    if (n >= PAIR_TAGS && n < HOLE_TAGS) {
        // Tags alternate between the two pairs: offset 3 from PAIR_TAGS gives i = 1 and an odd
        // remainder, so secondPairTags[1].
        const int i = (n - PAIR_TAGS) / 2;
        return (n - PAIR_TAGS) % 2 == 0 ? l.firstPairTags[i] : l.secondPairTags[i];
    }
    // An n outside the enum ends at holeTags[0], so the returned reference is valid for any
    // number.
    return l.holeTags[n >= HOLE_TAGS && n < LABELS_PER_SEAT ? n - HOLE_TAGS : 0];
}

zelFeature* PokerTableDisplay::GetLabelView(int seat, int label) const {
    // Row 0 belongs to the board, so seat -1 reads row 0 and seat 7 the last row, 8.
    if (seat < -1 || seat + 1 >= LABEL_SEATS || label < 0 || label >= LABELS_PER_SEAT) return nullptr;
    return m_apLabels[seat + 1][label];
}

// Brings one view in line with its label, making it on first use. The label's picture decides then
// between zelView and zelText, and the casts below rely on it, so a slot must keep its kind once
// its view exists.
void PokerTableDisplay::SyncLabel(zelFeature*& view, const PokerSeatLabel& label) {
    if (!label.bMade) {
        if (view) view->Hide();
        return;
    }
    if (!view) {
        if (label.picture) {
            view = MakeView(m_poPlane, label.picture, label.priority);
        } else {
            zelText* t = new zelText;
            t->SetPlane(m_poPlane);
            t->Setup("", label.font, label.width, label.height, label.x, label.y, label.priority,
                     uint32_t(label.justification), -1);
            t->Hide();
            view = t;
        }
    }
    if (label.picture) {
        zelView* v = static_cast<zelView*>(view);
        if (v->GetView() != label.picture) v->SetView(label.picture);
        if (v->GetCel() != label.cel) v->SetCel(label.cel);
    } else {
        zelText* t = static_cast<zelText*>(view);
        const int32_t font = t->GetFontNumber();
        // FitText may have left a smaller face on the view. That counts as a match; otherwise the
        // text would be set and fitted again on every frame.
        const bool fitted =
            label.font == FONT_TABLE_LABEL && (font == FONT_LABEL_GOLD || font == FONT_LABEL_GOLD_SMALL);
        if ((font != label.font && !fitted) || std::string_view(t->GetText()) != label.szText) {
            // The label's own font goes back first, so a shorter new text returns to full size
            // before it is fitted.
            t->SetFont(label.font);
            t->SetText(label.szText);
            FitText(t, label);
        }
    }
    if (view->GetPriority() != label.priority) view->SetPriority(label.priority);
    const bool placed = label.picture ? static_cast<zelView*>(view)->GetViewX() == label.x &&
                                            static_cast<zelView*>(view)->GetViewY() == label.y
                                      : view->GetX() == label.x && view->GetY() == label.y;
    if (!placed) view->MoveTo(label.x, label.y);
    if (label.bShown && !view->IsVisible())
        view->Show();
    else if (!label.bShown && view->IsVisible())
        view->Hide();
}

void PokerTableDisplay::FitText(zelText* t, const PokerSeatLabel& label) {
    // A hand's name too long for its balloon ("Three of a Kind") takes the smaller gold faces.
    if (label.font != FONT_TABLE_LABEL || label.width <= 0) return;
    // The text lays its lines out a few pixels in from its box's edges.
    constexpr int32_t kMargin = 8;
    // The width is measured before each step down: a label 100 wide keeps its face up to 92 pixels
    // of text. The last face stays even if the text is still wider.
    for (int32_t smaller : {FONT_LABEL_GOLD, FONT_LABEL_GOLD_SMALL}) {
        if (t->GetTextWidth() <= label.width - kMargin) return;
        t->SetFont(smaller);
    }
}

void PokerTableDisplay::RefreshLabels() {
    PokerGame* game = pokerGame;
    for (int slot = 0; slot < LABEL_SEATS; ++slot) {
        const int seat = slot - 1;
        PokerPlayer* p = !game                                      ? nullptr
                         : seat < 0                                 ? game->GetWidow()
                         : seat < game->GetNumberOfPlayersAtTable() ? game->GetPlayer(seat)
                                                                    : nullptr;
        // Slots without a player go through the same loop with these empty labels, so views left
        // by an earlier player are updated too.
        static const PokerSeatLabels kNone;
        const PokerSeatLabels& labels = p ? p->GetLabels() : kNone;
        for (int n = 0; n < LABELS_PER_SEAT; ++n) {
            const PokerSeatLabel& label = LabelOf(labels, n);
            // A balloon shows only while one of its lines does.
            const bool empty =
                (n == HAND_BALLOON && !labels.handText.bShown && !labels.lowHandText.bShown) ||
                (n == ACTION_BALLOON && !labels.actionText.bShown && !labels.actionAmountText.bShown);
            if (empty && label.bShown) {
                // The change is made on a copy because the label belongs to the player. Its own
                // bShown stays set, so the balloon returns as soon as one of its lines shows.
                PokerSeatLabel hidden = label;
                hidden.bShown = false;
                SyncLabel(m_apLabels[slot][n], hidden);
            } else {
                SyncLabel(m_apLabels[slot][n], label);
            }
        }
    }
}
