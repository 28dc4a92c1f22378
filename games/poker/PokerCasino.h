// What the poker table asks of the casino around it: the casino players behind
// the seats (kind, name, bankroll, results, character or portrait) and the
// casino shell's poker fields (seven-seat table, tournament, the chosen game,
// the table limits). The casino answers it through its own players and shell;
// tests and the simulator use PokerTableCasino, which keeps it all in memory.
#pragma once
#include "casino/Money.h"

#include <cstdint>
#include <string>

class Character;
class zelScript;
struct SituationRequest;

inline constexpr int POKER_CASINO_PLAYERS = 8;

class PokerCasino {
public:
    virtual ~PokerCasino() = default;

    // Casino players 0-7; 0 is the human. Kinds as the shell's players keep
    // them: 0 empty, 1 computer character, 2 and 3 human.
    virtual int32_t GetPlayerKind(int casinoPlayer) = 0;
    virtual const char* GetPlayerName(int casinoPlayer) = 0;
    virtual void SetPlayerName(int casinoPlayer, const char* name) = 0;
    // Makes the player the casino character with that number, or (character -1)
    // gives it a portrait number.
    virtual void SetCharacter(int casinoPlayer, int32_t character) = 0;
    virtual void SetPortrait(int casinoPlayer, int32_t portrait) = 0;
    // The character number (13-20 for the casino's), -1 for none.
    virtual int32_t GetCharacter(int casinoPlayer) = 0;
    virtual Money GetBankroll(int casinoPlayer) = 0;
    // Sets the bankroll and keeps the player's profile up to date.
    virtual void SetBankroll(int casinoPlayer, Money bankroll) = 0;
    virtual void AddToBankroll(int casinoPlayer, Money amount) = 0;
    // The bankroll of a human seat written straight into its settings, and its profile saved.
    virtual void WriteBankrollAndSave(int casinoPlayer, Money bankroll) = 0;
    // The hand's result: the round result's dollars set, the table result's dollars added to.
    virtual void RecordRoundDollars(int casinoPlayer, int32_t dollars) = 0;
    // Asks the room to redraw the seat's bankroll label.
    virtual void ShowSeatBankroll(int casinoPlayer) = 0;

    // The casino shell's poker fields.
    virtual bool IsSevenSeatTable() = 0;
    virtual bool InATournament() = 0;
    // The poker game chosen in the menus: -1 none, or 0-6.
    virtual int GetSelectedGame() = 0;
    virtual void SetSelectedGame(int game) = 0;
    virtual int GetChosenTournament() = 0;
    virtual int GetChosenTier() = 0;
    virtual void SetPokerTournamentPlaying(bool playing) = 0;
    virtual bool IsPokerTournamentPlaying() = 0;
    // The human's money kept outside a tournament's chips; `taken` when it
    // left the bankroll (the profile then holds chips and money aside).
    virtual Money GetSetAside(int casinoPlayer) = 0;
    virtual void SetSetAside(int casinoPlayer, Money money, bool taken) = 0;
    // The casino's minimum and maximum bet at the poker table.
    virtual void GetTableLimits(int32_t* minimum, int32_t* maximum) = 0;
    // The logged-in player's act-like character (13-20) from the poker block.
    virtual int32_t GetActLikeCharacter() = 0;
    // The player's delay setting as the shell's GetDelayValue answers it.
    virtual int GetDelayValue(int kind) = 0;

    // The casino player's figure at the table; null where there is none.
    virtual Character* GetCharacterObject(int casinoPlayer) {
        (void)casinoPlayer;
        return nullptr;
    }
    // The anchor of the seat's name plaque; false (and 0, 0) where it has none.
    virtual bool GetPlaqueAnchor(int casinoPlayer, int32_t* x, int32_t* y);
    // A seat's request to comment; the cue gets its ticks when it is over.
    // Without a shell nothing is said: the cue gets them at once.
    virtual void ReactToSituation(const SituationRequest& request, zelScript* cue, int32_t cueTicks,
                                  bool flag);
    // The number of rounds of the running casino tournament.
    virtual int32_t GetTournamentRounds() { return 0; }
    // The running tournament is the poker room's own. No casino tournament
    // starts at the poker table, so every tournament here is one.
    virtual bool IsPokerTournament() { return InATournament(); }
};

// The casino kept in memory: what tests and the simulator seat at the table.
class PokerTableCasino : public PokerCasino {
public:
    struct Seat {
        int32_t kind = 0;
        std::string name;
        int32_t character = -1;
        int32_t portrait = 0;
        Money bankroll;
        // The name plaque's anchor, when the seat has one.
        bool hasPlaque = false;
        int32_t plaqueX = 0;
        int32_t plaqueY = 0;
        int32_t roundResult = 0;
        int32_t tableResult = 0;
        Money setAside;
        int saves = 0;
    };

    PokerTableCasino();

    int32_t GetPlayerKind(int casinoPlayer) override { return At(casinoPlayer).kind; }
    const char* GetPlayerName(int casinoPlayer) override { return At(casinoPlayer).name.c_str(); }
    void SetPlayerName(int casinoPlayer, const char* name) override {
        At(casinoPlayer).name = name ? name : "";
    }
    void SetCharacter(int casinoPlayer, int32_t character) override;
    void SetPortrait(int casinoPlayer, int32_t portrait) override { At(casinoPlayer).portrait = portrait; }
    int32_t GetCharacter(int casinoPlayer) override { return At(casinoPlayer).character; }
    Money GetBankroll(int casinoPlayer) override { return At(casinoPlayer).bankroll; }
    void SetBankroll(int casinoPlayer, Money bankroll) override;
    void AddToBankroll(int casinoPlayer, Money amount) override;
    void WriteBankrollAndSave(int casinoPlayer, Money bankroll) override;
    void RecordRoundDollars(int casinoPlayer, int32_t dollars) override;
    void ShowSeatBankroll(int casinoPlayer) override { (void)casinoPlayer; }

    bool IsSevenSeatTable() override { return m_bSevenSeat; }
    bool InATournament() override { return m_bInTournament; }
    int GetSelectedGame() override { return m_iSelectedGame; }
    void SetSelectedGame(int game) override { m_iSelectedGame = game; }
    int GetChosenTournament() override { return m_iTournament; }
    int GetChosenTier() override { return m_iTier; }
    void SetPokerTournamentPlaying(bool playing) override { m_bTournamentPlaying = playing; }
    bool IsPokerTournamentPlaying() override { return m_bTournamentPlaying; }
    Money GetSetAside(int casinoPlayer) override { return At(casinoPlayer).setAside; }
    void SetSetAside(int casinoPlayer, Money money, bool taken) override {
        (void)taken;
        At(casinoPlayer).setAside = money;
    }
    void GetTableLimits(int32_t* minimum, int32_t* maximum) override;
    int32_t GetActLikeCharacter() override { return m_lActLike; }
    // The speed setting m_iDelay scaled as the shell scales it.
    int GetDelayValue(int kind) override;
    bool GetPlaqueAnchor(int casinoPlayer, int32_t* x, int32_t* y) override;
    int32_t GetTournamentRounds() override { return m_iTournamentRounds; }
    bool IsPokerTournament() override { return m_bInTournament && !m_bCasinoTournament; }

    Seat& At(int casinoPlayer);
    // Seats a human at 0 and computer characters at 1-7, each with the bankroll.
    void SeatEveryone(Money bankroll);

    bool m_bSevenSeat = false;
    bool m_bInTournament = false;
    // The tournament at the table is the casino's, not a poker tournament.
    bool m_bCasinoTournament = false;
    bool m_bTournamentPlaying = false;
    int m_iSelectedGame = 0;
    int m_iTournament = 0;
    int m_iTier = 0;
    int32_t m_lMinimum = 5;
    int32_t m_lMaximum = 10;
    int32_t m_lActLike = 14;
    int m_iDelay = 4;
    int32_t m_iTournamentRounds = 0;

private:
    Seat m_aSeats[POKER_CASINO_PLAYERS];
    Seat m_oNobody;
};

// The casino itself: its players and its shell, whose poker fields (the
// seven-seat flag, the chosen tournament and tier, the tournament at the
// table, the selected game) it reads and writes.
class ShellPokerCasino : public PokerCasino {
public:
    int32_t GetPlayerKind(int casinoPlayer) override;
    const char* GetPlayerName(int casinoPlayer) override;
    void SetPlayerName(int casinoPlayer, const char* name) override;
    void SetCharacter(int casinoPlayer, int32_t character) override;
    void SetPortrait(int casinoPlayer, int32_t portrait) override;
    int32_t GetCharacter(int casinoPlayer) override;
    Money GetBankroll(int casinoPlayer) override;
    void SetBankroll(int casinoPlayer, Money bankroll) override;
    void AddToBankroll(int casinoPlayer, Money amount) override;
    void WriteBankrollAndSave(int casinoPlayer, Money bankroll) override;
    void RecordRoundDollars(int casinoPlayer, int32_t dollars) override;
    void ShowSeatBankroll(int casinoPlayer) override;

    bool IsSevenSeatTable() override;
    bool InATournament() override;
    int GetSelectedGame() override;
    void SetSelectedGame(int game) override;
    int GetChosenTournament() override;
    int GetChosenTier() override;
    void SetPokerTournamentPlaying(bool playing) override;
    bool IsPokerTournamentPlaying() override;
    Money GetSetAside(int casinoPlayer) override;
    void SetSetAside(int casinoPlayer, Money money, bool taken) override;
    void GetTableLimits(int32_t* minimum, int32_t* maximum) override;
    int32_t GetActLikeCharacter() override;
    int GetDelayValue(int kind) override;
    Character* GetCharacterObject(int casinoPlayer) override;
    bool GetPlaqueAnchor(int casinoPlayer, int32_t* x, int32_t* y) override;
    void ReactToSituation(const SituationRequest& request, zelScript* cue, int32_t cueTicks,
                          bool flag) override;
    int32_t GetTournamentRounds() override;
};
