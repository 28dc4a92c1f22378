// A numeric control: an integer range mapped onto the travel of a thumb that
// is dragged along a ruler picture. Changes of the value and every movement of
// the thumb are reported to the plane (OnSliderChange, OnSliderMove).
#pragma once
#include "zellib/zelFeature.h"
#include "zellib/zelProp.h"

#include <cstdint>

class zelSlider;

// What zelSlider::Create and zelPlane::AddSlider need, by name. Offsets are
// relative to (iX, iY); the thumb's cross offset is along the other axis.
struct zelSliderSetup {
    int32_t iRulerView = 0;
    int32_t iX = 0;
    int32_t iY = 0;
    int32_t iPriority = 0;
    int32_t iThumbView = 0;
    int32_t iThumbCrossOffset = 0;
    int32_t iTravelStart = 0;
    int32_t iTravelEnd = 0;
    int32_t iOrientation = 1; // 1 horizontal, anything else vertical
    int32_t iMinimum = 0;
    int32_t iMaximum = 0;
};

class zelSliderThumb : public zelProp {
public:
    explicit zelSliderThumb(zelSlider* slider) : m_pSlider(slider) {}

    bool WantsEvent(zelEvent* event) override;
    void OnMouseDown(zelEvent* event) override;
    void OnMouseUp(zelEvent* event) override;
    void OnMouseMove(zelEvent* event) override;
    // The coordinate along the slider's axis is kept inside the travel.
    void MoveTo(int32_t x, int32_t y) override;
    // Starts a drag at the event's point (also from a click on the ruler).
    void BeginDrag(zelEvent* event);

private:
    zelSlider* m_pSlider;
};

class zelSliderRuler : public zelView {
public:
    explicit zelSliderRuler(zelSlider* slider) : m_pSlider(slider) {}

    bool WantsEvent(zelEvent* event) override;
    void OnMouseDown(zelEvent* event) override;

private:
    zelSlider* m_pSlider;
};

class zelSlider : public zelFeature {
public:
    zelSlider();
    ~zelSlider() override;

    // The ruler moves to (x, y), the thumb by the same offset; the travel stays.
    void MoveTo(int32_t x, int32_t y) override;
    void SetPriority(int32_t priority) override;
    void Hide() override;
    void Show() override;
    bool Contains(int32_t x, int32_t y) override;
    virtual void Enable() { m_bEnabled = true; }
    virtual void Disable() { m_bEnabled = false; }
    // Called after every change made by SetValue.
    virtual void OnValueChanged() {}

    void Create(const zelSliderSetup& setup, int32_t id);
    // Clamps to the range; the plane hears OnSliderChange whenever v differs
    // from the value, even when clamping leaves the value where it was.
    void SetValue(int32_t value, bool moveThumb);
    int32_t GetValue() const { return m_iValue; }
    int32_t GetMinimum() const { return m_iMinimum; }
    int32_t GetMaximum() const { return m_iMaximum; }
    bool IsEnabled() const { return m_bEnabled; }
    bool IsHorizontal() const { return m_iOrientation == 1; }

    // The thumb's place for the value, and the value for the thumb's place.
    void PositionThumb();
    void UpdateValueFromThumb();
    // The thumb was dragged or the ruler clicked: the value follows the thumb
    // and the plane hears OnSliderMove.
    void ThumbMoved();

    int32_t GetTravelStart() const { return IsHorizontal() ? m_iTravelXStart : m_iTravelYStart; }
    int32_t GetTravelEnd() const { return IsHorizontal() ? m_iTravelXEnd : m_iTravelYEnd; }
    // The thumb's anchor along the axis.
    int32_t GetThumbPosition() const;
    zelSliderThumb* GetThumb() const { return m_pThumb; }
    zelSliderRuler* GetRuler() const { return m_pRuler; }

private:
    double PixelsPerUnit() const;

    zelSliderThumb* m_pThumb;
    zelSliderRuler* m_pRuler;
    int32_t m_iMinimum = -1;
    int32_t m_iMaximum = -1;
    int32_t m_iValue = -1;
    int32_t m_iTravelXStart = 0;
    int32_t m_iTravelXEnd = 0;
    int32_t m_iTravelYStart = 0;
    int32_t m_iTravelYEnd = 0;
    bool m_bEnabled = true;
    int32_t m_iOrientation = 1;
};
