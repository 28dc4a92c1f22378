/*
 * Builds a settings dialog whose controls depend on what the product offers, fills it from the
 * logged-in player and writes the choices back. Build adds the controls and ends with Init, which
 * copies the settings into them. OnButton leads to Apply, which copies the controls into the
 * profile, the shell and the ini file, then brings speech and music into line and saves. A control
 * that was left out is found as null, which the helpers accept. The help box reaches the dialog
 * through a global pointer and explains the control under the mouse.
 */
#include "shell/EnvironmentDialog.h"

#include "data/DataIds.h"
#include "shell/DialogParts.h"
#include "shell/Player.h"
#include "shell/Room.h"
#include "shell/Shell.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/VApplication.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelEvent.h"
#include "zellib/zelSlider.h"
#include "zellib/zelText.h"

namespace {

constexpr int32_t kWidth = 520, kHeight = 424;
constexpr uint8_t kEtch[3] = {120, 124, 161};

const char* Text(int32_t number) {
    return g_poShell ? g_poShell->GetString(number) : "";
}
bool NoDisc() {
    return g_poApplication && g_poApplication->m_bNoDisc;
}
// A box that was not built counts as unchecked. A caller that must keep the old setting in that
// case has to look for the box first, as Apply does for the music.
bool Checked(zelPlane* plane, int32_t id) {
    zelCheckBox* box = plane->FindCheckBox(id);
    return box && box->IsChecked();
}
// A box that was not built is passed over, so Init can go through the settings without asking
// which rows exist.
void SetChecked(zelPlane* plane, int32_t id, bool on) {
    if (zelCheckBox* box = plane->FindCheckBox(id)) on ? box->Check() : box->Uncheck();
}

} // namespace

// ---- help

EnvironmentDialogHelpGroupBox::~EnvironmentDialogHelpGroupBox() = default;

void EnvironmentDialogHelpGroupBox::HandleEvent(zelEvent* event) {
    EnvironmentDialog* dialog = g_poEnvironmentDialog;
    if (!dialog || !event) return;
    // The table is made anew for each event, because the controls belong to the dialog of the
    // moment. Those the product leaves out are null here and are skipped by the loop.
    struct Entry {
        zelFeature* control;
        int32_t help;
    } const entries[] = {
        {dialog->FindButton(ENV_OK), STR_ENV_HELP_OK},
        {dialog->FindButton(ENV_CANCEL), STR_ENV_HELP_CANCEL},
        {dialog->FindButton(ENV_APPLY), STR_ENV_HELP_APPLY},
        {dialog->FindCheckBox(ENV_SPEECH), STR_ENV_HELP_SPEECH},
        {dialog->FindCheckBox(ENV_ANIMATIONS), STR_ENV_HELP_ANIMATIONS},
        {dialog->FindCheckBox(ENV_MUSIC), STR_ENV_HELP_MUSIC},
        {dialog->FindCheckBox(ENV_SOUND_EFFECTS), STR_ENV_HELP_SOUND_EFFECTS},
        {dialog->FindCheckBox(ENV_INTRO_MOVIE), STR_ENV_HELP_INTRO_MOVIE},
        {dialog->FindSlider(ENV_TALK_LEVEL), STR_ENV_HELP_TALK_LEVEL},
        {dialog->FindSlider(ENV_GAME_SPEED), STR_ENV_HELP_GAME_SPEED},
        {dialog->FindCheckBox(ENV_BET_TAGS), STR_ENV_HELP_BET_TAGS},
        {dialog->FindCheckBox(ENV_COMPUTER_SEATING), STR_ENV_HELP_NO_COMPUTERS},
    };
    for (const Entry& e : entries)
        if (e.control && e.control->OnMe(event)) {
            SetHelpText(Text(e.help));
            return;
        }
    // Only a mouse move away from the listed controls clears the text; other events leave the last
    // help standing.
    if (event->m_iType == EVENT_MOUSE_MOVE) SetHelpText("");
}

// ---- the dialog

EnvironmentDialog::EnvironmentDialog() : zelDialogBox(true, nullptr) {
    SetPicture(PIC_DIALOG_LOGIN, 0);
    SetSize(kWidth, kHeight);
}

EnvironmentDialog::~EnvironmentDialog() {
    // Cleared only if it still points here, so that a dialog opened since then keeps its entry.
    if (g_poEnvironmentDialog == this) g_poEnvironmentDialog = nullptr;
    delete m_poHelpBox;
    m_poHelpBox = nullptr;
}

// Meant to run once for a dialog, as each call adds the controls again and makes a new help box.
void EnvironmentDialog::Build() {
    Shell* shell = TheShell();
    const bool characters = shell && shell->GetNumAICharacters() > 0;
    const bool music = shell && shell->GetNumMusicTracks() > 0;
    const bool intro = shell && shell->IsIntroMovieAllowed();
    const bool startGroup = intro || (shell && shell->HasFaceDemo());
    const bool speed = shell && shell->HasSpeedSetting();

    // The title fills the band as the other dialogs' do, so that no line of it is cut.
    AddBandTitle(-1, Text(STR_ENV_TITLE), FONT_DIALOG_TITLE, 503, 1);
    EtchedLine(this, 514, 1, 3, 384);
    EtchedLine(this, 1, 342, 259, 35);
    AddOkCancelApply(this, 244, 392, 90);

    m_poHelpBox = new EnvironmentDialogHelpGroupBox;
    m_poHelpBox->SetPlane(this);
    m_poHelpBox->Setup(9, 284, 1, 243, 83, kEtch[0], kEtch[1], kEtch[2], 255, 255, 255, Text(STR_LABEL_HELP),
                       FONT_BUTTON, 10, 10, 227, 71, FONT_HELP, false, -1);
    m_poHelpBox->Show();

    // The first group's rows close up where a row is left out.
    AddGroupBox(nullptr, -1, Text(STR_ENV_SOUND_GROUP), FONT_BUTTON, 243, characters ? 117 : 92, 9, 44, 1,
                kEtch[0], kEtch[1], kEtch[2], 255, 255, 255, false);
    // With all four rows the boxes stand at 57, 82, 107 and 132. Without characters the animations
    // move up to 57 and the rest follow, and the frame is lower by the same 25, 92 instead of 117.
    int32_t row = 57;
    auto checkBox = [&](int32_t id, int32_t label, int32_t x, int32_t y) {
        AddCheckBox(nullptr, id, PIC_CHECK_BOX, x, y, 1, Text(label), FONT_BODY, FONT_BODY_HILITE,
                    FONT_BODY_DISABLED, -1, 20, 0);
    };
    auto nextRow = [&](int32_t id, int32_t label) {
        checkBox(id, label, 14, row);
        row += 25;
    };
    if (characters) nextRow(ENV_SPEECH, STR_ENV_SPEECH);
    nextRow(ENV_ANIMATIONS, STR_ENV_ANIMATIONS);
    if (music) nextRow(ENV_MUSIC, STR_ENV_MUSIC);
    nextRow(ENV_SOUND_EFFECTS, STR_ENV_SOUND_EFFECTS);

    if (startGroup)
        AddGroupBox(nullptr, -1, Text(STR_ENV_START_GROUP), FONT_BUTTON, 243, 47, 9, 189, 1, kEtch[0],
                    kEtch[1], kEtch[2], 255, 255, 255, false);
    if (intro) checkBox(ENV_INTRO_MOVIE, STR_ENV_INTRO_MOVIE, 14, 204);

    // Everything belonging to one slider hangs on its y. For y 44 the ruler is at 44, the heading
    // at 46 and the labels for the two ends at 87.
    auto slider = [&](int32_t id, int32_t y, int32_t heading, int32_t low, int32_t high) {
        AddText(nullptr, -1, Text(heading), FONT_BUTTON, 212, 20, 283, y + 2, 2,
                JUSTIFY_CENTER | JUSTIFY_MIDDLE, -1);
        AddText(nullptr, -1, Text(low), FONT_BODY, 61, 15, 288, y + 43, 2, JUSTIFY_LEFT | JUSTIFY_MIDDLE, -1);
        AddText(nullptr, -1, Text(high), FONT_BODY, 100, 15, 392, y + 43, 2, JUSTIFY_RIGHT | JUSTIFY_MIDDLE,
                -1);
        zelSliderSetup setup = {.iRulerView = PIC_SLIDER_RULER,
                                .iX = 281,
                                .iY = y,
                                .iPriority = 1,
                                .iThumbView = PIC_SLIDER_THUMB,
                                .iThumbCrossOffset = 20,
                                .iTravelStart = -2,
                                .iTravelEnd = 198,
                                .iOrientation = 1,
                                .iMinimum = 0,
                                .iMaximum = 10};
        AddSlider(nullptr, id, setup);
    };
    if (characters) slider(ENV_TALK_LEVEL, 44, STR_ENV_TALK_LEVEL, STR_ENV_TALK_LESS, STR_ENV_TALK_MORE);
    if (speed) slider(ENV_GAME_SPEED, 125, STR_ENV_GAME_SPEED, STR_ENV_SPEED_SLOW, STR_ENV_SPEED_FAST);
    checkBox(ENV_BET_TAGS, STR_ENV_BET_TAGS, 281, 195);
    checkBox(ENV_COMPUTER_SEATING, STR_ENV_NO_COMPUTERS, 281, 215);

    // This comes last because Init finds the controls by id and passes over those that do not
    // exist yet.
    Init();
}

void EnvironmentDialog::Init() {
    Shell* shell = TheShell();
    Player* me = shell ? shell->GetLoggedInPlayer() : nullptr;
    // Without a logged-in player the controls stay as they were built.
    if (!shell || !me) return;
    if (me->IsEmpty()) ZEL_ASSERT_EXPR("!IsEmpty()");
    const GameSettings* gs = me->GetGameSettings();
    SetChecked(this, ENV_SPEECH, shell->GetNumAICharacters() > 0 && shell->IsSpeechOn(false));
    SetChecked(this, ENV_ANIMATIONS, gs->ucAnimations != 0);
    SetChecked(this, ENV_MUSIC, shell->IsBackgroundMusicOn());
    SetChecked(this, ENV_SOUND_EFFECTS, shell->AreSoundEffectsOn());
    SetChecked(this, ENV_INTRO_MOVIE, shell->IsIntroMovieAllowed() && g_bIntroMovie);
    if (zelSlider* talk = FindSlider(ENV_TALK_LEVEL)) talk->SetValue(shell->GetTalkLevel(), true);
    // The shell gives a delay but the slider shows a speed, so the value is turned round: a delay
    // of 3 shows as 7. Apply turns it back and stores 10 - 7 = 3.
    if (zelSlider* speed = FindSlider(ENV_GAME_SPEED)) speed->SetValue(10 - shell->GetDelayValue(0), true);
    SetChecked(this, ENV_BET_TAGS, shell->AreBetTagsShown());
    // The box stands for having no computer characters, so it is the opposite of what the shell
    // answers. Apply reverses it again.
    SetChecked(this, ENV_COMPUTER_SEATING, !shell->SeatsComputerCharacters());
    // Speech and the characters' movements come from the data disc.
    if (NoDisc())
        for (int32_t id : {ENV_SPEECH, ENV_ANIMATIONS})
            if (zelCheckBox* box = FindCheckBox(id)) box->Disable();
}

// The ids 0 to 2 are those that AddOkCancelApply gives its buttons. OK applies before it closes,
// since Apply reads the controls, and nothing of the dialog is used after the close. If the
// current room is not a Room, OK still applies but closes nothing.
void EnvironmentDialog::OnButton(int32_t id) {
    Room* room = dynamic_cast<Room*>(g_poRoom);
    switch (id) {
    case ENV_OK:
        Apply();
        if (room) room->CloseEnvironmentDialog();
        break;
    case ENV_CANCEL:
        if (room) room->CloseEnvironmentDialog();
        break;
    case ENV_APPLY:
        Apply();
        break;
    default:
        break;
    }
}

void EnvironmentDialog::Apply() {
    Shell* shell = TheShell();
    Player* me = shell ? shell->GetLoggedInPlayer() : nullptr;
    if (!shell || !me) return;
    GameSettings* gs = me->GetGameSettings();
    // These three are taken before any setting is written, because the steps further down compare
    // the state before with the state after.
    const bool musicWasOn = shell->IsBackgroundMusicOn();
    const bool speechWasOn = shell->IsSpeechOn(false);
    const int32_t trackBefore = gs->iMusicTrack;

    // Without characters these controls were not built, so the profile keeps its speech and talk
    // values instead of having speech set to 0.
    if (shell->GetNumAICharacters() > 0) {
        gs->ucSpeech = Checked(this, ENV_SPEECH) ? 1 : 0;
        if (zelSlider* talk = FindSlider(ENV_TALK_LEVEL)) gs->cTalkLevel = int8_t(talk->GetValue());
    }
    gs->ucAnimations = Checked(this, ENV_ANIMATIONS) ? 1 : 0;
    // The box is looked for first, because a missing one would read as unchecked and switch the
    // music off in the profile.
    if (FindCheckBox(ENV_MUSIC)) gs->ucMusic = Checked(this, ENV_MUSIC) ? 1 : 0;
    gs->ucSoundEffects = Checked(this, ENV_SOUND_EFFECTS) ? 1 : 0;
    if (shell->IsIntroMovieAllowed()) {
        // The ini key holds the opposite of this flag: a checked box is stored as 0, an unchecked
        // one as 1.
        g_bIntroMovie = Checked(this, ENV_INTRO_MOVIE);
        // Written at once, so a crash before quitting still keeps it.
        if (VIniFile* ini = g_poApplication ? g_poApplication->m_poSettings : nullptr)
            ini->SetInt("SkipMovie", g_bIntroMovie ? 0 : 1);
    }
    if (shell->HasSpeedSetting())
        if (zelSlider* speed = FindSlider(ENV_GAME_SPEED)) gs->ucSpeed = uint8_t(10 - speed->GetValue());
    shell->SetBetTagsShown(Checked(this, ENV_BET_TAGS));
    shell->SetSeatsComputerCharacters(!Checked(this, ENV_COMPUTER_SEATING));

    // A line being spoken ends now, and whoever waits for it goes on.
    if (speechWasOn && !shell->IsSpeechOn(false)) shell->StopTalkingAndCue();

    const bool musicOn = shell->IsBackgroundMusicOn();
    // In the first room the music is updated only when it was switched on or off. Elsewhere it is
    // also updated when the shell's track differs from the one the profile held, and whenever the
    // music is off, even if it was off before.
    if (shell->GetCurrentRoomNum() == shell->GetFirstRoom()) {
        if (musicOn != musicWasOn) shell->UpdateBackgroundMusic();
    } else {
        if (trackBefore != shell->GetBackgroundMusic() || (!musicWasOn && musicOn))
            shell->UpdateBackgroundMusic();
        if (!musicOn) shell->UpdateBackgroundMusic();
    }

    // If the write fails the player is told, but the new settings stay in force in memory. The
    // room is informed in either case, and last, so that it finds the settings complete.
    SaveCurrentPlayerOrSay();
    if (Room* room = dynamic_cast<Room*>(g_poRoom)) room->OnEnvironmentChanged();
}
