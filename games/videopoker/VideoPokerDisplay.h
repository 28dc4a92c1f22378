// The video poker machine's screen: the variant's pay table with its column,
// row and cell highlights, the five cards (the places the player clicks to
// hold them) with their flips and HELD labels, the bet, credit and win meters,
// the machine's buttons on the main plane, the win sounds, and the reveal
// that turns the dealt cards over one by one. It reads the machine and keeps
// its controls in step with the machine's phase; the machine decides.
#pragma once
#include "games/videopoker/VideoPokerState.h"
#include "shell/CardDisplay.h"
#include "zellib/zelCycle.h"
#include "zellib/zelProp.h"
#include "zellib/zelScript.h"
#include "zellib/zelSound.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <cstdint>

class VideoPokerDisplay;
class VideoPokerRoom;

// The machine's buttons on the main plane carry its command numbers (VPC_*).
constexpr int VP_BUTTONS = 7;
// The screen x of the five card slots, and their y.
constexpr int32_t VP_CARD_X0 = 133;
constexpr int32_t VP_CARD_STEP = 55;
constexpr int32_t VP_CARD_Y = 293;

// The cel of a card in the cards' picture: spades, clubs, diamonds, hearts,
// each from the ace; a joker is cel 52.
int32_t GetVideoPokerCardCel(CardValue card);
// The pictures of a variant: its pay table and the highlights its layout uses.
int32_t GetVideoPokerPayTablePicture(int variant);
int32_t GetVideoPokerHighlightPicture(int variant);

// One card slot: the card it shows and the place that holds it when clicked.
class VideoPokerCardDisplay : public CardDisplay {
public:
    explicit VideoPokerCardDisplay(int slot);
    ~VideoPokerCardDisplay() override;

    // A press taken on the card toggles its hold wherever it is released.
    void OnMouseUp(zelEvent* event) override;
    void Hide() override;
    // The card's face; a wild deuce wears its overlay.
    void Show() override;
    // Only while the player holds: phase 1 with no reveal running.
    bool IsClickable() override;
    int32_t GetPicture() override;
    int32_t GetCel() override;

    int GetSlot() const { return m_iSlot; }
    zelView* GetOverlay() const { return m_poOverlay; }

private:
    int m_iSlot;
    zelView* m_poOverlay = nullptr;
};

// Runs a flip to its last cel, then shows the card of the slot being revealed.
class DealCardCycle : public zelCycleForwardToEnd {
public:
    explicit DealCardCycle(zelScript* caller) : zelCycleForwardToEnd(caller) {}
    void CycleDone() override;
};

// The reveal: each hidden card in turn, then the machine's OnDealFinished.
class VideoPokerDealScript : public zelScript {
public:
    void ChangeState() override;
};

class VideoPokerDisplay : public zelObject, public VideoPokerDisplayBase {
public:
    explicit VideoPokerDisplay(VideoPokerRoom* room);
    ~VideoPokerDisplay() override;

    // The screen, made once the machine exists (the room's Init).
    void Init(VideoPokerState* state);

    // ---- what the machine asks of its screen
    void OnBetChanged() override;
    void RefreshHand() override;
    void RefreshMeters() override;
    void ShowWin(int payout) override;
    void PrepareDeal() override;
    int FindCardSlot(CardValue card) override;
    void PutCardInSlot(int slot, CardValue card) override;
    void ShowCard(int slot, CardValue card) override;
    CardValue GetCardAtPosition(int position) override;
    void StartDealScript(VideoPokerState& state) override;
    void ShowAdvice(int message) override;
    void PlaySound(int sound) override;
    void EnableCommand(int command, bool enabled) override;
    void SetTutorialTopics(bool holding) override;
    void StartTutorial() override;
    bool IsCoachingOn() override;
    void ShowOutOfMoneyDialog() override;
    void ShowCreditDialog() override;

    // ---- the room's and the reveal's
    void RefreshHeldLabels();
    // The next hidden card is flipped (the script stays in state 1), or, with
    // none left, the script goes on to its end.
    void RevealNextCard(zelScript* script);
    // The flip of the card being revealed is done: the card shows.
    void EndCardFlip();
    // After a purchase that raised the credits.
    void PlayCreditsAdded();
    // The tutorial's hint: the advised cards become the held ones.
    void ApplyAdvice();
    // The machine's eleven menu commands off.
    void DisableGameCommands();
    // Every hidden card shown at once, the flips stopped (the reveal cut short).
    void ShowAllCards();

    VideoPokerCardDisplay* GetCard(int slot) const {
        return slot >= 0 && slot < 5 ? m_apCards[slot] : nullptr;
    }
    zelProp* GetFlip(int slot) const { return slot >= 0 && slot < 5 ? m_apFlips[slot] : nullptr; }
    zelText* GetHeldLabel(int slot) const { return slot >= 0 && slot < 5 ? m_apHeld[slot] : nullptr; }
    zelView* GetPayTable() const { return m_poPayTable; }
    zelProp* GetColumnHighlight() const { return m_poColumn; }
    zelProp* GetRowHighlight() const { return m_poRow; }
    zelProp* GetCellHighlight() const { return m_poCell; }
    zelProp* GetCreditsAdded() const { return m_poCreditsAdded; }
    zelText* GetCreditMeter() const { return m_poCredits; }
    zelText* GetBetMeter() const { return m_poBet; }
    zelText* GetWinText() const { return m_poWin; }
    zelText* GetCoinLabel() const { return m_apLabels[2]; }
    zelSound* GetWinSound(int i) const { return i == 0 ? m_poSound1 : m_poSound2; }
    int GetRevealIndex() const { return m_iRevealIndex; }

private:
    bool NoMoneyForACoin();
    void EnableButton(int id, bool on);
    void StopCycle(zelProp* prop);

    VideoPokerRoom* m_poRoom;
    VideoPokerState* m_poState = nullptr;
    VideoPokerCardDisplay* m_apCards[5] = {};
    zelProp* m_apFlips[5] = {};
    zelText* m_apHeld[5] = {};
    zelView* m_poPayTable = nullptr;
    zelView* m_poCabinet = nullptr;
    zelProp* m_poCreditsAdded = nullptr;
    zelProp* m_poColumn = nullptr;
    zelProp* m_poRow = nullptr;
    zelProp* m_poCell = nullptr;
    zelText* m_apLabels[3] = {};
    zelText* m_poCredits = nullptr;
    zelText* m_poBet = nullptr;
    zelText* m_poWin = nullptr;
    zelSound* m_poSound1 = nullptr;
    zelSound* m_poSound2 = nullptr;
    int m_iRevealIndex = 0;
    // The win meter shows the opening hand's one-coin value, which no one won.
    bool m_bAttractWinShown = false;
};

// The room's screen while the video poker room exists, else null.
extern VideoPokerDisplay* g_poVideoPokerDisplay;
