// What a table's rules ask of its casino room the same way at every four-seat
// table: the seats' players, the limits, the tournament's standing, the
// refused chip, the chip sound and the wait indicator, each answered by the
// room, and the logged-in player's profile saved. A room's host derives from
// it over its game's table host and adds only what its own table asks.
#pragma once
#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/TableGameHost.h"
#include "shell/Player.h"
#include "shell/Shell.h"

#include <cstdint>

template <class TableHost> class CasinoRoomTableHost : public TableHost {
public:
    explicit CasinoRoomTableHost(CasinoRoom* room) : m_poCasinoRoom(room) {}

    CasinoPlayer* GetSeatPlayer(int seat) override {
        return seat >= 0 && seat < TABLE_GAME_SEATS ? ::GetPlayer(seat) : nullptr;
    }
    int32_t GetMinimumBet() override { return m_poCasinoRoom->GetMinimumBet(); }
    int32_t GetMaximumBet() override { return m_poCasinoRoom->GetMaximumBet(); }
    void SaveLoggedInPlayer() override {
        if (Player* me = LoggedInPlayer()) me->SaveProfile();
    }
    bool InATournament() override { return m_poCasinoRoom->InATournament(); }
    bool IsAnyTournamentMode() override { return m_poCasinoRoom->IsAnyTournamentMode(); }
    int32_t GetTournamentRound() override { return m_poCasinoRoom->GetTournamentRound(); }
    int32_t GetTournamentRounds() override { return m_poCasinoRoom->GetTournamentRounds(); }
    int32_t GetTournamentBuyIn() override { return m_poCasinoRoom->GetTournamentBuyIn(); }
    void TellPlayer(int32_t message, int32_t caption, int32_t minimum) override {
        m_poCasinoRoom->TellPlayer(message, caption, minimum);
    }
    void OnBetPlaced() override { m_poCasinoRoom->OnBetPlaced(); }
    void PlayChipSound() override { m_poCasinoRoom->PlayChipSound(); }
    void ShowWaitIndicator(bool show, int seat, bool enableLoan) override {
        m_poCasinoRoom->ShowWaitIndicator(show, seat, enableLoan);
    }

protected:
    static Player* LoggedInPlayer() {
        return g_poProductShell ? g_poProductShell->GetLoggedInPlayer() : nullptr;
    }
    // The seat's player, the logged-in one for a seat below 0.
    Player* SeatOrLoggedInPlayer(int seat) {
        return seat < 0 ? LoggedInPlayer() : static_cast<Player*>(GetSeatPlayer(seat));
    }
    // That player's block of the room, null when there is none or it is not
    // `size` bytes long.
    uint8_t* SeatGameBlock(int seat, int room, int size) {
        Player* p = SeatOrLoggedInPlayer(seat);
        if (!p || p->GetGameSpecificSettingsSize(room) != size) return nullptr;
        return p->GetGameSpecificSettings(room);
    }

    CasinoRoom* m_poCasinoRoom;
};
