// No table room lets the picture shown while it was built (the curtain with
// the casino's name) show through between the pieces of its table.
#include "app/CasinoGames.h"
#include "casino/CasinoShell.h"
#include "casino/GameRegistration.h"
#include "shell/Room.h"
#include "tests/casino/CasinoSessionFixture.h"
#include "zellib/zelFeature.h"
#include "zellib/zelPlane.h"

#include <cstdint>
#include <vector>

namespace {

class TableBackground : public casinotest::CasinoSessionFixture<> {
protected:
    // The whole window drawn again, then read.
    std::vector<uint32_t> ReadScreen() {
        if (zelPlane* main = m_poShell->GetMainPlane()) main->Invalidate();
        Pass(2);
        std::vector<uint32_t> pixels;
        Window* w = MainWindow();
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(w->ReadScreen(pixels, &m_iWidth, &m_iHeight));
        }
        return pixels;
    }
    int m_iWidth = 0, m_iHeight = 0;
};

TEST_F(TableBackground, NoTableRoomShowsTheRoomChangesCurtain) {
    StartCasino(new CasinoShell(MakeCasinoGame), "Tess");
    const int32_t curtainPicture = m_poShell->GetRoomChangePicture();
    ASSERT_NE(curtainPicture, 0);
    zelPlane* main = m_poShell->GetMainPlane();
    ASSERT_NE(main, nullptr);
    // The curtain alone, as the screen shows it.
    main->SetPicture(curtainPicture, 0);
    for (int i = 0; i < main->GetCast().Size(); ++i)
        static_cast<zelFeature*>(main->GetCast().At(i))->Hide();
    const std::vector<uint32_t> curtain = ReadScreen();
    ASSERT_FALSE(curtain.empty());
    const int width = m_iWidth, height = m_iHeight;
    // Above the strip along the bottom, which every room shares.
    const int rows = height * 450 / 480;
    int tables = 0;
    for (int room = 0; room < NUM_CASINO_ROOMS; ++room) {
        auto* entry = dynamic_cast<CasinoGameEntry*>(m_poShell->FindGame(room));
        // The tournament lobby is no table: its own picture fills the screen.
        if (!m_poShell->IsGameRoom(room) || room == ROOM_POKER_TOURNAMENT || !entry || !entry->IsOpen())
            continue;
        m_poShell->SetNewRoom(room);
        ASSERT_TRUE(PassUntil([&] { return CurrentRoomNumber() == room; }, 200)) << "room " << room;
        const std::vector<uint32_t> screen = ReadScreen();
        ASSERT_EQ(m_iWidth, width);
        ASSERT_EQ(m_iHeight, height);
        int same = 0;
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < width; ++x)
                if (screen[size_t(y) * width + x] == curtain[size_t(y) * width + x]) ++same;
        EXPECT_LT(same, rows * width / 50)
            << "room " << room << ": " << same * 100 / (rows * width) << "% of the screen is the curtain";
        ++tables;
    }
    EXPECT_GT(tables, 2);
}

} // namespace
