// The dealer of a table game: an animated figure (each game animates its own)
// with a voice that says recorded phrases, each picked among its variants, as
// often as the player's talk level and the room allow; a click anywhere cuts
// the phrase short. A script waiting on a phrase is cued when it ends, or
// after the given ticks when the dealer stays silent.
#pragma once
#include "zellib/zelActor.h"

#include <cstdint>

class zelScript;
class zelSound;

// A phrase: its first sound and how many variants follow it.
struct DealerPhrase {
    int32_t first;
    int32_t count;
};

// The phrase table in its seven blocks of sound numbers (52000, 50000, 53000,
// 54000, 150000, 160000 and 170000); the games add their rows to their blocks.
const DealerPhrase* GetDealerPhraseTable(int* rows);

// The card tables' phrases.
enum : int32_t {
    PHRASE_PLACE_BETS = 170000,
    PHRASE_BETS_CLOSED = 170006,
    PHRASE_TCP_NOT_QUALIFIED = 170024,
    PHRASE_TCP_QUALIFIED = 170027,
    PHRASE_TCP_PAIR_PLUS = 170030,
    // Caribbean stud: a second greeting, the dealer does not qualify, a royal
    // flush for a jackpot bet.
    PHRASE_CS_WELCOME = 170015,
    PHRASE_CS_NOT_QUALIFIED = 170018,
    PHRASE_CS_ROYAL_JACKPOT = 170021,
    // Pai gow: the dealer's strong and weak split (the blackjack dealer's block).
    PHRASE_PG_STRONG_SPLIT = 52275,
    PHRASE_PG_WEAK_SPLIT = 52300,
};

class CasinoDealer : public zelActor {
public:
    CasinoDealer();
    ~CasinoDealer() override;

    // The room lets the dealer talk now, and the talk level agrees (or the
    // line must be heard).
    virtual bool MaySpeak();
    // Any button going down on the plane stops the voice and cues its waiter.
    void HandleEvent(zelEvent* event) override;

    void Say(int32_t phrase, int32_t variant, zelScript* caller, int32_t silentTicks);
    void SayRandom(int32_t phrase, zelScript* caller, int32_t silentTicks);
    void Speak(int32_t phrase, zelScript* caller, int32_t silentTicks) {
        SayRandom(phrase, caller, silentTicks);
    }
    static bool HasLines(int32_t phrase) { return LineCount(phrase) > 0; }
    static int32_t LineCount(int32_t phrase);
    zelSound* GetVoice() const { return voice; }

    // The next MaySpeak answers yes whatever the talk level (used up only
    // when the room lets the dealer talk).
    uint8_t mustSpeak = 0;

protected:
    zelSound* voice = nullptr;
};
