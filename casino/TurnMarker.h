// The glowing arrow by the name plate of the seat whose turn it is. It is no
// button: pointing at it tells whose turn it marks.
#pragma once
#include "zellib/zelProp.h"

#include <string>

class BetTag;
class zelEvent;

class TurnMarker : public zelProp {
public:
    TurnMarker() = default;
    ~TurnMarker() override;

    // Another seat's turn takes the tag of the last one away.
    void SetSeat(int seat);
    int GetSeat() const { return m_iSeat; }
    // Under the pointer the tag says whose turn it is; elsewhere it goes.
    void OnMouseMove(zelEvent* event) override;
    void Hide() override;
    // "Your turn ..." for a human's seat, the name's turn for another.
    std::string DescribeTurn() const;
    BetTag* GetTag() const { return m_poTag; }

private:
    int m_iSeat = -1;
    BetTag* m_poTag = nullptr;
};
