// A bet spot on the table: the clickable area of the spot, the chip stacks of
// its bet (one per seat and part, largest chips at the bottom, at most 30),
// and the label that tells the amount of the stack under the pointer. A left
// click puts the chip in hand on the spot, a right click takes it off.
#pragma once
#include "casino/CasinoBet.h"
#include "data/DataIds.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <cstdint>

class zelActor;
class zelRect;

constexpr int CHIPS_PER_STACK = 30;

// A label with a drop shadow (the bet amounts, the rack's hint).
class BetTag : public zelText {
public:
    BetTag() = default;
    ~BetTag() override;
    // The shadow follows, 2 pixels right and down.
    void MoveTo(int32_t x, int32_t y) override;
    // The shadow is made on the first show, and shown only at full opacity.
    void Show() override;
    void Hide() override;
    void SetAlpha(uint8_t alpha);
    zelRect* GetShadow() const { return m_pShadow; }

private:
    zelRect* m_pShadow = nullptr;
};

class BetAreaDisplay : public zelView {
public:
    BetAreaDisplay() = default;
    // Removes every chip picture and the tag.
    ~BetAreaDisplay() override;

    void SetBet(CasinoBet* bet) { m_pBet = bet; }
    CasinoBet* GetBet() const { return m_pBet; }

    // ---- what the games override
    // Rebuilds the stack from the bet.
    virtual void ShowStack(int seat, int part);
    // How many chips ShowStack shows for these dollars (at most CHIPS_PER_STACK).
    static int ChipsInStack(int32_t dollars);
    virtual void AddChipView(int seat, int part, int index, int denomination);
    virtual void RemoveChips(int seat, int part);
    virtual void RemoveAllChips();
    // The bet's amount on a part: what its tag tells.
    virtual Money GetAmount(int seat, int part);
    // What the part's stack shows: the amount, unless the game lays some of it beside.
    virtual Money GetStackAmount(int seat, int part) { return GetAmount(seat, part); }
    virtual int32_t GetChipView() { return PIC_TABLE_CHIPS; }
    // The bottom chip's priority; chip i of a stack is drawn at this plus i.
    virtual int32_t GetChipPriority() { return 20; }
    virtual int32_t GetChipX(int seat, int part) { return (void)seat, (void)part, 0; }
    virtual int32_t GetChipY(int seat, int part) { return (void)seat, (void)part, 0; }
    virtual int32_t GetChipStepX(int seat, int part) { return (void)seat, (void)part, 0; }
    virtual int32_t GetChipStepY(int seat, int part) { return (void)seat, (void)part, -4; }
    virtual int32_t GetTagX(int seat, int part) { return GetChipX(seat, part); }
    virtual int32_t GetTagY(int seat, int part) { return GetChipY(seat, part); }
    // The first chip picture under the event's point, searched by seat, part, chip.
    virtual bool FindChipAt(zelEvent* event, int* seat, int* part);
    // Shows the tag of that stack (when the player wants tags).
    virtual void DescribeBet(int seat, int part);

    // ---- the mouse
    void OnMouseUp(zelEvent* event) override;
    void OnRightMouseUp(zelEvent* event) override;
    void OnMouseMove(zelEvent* event) override;
    // The spot, then its stacks.
    void Show() override;

    void ShowAllStacks();
    void HideAllStacks();
    void HideStack(int seat, int part);
    // The last chip of the stack, -1 for none.
    int GetTopChipIndex(int seat, int part) const;
    zelActor* GetChip(int seat, int part, int index) const;
    void HideTag();
    BetTag* GetTag() const { return m_pTag; }

protected:
    CasinoBet* m_pBet = nullptr;
    zelActor* chips[BET_SEATS][BET_PARTS][CHIPS_PER_STACK] = {};
    BetTag* m_pTag = nullptr;
};
