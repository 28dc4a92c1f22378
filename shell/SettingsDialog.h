// The settings dialog: the game page, whose controls the room builds and reads
// back through its hooks, and the players page, where the seats are edited.
// Everything works on copies of the seated players; OK writes them back.
#pragma once
#include "zellib/zelDialogBox.h"
#include "zellib/zelTab.h"
#include "zellib/zelText.h"

#include <cstdint>

class AIBiographyDialog;
class Character;
class Player;

// The value every room hook of the dialog is handed.
constexpr int32_t SETTINGS_HOOK_VALUE = 50;

enum SettingsDialogIds : int32_t {
    SETTINGS_OK = 0,
    SETTINGS_CANCEL = 1,
    SETTINGS_GAME_TAB = 3,
    SETTINGS_PLAYERS_TAB = 4,
    SETTINGS_SEAT_LIST = 5,     // + seat: the seat's drop list
    SETTINGS_BANKROLL = 10,     // + seat: the card view and the bankroll text
    SETTINGS_REMOVE = 13,       // + seat
    SETTINGS_PICTURE = 21,      // + seat
    SETTINGS_BIOGRAPHY = 29,    // + seat
    SETTINGS_PREFERRED = 37,    // + seat: check box
    SETTINGS_FIRST_SEATS = 45,  // shows seats 0-3
    SETTINGS_SECOND_SEATS = 46, // shows seats 4-7
    SETTINGS_HELP_TEXT = -2,
    SETTINGS_FIRST_GAME_ID = 47, // a game page's controls use ids from here up
};

class SettingsDialogTab : public zelTab {
public:
    ~SettingsDialogTab() override;
    // The selected tab's label sits 3 pixels higher.
    void LayoutLabel() override;
    // The players page shows its copies' characters again.
    void Check() override;
    // The copies' characters are hidden before the page goes.
    void Uncheck() override;
};

// The line at the bottom of the dialog that explains the control under the pointer.
class SettingsHelpText : public zelText {
public:
    ~SettingsHelpText() override;
    void HandleEvent(zelEvent* event) override;
    // The help index of a disabled seat list: the game's reason, or the plain one.
    static int32_t GetLockedSeatHelp(int32_t dropListId);
};

class SettingsDialog : public zelDialogBox {
public:
    static constexpr int NUM_SEATS = 8;

    SettingsDialog();
    ~SettingsDialog() override;

    void Build();
    // A game page's help panel, the same at every table: the etched Help box
    // at (x, 280) and the room's help text inside it, tall enough for five
    // lines; both join the game tab. Answers the text (null when none).
    zelText* AddGamePageHelp(zelTab* gameTab, int32_t x, int32_t boxId, zelText* text, int32_t textId);
    // 3 the game page, 4 the players page (3 when the room has no players page); opens the dialog.
    void ShowPage(int32_t page);
    int32_t GetPage() const;

    void HandleEvent(zelEvent* event) override;
    void OnButton(int32_t id) override;
    void OnCheckBox(int32_t id) override;
    void OnSliderMove(int32_t id) override;
    void OnSliderChange(int32_t id) override;
    void OnDropListSelect(int32_t command, int32_t value) override;

    // ---- the players page
    void BuildPlayersPage();
    void RefreshPlayersPage();
    void AddCharacterToPage(Character* character, int32_t tabId);
    void RemoveCharacterFromPage(Character* character, int32_t tabId);
    int32_t CountSeatedPlayers() const;
    int32_t GetSeatMenu() const;
    bool CanSeatCharacter(int character);
    bool IsCharacterSeated(int character) const;
    bool IsNamedPlayerSeated(const char* name) const;
    void RemovePlayer(int seat);
    // The login dialog's choice for the seat being edited.
    void SetPlayerPortrait(const char* profileFile, int8_t kind, int8_t portraitIndex, const char* faceName);
    void OpenHumanSettings(int seat);
    // Kind -1: the human settings dialog was cancelled.
    void OnHumanSettingsClosed(int32_t kind, int32_t portraitIndex, const char* faceName);
    void OpenBiography(int seat);
    void CloseBiography();
    void UpdateSeatBankroll(int seat);

    // ---- OK and Cancel
    void ApplyChanges();
    void ReleaseEditPlayers();

    Player* GetEditPlayer(int seat) const;
    int32_t GetEditSeat() const { return m_iEditSeat; }
    void SetEditSeat(int32_t seat) { m_iEditSeat = seat; }
    int32_t GetSeatPage() const { return m_iSeatPage; }
    int32_t GetSeatLimit(int index) const;
    int32_t GetSeatCount() const;
    SettingsDialogTab* GetTab(int32_t id) const;
    SettingsHelpText* GetHelpText() const { return m_poHelpText; }
    AIBiographyDialog* GetBiographyDialog() const { return m_poBiographyDialog; }

private:
    void DeletePageControl(zelFeature* control);
    void DeleteSeatButton(int32_t id);
    void ClearSeatPanel(int seat);
    void DeleteSeatCharacter(int seat);
    void CopyPictureToNamesakes(int seat);

    Player* m_apEditPlayers[NUM_SEATS] = {};
    int32_t m_aSeatPositions[NUM_SEATS * 2] = {};
    int32_t m_iEditSeat = -1;
    int32_t m_iSeatPage = 0;
    int32_t m_aSeatLimits[7] = {};
    AIBiographyDialog* m_poBiographyDialog = nullptr;
    SettingsHelpText* m_poHelpText = nullptr;
    bool m_bBuilt = false;
};
