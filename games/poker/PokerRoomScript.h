// The poker room's script: the table built once, then hand after hand — the
// broke seats replaced (in a tournament the round's end checked), the deal
// box, the deal and play scripts of the game's family as children, and in a
// tournament the players' remarks and the end of the round. Three small
// scripts carry the remarks after a hand, a round and the tournament.
#pragma once
#include "zellib/zelScript.h"

#include <cstdint>

class RoomPoker;

class RoomPokerScript : public zelScript {
public:
    enum : int32_t {
        STATE_START = 0,
        STATE_SET_UP = 1,
        STATE_NEXT_HAND = 2,
        STATE_DEAL = 3,
        STATE_PLAY = 4,
        STATE_REMARKS = 5,
        STATE_ROUND_END = 6,
        STATE_AGAIN = 7,
    };
    explicit RoomPokerScript(RoomPoker* room) : m_poRoom(room) {}
    void ChangeState() override;

private:
    RoomPoker* m_poRoom;
};

// After an ordinary tournament hand: a frame's pause.
class PokerTournamentComment_EndOfHandScript : public zelScript {
public:
    void ChangeState() override;
};

// After a round: every seat 0-6 in turn, the leaders and the others remarked on.
class PokerTournamentComment_EndOfRoundScript : public zelScript {
public:
    void ChangeState() override;
    int32_t GetSeatIndex() const { return seatIndex; }

private:
    int32_t seatIndex = 0;
};

// After the tournament: the winner's remark, or a character's on the human winner.
class PokerTournamentComment_EndOfTournamentScript : public zelScript {
public:
    void ChangeState() override;
};
