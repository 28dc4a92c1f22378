#include "games/blackjack/BlackjackDisplay.h"

#include "casino/BettingControls.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoomSeams.h"
#include "casino/CasinoShell.h"
#include "games/blackjack/BlackjackActionDialog.h"
#include "games/blackjack/BlackjackCardCountDialog.h"
#include "games/blackjack/BlackjackInsuranceDialog.h"
#include "games/blackjack/BlackjackRoom.h"
#include "games/blackjack/BlackjackTableLayout.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Assert.h"
#include "zellib/zelActor.h"
#include "zellib/zelDialogBox.h"
#include "zellib/zelPlane.h"
#include "zellib/zelProp.h"
#include "zellib/zelShell.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

struct Place {
    int32_t x, y;
};

// Six slots per seat: one hand, then the places of two, three and four hands.
const Place kCardSlots[BJ_SEATS][6] = {
    {{384, 236}, {323, 236}, {402, 236}, {374, 147}, {323, 147}, {402, 147}},
    {{192, 236}, {145, 236}, {224, 236}, {202, 147}, {155, 147}, {234, 147}},
    {{515, 174}, {469, 174}, {548, 174}, {515, 89}, {469, 89}, {548, 89}},
    {{57, 174}, {1, 174}, {80, 174}, {57, 89}, {1, 89}, {80, 89}},
};
// The same for the chip stacks, and the insurance's place last. A hand's
// cards climb up and to the right, so a split hand's stack stands left of its
// first card where the hand beside leaves room, else below or above it, or
// right of it at the table's legend; at the screen's left edge, below.
const Place kStackSlots[BJ_SEATS][7] = {
    {{363, 305}, {300, 272}, {485, 321}, {350, 184}, {300, 184}, {395, 130}, {323, 305}},
    {{203, 306}, {122, 272}, {319, 315}, {177, 184}, {131, 157}, {227, 130}, {243, 306}},
    {{495, 235}, {450, 203}, {541, 271}, {496, 120}, {450, 120}, {541, 72}, {455, 235}},
    {{70, 234}, {17, 271}, {73, 271}, {36, 120}, {17, 72}, {73, 72}, {110, 234}},
};
const int32_t kCardSets[BJ_SEATS + 1] = {PIC_BLACKJACK_CARDS + 1, PIC_BLACKJACK_CARDS + 2,
                                         PIC_BLACKJACK_CARDS, PIC_BLACKJACK_CARDS + 3, BJ_PIC_DEALER_CARDS};
// The circles' cels in 5006, and the chip pictures, by seat.
const int32_t kSeatColour[BJ_SEATS] = {1, 2, 0, 3};
constexpr int32_t kInsuranceSlot = 6;
// The total tags' least width; a wider total widens its tag.
constexpr int32_t kTotalTagWidth = 30;
// What a total tag may grow to ("11/21"), and how far a dialog keeps from the cards.
constexpr int32_t kWidestTotalTag = 60;
constexpr int32_t kDialogMargin = 6;
// The menu bar's strip along the bottom of the screen, and the step of the
// search for a dialog's place.
constexpr int32_t kMenuBarHeight = 28;
// How far a chip may stray from its stack's place (GetChipX, GetChipY).
constexpr int32_t kChipJitter = 2;
constexpr int32_t kPlacementStep = 4;
// Where a doubled hand's sideways card lies from its hand's slot.
constexpr int32_t kSidewaysCardX = 15, kSidewaysCardY = 23;
// A card's size, and the corners where its rank and suit are read, from the
// place a card view is moved to (the pictures start a pixel up and left of
// it, the sideways one four pixels left).
constexpr int32_t kCardWidth = 55, kCardHeight = 72;
const Rect kCardIndex(-1, -1, 15, 29);
const Rect kSidewaysIndices[2] = {Rect(39, 0, 64, 12), Rect(4, 36, 28, 50)};
// The most a chip climbs on the one below it, and the least.
constexpr int32_t kChipStep = 4, kLeastChipStep = 1;

// What a card at the place a card view is moved to covers.
Rect CardPlace(int32_t x, int32_t y, bool sideways) {
    return sideways ? Rect(x - 4, y - 1, x - 4 + kCardHeight, y - 1 + kCardWidth)
                    : Rect(x - 1, y - 1, x - 1 + kCardWidth, y - 1 + kCardHeight);
}

int64_t HiddenArea(const Rect& r, const std::vector<Rect>& areas) {
    int64_t hidden = 0;
    for (const Rect& a : areas) {
        const Rect i = r.Intersect(a);
        if (!i.IsEmpty()) hidden += int64_t(i.Width()) * i.Height();
    }
    return hidden;
}

// The slot of a hand among n hands.
int HandSlot(int hand, int hands) {
    if (hands <= 1) return 0;
    if (hands <= 3) return hand + 1;
    return hand < 2 ? hand + 1 : hand + 2;
}

} // namespace

int32_t GetBlackjackCardSet(int position) {
    return position >= 0 && position <= BJ_DEALER ? kCardSets[position] : kCardSets[BJ_DEALER];
}

int32_t GetBlackjackCardCel(CardValue card) {
    return (GetSuit(card) % 4) * 13 + GetRank(card) - 1;
}

int32_t GetBlackjackBadgeCel(int result) {
    switch (result) {
    case BJ_LOST:
        return 1;
    case BJ_WON:
        return 0;
    case BJ_PUSH:
        return 3;
    case BJ_SURRENDERED:
        return 4;
    case BJ_BUSTED:
        return 2;
    case BJ_BLACKJACK_PAID:
        return 5;
    default:
        return -1;
    }
}

std::string FormatBlackjackTotal(int hard, int soft) {
    char text[16];
    if (hard == soft || soft > 21)
        snprintf(text, sizeof text, "%d", hard);
    else if (soft == 21)
        snprintf(text, sizeof text, "21"); // nobody counts the ace low at 21
    else
        snprintf(text, sizeof text, "%d/%d", soft, hard);
    return text;
}

// ---------------------------------------------------------------- the circles

BlackjackBetArea::~BlackjackBetArea() {
    RemoveAllChips();
}

int32_t BlackjackBetArea::GetChipView() {
    return PIC_TABLE_CHIPS + kSeatColour[m_iSeat];
}

void BlackjackBetArea::GetStackPlace(int part, int32_t* x, int32_t* y) const {
    *x = *y = 0;
    BlackjackState* state = m_poDisplay->GetState();
    CasinoBet* bet = state ? state->GetBet(m_iSeat) : nullptr;
    if (!bet) return;
    const int n = bet->CountParts(m_iSeat);
    const int hands = state->GetNumHands(m_iSeat);
    int slot = -1;
    // Split hands keep their stacks by their cards when another of them has
    // lost its chips (busted, or settled first).
    if (hands >= 2 && part < hands)
        slot = HandSlot(part, hands);
    else if (n <= 1)
        slot = 0;
    else if (n == 2)
        slot = part == 1 && state->GetNumHands(m_iSeat) < 2 ? kInsuranceSlot : part + 1;
    else if (n == 3)
        slot = part + 1;
    else if (n == 4)
        slot = part < 2 ? part + 1 : part + 2;
    if (slot < 0 || slot > kInsuranceSlot) return;
    *x = kStackSlots[m_iSeat][slot].x;
    *y = kStackSlots[m_iSeat][slot].y;
}

int32_t BlackjackBetArea::GetChipX(int, int part) {
    int32_t x, y;
    GetStackPlace(part, &x, &y);
    const int sign = RandomNumber(2) == 0 ? 1 : -1;
    return x + sign * RandomNumber(3);
}

int32_t BlackjackBetArea::GetChipY(int, int part) {
    int32_t x, y;
    GetStackPlace(part, &x, &y);
    const int sign = RandomNumber(2) == 0 ? 1 : -1;
    return y + sign * RandomNumber(3);
}

int32_t BlackjackBetArea::GetTagX(int, int part) {
    int32_t x, y;
    GetStackPlace(part, &x, &y);
    return x;
}

int32_t BlackjackBetArea::GetTagY(int, int part) {
    int32_t x, y;
    GetStackPlace(part, &x, &y);
    return y - 15;
}

// The base stack shows half a doubled hand's stake, its twin the other half;
// the tag tells the whole stake.
Money BlackjackBetArea::GetStackAmount(int seat, int part) {
    Money m = BetAreaDisplay::GetAmount(seat, part);
    BlackjackState* state = m_poDisplay->GetState();
    if (state && state->IsHandDoubled(m_iSeat, part)) m.dollars /= 2;
    return m;
}

zelActor* BlackjackBetArea::GetTwinChip(int part, int index) const {
    if (part < 0 || part >= BJ_MAX_HANDS || index < 0 || index >= CHIPS_PER_STACK) return nullptr;
    return m_apTwins[part][index];
}

// The first place clear of every card on the table, the legend, the seat's
// other stacks and the screen's edges for a twin stack whose first chip
// would cover `chip` (jitter included) at offset (0, 0): right of the base
// stack, else left of it, else in front of it.
void BlackjackBetArea::ChooseTwinOffset(int part, const Rect& chip, int32_t width, int32_t* dx,
                                        int32_t* dy) const {
    const int32_t h = chip.Height();
    const int32_t offsets[4][2] = {{width, 0}, {-width, 0}, {0, h}, {width, h}};
    std::vector<Rect> taken;
    for (int position = 0; position <= BJ_DEALER; ++position)
        if (BlackjackPlayerDisplay* pd = m_poDisplay->GetPosition(position))
            for (int hand = 0; hand < BJ_MAX_HANDS; ++hand)
                for (int i = 0; i < BJ_HAND_CARDS; ++i)
                    if (zelView* card = pd->GetCardView(hand, i); card && card->IsVisible())
                        taken.push_back(card->GetRect());
    const ptrdiff_t visibleCards = ptrdiff_t(taken.size());
    taken.push_back(Rect(bjlayout::kLegend.left, bjlayout::kLegend.top, bjlayout::kLegend.right,
                         bjlayout::kLegend.bottom));
    BlackjackState* state = m_poDisplay->GetState();
    CasinoBet* bet = state ? state->GetBet(m_iSeat) : nullptr;
    int32_t px, py;
    GetStackPlace(part, &px, &py);
    // A stack climbs 4 pixels a chip.
    auto climbed = [](const Rect& r, int chips) {
        return Rect(r.left, r.top - 4 * (chips - 1), r.right, r.bottom);
    };
    // The seat's other stacks, as tall as they would climb and as their first chips.
    std::vector<Rect> stacks, feet;
    for (int other = 0; bet && other < BET_PARTS; ++other) {
        if (other == part || !bet->HasBet(m_iSeat, other)) continue;
        int32_t ox, oy;
        GetStackPlace(other, &ox, &oy);
        Money amount = bet->GetAmount(m_iSeat, other);
        if (state->IsHandDoubled(m_iSeat, other)) amount.dollars /= 2;
        stacks.push_back(climbed(chip.Offset(ox - px, oy - py), std::max(ChipsInStack(amount.dollars), 1)));
        feet.push_back(chip.Offset(ox - px, oy - py));
        for (int i = 0; other < BJ_MAX_HANDS && i < CHIPS_PER_STACK; ++i)
            if (m_apTwins[other][i]) {
                stacks.push_back(m_apTwins[other][i]->GetRect());
                if (i == 0) feet.push_back(m_apTwins[other][i]->GetRect());
            }
    }
    const Money own = bet ? bet->GetAmount(m_iSeat, part) : Money{};
    const int chips = std::max(ChipsInStack(own.dollars / 2), 1);
    auto place = [&](const std::vector<Rect>& avoid, int climb) {
        for (const auto& o : offsets) {
            const Rect r = climbed(chip.Offset(o[0], o[1]), climb);
            bool clear = r.left >= 0 && r.top >= 0 && r.right <= 640 && r.bottom <= 480 - kMenuBarHeight;
            for (const Rect& t : avoid)
                clear = clear && r.Intersect(t).IsEmpty();
            if (clear) {
                *dx = o[0];
                *dy = o[1];
                return true;
            }
        }
        return false;
    };
    std::vector<Rect> avoid = taken;
    avoid.insert(avoid.end(), stacks.begin(), stacks.end());
    if (place(avoid, chips)) return;
    // On a crowded table the stacks pack their chips (ChooseChipStep): a
    // place clear for the first chips, off the cards, else off the cards'
    // ranks and the totals.
    avoid = taken;
    avoid.insert(avoid.end(), feet.begin(), feet.end());
    if (place(avoid, 1)) return;
    avoid = m_poDisplay->GetReadingAreas();
    avoid.insert(avoid.end(), taken.begin() + visibleCards, taken.end());
    avoid.insert(avoid.end(), feet.begin(), feet.end());
    if (place(avoid, 1)) return;
    *dx = width;
    *dy = 0;
}

int32_t BlackjackBetArea::GetChipStepY(int, int part) {
    return part >= 0 && part < BET_PARTS ? -m_aChipStep[part] : -kChipStep;
}

int32_t BlackjackBetArea::ChooseChipStep(int part, const Rect& chip, const int32_t* twinOffset) {
    m_aShownChips[part] = CHIPS_PER_STACK;
    const int chips = ChipsInStack(GetStackAmount(m_iSeat, part).dollars);
    if (chips <= 1) return kChipStep;
    // The columns the stack and its twin climb in, widened by the jitter.
    std::vector<Rect> columns{Rect(chip.left - kChipJitter, chip.top - kChipJitter, chip.right + kChipJitter,
                                   chip.bottom + kChipJitter)};
    if (twinOffset) columns.push_back(columns[0].Offset(twinOffset[0], twinOffset[1]));
    int32_t room = INT32_MAX;
    for (const Rect& read : m_poDisplay->GetReadingAreas())
        for (const Rect& column : columns) {
            // Beside or below the column; or under its first chip already, where fewer chips gain nothing.
            if (read.right <= column.left || read.left >= column.right || read.top >= column.bottom ||
                read.bottom > column.top)
                continue;
            room = std::min(room, column.top - read.bottom);
        }
    if (room == INT32_MAX) return kChipStep;
    // A tall stack packs its chips closer rather than climb over a card's
    // index or a total; where even that climbs too high, its top chips are
    // left off (the tag tells the whole stake).
    const int32_t step = std::clamp(room / (chips - 1), kLeastChipStep, kChipStep);
    m_aShownChips[part] = std::min(chips, int(room / step) + 1);
    return step;
}

void BlackjackBetArea::AddChipView(int seat, int part, int index, int denomination) {
    if (index > 0 && part >= 0 && part < BET_PARTS && index >= m_aShownChips[part]) return;
    BetAreaDisplay::AddChipView(seat, part, index, denomination);
    BlackjackState* state = m_poDisplay->GetState();
    const bool doubled = state && state->IsHandDoubled(m_iSeat, part) && part < BJ_MAX_HANDS;
    if (!doubled) {
        if (index == 0 && part >= 0 && part < BET_PARTS)
            if (zelActor* first = GetChip(seat, part, 0))
                m_aChipStep[part] = ChooseChipStep(part, first->GetRect(), nullptr);
        return;
    }
    zelActor* base = GetChip(seat, part, index);
    if (!base || index >= CHIPS_PER_STACK) return;
    const int32_t width = base->GetCel() < 33 ? 33 : 46;
    int32_t x = GetChipX(seat, part);
    const int32_t y = GetChipY(seat, part) + index * GetChipStepY(seat, part);
    const int hand = state->GetCurrentHand(m_iSeat);
    if (hand == 0 || hand == 2) x -= width / 2;
    base->MoveTo(x, y);
    // Not pushed past the screen's left edge (the back left seat's split hands).
    if (const int32_t left = base->GetRect().left; left < 2 * kChipJitter) {
        x += 2 * kChipJitter - left;
        base->MoveTo(x, y);
    }
    // The side is chosen once per stack, from its first chip's place widened
    // by the jitter, so that the whole twin stack stands together.
    if (index == 0) {
        const Rect r = base->GetRect();
        const Rect spread(r.left - kChipJitter, r.top - kChipJitter, r.right + kChipJitter,
                          r.bottom + kChipJitter);
        ChooseTwinOffset(part, spread, width, &m_aTwinOffset[part][0], &m_aTwinOffset[part][1]);
        m_aChipStep[part] = ChooseChipStep(part, r, m_aTwinOffset[part]);
    }
    delete m_apTwins[part][index];
    zelActor* twin = new zelActor;
    twin->SetPlane(GetPlane());
    twin->InitView(GetChipView(), x + m_aTwinOffset[part][0], y + m_aTwinOffset[part][1], base->GetPriority(),
                   -1);
    twin->SetCel((16 - denomination) * 3 + RandomNumber(3));
    twin->SetPixelHitTest(true);
    twin->Show();
    m_apTwins[part][index] = twin;
}

void BlackjackBetArea::RemoveTwins(int part) {
    for (zelActor*& twin : m_apTwins[part]) {
        if (!twin) continue;
        twin->Hide();
        delete twin;
        twin = nullptr;
    }
}

void BlackjackBetArea::RemoveChips(int seat, int part) {
    if (part >= 0 && part < BJ_MAX_HANDS) RemoveTwins(part);
    BetAreaDisplay::RemoveChips(seat, part);
}

void BlackjackBetArea::RemoveAllChips() {
    BetAreaDisplay::RemoveAllChips();
    for (int part = 0; part < BJ_MAX_HANDS; ++part)
        RemoveTwins(part);
}

bool BlackjackDealerDisplay::MaySpeak() {
    return g_poBlackjackRoom && g_poBlackjackRoom->DealerMayTalk() && CasinoDealer::MaySpeak();
}

// ---------------------------------------------------------------- one position

BlackjackPlayerDisplay::BlackjackPlayerDisplay(BlackjackDisplay* display, int position)
    : m_poDisplay(display), m_iPosition(position) {}

BlackjackPlayerDisplay::~BlackjackPlayerDisplay() {
    for (auto& hand : m_apCards)
        for (zelView*& v : hand) {
            delete v;
            v = nullptr;
        }
    for (BetTag*& t : m_apTotals) {
        delete t;
        t = nullptr;
    }
    for (zelView*& b : m_apBadges) {
        delete b;
        b = nullptr;
    }
}

void BlackjackPlayerDisplay::Init(zelPlane* plane) {
    for (auto& hand : m_apCards)
        for (zelView*& v : hand) {
            v = new zelView;
            if (plane) v->SetPlane(plane);
            v->InitView(GetBlackjackCardSet(m_iPosition), 0, 0, 5, -1);
            v->Hide();
        }
    for (BetTag*& t : m_apTotals) {
        t = new BetTag;
        if (plane) t->SetPlane(plane);
        t->Setup("", FONT_SMALL_BOLD, kTotalTagWidth, 15, 0, 0, 120, JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
        t->SetColor(255, 255, 204);
        t->Hide();
    }
    for (zelView*& b : m_apBadges) {
        b = new zelView;
        if (plane) b->SetPlane(plane);
        b->InitView(BJ_PIC_BADGES, 0, 0, 80, -1);
        b->Hide();
    }
}

zelView* BlackjackPlayerDisplay::GetCardView(int hand, int index) const {
    if (hand < 0 || hand >= BJ_MAX_HANDS || index < 0 || index >= BJ_HAND_CARDS) return nullptr;
    return m_apCards[hand][index];
}

void BlackjackPlayerDisplay::Refresh() {
    BlackjackState* state = m_poDisplay->GetState();
    if (!state) return;
    if (m_iPosition < BJ_SEATS)
        if (CasinoShell* shell = GetCasinoShell()) shell->ShowSeatBankroll(m_iPosition);
    ShowAllHands();
    ShowTotals();
    ShowResults();
    if (state->GetRules().ShowCardCount())
        m_poDisplay->ShowCardCountDialog();
    else
        m_poDisplay->CloseCardCountDialog();
}

void BlackjackPlayerDisplay::ShowAllHands() {
    for (int hand = 0; hand < (m_iPosition == BJ_DEALER ? 1 : BJ_MAX_HANDS); ++hand)
        ShowHand(hand, false);
}

void BlackjackPlayerDisplay::ShowHand(int hand, bool faceUp) {
    BlackjackState* state = m_poDisplay->GetState();
    if (!state || hand < 0 || hand >= BJ_MAX_HANDS) return;
    for (zelView* v : m_apCards[hand])
        if (v) v->Hide();
    const int cards = m_iPosition == BJ_DEALER ? BJ_DEALER_CARDS : BJ_HAND_CARDS;
    for (int i = 0; i < cards && i < BJ_HAND_CARDS; ++i)
        if (state->GetPlayerCard(m_iPosition, hand, i) != EMPTY_CARD)
            m_poDisplay->ShowCard(m_iPosition, hand, i, faceUp);
}

int32_t BlackjackPlayerDisplay::GetTotalX(int hand) const {
    const int32_t x = m_poDisplay->GetCardX(m_iPosition, hand, 0);
    // The dealer's tag and its 2-pixel shadow end left of his first card's
    // edge (its picture starts a pixel left of x), where its index is.
    return m_iPosition == BJ_DEALER ? x - 1 - kTotalTagWidth - 2 : x - 1;
}

int32_t BlackjackPlayerDisplay::GetTotalY(int hand) const {
    const int32_t y = m_poDisplay->GetCardY(m_iPosition, hand, 0);
    return m_iPosition == BJ_DEALER ? y + 2 : y - 19;
}

void BlackjackPlayerDisplay::ShowTotals() {
    BlackjackState* state = m_poDisplay->GetState();
    if (!state) return;
    const bool dealer = m_iPosition == BJ_DEALER;
    if (dealer && state->GetNumCardsPlayerHasInHand(BJ_DEALER, 0) <= 2 &&
        m_poDisplay->IsCardFaceDown(BJ_DEALER, 0, 0))
        return;
    for (BetTag* t : m_apTotals)
        t->Hide();
    const int hands =
        dealer ? (state->GetNumCardsOnTable(BJ_DEALER) > 0 ? 1 : 0) : state->GetNumHands(m_iPosition);
    for (int hand = 0; hand < hands && hand < BJ_MAX_HANDS; ++hand) {
        BetTag* tag = m_apTotals[hand];
        const int hard = state->GetHardTotal(m_iPosition, hand);
        const int soft = state->GetSoftTotal(m_iPosition, hand);
        char text[16];
        if (dealer)
            snprintf(text, sizeof text, "%d", state->GetHandTotal(BJ_DEALER, 0));
        else
            snprintf(text, sizeof text, "%s", FormatBlackjackTotal(hard, soft).c_str());
        tag->SetText(text);
        // A soft total such as "21/11" is wider than the tag's 30 pixels: the
        // tag grows to hold it, about the same middle.
        const int32_t width = std::max<int32_t>(kTotalTagWidth, tag->GetTextWidth() + 4);
        tag->SetWidth(width);
        tag->MoveTo(GetTotalX(hand) - (width - kTotalTagWidth) / 2, GetTotalY(hand));
        if (state->GetRules().ShowTotals() && state->GetNumCardsPlayerHasInHand(m_iPosition, hand) >= 2 &&
            !m_poDisplay->IsCardFaceDown(m_iPosition, hand, 0))
            tag->Show();
    }
}

void BlackjackPlayerDisplay::ShowResults() {
    BlackjackState* state = m_poDisplay->GetState();
    if (!state || m_iPosition == BJ_DEALER) return;
    for (zelView* b : m_apBadges)
        b->Hide();
    // What a badge must leave in sight: every card on the table and every total.
    std::vector<Rect> taken;
    for (int position = 0; position <= BJ_DEALER; ++position) {
        const BlackjackPlayerDisplay* p = m_poDisplay->GetPosition(position);
        if (!p) continue;
        for (int hand = 0; hand < BJ_MAX_HANDS; ++hand) {
            for (int i = 0; i < BJ_HAND_CARDS; ++i)
                if (const zelView* card = p->GetCardView(hand, i); card && card->IsVisible())
                    taken.push_back(card->GetRect());
            if (const BetTag* tag = p->GetTotalTag(hand); tag && tag->IsVisible())
                taken.push_back(tag->GetRect());
        }
    }
    const zelPlane* plane = m_apBadges[0]->GetPlane();
    const int32_t screenW = plane ? plane->GetWidth() : 640,
                  screenH = (plane ? plane->GetHeight() : 480) - kMenuBarHeight;
    for (int hand = 0; hand < state->GetNumHands(m_iPosition) && hand < BJ_MAX_HANDS; ++hand) {
        int32_t cel = GetBlackjackBadgeCel(state->GetHandResult(m_iPosition, hand));
        if (cel < 0) continue;
        // Lost to the dealer's blackjack, but the insurance paid 2 to 1: a
        // plain LOSE would tell the player the stake is gone.
        const BlackjackSeatHands& seat = state->GetSeatHands(m_iPosition);
        if (cel == GetBlackjackBadgeCel(BJ_LOST) && hand == 0 && seat.insuranceTaken && seat.insuranceSettled)
            cel = BJ_BADGE_INSURANCE_PAID;
        zelView* badge = m_apBadges[hand];
        badge->SetCel(cel);
        const int last = state->GetNumCardsPlayerHasInHand(m_iPosition, hand) - 1;
        zelView* first = m_apCards[hand][0];
        zelView* lastCard = m_apCards[hand][last < 0 ? 0 : last];
        const int32_t fx = first->GetX(), fy = first->GetY();
        const int32_t lx = lastCard->GetX(), ly = lastCard->GetY();
        const int32_t right = lx + lastCard->GetWidth(), bottom = fy + first->GetHeight();
        // The badge's picture lies off its position by its own origin: measured at (0, 0).
        badge->MoveTo(0, 0);
        const int32_t dx = badge->GetX(), dy = badge->GetY();
        const int32_t w = badge->GetWidth(), h = badge->GetHeight();
        // Beside the hand rather than on it, where it hides no card and no
        // total: above the last card, under the first, right, then left; on
        // a table too crowded for any, centred on the hand's cards.
        const int32_t midY = ly + (bottom - ly) / 2 - h / 2;
        const Rect places[] = {Rect(right - w, ly - 2 - h, right, ly - 2),
                               Rect(fx + (right - fx) / 2 - w / 2, bottom + 2,
                                    fx + (right - fx) / 2 - w / 2 + w, bottom + 2 + h),
                               Rect(right + 2, midY, right + 2 + w, midY + h),
                               Rect(fx - 2 - w, midY, fx - 2, midY + h)};
        Rect chosen(fx + (right - fx) / 2 - w / 2, midY, fx + (right - fx) / 2 - w / 2 + w, midY + h);
        for (const Rect& r : places) {
            if (r.left < 0 || r.top < 0 || r.right > screenW || r.bottom > screenH) continue;
            if (std::none_of(taken.begin(), taken.end(),
                             [&r](const Rect& t) { return !r.Intersect(t).IsEmpty(); })) {
                chosen = r;
                break;
            }
        }
        badge->MoveTo(chosen.left - dx, chosen.top - dy);
        badge->Show();
        taken.push_back(badge->GetRect());
    }
}

// ---------------------------------------------------------------- the table

BlackjackDisplay::BlackjackDisplay(BlackjackState* state) : m_poState(state) {}

BlackjackDisplay::~BlackjackDisplay() {
    CloseInsuranceDialog();
    CloseActionDialog();
    CloseCardCountDialog();
    for (BlackjackPlayerDisplay*& p : m_apPositions) {
        delete p;
        p = nullptr;
    }
    for (BlackjackBetArea*& a : m_apBetAreas) {
        delete a;
        a = nullptr;
    }
    delete m_poDealer;
    delete m_poArmBack;
    delete m_poArmFront;
    delete m_poCutCard;
    delete m_poLayout;
    m_poDealer = nullptr;
    m_poArmBack = m_poArmFront = nullptr;
    m_poCutCard = m_poLayout = nullptr;
}

void BlackjackDisplay::Init(zelPlane* plane) {
    m_poPlane = plane;
    if (g_poShell) g_poShell->SetWindowTitle(GetString(STR_TITLE_BLACKJACK));
    m_poLayout = new zelView;
    if (plane) m_poLayout->SetPlane(plane);
    m_poLayout->InitView(BJ_PIC_LAYOUT, 0, 0, 0, -1);
    m_poLayout->Show();
    for (int p = 0; p <= BJ_DEALER; ++p) {
        m_apPositions[p] = new BlackjackPlayerDisplay(this, p);
        m_apPositions[p]->Init(plane);
    }
    for (int seat = 0; seat < BJ_SEATS; ++seat) {
        BlackjackBetArea* area = new BlackjackBetArea(this, seat);
        if (plane) area->SetPlane(plane);
        area->InitView(BJ_PIC_CIRCLES, 0, 0, 1, -1);
        area->SetCel(kSeatColour[seat]);
        area->SetAlpha(0);
        area->SetBet(m_poState ? m_poState->GetBet(seat) : nullptr);
        area->Show();
        m_apBetAreas[seat] = area;
    }
    m_poDealer = new BlackjackDealerDisplay;
    if (plane) m_poDealer->SetPlane(plane);
    m_poDealer->InitView(0, 0, 0, 0, -1);
    m_poArmBack = new zelProp;
    m_poArmFront = new zelProp;
    m_poCutCard = new zelView;
    if (plane) {
        m_poArmBack->SetPlane(plane);
        m_poArmFront->SetPlane(plane);
        m_poCutCard->SetPlane(plane);
    }
    m_poArmBack->InitView(BJ_PIC_REACH_FIRST_BACK, 0, 0, BJ_ARM_BACK_PRIORITY, -1);
    m_poArmFront->InitView(BJ_PIC_REACH_FIRST_FRONT, 0, 0, BJ_ARM_FRONT_PRIORITY, -1);
    m_poCutCard->InitView(BJ_PIC_CUT_CARD_SHOE, 0, 0, 10, -1);
    m_poArmBack->Hide();
    m_poArmFront->Hide();
    m_poCutCard->Hide();
}

bool BlackjackDisplay::IsArmVisible() const {
    return (m_poArmBack && m_poArmBack->IsVisible()) || (m_poArmFront && m_poArmFront->IsVisible());
}

void BlackjackDisplay::RefreshAll() {
    BlackjackState* state = m_poState;
    if (!state) return;
    if (LogicalDeck* shoe = state->GetShoe(); shoe && shoe->GetTopCard() == shoe->GetCount() - 1)
        m_poCutCard->Hide();
    // The printed rule follows the table's soft 17.
    if (m_poLayout) m_poLayout->SetCel(state->GetRules().DealerHitsSoft17() ? 1 : 0);
    for (BlackjackPlayerDisplay* p : m_apPositions)
        if (p) p->Refresh();
    CasinoRoom* room = g_poBlackjackRoom;
    if (room && room->InATournament()) {
        for (int seat = 0; seat < BJ_SEATS; ++seat)
            if (state->HasBetOnTable(seat) && !room->IsSeatMoneyHidden(seat) && m_apBetAreas[seat] &&
                m_apBetAreas[seat]->GetTopChipIndex(seat, 0) < 0)
                m_apBetAreas[seat]->ShowStack(seat, 0);
        // The round counter, brought up to date while no dialog is up.
        if (!g_poShell || !g_poShell->GetDialog()) roomseams::ShowTournamentStatusDialog();
    }
}

void BlackjackDisplay::ShowSeatStack(int seat, int part) {
    BlackjackBetArea* area = GetBetArea(seat);
    if (!area) return;
    area->ShowStack(seat, part);
    // The other stacks of the seat move when the number of parts changed.
    for (int p = 0; p < BJ_MAX_HANDS; ++p)
        if (p != part && area->GetTopChipIndex(seat, p) >= 0) area->ShowStack(seat, p);
}

int32_t BlackjackDisplay::GetCardPicture(int position, int hand, int index) const {
    if (position >= 0 && position < BJ_SEATS && index == 2 && m_poState &&
        m_poState->IsHandDoubled(position, hand))
        return BJ_PIC_DOUBLED_CARD;
    return GetBlackjackCardSet(position);
}

int32_t BlackjackDisplay::GetCardX(int position, int hand, int index) const {
    if (position == BJ_DEALER) return 265 + 14 * index;
    if (position < 0 || position >= BJ_SEATS || !m_poState) return 0;
    const Place slot = kCardSlots[position][HandSlot(hand, m_poState->GetNumHands(position))];
    // A doubled hand's sideways card lies across the foot of the first two,
    // right of the first one's index and under the second one's.
    if (index == 2 && m_poState->IsHandDoubled(position, hand)) return slot.x + kSidewaysCardX;
    return slot.x + 12 * index;
}

int32_t BlackjackDisplay::GetCardY(int position, int hand, int index) const {
    if (position == BJ_DEALER) return 70;
    if (position < 0 || position >= BJ_SEATS || !m_poState) return 0;
    const Place slot = kCardSlots[position][HandSlot(hand, m_poState->GetNumHands(position))];
    if (index == 2 && m_poState->IsHandDoubled(position, hand)) return slot.y + kSidewaysCardY;
    return slot.y - 6 * index;
}

bool BlackjackDisplay::IsCardFaceDown(int position, int hand, int index) const {
    BlackjackState* s = m_poState;
    if (!s) return false;
    if (position == BJ_DEALER) return index == 0 && !holeCardShown && s->GetNextSeatToPlay() != -1;
    if (s->GetNumberOfDecks() != 1 || index > 1 || s->IsHandDoubled(position, hand)) return false;
    CasinoPlayer* p = s->GetSeatPlayer(position);
    if (!p || !p->IsComputer()) return false;
    if (s->IsBusted(position, hand) || s->HasBlackjack(position)) return false;
    const int result = s->GetHandResult(position, hand);
    return result == BJ_OPEN || (result == BJ_SURRENDERED && !s->IsDealerDone());
}

void BlackjackDisplay::ShowCard(int position, int hand, int index, bool faceUp) {
    BlackjackPlayerDisplay* pd = GetPosition(position);
    zelView* view = pd ? pd->GetCardView(position == BJ_DEALER ? 0 : hand, index) : nullptr;
    if (!view || !m_poState) return;
    const CardValue card = m_poState->GetPlayerCard(position, hand, index);
    view->SetView(GetCardPicture(position, hand, index));
    view->MoveTo(GetCardX(position, hand, index), GetCardY(position, hand, index));
    const int32_t cel = GetBlackjackCardCel(card);
    if (cel >= 52) ZEL_ASSERT_EXPR("(suitConversion[GetSuit(card)] * 13) + GetRank(card) - 1 < 52");
    view->SetCel(cel);
    view->SetPriority(index + 5 + 7 * hand);
    view->Show();
    if (IsCardFaceDown(position, hand, index) && !faceUp)
        view->SetCel(BJ_CARD_BACK_CEL);
    else if (!m_poState->IsCardCounted(position, hand, index))
        m_poState->CountCard(position, hand, index);
    const int current = position < BJ_SEATS ? m_poState->GetCurrentHand(position) : -1;
    const bool dimmed = position < BJ_SEATS && m_poState->GetCurrentSeat() == position && current != -1 &&
                        current != hand && m_poState->GetNumHands(position) > 1;
    view->SetAlpha(dimmed ? 100 : 255);
}

void BlackjackDisplay::ShowHoleCard() {
    holeCardShown = true;
    if (BlackjackPlayerDisplay* dealer = GetPosition(BJ_DEALER)) {
        dealer->ShowHand(0, true);
        dealer->ShowTotals();
    }
}

void BlackjackDisplay::EnableActionCommands(bool on) {
    zelRoom* room = g_poBlackjackRoom;
    if (!room) return;
    for (int32_t command = BJ_CMD_HIT; command <= BJ_CMD_SURRENDER; ++command)
        room->EnableMenuItem(command, on);
    if (!on || !m_poState) return;
    const int seat = m_poState->GetCurrentSeat();
    if (!m_poState->CanDouble(seat)) room->EnableMenuItem(BJ_CMD_DOUBLE, false);
    if (!m_poState->CanSplit(seat)) room->EnableMenuItem(BJ_CMD_SPLIT, false);
    if (!m_poState->CanSurrender(seat)) room->EnableMenuItem(BJ_CMD_SURRENDER, false);
    if (m_poState->HasSplitAces(seat)) room->EnableMenuItem(BJ_CMD_HIT, false);
}

template <class Card, class Tag> void BlackjackDisplay::ForEachHandPlace(int seat, Card card, Tag tag) const {
    const int hands = std::max(1, m_poState->GetNumHands(seat));
    for (int hand = 0; hand < hands; ++hand) {
        const int cards =
            std::min(BJ_HAND_CARDS - 1, std::max(2, m_poState->GetNumCardsPlayerHasInHand(seat, hand)));
        for (int i = 0; i <= cards; ++i)
            card(GetCardX(seat, hand, i), GetCardY(seat, hand, i),
                 GetCardPicture(seat, hand, i) == BJ_PIC_DOUBLED_CARD);
        const int32_t tagX = GetCardX(seat, hand, 0) - 1 + kTotalTagWidth / 2 - kWidestTotalTag / 2;
        const int32_t tagY = GetCardY(seat, hand, 0) - 19;
        tag(Rect(tagX, tagY, tagX + kWidestTotalTag, tagY + 15));
    }
}

std::vector<Rect> BlackjackDisplay::GetReadingAreas() const {
    std::vector<Rect> areas;
    if (!m_poState) return areas;
    for (int seat = 0; seat < BJ_SEATS; ++seat) {
        if (!m_poState->GetSeatPlayer(seat) && m_poState->GetNumCardsOnTable(seat) == 0) continue;
        ForEachHandPlace(
            seat,
            [&areas](int32_t x, int32_t y, bool sideways) {
                if (sideways)
                    for (const Rect& corner : kSidewaysIndices)
                        areas.push_back(corner.Offset(x, y));
                else
                    areas.push_back(kCardIndex.Offset(x, y));
            },
            [&areas](const Rect& r) { areas.push_back(r); });
    }
    return areas;
}

// ---------------------------------------------------------------- dialogs

Rect BlackjackDisplay::GetSeatHandsArea(int seat) const {
    if (!m_poState || seat < 0 || seat >= BJ_SEATS) return Rect();
    Rect area(INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN);
    auto add = [&area](const Rect& r) {
        area = Rect(std::min(area.left, r.left), std::min(area.top, r.top), std::max(area.right, r.right),
                    std::max(area.bottom, r.bottom));
    };
    ForEachHandPlace(
        seat, [&add](int32_t x, int32_t y, bool sideways) { add(CardPlace(x, y, sideways)); }, add);
    return area;
}

void BlackjackDisplay::KeepClearOfSeat(zelDialogBox* dialog, int seat) const {
    const Rect mine = GetSeatHandsArea(seat);
    zelPlane* main = MainPlane();
    if (!dialog || !m_poState || mine.IsEmpty() || !main) return;
    const Rect now = dialog->GetRect();
    const Rect keep(mine.left - kDialogMargin, mine.top - kDialogMargin, mine.right + kDialogMargin,
                    mine.bottom + kDialogMargin);
    // The other hands on the table, the dealer's among them, are hidden as little as can be.
    std::vector<Rect> others;
    for (int other = 0; other < BJ_SEATS; ++other)
        if (other != seat && m_poState->GetNumCardsOnTable(other) > 0)
            others.push_back(GetSeatHandsArea(other));
    if (const zelView* card =
            m_apPositions[BJ_DEALER] ? m_apPositions[BJ_DEALER]->GetCardView(0, 0) : nullptr) {
        const int cards = std::max(2, m_poState->GetNumCardsPlayerHasInHand(BJ_DEALER, 0));
        others.emplace_back(GetCardX(BJ_DEALER, 0, 0) - 27, GetCardY(BJ_DEALER, 0, 0),
                            GetCardX(BJ_DEALER, 0, cards - 1) + card->GetWidth(),
                            GetCardY(BJ_DEALER, 0, 0) + card->GetHeight());
    }
    if (now.Intersect(keep).IsEmpty() && std::all_of(others.begin(), others.end(), [&now](const Rect& o) {
            return now.Intersect(o).IsEmpty();
        }))
        return;
    const int32_t w = now.Width(), h = now.Height();
    const int32_t maxX = main->GetWidth() - w, maxY = main->GetHeight() - kMenuBarHeight - h;
    int64_t best = INT64_MAX;
    Rect chosen = now;
    for (int32_t y = 0; y <= maxY; y += kPlacementStep)
        for (int32_t x = 0; x <= maxX; x += kPlacementStep) {
            const Rect r(x, y, x + w, y + h);
            if (!r.Intersect(keep).IsEmpty()) continue;
            int64_t hidden = 0;
            for (const Rect& o : others) {
                const Rect i = r.Intersect(o);
                if (!i.IsEmpty()) hidden += int64_t(i.Width()) * i.Height();
            }
            // Then as near its usual place as can be.
            const int64_t score = hidden * 1000 + std::abs(x - now.left) + std::abs(y - now.top);
            if (score < best) best = score, chosen = r;
        }
    dialog->MoveTo(chosen.left, chosen.top);
}

bool BlackjackDisplay::KeepTutorialClear(zelDialogBox* panel, int seat) const {
    zelPlane* main = MainPlane();
    if (!panel || !m_poState || !main) return false;
    // Must stay clear: the seat's hands, the dealer's cards and the dialogs;
    // should: every other seat's cards, totals and circle.
    std::vector<Rect> must, should;
    for (int s = 0; s < BJ_SEATS; ++s) {
        if (!m_poState->GetSeatPlayer(s) && m_poState->GetNumCardsOnTable(s) == 0) continue;
        std::vector<Rect>& areas = s == seat ? must : should;
        ForEachHandPlace(
            s, [&areas](int32_t x, int32_t y, bool sideways) { areas.push_back(CardPlace(x, y, sideways)); },
            [&areas](const Rect& r) { areas.push_back(r); });
        if (m_apBetAreas[s]) areas.push_back(m_apBetAreas[s]->GetRect());
    }
    const int dealerCards = std::max(2, m_poState->GetNumCardsPlayerHasInHand(BJ_DEALER, 0));
    for (int i = 0; i <= dealerCards; ++i)
        must.push_back(CardPlace(GetCardX(BJ_DEALER, 0, i), GetCardY(BJ_DEALER, 0, i), false));
    for (const zelDialogBox* dialog : {static_cast<const zelDialogBox*>(m_poActionDialog),
                                       static_cast<const zelDialogBox*>(m_poInsuranceDialog),
                                       static_cast<const zelDialogBox*>(m_poCardCountDialog)})
        if (dialog && dialog->IsOpen()) must.push_back(dialog->GetRect());
    if (const BettingControls* rack = g_poBlackjackRoom ? g_poBlackjackRoom->GetBettingControls() : nullptr) {
        std::vector<const zelButton*> buttons = {rack->GetClearButton(), rack->GetCycleButton(0),
                                                 rack->GetCycleButton(1)};
        for (int i = 0; i < 4; ++i)
            buttons.push_back(rack->GetChipButton(i));
        for (const zelButton* b : buttons)
            if (b && !b->IsHidden()) must.push_back(b->GetRect());
    }
    auto hidden = [&](const Rect& r) { return HiddenArea(r, must) * 1000000 + HiddenArea(r, should); };
    const Rect now = panel->GetRect();
    const int32_t w = now.Width(), h = now.Height();
    const int32_t maxX = main->GetWidth() - w, maxY = main->GetHeight() - kMenuBarHeight - h;
    if (hidden(now) == 0 || maxX < 0 || maxY < 0) return false;
    int64_t best = INT64_MAX;
    Rect chosen = now;
    for (int32_t y = 0; y <= maxY; y += kPlacementStep)
        for (int32_t x = 0; x <= maxX; x += kPlacementStep) {
            const Rect r(x, y, x + w, y + h);
            const int64_t score = hidden(r) * 2000 + std::abs(x - now.left) + std::abs(y - now.top);
            if (score < best) best = score, chosen = r;
        }
    if (chosen == now) return false;
    panel->MoveTo(chosen.left, chosen.top);
    return true;
}

void BlackjackDisplay::ShowInsuranceDialog() {
    if (!m_poInsuranceDialog) {
        m_poInsuranceDialog = new BlackjackInsuranceDialog;
        m_poInsuranceDialog->Build();
        m_poInsuranceDialog->Center(0, 0);
    }
    if (m_poState) KeepClearOfSeat(m_poInsuranceDialog, m_poState->GetCurrentSeat());
    m_poInsuranceDialog->Open();
}

void BlackjackDisplay::CloseInsuranceDialog() {
    if (!m_poInsuranceDialog) return;
    m_poInsuranceDialog->Dispose();
    m_poInsuranceDialog = nullptr;
}

void BlackjackDisplay::ShowActionDialog() {
    if (!m_poActionDialog) {
        m_poActionDialog = new BlackjackActionDialog;
        m_poActionDialog->Build();
        m_poActionDialog->Center(-10, 130);
    }
    if (m_poState) KeepClearOfSeat(m_poActionDialog, m_poState->GetCurrentSeat());
    m_poActionDialog->Open();
    EnableActionCommands(true);
    if (!m_poFlickPad) {
        m_poFlickPad = new FlickPad;
        if (m_poPlane) m_poFlickPad->SetPlane(m_poPlane);
        m_poFlickPad->SetPriority(0);
        m_poFlickPad->Init();
    }
}

void BlackjackDisplay::CloseActionDialog() {
    if (m_poActionDialog) {
        m_poActionDialog->Dispose();
        m_poActionDialog = nullptr;
    }
    EnableActionCommands(false);
    delete m_poFlickPad;
    m_poFlickPad = nullptr;
}

void BlackjackDisplay::ShowCardCountDialog() {
    if (!m_poCardCountDialog) {
        m_poCardCountDialog = new BlackjackCardCountDialog;
        m_poCardCountDialog->Build();
        m_poCardCountDialog->MoveTo(380, 5);
    }
    m_poCardCountDialog->Update();
    // It first opens once the dealer has opened a round, and stays open from then on.
    if (g_poBlackjackGame && g_poBlackjackGame->IsRoundOpened() && !m_poCardCountDialog->IsOpen())
        m_poCardCountDialog->Open();
}

void BlackjackDisplay::CloseCardCountDialog() {
    if (!m_poCardCountDialog) return;
    m_poCardCountDialog->Dispose();
    m_poCardCountDialog = nullptr;
}
