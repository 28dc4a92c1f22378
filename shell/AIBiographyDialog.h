// A computer character introduced: its animated portrait in a frame and a
// paragraph or two about it. The players page of the settings dialog opens it.
#pragma once
#include "shell/Player.h"
#include "zellib/zelDialogBox.h"

#include <cstdint>

class AIBiographyDialog : public zelDialogBox {
public:
    explicit AIBiographyDialog(int32_t character);
    ~AIBiographyDialog() override;

    void Build();
    void HandleEvent(zelEvent* event) override;
    // Any button: the settings dialog closes it.
    void OnButton(int32_t id) override;

    int32_t GetCharacterNumber() const { return m_iCharacterNumber; }
    Player* GetPortraitPlayer() { return &m_oPortraitPlayer; }

private:
    Player m_oPortraitPlayer;
    int32_t m_iCharacterNumber;
};
