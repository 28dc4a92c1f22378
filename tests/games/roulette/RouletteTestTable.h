// A roulette table of four seats without a room, for the tests: real casino
// players, the logged-in player's block, the limits, a log of what the round
// asked of its room and croupier, and a wheel that stops on the number the
// test sets. Cues run the next step at once when the test drives the round.
#pragma once
#include "casino/CasinoPlayer.h"
#include "games/roulette/RouletteAI.h"
#include "games/roulette/RouletteGame.h"
#include "games/roulette/RouletteSettings.h"
#include "games/roulette/RouletteState.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct RouletteTestTable : RouletteTableHost, RouletteGameHost {
    CasinoPlayer players[ROULETTE_SEATS];
    uint8_t block[ROULETTE_SETTINGS_SIZE] = {};
    int32_t minimum = 5, maximum = 1000;
    bool tournament = false, lastRound = true, endRound = true;
    int32_t round = 1, rounds = 0, buyIn = 0;
    int leader = -1;
    RouletteState* state = nullptr;
    // The number the wheel stops on next.
    int number = 17;
    bool cued = false;
    int spins = 0, waves = 0, sweeps = 0, resultsDialogs = 0, humanTurns = 0;
    std::vector<int32_t> phrases;
    std::vector<SituationRequest> comments;
    std::vector<int> currentSeats, results, outOfMoney, changed;

    RouletteTestTable() {
        RouletteSettings(block).WriteDefaults();
        for (int seat = 0; seat < ROULETTE_SEATS; ++seat)
            players[seat].InitSeat(seat, KIND_EMPTY);
    }
    // A human (character 0) or a computer character.
    CasinoPlayer& Seat(int seat, int character, int32_t dollars) {
        CasinoPlayer& p = players[seat];
        p.InitSeat(seat, character ? KIND_COMPUTER : KIND_HUMAN_PORTRAIT);
        if (character) p.SetCharacter(character);
        p.SetName(character ? "Cpu" : "Ann");
        p.SetBankroll(Money{dollars, 0});
        return p;
    }

    // ---- the table's
    CasinoPlayer* GetSeatPlayer(int seat) override {
        return seat >= 0 && seat < ROULETTE_SEATS ? &players[seat] : nullptr;
    }
    int32_t GetMinimumBet() override { return minimum; }
    int32_t GetMaximumBet() override { return maximum; }
    uint8_t* GetGameBlock(int) override { return block; }
    bool InATournament() override { return tournament; }
    int32_t GetTournamentRound() override { return round; }
    int32_t GetTournamentRounds() override { return rounds; }
    int32_t GetTournamentBuyIn() override { return buyIn; }
    void ShowWaitIndicator(bool show, int seat, bool) override { currentSeats.push_back(show ? seat : -1); }

    // ---- the round's
    void CueStep(int32_t) override { cued = true; }
    void ArmStep() override {}
    void StartSpin() override {
        ++spins;
        state->SetWinningNumber(number);
        state->RecordWinningNumber(true);
        cued = true;
    }
    void ShowSeatResult(int seat) override {
        results.push_back(seat);
        cued = true;
    }
    void SayDealerPhrase(int32_t phrase) override {
        phrases.push_back(phrase);
        cued = true;
    }
    void WaveNoMoreBets() override {
        ++waves;
        cued = true;
    }
    void SweepLosingBets() override {
        ++sweeps;
        cued = true;
    }
    void ReactToSituation(const SituationRequest& request) override {
        comments.push_back(request);
        cued = true;
    }
    int PickRandomAISeat() override {
        for (int seat = 0; seat < ROULETTE_SEATS; ++seat)
            if (players[seat].IsComputer()) return seat;
        return -1;
    }
    void ShowFinishedBetting() override { ++humanTurns; }
    void ShowOutOfMoneyDialog(int seat) override { outOfMoney.push_back(seat); }
    void ShowResultsDialog() override { ++resultsDialogs; }
    // Another character sits down with money of its own.
    void ChangePlayerAtSeat(int seat) override {
        changed.push_back(seat);
        players[seat].SetBankroll(Money{5000, 0});
    }
    bool IsTournamentLeader(int seat) override { return seat == leader; }
    bool IsTournamentLeaderAllCanBet(int seat) override { return seat == leader; }
    bool IsLastTournamentRound() override { return lastRound; }
    int GetTournamentLeaderSeat() override { return leader; }
    bool EndTournamentRound() override { return endRound; }
};

struct RouletteFixture : ::testing::Test {
    Random random{41};
    ScopedRandomSource source{&random};
    RouletteTestTable table;
    RouletteState state{&table};
    RouletteAI ai{&state};
    RouletteGame game{&state, &ai, &table};

    void SetUp() override {
        table.state = &state;
        state.InitializeBets();
    }
    // Steps while the round cues itself; stops at a human's turn, a dialog or the limit.
    void Drive(int limit = 200) {
        for (int i = 0; i < limit && table.cued; ++i) {
            table.cued = false;
            game.Step();
        }
    }
    // The human at the current seat puts chips down and finishes, as the room's hook does.
    void HumanBets(std::initializer_list<std::pair<int, int32_t>> stakes) {
        const int seat = state.GetCurrentSeat();
        for (auto [spot, dollars] : stakes) {
            const Money chip{dollars, 0};
            state.GetBet(spot)->PlaceChip(&chip, 0, true);
        }
        CasinoPlayer* p = state.GetSeatPlayer(seat);
        if (state.HasBetsOnTable(seat))
            p->inRound = 1;
        else
            p->sitsOut = 1;
        state.SaveLastBets(seat);
        table.cued = true;
        Drive();
    }
    // The results dialog closed: the table cleared and the next step.
    void NextRound() {
        table.cued = true;
        Drive();
    }
    void Start() {
        game.StartNewRound();
        Drive();
    }
};
