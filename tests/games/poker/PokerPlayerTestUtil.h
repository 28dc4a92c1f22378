// Doubles for the poker seat tests: a casino that records the speech requests
// it is handed, a script that records its cues, a table seated with it, and a
// generator the test can replay to know each draw the code will make.
#pragma once
#include "games/poker/Deck.h"
#include "games/poker/PokerCasino.h"
#include "games/poker/PokerGame.h"
#include "shell/ShellUtilities.h"
#include "shell/SpeechSituations.h"
#include "zellib/platform/Random.h"
#include "zellib/zelScript.h"

#include <memory>
#include <vector>

namespace pokertest {

struct RecordingCasino : PokerTableCasino {
    void ReactToSituation(const SituationRequest& request, zelScript* cue, int32_t cueTicks,
                          bool flag) override {
        requests.push_back(request);
        flags.push_back(flag);
        // A character still speaking: the cue waits until the test gives it.
        if (bHold) {
            held = cue;
            return;
        }
        PokerTableCasino::ReactToSituation(request, cue, cueTicks, flag);
    }
    bool bHold = false;
    zelScript* held = nullptr;
    void ShowSeatBankroll(int casinoPlayer) override { bankrollsShown.push_back(casinoPlayer); }
    std::vector<SituationRequest> requests;
    std::vector<bool> flags;
    std::vector<int> bankrollsShown;
};

struct SeatHooks : PokerRoomHooks {
    int32_t GetTournamentHandsDealt() override { return handsDealt; }
    int32_t handsDealt = 0;
};

struct RecordingScript : zelScript {
    void SetTicks(int32_t ticks) override { cues.push_back(ticks); }
    std::vector<int32_t> cues;
};

// The thread's draws come from a generator seeded here; Next(n) answers the
// draw the code's next RandomNumber(n) will give.
struct Draws {
    explicit Draws(uint32_t seed) : random(seed), twin(seed), source(&random) {}
    int Next(int n) { return n <= 0 ? 0 : int(twin.Get(uint32_t(n))); }
    // Brings the replay back in step with the generator.
    void Sync() { twin = random; }
    Random random;
    Random twin;
    ScopedRandomSource source;
};

// An open eight-seat table (seven in a tournament): the human at seat 5, the
// casino characters 13-19 at the other seats, each with $1,000.
struct SeatTable {
    explicit SeatTable(bool tournament = false, int selectedGame = 0) {
        casino.SeatEveryone(MakeMoney(1000, 0));
        casino.m_bInTournament = tournament;
        casino.m_iSelectedGame = selectedGame;
        game = std::make_unique<PokerGame>(&casino, &hooks);
        game->OpenTable();
    }
    PokerPlayer* Seat(int s) const { return game->GetPlayer(s); }
    Draws draws{11};
    RecordingCasino casino;
    SeatHooks hooks;
    std::unique_ptr<PokerGame> game;
};

// Cards of the table's own deck by number (suit index x 13 + rank index, ace 0).
inline Card* DeckCard(PokerGame& game, int number) {
    Deck* d = game.GetDeck();
    for (int i = 0; i < d->Size(); ++i)
        if (d->At(i)->GetNumber() == number) return d->At(i);
    return nullptr;
}

// Deals the numbers in order, as the table does: each new card goes to the front.
inline void GiveCards(PokerGame& game, zelList* list, const std::vector<int>& numbers) {
    for (int n : numbers)
        list->AddToFront(DeckCard(game, n));
}

} // namespace pokertest
