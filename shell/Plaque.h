// The name plaque under a seated character: the room's picture with the
// player's name and a second line that others write (the casino puts the
// bankroll there), and an optional badge beside it. The room places it and
// its texts; a click on it asks the room to act on the seat. The room may
// have one character's plaque blink between its two pictures.
#pragma once
#include "zellib/zelProp.h"

#include <cstdint>
#include <functional>

class Character;
class zelPlane;
class zelText;
class zelView;

class Plaque : public zelProp {
public:
    Plaque(Character* owner, zelPlane* plane);
    // The texts and the badge go with it.
    ~Plaque() override;
    Plaque(const Plaque&) = delete;
    Plaque& operator=(const Plaque&) = delete;

    void OnMouseDown(zelEvent* event) override;
    // The current room's OnSeatClicked with the event and the seat's player.
    void OnMouseUp(zelEvent* event) override;
    // The room's picture, the two texts and the badge in the plaque's plane.
    void Init() override;
    // Plaque p, name p + 2, second line p + 3, badge p + 4.
    void SetPriority(int32_t priority) override;
    void Hide() override;
    // The highlight blinks while the room highlights this plaque's character.
    void Doit() override;

    // Redraws it all; a picture other than 0 takes the room's place (and no badge shows).
    void Refresh(int32_t pictureOverride);

    Character* GetCharacter() const { return m_poCharacter; }
    zelText* GetNameText() const { return m_poNameText; }
    zelText* GetSecondText() const { return m_poInfoText; }
    zelView* GetBadge() const { return m_poBadge; }
    bool IsHighlighted() const { return m_bHighlight; }

private:
    Character* m_poCharacter;
    bool m_bHighlight = false;
    zelText* m_poNameText = nullptr;
    zelText* m_poInfoText = nullptr;
    zelView* m_poBadge = nullptr;
    uint32_t m_uLastToggle = 0;
};

// The millisecond clock of the plaques' blinking; null: the application
// timer's. Tests set their own.
void SetPlaqueClock(std::function<uint32_t()> milliseconds);
uint32_t PlaqueMilliseconds();
