// The name plaque under a seated character: a picture with the player's name
// and a second line. The room places it and its texts; the characters' own
// plaque, with its blinking and its badge, builds on this.
#pragma once
#include "zellib/zelView.h"

class zelFeature;

class Plaque : public zelView {
public:
    Plaque() = default;
    ~Plaque() override = default;

    zelFeature* GetNameText() const { return m_poNameText; }
    zelFeature* GetSecondText() const { return m_poSecondText; }
    void SetTexts(zelFeature* name, zelFeature* second) {
        m_poNameText = name;
        m_poSecondText = second;
    }

protected:
    // Not owned here.
    zelFeature* m_poNameText = nullptr;
    zelFeature* m_poSecondText = nullptr;
};
