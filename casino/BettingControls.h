// The chip rack in the lower right corner of a table: four chip buttons that
// add their value to the chip in hand (a right click takes it off), two arrows
// that move the rack to lower or higher chips, a button that clears the chip
// in hand, and the label with the amount in hand. The casino room owns one.
#pragma once
#include "casino/Money.h"
#include "data/DataIds.h"
#include "zellib/zelButton.h"
#include "zellib/zelObject.h"

#include <cstdint>

class BetTag;
class CasinoPlayer;
class zelText;

// The rack's 18 chips, 25 cents first, in cents, and their button pictures.
constexpr int NUM_RACK_CHIPS = 18;
extern const int64_t kRackChipCents[NUM_RACK_CHIPS];
extern const int32_t kRackChipPictures[NUM_RACK_CHIPS];
// The picture of a rack chip worth that many dollars; 1016 for any other value.
int32_t GetRackChipPicture(double dollars);

class CasinoChipButton : public zelButton {
public:
    CasinoChipButton();
    void OnClick() override;
    void OnRightClick() override;
    double denomination = 1;
    int rackIndex = 1; // the place of the denomination in the rack's list
};

class ChipButtonCycleButton : public zelButton {
public:
    ChipButtonCycleButton();
    void OnClick() override;
    int32_t direction = 0; // 0 down, 1 up
};

class ClearCurrentBetButton : public zelButton {
public:
    ClearCurrentBetButton();
    ~ClearCurrentBetButton() override;
    void OnClick() override;
    // The hint shows while the pointer is on the button.
    void HandleEvent(zelEvent* event) override;
    BetTag* GetHint() const { return hint; }

private:
    BetTag* hint = nullptr;
};

class BettingControls : public zelObject {
public:
    BettingControls() = default;
    ~BettingControls() override;

    void Create();
    // Usable for the current player, the rack fitted to a human's bankroll.
    void Show();
    // Disabled, the texts hidden; the buttons stay on screen.
    void Hide();
    void UpdateBetText();
    void ClearCurrentBet();
    // Refused past either end of the list, and upward past the largest chip allowed.
    void CycleChips(int32_t direction);
    void AddToCurrentBet(Money amount);

    CasinoChipButton* GetChipButton(int i) const { return i >= 0 && i < 4 ? chipButtons[i] : nullptr; }
    ChipButtonCycleButton* GetCycleButton(int i) const { return i >= 0 && i < 2 ? cycleButtons[i] : nullptr; }
    ClearCurrentBetButton* GetClearButton() const { return clearButton; }
    zelText* GetCaption() const { return betCaption; }
    zelText* GetAmountText() const { return betAmount; }
    int32_t GetMaxChip() const { return maxChip; }

private:
    CasinoPlayer* CurrentPlayer();
    void FitToBankroll(CasinoPlayer* player);
    void UpdateCycleButtons();
    void SetChip(int button, int rackIndex);

    CasinoChipButton* chipButtons[4] = {};
    ChipButtonCycleButton* cycleButtons[2] = {};
    ClearCurrentBetButton* clearButton = nullptr;
    zelText* betCaption = nullptr;
    zelText* betAmount = nullptr;
    int32_t maxChip = 100000000;
};
