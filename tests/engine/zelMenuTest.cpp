#include "tests/engine/ControlTestSupport.h"
#include "tests/support/TestSupport.h"

#include "zellib/zelButton.h"
#include "zellib/zelMenu.h"
#include "zellib/zelText.h"
#include "zellib/zelView.h"

#include <cstring>

using namespace zeltest;

namespace {

// The item pictures 120, 150, 200 and 260 wide, from this number up.
constexpr int32_t kItems120 = 7101;
constexpr int32_t kArrow = 7110, kCheck = 7111;
constexpr int32_t kBarFile = 7120, kBarGame = 7121, kBarHelp = 7122;

// 500: a plain menu; 501: a sub-menu, a hotkey and separators; 502: the
// sub-menu; 504: a menu the bar does not start with.
const MenuDefinition* Definitions() {
    static MenuDefinition defs[4];
    static bool made = false;
    if (!made) {
        made = true;
        const std::vector<std::vector<int32_t>> lists = {{500, 100005, 100004, -2, 100002},
                                                         {501, 200, 201, -2, 202, -2, 203},
                                                         {502, 300, 301},
                                                         {504, 400}};
        for (size_t m = 0; m < lists.size(); ++m) {
            defs[m].iMenuId = lists[m][0];
            for (size_t i = 1; i < lists[m].size(); ++i)
                defs[m].aiItems[i - 1] = lists[m][i];
        }
    }
    return defs;
}

const MenuItemDefinition kItemTable[] = {
    {-2, 0, -1, 0},     {100005, 100005, -1, 0}, {100004, 100004, -1, 0}, {100002, 100002, -1, 'Q'},
    {200, 200, 502, 0}, {201, 201, -1, 1},       {202, 202, -1, 0},       {203, 203, -1, 's'},
    {300, 300, -1, 0},  {301, 301, -1, 0},       {400, 400, -1, 0},       {600, 600, -1, 0},
    {601, 601, -1, 0},  {602, 602, 502, 0},      {-1, 0, -1, 0}};

const MenuBarEntry kBar[] = {{500, kBarFile, 40}, {501, kBarGame, 50}, {-1, 0, 0}};

class MenuRoom : public zelRoom {
public:
    bool HasMenuBar() override { return hasMenuBar; }
    bool GetMenuBar(int32_t* x, int32_t* y, const MenuBarEntry** table) override {
        *x = 0;
        *y = 450;
        *table = kBar;
        return true;
    }
    bool GetMenuBarButtonDesc(int32_t menuId, MenuBarButtonDesc* desc) override {
        if (menuId != 504) return false;
        desc->iMenuId = 504;
        desc->iPicture = kBarHelp;
        return true;
    }
    bool GetMenuDefinition(int32_t menuId, MenuDefinition* out) override {
        for (int i = 0; i < 4; ++i)
            if (Definitions()[i].iMenuId == menuId) {
                *out = Definitions()[i];
                return true;
            }
        return false;
    }
    bool GetMenuItemDefinition(int32_t itemId, MenuItemDefinition* out) override {
        for (const MenuItemDefinition* d = kItemTable; d->iId != -1; ++d)
            if (d->iId == itemId) {
                *out = *d;
                return true;
            }
        return false;
    }
    bool FillMenu(zelMenu*, int32_t menuId) override {
        filled.push_back(menuId);
        return true;
    }
    void HandleCommand(int32_t command, int32_t extra) override { commands.push_back({command, extra}); }
    int32_t FilterMenuItemState(zelMenuItem* item, int32_t state) override {
        return item->GetId() == vetoed ? 0 : state;
    }

    bool hasMenuBar = true;
    int32_t vetoed = -1;
    std::vector<int32_t> filled;
    std::vector<std::pair<int32_t, int32_t>> commands;
};

class MenuTest : public ControlTest {
protected:
    zelRoom* (*RoomMaker())() override {
        return []() -> zelRoom* { return new MenuRoom; };
    }
    void SetUp() override {
        ControlTest::SetUp();
        AddFixedFont(201, 6, 12);
        AddFixedFont(202, 6, 12);
        AddFixedFont(203, 6, 12);
        shell->menuFonts[0] = 201;
        shell->menuFonts[1] = 202;
        shell->menuFonts[2] = 203;
        const int widths[] = {120, 150, 200, 260};
        for (int i = 0; i < 4; ++i) {
            std::vector<Image> cels = Cels(4, widths[i], 20);
            cels.push_back(Image::Solid(widths[i], 6, MakeColor(200, 0, 0)));
            cels.push_back(Image::Solid(widths[i], 6, MakeColor(0, 200, 0)));
            cels.push_back(Image::Solid(widths[i], 8, MakeColor(0, 0, 200)));
            AddSprite(kItems120 + i, {cels});
            shell->menuItemPictures.push_back(kItems120 + i);
        }
        AddSprite(kArrow, {Cels(3, 8, 20)});
        AddSprite(kCheck, {Cels(3, 10, 20)});
        AddSprite(kBarFile, {Cels(4, 40, 28)});
        AddSprite(kBarGame, {Cels(4, 50, 28)});
        AddSprite(kBarHelp, {Cels(4, 30, 28)});
        shell->arrowPicture = kArrow;
        shell->checkPicture = kCheck;
        for (const MenuItemDefinition* d = kItemTable; d->iId != -1; ++d)
            if (d->iTextNumber) shell->strings[d->iTextNumber] = "Item" + std::to_string(d->iId);
        shell->strings[100005] = "Change player";
        shell->strings[201] = "Full screen";
        shell->keyNames[1] = "Alt+Enter";
        zelButton::SetHotkeyPause(0);
        room = static_cast<MenuRoom*>(g_poRoom);
        ASSERT_TRUE(room->InitMenuBar());
    }
    void TearDown() override {
        zelButton::SetHotkeyPause(100);
        ControlTest::TearDown();
    }
    void Click(int x, int y) {
        Send(EVENT_BUTTON_DOWN, x, y);
        Send(EVENT_BUTTON_UP, x, y);
    }
    // The window position of an item of an open menu, a few pixels into it.
    std::pair<int, int> At(int32_t menuId, int32_t itemId) {
        zelMenu* m = room->FindMenu(menuId);
        zelMenuItem* it = m->FindItem(itemId);
        return {m->GetX() + it->GetViewX() + 5, m->GetY() + it->GetViewY() + 5};
    }
    void MoveTo(int32_t menuId, int32_t itemId) {
        auto [x, y] = At(menuId, itemId);
        Send(EVENT_MOUSE_MOVE, x, y);
    }
    MenuRoom* room = nullptr;
};

TEST_F(MenuTest, AMenuIsBuiltFromItsDefinition) {
    zelMenu* m = room->FindMenu(500);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetMenuId(), 500);
    EXPECT_EQ(m->GetKind(), MENU_POPUP);
    ASSERT_EQ(m->GetItemCount(), 4);
    EXPECT_EQ(m->GetItem(0)->GetId(), 100005);
    EXPECT_EQ(m->GetItem(1)->GetId(), 100004);
    EXPECT_TRUE(m->GetItem(2)->IsSeparator());
    EXPECT_EQ(m->GetItem(2)->GetCel(), 6);
    EXPECT_EQ(m->GetItem(3)->GetId(), 100002);
    EXPECT_STREQ(m->GetItem(0)->GetText(), "Change player");
    ASSERT_NE(m->GetTopCap(), nullptr);
    EXPECT_EQ(m->GetTopCap()->GetCel(), 4);
    EXPECT_EQ(m->GetBottomCap()->GetCel(), 5);
    // Three items and a separator between the caps.
    EXPECT_EQ(m->GetMenuHeight(), 3 * 20 + 8 + 6 + 6);
    EXPECT_EQ(m->GetHeight(), 80);
    // "Change player" is 78 wide, with check mark and arrow 96: the 120 picture holds it.
    EXPECT_EQ(m->GetMenuWidth(), 120);
    EXPECT_EQ(m->GetItem(0)->GetView(), kItems120);
    EXPECT_EQ(m->GetTopCap()->GetView(), kItems120);
    // Menus of the bar and the sub-menu of 501 were made and filled.
    EXPECT_NE(room->FindMenu(502), nullptr);
    EXPECT_EQ(room->filled, (std::vector<int32_t>{500, 502, 501}));
    EXPECT_EQ(room->FindMenu(503), nullptr);
}

TEST_F(MenuTest, ItemPicturesAreChosenByWidthAndHotkeysAreShown) {
    zelMenu* m = room->FindMenu(501);
    // "Full screen" and "Alt+Enter": 66 + 54 + 18 needs 148 pixels.
    EXPECT_EQ(m->GetMenuWidth(), 150);
    zelMenuItem* full = m->FindItem(201);
    ASSERT_NE(full->GetHotkeyText(), nullptr);
    EXPECT_STREQ(full->GetHotkeyText()->GetText(), "Alt+Enter");
    EXPECT_STREQ(m->FindItem(203)->GetHotkeyText()->GetText(), "s");
    EXPECT_EQ(m->FindItem(202)->GetHotkeyText(), nullptr);
    EXPECT_NE(m->FindItem(200)->GetArrow(), nullptr);
    EXPECT_EQ(m->FindItem(202)->GetArrow(), nullptr);

    char buf[32];
    EXPECT_STREQ(zelMenu::FormatHotkey(0, buf, sizeof buf), "");
    EXPECT_STREQ(zelMenu::FormatHotkey(1, buf, sizeof buf), "Alt+Enter");
    EXPECT_STREQ(zelMenu::FormatHotkey('S', buf, sizeof buf), "S");

    // An entry no picture holds: the widest is taken, with the alert.
    LogCapture log;
    MenuItemDefinition wide{600, 600, -1, 0};
    shell->strings[600] = std::string(40, 'W');
    ASSERT_TRUE(m->AddItem(&wide, -1, -2, false));
    EXPECT_EQ(m->GetMenuWidth(), 260);
    EXPECT_TRUE(log.Contains("ALERT! ALERT!"));
    EXPECT_TRUE(m->DeleteItem(600, 0));
    EXPECT_EQ(m->GetMenuWidth(), 150);
}

TEST_F(MenuTest, TheMenuBarOpensItsMenusAboveAndAClickChoosesACommand) {
    ASSERT_EQ(room->GetMenuBarButtons().Size(), 2);
    zelMenuButton* file = room->FindMenuButton(500);
    zelMenuButton* game = room->FindMenuButton(501);
    EXPECT_EQ(file->GetViewX(), 0);
    EXPECT_EQ(file->GetViewY(), 450);
    EXPECT_EQ(game->GetViewX(), 40);
    EXPECT_EQ(file->GetPriority(), 10000);
    EXPECT_EQ(MainPlane()->FindButton(500), file);

    Click(5, 455);
    ASSERT_TRUE(room->IsMenuOpen(500));
    zelMenu* m = room->FindMenu(500);
    EXPECT_EQ(m->GetX(), 0);
    EXPECT_EQ(m->GetY(), 450 - 80);
    EXPECT_EQ(m->FindItem(100004)->GetViewY(), 26);
    EXPECT_EQ(m->GetBottomCap()->GetViewY(), 74);

    // The caps claim a click and do nothing.
    Click(10, 372);
    Click(10, 448);
    EXPECT_TRUE(room->IsMenuOpen(500));
    EXPECT_TRUE(room->commands.empty());

    auto [x, y] = At(500, 100002);
    Click(x, y);
    EXPECT_FALSE(room->IsMenuOpen(500));
    EXPECT_EQ(room->commands, (std::vector<std::pair<int32_t, int32_t>>{{100002, 500}}));
    // Posted commands carry -1.
    zelRoom::PostCommand(77);
    EXPECT_EQ(room->commands.back(), (std::pair<int32_t, int32_t>{77, -1}));

    // A second click on the button closes its menu; another button's menu replaces it.
    Click(5, 455);
    EXPECT_TRUE(room->IsMenuOpen(500));
    Click(5, 455);
    EXPECT_FALSE(room->IsMenuOpen(500));
    Click(5, 455);
    Click(45, 455);
    EXPECT_FALSE(room->IsMenuOpen(500));
    EXPECT_TRUE(room->IsMenuOpen(501));
}

TEST_F(MenuTest, AClickOutsideTheMenusClosesThemAndReachesThePlane) {
    zelButton* b = plane->AddButton(nullptr, 9, kBarFile, 100, 100, 1, "", -1, -1, -1, -1, 0);
    Click(5, 455);
    ASSERT_TRUE(room->IsMenuOpen(500));
    plane->Take();
    Click(110, 110);
    EXPECT_FALSE(room->IsMenuOpen(500));
    EXPECT_EQ(plane->Take(), (Notes{"button 9"}));
    EXPECT_TRUE(b->IsVisible());
}

// Escape closes the innermost open menu and nothing else: not the menu
// under it, no command, no button with Escape as its key.
TEST_F(MenuTest, EscapeClosesTheOpenMenuOnly) {
    plane->AddButton(nullptr, 9, kBarFile, 100, 100, 1, "", -1, -1, -1, -1, 27);
    Click(45, 455);
    auto [x, y] = At(501, 200);
    Click(x, y);
    ASSERT_TRUE(room->IsMenuOpen(502));
    plane->Take();
    Key(27);
    EXPECT_FALSE(room->IsMenuOpen(502));
    EXPECT_TRUE(room->IsMenuOpen(501));
    Key(27);
    EXPECT_FALSE(room->IsMenuOpen(501));
    EXPECT_TRUE(room->commands.empty());
    EXPECT_TRUE(plane->Take().empty());
    // With no menu open, Escape is the plane's again.
    Key(27);
    EXPECT_EQ(plane->Take(), (Notes{"button 9"}));
    // A sub-menu opened again after Escape opens as before.
    Click(45, 455);
    Click(x, y);
    EXPECT_TRUE(room->IsMenuOpen(502));
}

TEST_F(MenuTest, SubMenusOpenAfterThirtyTicksOrAtOnceOnAClick) {
    Click(45, 455);
    zelMenu* m = room->FindMenu(501);
    ASSERT_TRUE(m->IsOpen());
    MoveTo(501, 200);
    Pass(1); // the delay starts with the first frame after the move
    Pass(29);
    EXPECT_FALSE(room->IsMenuOpen(502));
    Pass(1);
    ASSERT_TRUE(room->IsMenuOpen(502));
    zelMenu* sub = room->FindMenu(502);
    EXPECT_EQ(sub->GetParentMenu(), m);
    EXPECT_EQ(m->GetOpenItemId(), 200);
    // Beside the item, 5 pixels back over it.
    EXPECT_EQ(sub->GetX(), m->GetX() + 150 - 5);
    EXPECT_EQ(sub->GetY(), m->GetY() + 6 - 5);

    // Into the sub-menu: the item that opened it stays lit.
    MoveTo(502, 300);
    EXPECT_EQ(m->FindItem(200)->GetState(), LOOK_HOVER);
    EXPECT_EQ(sub->FindItem(300)->GetState(), LOOK_HOVER);
    // Onto a neighbour without a sub-menu: the sub-menu closes.
    MoveTo(501, 202);
    EXPECT_FALSE(room->IsMenuOpen(502));
    EXPECT_EQ(m->FindItem(200)->GetState(), LOOK_NORMAL);

    // Leaving before the delay is over opens nothing.
    MoveTo(501, 200);
    Pass(1);
    Pass(10);
    MoveTo(501, 201);
    Pass(40);
    EXPECT_FALSE(room->IsMenuOpen(502));

    // A click opens it at once and sends no command.
    auto [x, y] = At(501, 200);
    Click(x, y);
    EXPECT_TRUE(room->IsMenuOpen(502));
    EXPECT_TRUE(room->commands.empty());
    // A command from the sub-menu carries its id and closes every menu.
    auto [sx, sy] = At(502, 301);
    Click(sx, sy);
    EXPECT_EQ(room->commands, (std::vector<std::pair<int32_t, int32_t>>{{301, 502}}));
    EXPECT_FALSE(room->IsMenuOpen(501));
    EXPECT_FALSE(room->IsMenuOpen(502));
}

TEST_F(MenuTest, MenusAreKeptOnTheScreen) {
    // Below a point near the bottom: pushed up to end at the bottom.
    zelMenu* m = room->AddMenu(500, 100, 440, 2, nullptr, MENU_POPUP);
    EXPECT_EQ(m->GetY(), 480 - 80);
    EXPECT_EQ(m->GetX(), 100);
    // Past the right edge: pushed left.
    m = room->AddMenu(500, 600, 100, 2, nullptr, MENU_POPUP);
    EXPECT_EQ(m->GetX(), 640 - 120);
    EXPECT_EQ(m->GetY(), 100);
    // A sub-menu opened from an item near the right edge.
    room->HideMenus();
    zelMenu* g = room->AddMenu(501, 480, 200, 2, nullptr, MENU_POPUP);
    auto [x, y] = At(501, 200);
    Click(x, y);
    zelMenu* sub = room->FindMenu(502);
    ASSERT_TRUE(sub->IsOpen());
    EXPECT_EQ(sub->GetX() + sub->GetWidth(), 640);
    EXPECT_EQ(sub->GetY(), g->GetY() + 6 - 5);
}

TEST_F(MenuTest, ItemOperations) {
    zelMenu* m = room->FindMenu(500);
    // After 100004, each next one after the one before.
    const MenuItemDefinition more[] = {{600, 600, -1, 0}, {-2, 0, -1, 0}, {601, 601, -1, 0}, {-1, 0, -1, 0}};
    ASSERT_TRUE(m->AddItems(more, -1, 100004, false));
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < m->GetItemCount(); ++i)
        ids.push_back(m->GetItem(i)->GetId());
    EXPECT_EQ(ids, (std::vector<int32_t>{100005, 100004, 600, -2, 601, -2, 100002}));
    // Front, before an id, and a position that names nothing.
    ASSERT_TRUE(m->AddItemById(400, -1, -1, false));
    EXPECT_EQ(m->GetItem(0)->GetId(), 400);
    ASSERT_TRUE(m->AddItemById(300, -1, -100002, false));
    EXPECT_EQ(m->GetItem(m->GetItemCount() - 2)->GetId(), 300);
    const int32_t count = m->GetItemCount();
    EXPECT_FALSE(m->AddItemById(301, -1, 999, false));
    EXPECT_FALSE(m->AddItemById(12345, -1, -2, false));
    EXPECT_EQ(m->GetItemCount(), count);
    // The second separator goes.
    ASSERT_TRUE(m->DeleteItem(-2, 2));
    ids.clear();
    for (int32_t i = 0; i < m->GetItemCount(); ++i)
        ids.push_back(m->GetItem(i)->GetId());
    EXPECT_EQ(ids, (std::vector<int32_t>{400, 100005, 100004, 600, -2, 601, 300, 100002}));
    EXPECT_FALSE(m->DeleteItem(-2, 2));
    EXPECT_EQ(m->GetMenuHeight(), 7 * 20 + 8 + 12);

    // Replacing an item refills it from the new definition.
    room->ReplaceMenuItem(201, 600);
    zelMenuItem* r = room->FindMenuItem(201);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetMenu(), m);
    EXPECT_STREQ(r->GetText(), "Full screen");
    EXPECT_STREQ(r->GetHotkeyText()->GetText(), "Alt+Enter");
    EXPECT_EQ(r->GetDefinitionId(), 600);
    room->ReplaceMenuItem(602, 201);
    EXPECT_NE(m->FindItem(602)->GetArrow(), nullptr);
    room->ReplaceMenuItem(12345, 602); // no such definition: unchanged
    EXPECT_NE(m->FindItem(602), nullptr);

    // Check marks, enabling, and ids no menu holds.
    room->CheckMenuItem(100004);
    EXPECT_TRUE(room->FindMenuItem(100004)->IsChecked());
    room->CheckMenuItem(300);
    room->ClearMenuChecks(500);
    EXPECT_FALSE(room->FindMenuItem(100004)->IsChecked());
    EXPECT_FALSE(room->FindMenuItem(300)->IsChecked());
    room->FindMenuItem(100004)->ToggleCheck();
    EXPECT_TRUE(room->FindMenuItem(100004)->IsChecked());
    room->UncheckMenuItem(100004);
    EXPECT_FALSE(room->FindMenuItem(100004)->IsChecked());
    room->DisableMenuItem(100005);
    EXPECT_FALSE(room->IsMenuItemEnabled(100005));
    EXPECT_EQ(room->FindMenuItem(100005)->GetState(), LOOK_DISABLED);
    room->EnableMenuItem(100005, true);
    EXPECT_TRUE(room->IsMenuItemEnabled(100005));
    EXPECT_FALSE(room->IsMenuItemEnabled(99999));
    room->CheckMenuItem(99999);
    room->EnableMenuItem(99999, false);
}

TEST_F(MenuTest, CheckMarksDisabledItemsAndTheRoomsVeto) {
    room->CheckMenuItem(100004);
    room->vetoed = 100005;
    Click(5, 455);
    zelMenu* m = room->FindMenu(500);
    zelMenuItem* stats = m->FindItem(100004);
    ASSERT_TRUE(stats->IsChecked());
    EXPECT_TRUE(stats->GetCheckMark()->IsVisible());
    EXPECT_EQ(stats->GetCheckMark()->GetViewY(), stats->GetViewY());
    // Shown disabled by the room's say: a click does nothing.
    zelMenuItem* change = m->FindItem(100005);
    EXPECT_FALSE(change->IsEnabled());
    auto [x, y] = At(500, 100005);
    Click(x, y);
    EXPECT_TRUE(room->commands.empty());
    // The pointer lights the check mark.
    MoveTo(500, 100004);
    EXPECT_EQ(stats->GetCheckMark()->GetCel(), 1);
    MoveTo(500, 100002);
    EXPECT_EQ(stats->GetCheckMark()->GetCel(), 0);
    room->HideMenus();
    EXPECT_FALSE(stats->GetCheckMark()->IsVisible());
}

// An item's text keeps clear of its sub-menu arrow, even a text the narrowest
// picture would all but fill, and a check mark sits inside the item's sides
// (the pictures' dark and gold lines, two pixels).
TEST_F(MenuTest, TextsKeepClearOfTheArrowAndCheckMarksLieInsideTheMenu) {
    zelMenu* m = room->FindMenu(500);
    // 90 pixels of text, 108 with check mark and arrow: the 120 picture would take it.
    shell->strings[602] = std::string(15, 'x');
    ASSERT_TRUE(m->AddItemById(602, -1, -2, true));
    room->CheckMenuItem(100004);
    Click(5, 455);
    ASSERT_TRUE(m->IsOpen());
    zelMenuItem* sub = m->FindItem(602);
    ASSERT_NE(sub->GetArrow(), nullptr);
    zelText* label = sub->GetLabel();
    const int32_t textRight = label->GetX() + label->GetTextOffsetX() + label->GetWidth();
    EXPECT_GE(sub->GetArrow()->GetViewX() - textRight, 4);
    EXPECT_LE(sub->GetArrow()->GetRect().right, sub->GetRect().right);
    zelView* check = m->FindItem(100004)->GetCheckMark();
    ASSERT_NE(check, nullptr);
    EXPECT_GE(check->GetRect().left, m->FindItem(100004)->GetRect().left + 2);
    EXPECT_EQ(check->GetViewY(), m->FindItem(100004)->GetViewY());
    room->HideMenus();
}

TEST_F(MenuTest, MenuBarButtonsAreInsertedAndRemoved) {
    // After the last button, at its place moved by the advance.
    ASSERT_TRUE(room->InsertMenuButton(504, 60, -2));
    zelMenuButton* help = room->FindMenuButton(504);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(room->GetMenuBarButtons().At(2), help);
    EXPECT_EQ(help->GetViewX(), 40 + 60);
    EXPECT_NE(room->FindMenu(504), nullptr);
    ASSERT_TRUE(room->RemoveMenuButton(504));
    EXPECT_EQ(room->FindMenuButton(504), nullptr);
    EXPECT_EQ(MainPlane()->FindButton(504), nullptr);
    EXPECT_NE(room->FindMenu(504), nullptr); // the menu stays
    EXPECT_FALSE(room->RemoveMenuButton(504));

    // Before everything: the others move on by one place, the last by the advance.
    ASSERT_TRUE(room->InsertMenuButton(504, 30, -1));
    EXPECT_EQ(room->GetMenuBarButtons().At(0), room->FindMenuButton(504));
    EXPECT_EQ(room->FindMenuButton(504)->GetViewX(), 0);
    EXPECT_EQ(room->FindMenuButton(500)->GetViewX(), 40);
    EXPECT_EQ(room->FindMenuButton(501)->GetViewX(), 70);
    // Removing it brings them back by the gap to the next button.
    ASSERT_TRUE(room->RemoveMenuButton(504));
    EXPECT_EQ(room->FindMenuButton(500)->GetViewX(), 0);
    EXPECT_EQ(room->FindMenuButton(501)->GetViewX(), 30);

    // After a named menu, and before one.
    room->InitMenuBar();
    ASSERT_TRUE(room->InsertMenuButton(504, 30, 500));
    EXPECT_EQ(room->GetMenuBarButtons().At(1), room->FindMenuButton(504));
    EXPECT_EQ(room->FindMenuButton(504)->GetViewX(), 40);
    EXPECT_EQ(room->FindMenuButton(501)->GetViewX(), 70);
    room->InitMenuBar();
    ASSERT_TRUE(room->InsertMenuButton(504, 30, -501));
    EXPECT_EQ(room->GetMenuBarButtons().At(1), room->FindMenuButton(504));

    // A position naming no button, and a menu the room does not describe.
    room->InitMenuBar();
    EXPECT_FALSE(room->InsertMenuButton(504, 30, 777));
    {
        LogCapture log;
        EXPECT_FALSE(room->InsertMenuButton(503, 30, -2));
        EXPECT_TRUE(log.Contains("false"));
    }
    EXPECT_EQ(room->GetMenuBarButtons().Size(), 2);

    // The inserted button opens its menu.
    ASSERT_TRUE(room->InsertMenuButton(504, 50, -2));
    Click(95, 455);
    EXPECT_TRUE(room->IsMenuOpen(504));
    room->HideMenuBar();
    EXPECT_FALSE(room->FindMenuButton(500)->IsVisible());
    room->ShowMenuBar();
    EXPECT_TRUE(room->FindMenuButton(500)->IsVisible());
}

TEST_F(MenuTest, ARoomWithoutAMenuBarGetsNoButtons) {
    room->hasMenuBar = false;
    EXPECT_TRUE(room->InitMenuBar());
    EXPECT_EQ(room->GetMenuBarButtons().Size(), 0);
    EXPECT_EQ(room->GetMenus().Size(), 0);
    EXPECT_EQ(MainPlane()->FindButton(500), nullptr);
}

} // namespace
