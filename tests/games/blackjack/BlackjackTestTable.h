// A blackjack table of four seats without a room, for the tests: real casino
// players, the logged-in player's block, the limits, the tournament's values,
// and what the table asked of its room. Cards are written as ranks (1 ace,
// 10 ten, 11-13 court cards) in one suit.
#pragma once
#include "casino/CasinoPlayer.h"
#include "games/blackjack/BlackjackAI.h"
#include "games/blackjack/BlackjackHost.h"
#include "games/blackjack/BlackjackRound.h"
#include "games/blackjack/BlackjackState.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

struct BlackjackTestTable : BlackjackTableHost {
    CasinoPlayer players[BJ_SEATS];
    uint8_t block[BLACKJACK_SETTINGS_SIZE] = {};
    int blockSize = BLACKJACK_SETTINGS_SIZE;
    int32_t minimum = 5, maximum = 1000;
    bool tournament = false, tournamentPending = false;
    int tournamentDecks = 2;
    int32_t tournamentRound = 1, tournamentRounds = 10;
    std::vector<int> waitSeats, removedChips, changedSeats;

    BlackjackTestTable() {
        BlackjackSettings(block).WriteDefaults();
        for (int seat = 0; seat < BJ_SEATS; ++seat)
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
        return seat >= 0 && seat < BJ_SEATS ? &players[seat] : nullptr;
    }
    int32_t GetMinimumBet() override { return minimum; }
    int32_t GetMaximumBet() override { return maximum; }
    uint8_t* GetGameBlock(int) override { return block; }
    int GetGameBlockSize(int) override { return blockSize; }
    bool InATournament() override { return tournament; }
    bool IsAnyTournamentMode() override { return tournament || tournamentPending; }
    int32_t GetTournamentRound() override { return tournamentRound; }
    int32_t GetTournamentRounds() override { return tournamentRounds; }
    int GetTournamentDeckCount() override { return tournamentDecks; }
    void ShowWaitIndicator(bool show, int seat, bool) override { waitSeats.push_back(show ? seat : -1); }
    void RemoveChips(int seat, int hand) override { removedChips.push_back(seat * 10 + hand); }
    void ChangePlayerAtSeat(int seat) override { changedSeats.push_back(seat); }
};

inline CardValue Card(int rank) {
    return MakeCard(rank, SUIT_SPADES);
}

// A table with the shoe built and shuffled, and a generator of its own.
struct BlackjackFixture : ::testing::Test {
    Random random{25};
    ScopedRandomSource source{&random};
    BlackjackTestTable table;
    BlackjackState state{&table};
    BlackjackAI ai{&state};

    void SetUp() override { state.InitTable(); }
    BlackjackSettings Block() { return BlackjackSettings(table.block); }

    // The seat's bet goes down as the casino takes it: the chip in hand on the spot.
    void Bet(int seat, int32_t dollars) {
        CasinoPlayer& p = table.players[seat];
        p.SetCurrentBet(Money{dollars, 0});
        const Money amount{dollars, 0};
        state.GetBet(seat)->PlaceChip(&amount, 0, true);
        p.inRound = 1;
    }
    // Cards onto a seat's hand (or the dealer's: hole card first).
    void Give(int seat, const std::vector<int>& ranks, int hand = 0) {
        for (int rank : ranks)
            state.AddCardToHand(seat, Card(rank), seat == BJ_DEALER ? 0 : hand);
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
    int64_t Spot(int seat, int part) { return state.GetBet(seat)->GetAmount(seat, part).ToCents(); }
};
