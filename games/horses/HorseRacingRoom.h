// The race track as a casino room: one seat (the player), no dealer and no
// chips; money moves only through the bankroll. It makes the model and the
// screens when the room opens and deletes them with it, passes the screens'
// buttons to the model, trims the menus (no saved games), keeps a settings
// page for the announcer's switch and adds the track's net result to the
// player's block. The room script runs a race from the start button to the
// results.
#pragma once
#include "casino/CasinoRoom.h"
#include "games/horses/HorseAnnouncer.h"
#include "games/horses/HorseRacingState.h"
#include "zellib/zelScript.h"
#include "zellib/zelText.h"

#include <cstdint>

class HorseRacingDisplay;
class HorseRacingRoom;
class zelSound;

// The room's single instances, null while the room does not exist.
extern HorseRacingRoom* g_poHorseRacingRoom;
extern HorseRacingState* g_poHorseRacingState;
extern HorseRacingDisplay* g_poHorseRacingDisplay;

// 2 the race screen and the start, 3 a tick of the race, 4 all home, 5 the
// results, 6 the next race's betting screen.
class HorseRacingRoomScript : public zelScript {
public:
    void ChangeState() override;
};

// What the model and the announcer ask, answered from the screens, the
// room's sounds and the player in seat 0.
class HorseRacingRoomHost : public HorseRacingHost, public HorseAnnouncerHost {
public:
    explicit HorseRacingRoomHost(HorseRacingRoom* room) : m_poRoom(room) {}
    std::string GetBetText(int horse) override;
    void SetBetText(int horse, const std::string& text) override;
    bool IsBetKindChecked(int horse, int kind) override;
    void ClearBetKinds(int horse) override;
    void RefreshBets() override;
    void RefreshBetTypeWarning() override;
    void RefreshHorseBet(int horse) override;
    void MarkHorseBet(int horse) override;
    int32_t GetBankrollDollars() override;
    void PayPlayer(const Money& amount) override;
    bool IsAnnouncerOn() override;
    void ShowMessage(int32_t text, int32_t caption) override;
    void ShowOutOfMoneyDialog() override;
    void StartRace() override;
    void CueRoomScript() override;
    void LeaveRoom() override;
    void StopSpeaking() override;
    void SpeakSurge(int horse) override;
    // ---- the announcer's
    zelSound* GetChannel(int channel) override;
    zelSound* GetStartingSoundChannel() override;
    void PlayThroughShell(int32_t clip, zelScript* cue) override;
    void PreloadClip(int32_t clip) override;
    void StartRunning() override;
    void SetPhotoButtonEnabled(bool enabled) override;
    void OnNeckAndNeckCalled() override;

private:
    HorseRacingRoom* m_poRoom;
};

// The settings page's help: what the box under the mouse does.
class HorseRacingSettingsHelpText : public zelText {
public:
    void HandleEvent(zelEvent* event) override;
};

class HorseRacingRoom : public CasinoRoom {
public:
    HorseRacingRoom();
    ~HorseRacingRoom() override;

    void Init() override;
    void OnButton(int32_t id) override;
    bool FillMenu(zelMenu* menu, int32_t menuId) override;
    // Not from the start of a race until its winnings are paid.
    bool CanLeaveWithoutAsking() override;
    // Bets down or the race running.
    bool IsRoundUnderWay() override { return !CanLeaveWithoutAsking(); }
    // The bets of a race started and not yet finished.
    Money GetMoneyLostByLeaving() override;
    // Pays a finished race not yet paid, then books the result and saves.
    void UpdateStatisticsB(int seat) override;
    // After the out-of-money box: a player who chose to leave goes to the floor.
    void RefreshBankrollDisplay() override;
    // The game page holds the announcer's switch.
    void BuildGameSettingsPage(zelTab* gameTab, zelTab* playersTab, SettingsDialog* dialog,
                               int32_t value) override;
    void ApplyGameSettingsPage(SettingsDialog* dialog, int32_t value) override;
    // The settings page's help text.
    static constexpr int32_t kSettingsHelpText = 48;
    bool CanSaveGame() override { return false; }
    bool HasSaveState() override { return false; }

    HorseRacingRoomHost* GetHost() { return &m_oHost; }
    HorseRacingRoomScript* GetRoomScript() const { return m_poRoomScript; }
    // Room script state 3: the race's two loops start on its first two ticks.
    void PlayRaceSounds();
    void StopRaceSounds();
    int32_t GetRacePhase() const { return m_iRacePhase; }
    // The announcer's two channels, heard even with sound effects off.
    zelSound* GetAnnouncerChannel(int channel) const {
        return channel == 0 ? m_poAnnouncerA : channel == 1 ? m_poAnnouncerB : nullptr;
    }
    void SetRacePhase(int32_t phase) { m_iRacePhase = phase; }

private:
    HorseRacingRoomHost m_oHost{this};
    HorseRacingRoomScript* m_poRoomScript = nullptr;
    zelSound* m_poRaceSound = nullptr;
    zelSound* m_poAnnouncerA = nullptr;
    zelSound* m_poAnnouncerB = nullptr;
    int32_t m_iRacePhase = 0;
};
