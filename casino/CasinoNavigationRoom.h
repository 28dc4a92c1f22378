// The casino floor, room 0 and the casino's first room: eight areas drawn from
// above, invisible hotspots over their tables, machines and passages with a
// label beside the pointer, an overview map of nine regions, the doors opening
// and lights that come and go. A hotspot moves to another area, opens the loan
// office or sends the command a game's own menu would, so the game that
// accepts it sets its stakes and enters its room.
#pragma once
#include "casino/CasinoPictureTables.h"
#include "casino/CasinoRoom.h"
#include "casino/GameRegistration.h"
#include "zellib/zelButton.h"
#include "zellib/zelScript.h"

#include <cstdint>

class BetTag;

// Pictures and numbers of the floor.
enum : int32_t {
    PIC_FLOOR_OPENING_LOWER = 3200116,
    PIC_FLOOR_OPENING_UPPER = 3200117,
    PIC_FLOOR_MARKER = 3200118,
    PIC_FLOOR_HIGHLIGHT = 3200119,
    PIC_FLOOR_REGIONS = 3200120,
    FLOOR_AREAS = 8,
    FLOOR_MAP_REGIONS = 9,
    FLOOR_FIRST_HOTSPOT = 100,
    FLOOR_FIRST_LIGHT_VIEW = 10,
    FLOOR_MAX_LIGHTS = 25,
    FLOOR_LIGHT_TICKS = 70,
    FLOOR_LABEL_SIZE = 128,
};

// Areas 1 to 8 (kFloorAreas); null outside.
const FloorArea* GetFloorArea(int area);

// What a hotspot does.
struct FloorAction {
    enum Kind { AREA, LOAN, COMMAND } eKind;
    int32_t iCommand; // the area for AREA
    int32_t iParameter;
};
// Action index of an area (1 to 8); null beyond its table.
const FloorAction* GetFloorAction(int area, int index);
// The cel of overview region k (0 to 8) in the regions, marker and highlight pictures.
int32_t GetFloorRegionCel(int region);

class CasinoNavigationRoom : public CasinoRoom {
public:
    // Area 8 is built at once; the window shows the plain product title.
    CasinoNavigationRoom();
    ~CasinoNavigationRoom() override;

    void Init() override;
    void Doit() override;
    void DoitWhileDialog() override;
    void OnButton(int32_t id) override;
    bool FillMenu(zelMenu* menu, int32_t menuId) override;
    void HandleCommand(int32_t command, int32_t menuId) override;
    bool CanLeaveWithoutAsking() override { return true; }

    void SetArea(int area);
    int GetArea() const { return area; }
    int32_t GetHotspotCount() const { return hotspotCount; }
    void BuildHotspots();
    void ShowMapButtons();
    void ShowAreaMarker();
    void ShowMapHover(int32_t region);
    void HideMapHover();
    void RefreshLights();
    void GetHotspotLabel(char* buffer, int32_t id);
    void ShowHotspotLabel(int32_t id);
    void HideHotspotLabel();
    BetTag* GetLabel() const { return label; }
    // Whether a dialog or a menu lies over the floor; no label shows then.
    bool IsCovered() const;
    // The logged-in player's name and bankroll on the strip, when they changed.
    void RefreshStrip();
    void OnHotspot(int32_t id);

private:
    int32_t area = -1;
    int32_t hotspotCount = 0;
    BetTag* label = nullptr;
};

// The floor while it exists, else null.
extern CasinoNavigationRoom* g_poCasinoNavigationRoom;

class CasinoNavigationRoomScript : public zelScript {
public:
    void ChangeState() override;
};

// A region of the overview map.
class CasinoNavMapButton : public zelButton {
public:
    void OnMouseMove(zelEvent* event) override;
};

// A hotspot of the area shown.
class CasinoNavButton : public zelButton {
public:
    void OnMouseMove(zelEvent* event) override;
};

// The floor's entry in the room table: it makes the floor, and command 100015
// of the casino menus leads back to it from any room.
class CasinoNavigationRoomInterface : public CasinoGameEntry {
public:
    CasinoNavigationRoomInterface() : CasinoGameEntry(*FindGameEntryInfo(ROOM_FLOOR_MAP)) {}
    bool IsOpen() override { return true; }
    Room* CreateRoom() override;
    bool HandleMenuCommand(int32_t command, int32_t menuId) override;
};
