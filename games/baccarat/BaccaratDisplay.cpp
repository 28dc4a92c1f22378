/*
 * Builds the views of the baccarat table and brings them in line with the game state.
 * BaccaratDisplay::Init creates the layout, positions, totals, bet areas, dealer and outcome
 * signs, and the destructor frees them. Refresh then walks the positions: seats update their
 * character and score card, while the two hands hide their cards and redraw them through the
 * global display's DrawCard. Spots are numbered seat * 3 + kind, and the bet areas, the chip
 * pictures and the tournament refresh rely on that order.
 */
#include "games/baccarat/BaccaratDisplay.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoRoomSeams.h"
#include "casino/CasinoShell.h"
#include "games/baccarat/BaccaratRoom.h"
#include "shell/Character.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"
#include "shell/Room.h"
#include "shell/ShellUtilities.h"
#include "zellib/zelActor.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"
#include "zellib/zelShell.h"
#include "zellib/zelText.h"

#include <algorithm>
#include <climits>
#include <cstdio>

// Indexed by seat * 3 + kind, so seat 0 has cels 6-8, seat 1 has 3-5, seat 2 has 9-11 and seat 3
// has 0-2.
const int32_t kBaccaratSpotRegionCels[BAC_SPOTS] = {6, 7, 8, 3, 4, 5, 9, 10, 11, 0, 1, 2};
const BaccaratPlace kBaccaratScoreViewPlaces[BAC_SEATS] = {{467, 352}, {144, 352}, {609, 276}, {3, 276}};
const BaccaratPlace kBaccaratOutcomePlaces[3] = {{215, 144}, {357, 144}, {281, 155}};

namespace {

// Where each hand's cards lie, first to third.
const int32_t* CardXs(int position) {
    // Any position but the Player's gets the Banker's places, so callers make sure beforehand that
    // they have one of the two hands.
    return baclayout::kCardX[position == BAC_PLAYER_HAND ? 0 : 1];
}
using baclayout::kCardY;
constexpr int32_t kTotalsFont = 56;

bool HasCharacter(int seat) {
    Shell* shell = g_poProductShell;
    Player* p = shell ? shell->GetSeatPlayer(seat) : nullptr;
    return p && !p->IsEmpty() && shell->GetSeatCharacter(seat);
}

// A jitter of 0-2 pixels either way, drawn anew each time.
int32_t Jitter() {
    return RandomNumber(2) ? -RandomNumber(3) : RandomNumber(3);
}

// The most a chip climbs on the one below it, and the least.
constexpr int32_t kChipStep = 4, kLeastChipStep = 1;

} // namespace

// Cels 0-51 are the faces: rank 5 of diamonds is 2 * 13 + 5 - 1 = 30. The ace is first brought to
// 1 so that it leads its row, and a rank outside 1-13 shows the card back instead of a wrong face.
// The last row takes whatever suit the other cases do not name.
int32_t BaccaratCardCel(CardValue card) {
    int row = 0;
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
        row = 3;
        break;
    }
    int rank = GetRank(card);
    if (rank == RANK_ACE) rank = 1;
    if (rank < 1 || rank > 13) return CARD_CEL_BACK;
    return row * 13 + rank - 1;
}

void FormatBaccaratTotal(char* text, size_t size, int total, int cards) {
    if (!text || size == 0) return;
    if (total >= 8 && cards == 2)
        FormatMessageText(text, size, GetString(STR_BAC_NATURAL), {total});
    else
        snprintf(text, size, "%d", total);
}

// ---------------------------------------------------------------- the little score card

void BaccaratScoreCardView::HandleEvent(zelEvent* event) {
    // Other seats' cards return here without claiming the event, which leaves it for other views.
    // The same holds for a release while the gambler statistics dialog is up.
    if (!event || !IsVisible() || event->m_bClaimed || !OnMe(event) || lSeat != 0) return;
    if (g_poGamblerStatsDialog || event->m_iType != EVENT_BUTTON_UP) return;
    event->m_bClaimed = true;
    if (g_poBaccaratRoom) g_poBaccaratRoom->OpenScoreCard();
}

// ---------------------------------------------------------------- a position

BaccaratPlayerDisplay::~BaccaratPlayerDisplay() {
    for (zelView*& v : apCards) {
        delete v;
        v = nullptr;
    }
    delete pScoreCardView;
    pScoreCardView = nullptr;
}

// Needs lPosition to be a seat already, since it indexes the table of places. It overwrites
// pScoreCardView without deleting it, so it may run only while that pointer is null. The view
// starts hidden, and Refresh brings it up.
void BaccaratPlayerDisplay::MakeScoreCardView() {
    pScoreCardView = new BaccaratScoreCardView;
    if (zelPlane* main = MainPlane()) pScoreCardView->SetPlane(main);
    pScoreCardView->InitView(PIC_BAC_SCORE_VIEW, kBaccaratScoreViewPlaces[lPosition].x,
                             kBaccaratScoreViewPlaces[lPosition].y, 110, -1);
    pScoreCardView->lSeat = lPosition;
    pScoreCardView->Hide();
}

void BaccaratPlayerDisplay::Init(int position) {
    // Set before anything else because MakeScoreCardView reads it.
    lPosition = position;
    zelPlane* main = MainPlane();
    if (position >= 0 && position < BAC_SEATS && HasCharacter(position)) MakeScoreCardView();
    if (position == BAC_PLAYER_HAND || position == BAC_BANKER_HAND) {
        const int32_t first = position == BAC_PLAYER_HAND ? PIC_BAC_PLAYER_CARDS : PIC_BAC_BANKER_CARDS;
        const int32_t third = position == BAC_PLAYER_HAND ? PIC_BAC_PLAYER_THIRD : PIC_BAC_BANKER_THIRD;
        const int32_t* xs = CardXs(position);
        for (int slot = 0; slot < BAC_HAND_CARDS; ++slot) {
            apCards[slot] = new zelView;
            if (main) apCards[slot]->SetPlane(main);
            // The first two cards share a picture and the third has its own. Priorities run 5, 6,
            // 7 by slot, the same values DrawCard sets again.
            apCards[slot]->InitView(slot < 2 ? first : third, xs[slot], kCardY[slot], slot + 5, -1);
            apCards[slot]->Hide();
        }
    }
}

// Can be called at any time to rebuild the position from the current state. The cards are hidden
// first, so one that has left the hand since the last refresh does not linger.
void BaccaratPlayerDisplay::Refresh() {
    Shell* shell = g_poProductShell;
    if (lPosition >= 0 && lPosition < BAC_SEATS && shell) {
        if (HasCharacter(lPosition)) {
            Character* c = shell->GetSeatCharacter(lPosition);
            c->SetPriority(100);
            c->UpdatePictures(false, 0);
        }
        if (CasinoShell* casino = GetCasinoShell()) casino->ShowSeatBankroll(lPosition);
    }
    if (lPosition == BAC_PLAYER_HAND || lPosition == BAC_BANKER_HAND) {
        for (zelView* v : apCards)
            if (v) v->Hide();
        if (g_poBaccaratDisplay && g_poBaccaratState)
            for (int slot = 0; slot < BAC_HAND_CARDS; ++slot)
                if (g_poBaccaratState->GetCard(lPosition, slot))
                    g_poBaccaratDisplay->DrawCard(lPosition, slot);
    }
    // A seat emptied or filled since the room opened loses or gains its little card.
    if (lPosition >= 0 && lPosition < BAC_SEATS) {
        if (!HasCharacter(lPosition)) {
            if (pScoreCardView) pScoreCardView->Hide();
            return;
        }
        if (!pScoreCardView) MakeScoreCardView();
    }
    // For the two hands the pointer stays null, so this concerns seats alone.
    if (pScoreCardView) pScoreCardView->Show();
}

// ---------------------------------------------------------------- a spot

BaccaratBetArea::BaccaratBetArea(int index) : lIndex(index) {
    pResultSign = new zelView;
    if (zelPlane* main = MainPlane()) pResultSign->SetPlane(main);
    // The place (0, 0) is provisional; ShowResult moves the sign to the spot before showing it.
    pResultSign->InitView(PIC_BET_RESULT, 0, 0, 500, -1);
    pResultSign->Hide();
}

BaccaratBetArea::~BaccaratBetArea() {
    delete pResultSign;
    pResultSign = nullptr;
}

int32_t BaccaratBetArea::GetChipView() {
    static const int32_t kStacks[BAC_SEATS] = {PIC_BAC_STACKS_SEAT0, PIC_BAC_STACKS_SEAT1,
                                               PIC_BAC_STACKS_SEAT2, PIC_BAC_STACKS_SEAT3};
    // Three spots belong to a seat, so spot 7 gives 7 / 3 = seat 2. The index must lie within 0 to
    // BAC_SPOTS - 1.
    return kStacks[lIndex / 3];
}

int32_t BaccaratBetArea::GetChipX(int, int) {
    // The arguments are ignored, as the area's own index fixes the spot. Two calls may give
    // different answers, so a caller that needs a steady position has to keep the result.
    return kBaccaratSpotPlaces[lIndex].x + Jitter();
}

int32_t BaccaratBetArea::GetChipY(int, int) {
    return kBaccaratSpotPlaces[lIndex].y + Jitter();
}

// Chip 0 has to come first: it is placed by the base class, its rectangle is measured, and the
// spacing and chip count for the rest of the stack are derived from it. Later chips are placed
// with those values or dropped once the count is reached.
void BaccaratBetArea::AddChipView(int seat, int part, int index, int denomination) {
    if (index != 0 && index >= m_iShownChips) return;
    BetAreaDisplay::AddChipView(seat, part, index, denomination);
    if (index != 0) return;
    // Reset ahead of the early returns below, so that a single chip or a column with nothing above
    // it does not inherit the squeeze of the previous stack.
    m_iChipStep = kChipStep;
    m_iShownChips = CHIPS_PER_STACK;
    zelActor* first = GetChip(seat, part, 0);
    const int chips = ChipsInStack(GetStackAmount(seat, part).dollars);
    if (!first || chips <= 1) return;
    // The column the stack climbs in, widened by the jitter; the printing
    // above it stays in sight: a tall stack packs its chips closer.
    const Rect chip = first->GetRect();
    const baclayout::Box column = {chip.left - 2, chip.top - 2, chip.right + 2, chip.bottom + 2};
    const baclayout::Box printing[] = {baclayout::HandLabel(0),  baclayout::HandLabel(1),
                                       baclayout::kHandBoxes[0], baclayout::kHandBoxes[1],
                                       baclayout::kTerms,        baclayout::kRail};
    // INT32_MAX means that no printing lies over the column. Printing that already overlaps the
    // column's top counts as room 0 rather than a negative number, which leaves just the bottom
    // chip.
    int32_t room = INT32_MAX;
    for (const baclayout::Box& b : printing)
        if (b.right > column.left && b.left < column.right && b.top < column.bottom)
            room = std::min(room, std::max(0, column.top - b.bottom));
    if (room == INT32_MAX) return;
    // The divisor is at least 1, since stacks of one chip have returned. With 13 chips and room 24
    // the step is 24 / 12 = 2 and all 13 fit. With 20 chips and room 10 the quotient is 0, the
    // step is raised to 1, and 10 / 1 + 1 = 11 chips are shown.
    m_iChipStep = std::clamp(room / (chips - 1), kLeastChipStep, kChipStep);
    // Where even that climbs too high, the top chips are left off: the tag tells the whole stake.
    m_iShownChips = std::min(chips, room / m_iChipStep + 1);
}

int32_t BaccaratBetArea::GetChipStepY(int, int) {
    // Negative because y grows downwards on the screen and the stack climbs.
    return -m_iChipStep;
}

int32_t BaccaratBetArea::GetTagX(int, int) {
    // The tag takes the base point without jitter, so it holds still while the chips vary.
    return kBaccaratSpotPlaces[lIndex].x;
}

int32_t BaccaratBetArea::GetTagY(int, int) {
    return kBaccaratSpotPlaces[lIndex].y - 15;
}

void BaccaratBetArea::ShowResult(int seat, int outcome) {
    if (!pResultSign) return;
    // Any outcome other than lost or pushed shows the winning cel.
    pResultSign->SetCel(outcome == BAC_LOST     ? RESULT_CEL_LOST
                        : outcome == BAC_PUSHED ? RESULT_CEL_PUSH
                                                : RESULT_CEL_WON);
    pResultSign->MoveTo(GetChipX(seat, 0), GetChipY(seat, 0));
    pResultSign->Show();
}

void BaccaratBetArea::HideResult() {
    if (pResultSign) pResultSign->Hide();
}

// ---------------------------------------------------------------- the display

BaccaratDisplay::~BaccaratDisplay() {
    // Frees what Init made; m_poState belongs to someone else and is left alone.
    for (BaccaratPlayerDisplay*& p : apPositions) {
        delete p;
        p = nullptr;
    }
    delete pBankerTotal;
    delete pPlayerTotal;
    pBankerTotal = pPlayerTotal = nullptr;
    for (BaccaratBetArea*& a : apBetAreas) {
        delete a;
        a = nullptr;
    }
    delete pDealer;
    pDealer = nullptr;
    for (zelView*& v : apOutcome) {
        delete v;
        v = nullptr;
    }
    delete pLayout;
    pLayout = nullptr;
}

// Call it once per display: a second call would overwrite the pointers without freeing the views
// they hold. Before it runs they are null, which is why the getters' callers test what they get.
void BaccaratDisplay::Init() {
    zelPlane* main = MainPlane();
    if (g_poShell) g_poShell->SetWindowTitle(GetString(STR_TITLE_BACCARAT));
    // The table's printing, the shoe and the dealer, over the player's felt.
    pLayout = new zelView;
    if (main) pLayout->SetPlane(main);
    pLayout->InitView(PIC_BAC_LAYOUT, 0, 0, 0, -1);
    pLayout->Show();
    for (int p = 0; p < BAC_POSITIONS; ++p) {
        apPositions[p] = new BaccaratPlayerDisplay;
        apPositions[p]->Init(p);
    }
    pBankerTotal = new zelText;
    pPlayerTotal = new zelText;
    if (main) pBankerTotal->SetPlane(main), pPlayerTotal->SetPlane(main);
    // Wide enough for "Natural 9": the Banker's starts at 423, the Player's
    // ends a few pixels short of his first card.
    pBankerTotal->Setup("", kTotalsFont, 84, 20, 423, 108, 81, JUSTIFY_LEFT | JUSTIFY_MIDDLE, -1);
    pPlayerTotal->Setup("", kTotalsFont, 84, 20, 131, 108, 81, JUSTIFY_RIGHT | JUSTIFY_MIDDLE, -1);
    pBankerTotal->Hide();
    pPlayerTotal->Hide();
    for (int i = 0; i < BAC_SPOTS; ++i) {
        BaccaratBetArea* area = new BaccaratBetArea(i);
        apBetAreas[i] = area;
        if (main) area->SetPlane(main);
        area->InitView(PIC_BAC_SPOT_REGIONS, 0, 0, 2, i);
        area->SetCel(kBaccaratSpotRegionCels[i]);
        // The region only takes the clicks on its own pixels; it is never drawn.
        area->SetPixelHitTest(true);
        area->SetAlpha(0);
        area->SetBet(m_poState ? m_poState->GetBet(i) : nullptr);
        // The twelve areas sit at the same point, so the region cel is what sets one spot's clicks
        // apart from another's.
        area->MoveTo(0, 40);
        area->Show();
    }
    pDealer = new CasinoDealer;
    if (main) pDealer->SetPlane(main);
    pDealer->InitView(0, 0, 0, 0, -1);
    for (int i = 0; i < 3; ++i) {
        apOutcome[i] = new zelView;
        if (main) apOutcome[i]->SetPlane(main);
        apOutcome[i]->InitView(PIC_BAC_OUTCOME, kBaccaratOutcomePlaces[i].x, kBaccaratOutcomePlaces[i].y, 80,
                               -1);
        apOutcome[i]->Hide();
    }
}

// Brings the positions, totals and, in a tournament, missing chip stacks back in line with the
// state. Calling it again without a change in the state is harmless to the cards, which are hidden
// and redrawn.
void BaccaratDisplay::Refresh() {
    if (!m_poState) return;
    CasinoRoom* room = GetCasinoRoom();
    char text[32];
    for (int p = 0; p < BAC_POSITIONS; ++p) {
        if (apPositions[p]) apPositions[p]->Refresh();
        if (p < BAC_SEATS && room && room->InATournament() && !room->IsSeatMoneyHidden(p)) {
            CasinoPlayer* player = m_poState->GetSeatPlayer(p);
            if (player && player->inRound)
                for (int kind = 0; kind < 3; ++kind) {
                    BaccaratBetArea* area = apBetAreas[p * 3 + kind];
                    // A negative top index means no chip is up. A stack already on the table is
                    // left as it is, because placing it anew would draw fresh jitters.
                    if (area && area->GetTopChipIndex(p, 0) < 0) area->ShowStack(p, 0);
                }
        }
        zelText* total = p == BAC_PLAYER_HAND ? pPlayerTotal : p == BAC_BANKER_HAND ? pBankerTotal : nullptr;
        if (!total) continue;
        const int cards = m_poState->GetNumCards(p);
        // The card count decides, not the total, because 0 is a genuine baccarat total: a ten and
        // a king must show "0", while an empty hand shows nothing.
        if (cards > 0) {
            FormatBaccaratTotal(text, sizeof text, m_poState->GetHandTotal(p), cards);
            total->SetText(text);
            total->Show();
        } else {
            total->Hide();
        }
    }
    if (room && room->InATournament() && !g_poSettingsDialog) roomseams::ShowTournamentStatusDialog();
}

void BaccaratDisplay::ShowOutcome() {
    // A tie uses one sign and a decided coup the other two, so the signs of the last coup must go
    // first or both kinds could stand together. Totals of 7 and 5 give a win over the Player and a
    // loss over the Banker; 6 and 6 show the tie sign alone.
    HideOutcome();
    if (!m_poState) return;
    const int p = m_poState->GetPlayerTotal(), b = m_poState->GetBankerTotal();
    if (p == b) {
        apOutcome[2]->SetCel(OUTCOME_CEL_TIE);
        apOutcome[2]->Show();
        return;
    }
    apOutcome[0]->SetCel(p > b ? OUTCOME_CEL_WIN : OUTCOME_CEL_LOSE);
    apOutcome[1]->SetCel(b > p ? OUTCOME_CEL_WIN : OUTCOME_CEL_LOSE);
    apOutcome[0]->Show();
    apOutcome[1]->Show();
}

void BaccaratDisplay::HideOutcome() {
    for (zelView* v : apOutcome)
        if (v) v->Hide();
}

void BaccaratDisplay::RefreshBetStack(int seat, int spot) {
    // The index just past the last seat has no stack to show. A spot out of range is ignored too,
    // as GetBetArea answers null for it.
    if (seat == BAC_SEATS) return;
    if (BaccaratBetArea* area = GetBetArea(spot)) area->ShowStack(seat, 0);
}

void BaccaratDisplay::ShowBetResult(int seat, int spot, int outcome) {
    if (BaccaratBetArea* area = GetBetArea(spot)) area->ShowResult(seat, outcome);
}

void BaccaratDisplay::HideBetResult(int spot) {
    if (BaccaratBetArea* area = GetBetArea(spot)) area->HideResult();
}

void BaccaratDisplay::DrawCard(int position, int slot) {
    BaccaratPlayerDisplay* display = GetPosition(position);
    zelView* view = display ? display->GetCardView(slot) : nullptr;
    // A null view covers a bad position, a seat, which has no cards, and a slot out of range, so
    // the array lookups by slot below stay within bounds.
    if (!view || !m_poState) return;
    const CardValue card = m_poState->GetCard(position, slot);
    // Facing is asked for the whole hand, so after a hand is turned over its cards have to be
    // drawn again to show their faces.
    view->SetCel(m_poState->IsFaceUp(position) ? BaccaratCardCel(card) : CARD_CEL_BACK);
    const int32_t* xs = CardXs(position);
    view->MoveTo(xs[slot], kCardY[slot]);
    view->SetPriority(slot + 5);
    view->Show();
}

void BaccaratDisplay::ShowFinishedBetting() {
    if (CasinoRoom* room = GetCasinoRoom()) room->ShowFinishedBettingDialog(0, 175);
}
