// The casino's four pages of the setup wizard: speech and the casino's
// players, animation and music, the tutorials, and a last word.
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "data/DataIds.h"
#include "zellib/platform/VApplication.h"
#include "zellib/zelButton.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelDialogBox.h"
#include "zellib/zelSlider.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

namespace {

// The boxes take control offsets 4 to 15 and the all-on/all-off button has 16, so a thirteenth
// tutorial would collide with the button unless kAllButton moves.
constexpr int kNumTutorials = 12;
// The rooms of the tutorial boxes, in their order (the slot machines' byte
// serves the two themed machines too).
constexpr int kTutorialRooms[kNumTutorials] = {
    ROOM_BACCARAT,      ROOM_BLACKJACK,        ROOM_CARIBBEAN_STUD,  ROOM_CRAPS,
    ROOM_LET_IT_RIDE,   ROOM_PAI_GOW,          ROOM_POKER,           ROOM_ROULETTE,
    ROOM_SLOT_MACHINES, ROOM_THREE_CARD_POKER, ROOM_VIDEO_BLACKJACK, ROOM_VIDEO_POKER};
// Runs parallel to kTutorialRooms: entry i of both belongs to the box at kFirstTutorial + i.
// Reorder or extend them together, or a box would switch another game's tutorial.
constexpr int32_t kTutorialLabels[kNumTutorials] = {
    STR_TITLE_BACCARAT,      STR_TITLE_BLACKJACK,        STR_TITLE_CARIBBEAN_STUD,  STR_TITLE_CRAPS,
    STR_TITLE_LET_IT_RIDE,   STR_TITLE_PAI_GOW,          STR_TITLE_POKER,           STR_TITLE_ROULETTE,
    STR_TITLE_SLOT_MACHINES, STR_TITLE_THREE_CARD_POKER, STR_TITLE_VIDEO_BLACKJACK, STR_TITLE_VIDEO_POKER};

// Text ids run from 1 to this number without a gap, because ShowSetupWizardPage walks them in that
// range and picks the page by id. A new text needs its id there as well.
constexpr int32_t kNumTexts = 18;
// The slider, like the texts and the page views, uses a fixed id that is not shifted by the base.
constexpr int32_t kSlider = 0;
// Offsets from the first control id.
constexpr int32_t kSpeech = 0, kComputers = 1, kAnimation = 2, kMusic = 3, kFirstTutorial = 4,
                  kAllButton = 16;

struct WizardText {
    int32_t id, message, font, width, height, x, y, priority;
    uint32_t justification;
};
constexpr WizardText kTexts[kNumTexts] = {
    {1, STR_WIZARD_WELCOME_HEADING, FONT_BUTTON, 340, 25, 138, 37, 1, JUSTIFY_LEFT | JUSTIFY_TOP},
    {2, STR_WIZARD_WELCOME, FONT_BODY, 340, 45, 138, 60, 1, JUSTIFY_LEFT | JUSTIFY_TOP},
    {3, STR_WIZARD_CHARACTERS_HEADING, FONT_BUTTON, 340, 25, 138, 107, 1, JUSTIFY_LEFT | JUSTIFY_TOP},
    {4, STR_WIZARD_CHARACTERS, FONT_BODY, 340, 60, 138, 132, 1, JUSTIFY_LEFT | JUSTIFY_TOP},
    {5, STR_WIZARD_SPEECH, FONT_BODY, 340, 35, 138, 180, 1, JUSTIFY_LEFT | JUSTIFY_TOP},
    {6, STR_WIZARD_ALONE, FONT_BODY, 340, 60, 138, 214, 1, JUSTIFY_LEFT | JUSTIFY_TOP},
    {7, STR_WIZARD_TALK_LEVEL, FONT_BUTTON, 231, 20, 200, 303, 2, JUSTIFY_CENTER | JUSTIFY_MIDDLE},
    {8, STR_WIZARD_TALK_LESS, FONT_BODY, 61, 15, 208, 342, 2, JUSTIFY_LEFT | JUSTIFY_MIDDLE},
    {9, STR_WIZARD_TALK_MORE, FONT_BODY, 100, 15, 312, 342, 2, JUSTIFY_RIGHT | JUSTIFY_MIDDLE},
    {10, STR_WIZARD_ANIMATION_HEADING, FONT_BUTTON, 340, 25, 138, 37, 1, JUSTIFY_LEFT | JUSTIFY_TOP},
    {11, STR_WIZARD_ANIMATION, FONT_BODY, 340, 75, 138, 60, 1, JUSTIFY_LEFT | JUSTIFY_TOP},
    {12, STR_WIZARD_MUSIC_HEADING, FONT_BUTTON, 340, 25, 138, 205, 1, JUSTIFY_LEFT | JUSTIFY_TOP},
    {13, STR_WIZARD_MUSIC, FONT_BODY, 340, 75, 138, 228, 1, JUSTIFY_LEFT | JUSTIFY_TOP},
    {14, STR_WIZARD_TUTORIAL_HEADING, FONT_BUTTON, 340, 25, 138, 37, 1, JUSTIFY_LEFT | JUSTIFY_TOP},
    {15, STR_WIZARD_TUTORIAL, FONT_BODY, 340, 75, 138, 60, 1, JUSTIFY_LEFT | JUSTIFY_TOP},
    {16, STR_WIZARD_DONE_HEADING, FONT_BUTTON, 340, 25, 138, 37, 1, JUSTIFY_LEFT | JUSTIFY_TOP},
    {17, STR_WIZARD_DONE, FONT_BODY, 340, 75, 138, 60, 1, JUSTIFY_LEFT | JUSTIFY_TOP},
    {18, STR_WIZARD_DONE_LATER, FONT_BODY, 340, 50, 138, 135, 1, JUSTIFY_LEFT | JUSTIFY_TOP},
};

// A missing box reads as unticked.
bool IsChecked(zelDialogBox* dialog, int32_t id) {
    zelCheckBox* box = dialog->FindCheckBox(id);
    return box && box->IsChecked();
}
void SetChecked(zelDialogBox* dialog, int32_t id, bool on) {
    if (zelCheckBox* box = dialog->FindCheckBox(id)) on ? box->Check() : box->Uncheck();
}
void ShowIf(zelFeature* feature, bool show) {
    if (feature) show ? feature->Show() : feature->Hide();
}

} // namespace

// Builds the controls of all four pages at once, then fills them from the player's settings;
// ShowSetupWizardPage decides which are seen. The base is kept because OnSetupWizardButton is not
// given it.
void CasinoShell::BuildSetupWizardPage(zelDialogBox* dialog, int32_t base, Player* player) {
    if (!dialog) return;
    m_iWizardBase = base;
    // View ids count pages from 0, while GetSetupWizardPageText counts them from 1.
    for (int page = 0; page < 4; ++page)
        dialog->AddView(nullptr, page, GetSetupWizardPageText(page + 1), 0, 0, 1, 0, 255, false);
    for (const WizardText& t : kTexts)
        dialog->AddText(nullptr, t.id, GetString(t.message), t.font, t.width, t.height, t.x, t.y, t.priority,
                        t.justification, -1);
    auto checkBox = [&](int32_t offset, int32_t label, int32_t x, int32_t y, int32_t priority) {
        dialog->AddCheckBox(nullptr, base + offset, PIC_CHECK_BOX, x, y, priority, GetString(label),
                            FONT_BODY, FONT_BODY_HILITE, FONT_BODY_DISABLED, -1, 20, 0);
    };
    checkBox(kSpeech, STR_WIZARD_SPEECH_BOX, 325, 269, 2);
    checkBox(kComputers, STR_WIZARD_ALONE_BOX, 201, 269, 2);
    zelSliderSetup slider = {.iRulerView = PIC_SLIDER_RULER,
                             .iX = 201,
                             .iY = 299,
                             .iPriority = 1,
                             .iThumbView = PIC_SLIDER_THUMB,
                             .iThumbCrossOffset = 20,
                             .iTravelStart = -2,
                             .iTravelEnd = 198,
                             .iOrientation = 1,
                             .iMinimum = 0,
                             .iMaximum = 10};
    dialog->AddSlider(nullptr, kSlider, slider);
    checkBox(kAnimation, STR_WIZARD_ANIMATION_BOX, 182, 145, 1);
    checkBox(kMusic, STR_WIZARD_MUSIC_BOX, 182, 289, 1);
    // Two columns of six, filled downwards: box 8 is in column 1, row 2, at x 182 + 140 = 322 and
    // y 155 + 50 = 205.
    for (int i = 0; i < kNumTutorials; ++i)
        checkBox(kFirstTutorial + i, kTutorialLabels[i], 182 + 140 * (i / 6), 155 + 25 * (i % 6), 1);
    // The button starts as all-off and is relabelled below when no tutorial is on.
    dialog->AddButton(nullptr, base + kAllButton, PIC_BUTTON, 255, 325, 1, GetString(STR_WIZARD_ALL_OFF),
                      FONT_BUTTON, FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, -1, 0);

    // The player's values.
    CasinoPlayer* p = dynamic_cast<CasinoPlayer*>(player);
    // For a player who is not a CasinoPlayer the controls exist but no stored values are put into
    // them.
    if (!p) return;
    const GameSettings* gs = p->GetGameSettings();
    SetChecked(dialog, base + kSpeech, gs->ucSpeech != 0);
    // The sense is reversed: the box is ticked when the seating switch is 0. CloseSetupWizardPage
    // turns it back the same way.
    SetChecked(dialog, base + kComputers, p->GetCasinoSettings().GetSeatingSwitch() == 0);
    SetChecked(dialog, base + kAnimation, gs->ucAnimations != 0);
    SetChecked(dialog, base + kMusic, gs->ucMusic != 0);
    bool anyOn = false;
    for (int i = 0; i < kNumTutorials; ++i) {
        const bool on = p->GetCasinoSettings().GetTutorialSwitch(kTutorialRooms[i]) != 0;
        SetChecked(dialog, base + kFirstTutorial + i, on);
        anyOn = anyOn || on;
    }
    // One tutorial switched on is enough for the first press to turn them all off; with none on,
    // it turns them all on. The flag and the button's label must agree.
    m_bWizardAllOffNext = anyOn;
    if (zelButton* all = dialog->FindButton(base + kAllButton); all && !anyOn)
        all->SetText(GetString(STR_WIZARD_ALL_ON));
    if (zelSlider* talk = dialog->FindSlider(kSlider)) talk->SetValue(gs->cTalkLevel, true);
    // Speech comes from the data disc.
    if (g_poApplication && g_poApplication->m_bNoDisc)
        if (zelCheckBox* speech = dialog->FindCheckBox(base + kSpeech)) speech->Disable();
}

// Goes over every control on each call, hiding those of the other pages as well as showing those
// of this one, so pages may be visited in any order. The page counts from 0.
void CasinoShell::ShowSetupWizardPage(zelDialogBox* dialog, int page, int32_t base) {
    if (!dialog) return;
    auto inRange = [](int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; };
    for (int32_t id = 1; id <= kNumTexts; ++id)
        ShowIf(dialog->FindText(id), (page == 0 && inRange(id, 1, 9)) || (page == 1 && inRange(id, 10, 13)) ||
                                         (page == 2 && inRange(id, 14, 15)) ||
                                         (page == 3 && inRange(id, 16, 18)));
    for (int32_t v = 0; v < 4; ++v)
        ShowIf(dialog->FindView(v), v == page);
    ShowIf(dialog->FindSlider(kSlider), page == 0);
    // Offsets 0 to 15 are all check boxes; the button at 16 is looked up by its own type below.
    for (int32_t offset = kSpeech; offset < kAllButton; ++offset) {
        const bool show = (page == 0 && offset <= kComputers) ||
                          (page == 1 && (offset == kAnimation || offset == kMusic)) ||
                          (page == 2 && offset >= kFirstTutorial);
        ShowIf(dialog->FindCheckBox(base + offset), show);
    }
    ShowIf(dialog->FindButton(base + kAllButton), page == 2);
}

void CasinoShell::OnSetupWizardButton(zelDialogBox* dialog, int32_t id) {
    if (!dialog || id != m_iWizardBase + kAllButton) return;
    // The flag, not the boxes, decides. Ticking boxes by hand leaves it alone, so a press does
    // what the label says: with all-off showing, on is false, every box is cleared and the label
    // becomes all-on.
    const bool on = !m_bWizardAllOffNext;
    for (int i = 0; i < kNumTutorials; ++i)
        SetChecked(dialog, m_iWizardBase + kFirstTutorial + i, on);
    m_bWizardAllOffNext = on;
    if (zelButton* all = dialog->FindButton(id))
        all->SetText(GetString(on ? STR_WIZARD_ALL_OFF : STR_WIZARD_ALL_ON));
}

// Copies the controls of all four pages into the player's settings, including pages that are
// hidden at the time. It makes no save call of its own.
void CasinoShell::CloseSetupWizardPage(zelDialogBox* dialog, int32_t base, Player* player) {
    CasinoPlayer* p = dynamic_cast<CasinoPlayer*>(player);
    if (!dialog || !p) return;
    GameSettings* gs = p->GetGameSettings();
    // A box the wizard could not offer keeps the stored value.
    if (zelCheckBox* speech = dialog->FindCheckBox(base + kSpeech); speech && speech->IsEnabled())
        gs->ucSpeech = speech->IsChecked() ? 1 : 0;
    // Reversed as when the page was filled: a ticked box stores 0.
    p->GetCasinoSettings().SetSeatingSwitch(IsChecked(dialog, base + kComputers) ? 0 : 1);
    // The slider was set up for 0 to 10, which fits the signed byte.
    if (zelSlider* talk = dialog->FindSlider(kSlider)) gs->cTalkLevel = int8_t(talk->GetValue());
    // Unlike speech, these boxes are read through IsChecked, so one that is missing is stored as
    // off.
    gs->ucAnimations = IsChecked(dialog, base + kAnimation) ? 1 : 0;
    gs->ucMusic = IsChecked(dialog, base + kMusic) ? 1 : 0;
    for (int i = 0; i < kNumTutorials; ++i)
        p->GetCasinoSettings().SetTutorialSwitch(kTutorialRooms[i],
                                                 IsChecked(dialog, base + kFirstTutorial + i) ? 1 : 0);
}
