// The environment dialog at a casino table: what it shows of the player's
// options, what Apply and OK write (and a new run reads back), Cancel, the
// dialog without the data disc, a refused profile write and the help panel.
#include "shell/EnvironmentDialog.h"
#include "tests/casino/CasinoFixture.h"

#include "data/DataIds.h"
#include "shell/DialogParts.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/SafeWrite.h"
#include "zellib/zelButton.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelEvent.h"
#include "zellib/zelSlider.h"

namespace casinotest {
namespace {

using zeltest::MessageBoxCapture;

// The tests call the dialog's controls and OnButton directly, with no pointer events sent through
// the window, so each line takes effect before the next one runs. The file checks go through
// user0.log and an ini file in the fixture's user folder.
class EnvironmentDialogTest : public CasinoFixture {
protected:
    // The settings are opened before a test makes its shell, because the shell reads the intro
    // movie option from them. A failed assertion here makes googletest skip the test body, though
    // TearDown still runs.
    void SetUp() override {
        CasinoFixture::SetUp();
        m_sIni = (m_oUserDir.Path() / "casino.ini").string();
        ASSERT_TRUE(m_oApp.OpenSettings(m_sIni.c_str()));
    }
    // The base class tears down first, while the settings are still open. The no-disc flag is put
    // back for the one test that raises it.
    void TearDown() override {
        CasinoFixture::TearDown();
        m_oApp.CloseSettings();
        m_oApp.m_bNoDisc = false;
    }
    // Tess logged in at the blackjack table with the environment dialog open.
    EnvironmentDialog* Open() {
        // Sets me as a side effect, so a test may use me only after this call. The result is null
        // when no dialog opened, which is why callers assert on it first.
        MakeShell();
        me = SeatHuman(0, "Tess", "user0.log");
        EnterTable(ROOM_BLACKJACK);
        m_poShell->GetCurrentRoom()->OpenEnvironmentDialog();
        return g_poEnvironmentDialog;
    }
    // A missing box reads as unchecked, so only a true result also proves that the box exists.
    static bool Checked(zelPlane* d, int32_t id) {
        zelCheckBox* box = d->FindCheckBox(id);
        return box && box->IsChecked();
    }
    // A missing box ends only this helper, not the calling test, which goes on with the failure
    // recorded.
    static void Click(zelPlane* d, int32_t id) {
        zelCheckBox* box = d->FindCheckBox(id);
        ASSERT_NE(box, nullptr) << id;
        box->Toggle();
    }
    // The profile as the next run reads it.
    GameSettings OnDisc() {
        // A fresh player object holds nothing from the running table, so the values can only come
        // from the file or its defaults. The settings are returned by value because the probe dies
        // with this call.
        CasinoPlayer probe;
        EXPECT_TRUE(probe.LoadProfile("user0.log"));
        return *probe.GetGameSettings();
    }

    std::string m_sIni;
    CasinoPlayer* me = nullptr;
};

// Repeats the steps of Open by hand, since the options must be set after the player is seated and
// before the dialog opens and reads them.
TEST_F(EnvironmentDialogTest, TheControlsShowThePlayersOptions) {
    MakeShell();
    me = SeatHuman(0, "Tess", "user0.log");
    GameSettings* gs = me->GetGameSettings();
    // Neighbouring options alternate between off and on, so a box wired to the option beside it
    // would show the wrong state.
    gs->ucSpeech = 0, gs->ucAnimations = 1, gs->ucMusic = 0, gs->ucSoundEffects = 1;
    gs->cTalkLevel = 7, gs->ucSpeed = 3;
    me->SetShowBetTags(1);
    me->GetCasinoSettings().SetSeatingSwitch(0);
    g_bIntroMovie = false;
    EnterTable(ROOM_BLACKJACK);
    m_poShell->GetCurrentRoom()->OpenEnvironmentDialog();
    EnvironmentDialog* d = g_poEnvironmentDialog;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(m_poShell->GetDialog(), d);
    EXPECT_EQ(d->GetPictureNumber(), PIC_DIALOG_LOGIN);
    EXPECT_FALSE(Checked(d, ENV_SPEECH));
    EXPECT_TRUE(Checked(d, ENV_ANIMATIONS));
    EXPECT_FALSE(Checked(d, ENV_MUSIC));
    EXPECT_TRUE(Checked(d, ENV_SOUND_EFFECTS));
    EXPECT_FALSE(Checked(d, ENV_INTRO_MOVIE));
    EXPECT_EQ(d->FindSlider(ENV_TALK_LEVEL)->GetValue(), 7);
    // The speed slider runs the other way: quick on the right.
    EXPECT_EQ(d->FindSlider(ENV_GAME_SPEED)->GetValue(), 7);
    // The slider shows 10 minus ucSpeed: 10 - 3 = 7.
    EXPECT_TRUE(Checked(d, ENV_BET_TAGS));
    // Checked: the tables seat nobody of the casino's.
    EXPECT_TRUE(Checked(d, ENV_COMPUTER_SEATING));
    // The casino has characters and music: the first group has all four rows.
    for (int32_t id : {ENV_SPEECH, ENV_ANIMATIONS, ENV_MUSIC, ENV_SOUND_EFFECTS}) {
        ASSERT_NE(d->FindCheckBox(id), nullptr);
        // With consecutive ids the rows lie 25 pixels apart, at 57, 82, 107 and 132.
        EXPECT_EQ(d->FindCheckBox(id)->GetY(), 57 + 25 * (id - ENV_SPEECH));
    }
}

TEST_F(EnvironmentDialogTest, ApplyWritesEveryOptionAndANewRunReadsThemBack) {
    EnvironmentDialog* d = Open();
    ASSERT_NE(d, nullptr);
    GameSettings* gs = me->GetGameSettings();
    // Copied before the clicks, because gs points at the live options that Apply changes.
    const bool speechBefore = gs->ucSpeech, effectsBefore = gs->ucSoundEffects;
    Click(d, ENV_SPEECH);
    Click(d, ENV_SOUND_EFFECTS);
    Click(d, ENV_BET_TAGS);
    Click(d, ENV_COMPUTER_SEATING);
    const bool introBefore = Checked(d, ENV_INTRO_MOVIE);
    Click(d, ENV_INTRO_MOVIE);
    d->FindSlider(ENV_TALK_LEVEL)->SetValue(2, true);
    d->FindSlider(ENV_GAME_SPEED)->SetValue(10, true);
    d->OnButton(ENV_APPLY);
    // Apply keeps the dialog; the options hold in memory, on disc and in the ini.
    EXPECT_EQ(g_poEnvironmentDialog, d);
    EXPECT_EQ(gs->ucSpeech, speechBefore ? 0 : 1);
    EXPECT_EQ(gs->ucSoundEffects, effectsBefore ? 0 : 1);
    EXPECT_EQ(gs->cTalkLevel, 2);
    EXPECT_EQ(gs->ucSpeed, 0);
    EXPECT_EQ(m_poShell->GetDelayValue(0), 0);
    const GameSettings disc = OnDisc();
    EXPECT_EQ(disc.ucSpeech, gs->ucSpeech);
    EXPECT_EQ(disc.cTalkLevel, 2);
    EXPECT_EQ(disc.ucSpeed, 0);
    EXPECT_EQ(g_bIntroMovie, !introBefore);
    // The ini keeps the opposite of the option: an intro that was on is now off, so SkipMovie is
    // 1.
    EXPECT_EQ(m_oApp.m_poSettings->GetInt("SkipMovie", -1), introBefore ? 1 : 0);

    // The other end of the speed slider, then OK closes.
    d->FindSlider(ENV_GAME_SPEED)->SetValue(0, true);
    d->OnButton(ENV_OK);
    EXPECT_EQ(g_poEnvironmentDialog, nullptr);
    EXPECT_EQ(OnDisc().ucSpeed, 10);
    // Read now, because the shell that answers is deleted before the comparison.
    const bool tags = m_poShell->AreBetTagsShown();
    const bool seats = m_poShell->SeatsComputerCharacters();

    // Started again: the shell reads the ini, the player the profile.
    DeleteShell();
    // The global outlives the shell. Putting the old value back means that only the ini can bring
    // the new one in.
    g_bIntroMovie = introBefore;
    MakeShell();
    EXPECT_EQ(g_bIntroMovie, !introBefore);
    CasinoPlayer* again = GetPlayer(0);
    again->InitSeat(0, KIND_HUMAN_PORTRAIT);
    ASSERT_TRUE(again->LoadProfile("user0.log"));
    EXPECT_EQ(again->GetGameSettings()->cTalkLevel, 2);
    EXPECT_EQ(again->GetGameSettings()->ucSpeed, 10);
    EXPECT_EQ(m_poShell->AreBetTagsShown(), tags);
    EXPECT_EQ(m_poShell->SeatsComputerCharacters(), seats);
}

TEST_F(EnvironmentDialogTest, CancelWritesNothing) {
    EnvironmentDialog* d = Open();
    ASSERT_NE(d, nullptr);
    const std::vector<unsigned char> before = zeltest::ReadFileBytes(UserFile("user0.log"));
    const GameSettings was = *me->GetGameSettings();
    Click(d, ENV_ANIMATIONS);
    Click(d, ENV_BET_TAGS);
    // Picks a level that surely differs from the current one: 0 becomes 9, anything else becomes
    // 0.
    d->FindSlider(ENV_TALK_LEVEL)->SetValue(was.cTalkLevel == 0 ? 9 : 0, true);
    d->OnButton(ENV_CANCEL);
    EXPECT_EQ(g_poEnvironmentDialog, nullptr);
    EXPECT_EQ(me->GetGameSettings()->ucAnimations, was.ucAnimations);
    EXPECT_EQ(me->GetGameSettings()->cTalkLevel, was.cTalkLevel);
    EXPECT_TRUE(zeltest::ReadFileBytes(UserFile("user0.log")) == before);
    // The default of -1 comes back only if the key was never written.
    EXPECT_EQ(m_oApp.m_poSettings->GetInt("SkipMovie", -1), -1);
}

TEST_F(EnvironmentDialogTest, WithoutTheDataDiscSpeechAndAnimationsCannotChange) {
    // Raised before Open, so the dialog is built with the flag already in place.
    m_oApp.m_bNoDisc = true;
    EnvironmentDialog* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->FindCheckBox(ENV_SPEECH)->IsEnabled());
    EXPECT_FALSE(d->FindCheckBox(ENV_ANIMATIONS)->IsEnabled());
    EXPECT_TRUE(d->FindCheckBox(ENV_SOUND_EFFECTS)->IsEnabled());
    const uint8_t effects = me->GetGameSettings()->ucSoundEffects;
    Click(d, ENV_SOUND_EFFECTS);
    d->OnButton(ENV_OK);
    EXPECT_EQ(OnDisc().ucSoundEffects, effects ? 0 : 1);
}

TEST_F(EnvironmentDialogTest, AProfileThatCannotBeWrittenIsReportedAndTheOptionsStay) {
    EnvironmentDialog* d = Open();
    ASSERT_NE(d, nullptr);
    const std::vector<unsigned char> before = zeltest::ReadFileBytes(UserFile("user0.log"));
    d->FindSlider(ENV_TALK_LEVEL)->SetValue(4, true);
    SafeWriteFaults faults;
    faults.failAfterBytes = 10;
    SetSafeWriteFaults(faults);
    MessageBoxCapture boxes;
    d->OnButton(ENV_OK);
    // Cleared before the first fatal assertion, so a failure there cannot leave the fault active
    // for later writes.
    ClearSafeWriteFaults();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_PROFILE_NOT_SAVED));
    // The new level holds in memory although the file keeps its old bytes.
    EXPECT_EQ(me->GetGameSettings()->cTalkLevel, 4);
    EXPECT_TRUE(zeltest::ReadFileBytes(UserFile("user0.log")) == before);
}

TEST_F(EnvironmentDialogTest, TheHelpPanelNamesTheControlUnderThePointer) {
    EnvironmentDialog* d = Open();
    ASSERT_NE(d, nullptr);
    HelpGroupBox* help = d->GetHelpBox();
    ASSERT_NE(help, nullptr);
    EXPECT_STREQ(help->GetHelpText(), "");
    // Sends the event straight to the help panel, at a point three pixels inside the control's
    // corner. The panel must leave the event unclaimed, so that the control itself can still
    // receive it.
    auto at = [&](zelFeature* f, int type) {
        zelEvent e;
        e.m_iType = type;
        e.m_iX = f->GetX() + 3;
        e.m_iY = f->GetY() + 3;
        help->HandleEvent(&e);
        EXPECT_FALSE(e.m_bClaimed);
    };
    // The order matters at the end: the last row's text is what the panel still holds when the
    // press below is checked.
    const struct {
        zelFeature* control;
        int32_t help;
    } cases[] = {
        {d->FindButton(ENV_OK), STR_ENV_HELP_OK},
        {d->FindButton(ENV_APPLY), STR_ENV_HELP_APPLY},
        {d->FindCheckBox(ENV_SPEECH), STR_ENV_HELP_SPEECH},
        {d->FindCheckBox(ENV_INTRO_MOVIE), STR_ENV_HELP_INTRO_MOVIE},
        {d->FindSlider(ENV_GAME_SPEED)->GetRuler(), STR_ENV_HELP_GAME_SPEED},
        {d->FindCheckBox(ENV_COMPUTER_SEATING), STR_ENV_HELP_NO_COMPUTERS},
    };
    for (const auto& c : cases) {
        // Checked first because the helper dereferences the control.
        ASSERT_NE(c.control, nullptr) << c.help;
        at(c.control, EVENT_MOUSE_MOVE);
        EXPECT_STREQ(help->GetHelpText(), GetString(c.help));
    }
    // A press on an empty spot keeps the text; a move there empties it.
    zelEvent e;
    e.m_iType = EVENT_BUTTON_DOWN;
    e.m_iX = 150, e.m_iY = 20;
    help->HandleEvent(&e);
    EXPECT_STREQ(help->GetHelpText(), GetString(STR_ENV_HELP_NO_COMPUTERS));
    e.m_iType = EVENT_MOUSE_MOVE;
    help->HandleEvent(&e);
    EXPECT_STREQ(help->GetHelpText(), "");
}

} // namespace
} // namespace casinotest
