/*
 * Runs a table's tutorial panel: a folding list of topics with an info box beside it that explains
 * the one under the pointer. SetTopics fills m_aSteps and m_apRows, which share their indices.
 * Doit polls the mouse, folds or unfolds the panel and calls PointAt, which places and fills the
 * box through ShowBeside and ShowStep. Refresh then lays out the panel and hides the rows that
 * must not show. The dialog deletes its info box, which keeps a pointer back to the dialog for the
 * steps and rows.
 */
#include "casino/TutorialDialog.h"

#include "casino/CasinoPlayer.h"
#include "casino/CasinoRoom.h"
#include "casino/CasinoShell.h"
#include "data/DataIds.h"
#include "shell/MessageTable.h"
#include "zellib/platform/Assert.h"
#include "zellib/platform/Debug.h"
#include "zellib/zelButton.h"
#include "zellib/zelCheckBox.h"
#include "zellib/zelEvent.h"
#include "zellib/zelRect.h"
#include "zellib/zelShell.h"
#include "zellib/zelView.h"

#include <algorithm>

namespace {

constexpr int32_t TUTORIAL_TITLE = 108;
constexpr int32_t PIC_TUTORIAL_HINT = PIC_BUTTON;
// Topics with these two titles explain the hint button and the coaching box, so Refresh gives them
// no row of text.
constexpr int32_t TEXT_HINT_TOPIC = STR_TUTORIAL_HINT;
constexpr int32_t TEXT_COACHING_TOPIC = STR_TUTORIAL_COACHING;
constexpr int32_t ROW_PRIORITY = 501;
constexpr int32_t ROW_ID = 100;
// Rows and arrows add their index to these bases: row 3 is text 103 and its arrow is view 303.
constexpr int32_t ARROW_ID = 300;
// The rows' fonts: the upper two bold, the lower ones small and condensed.
constexpr int32_t FONT_TUTORIAL_UPPER = 47;
constexpr int32_t FONT_TUTORIAL_LOWER = FONT_SMALL_PRINT_BOLD;

// Colours of the info box's six nested rectangles, the largest first.
const uint8_t kFrame[6][3] = {{49, 55, 112},   {255, 255, 255}, {49, 55, 112},
                              {255, 255, 255}, {49, 55, 112},   {230, 230, 255}};

TutorialDialog* g_poTutorial = nullptr;

bool TutorialOnHere() {
    CasinoShell* shell = GetCasinoShell();
    return shell && shell->IsTutorialOn(-1);
}

// The band under the title that the hint button takes: two rows high, so a
// table without the button lifts its rows into it and opens two cels shorter.
constexpr int32_t HINT_BAND = 30, ROW_HEIGHT = 15;
// The coaching box, the separators and the header line where the hint button stands.
constexpr int32_t COACH_Y = 100, SEPARATOR_Y = 119, HEADER_Y = 128;

// The upper two rows and the lower ones leave a gap for the coaching box, the separators and the
// header: row 1 is at y 83 and row 2 at 143. With a lift of 30 they move to 53 and 113.
void RowPlace(int i, int32_t dialogWidth, int32_t lift, int32_t* x, int32_t* y, int32_t* width,
              int32_t* font) {
    if (i < 2) {
        *x = 15, *y = 68 + 15 * i - lift, *width = dialogWidth - 25, *font = FONT_TUTORIAL_UPPER;
    } else {
        *x = 25, *y = 113 + 15 * i - lift, *width = dialogWidth - 35, *font = FONT_TUTORIAL_LOWER;
    }
}

} // namespace

TutorialDialog* GetTutorialDialog() {
    return g_poTutorial;
}

// ---------------------------------------------------------------- a row

TutorialTitle::~TutorialTitle() = default;

void TutorialTitle::Init() {
    zelText::Init();
    // The arrow lives on the row's plane, so none is made before there is one; a second Init keeps
    // the arrow it finds.
    if (!m_poArrow && GetPlane())
        m_poArrow =
            GetPlane()->AddView(nullptr, ARROW_ID + m_iIndex, PIC_TUTORIAL_ARROW, 0, 0, 502, 0, 255, false);
    if (m_poArrow) m_poArrow->Hide();
}

void TutorialTitle::Hide() {
    zelText::Hide();
    if (m_poArrow) m_poArrow->Hide();
}

void TutorialTitle::Highlight(bool on, int32_t title) {
    // Highlight ends by showing the row, so a topic without a title has to leave here to stay
    // hidden.
    if (title == 0) return;
    if (on) {
        SetColor(125, 198, 238);
    } else {
        SetFont(m_iIndex < 2 ? FONT_TUTORIAL_UPPER : FONT_TUTORIAL_LOWER);
        SetColor(0, 0, 0);
    }
    SetPriority(ROW_PRIORITY);
    Show();
    if (!m_poArrow) return;
    m_poArrow->MoveTo(GetX() + GetWidth() - 6, GetY() + 4);
    m_poArrow->SetPriority(502);
    if (on)
        m_poArrow->Show();
    else
        m_poArrow->Hide();
}

// ---------------------------------------------------------------- the info box

TutorialInfoBox::TutorialInfoBox(TutorialDialog* dialog)
    : zelPlane(false, g_poShell ? g_poShell->GetMainPlane() : nullptr, 640, 480), m_poDialog(dialog) {}

TutorialInfoBox::~TutorialInfoBox() {
    // The dialog is told because it reaches the box through m_poInfoBox.
    if (m_poDialog) m_poDialog->ForgetInfoBox();
}

void TutorialInfoBox::Build() {
    SetSize(50, 50);
    // Parts that exist already are kept, so a repeated Build adds none twice.
    for (int k = 0; k < 6; ++k)
        if (!m_apFrame[k])
            m_apFrame[k] = AddRect(nullptr, k, 10, 10, 0, 0, 501 + k, kFrame[k][0], kFrame[k][1],
                                   kFrame[k][2], kFrame[k][0], kFrame[k][1], kFrame[k][2]);
    if (!m_poText) m_poText = AddText(nullptr, 0, "", FONT_HELP, 30, 30, 10, 6, 510, 0, 12);
    if (!m_poPicture1) m_poPicture1 = AddView(nullptr, 0, 0, 0, 0, 511, 0, 255, false);
    if (!m_poPicture2) m_poPicture2 = AddView(nullptr, 1, 0, 0, 0, 512, 0, 255, false);
    HideStep();
}

void TutorialInfoBox::HideStep() {
    Close();
    // Taking the highlight off also shows a titled row, even on a folded panel; it is Refresh that
    // hides it again.
    for (int i = 0; m_poDialog && i < m_poDialog->GetStepCount(); ++i)
        if (TutorialTitle* row = m_poDialog->GetRow(i))
            row->Highlight(false, m_poDialog->GetStep(i)->topic.title);
    // -1 stands for no step; Doit and PointAt go by it.
    m_iCurrentStep = -1;
    for (zelRect* r : m_apFrame)
        if (r) r->Hide();
    if (m_poText) m_poText->Hide();
    if (m_poPicture1) m_poPicture1->Hide();
    if (m_poPicture2) m_poPicture2->Hide();
}

void TutorialInfoBox::ShowStep(int step) {
    // -1 just reopens the box and leaves its contents as they are.
    if (step == -1) {
        if (IsClosed()) Open();
        return;
    }
    const TutorialDialog::Step* s = m_poDialog ? m_poDialog->GetStep(step) : nullptr;
    if (!s) return;
    const TutorialTopic& t = s->topic;
    // A box with no room draws nothing.
    if (t.width <= 0 || t.height == 0) return;
    if (IsClosed()) Open();
    for (int i = 0; i < m_poDialog->GetStepCount(); ++i)
        if (TutorialTitle* row = m_poDialog->GetRow(i))
            row->Highlight(i == step, m_poDialog->GetStep(i)->topic.title);
    m_iCurrentStep = step;
    // A height of -1 fits the box to its contents: it starts 640 high, is measured and then
    // shrinks. Text 100 high gives a box of 120, and with a first picture 80 high one of 210.
    const bool fitted = t.height == -1;
    SetSize(t.width, fitted ? 640 : t.height);
    if (m_poText) {
        m_poText->SetWidth(t.width - 20);
        m_poText->SetHeight(fitted ? 640 : t.height - 20);
        m_poText->SetPriority(510);
        m_poText->MoveTo(10, 6);
        m_poText->SetText(m_poDialog->StepText(step));
        m_poText->Show();
    }
    // Measured once the width and the text are set, since the wrapping depends on both.
    const int32_t textHeight = m_poText ? m_poText->GetWrappedHeight() : 0;
    if (fitted) SetSize(t.width, textHeight + 20);
    if (t.picture1 == 0) {
        m_poPicture1->Hide();
        m_poPicture2->Hide();
    } else {
        m_poPicture1->SetView(t.picture1);
        m_poPicture1->SetCel(0);
        m_poPicture1->SetPriority(511);
        m_poPicture1->MoveTo(10, textHeight + 20);
        m_poPicture1->Show();
        if (t.picture2 != 0) {
            m_poPicture2->SetView(t.picture2);
            m_poPicture2->SetCel(0);
            m_poPicture2->SetPriority(512);
            // The second picture's offsets count from the first picture's corner, not from the
            // box's.
            m_poPicture2->MoveTo(t.picture2X + 10, textHeight + 20 + t.picture2Y);
            m_poPicture2->Show();
        } else {
            m_poPicture2->Hide();
        }
        // The first picture alone adds to the fitted height, so the second has to lie within what
        // the first one needs.
        if (fitted) SetSize(t.width, textHeight + 30 + m_poPicture1->GetHeight());
    }
    const int32_t w = GetWidth(), h = GetHeight();
    for (int k = 0; k < 6; ++k) {
        zelRect* r = m_apFrame[k];
        if (!r) continue;
        r->SetPriority(501 + k);
        // The rectangles shrink by one at a time but move in at every second one, which leaves a
        // thin rim of the larger ones. In a box 200 wide they are 199 at 1, 198 at 1, 197 at 2 and
        // so on to 194 at 3.
        r->SetSize(w - k - 1, h - k - 1);
        r->MoveTo((k + 2) / 2, (k + 2) / 2);
        r->Show();
    }
    // The box's plane was made 640 by 480; a topic that needs more trips the assertion and has its
    // size printed.
    if (w > 640 || h > 480) {
        ZEL_ASSERT(false);
        DebugPrintf("iWidth: %d, iHeight: %d\n", w, h);
    }
    Invalidate();
}

bool TutorialInfoBox::IsMouseInside() const {
    const int32_t x = GetMouseX(), y = GetMouseY();
    return IsOpen() && 1 <= x && x < GetWidth() && 1 <= y && y < GetHeight();
}

void TutorialInfoBox::HandleEvent(zelEvent* event) {
    if (event && event->m_iType == EVENT_BUTTON_DOWN && m_poDialog) {
        // A click in the box dismisses it and also ends the first showing, which would otherwise
        // keep the panel from folding.
        m_poDialog->ClearFirstShow();
        HideStep();
        m_poDialog->Refresh();
    }
    zelPlane::HandleEvent(event);
}

// ---------------------------------------------------------------- the dialog

TutorialDialog::TutorialDialog() : zelDialogBox(false, g_poShell ? g_poShell->GetMainPlane() : nullptr) {
    g_poTutorial = this;
    Build();
}

TutorialDialog::~TutorialDialog() {
    ClearTopics();
    // Deleted after ClearTopics, which still hides the box's step, and while the dialog's members
    // exist, as the box's destructor calls back into the dialog.
    delete m_poInfoBox;
    if (g_poTutorial == this) g_poTutorial = nullptr;
}

void TutorialDialog::Build() {
    SetPicture(PIC_TUTORIAL_PANEL, 0);
    SetTitle(::GetString(TUTORIAL_TITLE), FONT_DIALOG_TITLE, 0, 0);
    const int32_t w = GetWidth();
    // The controls that depend on the state start hidden, and Refresh decides which of them
    // appear. Rectangles 0 and 1 are the two lines of the separator, found again by these ids.
    AddRect(nullptr, 0, 120, 1, 2, SEPARATOR_Y, 1, 120, 124, 161, 120, 124, 161)->Hide();
    AddRect(nullptr, 1, 120, 1, 2, SEPARATOR_Y + 1, 1, 255, 255, 255, 255, 255, 255)->Hide();
    AddButton(nullptr, BUTTON_HINT, PIC_TUTORIAL_HINT, 20, 42, 501, ::GetString(STR_TUTORIAL_HINT_BUTTON),
              FONT_BUTTON, FONT_BUTTON_PRESSED, FONT_BUTTON_DISABLED, FONT_BUTTON, 0)
        ->Hide();
    zelCheckBox* coach = AddCheckBox(nullptr, CHECK_COACHING, PIC_CHECK_BOX, 14, COACH_Y, 501,
                                     ::GetString(STR_TUTORIAL_COACHING), FONT_HELP, FONT_HELP,
                                     FONT_BODY_DISABLED, FONT_HELP, 20, 0);
    coach->Hide();
    // Starts from the player's own switch, which OnCheckBox writes back.
    if (CasinoPlayer* me = GetLoggedInCasinoPlayer(); me && me->GetCoachingSwitch(-1)) coach->Check();
    AddButton(nullptr, BUTTON_CLOSE, PIC_TUTORIAL_CLOSE, 104, 3, 501, nullptr, FONT_BUTTON, FONT_BUTTON,
              FONT_BUTTON, FONT_BUTTON, 0);
    AddText(nullptr, 0, "", FONT_TUTORIAL_UPPER, w - 50, 15, 15, HEADER_Y, 501, 17, -1)->Hide();
    if (!m_poInfoBox) m_poInfoBox = new TutorialInfoBox(this);
    m_poInfoBox->Build();
}

const TutorialDialog::Step* TutorialDialog::GetStep(int step) const {
    // The pointer goes into m_aSteps and holds only until the topics are next set or cleared.
    return step >= 0 && step < GetStepCount() ? &m_aSteps[size_t(step)] : nullptr;
}

TutorialTitle* TutorialDialog::GetRow(int row) const {
    return row >= 0 && row < int(m_apRows.size()) ? m_apRows[size_t(row)] : nullptr;
}

const char* TutorialDialog::StepTitle(int step) const {
    const Step* s = GetStep(step);
    if (!s) return "";
    // A step's own title goes before its message number. The characters belong to the step, so
    // they too last no longer than the topics.
    if (s->titleOwned) return s->ownTitle.c_str();
    return s->topic.title ? ::GetString(s->topic.title) : "";
}

const char* TutorialDialog::StepText(int step) const {
    const Step* s = GetStep(step);
    if (!s) return "";
    if (s->textOwned) return s->ownText.c_str();
    return s->topic.text ? ::GetString(s->topic.text) : "";
}

void TutorialDialog::SetTopics(int32_t count, const TutorialTopic* topics, int32_t kind, bool showStartButton,
                               int32_t headerText) {
    // Comes first because it also resets the button flag, the header and the lift that are set
    // below.
    ClearTopics();
    m_iKind = kind;
    m_bShowStartButton = showStartButton;
    m_iHeaderText = headerText;
    // Sets m_iLift, which RowPlace needs for the rows that follow.
    PlaceControls(showStartButton ? 0 : HINT_BAND);
    // Null topics or a count below 1 leave the panel empty.
    if (!topics || count <= 0) count = 0;
    for (int i = 0; i < count; ++i) {
        Step step;
        step.topic = topics[i];
        m_aSteps.push_back(step);
        int32_t x, y, width, font;
        RowPlace(i, GetWidth(), m_iLift, &x, &y, &width, &font);
        auto* row = new TutorialTitle(i);
        AddText(row, ROW_ID + i, "", font, width, 15, x, y, ROW_PRIORITY, 17, -1);
        // Hidden until Refresh finds the panel open and the topic titled.
        row->Hide();
        m_apRows.push_back(row);
    }
    UpdateMenu();
}

void TutorialDialog::ClearTopics() {
    for (TutorialTitle* row : m_apRows) {
        // The row hides its arrow as it goes: the arrow goes after it.
        zelView* arrow = FindView(ARROW_ID + row->GetIndex());
        DeleteText(row, -1);
        if (arrow) DeleteView(arrow, -1);
    }
    // Both lists are emptied before HideStep and Refresh below, which walk the steps and would
    // otherwise reach rows already deleted.
    m_apRows.clear();
    m_aSteps.clear();
    m_bShowStartButton = false;
    m_iHeaderText = 0;
    PlaceControls(0);
    m_bExpanded = false;
    m_bFirstShow = false;
    if (m_poInfoBox) m_poInfoBox->HideStep();
    Refresh();
    UpdateMenu();
}

void TutorialDialog::SetStepText(int step, const char* title, const char* text) {
    if (step < 0 || step >= GetStepCount()) return;
    Step& s = m_aSteps[size_t(step)];
    // Null or empty leaves what was there, so the title and the text can be replaced one without
    // the other.
    if (title && *title) {
        s.ownTitle = title;
        s.titleOwned = true;
    }
    if (text && *text) {
        s.ownText = text;
        s.textOwned = true;
    }
    if (TutorialOnHere()) Open();
}

void TutorialDialog::SetStepPictures(int step, int32_t picture1, int32_t picture2, int32_t x, int32_t y) {
    if (step < 0 || step >= GetStepCount()) return;
    // Changes the dialog's own copy of the topic; the array given to SetTopics stays as it was.
    TutorialTopic& t = m_aSteps[size_t(step)].topic;
    t.picture1 = picture1;
    t.picture2 = picture2;
    t.picture2X = x;
    t.picture2Y = y;
    if (TutorialOnHere()) Open();
}

void TutorialDialog::Start() {
    if (!TutorialOnHere()) return;
    if (CasinoRoom* room = GetCasinoRoom()) room->StartTutorial();
    m_bExpanded = true;
    // Holds the panel as it is until the pointer first reaches it; without this Doit would fold it
    // at once when the pointer is elsewhere.
    m_bFirstShow = true;
    Open();
    Refresh();
    if (!m_poInfoBox) return;
    m_poInfoBox->HideStep();
    // Step 1 only when the table has one.
    if (TutorialTitle* row = GetRow(1)) ShowBeside(1, row->GetX() + row->GetWidth(), row->GetY());
    // Needed again because showing a step highlights the rows and so brings up those of the hint
    // and coaching topics.
    Refresh();
}

void TutorialDialog::ShowBeside(int step, int32_t x, int32_t y) {
    // The position comes in relative to the panel, while the box is placed in the same coordinates
    // as the panel itself.
    m_poInfoBox->MoveTo(GetX() + x, GetY() + y - 4);
    // The box gets its size here, so the check against the screen's edges has to follow.
    m_poInfoBox->ShowStep(step);
    // Kept on the screen: on the panel's other side when it would run off the
    // right edge; too wide for either side, above the panel (or below it).
    zelPlane* main = g_poShell ? g_poShell->GetMainPlane() : nullptr;
    if (!main) return;
    const int32_t w = m_poInfoBox->GetWidth(), h = m_poInfoBox->GetHeight();
    int32_t bx = m_poInfoBox->GetX(), by = m_poInfoBox->GetY();
    // On a screen 640 wide, a box of 200 at x 500 would end at 700. With the panel at x 300 it
    // goes to 100, on the left; with the panel at 150 there is no room there, so it goes to 440
    // and above or below the panel.
    if (bx + w > main->GetWidth()) {
        if (GetX() - w >= 0) {
            bx = GetX() - w;
        } else {
            bx = std::max(0, main->GetWidth() - w);
            by = GetY() - h >= 0 ? GetY() - h : GetY() + GetHeight();
        }
    }
    by = std::max(0, std::min(by, main->GetHeight() - h));
    if (bx != m_poInfoBox->GetX() || by != m_poInfoBox->GetY()) m_poInfoBox->MoveTo(bx, by);
}

bool TutorialDialog::HasTopics() const {
    // An untitled first topic counts as having none.
    return !m_aSteps.empty() && m_aSteps[0].topic.title != 0;
}

void TutorialDialog::PlaceControls(int32_t lift) {
    // The places are worked out from the constants, not from where the controls stand, so repeated
    // calls do not add up. Rows are not moved here, which is why the lift is set before they are
    // made.
    m_iLift = lift;
    for (int id = 0; id < 2; ++id)
        if (zelRect* sep = FindRect(id)) sep->MoveTo(sep->GetX(), SEPARATOR_Y + id - lift);
    if (zelCheckBox* coach = FindCheckBox(CHECK_COACHING)) coach->MoveTo(coach->GetViewX(), COACH_Y - lift);
    if (zelText* header = FindText(0)) header->MoveTo(header->GetX(), HEADER_Y - lift);
}

int32_t TutorialDialog::GetLayoutCel() const {
    if (!HasTopics() || !IsDialogOpen()) return 0;
    // The cel follows the last row before the first untitled topic from step 2 on. Eight titled
    // steps give 7; with step 5 untitled it is 4, and a lift of 30 takes off two more, giving 2.
    // It never drops below 1 while open, as 0 is the folded panel.
    int32_t cel = GetStepCount() - 1;
    for (int i = 2; i < GetStepCount(); ++i)
        if (m_aSteps[size_t(i)].topic.title == 0) {
            cel = i - 1;
            break;
        }
    // Rows lifted into the hint button's band need that much less panel.
    return std::max<int32_t>(1, cel - m_iLift / ROW_HEIGHT);
}

void TutorialDialog::Refresh() {
    const bool open = IsDialogOpen();
    const int32_t cel = GetLayoutCel();
    // The picture is set and the panel moved only on a change, so a Refresh without one leaves the
    // position alone.
    if (GetPictureCel() != cel || GetPictureNumber() != PIC_TUTORIAL_PANEL) {
        SetPicture(PIC_TUTORIAL_PANEL, cel);
        if (m_pTitle) m_pTitle->SetWidth(GetWidth() - 30);
        // A panel placed near the foot of the screen opens upward so that its
        // topics stay above the menu bar, and goes back to its place folded.
        if (cel && m_iFoldedY < 0) {
            zelPlane* main = g_poShell ? g_poShell->GetMainPlane() : nullptr;
            int32_t foot = main ? main->GetHeight() : 0;
            if (g_poProductShell) {
                const int32_t bar = g_poProductShell->GetMenuBarPosition().iY;
                if (bar > 0 && bar < foot) foot = bar;
            }
            if (main && GetY() + GetHeight() > foot) {
                // A panel 300 high at y 250 above a menu bar at 450 moves up to 150 and keeps 250
                // for folding. -1 means that no place is kept, so an opened panel does not
                // overwrite the one it has.
                m_iFoldedY = GetY();
                MoveTo(GetX(), std::max(0, foot - GetHeight()));
            }
        } else if (!cel && m_iFoldedY >= 0) {
            MoveTo(GetX(), m_iFoldedY);
            m_iFoldedY = -1;
        }
    }
    for (int id = 0; id < 2; ++id)
        if (zelRect* sep = FindRect(id)) cel ? sep->Show() : sep->Hide();
    if (zelButton* hint = FindButton(BUTTON_HINT))
        HasTopics() && m_bShowStartButton&& open ? hint->Show() : hint->Hide();
    UpdateMenu();
    // Outside a game room the coaching box is left as it is.
    if (g_poProductShell && g_poProductShell->IsValidGameRoom(g_poProductShell->GetCurrentRoomNum())) {
        RoomInterface* game = g_poProductShell->GetGame(g_poProductShell->GetCurrentRoomNum());
        if (zelCheckBox* coach = FindCheckBox(CHECK_COACHING))
            game && game->HasTutorial() && HasTopics() && open ? coach->Show() : coach->Hide();
    }
    if (zelText* header = FindText(0)) {
        if (m_iHeaderText && open) {
            header->SetText(::GetString(m_iHeaderText));
            header->Show();
        } else {
            header->Hide();
        }
    }
    for (int i = 0; i < GetStepCount(); ++i) {
        TutorialTitle* row = GetRow(i);
        const int32_t title = m_aSteps[size_t(i)].topic.title;
        if (!row) continue;
        // The hint and coaching topics keep their place in the list for PointAt, but the button
        // and the box stand in for their rows.
        if (!open || title == 0 || title == TEXT_HINT_TOPIC || title == TEXT_COACHING_TOPIC) {
            row->Hide();
            continue;
        }
        // Set anew at each pass, so a title changed by SetStepText appears here.
        row->SetText(StepTitle(i));
        row->Show();
    }
    Invalidate();
}

void TutorialDialog::CloseAll() {
    Close();
    for (TutorialTitle* row : m_apRows)
        row->Hide();
    if (m_poInfoBox) m_poInfoBox->HideStep();
}

void TutorialDialog::Wake() {
    // Lets Doit fold the panel again as soon as the pointer is elsewhere.
    m_bFirstShow = false;
    Open();
}

void TutorialDialog::UpdateMenu() {
    CasinoShell* shell = GetCasinoShell();
    if (!shell || !shell->IsGameRoom(-1)) return;
    CasinoRoom* room = GetCasinoRoom();
    if (!room) return;
    // The menu item goes with the hint button's flag, but a tournament switches it off.
    if (m_bShowStartButton && !room->InATournament())
        room->EnableMenuItem(CMD_CASINO_TUTORIAL, true);
    else
        room->DisableMenuItem(CMD_CASINO_TUTORIAL);
}

void TutorialDialog::PointAt(int step, int32_t x, int32_t y) {
    // Doit may ask for the same step again and again while the pointer rests; the box is rebuilt
    // only when the step changes. A negative step, as the coaching box gives with a single topic,
    // is ignored.
    if (!m_poInfoBox || step < 0 || m_poInfoBox->GetCurrentStep() == step) return;
    m_poInfoBox->HideStep();
    ShowBeside(step, x, y);
    Refresh();
}

void TutorialDialog::Doit() {
    zelDialogBox::Doit();
    if (IsClosed()) return;
    const int32_t mx = GetMouseX(), my = GetMouseY();
    const bool inside = 1 <= mx && mx <= GetWidth() - 3 && 1 <= my && my <= GetHeight() - 3;
    const bool inBox = m_poInfoBox && m_poInfoBox->IsMouseInside();
    const bool stepShown = m_poInfoBox && m_poInfoBox->GetCurrentStep() >= 0;
    // The first showing ends once the pointer reaches the panel, or the box while it shows a step;
    // from then on the panel folds by the pointer.
    if ((m_bFirstShow && inside) || (stepShown && inBox)) {
        m_bFirstShow = false;
        Refresh();
    }
    if (IsDragging()) return;
    if (m_bExpanded) {
        auto under = [&](zelFeature* f) { return f && !f->IsHidden() && f->Contains(mx, my); };
        TutorialTitle* row0 = GetRow(0);
        // The button and the coaching box use the first row's right edge, so that their
        // explanation does not start at their own narrower width.
        const int32_t besideX = row0 ? row0->GetX() + row0->GetWidth() : GetWidth();
        if (zelButton* hint = FindButton(BUTTON_HINT); under(hint)) {
            // The topic list must end with the coaching topic and then the hint topic: of 8 steps,
            // the hint button explains step 7 and the coaching box step 6.
            PointAt(GetStepCount() - 1, besideX, hint->GetY());
            return;
        }
        if (zelCheckBox* coach = FindCheckBox(CHECK_COACHING); under(coach)) {
            PointAt(GetStepCount() - 2, besideX, coach->GetY());
            return;
        }
        // Hidden rows are passed over by the test, so an untitled topic cannot be pointed at.
        for (TutorialTitle* row : m_apRows)
            if (under(row)) {
                PointAt(row->GetIndex(), row->GetX() + row->GetWidth(), row->GetY());
                return;
            }
    }
    // Stands before the folding below, which a first showing must not reach.
    if (m_bFirstShow) return;
    if (!inside) {
        // The pointer may move from the panel into the box without losing it; the step goes and
        // the panel folds when it is in neither.
        if (stepShown && !inBox) {
            m_poInfoBox->HideStep();
            Refresh();
        }
        if (m_bExpanded && !inBox) {
            m_bExpanded = false;
            Refresh();
        }
    } else if (!m_bExpanded) {
        // Entering the folded panel opens it with no step shown; the next pass picks the one under
        // the pointer.
        m_bExpanded = true;
        if (m_poInfoBox) m_poInfoBox->HideStep();
        Refresh();
    }
}

void TutorialDialog::HandleEvent(zelEvent* event) {
    if (event && event->m_iType == EVENT_BUTTON_DOWN) {
        const bool strip =
            0 <= event->m_iX && event->m_iX <= GetWidth() - 3 && 0 <= event->m_iY && event->m_iY <= 33;
        zelButton* close = FindButton(BUTTON_CLOSE);
        // The close button gets the press directly, and the return keeps it from reaching
        // zelDialogBox a second time.
        if (strip && close && close->Contains(event->m_iX, event->m_iY)) {
            close->HandleEvent(event);
            return;
        }
        if (strip) {
            if (m_poInfoBox) m_poInfoBox->HideStep();
            Refresh();
        } else if (m_poInfoBox && m_poInfoBox->IsOpen()) {
            // HideStep also closes the box, so it is opened again here, without a step.
            m_poInfoBox->HideStep();
            m_poInfoBox->ShowStep(-1);
        }
    }
    zelDialogBox::HandleEvent(event);
}

void TutorialDialog::OnButton(int32_t id) {
    CasinoRoom* room = GetCasinoRoom();
    if (id == BUTTON_HINT) {
        if (room) room->StartTutorial(false);
    } else if (id == BUTTON_CLOSE) {
        if (CasinoPlayer* me = GetLoggedInCasinoPlayer()) {
            // Closing lasts: the player's tutorial switch goes off and is saved before the room
            // sets its tutorial up again. With nobody logged in nothing is saved, but the room is
            // still asked.
            me->SetTutorialSwitch(false, -1);
            if (g_poProductShell) g_poProductShell->SaveCurrentPlayer();
        }
        if (room) room->SetUpTutorial();
    }
}

void TutorialDialog::OnCheckBox(int32_t id) {
    if (id != CHECK_COACHING) return;
    zelCheckBox* box = FindCheckBox(CHECK_COACHING);
    if (CasinoPlayer* me = GetLoggedInCasinoPlayer(); me && box) {
        me->SetCoachingSwitch(box->IsChecked(), -1);
        // Saved at once, so the choice does not wait for another save.
        me->SaveProfile();
    }
}
