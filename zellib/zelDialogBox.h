// The base of every dialog: a 640 x 480 plane laid over a parent plane
// (the shell's main plane by default), usually modal, with an optional title,
// centring, etched separator lines and a switch that makes it claim every
// event it sees. Dialogs report through their overrides of the plane's
// notifications (OnButton and the others).
#pragma once
#include "zellib/zelPlane.h"

#include <cstdint>

class zelText;

class zelDialogBox : public zelPlane {
public:
    zelDialogBox(bool modal, zelPlane* parent);
    ~zelDialogBox() override;

    // The plane's handling; then, with claim every event on, the event is claimed.
    void HandleEvent(zelEvent* event) override;

    void MoveTo(int32_t x, int32_t y, int32_t /*ignored*/ = 0) { zelPlane::MoveTo(x, y); }
    // Centres on the main plane plus an offset; the title then spans the dialog.
    void Center(int16_t dx, int16_t dy);
    // Made once and reused: left, vertically centred, at (7 + dx, 3 + dy).
    void SetTitle(const char* text, int32_t font, int32_t dx, int32_t dy);
    zelText* GetTitle() const { return m_pTitle; }
    // A title in the band at the top of the dialog's picture, placed and
    // aligned as SetTitle's (left, vertically centred, 7 pixels in), so that
    // every dialog's title reads alike; one of the plane's texts.
    zelText* AddBandTitle(int32_t id, const char* text, int32_t font, int32_t width, int32_t priority);
    // The last band title added, while the plane still has it.
    zelText* GetBandTitle() const;
    // A dark line with a light copy one pixel right and below.
    void AddEtchedHLine(int32_t x, int32_t y, int32_t length);
    // A dark line with a light copy one pixel right.
    void AddEtchedVLine(int32_t x, int32_t y, int32_t length);

    bool m_bClaimEveryEvent = false;

protected:
    // Centres a title too wide to sit at its place.
    void FitTitle();

    zelText* m_pTitle = nullptr;
    zelText* m_pBandTitle = nullptr; // the plane's
};
