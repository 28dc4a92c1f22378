// The player's draw: the five cards of the hand as buttons, up to a limit of
// them marked for the discard, and OK. The draw script reads which cards are
// marked once the box's result is OK. While it is up the tutorial advises on
// the hand.
#pragma once
#include "games/poker/PokerDialogHost.h"
#include "games/poker/ViewGroup.h"

#include <cstdint>
#include <string>

class DiscardDialog;
class zelText;
class zelView;

// Card k (1 the leftmost) shows the hand's card at position 5 - k: the
// list holds the last card dealt first.
class DiscardCardButton : public zelButton {
public:
    DiscardCardButton(DiscardDialog* owner, int k) : m_poOwner(owner), m_iK(k) {}
    void OnClick() override;
    int GetIndex() const { return m_iK; }

    bool bSelected = false;

private:
    DiscardDialog* m_poOwner;
    int m_iK;
};

class DiscardDialog : public ViewGroup {
public:
    static constexpr int CARDS = 5;

    explicit DiscardDialog(PokerDialogHost* host);
    ~DiscardDialog() override;

    void Build();
    // The current player's draw: nothing marked, at most nDiscardLimitIn
    // cards may be; bDefault (by hand position 0-4) is the tutorial's advice.
    void Run(int32_t nDiscardLimitIn, const bool* bDefault);
    // The t key starts the tutorial; everything goes on to the dialog box.
    void HandleEvent(zelEvent* event) override;
    // Card k marked or not, the limit kept; the result becomes 1 either way.
    void ToggleCard(int k);
    // The tutorial's advice shown: the advised cards marked, up to the limit,
    // in the box's order.
    void MarkSuggestedDiscards();

    DiscardCardButton* GetCardButton(int k) const {
        return k >= 1 && k <= CARDS ? m_apCards[k - 1] : nullptr;
    }
    zelText* GetCardLabel(int k) const { return k >= 1 && k <= CARDS ? m_apLabels[k - 1] : nullptr; }
    zelView* GetBadge(int k) const { return k >= 1 && k <= CARDS ? m_apBadges[k - 1] : nullptr; }
    bool IsCardSelected(int k) const { return GetCardButton(k) && GetCardButton(k)->bSelected; }
    // The hand position 0-4 card k stands for.
    static int PositionOfCard(int k) { return CARDS - k; }
    int32_t GetDiscardLimit() const { return nDiscardLimit; }
    int32_t GetDiscardCount() const { return nDiscardCount; }
    bool IsSuggestedDiscard(int position) const {
        return position >= 0 && position < CARDS && bSuggestedDiscard[position];
    }
    // The advice the last draw wrote: step 0, 1 and 10.
    const std::string& GetStepText(int step) const;

private:
    void SetCardMarked(int k, bool marked);

    PokerDialogHost* m_poHost;
    DiscardCardButton* m_apCards[CARDS] = {};
    zelText* m_apLabels[CARDS] = {};
    zelView* m_apBadges[CARDS] = {};
    int32_t nDiscardLimit = 3;
    int32_t nDiscardCount = 0;
    bool bSuggestedDiscard[CARDS] = {};
    std::string m_asStep[3];
};
