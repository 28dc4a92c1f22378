// The setup wizard's frame: a title and Back, Next and Done, over the pages
// of player options the product's shell builds, shows and stores. Done is
// the only way out: it stores every page's choices and saves the player.
#pragma once
#include "zellib/zelDialogBox.h"

#include <cstdint>

class Player;

enum SetupWizardIds : int32_t {
    WIZARD_BACK = 0,
    WIZARD_NEXT = 1,
    WIZARD_DONE = 2,
    WIZARD_FIRST_PAGE_ID = 3, // the pages number their controls from here
};

class SetupWizardDialog : public zelDialogBox {
public:
    // Null: the logged-in player.
    explicit SetupWizardDialog(Player* player);
    ~SetupWizardDialog() override;

    void Build();
    void Show();
    void OnButton(int32_t id) override;
    void Finish();

    int32_t GetPage() const { return m_iPage; }
    Player* GetPlayer() const { return m_poPlayer; }

private:
    int32_t m_iPage = 0;
    Player* m_poPlayer;
};
