// The login dialog: where a person chooses who plays. It lists the player
// profiles, shows the chosen player's picture and casino card, changes the
// picture, makes and deletes players and opens the face maker; OK puts the
// profile into seat 0, the seat a room is filling, the first seat without a
// human or the settings dialog's player. The room opens and closes it; at most
// one exists (g_poLoginDialog, declared with the room).
#pragma once
#include "shell/HelpGroupBox.h"
#include "zellib/zelDialogBox.h"
#include "zellib/zelListBox.h"

#include <cstdint>
#include <functional>
#include <string>

class LoginPictureScroll;
class NewPlayerDialog;
class Player;
class zelView;

// Controls of the login dialog.
enum : int32_t {
    LOGIN_OK = 0,
    LOGIN_CANCEL = 1,
    LOGIN_NEW_PLAYER = 2,
    LOGIN_DELETE_PLAYER = 3,
    LOGIN_FACE_MAKER = 4,
    LOGIN_CREDITS = 5,
    LOGIN_HELP = 6,
    LOGIN_PORTRAITS = 7, // radio buttons of group 0
    LOGIN_FACES = 8,
    LOGIN_SYNC_VIEWER = 1000,
    LOGIN_CARD_VIEW = 2, // views 0 and 1 are the portrait
    LOGIN_TEXT_SELECTED_NAME = 2,
    LOGIN_TEXT_BANKROLL = 3,
    LOGIN_TEXT_CARD_NUMBER = 4,
    LOGIN_TEXT_CARD_NAME = 5,
};

// What the card panel shows of a player: the casino's players know it. Until
// the casino's own players exist the product shell installs a reader here;
// without one the card is blank.
struct LoginCard {
    int iLevel = 0;        // the cel of the card picture
    std::string sNumber;   // four groups of four digits
    std::string sBankroll; // with cents, dollar sign and minus sign
};
using LoginCardReader = std::function<bool(Player* player, LoginCard* card)>;
LoginCardReader SetLoginCardReader(LoginCardReader reader);
// The installed reader's answer for that player; false without one.
bool ReadPlayerCard(Player* player, LoginCard* card);
// Whether a casino tournament is on or waits to start; none without the casino.
using TournamentModeQuery = std::function<bool()>;
TournamentModeQuery SetTournamentModeQuery(TournamentModeQuery query);

// The product's portraits are offered too: set once a listed profile uses
// one, or by the hidden press on the new-player dialog's OK; never cleared.
extern bool g_bShowProductPortraits;

// One listed profile: its name is the item's text; the rest is the dialog's
// working copy of the profile's picture choice, written into the profile on OK.
class LoginListBoxItem : public zelListBoxItem {
public:
    char szProfileFile[13] = {};
    char szFaceName[28] = {}; // the face file with its ".fac", as GameSettings holds it
    int8_t cKind = 2;
    int8_t cPortraitIndex = 0;
};

class LoginListBox : public zelListBox {
public:
    void NotifySelection() override;
};

class LoginHelpGroupBox : public HelpGroupBox {
public:
    void HandleEvent(zelEvent* event) override;
};

class LoginDialog : public zelDialogBox {
public:
    LoginDialog(bool showAllProfiles, bool logInAsMain, int destinationRoom, int destinationArgument,
                bool fillPendingSeat);
    ~LoginDialog() override;

    void Build();
    // Opens the dialog; again after the face maker closed.
    void Show();
    void OnButton(int32_t id) override;
    void OnCheckBox(int32_t id) override;
    void OnOK();
    void OnCancel();
    // Closes this dialog for the face maker; shows it again when no face maker opens.
    void OpenFaceMakerInstead();

    int GetNumProfiles();
    void AddProfileItem(const char* name, const char* profileFile, const char* faceName, int kind,
                        int portraitIndex);
    void FillProfileList();
    void LogInProfile(const char* profileFile);
    void UpdateProfileInfo();

    // The picture chooser.
    void SetPictureMode(int kind, int portraitIndex, const char* faceName, bool syncRadio);
    bool IsPortraitMode() const { return m_bPortraitMode; }
    // From the face maker, after it saved or deleted a face file.
    void AddSavedFace(const char* faceName);
    void DeleteSavedFace(const char* faceName);

    // New players and deletion.
    void OpenNewPlayerDialog();
    void OnNewPlayerClosed(bool created);
    bool IsNameTaken(const char* name);
    bool CreateNewPlayer();
    bool CreateNewProfile();
    void FindFreeProfileFile();
    bool AreAllProfilesUsed();
    void OnDeletePlayer();
    bool DeleteProfile(const char* playerName);
    // The new player made by the dialog, no longer wanted.
    void DeleteNewPlayer();
    // The new-player dialog is being deleted (with the room's planes).
    void OnNewPlayerDialogGone() { m_poNewPlayerDialog = nullptr; }

    LoginListBox* GetList() const;
    LoginListBoxItem* GetSelectedItem() const;
    LoginListBoxItem* GetItem(int index) const;
    LoginPictureScroll* GetPictureScroll() const { return m_poPictureScroll; }
    NewPlayerDialog* GetNewPlayerDialog() const { return m_poNewPlayerDialog; }
    LoginHelpGroupBox* GetHelpBox() const { return m_poHelpBox; }
    Player* GetNewPlayer() const { return m_poNewPlayer; }
    bool ShowsAllProfiles() const { return m_bShowAllProfiles; }
    bool LogsInAsMain() const { return m_bLogInAsMain; }
    bool FillsPendingSeat() const { return m_bFillPendingSeat; }
    bool IsRadioSuppressed() const { return m_bSuppressRadio; }
    int GetLastFaceIndex() const { return m_cLastFaceIndex; }
    int GetLastPortraitIndex() const { return m_cLastPortraitIndex; }
    void SetLastFaceIndex(int index) { m_cLastFaceIndex = int8_t(index); }
    void SetLastPortraitIndex(int index) { m_cLastPortraitIndex = int8_t(index); }
    const char* GetNewProfileFile() const { return m_szNewProfileFile; }
    int GetDestinationRoom() const { return m_iDestinationRoom; }

private:
    void InitControls();
    // The seat's player takes the item's picture choice.
    static void TakePictureChoice(Player* player, const LoginListBoxItem* item);
    // Saves a profile; a profile that cannot be written is reported and kept in memory.
    static bool SaveProfileOrSay(Player* player);

    NewPlayerDialog* m_poNewPlayerDialog = nullptr;
    LoginPictureScroll* m_poPictureScroll = nullptr;
    Player* m_poNewPlayer = nullptr;
    LoginHelpGroupBox* m_poHelpBox = nullptr;
    bool m_bShowAllProfiles;
    // What the last look at the profiles found damaged, told when the dialog shows.
    std::string m_sDamagedNote;
    bool m_bLogInAsMain;
    bool m_bFillPendingSeat;
    bool m_bSuppressRadio = false;
    bool m_bPortraitMode = true;
    char m_szNewProfileFile[13] = {};
    int8_t m_cLastFaceIndex = 0;
    int8_t m_cLastPortraitIndex = 0;
    int32_t m_iDestinationRoom;
    int32_t m_iDestinationArgument;
    zelView* m_poCardView = nullptr;
};
