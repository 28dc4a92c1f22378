// The hi-lo count of the cards seen at the blackjack table, in a small
// window the player may turn off.
#pragma once
#include "zellib/zelDialogBox.h"

#include <cstdint>

// The hi-lo count of the cards seen: texts 0-3, the close box button 0.
class BlackjackCardCountDialog : public zelDialogBox {
public:
    BlackjackCardCountDialog();
    void Build();
    void Update();
    // The window is turned off in the player's settings, which are saved.
    void OnButton(int32_t id) override;
};
