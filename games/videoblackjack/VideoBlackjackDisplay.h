// The video blackjack machine's face: the glass with its pay table, the felt
// panels, the three hands' cards, the totals, the bet and credit meters, the
// result and round-over signs, the prompt, the money going in and out, the
// machine's buttons under the screen and the touch buttons on it, and which
// of them are live at each moment of a round. It reads the machine; the
// machine decides. The round's timed scripts run here as the room script's
// children.
#pragma once
#include "games/videoblackjack/VideoBlackjackState.h"
#include "shell/CardDisplay.h"
#include "zellib/zelButton.h"
#include "zellib/zelCycle.h"
#include "zellib/zelProp.h"
#include "zellib/zelScript.h"
#include "zellib/zelView.h"

#include <cstdint>

class VideoBlackjackRoom;

// The touch buttons' ids (their index).
enum VideoBlackjackTouch {
    VBT_YES,
    VBT_NO,
    VBT_HELP,
    VBT_SPLIT,
    VBT_DOUBLE,
    VBT_STAND,
    VBT_DEAL,
    VBT_HIT,
    VBT_BACK,
    VBT_COUNT,
};
// The machine's buttons on the main plane: Bet One, Bet Max, Cash Out and the money slot.
enum VideoBlackjackMachineButton { VBM_BET_ONE, VBM_BET_MAX, VBM_CASH_OUT, VBM_ADD_CREDITS, VBM_COUNT };
// The touch buttons' ids on the main plane lie after the machine's.
constexpr int32_t VB_TOUCH_BUTTON_BASE = 100;

// The cel of a card: spades, clubs, diamonds, hearts, each from the ace; a
// joker 52, a card face down 53.
int32_t GetVideoBlackjackCardCel(CardValue card, bool faceUp);
// The picture of a hand's cards, or of its doubled card.
int32_t GetVideoBlackjackCardPicture(int hand, bool doubled);
// The cel of the coin sign: $1 0, $5 1, $25 2, $100 3, any other 0.
int32_t GetVideoBlackjackCoinCel(int denomination);

// A hand's total in two digits (the tens hidden below 10).
class VideoBlackjackTotal {
public:
    ~VideoBlackjackTotal();
    void Create();
    void MoveTo(int32_t tensX, int32_t unitsX, int32_t y);
    void Draw(int32_t value);
    void Hide();
    zelView* Tens() const { return m_poTens; }
    zelView* Units() const { return m_poUnits; }
    int32_t GetValue() const { return m_iValue; }

private:
    zelView* m_poTens = nullptr;
    zelView* m_poUnits = nullptr;
    int32_t m_iValue = 0;
};

// A meter of up to ten digits that ends at x, with its label.
class VideoBlackjackMeter {
public:
    ~VideoBlackjackMeter();
    void Create(int32_t label, int32_t x, int32_t y);
    void Draw(int32_t value);
    void Hide();
    int32_t GetValue() const { return m_iValue; }
    // The digits shown, left to right ("" when hidden).
    std::string GetShownText() const;
    zelView* Digit(int i) const { return i >= 0 && i < 10 ? m_apDigits[i] : nullptr; }

private:
    zelView* m_poLabel = nullptr;
    zelView* m_apDigits[10] = {};
    int32_t m_iValue = 0, m_iX = 0, m_iY = 0;
};

// A card of a hand; it takes no click.
class VideoBlackjackCardDisplay : public CardDisplay {
public:
    VideoBlackjackCardDisplay();
    bool IsClickable() override { return false; }
    int32_t GetPicture() override { return picture; }
    int32_t GetCel() override { return GetVideoBlackjackCardCel(m_wCard, faceUp); }
    bool faceUp = false;
    int32_t picture = 0;
};

class VideoBlackjackTouchButton : public zelButton {
public:
    void OnClick() override;
};

// Plays once: the coins fall to the tray, then go.
class VideoBlackjackCycleCashOut : public zelCycleForward {
public:
    VideoBlackjackCycleCashOut();
    void Init(zelProp* client, bool hideWhenDone) override;
    void CycleDone() override;
};

// One of the round's timed scripts: each state runs the machine's step and
// waits the step's delay before the next.
class VideoBlackjackRoundScript : public zelScript {
public:
    VideoBlackjackRoundScript(VideoBlackjackState& state, VideoBlackjackScript script, int32_t delay);
    void ChangeState() override;
    VideoBlackjackScript GetKind() const { return m_eKind; }

private:
    VideoBlackjackState& m_oState;
    VideoBlackjackScript m_eKind;
    int32_t m_iDelay;
};

class VideoBlackjackDisplay : public zelObject, public VideoBlackjackDisplayBase {
public:
    explicit VideoBlackjackDisplay(VideoBlackjackRoom* room);
    ~VideoBlackjackDisplay() override;

    // The screen, once the machine exists (the room's Init).
    void Init(VideoBlackjackState* state);

    // ---- what the machine asks of its screen
    void ShowCard(CardValue card, int hand, int slot, bool faceUp, bool doubled) override;
    void HideCard(int hand, int slot) override;
    void HideAllCards() override;
    void ClearForDeal() override;
    void ShowHoleCard() override;
    void FlashPayGlass() override;
    void ShowBet() override;
    void ShowCredits() override;
    void ShowActiveHand(int hand) override;
    void HideActiveHand() override;
    void ShowInsuranceOffer() override;
    void ShowActions(bool hit, bool stand, bool doubleDown, bool split) override;
    void DisableActionButtons() override;
    void CloseInsuranceOffer() override;
    void ShowHandResult(int hand) override;
    void UpdateMachineButtons() override;
    void ShowRoundOver() override;
    void SetPromptBlinking(bool on) override;
    void OnBetChanged() override;
    void ResetAnimations() override;
    void PlayCashOut() override;
    void PlaySound(int sound) override;
    void ShowOutOfMoneyDialog() override;
    void ShowCreditDialog() override;
    void StartScript(VideoBlackjackState& state, VideoBlackjackScript script) override;

    // ---- the room's and the buttons'
    void OnTouch(int id);
    void UpdateHandTotal(int hand, bool withHoleCard);
    void HideHandTotals();
    void ShowDealerResult();
    void HideResultSigns();
    void SetRoundOverSign(bool on);
    void EnableTouchButton(int id, bool on);
    bool IsTouchButtonEnabled(int id) const;
    void EnableMachineButton(int id, bool on);
    bool IsMachineButtonEnabled(int id) const;
    void DisableMachineMenuItems();
    void ShowHelpScreen();
    void HideHelpScreen();
    bool IsHelpShown() const { return m_poHelp && m_poHelp->IsVisible(); }
    bool IsPanelShown(int i) const;
    // The felt of the dealer (0) and of the player (1), and the insurance question (2).
    zelView* Panel(int i) const { return i >= 0 && i < 3 ? m_apPanels[i] : nullptr; }
    // After a purchase that raised the credits.
    void OnCreditsBought();
    // A round script is running.
    bool IsScriptRunning() const;

    zelButton* TouchButton(int id) const;
    zelButton* MachineButton(int id) const;
    VideoBlackjackCardDisplay* Card(int hand, int slot) const;
    VideoBlackjackTotal& Total(int hand) { return m_aTotals[hand]; }
    VideoBlackjackMeter& BetMeter() { return m_oBet; }
    VideoBlackjackMeter& CreditsMeter() { return m_oCredits; }
    zelProp* ResultSign(int hand) const { return m_apSigns[hand]; }
    zelProp* PayGlass() const { return m_poPayGlass; }
    zelProp* RoundOverSign() const { return m_poRoundOver; }
    zelProp* Prompt() const { return m_poPrompt; }
    zelView* CoinSign() const { return m_poCoinSign; }
    zelView* ActiveHand() const { return m_poActiveHand; }
    zelProp* CreditsAnimation() const { return m_poCreditsAnim; }

private:
    void PlaceSign(int hand, int32_t picture);

    VideoBlackjackRoom* m_poRoom;
    VideoBlackjackState* m_poState = nullptr;
    zelView* m_apPanels[3] = {};
    zelProp* m_apSigns[3] = {};
    zelView* m_poCoinSign = nullptr;
    zelView* m_poActiveHand = nullptr;
    zelProp* m_poPayGlass = nullptr;
    zelView* m_poHelp = nullptr;
    zelProp* m_poRoundOver = nullptr;
    zelProp* m_poPrompt = nullptr;
    VideoBlackjackTotal m_aTotals[3];
    VideoBlackjackCardDisplay* m_apCards[3][VB_MAX_CARDS_PER_HAND] = {};
    VideoBlackjackMeter m_oBet, m_oCredits;
    zelProp* m_poCreditsAnim = nullptr;
    zelProp* m_poCashOutAnim = nullptr;
    bool m_abSavedTouch[VBT_COUNT] = {};
    bool m_abSavedMachine[VBM_COUNT] = {};
};

// The room's screen while the video blackjack room exists, else null.
extern VideoBlackjackDisplay* g_poVideoBlackjackDisplay;
