/*
 * Draws a spot's chips at the seats' points and hangs badges, highlight and hover tag on the same
 * spot. The base class builds the stack and asks this class for picture and position; the seat
 * badges then take their place from the top chip, so a stack must be showing before a badge can
 * stand on it. CreateParts makes the highlight and the odds badge hidden, while seat badges and
 * tags are made when needed and deleted when removed, a null pointer meaning there is none.
 */
#include "games/craps/CrapsBetArea.h"

#include "data/DataIds.h"
#include "games/craps/CrapsDisplay.h"
#include "games/craps/CrapsLayout.h"
#include "games/craps/CrapsRoom.h"
#include "games/craps/CrapsRules.h"
#include "games/craps/CrapsState.h"
#include "shell/MessageTable.h"
#include "zellib/platform/Assert.h"
#include "zellib/zelActor.h"
#include "zellib/zelCycle.h"
#include "zellib/zelText.h"

#include <algorithm>

namespace {

bool IsBuyOrLay(int type) {
    return IsCrapsBuy(type) || IsCrapsLay(type);
}

// The hover tag's text colour, as the chips' bet tags have it.
constexpr uint8_t kTagInk[3] = {255, 255, 204};
constexpr int32_t kHoverTagHeight = 13;

} // namespace

CrapsBetArea::CrapsBetArea(int area) : areaIndex(area) {}

// The pair highlight is left alone because it belongs to the first area of the pair. Parts that
// were never made are null, which delete accepts.
CrapsBetArea::~CrapsBetArea() {
    delete hoverTag;
    delete areaHighlight;
    delete oddsBadge;
    for (zelView*& v : buyLayBadges) {
        delete v;
        v = nullptr;
    }
    for (zelView*& v : resultBadges) {
        delete v;
        v = nullptr;
    }
}

int CrapsBetArea::GetType() const {
    return areaIndex >= 0 && areaIndex < CRAPS_SPOTS ? kCrapsAreaPlaces[areaIndex].type : -1;
}

// Seats share one chip point on these spots, so the position methods read entry 0 for whichever
// seat is asked.
bool CrapsBetArea::HasSinglePoint() const {
    return IsCrapsExtraPropSpot(areaIndex);
}

// Reads the layout without a range check, so the area index must be a real spot here. Both parts
// start hidden and wait to be lit or flashed.
void CrapsBetArea::CreateParts(zelPlane* plane) {
    const int cel = kCrapsAreaPlaces[areaIndex].cel;
    areaHighlight = new zelProp;
    if (plane) areaHighlight->SetPlane(plane);
    areaHighlight->InitView(PIC_CRAPS_HIGHLIGHTS, CRAPS_FELT_X, CRAPS_FELT_Y, 1, -1);
    areaHighlight->SetCel(cel);
    areaHighlight->Hide();
    if (GetType() == CRAPS_PASS_ODDS || GetType() == CRAPS_DONT_PASS_ODDS) {
        oddsBadge = new zelProp;
        if (plane) oddsBadge->SetPlane(plane);
        oddsBadge->InitView(PIC_CRAPS_ODDS_BADGE, 0, 0, 99, -1);
        oddsBadge->Hide();
    }
}

// The pointer must go back to null, since GetShownHighlight falls back to the pair's highlight
// only when the area has none of its own.
void CrapsBetArea::DropOwnHighlight() {
    delete areaHighlight;
    areaHighlight = nullptr;
}

zelView* CrapsBetArea::GetBuyLayBadge(int seat) const {
    return IsSeat(seat) ? buyLayBadges[seat] : nullptr;
}

zelView* CrapsBetArea::GetResultBadge(int seat) const {
    return IsSeat(seat) ? resultBadges[seat] : nullptr;
}

// ---------------------------------------------------------------- stacks

int32_t CrapsBetArea::GetChipView() {
    return PIC_CRAPS_CHIPS;
}

int32_t CrapsBetArea::GetChipX(int seat, int) {
    if (areaIndex < 0 || areaIndex >= CRAPS_SPOTS) return 0;
    const CrapsAreaPlace& p = kCrapsAreaPlaces[areaIndex];
    return p.x[HasSinglePoint() || !IsSeat(seat) ? 0 : seat];
}

int32_t CrapsBetArea::GetChipY(int seat, int) {
    if (areaIndex < 0 || areaIndex >= CRAPS_SPOTS) return 0;
    const CrapsAreaPlace& p = kCrapsAreaPlaces[areaIndex];
    return p.y[HasSinglePoint() || !IsSeat(seat) ? 0 : seat] - CRAPS_CHIP_LIFT;
}

void CrapsBetArea::ShowStack(int seat, int part) {
    // The base goes first because the badge takes its position and priority from the finished top
    // chip.
    BetAreaDisplay::ShowStack(seat, part);
    if (!IsSeat(seat)) return;
    const int top = GetTopChipIndex(seat, part);
    if (NeedsBuyLayBadge(seat, part) && top >= 0) {
        zelActor* chip = GetChip(seat, part, top);
        zelView*& badge = buyLayBadges[seat];
        if (!badge) {
            badge = new zelView;
            badge->SetPlane(GetPlane());
            badge->InitView(IsCrapsBuy(GetType()) ? PIC_CRAPS_BUY_BADGE : PIC_CRAPS_LAY_BADGE, 0, 0, 0, -1);
        }
        badge->MoveTo(chip->GetViewX() + 2, chip->GetViewY());
        // One above the chip puts the badge in front of it; the result badge takes two above and
        // so comes before this one.
        badge->SetPriority(chip->GetPriority() + 1);
        badge->Show();
    } else if (DropsBuyLayBadge(seat, part) || top < 0) {
        // A stack with no visible chip loses its badge even if the bet still has money, as nothing
        // is left to carry it.
        RemoveBuyLayBadge(seat);
    }
}

bool CrapsBetArea::NeedsBuyLayBadge(int seat, int part) {
    return IsBuyOrLay(GetType()) && GetAmount(seat, part).dollars > 0;
}

bool CrapsBetArea::DropsBuyLayBadge(int seat, int part) {
    return IsBuyOrLay(GetType()) && GetAmount(seat, part).dollars <= 0;
}

void CrapsBetArea::RemoveBuyLayBadge(int seat) {
    if (!IsSeat(seat) || !buyLayBadges[seat]) return;
    buyLayBadges[seat]->Hide();
    delete buyLayBadges[seat];
    buyLayBadges[seat] = nullptr;
}

// ---------------------------------------------------------------- highlights and badges

void CrapsBetArea::ShowWinHighlight() {
    zelProp* light = GetShownHighlight();
    if (!light) return;
    // Dropping a flash that may still be running leaves the light steady.
    light->SetCycle(nullptr);
    light->Show();
}

void CrapsBetArea::StopHighlight() {
    // Touches the area's own parts and not the pair's highlight, so the shared light of a line
    // pair goes out through its first area.
    for (zelProp* p : {areaHighlight, oddsBadge})
        if (p) {
            p->SetCycle(nullptr);
            p->Hide();
        }
}

void CrapsBetArea::FlashHighlight() {
    zelProp* light = GetShownHighlight();
    if (!light) return;
    light->Show();
    light->SetCycle(new zelCycleFlash(4, true, false, nullptr));
}

void CrapsBetArea::FlashOddsBadge() {
    const int seat = g_poCrapsState ? g_poCrapsState->GetCurrentSeat() : -1;
    if (seat == -1) {
        AssertFailed("p != -1", "crapsdisplay", __LINE__);
        return;
    }
    if (!oddsBadge) return;
    oddsBadge->Show();
    oddsBadge->MoveTo(GetChipX(seat, 0) - oddsBadge->GetWidth() / 2,
                      GetChipY(seat, 0) - oddsBadge->GetHeight() / 2);
    oddsBadge->SetCycle(new zelCycleFlash(4, true, false, nullptr));
}

void CrapsBetArea::ShowResultBadge(int seat, int result) {
    if (!IsSeat(seat)) return;
    int32_t picture = 0;
    switch (result) {
    case CRAPS_NO_ACTION:
        return;
    case CRAPS_LOSE:
        picture = PIC_CRAPS_LOST_BADGE;
        break;
    case CRAPS_WIN:
        picture = PIC_CRAPS_WON_BADGE;
        break;
    case CRAPS_RETURNED:
        picture = PIC_CRAPS_RETURNED_BADGE;
        break;
    default:
        AssertFailed("false", "crapsdisplay", __LINE__);
        break;
    }
    // A seat whose chips are hidden (a tournament) shows no badge: it has nothing to stand on.
    const int top = GetTopChipIndex(seat, 0);
    if (top < 0) return;
    zelActor* chip = GetChip(seat, 0, top);
    zelView*& badge = resultBadges[seat];
    if (!badge) {
        badge = new zelView;
        badge->SetPlane(GetPlane());
        badge->InitView(picture, 0, 0, 0, -1);
    }
    // Needed for a badge kept from an earlier result, which would otherwise still show the old
    // picture.
    badge->SetView(picture);
    // One chip step beyond the top chip, as if the badge were the next chip: 2 pixels higher, with
    // the vertical step of -2.
    badge->MoveTo(chip->GetViewX() + GetChipStepX(seat, 0), chip->GetViewY() + GetChipStepY(seat, 0));
    badge->SetPriority(chip->GetPriority() + 2);
    badge->Show();
}

void CrapsBetArea::RemoveResultBadge(int seat, int) {
    if (!IsSeat(seat)) return;
    // Comes before the test below so that the buy or lay badge goes even when the seat has no
    // result badge.
    RemoveBuyLayBadge(seat);
    if (!resultBadges[seat]) return;
    resultBadges[seat]->Hide();
    delete resultBadges[seat];
    resultBadges[seat] = nullptr;
}

void CrapsBetArea::ShowHoverTag() {
    if (g_poCrapsDisplay) g_poCrapsDisplay->HideAllHoverTags();
    hoverTag = new BetTag;
    hoverTag->SetPlane(GetPlane());
    hoverTag->Setup("", FONT_SMALL_PRINT_BOLD, CRAPS_COLUMN_WIDTH, kHoverTagHeight, 0, 0, 200,
                    JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
    hoverTag->SetColor(kTagInk[0], kTagInk[1], kTagInk[2]);
    hoverTag->SetText(GetString(IsCrapsLay(GetType()) ? STR_CRAPS_LAY_TAG : STR_CRAPS_BUY_TAG));
    // The text must be set first, because the place is fitted to its measured width.
    const Rect r = GetHoverTagPlace(GetType(), hoverTag->GetTextWidth());
    hoverTag->SetWidth(r.right - r.left);
    hoverTag->SetHeight(r.bottom - r.top);
    hoverTag->MoveTo(r.left, r.top);
    hoverTag->Show();
}

Rect CrapsBetArea::GetHoverTagPlace(int type, int32_t textWidth) {
    // The don't come bar's row of the number's column holds no printing: the
    // tag stands there, between its lay strip above and its buy strip below,
    // clear of the lines with its shadow (2 pixels right and down).
    const int column = std::max(0, CrapsNumberIndex(CrapsTypeNumber(type)));
    // Leaves 2 pixels at each side of the column and 2 for the shadow. Text 40 wide asks for a tag
    // of 48; with a room of 60 it starts 2 + 6 = 8 pixels into the column. Longer text gets a tag
    // no wider than the room.
    const int32_t room = CRAPS_COLUMN_WIDTH - 4 - 2;
    const int32_t width = std::min(room, textWidth + 8);
    const int32_t left = CRAPS_COLUMN_LEFT + CRAPS_COLUMN_WIDTH * column + 2 + (room - width) / 2;
    const int32_t rowTop = CRAPS_DONT_COME_TOP - CRAPS_CHIP_LIFT,
                  rowHeight = CRAPS_BOX_TOP - CRAPS_DONT_COME_TOP;
    const int32_t top = rowTop + (rowHeight - kHoverTagHeight - 2) / 2;
    return Rect{left, top, left + width, top + kHoverTagHeight};
}

void CrapsBetArea::HideHoverTag() {
    if (!hoverTag) return;
    hoverTag->Hide();
    delete hoverTag;
    hoverTag = nullptr;
}
