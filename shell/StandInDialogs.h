// Stand-ins for the shell's dialogs that are not built yet (environment,
// getting started, statistics, setup wizard, backgrounds, cards): each is an
// empty dialog box titled with its name and an OK button that closes it
// through the room, so every menu command that opens one can be followed. The
// real dialogs take their places one by one, with the same names and operations.
#pragma once
#include "zellib/zelDialogBox.h"

#include <cstdint>

class Player;
class Room;

class StandInDialog : public zelDialogBox {
public:
    // The room's closer for this dialog.
    using Closer = void (Room::*)();
    StandInDialog(const char* name, Closer closer);
    ~StandInDialog() override;

    // The small dialog face, the title and the OK button.
    void Build();
    // Opens the dialog (again).
    void Show();
    // OK: the current room closes the dialog.
    void OnButton(int32_t id) override;
    const char* GetName() const { return m_szName; }

private:
    char m_szName[40] = {};
    Closer m_pCloser;
};

class EnvironmentDialog : public StandInDialog {
public:
    EnvironmentDialog();
};

class HumanSettingsDialog : public StandInDialog {
public:
    HumanSettingsDialog();
    // The first radio group's choice (3: the stock portraits).
    void SelectPortraitChoice(int32_t choice) { m_iPortraitChoice = choice; }
    void Refresh() { ++m_iRefreshes; }
    // The face maker saved or deleted this face file.
    void OnFaceSaved(const char* fileName) { (void)fileName; }
    void OnFaceDeleted(const char* fileName) { (void)fileName; }
    int32_t m_iPortraitChoice = 0;
    int m_iRefreshes = 0;
};

class GettingStartedDialog : public StandInDialog {
public:
    explicit GettingStartedDialog(bool flag);
};

class StatisticsDialog : public StandInDialog {
public:
    StatisticsDialog();
};

class SetupWizardDialog : public StandInDialog {
public:
    explicit SetupWizardDialog(Player* player);
    Player* m_poPlayer;
};

class BackgroundsDialog : public StandInDialog {
public:
    BackgroundsDialog();
};

class CardsDialog : public StandInDialog {
public:
    CardsDialog();
};
