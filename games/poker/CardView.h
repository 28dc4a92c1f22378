// The table card's picture actor, and the mover that flies a card from the
// dealer to its place. A flying card is drawn above everything on the table
// and goes back to its own priority when it lands.
#pragma once
#include "zellib/zelActor.h"
#include "zellib/zelMotion.h"

#include <cstdint>

class CardView : public zelActor {
public:
    CardView() = default;
    ~CardView() override = default;
};

class CardMotion : public zelMotion {
public:
    // Above every card, chip and marker of the table.
    static constexpr int32_t kFlightPriority = 1005;

    // The card flies to the target set with SetTarget; caller is cued when it lands.
    explicit CardMotion(zelScript* caller = nullptr) : zelMotion(caller) {}
    CardMotion(zelScript* caller, int32_t lTargetX, int32_t lTargetY);
    // A flight cut short (the card sent elsewhere) still gives the card its priority back.
    ~CardMotion() override;

    // Aims at the target and lifts the card above the table.
    void Init(zelActor* client) override;
    // Back to the saved priority, then the landing: cue, stop, put on the target.
    void MotionDone() override;

    int32_t GetSavedPriority() const { return m_lSavedPriority; }

protected:
    void RestorePriority();

    int32_t m_lSavedPriority = 0;
    bool m_bLifted = false;
};
