// The RoadKill machine's rules: four reels, a wild symbol, each spin one of ten
// outcomes drawn from a fixed table and shown by reel symbols chosen to match,
// the timed bonus with its collection, bets of one or two credits, and the
// credits converted at the machine's coin. What the machine shows and plays
// goes through its display; the casino and the room through its host.
#pragma once
#include "games/slots/ThemedMachineHost.h"

#include <cstdint>
#include <functional>

constexpr int32_t MAX_ROADKILL_CREDITS = 999999999;
constexpr int32_t MAX_ROADKILL_BET = 2;
constexpr int ROADKILL_REELS = 4;
constexpr int ROADKILL_OUTCOMES = 10;
constexpr int ROADKILL_COLLECTION = 7;
constexpr int ROADKILL_WILD = 1;

enum RoadKillButton { RK_PLAY_MAX = 0, RK_BET_MAX = 1, RK_BET_ONE = 2, RK_SPIN = 3, RK_CASH_OUT = 4 };
enum RoadKillCounter { RK_CREDITS_COUNTER, RK_PAID_COUNTER, RK_BET_COUNTER };

// The machine's screen objects (counters, signs, collection views, the bonus
// timer); the base shows nothing and its timer never runs.
class RoadKillSlotDisplay {
public:
    virtual ~RoadKillSlotDisplay() = default;
    virtual void EnableButton(int /*id*/, bool /*enabled*/) {}
    virtual void RollCounter(RoadKillCounter /*counter*/, int32_t /*value*/) {}
    virtual void HidePaySign() {}
    virtual void HideCollectionSign() {}
    // The attract animation of the pay sign and of the collection sign.
    virtual void CyclePaySign() {}
    virtual void CycleCollectionSign() {}
    virtual void ShowCollectionSign(int /*cel*/) {}
    virtual void FlashCollectionSign() {}
    // Collection view k shows the cel at its place moved by (dx, dy).
    virtual void ShowCollectionView(int /*k*/, int /*cel*/, int /*dx*/, int /*dy*/) {}
    virtual void HideCollectionViews() {}
    virtual void ShowOutcomeSign(int /*outcome*/) {}
    virtual void PlayOutcomeSound(int /*outcome*/) {}
    virtual void HideCoinDrop() {}
    // The bonus timer's script (7260 ticks); it calls EndTimedBonus at 0:00.
    virtual void StartTimer() {}
    virtual void StopTimer() {}
    virtual bool IsTimerRunning() { return false; }
};

class RoadKillSlot {
public:
    RoadKillSlot(ThemedMachineHost* host, RoadKillSlotDisplay* display);

    void Init();
    void SetDenomination();
    void EnableButtons();

    Money CreditsToMoney(int32_t credits);
    int32_t MoneyToCredits(int32_t dollars, int32_t cents);
    static int32_t GetCoinDollars(int index);
    static int32_t GetCoinCents(int index);

    void AddCredits(int32_t n);
    void RemoveCredits(int32_t n);
    void SetBet(int32_t n);
    void SetPaid(int32_t n);
    void AddPaid(int32_t n);
    void HideSigns();
    void CheckOutOfMoney();

    // The machine's buttons.
    void BetOne();
    void BetMax();
    void BetMaxAndSpin();
    void Spin();
    void CashOut();
    void BuyAndBet(int32_t n);

    // The room script's states: 1 idle, 2 the spin, 3 the pay (after the reels stopped).
    void RunIdleState();
    void RunSpinState();
    // The spin script's first step: the outcome the reels show and the pay pays.
    void ChooseOutcome();
    // Tests set the outcomes of the next spins (0-9, -1 a loss; below -1 drawn as usual).
    static void SetOutcomeStacker(std::function<int()> next);
    void PayOutcome();

    // The outcome of a draw of RandomNumber(1000000): 0-9, or -1 for a loss.
    static int OutcomeForDraw(int draw);
    static int32_t GetOutcomePay(int outcome);
    static int32_t GetCollectionPay(int count);
    static bool SymbolsMatch(int a, int b);
    bool IsWin() const;
    int GetOutcome() const;
    void DrawLosingReels();
    void SetWinningReels(int outcome);

    void StartTimedBonus();
    void EndTimedBonus();
    void AddToCollection(int outcome);
    // Pays the collection of a timed bonus once; it stays shown until the next spin empties it.
    void PayCollection();
    void ClearCollection();
    int CountCollected() const;

    void SetReels(int a, int b, int c, int d);

    uint8_t timedBonus = 0;
    int32_t denomination = 3;
    int32_t credits = 0;
    int32_t bet = 0;
    int32_t paid = 0;
    int32_t reels[ROADKILL_REELS] = {};
    int32_t collection[ROADKILL_COLLECTION] = {-1, -1, -1, -1, -1, -1, -1};
    uint8_t collectionPaid = 0;

private:
    ThemedMachineHost* m_poHost;
    RoadKillSlotDisplay* m_poDisplay;
};
