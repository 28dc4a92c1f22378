// The hall of fame's file against hand-made bytes, and its dialog.
#include "casino/HallOfFame.h"
#include "CasinoFixture.h"
#include "casino/CasinoWaitingDialog.h"
#include "casino/HallOfFameDialog.h"
#include "data/DataIds.h"
#include "zellib/platform/TSprite.h"
#include "zellib/zelEvent.h"
#include "zellib/zelText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace casinotest;
using zeltest::MessageBoxCapture;
using zeltest::ReadFileBytes;
using zeltest::WriteFileBytes;

namespace {

class HallOfFameTest : public CasinoFixture {
protected:
    void SetUp() override {
        CasinoFixture::SetUp();
        MakeShell();
    }
    std::vector<uint8_t> File() { return ReadFileBytes(UserFile(HALL_OF_FAME_FILE)); }
    HallOfFameBytes Bytes() { return ReadHallOfFameFile(); }
};

// Byte i of a slot is stored as the character plus 0x3B + 11 i (mod 256).
TEST_F(HallOfFameTest, TheFirstNameGoesToSlotZeroShiftedWithItsPadding) {
    ASSERT_TRUE(AddHallOfFameNameToFile("Tess"));
    const std::vector<uint8_t> file = File();
    ASSERT_EQ(file.size(), 1000u);
    // 'T' 0x54 + 0x3B, 'e' 0x65 + 0x46, 's' 0x73 + 0x51, 's' 0x73 + 0x5C, then the zeros' shifts.
    const std::vector<uint8_t> slot0 = {0x8F, 0xAB, 0xC4, 0xCF, 0x67, 0x72, 0x7D, 0x88,
                                        0x93, 0x9E, 0xA9, 0xB4, 0xBF, 0xCA, 0xD5};
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 15), slot0);
    EXPECT_TRUE(std::all_of(file.begin() + 15, file.end(), [](uint8_t b) { return b == 0; }));
    EXPECT_EQ(DecodeHallOfFameSlot(Bytes(), 0), "Tess");
    // Never-written slots show empty.
    EXPECT_EQ(DecodeHallOfFameSlot(Bytes(), 1), "");
    EXPECT_EQ(DecodeHallOfFameSlot(Bytes(), 15), "");
}

TEST_F(HallOfFameTest, AFullNameLeavesItsNeighboursAndSlotFourteenTakesEveryLaterName) {
    ASSERT_TRUE(AddHallOfFameNameToFile("Ann"));
    ASSERT_TRUE(AddHallOfFameNameToFile("Maximilian Ross")); // 15 characters, no zero stored
    ASSERT_TRUE(AddHallOfFameNameToFile("Bo"));
    EXPECT_EQ(DecodeHallOfFameSlot(Bytes(), 0), "Ann");
    EXPECT_EQ(DecodeHallOfFameSlot(Bytes(), 1), "Maximilian Ross");
    EXPECT_EQ(DecodeHallOfFameSlot(Bytes(), 2), "Bo");
    // The reserved bytes of a hand-made file are written back as read.
    std::vector<uint8_t> file = File();
    for (size_t i = 225; i < 1000; ++i)
        file[i] = uint8_t(i * 7);
    WriteFileBytes(UserFile(HALL_OF_FAME_FILE), file);
    for (int i = 3; i < 14; ++i)
        ASSERT_TRUE(AddHallOfFameNameToFile(("P" + std::to_string(i)).c_str()));
    EXPECT_EQ(DecodeHallOfFameSlot(Bytes(), 13), "P13");
    ASSERT_TRUE(AddHallOfFameNameToFile("Late"));
    EXPECT_EQ(DecodeHallOfFameSlot(Bytes(), 14), "Late");
    ASSERT_TRUE(AddHallOfFameNameToFile("Later"));
    EXPECT_EQ(DecodeHallOfFameSlot(Bytes(), 14), "Later");
    EXPECT_EQ(DecodeHallOfFameSlot(Bytes(), 13), "P13");
    const std::vector<uint8_t> after = File();
    ASSERT_EQ(after.size(), 1000u);
    for (size_t i = 225; i < 1000; ++i)
        ASSERT_EQ(after[i], uint8_t(i * 7)) << i;
}

// 0xC5 plus the first shift is 0x100: the name's first byte is stored as 0.
TEST_F(HallOfFameTest, ANameWhoseFirstByteStoresAsZeroKeepsItsPlate) {
    ASSERT_TRUE(AddHallOfFameNameToFile("\xC5sa"));
    ASSERT_EQ(File()[0], 0);
    ASSERT_TRUE(AddHallOfFameNameToFile("Bo"));
    EXPECT_EQ(DecodeHallOfFameSlot(Bytes(), 0), "\xC5sa");
    EXPECT_EQ(DecodeHallOfFameSlot(Bytes(), 1), "Bo");
    EXPECT_EQ(DecodeHallOfFameSlot(Bytes(), 2), "");
}

TEST_F(HallOfFameTest, AShortFileIsReadAsFarAsItHoldsAndKeptAside) {
    // Slot 0 "Ann", and 5 bytes of slot 1: the rest reads as zeros.
    std::vector<uint8_t> shortFile(HALL_OF_FAME_NAME + 5, 0);
    EncodeHallOfFameName("Ann", shortFile.data());
    WriteFileBytes(UserFile(HALL_OF_FAME_FILE), shortFile);
    size_t size = 0;
    const HallOfFameBytes bytes = ReadHallOfFameFile(&size);
    EXPECT_EQ(size, 20u);
    EXPECT_EQ(DecodeHallOfFameSlot(bytes, 0), "Ann");
    EXPECT_EQ(DecodeHallOfFameSlot(bytes, 1), "");
    ASSERT_TRUE(AddHallOfFameNameToFile("Cy"));
    EXPECT_EQ(ReadFileBytes(UserFile("gne.bin.bad")), shortFile);
    EXPECT_EQ(File().size(), 1000u);
    EXPECT_EQ(DecodeHallOfFameSlot(Bytes(), 1), "Cy");
}

TEST_F(HallOfFameTest, AFailedWriteIsToldAndTheOldFileStays) {
    MessageBoxCapture boxes;
    std::filesystem::create_directory(UserFile(HALL_OF_FAME_FILE));
    EXPECT_FALSE(AddHallOfFameNameToFile("Dee"));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, GetString(STR_HALL_OF_FAME_NOT_SAVED));
    EXPECT_EQ(boxes.Boxes()[0].caption, GetString(STR_HALL_OF_FAME_NOT_SAVED_CAPTION));
    EXPECT_TRUE(std::filesystem::is_directory(UserFile(HALL_OF_FAME_FILE)));
}

TEST_F(HallOfFameTest, TheDialogPutsTheNamesOnTheirPlatesAndClosesOnEscapeOrAClick) {
    for (const char* name : {"Ann", "Bo", "Cy", "Dee", "Eve", "Fay", "Gus", "WWWWWWWWWWWWWWW"})
        ASSERT_TRUE(AddHallOfFameNameToFile(name));
    HallOfFameDialog dialog;
    dialog.LoadHallOfFame();
    EXPECT_EQ(dialog.GetWidth(), 495);
    EXPECT_EQ(dialog.GetHeight(), 346);
    struct Plate {
        int id;
        const char* name;
        int32_t x, y;
    };
    // Names 0-4 fill the first column from the top, 5-9 the second.
    for (const Plate& p : {Plate{0, "Ann", 69, 104}, Plate{4, "Eve", 69, 274}, Plate{5, "Fay", 196, 104},
                           Plate{6, "Gus", 196, 146}, Plate{14, "", 324, 274}}) {
        zelText* text = dialog.FindText(p.id);
        ASSERT_NE(text, nullptr) << p.id;
        EXPECT_STREQ(text->GetText(), p.name) << p.id;
        EXPECT_EQ(text->GetX(), p.x) << p.id;
        EXPECT_EQ(text->GetY(), p.y) << p.id;
    }
    // Fifteen W's are wider than the plate: letters go from the end.
    const std::string fitted = dialog.FindText(7)->GetText();
    EXPECT_LT(fitted.size(), 15u);
    EXPECT_EQ(fitted, std::string(fitted.size(), 'W'));

    dialog.Open();
    zelEvent key;
    key.m_iType = EVENT_KEY;
    key.m_ucKey = 'a';
    dialog.HandleEvent(&key);
    EXPECT_FALSE(dialog.IsDone());
    key.m_ucKey = 27;
    dialog.HandleEvent(&key);
    EXPECT_TRUE(dialog.IsDone());
    EXPECT_TRUE(key.m_bClaimed);
    HallOfFameDialog clicked;
    clicked.Open();
    zelEvent click;
    click.m_iType = EVENT_BUTTON_DOWN;
    clicked.HandleEvent(&click);
    EXPECT_TRUE(clicked.IsDone());
    // Run waits, with the main loop standing still, until the click.
    int passes = 0;
    SetCasinoDialogLoopHook([&](zelDialogBox* d) {
        if (++passes < 3) return;
        zelEvent press;
        press.m_iType = EVENT_BUTTON_DOWN;
        d->HandleEvent(&press);
    });
    HallOfFameDialog waiting;
    waiting.Run();
    SetCasinoDialogLoopHook(nullptr);
    EXPECT_EQ(passes, 3);
    EXPECT_TRUE(waiting.IsDone());
    EXPECT_TRUE(waiting.IsClosed());
}

// The board has no button: a line at its foot, under the plates, says how to
// leave it.
TEST(HallOfFameArt, TheFootOfTheBoardSaysHowToLeave) {
    const auto board = zeltest::LoadBuiltPicture("Dovra Casino 6.prf", PIC_HALL_OF_FAME);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->GetHeight(0, 0), 346);
    auto lettering = [&board](int x, int y) {
        uint32_t c = 0;
        int kind = 0;
        board->GetPixel(0, 0, x, y, &c, &kind);
        return (c & 0xFF) > 200 && (c >> 8 & 0xFF) > 170;
    };
    int left = 495, right = -1, top = 346, bottom = -1;
    // Below the last row of plates (274 + 34 and its shadow), inside the frame.
    for (int y = 311; y < 331; ++y)
        for (int x = 16; x < 479; ++x)
            if (lettering(x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, left) << "no line under the plates";
    EXPECT_GT(right - left, 200);
    EXPECT_NEAR((left + right) / 2, 247, 6);
    EXPECT_GE(top, 314);
    EXPECT_LE(bottom, 329);
}

} // namespace
