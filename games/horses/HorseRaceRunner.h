// Races without a screen, for the simulator and the benchmarks: the model and
// the track driven tick by tick with the engine's own cyclers, on a game
// clock of its own when no shell is running, with bet boxes and a player's
// bankroll held here.
#pragma once
#include "games/horses/HorseRaceTrack.h"
#include "games/horses/HorseRacingState.h"

#include <memory>
#include <string>

class zelShell;

// Bet boxes, bet kinds and a bankroll in fields; nothing is shown.
class HeadlessHorseHost : public HorseRacingHost {
public:
    std::string GetBetText(int horse) override { return Valid(horse) ? betTexts[horse] : std::string(); }
    void SetBetText(int horse, const std::string& text) override {
        if (Valid(horse)) betTexts[horse] = text;
    }
    bool IsBetKindChecked(int horse, int kind) override { return Valid(horse) && checkedKind[horse] == kind; }
    void ClearBetKinds(int horse) override {
        if (Valid(horse)) checkedKind[horse] = -1;
    }
    int32_t GetBankrollDollars() override { return bankroll.dollars; }
    void PayPlayer(const Money& amount) override {
        roundResult = roundResult + amount;
        bankroll = bankroll + amount;
    }
    void ShowMessage(int32_t text, int32_t caption) override {
        lastMessage = text;
        lastCaption = caption;
    }

    std::string betTexts[RACE_HORSES];
    int checkedKind[RACE_HORSES] = {-1, -1, -1, -1, -1};
    Money bankroll{1000000, 0};
    Money roundResult;
    int32_t lastMessage = 0, lastCaption = 0;

private:
    static bool Valid(int h) { return h >= 0 && h < RACE_HORSES; }
};

class HorseRaceRunner {
public:
    // Uses the running shell's clock, or a clock of its own when none runs.
    HorseRaceRunner();
    ~HorseRaceRunner();
    HorseRaceRunner(const HorseRaceRunner&) = delete;
    HorseRaceRunner& operator=(const HorseRaceRunner&) = delete;

    // Fresh odds and no bets.
    void NewRace();
    // The race from the start until every horse is home (the photo included);
    // answers the ticks it took.
    int32_t RunRace();

    // One tick: the clock on (when it is the runner's own), then the track's RunTick.
    void Tick();

    HorseRacingState& State() { return m_oState; }
    HorseRaceTrack& Track() { return m_oTrack; }
    HeadlessHorseHost& Host() { return m_oHost; }

private:
    std::unique_ptr<zelShell> m_poOwnShell;
    HeadlessHorseHost m_oHost;
    HorseRacingState m_oState;
    HorseRaceTrack m_oTrack;
};
