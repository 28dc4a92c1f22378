// A view that animates: each update step it runs its script, then its cel
// cycler. The plane runs the update of every prop in its props list.
#pragma once
#include "zellib/zelView.h"

class zelCycle;
class zelScript;

class zelProp : public zelView {
public:
    zelProp();
    // Leaves the plane's props; deletes the script and the cycler.
    ~zelProp() override;

    // Joins the plane's cast and its props.
    void Init() override;
    void SetPlane(zelPlane* plane) override;
    // Clamps like the view's, and calls OnCelChanged when the requested cel
    // differs from the one before (even when clamping left it unchanged).
    void SetCel(int32_t cel) override;
    // Nothing while suspended; else the script's Doit, then the cycler's.
    virtual void Doit();
    virtual void OnCelChanged() {}

    // Deletes the old cycler (without cueing its caller) and starts the new one.
    void SetCycle(zelCycle* cycler);
    zelCycle* GetCycle() const { return m_pCycler; }
    // Deletes the old script, stores and starts the new one (this prop its client).
    void SetScript(zelScript* script);
    zelScript* GetScript() const { return m_pScript; }
    void SetCycleSpeed(int32_t ticks) { m_iCycleSpeed = ticks; }
    int32_t GetCycleSpeed() const { return m_iCycleSpeed; }

protected:
    int32_t m_iCycleSpeed = 4; // game ticks between two cel steps
    zelScript* m_pScript = nullptr;
    zelCycle* m_pCycler = nullptr;
};
