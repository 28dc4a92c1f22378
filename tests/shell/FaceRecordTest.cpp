// Face records and face files: the 76 bytes field by field, what counts as a
// face file, the face folder from the settings, and the list of saved faces.
#include "shell/FaceRecord.h"
#include "shell/FaceSettings.h"

#include "ShellFixture.h"
#include "tests/support/KilledWrite.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/SafeWrite.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace shelltest;
namespace fs = std::filesystem;

namespace {

// A face written out by hand: torso 0x000f4658 = 1001048 (58 46 0f 00),
// clothing 0x000f46bc = 1001148, head 0x000f4720 = 1001248, nose -1 (ff ff ff
// ff), glasses 0x7fffffff; tone 2; x shifts 1 for the head, -2 (fe) for the
// left eye, 127 (7f) for the nose; y shifts -128 (80) for the head, 5 for the
// left eye; reserved a1 b2 c3.
const std::vector<unsigned char> kGolden = {
    0x58, 0x46, 0x0f, 0x00, 0xbc, 0x46, 0x0f, 0x00, 0x20, 0x47, 0x0f, 0x00, 0x00, 0x00, 0x00, 0x00, // 0-3
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x00, // 4-7
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0x7f, // 8-11
    0x02,                                                                                           // tone
    0x00, 0x00, 0x01, 0xfe, 0x00, 0x00, 0x7f, 0x00, 0x00, 0x00, 0x00, 0x00,                         // x
    0x00, 0x00, 0x80, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                         // y
    0xa1, 0xb2, 0xc3};

class FaceFileTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        SetFaceMakerPathSetting("");
    }
    void TearDown() override {
        SetFaceMakerPathSetting("");
        ShellFixture::TearDown();
    }
    void Put(const char* name, const std::vector<unsigned char>& bytes) {
        fs::create_directories(GetFaceFolder());
        zeltest::WriteFileBytes(GetFaceFolder() / name, bytes);
    }
    std::vector<unsigned char> Face(unsigned char fill) {
        return std::vector<unsigned char>(FACE_RECORD_SIZE, fill);
    }
};

} // namespace

TEST_F(FaceFileTest, TheGoldenFaceReadsAndWritesByteForByte) {
    ASSERT_EQ(kGolden.size(), size_t(FACE_RECORD_SIZE));
    FaceRecord r;
    ASSERT_TRUE(r.Read(kGolden.data(), kGolden.size()));
    EXPECT_EQ(r.pieces[TORSO], 1001048);
    EXPECT_EQ(r.pieces[CLOTHING], 1001148);
    EXPECT_EQ(r.pieces[HEAD], 1001248);
    EXPECT_EQ(r.pieces[NOSE], -1);
    EXPECT_EQ(r.pieces[GLASSES], INT32_MAX);
    EXPECT_EQ(r.skinTone, 2);
    EXPECT_EQ(r.xOffsets[HEAD], 1);
    EXPECT_EQ(r.xOffsets[LEYE], -2);
    EXPECT_EQ(r.xOffsets[NOSE], 127);
    EXPECT_EQ(r.yOffsets[HEAD], -128);
    EXPECT_EQ(r.yOffsets[LEYE], 5);
    EXPECT_EQ(r.reserved[2], 0xc3);
    uint8_t out[FACE_RECORD_SIZE];
    r.Write(out);
    EXPECT_EQ(std::vector<unsigned char>(out, out + FACE_RECORD_SIZE), kGolden);

    // Through a file, and the reserved bytes are kept but are no part of the face.
    ASSERT_TRUE(WriteFaceFile("Golden.fac", r));
    EXPECT_EQ(zeltest::ReadFileBytes(GetFaceFolder() / "Golden.fac"), kGolden);
    FaceRecord back;
    ASSERT_TRUE(ReadFaceFile("Golden.fac", &back));
    FaceRecord other = back;
    other.reserved[0] = 0;
    EXPECT_TRUE(other.SameFace(back));
    other.yOffsets[GLASSES] = 1;
    EXPECT_FALSE(other.SameFace(back));

    // Any other size is no face and leaves the record alone.
    FaceRecord kept = back;
    EXPECT_FALSE(kept.Read(kGolden.data(), 75));
    std::vector<unsigned char> longer = kGolden;
    longer.push_back(0);
    Put("Long.fac", longer);
    EXPECT_FALSE(ReadFaceFile("Long.fac", &kept));
    Put("Short.fac", std::vector<unsigned char>(kGolden.begin(), kGolden.end() - 1));
    EXPECT_FALSE(ReadFaceFile("Short.fac", &kept));
    EXPECT_TRUE(kept.SameFace(back));
    EXPECT_EQ(kept.reserved[0], 0xa1);
}

TEST_F(FaceFileTest, OnlyPlainFacNamesOfTwentySevenCharactersAreFaces) {
    struct Case {
        const char* name;
        bool face;
    };
    const Case cases[] = {{"Smiley.fac", true},
                          {"SMILEY.FAC", true},
                          {"a.Fac", true},
                          {"12345678901234567890123.fac", true},   // 27 characters, 28 with the zero
                          {"123456789012345678901234.fac", false}, // 28
                          {".fac", false},
                          {"smiley.txt", false},
                          {"smiley.fac.bak", false},
                          {"../x.fac", false},
                          {"sub/x.fac", false},
                          {"/tmp/x.fac", false},
                          {"x\\y.fac", false},
                          {"", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsFaceFileName(c.name), c.face) << c.name;
        EXPECT_EQ(GetFaceFilePath(c.name).empty(), !c.face) << c.name;
    }
    // Nothing outside the folder is read through a name from a profile.
    zeltest::WriteFileBytes(UserFile("x.fac"), Face(7));
    FaceRecord r;
    EXPECT_FALSE(ReadFaceFile("../x.fac", &r));
    EXPECT_EQ(r.pieces[0], 0);
}

TEST_F(FaceFileTest, TheFolderIsTheMessagesNameOrTheSetting) {
    // Without the setting: "faces" (message 500090) in the user folder.
    EXPECT_EQ(GetFaceFolder(), UserFile("faces"));
    std::ofstream(UserFile("settings.ini")) << "[Settings]\nFaceMakerPath=\n";
    ASSERT_TRUE(m_oApp.OpenSettings(UserFile("settings.ini").c_str()));
    ReadFaceMakerPath();
    EXPECT_EQ(GetFaceFolder(), UserFile("faces"));
    // A relative setting lies in the user folder, an absolute one stands as it is.
    m_oApp.m_poSettings->WriteString("FaceMakerPath", "My Faces");
    ReadFaceMakerPath();
    EXPECT_EQ(GetFaceFolder(), UserFile("My Faces"));
    zeltest::TempDir elsewhere;
    m_oApp.m_poSettings->WriteString("FaceMakerPath", elsewhere.Path().c_str());
    ReadFaceMakerPath();
    EXPECT_EQ(GetFaceFolder(), elsewhere.Path());
    m_oApp.CloseSettings();
}

TEST_F(FaceFileTest, TheListHoldsOnlyFacesAndTellsNamesApartByCase) {
    FaceSettings empty;
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_FALSE(empty.LoadAll());

    Put("Smiley.fac", Face(1));
    Put("Junk.fac", std::vector<unsigned char>(100, 2));
    Put("smiley.fac", Face(3)); // another file on a system that keeps case
    Put("Notes.txt", Face(4));
    fs::create_directories(GetFaceFolder() / "Folder.fac");
    FaceSettings faces;
    ASSERT_EQ(faces.Count(), 2);
    EXPECT_STREQ(faces.GetName(0), "Smiley.fac");
    EXPECT_STREQ(faces.GetName(1), "smiley.fac");
    EXPECT_EQ(faces.FindByName("smiley.fac"), 1);
    EXPECT_EQ(faces.FindByName("SMILEY.fac"), -1);
    EXPECT_FALSE(faces.Contains("Junk.fac"));
    FaceRecord r;
    faces.GetFaceData(1, &r);
    EXPECT_EQ(r.pieces[0], 0x03030303);
    faces.GetFaceData(7, &r);
    EXPECT_EQ(r.pieces[0], 0);

    // A newer file under a listed name replaces its record; a new one goes last.
    Put("smiley.fac", Face(5));
    EXPECT_EQ(faces.LoadFace("smiley.fac"), 1);
    EXPECT_EQ(faces.Count(), 2);
    Put("Grumpy.fac", Face(6));
    EXPECT_EQ(faces.LoadFace("Grumpy.fac"), 2);
    EXPECT_EQ(faces.LoadFace("Junk.fac"), -1);
    EXPECT_EQ(faces.Count(), 3);

    // A face deleted behind the list's back: listed, but no longer there.
    fs::remove(GetFaceFolder() / "Grumpy.fac");
    FaceRecord untouched;
    untouched.skinTone = 9;
    EXPECT_FALSE(faces.GetFaceDataByName("Grumpy.fac", &untouched));
    EXPECT_EQ(untouched.skinTone, 9);
    EXPECT_TRUE(faces.GetFaceDataByName("smiley.fac", &untouched));
    EXPECT_EQ(untouched.pieces[0], 0x05050505);
    // Deleting it anyway takes it off the list; a name not listed changes nothing.
    EXPECT_TRUE(faces.DeleteByName("Grumpy.fac"));
    EXPECT_TRUE(faces.DeleteByName("Nobody.fac"));
    EXPECT_EQ(faces.Count(), 2);
    EXPECT_TRUE(faces.DeleteAt(0));
    EXPECT_FALSE(fs::exists(GetFaceFolder() / "Smiley.fac"));
    EXPECT_TRUE(fs::exists(GetFaceFolder() / "smiley.fac"));
}

namespace {

// Makes a folder refuse new and removed entries, as a read-only folder does
// (for root too, by the immutable flag where the file system has it); false
// when neither can be had here.
bool LockFolder(const fs::path& folder) {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    auto writable = [&] {
        std::ofstream probe(folder / "probe.tmp");
        bool ok = probe.is_open();
        probe.close();
        std::error_code ec;
        fs::remove(folder / "probe.tmp", ec);
        return ok;
    };
    if (!writable()) return true;
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool locked = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 &&
                  (flags |= FS_IMMUTABLE_FL, ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
    close(fd);
    return locked && !writable();
}

void UnlockFolder(const fs::path& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        int flags = 0;
        if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(fd, FS_IOC_SETFLAGS, &flags);
        }
        close(fd);
    }
    fs::permissions(folder, fs::perms::owner_all);
}

} // namespace

TEST_F(FaceFileTest, AReadOnlyFolderKeepsItsFacesAndSaysSo) {
    Put("Smiley.fac", Face(1));
    FaceRecord changed;
    changed.skinTone = 3;
    if (!LockFolder(GetFaceFolder())) {
        UnlockFolder(GetFaceFolder());
        GTEST_SKIP() << "no folder can be made read-only here";
    }
    EXPECT_FALSE(WriteFaceFile("Smiley.fac", changed));
    EXPECT_FALSE(WriteFaceFile("New.fac", changed));
    FaceSettings faces;
    EXPECT_FALSE(faces.DeleteByName("Smiley.fac"));
    EXPECT_EQ(faces.Count(), 1);
    UnlockFolder(GetFaceFolder());
    EXPECT_EQ(zeltest::ReadFileBytes(GetFaceFolder() / "Smiley.fac"), Face(1));
    EXPECT_FALSE(fs::exists(GetFaceFolder() / "New.fac"));
}

// The program is killed (in a child) just before the new face file is
// renamed over the old one, or while writing it: the old face is still whole.
TEST_F(FaceFileTest, AKilledSaveKeepsTheOldFace) {
    FaceRecord old;
    old.pieces[HEAD] = 1001203;
    ASSERT_TRUE(WriteFaceFile("Smiley.fac", old));
    const std::vector<unsigned char> before = zeltest::ReadFileBytes(GetFaceFolder() / "Smiley.fac");
    FaceRecord changed = old;
    changed.skinTone = 3;
    for (bool beforeRename : {true, false}) {
        SCOPED_TRACE(beforeRename);
        EXPECT_TRUE(
            zeltest::KillDuringWrite([&] { WriteFaceFile("Smiley.fac", changed); }, beforeRename, 40));
        EXPECT_EQ(zeltest::ReadFileBytes(GetFaceFolder() / "Smiley.fac"), before);
        // The list never shows the unfinished file as a face.
        FaceSettings faces;
        EXPECT_EQ(faces.Count(), 1);
    }
}
