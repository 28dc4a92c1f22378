/*
 * Turns mouse and key events into look changes and clicks, and keeps an optional label in step
 * with the button. A press takes the plane's capture and sets m_bTracking; moves then switch
 * between the pressed and normal looks, and a release clicks only with the pointer still on the
 * button. Looks pass through the virtual SetState to UpdateLook, while StateChanged tells the
 * shell separately. Clicks end in the plane's OnButton or OnRightButton with the button's id,
 * whether they come from the mouse, a hotkey or the repeat script.
 */
#include "zellib/zelButton.h"

#include "zellib/platform/SystemServices.h"
#include "zellib/platform/VWindow.h"
#include "zellib/zelEvent.h"
#include "zellib/zelHooks.h"
#include "zellib/zelPlane.h"
#include "zellib/zelShell.h"
#include "zellib/zelSound.h"
#include "zellib/zelText.h"

#include <cctype>

bool g_bAlternateSounds = false;

namespace {
// One value for all buttons; OnKeyDown skips the pause when it is 0 or less.
int32_t g_iHotkeyPauseMs = 100;
int32_t g_iLiveRolloverButtons = 0;
// All rollover buttons share one engine sound, made by the first and deleted by the last.
zelSound* g_poRolloverSound = nullptr;

// The cast keeps the argument in the range tolower accepts, so only the low eight bits of a key
// count: 0x141 becomes 0x41 ('A') and comes back as 'a'.
int8_t Lower(int32_t key) {
    return int8_t(tolower(static_cast<unsigned char>(key)));
}

void StateChanged(zelButton* button, int32_t look) {
    if (g_poShell) g_poShell->ButtonStateChanged(button, look);
}
} // namespace

void zelButton::SetHotkeyPause(int32_t milliseconds) {
    g_iHotkeyPauseMs = milliseconds;
}

int32_t zelButton::GetHotkeyPause() {
    return g_iHotkeyPauseMs;
}

zelButton::zelButton() {
    // Reaches UpdateLook while the object is still being built, so zelButton's own version runs
    // even for a derived class.
    SetDefaultCels();
}

zelButton::~zelButton() {
    delete m_pLabel;
}

bool zelButton::WantsEvent(zelEvent* event) {
    return m_bEnabled && zelFeature::WantsEvent(event);
}

void zelButton::Press(zelEvent* event, bool right) {
    event->m_bClaimed = true;
    m_bTracking = true;
    if (m_pPlane) m_pPlane->SetCapture(this);
    StateChanged(this, LOOK_PRESSED);
    SetState(LOOK_PRESSED);
    // A delay of -1 means no repeat. The script is told which mouse button is held so that it
    // repeats the matching click.
    if (m_iRepeatDelay != -1) SetScript(new zelButtonRepeatScript(right));
}

// Capture, repeat script and tracking flag are all dropped before the click, so the click handler
// meets a button that is no longer held and may hide or disable it. The click comes last; no
// member is used after it.
void zelButton::Release(zelEvent* event, bool right) {
    if (m_pPlane) m_pPlane->SetCapture(nullptr);
    SetScript(nullptr);
    event->m_bClaimed = true;
    m_bTracking = false;
    if (OnMe(event)) {
        SetState(LOOK_HOVER);
        StateChanged(this, LOOK_HOVER);
        if (right)
            OnRightClick();
        else
            OnClick();
    } else {
        StateChanged(this, LOOK_NORMAL);
        SetState(LOOK_NORMAL);
    }
}

void zelButton::OnMouseDown(zelEvent* event) {
    // The second press of a double click passes to the features behind.
    if ((event->m_uModifiers & MOD_DOUBLE_CLICK) && !m_bAcceptsDoubleClicks) return;
    Press(event, false);
}

void zelButton::OnRightMouseDown(zelEvent* event) {
    if (m_bAcceptsRightClicks) Press(event, true);
}

void zelButton::OnMouseUp(zelEvent* event) {
    Release(event, false);
}

void zelButton::OnRightMouseUp(zelEvent* event) {
    if (m_bAcceptsRightClicks) Release(event, true);
}

void zelButton::OnMouseMove(zelEvent* event) {
    const bool on = OnMe(event);
    if (!m_bTracking) {
        // Only the front-most button under the pointer shows its hover look.
        if (on && !event->m_bClaimed) {
            StateChanged(this, LOOK_HOVER);
            SetState(LOOK_HOVER);
            event->m_bClaimed = true;
        } else {
            StateChanged(this, LOOK_NORMAL);
            SetState(LOOK_NORMAL);
        }
        return;
    }
    // While held, the button claims moves even off its area, so no button asked later takes the
    // hover look during the drag.
    event->m_bClaimed = true;
    if (!on) {
        StateChanged(this, LOOK_NORMAL);
        SetState(LOOK_NORMAL);
        // Sliding off ends the repeat. Sliding back on shows the pressed look and a release there
        // still clicks, but only a new press starts the repeat again.
        SetScript(nullptr);
    } else {
        StateChanged(this, LOOK_PRESSED);
        SetState(LOOK_PRESSED);
    }
}

bool zelButton::AcceptsKey(zelEvent* event) {
    if (event->m_bClaimed) return false;
    const int8_t k = Lower(event->m_ucKey);
    // Unset hotkeys are 0, so a key of 0 would match each of them if it got past here.
    if (!k) return false;
    return k == m_cHotkey || k == m_cHotkey2 || k == m_cRightHotkey;
}

// Expects a key that AcceptsKey has let through: whatever is not one of the two left hotkeys
// counts as the right one. A key set as both left and right clicks left.
void zelButton::OnKeyDown(zelEvent* event) {
    const int8_t k = Lower(event->m_ucKey);
    const bool left = k && (k == m_cHotkey || k == m_cHotkey2);
    StateChanged(this, LOOK_PRESSED);
    SetState(LOOK_PRESSED);
    if (m_pPlane && m_pPlane->GetWindow()) m_pPlane->GetWindow()->InvalidateAll();
    // Blocks the calling thread, so the pressed look stays up for the pause and the click follows
    // only afterwards.
    if (g_iHotkeyPauseMs > 0) SleepMs(uint32_t(g_iHotkeyPauseMs));
    StateChanged(this, LOOK_NORMAL);
    SetState(LOOK_NORMAL);
    event->m_bClaimed = true;
    if (left)
        OnClick();
    else
        OnRightClick();
}

void zelButton::MoveTo(int32_t x, int32_t y) {
    zelView::MoveTo(x, y);
    // The label holds a position of its own, not one relative to the button, so each move has to
    // place it again.
    if (m_pLabel) LayoutLabel();
}

void zelButton::SetPriority(int32_t priority) {
    zelFeature::SetPriority(priority);
    if (m_pLabel) m_pLabel->SetPriority(priority + 1);
}

// An enabled button goes back to normal, so it does not reappear pressed or hovered; a disabled
// one keeps its disabled look.
void zelButton::Hide() {
    m_bTracking = false;
    SetScript(nullptr);
    if (m_bEnabled) SetState(LOOK_NORMAL);
    zelView::Hide();
    if (m_pLabel) m_pLabel->Hide();
}

void zelButton::Show() {
    zelView::Show();
    if (m_pLabel) m_pLabel->Show();
}

void zelButton::OnClick() {
    if (m_pPlane) m_pPlane->OnButton(m_iId);
}

void zelButton::OnRightClick() {
    if (m_pPlane) m_pPlane->OnRightButton(m_iId);
}

void zelButton::SetButtonView(int32_t viewNumber) {
    SetView(viewNumber);
    // Another view can have other solid bounds, and the label's box is measured from them.
    if (m_pLabel) LayoutLabel();
}

void zelButton::Enable() {
    // Only a button that was disabled loses its tracking; enabling one that is already enabled
    // leaves a press in progress alone.
    if (!m_bEnabled) m_bTracking = false;
    m_bEnabled = true;
    // The plane's mouse position decides the look, so a button enabled under the pointer shows
    // hover without waiting for a move.
    if (m_pPlane && Contains(m_pPlane->GetMouseX(), m_pPlane->GetMouseY()))
        SetState(LOOK_HOVER);
    else
        SetState(LOOK_NORMAL);
}

void zelButton::Disable() {
    m_bEnabled = false;
    m_bTracking = false;
    SetScript(nullptr);
    SetState(LOOK_DISABLED);
}

void zelButton::SetEnabled(bool enabled) {
    if (enabled)
        Enable();
    else
        Disable();
}

// The look is recorded even while it is locked, when UpdateLook leaves cel and font alone.
// UnlockLook redraws nothing, so the picture catches up at the next change of look or call of
// SetCels.
void zelButton::SetState(int32_t look) {
    if (look == m_iLook) return;
    m_iLook = look;
    UpdateLook();
}

int32_t zelButton::GetFontForLook(int32_t look) const {
    switch (look) {
    case LOOK_PRESSED:
        return m_iPressedFont;
    case LOOK_DISABLED:
        return m_iDisabledFont;
    case LOOK_HOVER:
        return m_iHoverFont;
    default:
        return m_iNormalFont;
    }
}

void zelButton::UpdateLook() {
    if (m_bLookLocked) return;
    SetCel(GetCelForLook(m_iLook));
    if (m_pLabel) m_pLabel->SetFont(GetFontForLook(m_iLook), -1, zelFont::DEFAULT_COLOR);
}

void zelButton::SetCels(int32_t normal, int32_t pressed, int32_t disabled, int32_t hover) {
    // The array is indexed by the LOOK_ numbers, so this order must match them.
    m_aiCels[0] = normal;
    m_aiCels[1] = pressed;
    m_aiCels[2] = disabled;
    m_aiCels[3] = hover;
    UpdateLook();
}

void zelButton::CreateLabel(const char* text, int32_t font, int32_t pressedFont, int32_t disabledFont,
                            int32_t hoverFont, int32_t textX, int32_t textY) {
    m_iNormalFont = font;
    // A font of -1 falls back: pressed and disabled to the normal font, hover to the pressed one.
    // With font 5, pressedFont 7 and -1 for the others, disabled is 5 and hover 7.
    m_iPressedFont = pressedFont == -1 ? font : pressedFont;
    m_iDisabledFont = disabledFont == -1 ? font : disabledFont;
    m_iHoverFont = hoverFont == -1 ? m_iPressedFont : hoverFont;
    delete m_pLabel;
    m_pLabel = nullptr;
    GetOpaqueBounds(&m_oLabelBox);
    m_pLabel = new zelText;
    m_pLabel->SetPlane(m_pPlane);
    // The box's edges are inclusive, hence the + 1: left 10 and right 49 give a width of 40. Its
    // corner is relative to the cel, so the view's position and the cel's offset are added.
    m_pLabel->Setup(text, m_iNormalFont, m_oLabelBox.right - m_oLabelBox.left + 1,
                    m_oLabelBox.bottom - m_oLabelBox.top + 1, GetViewX() + m_oLabelBox.left + GetCelXOffset(),
                    GetViewY() + m_oLabelBox.top + GetCelYOffset(), GetPriority() + 1, m_uLabelJustification,
                    -1);
    m_pLabel->SetTextOffset(textX, textY);
    // A label made for a hidden button stays hidden until Show brings up both.
    if (IsVisible()) m_pLabel->Show();
}

void zelButton::SetText(const char* text) {
    if (m_pLabel) m_pLabel->SetText(text);
}

void zelButton::SetTextFitting(const char* text) {
    if (m_pLabel) m_pLabel->SetTextFitting(text);
}

// Measures the cel shown now, so call it after the view or position has changed.
void zelButton::LayoutLabel() {
    if (!m_pLabel) return;
    GetOpaqueBounds(&m_oLabelBox);
    m_pLabel->SetWidth(m_oLabelBox.right - m_oLabelBox.left + 1);
    m_pLabel->SetHeight(m_oLabelBox.bottom - m_oLabelBox.top + 1);
    m_pLabel->MoveTo(GetViewX() + m_oLabelBox.left + GetCelXOffset(),
                     GetViewY() + m_oLabelBox.top + GetCelYOffset());
}

void zelButton::SetHotkey(int32_t key) {
    m_cHotkey = Lower(key);
}

void zelButton::SetHotkey2(int32_t key) {
    m_cHotkey2 = Lower(key);
}

void zelButton::SetRightHotkey(int32_t key) {
    // Lower-cased like the others, since the comparison lower-cases the key.
    m_cRightHotkey = Lower(key);
}

void zelButton::SetAlpha(int32_t alpha) {
    zelView::SetAlpha(alpha);
    if (m_pLabel) m_pLabel->SetAlpha(uint8_t(alpha));
}

const char* zelButton::GetText() const {
    return m_pLabel ? m_pLabel->GetText() : "";
}

int32_t zelButton::GetLabelFont() const {
    return m_pLabel ? m_pLabel->GetFontNumber() : -1;
}

// The shift lasts until the next LayoutLabel, which works the position out afresh from the cel's
// bounds.
void zelButton::OffsetLabel(int32_t dx, int32_t dy) {
    if (m_pLabel) m_pLabel->MoveTo(m_pLabel->GetX() + dx, m_pLabel->GetY() + dy);
}

// Changes the label's font but not m_iLook, so the next UpdateLook puts back the font of the
// current look.
void zelButton::SetLabelHighlight(bool on) {
    if (m_pLabel) m_pLabel->SetFont(on ? m_iPressedFont : m_iNormalFont, -1, zelFont::DEFAULT_COLOR);
}

void zelButton::SetLabelJustification(uint32_t flags) {
    if (m_pLabel) m_pLabel->SetJustification(flags);
}

void zelButton::SetLabelOffset(int32_t x, int32_t y) {
    if (m_pLabel) m_pLabel->SetTextOffset(x, y);
}

void zelButton::SetLabelLineHeight(int32_t pixels) {
    if (m_pLabel) m_pLabel->SetLineHeight(pixels);
}

// ---- Rollover buttons

zelRolloverButton::zelRolloverButton(int32_t pressSound, int32_t rolloverSound, int32_t altRolloverSound)
    : m_iPressSound(pressSound), m_iRolloverSound(rolloverSound), m_iAltRolloverSound(altRolloverSound) {
    // The count is tested before it rises here and after it falls in the destructor, so the sound
    // lives exactly while the count is above 0.
    if (g_iLiveRolloverButtons++ == 0) g_poRolloverSound = new zelSound();
}

zelRolloverButton::~zelRolloverButton() {
    if (--g_iLiveRolloverButtons == 0) {
        delete g_poRolloverSound;
        g_poRolloverSound = nullptr;
    }
}

int32_t zelRolloverButton::GetLiveCount() {
    return g_iLiveRolloverButtons;
}

void zelRolloverButton::SetSounds(int32_t press, int32_t rollover, int32_t altRollover) {
    m_iPressSound = press;
    m_iRolloverSound = rollover;
    m_iAltRolloverSound = altRollover;
}

// The sound depends on the old look, so it is chosen before the base class overwrites m_iLook.
// Repeated moves over the button ask for hover each time, but only the first, from normal, plays.
// Going straight from normal to pressed, as a hotkey can, is silent, and a sound number of 0 plays
// nothing.
void zelRolloverButton::SetState(int32_t look) {
    int32_t sound = 0;
    if (m_iLook == LOOK_HOVER && look == LOOK_PRESSED)
        sound = m_iPressSound;
    else if (m_iLook == LOOK_NORMAL && look == LOOK_HOVER)
        sound = g_bAlternateSounds ? m_iAltRolloverSound : m_iRolloverSound;
    if (sound != 0) {
        // A playEffect hook, when set, takes the place of the shared engine sound.
        if (GetEngineHooks().playEffect)
            GetEngineHooks().playEffect(sound);
        else if (g_poRolloverSound)
            g_poRolloverSound->Play(sound, -1, nullptr, -1);
    }
    zelButton::SetState(look);
}

// ---- Auto-repeat

void zelButtonRepeatScript::ChangeState() {
    zelButton* button = static_cast<zelButton*>(m_pClient);
    if (!button) return;
    // The two states name each other in Wait and so alternate: state 0 waits the delay, state 1
    // clicks and waits the interval. Both waits therefore lie between two clicks: a delay of 30
    // and an interval of 6 put them 36 apart.
    switch (m_iState) {
    case 0:
        Wait(1, button->GetRepeatDelay());
        break;
    case 1:
        // The next wait is set before the click, because the click may hide or disable the button,
        // which takes this script off it. Nothing of the script is touched after the click.
        Wait(0, button->GetRepeatInterval());
        if (button->IsEnabled() && button->IsVisible()) {
            if (m_bRight)
                button->OnRightClick();
            else
                button->OnClick();
        }
        break;
    default:
        break;
    }
}

// ---- Plane controls: buttons

zelButton* zelPlane::AddButton(zelButton* button, int32_t id, int32_t viewNumber, int32_t x, int32_t y,
                               int32_t priority, const char* label, int32_t font, int32_t pressedFont,
                               int32_t disabledFont, int32_t hoverFont, int32_t hotkey) {
    // A caller may pass a button of a derived class; null makes a plain one.
    if (!button) button = new zelButton;
    m_oButtons.Add(button);
    // The plane and view must be set before CreateLabel, which hands the plane to the label and
    // measures the cel for its box. A font of -1 makes no label.
    button->SetPlane(this);
    button->InitView(viewNumber, x, y, priority, id);
    if (font != -1) button->CreateLabel(label, font, pressedFont, disabledFont, hoverFont, 0, 0);
    button->SetHotkey(int8_t(hotkey));
    button->Show();
    return button;
}

zelButton* zelPlane::FindButton(int32_t id) const {
    // The cast relies on m_oButtons holding nothing but buttons, as AddButton fills it.
    return static_cast<zelButton*>(FindInList(m_oButtons, id));
}

void zelPlane::DeleteButton(zelButton* button, int32_t id) {
    DeleteControl(button, id, m_oButtons);
}
