// The small dialog of the login dialog that asks for a new player's name. OK
// makes the profile at once under the first free number; the login dialog
// lists it. A hidden press (shift, control and alt on OK) opens the product's
// own portraits to the picture chooser.
#pragma once
#include "zellib/zelButton.h"
#include "zellib/zelDialogBox.h"

#include <cstdint>

class NewPlayerDialog : public zelDialogBox {
public:
    NewPlayerDialog();
    ~NewPlayerDialog() override;

    void Build();
    void OnButton(int32_t id) override;
    // The login dialog's help box says why the name field took nothing.
    void OnTypingRefused(zelEditBox* box, TypingRefusal why) override;
    // The typed name without the blanks around it.
    const char* GetName();

private:
    char m_szName[16] = {};
};

class NewPlayerButton : public zelButton {
public:
    void HandleEvent(zelEvent* event) override;
};
