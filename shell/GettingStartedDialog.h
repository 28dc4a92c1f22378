// A game's first steps: who sits at the table, the game's options and its
// help, each a button that leads there, and a box that says whether the
// screen comes up each time the game is entered.
#pragma once
#include "zellib/zelDialogBox.h"

#include <cstdint>

enum GettingStartedIds : int32_t {
    GETTING_STARTED_OK = 0,
    GETTING_STARTED_BACK = 1,
    GETTING_STARTED_SHOW_AGAIN = 2,
    GETTING_STARTED_PLAYERS = 3,
    GETTING_STARTED_OPTIONS = 4,
    GETTING_STARTED_HELP = 5,
};

class GettingStartedDialog : public zelDialogBox {
public:
    // entering: opened as the game's room was entered; a second button leads back out.
    explicit GettingStartedDialog(bool entering);
    ~GettingStartedDialog() override;

    void Build();
    void OnButton(int32_t id) override;
    bool IsEntering() const { return m_ucEntering != 0; }

private:
    // The box into the logged-in player's byte for the current room.
    void StoreCheckBox();

    uint8_t m_ucEntering;
};
