// One seat of the poker table: the casino player behind it (by index), its
// cards, its status in the hand, its place in the pot, the dealer button, the
// chips it won or lost in the hand, and for computer play its strategy and
// tournament skill. Everything that belongs to the person (name, kind,
// bankroll) is read from the casino player on demand.
#pragma once
#include "games/poker/PokerHand.h"
#include "games/poker/PokerTourn.h"
#include "zellib/zelList.h"
#include "zellib/zelObject.h"

#include <cstdint>

class PokerCasino;

class PokerPlayer : public zelObject {
public:
    static constexpr int32_t NOTPLAYING = 0;
    static constexpr int32_t ACTIVE = 1;
    static constexpr int32_t ALLIN = 2;
    static constexpr int32_t FOLDED = 3;

    // The casino player 0-7 behind the seat; -1 for the widow.
    explicit PokerPlayer(int32_t nCasinoPlayerIn);
    ~PokerPlayer() override;
    PokerPlayer(const PokerPlayer&) = delete;
    PokerPlayer& operator=(const PokerPlayer&) = delete;

    // New empty card lists; unless bCardsOnly also the per-seat counts and the strategy.
    void Reset(bool bCardsOnly);

    int32_t GetCasinoPlayer() const { return nCasinoPlayer; }
    const char* GetName();
    // The shell player's kind 2 or 3.
    bool IsHumanSeat();
    // The shell player's kind is not 0.
    bool IsSeatTaken();
    // 0 empty, 1 computer, 2 human: from the shell player's kind, else the stored kind.
    int32_t GetPlayerKind();
    void SetPlayerKind(int32_t nKind) { nPlayerKind = nKind; }
    int32_t GetStoredPlayerKind() const { return nPlayerKind; }
    int32_t GetPlayerStatus() const { return nPlayerStatus; }
    void SetPlayerStatus(int32_t nStatus) { nPlayerStatus = nStatus; }
    int32_t GetPotIndex() const { return nPotIndex; }
    void SetPotIndex(int32_t nIndex) { nPotIndex = nIndex; }
    void SetDealer(bool b) { bDealer = b; }
    bool IsDealer() const { return bDealer; }
    int32_t GetSeatNumber() const { return nSeatNumber; }
    // The seat -1 .. 7 and its place on the screen.
    void SetSeatNumber(int32_t nSeat);
    int32_t GetSeatX() const { return nSeatX; }
    int32_t GetSeatY() const { return nSeatY; }

    // Whole dollars of the casino player's bankroll.
    int32_t GetBank();
    // Sets the bankroll's dollars, keeping its cents.
    void SetBank(int32_t lDollars);
    // Chips from the pot to the seat, and into the pot; both answer the bank after.
    int32_t AddChips(int32_t lAmount);
    int32_t RemoveChips(int32_t lAmount);
    void ResetNetChips() { lNetChips = 0; }
    int32_t GetNetChips() const { return lNetChips; }
    void CountHandDealt() { ++nHandsDealt; }
    int32_t GetHandsDealt() const { return nHandsDealt; }
    // The hand's net chips into the casino player's round and table results.
    void RecordNetChips();

    // The cards in hand and the second row, latest first. Null for an empty seat.
    zelList* GetHand() const { return hand; }
    zelList* GetHandSecondRow() const { return handSecondRow; }
    // Empties both lists (the cards belong to the deck).
    void ClearCards();
    // The seat's cards in hand as poker cards, in list order; none counts as wild.
    PokerHand GetPokerHand() const;

    int32_t GetTournamentOpponent() const { return nTournamentOpponent; }
    void SetTournamentOpponent(int32_t n) { nTournamentOpponent = n; }
    int32_t GetStrategy() const { return nStrategyID; }
    // Strategy 1-10 (3 and 8 are reported) for every game family.
    void SetStrategy(int32_t n);
    // The strategy of the seat's character (the table's act-like character for
    // the human), then the tournament skill.
    void SetActLikeCharacter(int32_t nSkill);
    int32_t GetTournamentSkill() const { return nTournamentSkill; }
    // Skill 0-3 (-1 counts as 0); loads the eight tournament modifiers.
    void SetTournamentSkill(int32_t n);
    void LoadTournamentModifiers();
    // The eight modifiers in table order.
    void GetTournamentModifiers(int32_t out[POKERTOURN_NUM_MODIFIERS]) const;

    // Written by the draw play script.
    int32_t nCardsDrawn = -1;
    bool bOpenedPot = false;
    bool bBetBeforeDraw = false;
    // The human's chips put in during the current betting round.
    int32_t lRoundChips = 0;

private:
    PokerCasino* Casino() const;

    int32_t nCasinoPlayer;
    zelList* hand = nullptr;          // owned; the cards are not
    zelList* handSecondRow = nullptr; // owned; the cards are not
    int32_t nSeatX = 0;
    int32_t nSeatY = 0;
    int16_t shPlayMode = 0;
    int32_t lNetChips = 0;
    int32_t nHandsDealt = 0;
    int32_t nPlayerKind = 0;
    int32_t nTournamentOpponent = -1;
    int32_t nPlayerStatus = ACTIVE;
    int32_t nPotIndex = -1;
    bool bDealer = false;
    int32_t nSeatNumber = 1;
    int32_t nStrategyID = 0;
    int32_t nTournamentSkill = 0;
    int32_t nTournamentPlayBonus = 0;
    int32_t nTournamentWinChanceBonus = 0;
    int32_t nTournamentFoldToCallChance = 0;
    int32_t nTournamentRaiseBonusWhenIntended = 0;
    int32_t nTournamentRaiseBonus = 0;
    int32_t nTournamentBetThresholdCut = 0;
    int32_t nTournamentCheckRaiseThresholdCut = 0;
    int32_t nTournamentNeverFoldChance = 0;
    bool bNeverFoldThisHand = false;
};
