// The engine's push button: a prop whose cel follows its look (normal,
// pressed, disabled, hover), with an optional text label over the solid part
// of the cel, keyboard hotkeys, auto-repeat while held, and a click reported
// to its plane. zelRolloverButton adds sounds to the look changes;
// zelButtonRepeatScript repeats the click of a held button.
#pragma once
#include "zellib/platform/Rect.h"
#include "zellib/zelProp.h"
#include "zellib/zelScript.h"

#include <cstdint>

class zelText;

// Button looks: each a cel of the button's picture.
enum : int32_t {
    LOOK_NORMAL = 0,
    LOOK_PRESSED = 1,
    LOOK_DISABLED = 2,
    LOOK_HOVER = 3,
};

class zelButton : public zelProp {
public:
    zelButton();
    ~zelButton() override;

    bool WantsEvent(zelEvent* event) override;
    void OnMouseDown(zelEvent* event) override;
    void OnRightMouseDown(zelEvent* event) override;
    void OnMouseUp(zelEvent* event) override;
    void OnRightMouseUp(zelEvent* event) override;
    void OnMouseMove(zelEvent* event) override;
    void OnKeyDown(zelEvent* event) override;
    bool AcceptsKey(zelEvent* event) override;
    void MoveTo(int32_t x, int32_t y) override;
    void SetPriority(int32_t priority) override;
    void Hide() override;
    void Show() override;

    virtual void OnClick();
    virtual void OnRightClick();
    virtual void SetButtonView(int32_t viewNumber);
    virtual void Enable();
    virtual void Disable();
    virtual void SetEnabled(bool enabled);
    virtual void SetState(int32_t look);
    virtual void CreateLabel(const char* text, int32_t font, int32_t pressedFont, int32_t disabledFont,
                             int32_t hoverFont, int32_t textX, int32_t textY);
    virtual void SetText(const char* text);
    virtual void SetTextFitting(const char* text);
    virtual void LayoutLabel();
    virtual void UpdateLook();

    void SetCels(int32_t normal, int32_t pressed, int32_t disabled, int32_t hover);
    void SetDefaultCels() { SetCels(0, 1, 2, 3); }
    bool IsEnabled() const { return m_bEnabled; }
    int32_t GetState() const { return m_iLook; }
    // Stored lower-cased; 0 is no hotkey.
    void SetHotkey(int32_t key);
    void SetHotkey2(int32_t key);
    int32_t GetHotkey() const { return m_cHotkey; }
    void SetRightHotkey(int32_t key);
    void SetRepeat(int32_t delay, int32_t interval) {
        m_iRepeatDelay = delay;
        m_iRepeatInterval = interval;
    }
    int32_t GetRepeatDelay() const { return m_iRepeatDelay; }
    int32_t GetRepeatInterval() const { return m_iRepeatInterval; }
    bool AcceptsDoubleClick() const { return m_bAcceptsDoubleClicks; }
    void SetAcceptsDoubleClick(bool on) { m_bAcceptsDoubleClicks = on; }
    bool AcceptsRightClicks() const { return m_bAcceptsRightClicks; }
    void SetAcceptsRightClicks(bool on) { m_bAcceptsRightClicks = on; }
    void LockLook() { m_bLookLocked = true; }
    void UnlockLook() { m_bLookLocked = false; }
    bool IsLookLocked() const { return m_bLookLocked; }
    void SetAlpha(int32_t alpha);
    // The label's text, or "" without a label.
    const char* GetText() const;
    // The label's current font, -1 without a label.
    int32_t GetLabelFont() const;
    void OffsetLabel(int32_t dx, int32_t dy);
    void SetLabelHighlight(bool on);
    void SetLabelJustification(uint32_t flags);
    void SetLabelOffset(int32_t x, int32_t y);
    void SetLabelLineHeight(int32_t pixels);
    zelText* GetLabel() const { return m_pLabel; }
    int32_t GetCelForLook(int32_t look) const { return look >= 0 && look < 4 ? m_aiCels[look] : 0; }
    int32_t GetFontForLook(int32_t look) const;

    // How long a hotkey shows the pressed look, in milliseconds (tests set 0).
    static void SetHotkeyPause(int32_t milliseconds);
    static int32_t GetHotkeyPause();

protected:
    void Press(zelEvent* event, bool right);
    void Release(zelEvent* event, bool right);

    zelText* m_pLabel = nullptr;
    int32_t m_iLook = LOOK_NORMAL;
    int32_t m_aiCels[4] = {0, 1, 2, 3}; // normal, pressed, disabled, hover
    bool m_bEnabled = true;
    int8_t m_cHotkey = 0;
    int8_t m_cHotkey2 = 0;
    int8_t m_cRightHotkey = 0;
    int32_t m_iRepeatDelay = -1;
    int32_t m_iRepeatInterval = -1;
    bool m_bLookLocked = false;
    bool m_bAcceptsRightClicks = false;
    bool m_bAcceptsDoubleClicks = true;
    Rect m_oLabelBox;
    int32_t m_iNormalFont = 2;
    int32_t m_iHoverFont = 2;
    int32_t m_iDisabledFont = 2;
    int32_t m_iPressedFont = 2;
    uint32_t m_uLabelJustification = 48;
};

// The engine's switch between the rollover sounds and their alternates; the shell toggles it.
extern bool g_bAlternateSounds;

class zelRolloverButton : public zelButton {
public:
    zelRolloverButton(int32_t pressSound, int32_t rolloverSound, int32_t altRolloverSound);
    ~zelRolloverButton() override;

    // Plays the press sound from hover to pressed, the rollover sound from
    // normal to hover, then changes the look.
    void SetState(int32_t look) override;
    void SetSounds(int32_t press, int32_t rollover, int32_t altRollover);
    // Rollover buttons alive; they share one engine sound.
    static int32_t GetLiveCount();

private:
    int32_t m_iPressSound;
    int32_t m_iRolloverSound;
    int32_t m_iAltRolloverSound;
};

class zelButtonRepeatScript : public zelScript {
public:
    explicit zelButtonRepeatScript(bool right) : zelScript(nullptr), m_bRight(right) {}
    void ChangeState() override;

private:
    bool m_bRight;
};
