#include "zellib/zelRoom.h"

#include "zellib/platform/Assert.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/FrameBuffer.h"
#include "zellib/zelEvent.h"
#include "zellib/zelFeature.h"
#include "zellib/zelHooks.h"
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
    if (!hooks.createText) return nullptr;
    zelFeature* f = hooks.createText(text, font, width, height, x, y, DEBUG_TEXT_PRIORITY, justification,
                                     kDebugTextColour);
    if (f) f->Show();
    return f;
}

void DeleteDebugText(zelFeature*& text) {
    delete text;
    text = nullptr;
}

} // namespace

zelRoom::zelRoom() {
    g_poRoom = this;
    if (GetEngineHooks().resetPeakMemory) GetEngineHooks().resetPeakMemory();
}

zelRoom::~zelRoom() {
    const int64_t peak = GetEngineHooks().getPeakMemory ? GetEngineHooks().getPeakMemory() : 0;
    DebugPrintf("Max Memory used = %d.\n", int(peak));
    m_oMenus.Clear(); // the menus themselves come with the menu controls
    DeleteDebugText(g_poFrameRateText);
    DeleteDebugText(g_poBuildVersionText);
    DeleteDebugText(g_poMouseScreenText);
    DeleteDebugText(g_poMouseClientText);
    DeleteDebugText(g_poMouseDialogText);
    if (g_poShell) {
        zelList& planes = g_poShell->GetPlanes();
        zelPlane* main = g_poShell->GetMainPlane();
        if (planes.Size() > 0) ZEL_ASSERT(planes.At(0) == main);
        while (planes.Size() > 1) {
            zelPlane* p = static_cast<zelPlane*>(planes.At(1));
            const int before = planes.Size();
            delete p;
            if (planes.Size() == before) planes.Remove(p);
        }
        if (main) main->DeleteAllControls();
    }
    m_oMenuBarButtons.Clear();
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
            const int32_t tw = hooks.getTextWidth(g_poBuildVersionText) + 8;
            g_poBuildVersionText->SetSize(tw, g_poBuildVersionText->GetHeight());
            g_poBuildVersionText->MoveTo(w - tw, 0);
        }
    }
    if (g_poShell->IsShowMousePosition()) {
        g_poMouseScreenText = MakeDebugText("", 4, 90, 15, w - 270, h - 15, 17);
        g_poMouseClientText = MakeDebugText("", 4, 90, 15, w - 180, h - 15, 17);
        g_poMouseDialogText = MakeDebugText("", 4, 90, 15, w - 90, h - 15, 17);
    }
}

void zelRoom::HandleEvent(zelEvent* event) {
    if (!event || !g_poShell) return;
    int32_t wx = event->m_iX, wy = event->m_iY;
    VWindow* window = nullptr;
    if (zelPlane* p = event->m_pPlane) {
        wx += p->GetX();
        wy += p->GetY();
        window = p->GetWindow();
    }
    if (event->m_bClaimed || !event->m_pPlane) return;

    auto aimAt = [&](zelPlane* p) {
        event->m_pPlane = p;
        event->m_iX = wx - p->GetX();
        event->m_iY = wy - p->GetY();
    };

    if (zelPlane* dialog = g_poShell->GetDialog()) {
        aimAt(dialog);
        dialog->HandleEvent(event);
        return;
    }
    if (zelPlane* capture = g_poShell->GetCapturePlane()) {
        aimAt(capture);
        capture->HandleEvent(event);
        if (event->m_bClaimed) return;
        event->m_iX = wx;
        event->m_iY = wy;
        event->m_pPlane = g_poShell->FindPlaneAt(wx, wy, window);
        if (!event->m_pPlane) return;
    }

    if (event->m_iType == EVENT_BUTTON_DOWN) {
        // A click on a menu-bar button leaves the open menus to the button;
        // anywhere else outside the menus closes them.
        const bool onMenuBar = false; // no menu-bar buttons until the menus exist
        if (!onMenuBar && !m_oMenus.Contains(event->m_pPlane)) HideMenus();
        zelPlane* p = event->m_pPlane;
        aimAt(p);
        p->HandleEvent(event);
        return;
    }

    zelList& planes = g_poShell->GetPlanes();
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
    for (int32_t i = 0; i < planes.Size(); ++i)
        if (zelPlane* p = static_cast<zelPlane*>(planes.At(i))) p->Doit();
}

bool zelRoom::InitMenuBar() {
    ClearMenuBar();
    if (!HasMenuBar()) return true;
    int32_t x = 0, y = 0;
    const MenuBarEntry* table = nullptr;
    if (!GetMenuBar(&x, &y, &table) || !table) return false;
    // The bar's buttons and their menus are made with the menu controls.
    AdjustMenus();
    if (g_poShell) g_poShell->OnMenuBarBuilt();
    return true;
}

void zelRoom::SetPicture(int32_t picture) {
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

zelMenu* zelRoom::FindMenu(int32_t) {
    return nullptr;
}
zelMenu* zelRoom::CreateMenu(int32_t, int32_t, int32_t) {
    return nullptr;
}
void zelRoom::DeleteMenu(int32_t) {}
zelMenu* zelRoom::AddMenu(int32_t, int32_t, int32_t, int32_t, zelFeature*, int32_t) {
    return nullptr;
}
void zelRoom::HideMenu(int32_t) {}
void zelRoom::HideMenus() {}
void zelRoom::HideSubMenus(int32_t) {}
bool zelRoom::IsMenuOpen(int32_t) {
    return false;
}
zelMenuItem* zelRoom::FindMenuItem(int32_t) {
    return nullptr;
}
void zelRoom::EnableMenuItem(int32_t, bool) {}
bool zelRoom::IsMenuItemEnabled(int32_t) {
    return false;
}
void zelRoom::CheckMenuItem(int32_t) {}
void zelRoom::UncheckMenuItem(int32_t) {}
void zelRoom::ClearMenuChecks(int32_t) {}
void zelRoom::ReplaceMenuItem(int32_t, int32_t) {}
bool zelRoom::InsertMenuButton(int32_t, int32_t, int32_t) {
    return false;
}
bool zelRoom::RemoveMenuButton(int32_t) {
    return false;
}
zelMenuButton* zelRoom::FindMenuButton(int32_t) {
    return nullptr;
}
void zelRoom::ClearMenuBar() {
    m_oMenuBarButtons.Clear();
    m_oMenus.Clear();
}
void zelRoom::HideMenuBar() {}
void zelRoom::ShowMenuBar() {}

void zelRoom::PostCommand(int32_t command) {
    if (g_poRoom) g_poRoom->HandleCommand(command, -1);
}
