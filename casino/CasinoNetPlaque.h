// The plaque that shows a seat's result of the round at the roulette and craps
// tables: it turns over above the seat's name plaque with two lines (what
// happened and the amount) and turns away when the next round starts. Its
// two cyclers cue the game's script when the turn is done.
#pragma once
#include "zellib/zelCycle.h"
#include "zellib/zelProp.h"

#include <cstdint>

class zelText;

class CasinoNetPlaque : public zelProp {
public:
    CasinoNetPlaque() = default;
    ~CasinoNetPlaque() override;
    // The prop's set-up, then both lines once.
    void Init() override;
    // The lines, then the plaque.
    void Hide() override;
    // Each line cut to fit and placed on the plaque; shown with a visible plaque.
    void SetLines(const char* first, const char* second);
    zelText* GetFirstLine() const { return firstLine; }
    zelText* GetSecondLine() const { return secondLine; }

private:
    void PlaceLines();

    zelText* firstLine = nullptr;
    zelText* secondLine = nullptr;
};

class CasinoShowNetPlaqueCycle : public zelCycleForwardToEnd {
public:
    using zelCycleForwardToEnd::zelCycleForwardToEnd;
    void Init(zelProp* client, bool hideWhenDone) override;
    void CycleDone() override;
};

class CasinoHideNetPlaqueCycle : public zelCycleForwardToEnd {
public:
    using zelCycleForwardToEnd::zelCycleForwardToEnd;
    void Init(zelProp* client, bool hideWhenDone) override;
    void CycleDone() override;
};
