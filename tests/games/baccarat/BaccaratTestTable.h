// A baccarat table of four seats without a room, for the tests: real casino
// players, the logged-in player's block, the limits, and what the table asked
// of its room. Cards are written as ranks (1 ace, 10 ten, 11-13 court cards).
#pragma once
#include "casino/CasinoPlayer.h"
#include "games/baccarat/BaccaratAI.h"
#include "games/baccarat/BaccaratDeal.h"
#include "games/baccarat/BaccaratState.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

struct BaccaratTestTable : BaccaratTableHost {
    CasinoPlayer players[BAC_SEATS];
    uint8_t block[BACCARAT_SETTINGS_SIZE] = {};
    int32_t minimum = 5, maximum = 1000;
    bool tournament = false;
    int saves = 0, cardSounds = 0;
    std::vector<int> waitSeats, results; // results: spot x 100 + outcome

    BaccaratTestTable() {
        BaccaratSettings(block).WriteDefaults();
        for (int seat = 0; seat < BAC_SEATS; ++seat)
            players[seat].InitSeat(seat, KIND_EMPTY);
    }
    // A human (character 0) or a computer character.
    CasinoPlayer& Seat(int seat, int character, int32_t dollars, int32_t cents = 0) {
        CasinoPlayer& p = players[seat];
        p.InitSeat(seat, character ? KIND_COMPUTER : KIND_HUMAN_PORTRAIT);
        if (character) p.SetCharacter(character);
        p.SetName(character ? "Cpu" : "Ann");
        p.SetBankroll(Money{dollars, cents});
        return p;
    }
    CasinoPlayer* GetSeatPlayer(int seat) override {
        return seat >= 0 && seat < BAC_SEATS ? &players[seat] : nullptr;
    }
    int32_t GetMinimumBet() override { return minimum; }
    int32_t GetMaximumBet() override { return maximum; }
    uint8_t* GetGameBlock(int) override { return block; }
    void SaveLoggedInPlayer() override { ++saves; }
    bool InATournament() override { return tournament; }
    void ShowWaitIndicator(bool show, int seat, bool) override { waitSeats.push_back(show ? seat : -1); }
    void ShowBetResult(int, int spot, int outcome) override { results.push_back(spot * 100 + outcome); }
    void PlayCardSound() override { ++cardSounds; }
};

inline CardValue Card(int rank) {
    return MakeCard(rank, SUIT_HEARTS);
}

struct BaccaratFixture : ::testing::Test {
    Random random{27};
    ScopedRandomSource source{&random};
    BaccaratTestTable table;
    BaccaratState state{&table};
    BaccaratAI ai{&state};

    void SetUp() override { state.InitTable(); }

    // Dollars on a seat's spot as the seat's own chips; a stake with cents
    // (chips carry whole dollars) is put down as the amount itself.
    void Bet(int seat, int kind, int32_t dollars, int32_t cents = 0, bool limits = true) {
        const Money amount{dollars, cents};
        BaccaratBet* bet = state.GetBet(seat * 3 + kind);
        if (cents) {
            table.players[seat].AddToBankroll(Money{-dollars, -cents});
            bet->SetAmount(amount, seat, 0);
        } else {
            bet->PlaceChip(&amount, 0, limits);
        }
    }
    // The hands as dealt: two cards each (a third where given).
    void Hands(const std::vector<int>& player, const std::vector<int>& banker) {
        for (size_t i = 0; i < player.size(); ++i)
            state.SetCard(BAC_PLAYER_HAND, int(i), Card(player[i]));
        for (size_t i = 0; i < banker.size(); ++i)
            state.SetCard(BAC_BANKER_HAND, int(i), Card(banker[i]));
    }
    // The cards the shoe deals next, in this order.
    void Stack(const std::vector<int>& ranks) {
        LogicalDeck* shoe = state.GetShoe();
        int at = shoe->GetTopCard();
        for (int rank : ranks)
            shoe->SetCard(at--, Card(rank));
    }
    int64_t Cents(int seat) { return table.players[seat].GetBankroll().ToCents(); }
    int64_t Result(int seat) { return table.players[seat].GetRoundResult().ToCents(); }
    int64_t Spot(int seat, int kind) { return state.GetBet(seat * 3 + kind)->GetAmount(seat, 0).ToCents(); }
};
