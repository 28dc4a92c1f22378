// The video poker machine: credits, the bet of one to five coins, the deck of
// the variant, the deal, the holds and the one draw, and the settlement by the
// variant's pay table. The screen, the room and the tutorial are reached
// through the display; without one the deal's reveal ends at once.
#pragma once
#include "casino/CasinoMachineState.h"
#include "games/videopoker/VideoPokerAI.h"
#include "games/videopoker/VideoPokerHand.h"
#include "games/videopoker/VideoPokerPayTable.h"

#include <functional>
#include <memory>

class VideoPokerState;

// Commands of the machine (its buttons carry the same numbers).
enum VideoPokerCommand {
    VPC_BET_MAX = 0,
    VPC_BET_ONE = 1,
    VPC_RELEASE_ALL = 2,
    VPC_HOLD_ALL = 3,
    VPC_DEAL_OR_DRAW = 4,
    VPC_CASH_OUT = 5,
    VPC_BUY_CREDITS = 6,
};

// What the machine asks of its screen. The bodies here do nothing, so the
// machine plays headless (the simulator, the tests); the room's screen derives.
class VideoPokerDisplayBase {
public:
    virtual ~VideoPokerDisplayBase() = default;
    virtual void OnBetChanged() {}
    virtual void RefreshHand() {}
    virtual void RefreshMeters() {}
    virtual void ShowWin(int /*payout*/) {}
    virtual void PrepareDeal() {}
    // The slot of the card display showing the card, -1 when none does.
    virtual int FindCardSlot(CardValue /*card*/) { return -1; }
    // A dealt card on its slot's display, hidden until the reveal.
    virtual void PutCardInSlot(int /*slot*/, CardValue /*card*/) {}
    virtual void ShowCard(int /*slot*/, CardValue /*card*/) {}
    // The card shown at the screen position 0-4, 0 for none.
    virtual CardValue GetCardAtPosition(int /*position*/) { return 0; }
    // Reveals the hidden cards one by one, then calls OnDealFinished.
    virtual void StartDealScript(VideoPokerState& state);
    // The advice text becomes step 1 of the tutorial.
    virtual void ShowAdvice(int /*message*/) {}
    virtual void PlaySound(int /*sound*/) {}
    virtual void EnableCommand(int /*command*/, bool /*enabled*/) {}
    // The tutorial's topics of the betting phase, or of the hold phase.
    virtual void SetTutorialTopics(bool /*holding*/) {}
    virtual void StartTutorial() {}
    virtual bool IsCoachingOn() { return false; }
    virtual void ShowOutOfMoneyDialog() {}
    virtual void ShowCreditDialog() {}
};

class VideoPokerState : public CasinoMachineState {
public:
    explicit VideoPokerState(VideoPokerDisplayBase* display = nullptr);
    ~VideoPokerState() override;

    int32_t GetMaxCreditsCanBetForThisMachine() override { return VP_MAX_COINS; }

    // A machine without the casino shell: its variant, coin and seat-0 player.
    void PlayHeadless(int variant, int denomination, CasinoPlayer* player);
    // The casino shell's current-machine field (or the headless variant); a
    // selection outside 0-10 plays variant 0.
    int GetVariant();

    void NewGame();
    void DoCommand(int command);
    void ToggleHold(CardValue card);
    void ToggleHoldAtPosition(int position);
    void ClearHeld();
    void HoldAll();
    // The advice for the hand becomes the holds (the tutorial's command).
    void HoldAdvised();
    bool IsHeld(CardValue card) const;
    void AddHeld(CardValue card);
    // The held slot of the card, or -1.
    int FindHeld(CardValue card) const;
    int CountHeld() const;

    void DealOrDraw();
    void OnDealFinished();
    int EvaluateHand();
    void SettleHand();
    int GetPayout(int category);
    bool HoldsMatchAdvice() const;
    void DealAttractHand();
    bool UsesJokers();
    int CountHandCards() const { return m_oHand.CountCards(); }
    void InsertCard(CardValue card) { m_oHand.InsertCard(card); }
    void RemoveCard(CardValue card) { m_oHand.RemoveCard(card); }

    const CardValue* GetHand() const { return m_oHand.GetCards(); }
    // Tests put the cards of the next deal on top of the shuffled deck.
    void SetDeckStacker(std::function<void(LogicalDeck&)> stacker) { m_fnStacker = std::move(stacker); }
    const CardValue* GetHeld() const { return held; }
    VideoPokerAI& GetAI() { return m_oAI; }

    std::unique_ptr<LogicalDeck> deck;
    int32_t phase = 0;
    CardValue held[VP_HAND_SIZE] = {};
    uint8_t attract = 0;
    uint8_t topHand = 0;
    uint8_t coachingCheck = 0;

protected:
    int GetDenominationIndex() override;
    CasinoPlayer* GetMachinePlayer() override;

private:
    VideoPokerDisplayBase* m_poDisplay;
    VideoPokerDisplayBase m_oNoDisplay;
    VideoPokerAI m_oAI;
    VideoPokerHand m_oHand;
    int m_iHeadlessVariant = -1;
    int m_iHeadlessDenomination = -1;
    CasinoPlayer* m_poHeadlessPlayer = nullptr;
    std::function<void(LogicalDeck&)> m_fnStacker;
};
