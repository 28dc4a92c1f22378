// A number in a text field between two arrow buttons that step it up and
// down by a fixed step within limits; the plane hears of each new value
// (OnSpinBox).
#pragma once
#include "zellib/zelButton.h"
#include "zellib/zelFeature.h"
#include "zellib/zelText.h"

#include <cstdint>

class zelSpinBox;

// What zelSpinBox::Create and zelPlane::AddSpinBox need, by name. Offsets are
// relative to (iX, iY).
struct zelSpinBoxSetup {
    int32_t iBackground = 0;
    int32_t iX = 0;
    int32_t iY = 0;
    int32_t iPriority = 0;
    int32_t iDownView = 0;
    int32_t iDownX = 0;
    int32_t iDownY = 0;
    int32_t iUpView = 0;
    int32_t iUpX = 0;
    int32_t iUpY = 0;
    const char* pszText = "";
    int32_t iFont = 31;
    int32_t iDisabledFont = 31;
    int32_t iTextWidth = 0;
    int32_t iTextHeight = 0;
    int32_t iTextX = 0;
    int32_t iTextY = 0;
    int32_t iMinimum = 0;
    int32_t iMaximum = 0;
    int32_t iStep = 1;
    uint32_t uJustification = JUSTIFY_CENTER | JUSTIFY_MIDDLE;
};

// Direction 0 adds the step, 1 takes it away.
class zelSpinBoxButton : public zelButton {
public:
    zelSpinBoxButton(zelSpinBox* owner, int32_t direction) : m_pOwner(owner), m_iDirection(direction) {}
    void OnClick() override;

private:
    zelSpinBox* m_pOwner;
    int32_t m_iDirection;
};

class zelSpinBox : public zelFeature {
public:
    zelSpinBox();
    ~zelSpinBox() override;

    void SetPriority(int32_t priority) override;
    void Hide() override;
    void Show() override;
    // The background's.
    bool Contains(int32_t x, int32_t y) override;
    // A step that would pass a limit does nothing.
    virtual void Step(int32_t direction);

    void Create(const zelSpinBoxSetup& setup, int32_t id);
    // Not clamped: the buttons are switched off at the limits it meets.
    void SetValue(int32_t value);
    int32_t GetValue() const { return m_iValue; }
    int32_t GetMinimum() const { return m_iMinimum; }
    int32_t GetMaximum() const { return m_iMaximum; }
    zelSpinBoxButton* GetUpButton() const { return m_pUp; }
    zelSpinBoxButton* GetDownButton() const { return m_pDown; }
    zelText* GetValueText() const { return m_pText; }
    zelProp* GetBackground() const { return m_pBackground; }

private:
    zelProp* m_pBackground = nullptr;
    zelSpinBoxButton* m_pUp;
    zelSpinBoxButton* m_pDown;
    zelText* m_pText = nullptr;
    int32_t m_iValue = 0;
    int32_t m_iMinimum = 0;
    int32_t m_iMaximum = 0;
    int32_t m_iStep = 1;
    int32_t m_iFont = 31;
    int32_t m_iDisabledFont = 31;
};
