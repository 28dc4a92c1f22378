/*
 * Runs a room: it opens the main plane with the room's picture, steps the script and then the
 * planes, routes events, and manages the menu bar and its menus. HandleEvent works out the
 * position in the window and passes the event to a dialog, a capturing plane, the clicked plane or
 * the window's open planes. Menus are kept in one list and found by id; the bar's buttons are kept
 * in another, in bar order, and are also controls of the main plane. The debug texts are globals
 * which Init creates and the destructor deletes.
 */
#include "zellib/zelRoom.h"

#include "zellib/platform/Assert.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/platform/SystemServices.h"
#include "zellib/zelEvent.h"
#include "zellib/zelFeature.h"
#include "zellib/zelHooks.h"
#include "zellib/zelMenu.h"
#include "zellib/zelPlane.h"
#include "zellib/zelScript.h"
#include "zellib/zelShell.h"

#include <cstdio>

zelRoom* g_poRoom = nullptr;
zelFeature* g_poFrameRateText = nullptr;
zelFeature* g_poBuildVersionText = nullptr;
zelFeature* g_poMouseScreenText = nullptr;
zelFeature* g_poMouseClientText = nullptr;
zelFeature* g_poMouseDialogText = nullptr;

namespace {

const uint32_t kDebugTextColour = MakeColor(192, 192, 192);

zelFeature* MakeDebugText(const char* text, int font, int width, int height, int x, int y,
                          int justification) {
    zelEngineHooks& hooks = GetEngineHooks();
    // Without the hook no text is made, so users of the debug globals must expect null.
    if (!hooks.createText) return nullptr;
    zelFeature* f = hooks.createText(text, font, width, height, x, y, DEBUG_TEXT_PRIORITY, justification,
                                     kDebugTextColour);
    if (f) f->Show();
    return f;
}

// Takes the pointer by reference so that the global itself becomes null; a text that was never
// made is harmless here, as deleting null does nothing.
void DeleteDebugText(zelFeature*& text) {
    delete text;
    text = nullptr;
}

} // namespace

zelRoom::zelRoom() {
    // The newest room takes the global over, even while an older one still exists. The destructor
    // therefore clears it only if it still names the room being destroyed.
    g_poRoom = this;
    if (GetEngineHooks().resetPeakMemory) GetEngineHooks().resetPeakMemory();
}

zelRoom::~zelRoom() {
    const int64_t peak = GetEngineHooks().getPeakMemory ? GetEngineHooks().getPeakMemory() : 0;
    DebugPrintf("Max Memory used = %d.\n", int(peak));
    while (!m_oMenus.IsEmpty()) {
        zelObject* menu = m_oMenus.At(0);
        m_oMenus.Remove(menu);
        delete menu;
    }
    DeleteDebugText(g_poFrameRateText);
    DeleteDebugText(g_poBuildVersionText);
    DeleteDebugText(g_poMouseScreenText);
    DeleteDebugText(g_poMouseClientText);
    DeleteDebugText(g_poMouseDialogText);
    if (g_poShell) {
        zelList& planes = g_poShell->GetPlanes();
        zelPlane* main = g_poShell->GetMainPlane();
        if (planes.Size() > 0) ZEL_ASSERT(planes.At(0) == main);
        // Index 0 is the main plane, which outlives the room and only loses its controls below;
        // all the others are deleted.
        while (planes.Size() > 1) {
            zelPlane* p = static_cast<zelPlane*>(planes.At(1));
            const int before = planes.Size();
            delete p;
            // If the plane's destructor did not take it off the list, that is done here; otherwise
            // the loop would meet the same pointer again.
            if (planes.Size() == before) planes.Remove(p);
        }
        if (main) main->DeleteAllControls();
    }
    // Only the list is emptied: the buttons were added to the main plane as controls, so they are
    // not deleted from here.
    m_oMenuBarButtons.Clear();
    if (m_iCursor != 0) SetCursor(0);
    zelScript* script = m_pScript;
    m_pScript = nullptr;
    delete script;
    if (g_poRoom == this) g_poRoom = nullptr;
}

void zelRoom::Init() {
    zelPlane* main = g_poShell ? g_poShell->GetMainPlane() : nullptr;
    if (!ZEL_ASSERT(main)) return;
    main->SetDragHeight(0);
    main->Open();
    SetPicture(m_iPicture);

    const int32_t w = main->GetWidth(), h = main->GetHeight();
    if (g_poShell->IsShowFrameRate()) g_poFrameRateText = MakeDebugText("", 4, 100, 15, 0, 0, 48);
    if (g_poShell->IsShowBuildVersion()) {
        char banner[512];
        snprintf(banner, sizeof banner, "%s\nBuilt: %s %s", g_poShell->GetProductVersion(), __DATE__,
                 __TIME__);
        g_poBuildVersionText = MakeDebugText(banner, 27, w, 15, 0, 0, 48);
        zelEngineHooks& hooks = GetEngineHooks();
        if (g_poBuildVersionText && hooks.getTextWidth) {
            // The banner is first made as wide as the plane, then shrunk to its measured text plus
            // 8 and moved to the right edge. With w = 640 and a text of 200 it becomes 208 wide at
            // x = 432.
            const int32_t tw = hooks.getTextWidth(g_poBuildVersionText) + 8;
            g_poBuildVersionText->SetSize(tw, g_poBuildVersionText->GetHeight());
            g_poBuildVersionText->MoveTo(w - tw, 0);
        }
    }
    if (g_poShell->IsShowMousePosition()) {
        // Three fields of 90 side by side, ending at the right edge: with w = 640 they start at
        // 370, 460 and 550.
        g_poMouseScreenText = MakeDebugText("", 4, 90, 15, w - 270, h - 15, 17);
        g_poMouseClientText = MakeDebugText("", 4, 90, 15, w - 180, h - 15, 17);
        g_poMouseDialogText = MakeDebugText("", 4, 90, 15, w - 90, h - 15, 17);
    }
}

void zelRoom::HandleEvent(zelEvent* event) {
    if (!event || !g_poShell) return;
    // Event positions are relative to their plane. Adding the plane's origin gives a position that
    // can be aimed at any other plane: (5, 5) in a plane at (100, 50) becomes (105, 55).
    int32_t wx = event->m_iX, wy = event->m_iY;
    VWindow* window = nullptr;
    if (zelPlane* p = event->m_pPlane) {
        wx += p->GetX();
        wy += p->GetY();
        window = p->GetWindow();
    }
    if (event->m_bClaimed || !event->m_pPlane) return;

    // Escape with a menu open closes that menu and goes no further (no
    // dialog's Cancel, no room's key).
    if (event->m_iType == EVENT_KEY && event->m_ucKey == 27 && HideInnermostMenu()) {
        event->m_bClaimed = true;
        return;
    }

    // Computes from wx and wy each time, not from the event's current position, so it can be
    // applied to one plane after another without the offsets adding up.
    auto aimAt = [&](zelPlane* p) {
        event->m_pPlane = p;
        event->m_iX = wx - p->GetX();
        event->m_iY = wy - p->GetY();
    };

    // An open dialog gets the event wherever the pointer is, and nothing else sees it, even if the
    // dialog leaves it unclaimed.
    if (zelPlane* dialog = g_poShell->GetDialog()) {
        aimAt(dialog);
        dialog->HandleEvent(event);
        return;
    }
    if (zelPlane* capture = g_poShell->GetCapturePlane()) {
        aimAt(capture);
        capture->HandleEvent(event);
        if (event->m_bClaimed) return;
        // The capturing plane did not want the event, so its position goes back to window
        // coordinates and the plane under the pointer is looked up. If there is none, the event
        // ends here, whatever its type.
        event->m_iX = wx;
        event->m_iY = wy;
        event->m_pPlane = g_poShell->FindPlaneAt(wx, wy, window);
        if (!event->m_pPlane) return;
    }

    if (event->m_iType == EVENT_BUTTON_DOWN) {
        // A click on a menu-bar button leaves the open menus to the button;
        // anywhere else outside the menus closes them.
        bool onMenuBar = false;
        for (int32_t i = 0; i < m_oMenuBarButtons.Size() && !onMenuBar; ++i) {
            zelMenuButton* b = static_cast<zelMenuButton*>(m_oMenuBarButtons.At(i));
            zelPlane* bp = b->GetPlane();
            onMenuBar = bp && b->Contains(wx - bp->GetX(), wy - bp->GetY());
        }
        // Menus are planes themselves, so a click inside one is recognised by finding the event's
        // plane in the menu list.
        if (!onMenuBar && !m_oMenus.Contains(event->m_pPlane)) HideMenus();
        zelPlane* p = event->m_pPlane;
        aimAt(p);
        p->HandleEvent(event);
        return;
    }

    zelList& planes = g_poShell->GetPlanes();
    // Goes from the last plane to the first. A claim does not end the loop: the remaining planes
    // still get the event, with m_bClaimed as the earlier ones left it.
    for (int32_t i = planes.Size() - 1; i >= 0; --i) {
        zelPlane* p = static_cast<zelPlane*>(planes.At(i));
        if (!p || p->GetWindow() != window || p->IsClosed()) continue;
        aimAt(p);
        p->HandleEvent(event);
    }
}

void zelRoom::Doit() {
    if (m_pScript) m_pScript->Doit();
    if (!g_poShell) return;
    zelList& planes = g_poShell->GetPlanes();
    // The size is read anew on each pass, so planes appended by a Doit are stepped in the same
    // round.
    for (int32_t i = 0; i < planes.Size(); ++i)
        if (zelPlane* p = static_cast<zelPlane*>(planes.At(i))) p->Doit();
}

bool zelRoom::InitMenuBar() {
    ClearMenuBar();
    // A room without a menu bar counts as success; false means that the bar was expected but its
    // table could not be had. Either way the old bar and its menus are already gone.
    if (!HasMenuBar()) return true;
    int32_t x = 0, y = 0;
    const MenuBarEntry* table = nullptr;
    if (!GetMenuBar(&x, &y, &table) || !table) return false;
    zelPlane* main = g_poShell ? g_poShell->GetMainPlane() : nullptr;
    // The table ends at menu id -1. Each advance is the distance to the next button: starting at
    // 0, advances of 60 and 50 put the first three buttons at 0, 60 and 110.
    for (const MenuBarEntry* e = table; main && e->iMenuId != -1; ++e) {
        zelMenuButton* b = MakeMenuButton(e->iMenuId, e->iPicture, x, y);
        x += e->iAdvance;
        m_oMenuBarButtons.Add(b);
        // The menu is built now, not at its first opening, so that the calls that look items up by
        // id can find them while the menu is still closed.
        CreateMenu(e->iMenuId, MENU_POPUP, 0);
    }
    AdjustMenus();
    if (g_poShell) g_poShell->OnMenuBarBuilt();
    return true;
}

// The caller must have checked that the shell and its main plane exist. It also has to put the
// button into m_oMenuBarButtons, since only the caller knows the position.
zelMenuButton* zelRoom::MakeMenuButton(int32_t menuId, int32_t picture, int32_t x, int32_t y) {
    zelPlane* main = g_poShell->GetMainPlane();
    const int32_t font = g_poShell->GetMenuTextFont();
    zelMenuButton* b = new zelMenuButton(menuId, 1);
    main->AddButton(b, menuId, picture, x, y, 10000, "", font, g_poShell->GetMenuHiliteFont(),
                    g_poShell->GetMenuDisabledFont(), -1, 0);
    return b;
}

void zelRoom::SetCursor(int32_t picture) {
    m_iCursor = picture;
    if (zelPlane* main = g_poShell ? g_poShell->GetMainPlane() : nullptr)
        main->SetCursor(picture);
    else
        SetSystemCursor(nullptr);
}

void zelRoom::SetPicture(int32_t picture) {
    // Remembered even without a shell, because Init applies the stored picture later.
    m_iPicture = picture;
    if (!g_poShell) return;
    if (zelPlane* bottom = static_cast<zelPlane*>(g_poShell->GetPlanes().At(0)))
        bottom->SetPicture(picture, 0);
}

void zelRoom::SetScript(zelScript* script) {
    zelScript* old = m_pScript;
    m_pScript = nullptr;
    delete old;
    m_pScript = script;
    if (script) script->Init(this);
}

zelMenu* zelRoom::FindMenu(int32_t menuId) {
    for (int32_t i = 0; i < m_oMenus.Size(); ++i) {
        zelMenu* m = static_cast<zelMenu*>(m_oMenus.At(i));
        if (m && m->GetMenuId() == menuId) return m;
    }
    return nullptr;
}

zelMenu* zelRoom::CreateMenu(int32_t menuId, int32_t kind, int32_t modal) {
    if (zelMenu* old = FindMenu(menuId)) {
        // An existing menu is reused only if both kind and modality match. Otherwise it is deleted
        // and rebuilt, so pointers to it must not be kept across this call.
        if (old->GetKind() == kind && old->IsModal() == (modal != 0)) return old;
        DeleteMenu(menuId);
    }
    if (!g_poShell || !g_poShell->GetMainPlane()) return nullptr;
    zelMenu* menu = new zelMenu(kind, modal != 0, g_poShell->GetMainPlane());
    menu->SetMenuId(menuId);
    // Listed before it is built, so a sub-menu that leads back to it finds it.
    m_oMenus.Add(menu);
    menu->Build(menuId);
    FillMenu(menu, menuId);
    g_poShell->OnMenuCreated(menu, menuId);
    return menu;
}

void zelRoom::DeleteMenu(int32_t menuId) {
    zelMenu* menu = FindMenu(menuId);
    if (!menu) return;
    // Leaves the list at once, even if the menu itself lives on until its event is done. The id is
    // thus free for CreateMenu to build a replacement immediately.
    m_oMenus.Remove(menu);
    // A menu whose item is choosing just now goes once the event is done.
    if (menu->IsHandlingEvent())
        menu->Dispose();
    else
        delete menu;
}

zelMenu* zelRoom::AddMenu(int32_t menuId, int32_t x, int32_t y, int32_t placement, zelMenu* parent,
                          int32_t kind) {
    zelMenu* menu = FindMenu(menuId);
    // The kind matters only when the menu has to be created; one already listed is shown as it is.
    // A drop list is created modal.
    if (!menu) menu = CreateMenu(menuId, kind, kind == MENU_DROP_LIST);
    if (!menu) return nullptr;
    // HideInnermostMenu relies on this link to tell a sub-menu from its parent. A null parent
    // leaves an earlier link in place.
    if (parent) menu->SetParentMenu(parent);
    menu->PlaceAt(x, y, placement);
    menu->ShowMenu();
    return menu;
}

void zelRoom::HideMenu(int32_t menuId) {
    // Only an open one: a chain of sub-menus that leads back ends here.
    zelMenu* menu = FindMenu(menuId);
    if (menu && menu->IsOpen()) menu->Hide();
}

void zelRoom::HideMenus() {
    for (int32_t i = 0; i < m_oMenus.Size(); ++i) {
        zelMenu* m = static_cast<zelMenu*>(m_oMenus.At(i));
        if (m && m->IsOpen()) m->Hide();
    }
}

bool zelRoom::HideInnermostMenu() {
    zelMenu* innermost = nullptr;
    for (int32_t i = 0; i < m_oMenus.Size(); ++i) {
        zelMenu* m = static_cast<zelMenu*>(m_oMenus.At(i));
        if (!m || !m->IsOpen()) continue;
        bool hasOpenChild = false;
        for (int32_t j = 0; j < m_oMenus.Size() && !hasOpenChild; ++j) {
            zelMenu* child = static_cast<zelMenu*>(m_oMenus.At(j));
            hasOpenChild = child && child != m && child->IsOpen() && child->GetParentMenu() == m;
        }
        // A menu with an open child is not innermost: if menu 1 has opened menu 2, only menu 2
        // qualifies. Should several qualify, the one latest in the list is taken.
        if (!hasOpenChild) innermost = m;
    }
    if (!innermost) return false;
    innermost->Hide();
    // The parent stays open, so its record of the open item is reset now that the sub-menu has
    // gone.
    if (zelMenu* parent = innermost->GetParentMenu()) parent->SetOpenItemId(-1);
    return true;
}

void zelRoom::HideSubMenus(int32_t menuId) {
    zelMenu* menu = FindMenu(menuId);
    if (!menu) return;
    for (int32_t i = 0; i < menu->GetItemCount(); ++i)
        menu->GetItem(i)->CloseSubMenu();
}

bool zelRoom::IsMenuOpen(int32_t menuId) {
    zelMenu* menu = FindMenu(menuId);
    return menu && menu->IsOpen();
}

// Returns the first match in list order. If several menus share an item id, enabling or checking
// by id reaches only that first one.
zelMenuItem* zelRoom::FindMenuItem(int32_t id) {
    for (int32_t i = 0; i < m_oMenus.Size(); ++i)
        if (zelMenuItem* item = static_cast<zelMenu*>(m_oMenus.At(i))->FindItem(id)) return item;
    return nullptr;
}

void zelRoom::EnableMenuItem(int32_t id, bool enable) {
    zelMenuItem* item = FindMenuItem(id);
    if (!item) return;
    if (enable)
        item->Enable();
    else
        item->Disable();
}

bool zelRoom::IsMenuItemEnabled(int32_t id) {
    zelMenuItem* item = FindMenuItem(id);
    // An unknown id gives false, the same answer as a disabled item.
    return item && item->IsEnabled();
}

void zelRoom::CheckMenuItem(int32_t id) {
    if (zelMenuItem* item = FindMenuItem(id)) item->Check();
}

void zelRoom::UncheckMenuItem(int32_t id) {
    if (zelMenuItem* item = FindMenuItem(id)) item->Uncheck();
}

void zelRoom::ClearMenuChecks(int32_t menuId) {
    zelMenu* menu = FindMenu(menuId);
    if (!menu) return;
    for (int32_t i = 0; i < menu->GetItemCount(); ++i)
        menu->GetItem(i)->Uncheck();
}

void zelRoom::ReplaceMenuItem(int32_t newId, int32_t oldId) {
    for (int32_t i = 0; i < m_oMenus.Size(); ++i) {
        zelMenu* m = static_cast<zelMenu*>(m_oMenus.At(i));
        if (m->FindItem(oldId)) {
            m->ReplaceItem(newId, oldId);
            // Stops at the first menu holding the old id; the same item in later menus stays.
            return;
        }
    }
}

bool zelRoom::InsertMenuButton(int32_t menuId, int32_t advance, int32_t position) {
    zelPlane* main = g_poShell ? g_poShell->GetMainPlane() : nullptr;
    if (!main) return false;
    const int32_t n = m_oMenuBarButtons.Size();
    int32_t at; // the index the new button takes
    // Position -1 means the front and -2 the end. Any other negative value names the button to
    // insert before, and the rest the button to insert after. With buttons 10, 20, 30, position 20
    // gives index 2 and -20 gives index 1.
    if (position == -1) {
        at = 0;
    } else if (position == -2) {
        at = n;
    } else {
        zelMenuButton* named = FindMenuButton(position < 0 ? -position : position);
        if (!named) return false;
        at = m_oMenuBarButtons.IndexOf(named) + (position < 0 ? 0 : 1);
    }
    MenuBarButtonDesc desc;
    // Fetched before any button moves, so a failure leaves the bar unchanged.
    if (!GetMenuBarButtonDesc(menuId, &desc)) {
        ZEL_FAIL("the menu has no menu bar button description");
        return false;
    }
    auto button = [&](int32_t i) { return static_cast<zelMenuButton*>(m_oMenuBarButtons.At(i)); };
    int32_t x = 0, y = 0;
    if (at == n) {
        if (n > 0) {
            x = button(n - 1)->GetViewX() + advance;
            y = button(n - 1)->GetViewY();
        } else {
            const MenuBarEntry* table = nullptr;
            // An empty bar has no neighbour to measure from, so the start position comes from the
            // room's menu bar; the table itself is not used.
            GetMenuBar(&x, &y, &table);
        }
    } else {
        // Every button from here on takes the place of the one after it; the last moves by the advance.
        x = button(at)->GetViewX();
        y = button(at)->GetViewY();
        // Goes forward so that each button reads its neighbour's place before the neighbour moves.
        // With buttons at 0, 60, 110, inserting at index 1 with advance 50 puts the new one at 60
        // and the others at 110 and 160.
        for (int32_t i = at; i < n; ++i) {
            zelMenuButton* b = button(i);
            if (i + 1 < n)
                b->MoveTo(button(i + 1)->GetViewX(), button(i + 1)->GetViewY());
            else
                b->MoveTo(b->GetViewX() + advance, b->GetViewY());
        }
    }
    zelMenuButton* b = MakeMenuButton(menuId, desc.iPicture, x, y);
    // InsertAfter needs a predecessor, which the front has not. The new button is not listed yet,
    // so at - 1 still means the old order.
    if (at == 0)
        m_oMenuBarButtons.AddToFront(b);
    else
        m_oMenuBarButtons.InsertAfter(button(at - 1), b);
    CreateMenu(menuId, MENU_POPUP, 0);
    return true;
}

bool zelRoom::RemoveMenuButton(int32_t menuId) {
    zelMenuButton* b = FindMenuButton(menuId);
    if (!b) return false;
    const int32_t at = m_oMenuBarButtons.IndexOf(b);
    int32_t dx = 0, dy = 0;
    if (zelMenuButton* next = static_cast<zelMenuButton*>(m_oMenuBarButtons.At(at + 1))) {
        // The gap is measured before the button goes. With buttons at 0, 60, 110, removing the
        // first gives dx = 60 and leaves the others at 0 and 50. For the last button the gap stays
        // 0 and nothing follows to be moved.
        dx = next->GetViewX() - b->GetViewX();
        dy = next->GetViewY() - b->GetViewY();
    }
    m_oMenuBarButtons.Remove(b);
    if (zelPlane* p = b->GetPlane())
        p->DeleteButton(b, -1);
    else
        delete b;
    for (int32_t i = at; i < m_oMenuBarButtons.Size(); ++i) {
        zelMenuButton* m = static_cast<zelMenuButton*>(m_oMenuBarButtons.At(i));
        m->MoveTo(m->GetViewX() - dx, m->GetViewY() - dy);
    }
    return true;
}

zelMenuButton* zelRoom::FindMenuButton(int32_t menuId) {
    for (int32_t i = 0; i < m_oMenuBarButtons.Size(); ++i) {
        zelMenuButton* b = static_cast<zelMenuButton*>(m_oMenuBarButtons.At(i));
        if (b && b->GetMenuId() == menuId) return b;
    }
    return nullptr;
}

void zelRoom::ClearMenuBar() {
    while (!m_oMenuBarButtons.IsEmpty()) {
        zelMenuButton* b = static_cast<zelMenuButton*>(m_oMenuBarButtons.At(0));
        m_oMenuBarButtons.Remove(b);
        // Taken out of the plane's own list too, so that the plane keeps no pointer to the deleted
        // button.
        if (zelPlane* p = b->GetPlane()) p->m_oButtons.Remove(b);
        delete b;
    }
    // Ends because DeleteMenu unlists the menu at once, even one that is only disposed of for
    // later.
    while (!m_oMenus.IsEmpty())
        DeleteMenu(static_cast<zelMenu*>(m_oMenus.At(0))->GetMenuId());
}

// Hides the buttons only; menus already open stay open.
void zelRoom::HideMenuBar() {
    for (int32_t i = 0; i < m_oMenuBarButtons.Size(); ++i)
        static_cast<zelMenuButton*>(m_oMenuBarButtons.At(i))->Hide();
}

void zelRoom::ShowMenuBar() {
    for (int32_t i = 0; i < m_oMenuBarButtons.Size(); ++i)
        static_cast<zelMenuButton*>(m_oMenuBarButtons.At(i))->Show();
}

void zelRoom::PostCommand(int32_t command) {
    // The command is handled before this returns, not queued, and goes to the room in g_poRoom.
    // Without a room it is dropped.
    if (g_poRoom) g_poRoom->HandleCommand(command, -1);
}
