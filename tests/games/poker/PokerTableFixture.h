// A poker table without a room: the casino kept in memory and room hooks that
// record what the table asks of the room.
#pragma once
#include "games/poker/PokerCasino.h"
#include "games/poker/PokerGame.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Random.h"

#include <memory>
#include <vector>

namespace pokertest {

struct RecordingHooks : PokerRoomHooks {
    struct MenuItem {
        int32_t command;
        bool enable;
        int32_t text;
    };
    void PlaySound(int32_t number) override { sounds.push_back(number); }
    void SetMenuItem(int32_t command, bool enable, int32_t text) override {
        menu.push_back({command, enable, text});
    }
    void SetDealDialogTitle(int32_t message, int32_t font, int32_t dx, int32_t dy) override {
        title = message, titleFont = font, titleDx = dx, titleDy = dy;
    }
    void SetStakesRaised(bool raised) override { stakesRaised = raised; }
    void ShowSuitSplitMarker(int32_t x, int32_t y) override { markerX = x, markerY = y; }
    bool StartDealScript(int32_t type) override {
        dealScripts.push_back(type);
        return true;
    }
    void EndTournamentRound() override { ++roundsEnded; }
    void StartNewTournament() override { ++newTournaments; }
    void ShowOutOfMoneyDialog(int cp) override { outOfMoney.push_back(cp); }
    void ChangePlayerAtSeat(int cp) override { replaced.push_back(cp); }
    void BeginRestore() override { ++restores; }

    int Count(int32_t sound) const {
        int n = 0;
        for (int32_t s : sounds)
            n += s == sound;
        return n;
    }

    std::vector<int32_t> sounds;
    std::vector<MenuItem> menu;
    int32_t title = 0, titleFont = 0, titleDx = 0, titleDy = 0;
    bool stakesRaised = false;
    int32_t markerX = 0, markerY = 0;
    std::vector<int32_t> dealScripts;
    int roundsEnded = 0, newTournaments = 0, restores = 0;
    std::vector<int> outOfMoney, replaced;
};

// Everybody seated with $1,000 unless the test says otherwise; the table open.
struct Table {
    explicit Table(bool sevenSeats = false, int selectedGame = 0, bool tournament = false) {
        casino.SeatEveryone(MakeMoney(1000, 0));
        casino.m_bSevenSeat = sevenSeats;
        casino.m_iSelectedGame = selectedGame;
        casino.m_bInTournament = tournament;
        game = std::make_unique<PokerGame>(&casino, &hooks);
        game->OpenTable();
        game->SeedDeck(7);
    }
    // The table's draws (the starting seat) come from a generator of the test's.
    Random random{5};
    ScopedRandomSource source{&random};
    PokerTableCasino casino;
    RecordingHooks hooks;
    std::unique_ptr<PokerGame> game;
};

} // namespace pokertest
