// The figure that shows a seat's player at the table. For now it keeps what
// the shell tells it (player, plane, position, talking) and shows the seat's
// name plaque where the room asks for one; the animated figure with its
// parts, face and lip-synced speech replaces it.
#pragma once
#include "zellib/zelObject.h"

#include <cstdint>

class Plaque;
class Player;
class zelEvent;
class zelPlane;
class zelText;

class Character : public zelObject {
public:
    Character() = default;
    // The plaque and its texts go with it.
    ~Character() override;
    Character(const Character&) = delete;
    Character& operator=(const Character&) = delete;

    // Makes the plaque when the current room has a plaque picture.
    void Setup(Player* player, zelPlane* plane, bool flag);
    // The room places the plaque and its texts from here.
    void SetPosition(int x, int y);
    // The plaque takes the room's picture and the player's name.
    void UpdatePictures(bool force, int second);
    void Hide(bool stopSpeech);
    void StopTalking(bool cue);
    bool IsTalking() const { return m_bTalking; }
    bool ContainsPoint(const zelEvent* event) const;
    int GetX() const { return m_iX; }
    int GetY() const { return m_iY; }
    int GetHeight() const { return 84; }
    bool IsLeftOfCentre() const;

    Player* GetPlayer() const { return m_pPlayer; }
    zelPlane* GetPlane() const { return m_pPlane; }
    bool IsHidden() const { return m_bHidden; }
    int GetPictureUpdates() const { return m_iPictureUpdates; }
    // Speech is not there yet; tests and the speech code set this.
    void SetTalking(bool talking) { m_bTalking = talking; }

    // The seat's plaque, or null in a room without plaques.
    Plaque* GetPlaque() const { return m_pPlaque; }
    // The second line of the plaque (the casino writes the bankroll there).
    void SetPlaqueInfo(const char* text);

private:
    void PlacePlaque();

    Player* m_pPlayer = nullptr;
    zelPlane* m_pPlane = nullptr;
    int32_t m_iX = 0;
    int32_t m_iY = 0;
    bool m_bTalking = false;
    bool m_bHidden = false;
    int m_iPictureUpdates = 0;
    Plaque* m_pPlaque = nullptr;
    zelText* m_pNameText = nullptr;
    zelText* m_pInfoText = nullptr;
};
