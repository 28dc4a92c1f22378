// A button with a checked flag, two sets of four looks (unchecked and
// checked) and a label to the right of the box, centred on it, that counts as
// part of the control for the pointer. A click toggles it and tells the plane
// of the change (zelPlane::OnCheckBox) before the click (zelPlane::OnButton).
#pragma once
#include "zellib/zelButton.h"

#include <cstdint>

class zelCheckBox : public zelButton {
public:
    zelCheckBox();
    ~zelCheckBox() override;

    void OnMouseUp(zelEvent* event) override;
    void OnRightMouseUp(zelEvent* event) override;
    // The box or the label.
    bool OnMe(zelEvent* event) override;
    void SetButtonView(int32_t viewNumber) override;
    void CreateLabel(const char* text, int32_t font, int32_t pressedFont, int32_t disabledFont,
                     int32_t hoverFont, int32_t labelX, int32_t labelY) override;
    void SetText(const char* text) override;
    void LayoutLabel() override;
    void UpdateLook() override;

    virtual void Toggle();
    virtual void Check();
    virtual void Uncheck();
    virtual void NotifyChange();

    bool IsChecked() const { return m_bChecked; }
    void SetLooks(int32_t normal, int32_t pressed, int32_t disabled, int32_t hover, int32_t checkedNormal,
                  int32_t checkedPressed, int32_t checkedDisabled, int32_t checkedHover);
    void SetDefaultLooks() { SetLooks(0, 1, 2, 3, 4, 5, 6, 7); }
    // Where the label sits from the box; applied at the next layout.
    void SetLabelOffset(int32_t x, int32_t y) {
        m_iLabelX = x;
        m_iLabelY = y;
    }
    // The box's width, plus the label's.
    int32_t GetTotalWidth() const;

protected:
    void Finish(zelEvent* event, bool right);

    bool m_bChecked = false;
    int32_t m_aiUncheckedCels[4] = {0, 1, 2, 3};
    int32_t m_aiCheckedCels[4] = {4, 5, 6, 7};
    int32_t m_iLabelX = 0;
    int32_t m_iLabelY = 0;
};
