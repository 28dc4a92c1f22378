// The figure that shows a seat's player at the table. For now it only keeps
// what the shell tells it (player, plane, position, talking); the animated
// figure with its parts, face, plaque and lip-synced speech replaces it.
#pragma once
#include "zellib/zelObject.h"

#include <cstdint>

class Player;
class zelEvent;
class zelPlane;

class Character : public zelObject {
public:
    Character() = default;
    ~Character() override = default;

    void Setup(Player* player, zelPlane* plane, bool flag);
    void SetPosition(int x, int y);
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

private:
    Player* m_pPlayer = nullptr;
    zelPlane* m_pPlane = nullptr;
    int32_t m_iX = 0;
    int32_t m_iY = 0;
    bool m_bTalking = false;
    bool m_bHidden = false;
    int m_iPictureUpdates = 0;
};
