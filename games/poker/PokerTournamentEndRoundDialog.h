// The box at the end of tournament rounds 1 and 2: who goes on with what
// chips, and, when the player does not, why. OK starts the next hand.
#pragma once
#include "zellib/zelDialogBox.h"

#include <cstdint>
#include <string>

class PokerTournamentEndRoundDialog : public zelDialogBox {
public:
    enum : int32_t { BUTTON_OK = 0 };
    // The round just played, the player out (at eliminationHand, -1 only not
    // among the leaders) and the player's name.
    PokerTournamentEndRoundDialog(int32_t round, bool humanOut, int32_t eliminationHand,
                                  const char* humanName);

    // At most three; a fourth is asserted and left out.
    void AddAdvancingPlayer(const char* name, int32_t bank);
    void Build();
    void OnButton(int32_t id) override;

    int32_t GetRound() const { return round; }
    int32_t GetAdvancingCount() const { return advancingCount; }
    bool IsHumanOut() const { return humanOut; }

private:
    int32_t round;
    bool humanOut;
    int32_t eliminationHand;
    std::string humanName;
    int32_t advancingCount = 0;
    std::string advancingNames[3];
    int32_t advancingBanks[3] = {};
};
