// A craps table of four seats without a room, for the tests: real casino
// players, an options block, the limits, and what the table told or asked.
#pragma once
#include "casino/CasinoPlayer.h"
#include "games/craps/CrapsAI.h"
#include "games/craps/CrapsGame.h"
#include "games/craps/CrapsState.h"

#include <map>
#include <vector>

struct CrapsTestTable : CrapsTableHost {
    CasinoPlayer players[CRAPS_SEATS];
    uint8_t options[CRAPS_OPTIONS_SIZE] = {};
    int32_t minimum = 5, maximum = 1000;
    bool tournament = false;
    int32_t tournamentRound = 1, tournamentRounds = 3, buyIn = 1000;
    std::map<int, bool> answers; // the shooter question, by seat
    std::vector<int> asked, told, changedSeats;

    CrapsTestTable() {
        WriteCrapsDefaultOptions(options);
        for (int seat = 0; seat < CRAPS_SEATS; ++seat)
            players[seat].InitSeat(seat, KIND_EMPTY);
    }
    // A seat's player: a human (character 0) or a computer character.
    CasinoPlayer& Seat(int seat, int character, int32_t bankroll) {
        CasinoPlayer& p = players[seat];
        p.InitSeat(seat, character ? KIND_COMPUTER : KIND_HUMAN_PORTRAIT);
        if (character) p.SetCharacter(character);
        p.SetName(character ? "Cpu" : "Ann");
        p.SetBankroll(Money{bankroll, 0});
        return p;
    }
    CasinoPlayer* GetSeatPlayer(int seat) override {
        return seat >= 0 && seat < CRAPS_SEATS ? &players[seat] : nullptr;
    }
    int32_t GetMinimumBet() override { return minimum; }
    int32_t GetMaximumBet() override { return maximum; }
    uint8_t* GetGameBlock(int) override { return options; }
    bool InATournament() override { return tournament; }
    int32_t GetTournamentRound() override { return tournamentRound; }
    int32_t GetTournamentRounds() override { return tournamentRounds; }
    int32_t GetTournamentBuyIn() override { return buyIn; }
    bool AskYesNo(int32_t, int32_t, const char* name) override {
        for (int seat = 0; seat < CRAPS_SEATS; ++seat)
            if (players[seat].IsHuman() && std::string(players[seat].GetName()) == name) {
                asked.push_back(seat);
                return answers[seat];
            }
        return false;
    }
    void TellPlayer(int32_t message, int32_t, int32_t) override { told.push_back(message); }
    void ChangePlayerAtSeat(int seat) override { changedSeats.push_back(seat); }
};
