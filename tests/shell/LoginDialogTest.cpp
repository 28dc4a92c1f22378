// The login dialog: the listed profiles (sorted, seated ones hidden), the
// start-up choice by "LastLogin", logging in as the main player or for a seat,
// making and deleting players, the card panel and the help lines.
#include "shell/LoginDialog.h"
#include "data/DataIds.h"

#include "LoginFixture.h"
#include "shell/Input.h"
#include "shell/LoginPictureScroll.h"
#include "shell/NewPlayerDialog.h"
#include "zellib/platform/SafeWrite.h"
#include "zellib/zelEditBox.h"
#include "zellib/zelRadioButton.h"
#include "zellib/zelText.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace shelltest;
using zeltest::MessageBoxCapture;

namespace fs = std::filesystem;

namespace {

class LoginDialogTest : public LoginFixture {
protected:
    void TearDown() override {
        ClearSafeWriteFaults();
        SetLoginCardReader(nullptr);
        SetTournamentModeQuery(nullptr);
        LoginFixture::TearDown();
    }
    std::vector<std::string> Listed(LoginDialog* d) {
        std::vector<std::string> names;
        for (int i = 0; i < d->GetNumProfiles(); ++i)
            names.push_back(d->GetItem(i)->GetText());
        return names;
    }
    std::string Selected(LoginDialog* d) {
        LoginListBoxItem* item = d->GetSelectedItem();
        return item ? item->GetText() : "";
    }
    std::string Text(zelPlane* p, int32_t id) {
        zelText* t = p->FindText(id);
        return t ? t->GetText() : "<none>";
    }
    // Types a name into the open new-player dialog and presses its OK.
    void NewPlayer(const char* name) {
        NewPlayerDialog* n = g_poLoginDialog->GetNewPlayerDialog();
        ASSERT_NE(n, nullptr);
        ASSERT_TRUE(n->IsOpen());
        n->SetEditText(0, name);
        Click(n, n->FindButton(0));
    }
};

} // namespace

TEST_F(LoginDialogTest, StartUpLoginListsEveryProfileSortedAndPicksLastLogin) {
    MakeLobby();
    MakeProfile(0, "cy");
    MakeProfile(1, "Ann");
    MakeProfile(3, "Bob");
    zeltest::WriteFileBytes(UserFile("user4.log"), {1, 2, 3}); // not a profile: not listed
    m_poShell->SeatHuman(1, "Bob");
    SetSetting("LastLogin", "BOB");

    LoginDialog* d = OpenLogin(true);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->IsOpen());
    EXPECT_TRUE(d->LogsInAsMain()); // forced by the start-up login
    EXPECT_EQ(Listed(d), (std::vector<std::string>{"Ann", "Bob", "cy"}));
    EXPECT_EQ(Selected(d), "Bob");
    EXPECT_EQ(Text(d, LOGIN_TEXT_SELECTED_NAME), "Bob");
    EXPECT_STREQ(d->FindButton(LOGIN_CANCEL)->GetText(), GetString(STR_LABEL_QUIT));
    EXPECT_EQ(Text(d, 0), GetString(STR_LOGIN_TITLE));
    // Centred on the screen.
    EXPECT_EQ(d->GetX(), (640 - 520) / 2);
    EXPECT_EQ(d->GetY(), (480 - 424) / 2);
    CurrentRoom()->CloseLoginDialog();
    EXPECT_EQ(g_poLoginDialog, nullptr);

    // No "LastLogin", or one nobody has: the first player.
    for (const char* last : {"", "Zed"}) {
        SetSetting("LastLogin", last);
        d = OpenLogin(true);
        EXPECT_EQ(Selected(d), "Ann") << last;
        CurrentRoom()->CloseLoginDialog();
    }
    // "LastLogin" counts only at start-up.
    SetSetting("LastLogin", "cy");
    d = OpenLogin(false, true);
    EXPECT_EQ(Selected(d), "Ann");
}

TEST_F(LoginDialogTest, SeatedPlayersAreHiddenUnlessAllAreShown) {
    MakeLobby();
    MakeProfile(0, "Ann");
    MakeProfile(1, "Bob");
    m_poShell->SeatHuman(0, "Ann");
    LoginDialog* d = OpenLogin(false, true);
    EXPECT_EQ(Listed(d), (std::vector<std::string>{"Bob"}));
    EXPECT_EQ(Text(d, 0), GetString(STR_LOGIN_TITLE_CHANGE));
    EXPECT_STREQ(d->FindButton(LOGIN_CANCEL)->GetText(), GetString(STR_LABEL_CANCEL));
    // Cancel closes without asking.
    MessageBoxCapture boxes;
    Click(d, d->FindButton(LOGIN_CANCEL));
    EXPECT_EQ(g_poLoginDialog, nullptr);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_STREQ(m_poShell->GetSeatPlayer(0)->GetName(), "Ann");
}

TEST_F(LoginDialogTest, LoggingInAsTheMainPlayer) {
    MakeLobby();
    MakeProfile(0, "Ann", KIND_HUMAN_PORTRAIT, 4);
    MakeProfile(1, "Bob");
    LoginDialog* d = OpenLogin(true);
    ASSERT_EQ(Selected(d), "Ann");
    Click(d, d->FindButton(LOGIN_OK));
    EXPECT_EQ(g_poLoginDialog, nullptr);
    Player* main = m_poShell->GetSeatPlayer(0);
    EXPECT_STREQ(main->GetName(), "Ann");
    EXPECT_STREQ(main->GetProfileFile(), "user0.log");
    EXPECT_EQ(main->GetKind(), KIND_HUMAN_PORTRAIT);
    EXPECT_EQ(main->GetGameSettings()->iPortrait, 4);
    EXPECT_EQ(Setting("LastLogin"), "Ann");

    // Choosing a player who sits at another seat swaps the two seats.
    Player* bob = m_poShell->GetSeatPlayer(2);
    bob->LoadProfile("user1.log");
    d = OpenLogin(true); // all are shown
    LoginListBox* list = d->GetList();
    list->SetSelection(1, true);
    ASSERT_EQ(Selected(d), "Bob");
    Key(d, 13); // Enter is OK's hotkey
    EXPECT_EQ(m_poShell->GetSeatPlayer(0), bob);
    EXPECT_EQ(bob->GetSeat(), 0);
    EXPECT_STREQ(m_poShell->GetSeatPlayer(2)->GetName(), "Ann");
    EXPECT_EQ(m_poShell->GetSeatPlayer(2)->GetSeat(), 2);
    EXPECT_EQ(Setting("LastLogin"), "Bob");
}

TEST_F(LoginDialogTest, AProfileThatCannotBeWrittenIsReportedAndKept) {
    MakeLobby();
    MakeProfile(0, "Ann", KIND_HUMAN_PORTRAIT, 1);
    LoginDialog* d = OpenLogin(true);
    d->GetPictureScroll()->Select(7);
    std::vector<unsigned char> before = zeltest::ReadFileBytes(UserFile("user0.log"));
    SafeWriteFaults faults;
    faults.failAfterBytes = 10;
    SetSafeWriteFaults(faults);
    MessageBoxCapture boxes;
    Click(d, d->FindButton(LOGIN_OK));
    ClearSafeWriteFaults();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_PROFILE_NOT_SAVED));
    EXPECT_EQ(boxes.Boxes()[0].caption, GetString(STR_PROFILE_NOT_SAVED_CAP));
    // The player plays on with the choice; the old file is whole.
    EXPECT_EQ(m_poShell->GetSeatPlayer(0)->GetGameSettings()->iPortrait, 7);
    EXPECT_TRUE(zeltest::ReadFileBytes(UserFile("user0.log")) == before);
}

TEST_F(LoginDialogTest, StartUpCancelAsksWhetherToQuit) {
    MakeLobby();
    MakeProfile(0, "Ann");
    LoginDialog* d = OpenLogin(true);
    MessageBoxCapture boxes(ZID_NO);
    Click(d, d->FindButton(LOGIN_CANCEL));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(g_poLoginDialog, d); // staying: the dialog stays
    EXPECT_FALSE(m_poShell->IsExiting());
    boxes.SetAnswer(ZID_YES);
    Click(d, d->FindButton(LOGIN_CANCEL));
    EXPECT_TRUE(m_poShell->IsExiting());
    EXPECT_EQ(g_poLoginDialog, nullptr);
}

TEST_F(LoginDialogTest, WithoutProfilesTheNewPlayerDialogOpensAtOnce) {
    MakeLobby();
    LoginDialog* d = OpenLogin(true);
    EXPECT_EQ(d->GetNumProfiles(), 0);
    NewPlayerDialog* n = d->GetNewPlayerDialog();
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(n->IsOpen());
    EXPECT_STREQ(n->FindButton(1)->GetText(), GetString(STR_LABEL_QUIT));
    EXPECT_EQ(Text(d, LOGIN_TEXT_BANKROLL), "");
    // Its Cancel asks whether to quit and leaves both open.
    MessageBoxCapture boxes(ZID_NO);
    Click(n, n->FindButton(1));
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(n->IsOpen());
    EXPECT_EQ(g_poLoginDialog, d);
    CurrentRoom()->CloseLoginDialog();

    // Not at start-up, Cancel closes both.
    d = OpenLogin(false, true);
    n = d->GetNewPlayerDialog();
    ASSERT_NE(n, nullptr);
    EXPECT_STREQ(n->FindButton(1)->GetText(), GetString(STR_LABEL_CANCEL));
    Click(n, n->FindButton(1));
    EXPECT_EQ(g_poLoginDialog, nullptr);
    EXPECT_TRUE(n->IsDisposed());

    // During a tournament nobody new may join: a message, and the dialog cancels.
    SetTournamentModeQuery([] { return true; });
    d = OpenLogin(false, true);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text, GetString(STR_NO_PLAYER_TOURNAMENT));
    EXPECT_EQ(boxes.Boxes()[1].caption, GetString(STR_NO_PLAYER_TOURN_CAPTION));
    EXPECT_EQ(g_poLoginDialog, nullptr);
}

TEST_F(LoginDialogTest, NewPlayerNameRules) {
    MakeLobby();
    MakeProfile(0, "Ann");
    MakeProfile(2, "Zoe");
    m_poShell->SeatHuman(0, "Zoe"); // hidden from the list, still taken
    Player* ai = m_poShell->GetSeatPlayer(1);
    ai->InitSeat(1, KIND_COMPUTER);
    ai->SetCharacter(14);
    const std::string computer = ai->GetName();
    LoginDialog* d = OpenLogin(false, true);
    ASSERT_EQ(Listed(d), (std::vector<std::string>{"Ann"}));
    MessageBoxCapture boxes;
    Click(d, d->FindButton(LOGIN_NEW_PLAYER));
    NewPlayerDialog* n = d->GetNewPlayerDialog();
    ASSERT_NE(n, nullptr);

    struct Case {
        const char* typed;
        int32_t message; // 0: accepted
    } cases[] = {
        {"ann", 500123}, {"  ANN ", 500123}, {"Zoe", 500123}, {"zoe", 500123},
        {"   ", 500125}, {"", 500125},       {"a/b", 500251}, {"..", 500251},
    };
    for (const Case& c : cases) {
        size_t before = boxes.Boxes().size();
        NewPlayer(c.typed);
        ASSERT_EQ(boxes.Boxes().size(), before + 1) << c.typed;
        EXPECT_EQ(boxes.Boxes().back().text, GetString(c.message)) << c.typed;
        EXPECT_TRUE(n->IsOpen()) << c.typed;
        EXPECT_STREQ(n->GetEditText(0), c.typed) << "the text stays as typed";
    }
    EXPECT_FALSE(fs::exists(UserFile("user1.log")));

    // A computer character's name does not block a player; blanks around the full 14 go.
    NewPlayer(computer.c_str());
    EXPECT_TRUE(n->IsDisposed());
    EXPECT_TRUE(fs::exists(UserFile("user1.log"))) << "written at once, under the first free number";
    EXPECT_EQ(Selected(d), computer);
    Click(d, d->FindButton(LOGIN_NEW_PLAYER));
    NewPlayer("  fourteen chars  ");
    ASSERT_TRUE(fs::exists(UserFile("user3.log")));
    Player back;
    ASSERT_TRUE(back.LoadProfile("user3.log"));
    EXPECT_STREQ(back.GetName(), "fourteen chars");
    EXPECT_EQ(back.GetKind(), KIND_HUMAN_PORTRAIT);
    EXPECT_EQ(Selected(d), "fourteen chars");
    EXPECT_EQ(d->GetSelectedItem()->cPortraitIndex, 0);
    EXPECT_STREQ(d->GetSelectedItem()->szProfileFile, "user3.log");
    EXPECT_EQ(d->GetNewPlayer(), nullptr); // no setup wizard: not kept
    EXPECT_EQ(Listed(d).size(), 3u);
}

TEST_F(LoginDialogTest, ANewProfileThatCannotBeWrittenKeepsTheDialogOpen) {
    MakeLobby();
    MakeProfile(0, "Ann");
    LoginDialog* d = OpenLogin(true);
    d->OpenNewPlayerDialog();
    SafeWriteFaults faults;
    faults.failAfterBytes = 0;
    SetSafeWriteFaults(faults);
    MessageBoxCapture boxes;
    NewPlayer("Bea");
    ClearSafeWriteFaults();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_PROFILE_NOT_SAVED));
    EXPECT_TRUE(d->GetNewPlayerDialog()->IsOpen());
    EXPECT_FALSE(fs::exists(UserFile("user1.log")));
    EXPECT_EQ(d->GetNumProfiles(), 1);
    // Once the disc takes it again, the same OK makes the player.
    Click(d->GetNewPlayerDialog(), d->GetNewPlayerDialog()->FindButton(0));
    EXPECT_TRUE(fs::exists(UserFile("user1.log")));
    EXPECT_EQ(d->GetNumProfiles(), 2);
}

TEST_F(LoginDialogTest, AllHundredProfilesInUse) {
    MakeLobby();
    for (int n = 0; n < MAX_PROFILES; ++n)
        MakeProfile(n, ("Player " + std::to_string(n)).c_str());
    LoginDialog* d = OpenLogin(true);
    MessageBoxCapture boxes;
    Click(d, d->FindButton(LOGIN_NEW_PLAYER));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_ALL_PROFILES_USED));
    EXPECT_EQ(boxes.Boxes()[0].caption, GetString(STR_ALL_PROFILES_CAPTION));
    EXPECT_EQ(d->GetNewPlayerDialog(), nullptr);
}

TEST_F(LoginDialogTest, DeletingAPlayerDeletesItsFiles) {
    MakeLobby();
    MakeProfile(0, "Ann");
    MakeProfile(7, "Gus");
    zeltest::WriteFileBytes(UserFile("user7.pok"), {1});
    fs::create_directories(UserFile("user7"));
    zeltest::WriteFileBytes(UserFile("user7") / "blackjack0.sav", {1});
    zeltest::WriteFileBytes(UserFile("user7") / "blackjack1.sav", {1});
    SetSetting("LastLogin", "Gus");
    LoginDialog* d = OpenLogin(true);
    ASSERT_EQ(Selected(d), "Gus");

    MessageBoxCapture boxes(ZID_NO);
    Click(d, d->FindButton(LOGIN_DELETE_PLAYER));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_DELETE_PLAYER_QUESTION));
    EXPECT_EQ(boxes.Boxes()[0].caption, GetString(STR_LABEL_DELETE));
    EXPECT_TRUE(fs::exists(UserFile("user7.log")));

    boxes.SetAnswer(ZID_YES);
    Click(d, d->FindButton(LOGIN_DELETE_PLAYER));
    for (const char* gone : {"user7.log", "user7", "user7.pok"})
        EXPECT_FALSE(fs::exists(UserFile(gone))) << gone;
    EXPECT_TRUE(fs::exists(UserFile("user0.log")));
    EXPECT_EQ(Setting("LastLogin"), "");
    EXPECT_EQ(Listed(d), (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(Selected(d), "Ann");

    // The last player: the new-player dialog opens and the card is blank.
    Click(d, d->FindButton(LOGIN_DELETE_PLAYER));
    EXPECT_EQ(d->GetNumProfiles(), 0);
    EXPECT_FALSE(fs::exists(UserFile("user0.log")));
    ASSERT_NE(d->GetNewPlayerDialog(), nullptr);
    EXPECT_TRUE(d->GetNewPlayerDialog()->IsOpen());
    EXPECT_EQ(Text(d, LOGIN_TEXT_CARD_NAME), "");
}

TEST_F(LoginDialogTest, DeletingTheLoggedInPlayer) {
    MakeLobby();
    MakeProfile(0, "Ann");
    MakeProfile(1, "Bob");
    Player* ann = m_poShell->GetSeatPlayer(0);
    ASSERT_TRUE(ann->LoadProfile("user0.log"));
    SetSetting("LastLogin", "Ann");
    LoginDialog* d = OpenLogin(true);
    ASSERT_EQ(Selected(d), "Ann");
    MessageBoxCapture boxes(ZID_YES);
    Click(d, d->FindButton(LOGIN_DELETE_PLAYER));
    EXPECT_FALSE(fs::exists(UserFile("user0.log")));
    EXPECT_EQ(Setting("LastLogin"), "");
    // The seat lets the deleted player go, so nothing writes the profile again.
    EXPECT_TRUE(ann->IsEmpty());
    EXPECT_FALSE(m_poShell->SaveCurrentPlayer());
    EXPECT_FALSE(fs::exists(UserFile("user0.log")));
    EXPECT_EQ(Selected(d), "Bob");
}

TEST_F(LoginDialogTest, TheCardPanelShowsWhatTheProductKnows) {
    MakeLobby();
    MakeProfile(0, "Ann");
    SetLoginCardReader([](Player* p, LoginCard* card) {
        card->iLevel = 3;
        card->sNumber = "4000 1234 5678 9010";
        card->sBankroll = std::string("$1,250.50 ") + p->GetName();
        return true;
    });
    LoginDialog* d = OpenLogin(true);
    EXPECT_EQ(Text(d, LOGIN_TEXT_BANKROLL), std::string(GetString(STR_LOGIN_BANKROLL)) + "$1,250.50 Ann");
    EXPECT_EQ(Text(d, LOGIN_TEXT_CARD_NUMBER), "4000 1234 5678 9010");
    EXPECT_EQ(Text(d, LOGIN_TEXT_CARD_NAME), "Ann");
    EXPECT_EQ(d->FindView(LOGIN_CARD_VIEW)->GetCel(), 3);
}

TEST_F(LoginDialogTest, FillingTheFirstSeatWithoutAHuman) {
    MakeLobby();
    MakeProfile(0, "Ann");
    MakeProfile(1, "Bob", KIND_HUMAN_PORTRAIT, 2);
    m_poShell->SeatHuman(0, "Ann");
    LoginDialog* d = OpenLogin(false, false, 0);
    ASSERT_EQ(Selected(d), "Bob");
    Click(d, d->FindButton(LOGIN_OK));
    EXPECT_STREQ(m_poShell->GetSeatPlayer(1)->GetName(), "Bob");
    EXPECT_EQ(m_poShell->GetSeatPlayer(1)->GetGameSettings()->iPortrait, 2);
    EXPECT_EQ(m_poShell->GetNewRoom(), 0) << "then the game's room";
    EXPECT_EQ(Setting("LastLogin"), "");

    // With every seat held by a human nothing is loaded.
    for (int i = 0; i < m_poShell->GetNumSeats(); ++i)
        if (!m_poShell->IsHumanSeat(i)) m_poShell->SeatHuman(i, ("H" + std::to_string(i)).c_str());
    MakeProfile(2, "Cy");
    d = OpenLogin(false, false);
    ASSERT_EQ(Selected(d), "Cy");
    Click(d, d->FindButton(LOGIN_OK));
    for (int i = 0; i < m_poShell->GetNumSeats(); ++i)
        EXPECT_STRNE(m_poShell->GetSeatPlayer(i)->GetName(), "Cy");
}

TEST_F(LoginDialogTest, HelpLinesFollowThePointer) {
    MakeLobby();
    MakeProfile(0, "Ann");
    LoginDialog* d = OpenLogin(true);
    HelpGroupBox* help = d->GetHelpBox();
    auto over = [&](zelFeature* f) {
        Rect r = f->GetRect();
        Send(d, EVENT_MOUSE_MOVE, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
        return std::string(help->GetHelpText());
    };
    EXPECT_EQ(over(d->FindButton(LOGIN_OK)), GetString(STR_LOGIN_HELP_OK));
    EXPECT_EQ(over(d->FindButton(LOGIN_CANCEL)), GetString(STR_LOGIN_HELP_QUIT)); // it reads Quit
    EXPECT_EQ(over(d->FindButton(LOGIN_NEW_PLAYER)), GetString(STR_LOGIN_HELP_NEW));
    EXPECT_EQ(over(d->FindButton(LOGIN_FACE_MAKER)), GetString(STR_LOGIN_HELP_FACE_MAKER));
    EXPECT_EQ(over(d->FindRadioButton(LOGIN_FACES, 0)), GetString(STR_LOGIN_HELP_FACES));
    EXPECT_EQ(over(d->FindView(0)), GetString(STR_LOGIN_HELP_PICTURE));
    EXPECT_EQ(over(d->GetList()->GetBackground()), GetString(STR_LOGIN_HELP_LIST));
    Send(d, EVENT_MOUSE_MOVE, 5, 415);
    EXPECT_STREQ(help->GetHelpText(), "");
}

// The help box beside the new-player dialog says how long a name may be, and
// why a typed letter was not taken.
TEST_F(LoginDialogTest, TheHelpBoxTellsTheNameLimitAndRefusedLetters) {
    MakeLobby();
    MakeProfile(0, "Ann");
    LoginDialog* d = OpenLogin(false, true);
    HelpGroupBox* help = d->GetHelpBox();
    Click(d, d->FindButton(LOGIN_NEW_PLAYER));
    NewPlayerDialog* n = d->GetNewPlayerDialog();
    ASSERT_NE(n, nullptr);
    EXPECT_STREQ(help->GetHelpText(), GetString(STR_NAME_LIMIT_PLAYER));
    OnUnstorableChar(n->GetWindow());
    EXPECT_STREQ(help->GetHelpText(), GetString(STR_NAME_UNSTORABLE));
    for (const char* p = "Maximilian Rossi"; *p; ++p)
        Key(n, uint8_t(*p));
    EXPECT_STREQ(n->GetEditText(0), "Maximilian Ros");
    EXPECT_STREQ(help->GetHelpText(), GetString(STR_NAME_LIMIT_PLAYER)) << "the 15th letter says the limit";
    Click(n, n->FindButton(1));
    EXPECT_STREQ(help->GetHelpText(), "") << "the note goes with the dialog";
}

TEST_F(LoginDialogTest, FillingTheSeatTheRoomIsChanging) {
    MakeLobby();
    MakeProfile(0, "Ann");
    MakeProfile(1, "Bob", KIND_HUMAN_PORTRAIT, 2);
    m_poShell->SeatHuman(0, "Ann");
    Player* pending = m_poShell->GetSeatPlayer(1);
    pending->InitSeat(1, KIND_COMPUTER);
    pending->SetCharacter(14);
    Player* other = m_poShell->SeatHuman(2, "bob"); // another name by case: keeps its picture
    other->GetGameSettings()->iPortrait = 9;
    CurrentRoom()->SetPendingSeatPlayer(pending);
    LoginDialog* d = OpenLogin(false, false, -1, true);
    ASSERT_EQ(Selected(d), "Bob");
    d->GetPictureScroll()->Select(6);
    Click(d, d->FindButton(LOGIN_OK));
    EXPECT_EQ(g_poLoginDialog, nullptr);
    Player* bob = m_poShell->GetSeatPlayer(1);
    EXPECT_STREQ(bob->GetName(), "Bob");
    EXPECT_EQ(bob->GetKind(), KIND_HUMAN_PORTRAIT);
    EXPECT_EQ(bob->GetSeat(), 1);
    EXPECT_EQ(bob->GetGameSettings()->iPortrait, 6);
    EXPECT_EQ(CurrentRoom()->GetPendingSeatPlayer(), nullptr);
    EXPECT_EQ(other->GetGameSettings()->iPortrait, 9);
    EXPECT_STREQ(m_poShell->GetSeatPlayer(0)->GetName(), "Ann");
    Player back;
    ASSERT_TRUE(back.LoadProfile("user1.log"));
    EXPECT_EQ(back.GetGameSettings()->iPortrait, 6);
}

// A damaged profile keeps its player when the name can still be read, is kept
// aside when it cannot, and the player hears of it once.
TEST_F(LoginDialogTest, DamagedProfilesKeepTheirPlayersAndAreToldOnce) {
    MakeLobby();
    MakeProfile(0, "Ann");
    MakeProfile(1, "Jos\xE9 M\xFCller", KIND_HUMAN_PORTRAIT, 3);
    MakeProfile(3, "Bob");
    std::vector<unsigned char> jose = zeltest::ReadFileBytes(UserFile("user1.log"));
    jose.resize(60); // cut off inside the settings, after the name and the portrait
    zeltest::WriteFileBytes(UserFile("user1.log"), jose);
    std::vector<unsigned char> bob = zeltest::ReadFileBytes(UserFile("user3.log"));
    bob.resize(bob.size() - 3); // cut off inside the last game's block
    zeltest::WriteFileBytes(UserFile("user3.log"), bob);
    std::vector<unsigned char> noise(700);
    uint32_t x = 12345;
    for (unsigned char& c : noise)
        c = (x = x * 1103515245 + 12345) >> 24;
    zeltest::WriteFileBytes(UserFile("user2.log"), noise);

    MessageBoxCapture boxes;
    LoginDialog* d = OpenLogin(true);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Listed(d), (std::vector<std::string>{"Ann", "Bob", "Jos\xE9 M\xFCller"}));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const std::string& note = boxes.Boxes()[0].text;
    EXPECT_EQ(boxes.Boxes()[0].caption, GetString(STR_PROFILE_DAMAGED_CAPTION));
    EXPECT_NE(note.find("The profile of Jos\xE9 M\xFCller was damaged,"), std::string::npos) << note;
    EXPECT_NE(note.find("kept as \"user1.log.damaged\""), std::string::npos) << note;
    EXPECT_NE(note.find("The profile \"user2.log\" was too damaged"), std::string::npos) << note;
    EXPECT_NE(note.find("kept as \"user2.log.damaged\""), std::string::npos) << note;
    // José lost his settings' tail and every later block; Bob only his last game's.
    size_t bobAt = note.find("The profile of Bob");
    ASSERT_NE(bobAt, std::string::npos) << note;
    std::string joseNote = note.substr(0, bobAt), bobNote = note.substr(bobAt);
    if (joseNote.find("Jos\xE9") == std::string::npos) std::swap(joseNote, bobNote);
    for (int32_t part : {STR_PROFILE_RESET_OPTIONS, STR_PROFILE_RESET_BANKROLL, STR_PROFILE_RESET_GAMES})
        EXPECT_NE(joseNote.find(GetString(part)), std::string::npos) << part;
    EXPECT_EQ(bobNote.find(GetString(STR_PROFILE_RESET_OPTIONS)), std::string::npos);
    EXPECT_NE(bobNote.find(GetString(STR_PROFILE_RESET_GAMES)), std::string::npos);

    // Nothing is lost: the damaged bytes are kept, the mended profiles are whole.
    EXPECT_EQ(zeltest::ReadFileBytes(UserFile("user1.log.damaged")), jose);
    EXPECT_EQ(zeltest::ReadFileBytes(UserFile("user3.log.damaged")), bob);
    EXPECT_EQ(zeltest::ReadFileBytes(UserFile("user2.log.damaged")), noise);
    EXPECT_FALSE(fs::exists(UserFile("user2.log")));
    Player p;
    ASSERT_TRUE(p.LoadProfile("user1.log"));
    EXPECT_FALSE(p.WasProfileDamaged());
    EXPECT_STREQ(p.GetName(), "Jos\xE9 M\xFCller");
    EXPECT_EQ(p.GetGameSettings()->iPortrait, 3);
    CurrentRoom()->CloseLoginDialog();

    // Told once: the next look finds nothing to tell.
    MessageBoxCapture again;
    d = OpenLogin(true);
    EXPECT_EQ(Listed(d), (std::vector<std::string>{"Ann", "Bob", "Jos\xE9 M\xFCller"}));
    EXPECT_TRUE(again.Boxes().empty());
}

// Enter on a question that deletes a player keeps the player.
TEST_F(LoginDialogTest, TheDeleteQuestionDefaultsToNo) {
    MakeLobby();
    MakeProfile(0, "Ann");
    LoginDialog* d = OpenLogin(true);
    MessageBoxCapture boxes; // answers with the default button
    Click(d, d->FindButton(LOGIN_DELETE_PLAYER));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(boxes.Boxes()[0].flags & ZMB_DEFBUTTON2);
    EXPECT_TRUE(fs::exists(UserFile("user0.log")));
    EXPECT_EQ(Listed(d), (std::vector<std::string>{"Ann"}));
}
