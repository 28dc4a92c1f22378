/*
 * Runs the casino floor: a background picture for each area, with invisible buttons over it that
 * open games, dialogs or other areas, and a map whose regions switch the area. SetArea is the
 * centre: it changes the picture and rebuilds the hotspots, marker and lights from the area's
 * table entry. A click passes through OnButton to OnHotspot, which looks up the action by area and
 * hotspot number. The script plays the opening, then shows the map and keeps redrawing the lights.
 * Script and buttons reach the room through one global pointer, which is null when no room is
 * registered.
 */
#include "casino/CasinoNavigationRoom.h"

#include "casino/BetAreaDisplay.h"
#include "casino/CasinoPlayer.h"
#include "casino/CasinoShell.h"
#include "casino/Money.h"
#include "shell/MessageTable.h"
#include "shell/ShellUtilities.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/Random.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/TSprite.h"
#include "zellib/platform/VApplication.h"
#include "zellib/zelCycle.h"
#include "zellib/zelEvent.h"
#include "zellib/zelMenu.h"
#include "zellib/zelPlane.h"
#include "zellib/zelProp.h"
#include "zellib/zelShell.h"

#include <cstring>

CasinoNavigationRoom* g_poCasinoNavigationRoom = nullptr;

namespace {

// GetFloorArea checks its argument against FLOOR_AREAS but indexes kFloorAreas, so the two sizes
// must agree.
static_assert(kFloorAreaCount == FLOOR_AREAS);

// Indexed by map button id: 0 is the keno region, 1 to 8 are the areas. The same cel numbers serve
// the button, the area marker and the hover highlight; area 1 uses cel 7, area 8 cel 0.
constexpr int32_t kRegionCels[FLOOR_MAP_REGIONS] = {3, 7, 5, 6, 4, 2, 8, 1, 0};

using A = FloorAction;
constexpr A Go(int32_t area) {
    return {A::AREA, area, 0};
}
constexpr A Loan() {
    return {A::LOAN, 0, 0};
}
// The command and parameter become the two arguments of HandleCommand, as if the item had been
// picked from a menu.
constexpr A Do(int32_t command, int32_t parameter) {
    return {A::COMMAND, command, parameter};
}
// $1 slots and $100 machines and tables, the commands the floor uses most.
constexpr A Slot(int32_t machine) {
    return Do(CMD_SLOT_DOLLAR_COIN, machine);
}
constexpr A High(int32_t base) {
    return Do(CMD_TABLE_MINIMUM_100, base);
}

// In this and the following tables the position of a row is the hotspot's cel number in the area's
// hotspot picture. Inserting or moving a row shifts the action of each hotspot after it, so the
// order must follow the picture.
const A kArea1[] = {
    Do(STR_TITLE_HORSE_RACING, -1),
    Slot(3207016),
    Slot(3207022),
    Slot(3207018),
    Slot(3207017),
    Slot(3207020),
    Slot(STR_TITLE_ROADKILL_SLOT),
    Slot(STR_TITLE_SULTAN_SLOT),
    Slot(STR_TITLE_ROADKILL_SLOT),
    Slot(STR_TITLE_SULTAN_SLOT),
    Slot(STR_TITLE_ROADKILL_SLOT),
    Slot(STR_TITLE_SULTAN_SLOT),
    Slot(STR_TITLE_ROADKILL_SLOT),
    Slot(3207018),
    Slot(3207021),
    Slot(3207023),
    Slot(3207025),
    Slot(3207024),
    Slot(3207017),
    Slot(3207016),
    Slot(3207019),
    Slot(3207022),
    Slot(3207020),
    Slot(3207007),
    Slot(3207008),
    Slot(3207009),
    Slot(3207010),
    Slot(3207011),
    Slot(3207008),
    Slot(3207013),
    Slot(3207014),
    Slot(3207015),
    Slot(3207020),
    Slot(3207022),
    Slot(3207023),
    Slot(3207025),
    Slot(3207020),
    Slot(3207022),
    Slot(3207021),
    Slot(3207018),
    Slot(3207019),
    Slot(3207016),
};
const A kArea2[] = {
    Do(CMD_POKER_TOURNAMENT_LOBBY, -1),
    Do(CMD_POKER_FIRST_STAKES, MENU_POKER_FIRST_GAME),
    Do(CMD_POKER_FIRST_STAKES, MENU_POKER_FIRST_GAME + 3),
    Do(CMD_POKER_FIRST_STAKES, MENU_POKER_FIRST_GAME + 5),
    Do(CMD_POKER_FIRST_STAKES, MENU_POKER_FIRST_GAME + 1),
    Go(8),
};
const A kArea3[] = {
    Go(2),
    Loan(),
    Slot(3207028),
    Slot(3207031),
    Slot(3207035),
    Slot(3207031),
    Slot(3207034),
    Slot(STR_TITLE_SULTAN_SLOT),
    Slot(STR_TITLE_SULTAN_SLOT),
    Do(CMD_VIDEO_POKER_FIRST_COIN + 1, MENU_VIDEO_POKER_FIRST_VARIANT + 8),
    Do(CMD_VIDEO_POKER_FIRST_COIN + 2, MENU_VIDEO_POKER_FIRST_VARIANT + 4),
    Do(CMD_VIDEO_POKER_FIRST_COIN + 2, MENU_VIDEO_POKER_FIRST_VARIANT + 5),
    Do(CMD_VIDEO_POKER_FIRST_COIN + 1, MENU_VIDEO_POKER_FIRST_VARIANT + 2),
    Do(CMD_TABLE_MINIMUM_5, STR_TITLE_THREE_CARD_POKER),
    Do(CMD_TABLE_MINIMUM_10, STR_TITLE_THREE_CARD_POKER),
    Do(CMD_TABLE_MINIMUM_25, STR_TITLE_THREE_CARD_POKER),
    Do(CMD_TABLE_MINIMUM_5, STR_TITLE_THREE_CARD_POKER),
    Do(CMD_TABLE_MINIMUM_10, STR_TITLE_THREE_CARD_POKER),
    Do(CMD_TABLE_TOURNAMENT, STR_TITLE_THREE_CARD_POKER),
    Slot(3207027),
    Slot(3207033),
    Slot(3207030),
    Slot(3207027),
    Slot(3207033),
    Slot(3207030),
    Slot(3207032),
    Slot(3207029),
    Slot(3207026),
    Slot(3207032),
    Slot(3207029),
    Do(CMD_SLOT_FIRST_COIN + 11, 3207024),
    Do(CMD_SLOT_FIRST_COIN + 8, 3207023),
    Do(CMD_SLOT_FIRST_COIN + 8, 3207025),
    Do(CMD_SLOT_FIRST_COIN + 8, 3207007),
    Do(CMD_VIDEO_POKER_FIRST_COIN + 3, MENU_VIDEO_POKER_FIRST_VARIANT),
    Do(CMD_VIDEO_POKER_FIRST_COIN + 3, MENU_VIDEO_POKER_FIRST_VARIANT + 2),
    Do(CMD_VIDEO_POKER_FIRST_COIN + 3, MENU_VIDEO_POKER_FIRST_VARIANT + 8),
    Do(CMD_VIDEO_BLACKJACK_FIRST_COIN + 3, MENU_VIDEO_BLACKJACK_STANDARD),
    Do(CMD_SLOT_FIRST_COIN + 11, STR_TITLE_SULTAN_SLOT),
    Go(7),
};
const A kArea4[] = {
    Slot(3207028),
    Slot(3207034),
    Slot(3207031),
    Slot(3207035),
    Slot(3207035),
    Slot(3207031),
    Go(2),
    Do(CMD_VIDEO_POKER_FIRST_COIN, MENU_VIDEO_POKER_FIRST_VARIANT + 6),
    Do(CMD_VIDEO_POKER_FIRST_COIN, MENU_VIDEO_POKER_FIRST_VARIANT + 3),
    Do(CMD_VIDEO_POKER_FIRST_COIN, MENU_VIDEO_POKER_FIRST_VARIANT + 1),
    Do(CMD_VIDEO_POKER_FIRST_COIN, MENU_VIDEO_POKER_FIRST_VARIANT + 4),
    Slot(STR_TITLE_ROADKILL_SLOT),
    Slot(STR_TITLE_ROADKILL_SLOT),
    Do(CMD_TABLE_MINIMUM_5, STR_TITLE_LET_IT_RIDE),
    Do(CMD_TABLE_MINIMUM_10, STR_TITLE_LET_IT_RIDE),
    Do(CMD_TABLE_MINIMUM_25, STR_TITLE_LET_IT_RIDE),
    Do(CMD_TABLE_MINIMUM_5, STR_CS_NAME),
    Do(CMD_TABLE_MINIMUM_10, STR_CS_NAME),
    Do(CMD_TABLE_MINIMUM_25, STR_CS_NAME),
    Do(CMD_TABLE_MINIMUM_5, STR_CS_NAME),
    Do(CMD_TABLE_MINIMUM_10, STR_CS_NAME),
    Do(CMD_TABLE_TOURNAMENT, STR_CS_NAME),
    Do(CMD_TABLE_MINIMUM_5, STR_TITLE_LET_IT_RIDE),
    Do(CMD_TABLE_TOURNAMENT, STR_TITLE_LET_IT_RIDE),
    Do(CMD_TABLE_MINIMUM_100, STR_TITLE_LET_IT_RIDE),
    Go(7),
};
const A kArea5[] = {
    Loan(),
    Slot(3207028),
    Slot(3207031),
    Slot(3207035),
    Slot(3207031),
    Slot(3207034),
    Do(CMD_ENTER_KENO, -1),
    Do(CMD_VIDEO_POKER_FIRST_COIN, MENU_VIDEO_POKER_FIRST_VARIANT),
    Do(CMD_VIDEO_POKER_FIRST_COIN, MENU_VIDEO_POKER_FIRST_VARIANT + 2),
    Do(CMD_VIDEO_POKER_FIRST_COIN, MENU_VIDEO_POKER_FIRST_VARIANT + 7),
    Do(CMD_VIDEO_POKER_FIRST_COIN, MENU_VIDEO_POKER_FIRST_VARIANT + 8),
    Do(CMD_SLOT_FIRST_COIN + 5, 3207016),
    Do(CMD_SLOT_FIRST_COIN + 6, 3207022),
    Do(CMD_SLOT_FIRST_COIN + 4, 3207019),
    Do(CMD_TABLE_MINIMUM_10, STR_TITLE_CRAPS),
    Do(CMD_TABLE_MINIMUM_25, STR_TITLE_CRAPS),
    Do(CMD_TABLE_MINIMUM_100, STR_TITLE_CRAPS),
    Do(CMD_TABLE_MINIMUM_10, STR_TITLE_ROULETTE),
    Do(CMD_TABLE_MINIMUM_25, STR_TITLE_ROULETTE),
    Do(CMD_TABLE_MINIMUM_100, STR_TITLE_ROULETTE),
    Go(7),
};
const A kArea6[] = {
    Go(1),
    Slot(3207008),
    Slot(3207013),
    Slot(3207009),
    Do(CMD_VIDEO_POKER_FIRST_COIN, MENU_VIDEO_POKER_FIRST_VARIANT + 6),
    Do(CMD_VIDEO_POKER_FIRST_COIN, MENU_VIDEO_POKER_FIRST_VARIANT + 1),
    Do(CMD_VIDEO_BLACKJACK_FIRST_COIN, MENU_VIDEO_BLACKJACK_STANDARD),
    Do(CMD_VIDEO_BLACKJACK_FIRST_COIN + 1, MENU_VIDEO_BLACKJACK_BONUS),
    Do(CMD_TABLE_MINIMUM_5, STR_TITLE_PAI_GOW),
    Do(CMD_TABLE_MINIMUM_10, STR_TITLE_PAI_GOW),
    Do(CMD_TABLE_MINIMUM_25, STR_TITLE_PAI_GOW),
    Do(CMD_TABLE_MINIMUM_5, STR_TITLE_BLACKJACK),
    Do(CMD_TABLE_MINIMUM_10, STR_TITLE_BLACKJACK),
    Do(CMD_TABLE_MINIMUM_25, STR_TITLE_BLACKJACK),
    Do(CMD_TABLE_MINIMUM_5, STR_TITLE_BLACKJACK),
    Do(CMD_TABLE_MINIMUM_10, STR_TITLE_BLACKJACK),
    Do(CMD_TABLE_TOURNAMENT, STR_TITLE_BLACKJACK),
    Do(CMD_TABLE_MINIMUM_5, STR_TITLE_PAI_GOW),
    Do(CMD_TABLE_TOURNAMENT, STR_TITLE_PAI_GOW),
    High(STR_TITLE_ROULETTE),
    High(STR_TITLE_CRAPS),
    Go(7),
};
const A kArea7[] = {
    Go(3),
    Do(CMD_SLOT_FIRST_COIN + 11, 3207007),
    Do(CMD_VIDEO_POKER_FIRST_COIN + 3, MENU_VIDEO_POKER_FIRST_VARIANT),
    Do(CMD_VIDEO_POKER_FIRST_COIN + 3, MENU_VIDEO_POKER_FIRST_VARIANT + 2),
    Do(CMD_VIDEO_POKER_FIRST_COIN + 3, MENU_VIDEO_POKER_FIRST_VARIANT + 8),
    Do(CMD_VIDEO_BLACKJACK_FIRST_COIN + 3, MENU_VIDEO_BLACKJACK_STANDARD),
    Do(CMD_SLOT_FIRST_COIN + 11, STR_TITLE_SULTAN_SLOT),
    High(STR_TITLE_ROULETTE),
    High(STR_TITLE_CRAPS),
    High(STR_TITLE_BACCARAT),
    High(STR_CS_NAME),
    High(STR_TITLE_THREE_CARD_POKER),
    High(STR_TITLE_BLACKJACK),
    High(STR_TITLE_LET_IT_RIDE),
    High(STR_TITLE_PAI_GOW),
};
// The area the room starts in. Its seven hotspots lead to areas 2 to 7 and the loan dialog; area 1
// is reached from the first hotspot of area 6 or from the map.
const A kArea8[] = {Go(2), Loan(), Go(4), Go(3), Go(5), Go(6), Go(7)};

struct ActionTable {
    const A* pActions;
    int iCount;
};
// Takes the count from the array's type, so a table can gain or lose rows without a separate
// number to keep in step.
template <size_t N> constexpr ActionTable Table(const A (&actions)[N]) {
    return {actions, int(N)};
}
// Ordered by area number: GetFloorAction reads entry area - 1.
const ActionTable kActions[FLOOR_AREAS] = {Table(kArea1), Table(kArea2), Table(kArea3), Table(kArea4),
                                           Table(kArea5), Table(kArea6), Table(kArea7), Table(kArea8)};

// The lights draw from a source of their own: they are decoration, and must
// not move the cards, dice and faces that the casino's own source deals.
Random& LightRandom() {
    // Created at the first use and kept for the rest of the run. The seed is fixed, so the
    // sequence of light draws is the same in each run.
    static Random random(20261219);
    return random;
}
// Both ends are included. When hi is not above lo the answer is lo and nothing is drawn, which
// RefreshLights uses for areas with few lights.
int LightRange(int lo, int hi) {
    return hi > lo ? lo + int(LightRandom().Get(uint32_t(hi - lo + 1))) : lo;
}

zelPlane* Main() {
    return g_poShell ? g_poShell->GetMainPlane() : nullptr;
}

// Whether the event's point is on any of the buttons first to last.
bool AnyButtonUnder(zelEvent* event, int32_t first, int32_t last) {
    zelPlane* main = Main();
    if (!main) return false;
    // With last below first, as for an area without hotspots, the loop does not run and the answer
    // is false.
    for (int32_t id = first; id <= last; ++id)
        if (zelButton* b = main->FindButton(id); b && !b->IsHidden() && b->OnMe(event)) return true;
    return false;
}

} // namespace

// Areas count from 1 while the table counts from 0. Any other number gives null, which callers
// treat as no area.
const FloorArea* GetFloorArea(int area) {
    return area >= 1 && area <= FLOOR_AREAS ? &kFloorAreas[area - 1] : nullptr;
}

// A picture may have more cels than the area has rows; the extra hotspots get null here and a
// click on them does nothing.
const FloorAction* GetFloorAction(int area, int index) {
    if (area < 1 || area > FLOOR_AREAS) return nullptr;
    const ActionTable& t = kActions[area - 1];
    return index >= 0 && index < t.iCount ? &t.pActions[index] : nullptr;
}

// A region out of range answers 0, which is also the cel of region 8, so the result cannot be used
// to tell whether the region exists.
int32_t GetFloorRegionCel(int region) {
    return region >= 0 && region < FLOOR_MAP_REGIONS ? kRegionCels[region] : 0;
}

// ---------------------------------------------------------------- the room

CasinoNavigationRoom::CasinoNavigationRoom() {
    // Init adds the marker view later, and ShowAreaMarker passes over a view it does not find. The
    // script shows the marker again once the opening has run.
    SetArea(8);
    if (g_poShell) g_poShell->SetWindowTitle(nullptr);
    g_poCasinoNavigationRoom = this;
}

CasinoNavigationRoom::~CasinoNavigationRoom() {
    // A newer room may already have put itself in the pointer before this one is destroyed; its
    // registration must survive.
    if (g_poCasinoNavigationRoom == this) g_poCasinoNavigationRoom = nullptr;
    delete label;
    label = nullptr;
}

void CasinoNavigationRoom::Init() {
    CasinoRoom::Init();
    // The floor's strip is the tables' strip come to rest: the name and bankroll in its window.
    if (MenuFrame* frame = GetMenuFrame()) {
        frame->Show();
        frame->SetCel(frame->GetLastCel());
    }
    if (zelPlane* main = Main()) {
        // Views 0 and 1 are the opening the script plays, 2 marks the current area and 3
        // highlights the region under the mouse. The map buttons use ids 0 to 8 of their own and
        // are found with FindButton, the views with FindView.
        main->AddView(new zelProp, 0, PIC_FLOOR_OPENING_LOWER, 0, 0, 2000, 0, 255, false);
        main->AddView(new zelProp, 1, PIC_FLOOR_OPENING_UPPER, 0, 0, 2001, 0, 255, false);
        for (int32_t k = 0; k < FLOOR_MAP_REGIONS; ++k) {
            zelButton* b = main->AddButton(new CasinoNavMapButton, k, PIC_FLOOR_REGIONS, 0, 0,
                                           k == 7 ? 2008 : 2003, "", -1, -1, -1, -1, 0);
            const int32_t c = kRegionCels[k];
            // The same cel is given for each look, and alpha 0 keeps the button unseen while the
            // pixel test still takes its shape from the picture. The highlight the player sees is
            // view 3. The buttons stay hidden until the script calls ShowMapButtons, so the map
            // does not react during the opening.
            b->SetCels(c, c, c, c);
            b->LockLook();
            b->SetAlpha(0);
            b->SetPixelHitTest(true);
            b->Hide();
        }
        main->AddView(nullptr, 2, PIC_FLOOR_MARKER, 0, 0, 2010, 0, 255, false)->Hide();
        main->AddView(nullptr, 3, PIC_FLOOR_HIGHLIGHT, 0, 0, 2002, 0, 255, false)->Hide();
    }
    if (g_poProductShell && g_poProductShell->NoHumanPlayers())
        OpenLoginDialogChecked(true, false, -1, false);
    // Comes after the views are added, because the script's first state looks up views 0 and 1.
    SetScript(new CasinoNavigationRoomScript);
}

void CasinoNavigationRoom::Doit() {
    CasinoRoom::Doit();
    // A menu or dialog can open without a mouse move reaching the hotspot, so the label is checked
    // here as well as in the mouse handlers.
    if (IsCovered()) HideHotspotLabel();
    RefreshStrip();
}

void CasinoNavigationRoom::DoitWhileDialog() {
    CasinoRoom::DoitWhileDialog();
    HideHotspotLabel();
    RefreshStrip();
}

// True when a dialog is up or when any plane besides the main one is open and not disposed. A
// plane that is being disposed of does not count, so labels can return as soon as it is on its way
// out.
bool CasinoNavigationRoom::IsCovered() const {
    if (!g_poShell) return false;
    if (g_poShell->GetDialog()) return true;
    zelPlane* main = Main();
    zelList& planes = g_poShell->GetPlanes();
    for (int32_t i = 0; i < planes.Size(); ++i) {
        auto* p = static_cast<zelPlane*>(planes.At(i));
        if (p && p != main && p->IsOpen() && !p->IsDisposed()) return true;
    }
    return false;
}

// Runs from both Doit methods, so it compares the texts on the strip with the player's name and
// formatted bankroll and rebuilds the strip only when one differs or the bankroll is hidden.
// Without a logged-in casino player the strip is left as it is.
void CasinoNavigationRoom::RefreshStrip() {
    MenuFrame* frame = GetMenuFrame();
    CasinoPlayer* me =
        dynamic_cast<CasinoPlayer*>(g_poProductShell ? g_poProductShell->GetLoggedInPlayer() : nullptr);
    if (!frame || !me) return;
    char money[MONEY_BUFFER_SIZE] = {};
    FormatMoney(me->GetBankroll(), money, sizeof money, true, true, true);
    zelText* name = GetNameText();
    zelText* bankroll = GetBankrollText();
    if (name && bankroll && !bankroll->IsHidden() && strcmp(name->GetText(), me->GetName()) == 0 &&
        strcmp(bankroll->GetText(), money) == 0)
        return;
    ShowMenuFrameBankroll();
}

void CasinoNavigationRoom::HandleCommand(int32_t command, int32_t menuId) {
    if (command == CMD_HALL_OF_FAME) {
        HideHotspotLabel();
        ShowHallOfFameDialog();
        return;
    }
    CasinoRoom::HandleCommand(command, menuId);
}

// The id alone tells what was clicked: 0 is the keno region, 1 to 8 pick an area on the map, and
// ids from FLOOR_FIRST_HOTSPOT on belong to the picture. The ranges must not overlap, since the
// first match wins.
void CasinoNavigationRoom::OnButton(int32_t id) {
    if (id == 0) {
        if (g_poProductShell) g_poProductShell->EnterGameRoom(ROOM_KENO, -1);
    } else if (id >= 1 && id <= FLOOR_AREAS) {
        SetArea(id);
    } else if (id >= FLOOR_FIRST_HOTSPOT) {
        OnHotspot(id);
    }
}

// Turns the table menus into the floor's by deleting and adding items, then hands each menu on to
// Room::FillMenu, also one without a case here or a null one. The FindItem tests keep an item from
// being added twice when the menu already holds it.
bool CasinoNavigationRoom::FillMenu(zelMenu* menu, int32_t menuId) {
    if (menu) {
        switch (menuId) {
        case MENU_TABLE_FILE:
            for (int32_t id :
                 {int32_t(CMD_PAUSE), int32_t(CMD_SAVE), int32_t(CMD_RESTORE), int32_t(MENU_SEPARATOR)})
                menu->DeleteItem(id, 0);
            // Login and the loan office above the statistics.
            if (!menu->FindItem(CMD_CHANGE_PLAYER)) menu->AddItemById(CMD_CHANGE_PLAYER, -1, -1, false);
            // Placed by reference to the login item, so that item must be in the menu first; the
            // separator below refers to the loan item in the same way.
            if (!menu->FindItem(CMD_LOAN)) menu->AddItemById(CMD_LOAN, -1, CMD_CHANGE_PLAYER, false);
            menu->AddItemById(MENU_SEPARATOR, -1, CMD_LOAN, false);
            break;
        case MENU_TABLE_CASINO:
            menu->DeleteItem(CMD_LEAVE_TABLE, 0);
            menu->DeleteItem(MENU_SEPARATOR, 0);
            // The hall of fame opens on its own at the top card; here a player finds it any time.
            if (!menu->FindItem(CMD_HALL_OF_FAME))
                menu->AddItemById(CMD_HALL_OF_FAME, -1, CMD_WEB_LINK, false);
            // The shell's record has no face maker; the floor's menu holds it.
            if (!menu->FindItem(CMD_FACE_MAKER)) {
                menu->AddItemById(CMD_FACE_MAKER, -1, -2, false);
                menu->AddItemById(MENU_SEPARATOR, -1, -2, false);
            }
            break;
        case MENU_TABLE_OPTIONS:
            for (int32_t id : {int32_t(CMD_SETTINGS_PLAYERS), int32_t(CMD_SETTINGS_GAME)})
                menu->DeleteItem(id, 0);
            // Deletes until no separator is found, so that none is left standing between items
            // that are gone.
            while (menu->FindItem(MENU_SEPARATOR))
                menu->DeleteItem(MENU_SEPARATOR, 0);
            break;
        case MENU_TABLE_HELP:
            menu->DeleteItem(CMD_GETTING_STARTED, 0);
            menu->DeleteItem(CMD_GAME_HELP, 0);
            menu->DeleteItem(MENU_SEPARATOR, 0);
            // The floor's Help reaches the setup wizard, the about box and the credits,
            // which no table menu holds.
            for (int32_t id : {int32_t(CMD_SETUP_WIZARD), int32_t(MENU_SEPARATOR), int32_t(CMD_ABOUT),
                               int32_t(CMD_CREDITS)})
                if (id == MENU_SEPARATOR || !menu->FindItem(id)) menu->AddItemById(id, -1, -2, false);
            break;
        default:
            break;
        }
    }
    return Room::FillMenu(menu, menuId);
}

// An unknown area or the current one changes nothing, so clicking the region the player is already
// in does not rebuild the floor or redraw its lights. The member must be set before the calls
// below it, because hotspots, marker and lights each read it.
void CasinoNavigationRoom::SetArea(int newArea) {
    const FloorArea* a = GetFloorArea(newArea);
    if (!a || newArea == area) return;
    SetPicture(a->iBackground);
    area = newArea;
    BuildHotspots();
    ShowAreaMarker();
    RefreshLights();
    HideHotspotLabel();
}

void CasinoNavigationRoom::BuildHotspots() {
    zelPlane* main = Main();
    if (!main) return;
    // Removes the old area's buttons by the old count, which must therefore still be in place; it
    // is set to 0 only afterwards.
    for (int32_t i = 0; i < hotspotCount; ++i)
        main->DeleteButton(nullptr, FLOOR_FIRST_HOTSPOT + i);
    hotspotCount = 0;
    const FloorArea* a = GetFloorArea(area);
    if (!a) return;
    // As many hotspots as the picture has cels; a missing picture has none to click.
    if (ResourceManager* rm = g_poApplication ? g_poApplication->m_poResourceManager : nullptr) {
        Resource* r = rm->Get(kResTEX, a->iHotspots);
        if (auto* sprite = dynamic_cast<TSprite*>(r); sprite && sprite->GetNumLoops() > 0)
            hotspotCount = sprite->GetNumCels(0);
        // Released whether or not the resource proved to be a sprite; the count is all that is
        // kept from it.
        if (r) rm->Release(r);
    }
    for (int32_t i = 0; i < hotspotCount; ++i) {
        // Button number i shows cel i of the hotspot picture and carries id FLOOR_FIRST_HOTSPOT +
        // i. OnHotspot subtracts the base again to find row i of the action table.
        zelButton* b = main->AddButton(new CasinoNavButton, FLOOR_FIRST_HOTSPOT + i, a->iHotspots, 0, 0, 1,
                                       "", -1, -1, -1, -1, 0);
        b->SetCels(i, i, i, i);
        b->LockLook();
        b->SetAlpha(0);
        b->SetPixelHitTest(true);
    }
}

void CasinoNavigationRoom::ShowMapButtons() {
    if (zelPlane* main = Main())
        for (int32_t k = 0; k < FLOOR_MAP_REGIONS; ++k)
            if (zelButton* b = main->FindButton(k)) b->Show();
}

void CasinoNavigationRoom::ShowAreaMarker() {
    zelPlane* main = Main();
    zelView* marker = main ? main->FindView(2) : nullptr;
    if (!marker || area < 1 || area > FLOOR_AREAS) return;
    // The area number is used as the region number, so area 3 shows cel 6. Region 0, keno, is a
    // room of its own and is never marked.
    marker->SetCel(kRegionCels[area]);
    marker->Show();
}

void CasinoNavigationRoom::ShowMapHover(int32_t region) {
    zelPlane* main = Main();
    zelView* hover = main ? main->FindView(3) : nullptr;
    if (!hover) return;
    hover->SetCel(GetFloorRegionCel(region));
    hover->Show();
}

void CasinoNavigationRoom::HideMapHover() {
    zelPlane* main = Main();
    if (zelView* hover = main ? main->FindView(3) : nullptr) hover->Hide();
}

// Throws away the old light views, adds the current area's lights hidden, and starts a random few
// of them. The script calls it again and again, so the pattern changes while the player stays in
// one area.
void CasinoNavigationRoom::RefreshLights() {
    zelPlane* main = Main();
    const FloorArea* a = GetFloorArea(area);
    if (!main || !a) return;
    // Goes through the full id range and not just this area's count, as the area left behind may
    // have had more lights.
    for (int32_t id = FLOOR_FIRST_LIGHT_VIEW; id < FLOOR_FIRST_LIGHT_VIEW + FLOOR_MAX_LIGHTS; ++id)
        if (zelView* v = main->FindView(id)) {
            if (auto* prop = dynamic_cast<zelProp*>(v)) prop->SetCycle(nullptr);
            v->Hide();
            main->DeleteView(v, -1);
        }
    // Holds the count to the size of the two arrays below and to the ids that the clearing loop
    // covers.
    const int n = a->iLights < FLOOR_MAX_LIGHTS ? a->iLights : FLOOR_MAX_LIGHTS;
    zelProp* lights[FLOOR_MAX_LIGHTS] = {};
    for (int j = 0; j < n; ++j) {
        lights[j] = static_cast<zelProp*>(main->AddView(new zelProp, FLOOR_FIRST_LIGHT_VIEW + j,
                                                        a->iFirstLight + j, 0, 0, 1, 0, 255, false));
        lights[j]->Hide();
    }
    // Without lights there is nothing to choose from, and a draw from a range of 0 must not be
    // made.
    if (n == 0) return;
    bool lit[FLOOR_MAX_LIGHTS] = {};
    // With 12 lights, 1 to 4 draws are made; with 2 lights n / 3 is 0 and LightRange answers 1.
    // Draws may repeat, so hits on 3, 3 and 7 light two lights.
    const int draws = LightRange(1, n / 3);
    for (int d = 0; d < draws; ++d)
        lit[LightRandom().Get(uint32_t(n))] = true;
    for (int j = 0; j < n; ++j) {
        if (!lit[j]) continue;
        lights[j]->SetCel(0);
        lights[j]->Show();
        // Each light gets its own speed from 4 to 8, so that they do not all run in step.
        lights[j]->SetCycleSpeed(LightRange(4, 8));
        lights[j]->SetCycle(new zelCycleForwardToEnd);
    }
}

// The buffer must hold FLOOR_LABEL_SIZE characters. The full button id is added to iLabelBase, not
// the hotspot's number from 0, so the bases in the area table have to allow for
// FLOOR_FIRST_HOTSPOT.
void CasinoNavigationRoom::GetHotspotLabel(char* buffer, int32_t id) {
    if (!buffer) return;
    const FloorArea* a = GetFloorArea(area);
    CopyTextBounded(buffer, FLOOR_LABEL_SIZE, a ? GetString(a->iLabelBase + id) : "");
}

void CasinoNavigationRoom::ShowHotspotLabel(int32_t id) {
    if (IsCovered()) {
        HideHotspotLabel();
        return;
    }
    char text[FLOOR_LABEL_SIZE] = {};
    GetHotspotLabel(text, id);
    // Mouse moves over one hotspot arrive repeatedly. While the text is unchanged the label stays
    // where it first appeared and does not follow the pointer.
    if (label && !label->IsHidden() && strcmp(label->GetText(), text) == 0) return;
    zelPlane* main = Main();
    if (!main) return;
    if (!label) {
        label = new BetTag;
        label->SetPlane(main);
    }
    label->Setup(text, 4, 65, 15, 0, 0, 5000, 48, -1);
    // The order matters: the text must be set before its width is measured, and the width before
    // the wrapped height, from which the box height and the position follow.
    const int32_t width = label->GetTextWidth() + 10;
    label->SetWidth(width);
    label->SetHeight(label->GetWrappedHeight());
    label->SetColor(230, 230, 255);
    const int32_t height = label->GetBoxHeight();
    // Puts the label 18 pixels above the pointer and keeps it within 640 by 480. A box 20 high
    // with the mouse at y 30 would start at -8 and is moved to 0; one 80 wide at x 600 is moved to
    // 560.
    int32_t y = main->GetMouseY() - height - 18;
    if (y < 0) y = 0;
    if (y + height > 480) y = 480 - height;
    int32_t x = main->GetMouseX();
    if (x < 0) x = 0;
    if (x + width > 640) x = 640 - width;
    label->MoveTo(x, y);
    label->Show();
}

// Deletes the label as well as hiding it, so the next ShowHotspotLabel builds a new one. Calling
// it without a label does nothing.
void CasinoNavigationRoom::HideHotspotLabel() {
    if (!label) return;
    label->Hide();
    delete label;
    label = nullptr;
}

void CasinoNavigationRoom::OnHotspot(int32_t id) {
    // The pointer leads into the constant tables, so it stays valid when SetArea below replaces
    // the hotspot buttons.
    const FloorAction* action = GetFloorAction(area, id - FLOOR_FIRST_HOTSPOT);
    if (!action) return;
    // What the click opens comes over the floor: the label goes first.
    HideHotspotLabel();
    switch (action->eKind) {
    case FloorAction::AREA:
        SetArea(action->iCommand);
        break;
    case FloorAction::LOAN:
        ShowLoanDialog();
        break;
    case FloorAction::COMMAND:
        HandleCommand(action->iCommand, action->iParameter);
        break;
    }
}

// ---------------------------------------------------------------- the script

void CasinoNavigationRoomScript::ChangeState() {
    CasinoNavigationRoom* room = g_poCasinoNavigationRoom;
    zelPlane* main = Main();
    switch (m_iState) {
    case 0: {
        SetNextState(1);
        auto* lower = main ? dynamic_cast<zelProp*>(main->FindView(0)) : nullptr;
        auto* upper = main ? dynamic_cast<zelProp*>(main->FindView(1)) : nullptr;
        if (lower) lower->SetCycle(new zelCycleForwardToEnd);
        // The upper picture alone reports its end to the script and so leads to state 1. When it
        // is missing, the Wait takes its place; otherwise the script would stay here and the map
        // would never appear.
        if (upper)
            upper->SetCycle(new zelCycleForwardToEnd(this));
        else
            Wait(1, 0);
        break;
    }
    case 1:
        if (room) {
            room->ShowMapButtons();
            room->ShowAreaMarker();
        }
        Wait(2, 0);
        break;
    case 2:
        if (room) room->RefreshLights();
        Wait(2, FLOOR_LIGHT_TICKS);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- the buttons

void CasinoNavMapButton::OnMouseMove(zelEvent* event) {
    zelButton::OnMouseMove(event);
    if (!event || !g_poCasinoNavigationRoom) return;
    if (OnMe(event)) {
        g_poCasinoNavigationRoom->ShowMapHover(GetId());
        // Tells the hotspot buttons that the map has taken this move, so no label appears for a
        // hotspot lying beneath the map.
        event->m_bClaimed = true;
    } else if (!AnyButtonUnder(event, 0, FLOOR_MAP_REGIONS - 1)) {
        // Each map button gets the move, also those the mouse is not on. They may clear the
        // highlight only when no other region is under the mouse, or they would wipe out what that
        // region has just shown.
        g_poCasinoNavigationRoom->HideMapHover();
    }
}

void CasinoNavButton::OnMouseMove(zelEvent* event) {
    // A claimed move is dropped before the base class sees it, so a hotspot beneath the map or
    // beneath another hotspot does not react to it.
    if (!event || event->m_bClaimed) return;
    zelButton::OnMouseMove(event);
    CasinoNavigationRoom* room = g_poCasinoNavigationRoom;
    if (!room) return;
    if (OnMe(event)) {
        room->ShowHotspotLabel(GetId());
        event->m_bClaimed = true;
    } else if (!AnyButtonUnder(event, FLOOR_FIRST_HOTSPOT,
                               FLOOR_FIRST_HOTSPOT + room->GetHotspotCount() - 1)) {
        // As on the map, a button the mouse is not on removes the label only when none of the
        // area's hotspots is under the mouse.
        room->HideHotspotLabel();
    }
}

// ---------------------------------------------------------------- the registry

Room* CasinoNavigationRoomInterface::CreateRoom() {
    return new CasinoNavigationRoom;
}

// Takes the leave command from the two casino menus and goes to the shell's first room. It answers
// true even without a shell, so the command counts as handled; anything else is left to others.
bool CasinoNavigationRoomInterface::HandleMenuCommand(int32_t command, int32_t menuId) {
    if (command == CMD_LEAVE_TABLE && (menuId == MENU_CASINO || menuId == MENU_TABLE_CASINO)) {
        if (Shell* shell = g_poProductShell) shell->EnterGameRoom(shell->GetFirstRoom(), -1);
        return true;
    }
    return false;
}
