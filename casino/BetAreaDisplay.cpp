/*
 * Draws one bet spot's chips and amount tag, and turns clicks on the spot into changes of its bet.
 * A stack is not updated in place: it is thrown away and rebuilt from the amount, one actor per
 * chip, in an array where a null slot means no chip. Pointer moves search that array for the stack
 * under the pointer and fill one tag shared by the whole spot. Clicks go to the bet first, then
 * through the same pointer path, so the tag tells the new amount.
 */
#include "casino/BetAreaDisplay.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoShell.h"
#include "shell/ShellUtilities.h"
#include "zellib/zelActor.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"
#include "zellib/zelRect.h"

#include <algorithm>
#include <cstdio>
#include <string>

// ---------------------------------------------------------------- BetTag

BetTag::~BetTag() {
    delete m_pShadow;
}

void BetTag::MoveTo(int32_t x, int32_t y) {
    zelText::MoveTo(x, y);
    if (m_pShadow) m_pShadow->MoveTo(x + 2, y + 2);
}

void BetTag::Show() {
    zelText::Show();
    if (!m_pShadow) {
        m_pShadow = new zelRect;
        m_pShadow->SetPlane(GetPlane());
        m_pShadow->SetColorRGB(1, 1, 1);
        m_pShadow->SetFrameColorRGB(0, 0, 0);
    }
    // Size, place and priority are read afresh on each show, so a tag resized while hidden gets a
    // shadow that fits.
    m_pShadow->SetRectAndSize(GetBoxWidth(), GetBoxHeight(), GetX() + 2, GetY() + 2, GetPriority() - 2, -1);
    if (GetTextAlpha() == 255)
        m_pShadow->Show();
    else
        m_pShadow->Hide();
}

void BetTag::Hide() {
    // Resetting the opacity can show the shadow while the tag is still visible, so the shadow is
    // hidden last.
    SetAlpha(255);
    zelText::Hide();
    if (m_pShadow) m_pShadow->Hide();
}

void BetTag::SetAlpha(uint8_t alpha) {
    zelText::SetAlpha(alpha);
    // A hidden tag takes the new opacity but leaves its shadow alone, or the shadow would appear
    // without a label.
    if (!m_pShadow || IsHidden()) return;
    if (alpha == 255)
        m_pShadow->Show();
    else
        m_pShadow->Hide();
}

// ---------------------------------------------------------------- BetAreaDisplay

BetAreaDisplay::~BetAreaDisplay() {
    // In a destructor this virtual call runs this class's version, not a game's override.
    RemoveAllChips();
    delete m_pTag;
}

Money BetAreaDisplay::GetAmount(int seat, int part) {
    return m_pBet ? m_pBet->GetAmount(seat, part) : Money{};
}

void BetAreaDisplay::ShowStack(int seat, int part) {
    if (!CasinoBet::IsSeat(seat) || !CasinoBet::IsPart(part)) return;
    // Chips stand for whole dollars only; a bet of cents alone shows no stack.
    int32_t dollars = GetStackAmount(seat, part).dollars;
    RemoveChips(seat, part);
    CasinoRoom* room = GetCasinoRoom();
    if (dollars <= 0 || (room && room->IsSeatMoneyHidden(seat))) {
        // The tag told of chips that are gone.
        HideTag();
        return;
    }
    int index = 0;
    // Takes as many of each chip as fit and passes the remainder on, which relies on the table
    // running from largest to smallest. With chips of 100, 25 and 5, for example, 135 dollars
    // would give one 100, one 25 and two 5s.
    for (int d = 0; d < NUM_CHIP_DENOMINATIONS; ++d) {
        const int32_t n = dollars / kChipDenominations[d];
        dollars %= kChipDenominations[d];
        for (int32_t k = 0; k < n; ++k) {
            // A full stack drops the smaller chips still to come, so the picture can show less
            // than the bet while the tag tells the full amount.
            if (index >= CHIPS_PER_STACK) return;
            AddChipView(seat, part, index++, d);
        }
    }
}

// Repeats the split of ShowStack without making actors, so the two must change together. Zero or
// negative dollars give 0.
int BetAreaDisplay::ChipsInStack(int32_t dollars) {
    int n = 0;
    for (int d = 0; d < NUM_CHIP_DENOMINATIONS && dollars > 0; ++d) {
        n += dollars / kChipDenominations[d];
        dollars %= kChipDenominations[d];
    }
    return std::min(n, int(CHIPS_PER_STACK));
}

void BetAreaDisplay::AddChipView(int seat, int part, int index, int denomination) {
    if (!CasinoBet::IsSeat(seat) || !CasinoBet::IsPart(part) || index < 0 || index >= CHIPS_PER_STACK) return;
    delete chips[seat][part][index];
    zelActor* chip = new zelActor;
    chips[seat][part][index] = chip;
    chip->SetPlane(GetPlane());
    chip->InitView(GetChipView(), GetChipX(seat, part),
                   GetChipY(seat, part) + index * GetChipStepY(seat, part), GetChipPriority() + index, -1);
    // Each denomination has three cels, in reverse order of the index: index 0 starts at cel 48,
    // index 16 at cel 0. The random pick means a rebuilt stack can look different for the same
    // bet.
    chip->SetCel((16 - denomination) * 3 + RandomNumber(3));
    chip->SetPixelHitTest(true);
    chip->Show();
}

void BetAreaDisplay::RemoveChips(int seat, int part) {
    if (!CasinoBet::IsSeat(seat) || !CasinoBet::IsPart(part)) return;
    // The reference lets the null reach the array itself; a copy would leave deleted actors there
    // for later searches.
    for (zelActor*& chip : chips[seat][part]) {
        if (!chip) continue;
        chip->Hide();
        delete chip;
        chip = nullptr;
    }
}

void BetAreaDisplay::RemoveAllChips() {
    for (int seat = 0; seat < BET_SEATS; ++seat)
        for (int part = 0; part < BET_PARTS; ++part)
            RemoveChips(seat, part);
}

// Where stacks overlap, the lowest seat wins, then the lowest part. On a miss the outputs are left
// untouched, and either may be null.
bool BetAreaDisplay::FindChipAt(zelEvent* event, int* seat, int* part) {
    for (int s = 0; s < BET_SEATS; ++s)
        for (int p = 0; p < BET_PARTS; ++p)
            for (zelActor* chip : chips[s][p])
                if (chip && chip->OnMe(event)) {
                    if (seat) *seat = s;
                    if (part) *part = p;
                    return true;
                }
    return false;
}

// Hiding first means that the early return leaves no old amount on screen.
void BetAreaDisplay::DescribeBet(int seat, int part) {
    HideTag();
    CasinoShell* shell = GetCasinoShell();
    const Money amount = GetAmount(seat, part);
    if (!shell || !shell->AreBetTagsShown() || amount.IsZero()) return;
    if (!m_pTag) {
        m_pTag = new BetTag;
        m_pTag->SetPlane(GetPlane());
        m_pTag->Setup("", FONT_SMALL_BOLD, 65, 15, 0, 0, 3000, JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
        m_pTag->SetColor(255, 255, 204);
    }
    char money[MONEY_BUFFER_SIZE] = {};
    std::string text;
    int32_t width = amount.dollars >= 1000000 ? 85 : 65, height = 15;
    uint32_t justification = JUSTIFY_CENTER | JUSTIFY_MIDDLE;
    int32_t offsetX = 0;
    Player* owner = shell->GetSeatPlayer(seat);
    if (shell->IsCurrentRoom(ROOM_ROULETTE)) {
        // One line per seat with chips on this spot's first part.
        justification = JUSTIFY_LEFT | JUSTIFY_MIDDLE;
        offsetX = 5;
        int lines = 0;
        int32_t widest = 0;
        m_pTag->SetWidth(300);
        for (int s = 0; s < BET_SEATS; ++s) {
            // Goes by the chips built, not the bet, so a seat whose money is hidden gets no line.
            if (GetTopChipIndex(s, 0) < 0) continue;
            Player* p = shell->GetSeatPlayer(s);
            FormatMoney(Money{GetAmount(s, 0).dollars, 0}, money, sizeof money, false, true, false);
            std::string line = std::string(p ? p->GetName() : "") + ": " + money;
            m_pTag->SetText(line.c_str());
            widest = std::max(widest, m_pTag->GetWidth());
            text += line + "\n";
            ++lines;
        }
        width = widest + 10;
        // Three seats make a tag 54 high; with no line at all it keeps the height of one.
        height = 18 * std::max(lines, 1);
    } else if (shell->IsCurrentRoom(ROOM_BACCARAT)) {
        text = FormatMoney(amount, money, sizeof money, true, true, false);
    } else if (shell->IsCurrentRoom(ROOM_CRAPS) && owner && !owner->IsEmpty()) {
        FormatMoney(Money{amount.dollars, 0}, money, sizeof money, false, true, false);
        text = std::string(owner->GetName()) + ": " + money;
        m_pTag->SetWidth(300);
        m_pTag->SetText(text.c_str());
        width = m_pTag->GetWidth() + 20;
    } else {
        text = FormatMoney(Money{amount.dollars, 0}, money, sizeof money, false, true, false);
    }
    m_pTag->SetJustification(justification);
    m_pTag->SetTextOffset(offsetX, 0);
    // Measuring may have left the width at 300, so the final size is set before the text goes in
    // again.
    m_pTag->SetWidth(width);
    m_pTag->SetHeight(height);
    m_pTag->SetText(text.c_str());
    m_pTag->MoveTo(GetTagX(seat, part), GetTagY(seat, part));
    m_pTag->Show();
    if (CasinoRoom* room = GetCasinoRoom()) room->DescribeBet(this);
}

void BetAreaDisplay::OnMouseUp(zelEvent* event) {
    StopTracking(event);
    if (event->m_bClaimed || !zelFeature::OnMe(event) || !m_pBet) return;
    // The event is claimed only after OnMouseMove, which hides the tag when given a claimed event.
    // HoldChip is tried only if no chip could be added.
    if (m_pBet->AddChip()) {
        OnMouseMove(event);
        event->m_bClaimed = true;
    } else if (m_pBet->HoldChip()) {
        event->m_bClaimed = true;
    }
}

void BetAreaDisplay::OnRightMouseUp(zelEvent* event) {
    StopTracking(event);
    if (!event->m_bClaimed && zelFeature::OnMe(event) && m_pBet && m_pBet->RemoveChip()) {
        OnMouseMove(event);
        event->m_bClaimed = true;
    }
}

void BetAreaDisplay::OnMouseMove(zelEvent* event) {
    // Something over the stack has the pointer: another spot, or a box or
    // menu that opened there (the box need not claim the move).
    zelPlane* plane = GetPlane();
    // The event's point is relative to the plane, so the plane's position is added for the lookup:
    // 10,20 on a plane at 100,50 asks about 110,70.
    const bool covered = g_poShell && plane && event->m_pPlane == plane &&
                         g_poShell->FindPlaneAt(event->m_iX + plane->GetX(), event->m_iY + plane->GetY(),
                                                plane->GetWindow()) != plane;
    if (event->m_bClaimed || covered) {
        HideTag();
        return;
    }
    int seat = 0, part = 0;
    if (FindChipAt(event, &seat, &part)) {
        DescribeBet(seat, part);
        // Another spot that gets this event afterwards sees the claim and hides its own tag.
        event->m_bClaimed = true;
    } else {
        HideTag();
    }
}

void BetAreaDisplay::Show() {
    zelView::Show();
    ShowAllStacks();
}

void BetAreaDisplay::ShowAllStacks() {
    for (int seat = 0; seat < BET_SEATS; ++seat)
        for (int part = 0; part < BET_PARTS; ++part)
            ShowStack(seat, part);
}

void BetAreaDisplay::HideAllStacks() {
    for (int seat = 0; seat < BET_SEATS; ++seat)
        for (int part = 0; part < BET_PARTS; ++part)
            HideStack(seat, part);
}

// Keeps the actors in their slots, so GetTopChipIndex still counts them; ShowStack replaces them
// with new ones.
void BetAreaDisplay::HideStack(int seat, int part) {
    if (!CasinoBet::IsSeat(seat) || !CasinoBet::IsPart(part)) return;
    for (zelActor* chip : chips[seat][part])
        if (chip) chip->Hide();
}

int BetAreaDisplay::GetTopChipIndex(int seat, int part) const {
    if (!CasinoBet::IsSeat(seat) || !CasinoBet::IsPart(part)) return -1;
    for (int i = CHIPS_PER_STACK - 1; i >= 0; --i)
        if (chips[seat][part][i]) return i;
    return -1;
}

// The actor stays owned by the spot, and the pointer dies when its stack is next rebuilt or
// removed.
zelActor* BetAreaDisplay::GetChip(int seat, int part, int index) const {
    if (!CasinoBet::IsSeat(seat) || !CasinoBet::IsPart(part) || index < 0 || index >= CHIPS_PER_STACK)
        return nullptr;
    return chips[seat][part][index];
}

void BetAreaDisplay::HideTag() {
    if (m_pTag && !m_pTag->IsHidden()) m_pTag->Hide();
}
