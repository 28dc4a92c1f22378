// The throw of the dice. A human shooter's hand holds them on the felt:
// pressed, dragged to the left to wind up and released (or the roll command,
// or the r key), it swings and lets go at its last cel, where the table draws
// both dice; the rolling script then tumbles the two dice across the felt to
// rest on their faces, shows the close-up and hands the round back. A hand
// left waiting warns its player once after five seconds.
#pragma once
#include "zellib/zelCycle.h"
#include "zellib/zelProp.h"
#include "zellib/zelScript.h"

#include <cstdint>

// The hand's cels: at rest, the wind-up from slightly to farthest back, the release.
enum : int32_t {
    CRAPS_HAND_REST_CEL = 4,
    CRAPS_HAND_WIND_UP_FIRST = 10,
    CRAPS_HAND_WIND_UP_LAST = 18,
    CRAPS_HAND_RELEASE_CEL = 22,
    // The rolling dice leave the hand at this cel.
    CRAPS_DICE_LEAVE_HAND_CEL = 5,
    CRAPS_HAND_WARNING_SECONDS = 5,
};

class CrapsHand : public zelProp {
public:
    CrapsHand() = default;

    // Press on the hand to hold it, move to wind up, release to throw; nothing is claimed but the press.
    void HandleEvent(zelEvent* event) override;
    // Hidden: the roll command goes off.
    void Hide() override;
    // Shown for a new throw: the countdown starts, the roll command comes on.
    void Show() override;
    // The prop's update, then the idle countdown in real seconds.
    void Doit() override;

    // The command's and the key's throw, from the cel the hand shows; once.
    void Throw();
    void StartThrow();
    // Bands of 20 pixels from the left edge: below 20 the farthest back.
    void SetWindUpCel(int32_t x);

    int32_t secondsLeft = CRAPS_HAND_WARNING_SECONDS;
    uint32_t lastTick = 0;
    bool warned = false;
    bool thrown = false;
};

// The swing to the release; the dice are drawn when the hand shows its last cel.
class ThrowingDiceCycle : public zelCycleForwardToEnd {
public:
    ThrowingDiceCycle() : zelCycleForwardToEnd(nullptr) {}
    void Doit() override;
};

// One die tumbling to rest: from the hand's release when the hand is up,
// else from its first cel; at the end it shows its face.
class CrapsRollingDiceCycle : public zelCycleForwardToEnd {
public:
    CrapsRollingDiceCycle(int die, zelScript* caller) : zelCycleForwardToEnd(caller), dieIndex(die) {}
    void Init(zelProp* client, bool hideWhenDone) override;
    void CycleDone() override;

    int32_t dieIndex;
};

// The roll after the dice are drawn: both dice tumble, then the close-up,
// the hand away, and the round's step again.
class CrapsRollingDiceScript : public zelScript {
public:
    void ChangeState() override;
};
