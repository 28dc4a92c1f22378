// The race track in a running casino, for the tests that play it through the
// window's own input: the track's archive, a human at seat 0 and the casino
// up; helpers that type a bet into a horse's box, click its kind, start the
// race and follow it to the results.
#pragma once
#include "app/CasinoGames.h"
#include "casino/GameRegistration.h"
#include "data/DataIds.h"
#include "games/horses/HorseRacingDisplay.h"
#include "games/horses/HorseRacingRoom.h"
#include "games/horses/HorseRacingSettings.h"
#include "tests/casino/CasinoSessionFixture.h"
#include "zellib/zelPlane.h"
#include "zellib/zelRadioButton.h"
#include "zellib/zelShell.h"

#include <string>

namespace racetest {

class RaceFixture : public casinotest::CasinoSessionFixture<> {
protected:
    RaceFixture() {
        m_uSeed = 73;
        m_iPassLimit = 8000;
    }
    void SetUp() override {
        AddResourcePackageName("race.prf");
        casinotest::CasinoSessionFixture<>::SetUp();
        if (HasFatalFailure()) return;
        StartCasino(new CasinoShell(MakeCasinoGame), "Rita");
    }
    HorseRacingRoom* Track() { return dynamic_cast<HorseRacingRoom*>(m_poShell->GetCurrentRoom()); }
    HorseRacingState& State() { return *g_poHorseRacingState; }
    HorseRacingDisplay& Display() { return *g_poHorseRacingDisplay; }
    // Into the track from the games menu.
    void Enter() {
        RoomInterface* game = m_poShell->GetGame(ROOM_HORSE_RACING);
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->HandleMenuCommand(STR_TITLE_HORSE_RACING, 0));
        ASSERT_TRUE(PassUntil([this] { return Track() != nullptr && g_poHorseRacingDisplay != nullptr; }));
    }
    static zelPlane* Plane() { return g_poShell->GetMainPlane(); }
    static HorseRacingBetEditBox* Box(int horse) { return g_poHorseRacingDisplay->GetBetBox(horse); }
    static zelRadioButton* Kind(int horse, int kind) {
        return Plane()->FindRadioButton(RACE_FIRST_KIND_BUTTON + 3 * horse + kind, horse);
    }
    static zelButton* Button(int32_t id) { return Plane()->FindButton(id); }
    // One character typed, as the keyboard sends it.
    void Key(char c) {
        const char text[2] = {c, 0};
        m_oEvents.Type(text);
        Pass();
    }
    void Backspace() {
        m_oEvents.Key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE);
        Pass();
    }
    void Tab() {
        m_oEvents.Key(SDL_SCANCODE_TAB, SDLK_TAB);
        Pass();
    }
    // A click into the horse's box, then the amount typed.
    void TypeBet(int horse, const std::string& amount) {
        Click(Box(horse));
        for (char c : amount)
            Key(c);
    }
    void Bet(int horse, const std::string& amount, int kind) {
        TypeBet(horse, amount);
        Click(Kind(horse, kind));
    }
    // A click at the right end of the box, where the caret goes after the text.
    void ClickEnd(int horse) {
        HorseRacingBetEditBox* b = Box(horse);
        const Rect r = b->GetRect();
        Click(b->GetPlane()->GetX() + r.right - 3, b->GetPlane()->GetY() + (r.top + r.bottom) / 2);
    }
    std::string Text(int horse) { return Box(horse)->GetText(); }
    // The start button, and the race run until the results are up.
    bool RaceToResults() {
        if (!Button(RACE_BUTTON_START)) return false;
        Click(Button(RACE_BUTTON_START));
        return RunToResults();
    }
    // A started race followed to its results, past a photo finish.
    bool RunToResults() {
        for (int step = 0; step < 4; ++step) {
            if (!PassUntil([] {
                    zelButton* again = Plane()->FindButton(RACE_BUTTON_AGAIN);
                    zelButton* photo = Plane()->FindButton(RACE_BUTTON_PHOTO);
                    return (again && again->IsVisible()) ||
                           (photo && photo->IsVisible() && photo->IsEnabled());
                }))
                return false;
            zelButton* again = Button(RACE_BUTTON_AGAIN);
            if (again && again->IsVisible()) return true;
            Click(Button(RACE_BUTTON_PHOTO));
        }
        return false;
    }
    // The horse stopped in the home stretch, steps short of the line (0: on it);
    // it runs on from there at the next tick.
    void HoldShortOfTheLine(int horse, int steps) {
        Display().Track().GetHorse(horse)->SetCycle(nullptr);
        State().horses[horse].distance = 105 + RACE_FINISH_CEL - steps;
        Display().Track().GetHorse(horse)->SetCel(RACE_FINISH_CEL - steps);
    }
    bool PhotoUp() {
        return PassUntil([] {
            zelButton* photo = Plane()->FindButton(RACE_BUTTON_PHOTO);
            return photo && photo->IsVisible();
        });
    }
    // The Casino menu's Leave item; the question it may ask is answered by m_iBoxAnswer.
    void ClickLeaveTable() {
        OpenMenuBar(MENU_TABLE_CASINO);
        ClickMenuItem(MENU_TABLE_CASINO, CMD_LEAVE_TABLE);
        Pass(3);
    }
    bool OnTheFloor() {
        return PassUntil([this] { return m_poShell->GetCurrentRoomNum() == ROOM_FLOOR_MAP; });
    }
    Money ResultOnDisc() {
        CasinoPlayer probe;
        EXPECT_TRUE(probe.LoadProfile("user0.log"));
        return HorseRacingSettings(probe.GetGameSpecificSettings(ROOM_HORSE_RACING)).GetResult();
    }
    void RaceAgain() {
        Click(Button(RACE_BUTTON_AGAIN));
        PassUntil([] { return Plane()->FindButton(RACE_BUTTON_START) != nullptr; });
    }
    int64_t CentsOnDisc() {
        CasinoPlayer probe;
        EXPECT_TRUE(probe.LoadProfile("user0.log"));
        return probe.GetCasinoSettings().GetBankroll().ToCents();
    }
};

} // namespace racetest
