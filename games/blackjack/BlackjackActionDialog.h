// The player's action at the blackjack table (stand, hit, double, split,
// surrender, with the coach's highlight), and the flick pad that turns a drag
// of the mouse anywhere on the table into an action while the dialog is up.
// The table display owns them; the answers go to the round.
#pragma once
#include "zellib/zelDialogBox.h"
#include "zellib/zelFeature.h"

#include <cstdint>

// The drag an action needs, in pixels.
constexpr int32_t BJ_FLICK_DISTANCE = 50;

// Its buttons' ids are the actions: 0 stand, 1 hit, 2 double, 3 split, 4 surrender.
class BlackjackActionDialog : public zelDialogBox {
public:
    BlackjackActionDialog();
    void Build();
    // The letters d, h, p, r and s act while their commands are enabled; t shows the advice.
    void HandleEvent(zelEvent* event) override;
    void OnButton(int32_t id) override;
    // The highlight over the advised button; once per dialog.
    void ShowAdvice(int action);
};

// A drag with the left button: sideways stands, down hits; with the right
// button: sideways splits, down doubles.
class FlickPad : public zelFeature {
public:
    FlickPad();
    void HandleEvent(zelEvent* event) override;
    // The action of a drag (-1 none) for the current seat's hand.
    static int ChooseAction(int32_t dx, int32_t dy, bool rightButton, bool canSplit, bool canDouble,
                            bool splitAces);
    void Evaluate();

private:
    bool m_bPressed = false;
    int32_t m_iStartX = 0, m_iStartY = 0, m_iEndX = 0, m_iEndY = 0;
    uint32_t m_uButton = 0;
};
