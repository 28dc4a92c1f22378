// One of the 76 bet areas of the craps felt: an invisible picture of the
// exact shape of its printed spot that takes the clicks for the state's spot
// of the same index, and draws that spot's chips, one small stack per seat at
// the seat's point. It carries the spot's highlight (lit when the spot wins,
// flashed by the tutorial), the buy and lay badges on a stack, the won, lost
// and returned badges of the settlement, the flashing odds badge of the line
// odds and, on the buy and lay boxes, the tag that tells their commission.
#pragma once
#include "casino/BetAreaDisplay.h"
#include "zellib/platform/Rect.h"

#include <cstdint>

class zelPlane;
class zelProp;
class zelView;

constexpr int CRAPS_AREA_SEATS = 4;

class CrapsBetArea : public BetAreaDisplay {
public:
    explicit CrapsBetArea(int area);
    ~CrapsBetArea() override;
    // The highlight at the area's cel and, on the line odds, the odds badge.
    void CreateParts(zelPlane* plane);
    // The second area of a pair lights its first area's highlight instead.
    void DropOwnHighlight();

    // ---- the base's stack, placed for craps
    // The base's stack, then the seat's buy or lay badge on its top chip.
    void ShowStack(int seat, int part) override;
    int32_t GetChipView() override;
    int32_t GetChipX(int seat, int part) override;
    int32_t GetChipY(int seat, int part) override;
    int32_t GetChipStepY(int seat, int part) override { return (void)seat, (void)part, -2; }
    int32_t GetTagX(int seat, int part) override { return GetChipX(seat, part) - 3; }
    int32_t GetTagY(int seat, int part) override { return GetChipY(seat, part) - 15; }

    // ---- the highlight and the badges
    // Lit for a winning spot; a line pair shows its one highlight (on the
    // first area) when either of its areas wins.
    void ShowWinHighlight();
    void StopHighlight();
    void FlashHighlight();
    // Centred on the current seat's chip point, four flashes.
    void FlashOddsBadge();
    // 0 lost, 1 won, 3 returned; -1 shows nothing. No badge without chips to stand on.
    void ShowResultBadge(int seat, int result);
    void RemoveResultBadge(int seat, int part);
    bool NeedsBuyLayBadge(int seat, int part);
    bool DropsBuyLayBadge(int seat, int part);
    void RemoveBuyLayBadge(int seat);
    // The commission's tag of a buy or lay box, in its column's don't come row.
    void ShowHoverTag();
    void HideHoverTag();

    // The highlight that lights for this area: its own, or the first area's of its pair.
    void SetPairHighlight(zelProp* highlight) { pairHighlight = highlight; }
    zelProp* GetHighlight() const { return areaHighlight; }
    zelProp* GetShownHighlight() const { return areaHighlight ? areaHighlight : pairHighlight; }
    zelProp* GetOddsBadge() const { return oddsBadge; }
    zelView* GetBuyLayBadge(int seat) const;
    zelView* GetResultBadge(int seat) const;
    BetTag* GetHoverTag() const { return hoverTag; }
    int GetAreaIndex() const { return areaIndex; }
    int GetType() const;

private:
    bool IsSeat(int seat) const { return seat >= 0 && seat < CRAPS_AREA_SEATS; }
    bool HasSinglePoint() const;
    // Where the commission's tag stands for a buy or lay type and the width of its text.
    static Rect GetHoverTagPlace(int type, int32_t textWidth);

    BetTag* hoverTag = nullptr;
    zelProp* areaHighlight = nullptr;
    zelProp* oddsBadge = nullptr;
    zelView* buyLayBadges[CRAPS_AREA_SEATS] = {};
    zelView* resultBadges[CRAPS_AREA_SEATS] = {};
    int32_t areaIndex;
    zelProp* pairHighlight = nullptr; // not owned
};
