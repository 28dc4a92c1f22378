// What the poker table's boxes ask of the room that hosts them: the deal and
// the tournament's end from the deal box, the pot's text and the tutorial
// from the turn and draw boxes. Every answer here is the one of a table
// without a room.
#pragma once
#include <cstdint>

class PokerDialogHost {
public:
    virtual ~PokerDialogHost() = default;
    // A hand is dealt in the room (in a tournament the room counts it).
    virtual void OnHandDealt() {}
    // The room's end of the tournament, and the game's, by their reasons.
    virtual void ShowEndOfTournament(int32_t reason) { (void)reason; }
    virtual void EndPokerTournament(int32_t reason) { (void)reason; }
    // The player is out of the running tournament.
    virtual bool HumanWasEliminated() { return false; }
    // The table's pot text as it shows now.
    virtual const char* GetPotText() { return ""; }
    // The letter t in a box: the room's tutorial.
    virtual void StartRoomTutorial() {}
};
