// The environment options of the logged-in player: speech, animations, music,
// sound effects, the opening movie, how chatty the characters are, the game's
// speed, bet tags and whether the tables seat the casino's characters. Apply
// writes them into the profile and tells the room; OK also closes.
#pragma once
#include "shell/HelpGroupBox.h"
#include "zellib/zelDialogBox.h"

#include <cstdint>

enum EnvironmentDialogIds : int32_t {
    ENV_OK = 0,
    ENV_CANCEL = 1,
    ENV_APPLY = 2,
    ENV_SPEECH = 3,
    ENV_ANIMATIONS = 4,
    ENV_MUSIC = 5,
    ENV_SOUND_EFFECTS = 6,
    ENV_INTRO_MOVIE = 7,
    ENV_TALK_LEVEL = 9,
    ENV_GAME_SPEED = 10,
    ENV_BET_TAGS = 12,
    ENV_COMPUTER_SEATING = 13,
};

class EnvironmentDialogHelpGroupBox : public HelpGroupBox {
public:
    ~EnvironmentDialogHelpGroupBox() override;
    void HandleEvent(zelEvent* event) override;
};

class EnvironmentDialog : public zelDialogBox {
public:
    EnvironmentDialog();
    ~EnvironmentDialog() override;

    void Build();
    void OnButton(int32_t id) override;
    // The controls into the player's settings and the ini file; saves and tells the room.
    void Apply();
    EnvironmentDialogHelpGroupBox* GetHelpBox() const { return m_poHelpBox; }

private:
    void Init();

    EnvironmentDialogHelpGroupBox* m_poHelpBox = nullptr;
};
