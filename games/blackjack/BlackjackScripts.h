// The dealer's hands at work: the opening deal, one more card to a hand (a
// hit, a double, the dealer's own draw), and the two arm movements they are
// made of, the reach towards the shoe and the carry to a place on the table,
// with the card sounds and the cut card. Without animation (or at the fastest
// speeds, or hurried by a click) the cards simply appear.
#pragma once
#include "zellib/zelScript.h"

#include <cstdint>

class zelProp;

// The frame at which the carried card lands, by position (0-3, the dealer 4).
int BlackjackCardFrame(int target);

class BlackjackDealScript : public zelScript {
public:
    BlackjackDealScript();
    void ChangeState() override;
    bool IsAnimated() const;
    int GetTarget() const { return m_iTarget; }

private:
    int m_iTarget = -1;
    bool m_bFast = false;
};

class BlackjackHitScript : public zelScript {
public:
    BlackjackHitScript();
    void ChangeState() override;
    bool IsAnimated() const;
    int GetTarget() const { return m_iTarget; }

private:
    bool m_bFast = false;
    int m_iTarget = 4;
};

// The arm reaches out: mode 1 for a turn's first card, 0 for the next ones.
class BlackjackDealerToReadyScript : public zelScript {
public:
    BlackjackDealerToReadyScript(int mode, zelScript* caller);
    void ChangeState() override;

private:
    int m_iMode;
    zelScript* m_poCaller;
    static int16_t s_iFrame, s_iLastFront, s_iLastBack;
};

// The arm carries the shoe's next card to the target and lets it go there;
// the cut card follows when it was the card at the cut.
class BlackjackDealToScript : public zelScript {
public:
    BlackjackDealToScript(int target, zelScript* caller);
    void ChangeState() override;

private:
    int m_iTarget;
    bool m_bCutCard = false;
    zelScript* m_poCaller;
    static int16_t s_iFrame, s_iLastFront, s_iLastBack;
};

// The arm goes back to rest; the front layer's last cel cues the caller.
void AnimateDealerReturn(zelScript* caller);
