// The race track's model: five horses with drawn odds for win, place and show,
// the player's bets on them, how far each has run and where it finished, the
// pace of every step of the race (from the odds, the position in the field and
// chance), the placing of the bets and what each bet returns. The finishing
// order is not drawn: it is the order in which the running horses reach the line.
#pragma once
#include "casino/Money.h"
#include "zellib/zelObject.h"

#include <cstdint>
#include <string>

constexpr int RACE_HORSES = 5;

enum HorseBetType : int32_t { HORSE_NO_BET = -1, HORSE_WIN = 0, HORSE_PLACE = 1, HORSE_SHOW = 2 };

// What the model asks of the room and its screens: the bet boxes and bet-kind
// buttons of the betting screen, the player in seat 0, messages, the room
// script and the announcer. The room answers from its screens and players;
// a test or the simulator answers from its own fields.
class HorseRacingHost {
public:
    virtual ~HorseRacingHost() = default;
    // The text of a horse's bet box, and writing it.
    virtual std::string GetBetText(int horse) = 0;
    virtual void SetBetText(int horse, const std::string& text) = 0;
    // The bet-kind button of a horse is selected; clearing its group.
    virtual bool IsBetKindChecked(int horse, int kind) = 0;
    virtual void ClearBetKinds(int horse) { (void)horse; }
    // The betting screen redraws its total, the bet-type warning and the bet lines.
    virtual void RefreshBets() {}
    virtual void RefreshBetTypeWarning() {}
    virtual void RefreshHorseBet(int horse) { (void)horse; }
    // The horse's standings tag takes its look for a horse carrying a bet.
    virtual void MarkHorseBet(int horse) { (void)horse; }
    // The player in seat 0.
    virtual int32_t GetBankrollDollars() = 0;
    // The amount to the player's round result and then to its bankroll.
    virtual void PayPlayer(const Money& amount) = 0;
    virtual bool IsAnnouncerOn() { return false; }
    // A message box; text and caption are message numbers.
    virtual void ShowMessage(int32_t text, int32_t caption) { (void)text, (void)caption; }
    virtual void ShowOutOfMoneyDialog() {}
    // The room script: state 2 after 20 ticks (the race starts), or cued at once.
    virtual void StartRace() {}
    virtual void CueRoomScript() {}
    // Back to the casino floor.
    virtual void LeaveRoom() {}
    virtual void StopSpeaking() {}
    virtual void SpeakSurge(int horse) { (void)horse; }
};

// What the step timing reads of the race on screen.
class HorseRaceView {
public:
    virtual ~HorseRaceView() = default;
    // -1 before a race, 0 the start, 1 the middle, 2 the home stretch, 3 the photo.
    virtual int GetRaceSection() const = 0;
    virtual int32_t GetHorseCel(int horse) const = 0;
    // Ticks between the horse's cels now.
    virtual int32_t GetHorseCycleSpeed(int horse) const = 0;
};

struct HorseOdds {
    int32_t num = 0, den = 1;
};

struct HorseEntry {
    int32_t betAmount = 0;
    int32_t payout = 0;
    int32_t betType = HORSE_NO_BET;
    int32_t distance = 0;
    HorseOdds odds[3]; // win, place, show
    int32_t stepRange = 0;
    int32_t finishPlace = -1;
    int32_t margin = -1;
    int32_t burstSteps = 0;
    uint8_t surges = 0;
};

class HorseRacingState : public zelObject {
public:
    explicit HorseRacingState(HorseRacingHost* host = nullptr) : m_poHost(host) {}

    void SetHost(HorseRacingHost* host) { m_poHost = host; }
    void SetRaceView(HorseRaceView* view) { m_poView = view; }

    void ResetRace();
    void GenerateOdds();
    // The race screen is set up: no finisher, no photo, and one race in ten a
    // horse that surges through the middle section.
    void ResetRaceProgress();
    int32_t GetDistanceBehindLeader(int horse) const;
    // Counts one more step of the horse and answers the ticks its next step takes (4-20).
    int32_t GetStepTicks(int horse);

    int32_t GetBetAmount(int horse);
    int64_t GetTotalBet();
    void SetBetType(int horse, int32_t kind);
    int32_t GetBetOddsNum(int horse) const;
    int32_t GetBetOddsDen(int horse) const;
    // Checks the bets, takes the stake and fixes the payouts; false when the race may not start.
    bool PlaceBets();
    void ClearBets();
    // The payout of a horse's bet when it finished within its kind, else 0.
    int32_t GetHorseWinnings(int horse) const;
    // Every horse has crossed the line: the finishing order is known.
    bool IsRaceDecided() const;
    // Every winning bet's payout to the player, once a race (the results, or
    // leaving the track after the finish); answers the sum. Once paid, nothing
    // of the race is at stake and the track may be left freely.
    int32_t CreditWinnings();
    void OnButton(int32_t id);
    bool IsAnnouncerOn() const { return m_poHost && m_poHost->IsAnnouncerOn(); }

    HorseEntry horses[RACE_HORSES];
    uint8_t neckAndNeckCalled = 0;
    uint8_t surgeCalled = 0;
    uint8_t canLeave = 1;
    uint8_t winningsPaid = 0;
    int32_t lastPlace = -1;
    uint8_t photoFinish = 0;
    int32_t photoDistances[RACE_HORSES] = {-1, -1, -1, -1, -1};

private:
    int Section() const { return m_poView ? m_poView->GetRaceSection() : 0; }
    void ShowOutOfMoneyWhenBroke();

    HorseRacingHost* m_poHost;
    HorseRaceView* m_poView = nullptr;
};
