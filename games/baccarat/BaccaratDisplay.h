// What the baccarat table shows: the table's printing over the player's felt,
// the Player and Banker cards at their places, the two totals ("Natural" for a
// two-card 8 or 9), the signs over the hands, the twelve spots with their chip
// stacks and result signs, the dealer's voice, the characters with their
// bankrolls and the little score cards by the seats. It reads the table and
// never changes it.
#pragma once
#include "casino/BetAreaDisplay.h"
#include "casino/CasinoDealer.h"
#include "data/DataIds.h"
#include "games/baccarat/BaccaratState.h"
#include "games/baccarat/BaccaratTableLayout.h"
#include "zellib/zelObject.h"
#include "zellib/zelView.h"

#include <cstdint>

class zelText;

// The pictures' names are the data set's (data/DataIds.h).

// Cels of the result sign 5042 and of the outcome signs.
enum : int32_t {
    RESULT_CEL_WON = 0,
    RESULT_CEL_LOST = 1,
    RESULT_CEL_PUSH = 3,
    OUTCOME_CEL_WIN = 0,
    OUTCOME_CEL_LOSE = 1,
    OUTCOME_CEL_TIE = 6,
    CARD_CEL_BACK = 53,
};

using BaccaratPlace = baclayout::Point;
// The chip stacks' base points by spot index, and each spot's region cel.
inline constexpr const BaccaratPlace (&kBaccaratSpotPlaces)[BAC_SPOTS] = baclayout::kSpots;
extern const int32_t kBaccaratSpotRegionCels[BAC_SPOTS];
// The little score cards by seat.
extern const BaccaratPlace kBaccaratScoreViewPlaces[BAC_SEATS];
// The signs over the Player, over the Banker and for a tie.
extern const BaccaratPlace kBaccaratOutcomePlaces[3];

// The cel of a card in the card sheets (suits in rows of 13, ace first).
int32_t BaccaratCardCel(CardValue card);
// "Natural %d" for a two-card 8 or 9, else "%d".
void FormatBaccaratTotal(char* text, size_t size, int total, int cards);

class BaccaratScoreCardView : public zelView {
public:
    // Seat 0's opens the score card on a release over it.
    void HandleEvent(zelEvent* event) override;
    int32_t lSeat = -1;
};

class BaccaratPlayerDisplay : public zelObject {
public:
    ~BaccaratPlayerDisplay() override;
    void Init(int position);
    void Refresh();
    zelView* GetCardView(int slot) const {
        return slot >= 0 && slot < BAC_HAND_CARDS ? apCards[slot] : nullptr;
    }
    BaccaratScoreCardView* GetScoreCardView() const { return pScoreCardView; }

private:
    void MakeScoreCardView();
    int32_t lPosition = 0;
    zelView* apCards[BAC_HAND_CARDS] = {};
    BaccaratScoreCardView* pScoreCardView = nullptr;
};

class BaccaratBetArea : public BetAreaDisplay {
public:
    explicit BaccaratBetArea(int index);
    ~BaccaratBetArea() override;
    int32_t GetChipView() override;
    // The spot's base point, 0-2 pixels off either way each time.
    int32_t GetChipX(int seat, int part) override;
    int32_t GetChipY(int seat, int part) override;
    int32_t GetTagX(int seat, int part) override;
    int32_t GetTagY(int seat, int part) override;
    // A stack that would climb into the printing above its spot packs its
    // chips closer, and at the closest shows only the chips that fit.
    void AddChipView(int seat, int part, int index, int denomination) override;
    int32_t GetChipStepY(int seat, int part) override;
    void ShowResult(int seat, int outcome);
    void HideResult();
    zelView* GetResultSign() const { return pResultSign; }
    int GetIndex() const { return lIndex; }

private:
    int32_t lIndex;
    zelView* pResultSign = nullptr;
    int32_t m_iChipStep = 4;
    int m_iShownChips = CHIPS_PER_STACK;
};

class BaccaratDisplay : public zelObject {
public:
    explicit BaccaratDisplay(BaccaratState* state) : m_poState(state) {}
    ~BaccaratDisplay() override;

    void Init();
    void Refresh();
    void ShowOutcome();
    void HideOutcome();
    void RefreshBetStack(int seat, int spot);
    void ShowBetResult(int seat, int spot, int outcome);
    void HideBetResult(int spot);
    void DrawCard(int position, int slot);
    void ShowFinishedBetting();

    CasinoDealer* GetDealer() const { return pDealer; }
    BaccaratBetArea* GetBetArea(int spot) const {
        return spot >= 0 && spot < BAC_SPOTS ? apBetAreas[spot] : nullptr;
    }
    BaccaratPlayerDisplay* GetPosition(int p) const {
        return p >= 0 && p < BAC_POSITIONS ? apPositions[p] : nullptr;
    }
    zelText* GetPlayerTotal() const { return pPlayerTotal; }
    zelText* GetBankerTotal() const { return pBankerTotal; }
    zelView* GetOutcomeSign(int i) const { return i >= 0 && i < 3 ? apOutcome[i] : nullptr; }
    zelView* GetLayout() const { return pLayout; }

private:
    BaccaratState* m_poState;
    BaccaratPlayerDisplay* apPositions[BAC_POSITIONS] = {};
    zelText* pBankerTotal = nullptr;
    zelText* pPlayerTotal = nullptr;
    BaccaratBetArea* apBetAreas[BAC_SPOTS] = {};
    CasinoDealer* pDealer = nullptr;
    zelView* apOutcome[3] = {};
    zelView* pLayout = nullptr;
};
