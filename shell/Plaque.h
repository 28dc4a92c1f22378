// The name plaque under a seated character: a picture with the player's name
// and a second line. The room places it and its texts; a click on it asks the
// room to act on the seat. The characters' own plaque, with its blinking and
// its badge, builds on this.
#pragma once
#include "zellib/zelView.h"

class Player;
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
    // The seat's player the click is about.
    void SetPlayer(Player* player) { m_poPlayer = player; }
    Player* GetPlayer() const { return m_poPlayer; }

    void OnMouseDown(zelEvent* event) override;
    // The current room's OnSeatClicked with the event and the seat's player.
    void OnMouseUp(zelEvent* event) override;

protected:
    // Not owned here.
    zelFeature* m_poNameText = nullptr;
    zelFeature* m_poSecondText = nullptr;
    Player* m_poPlayer = nullptr;
};
