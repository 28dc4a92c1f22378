// The face maker's catalogue: its sections and the torsos' clothing lists,
// where it is found (the face archive's resource, else the loose file) and
// the registration of the face folder and archives at start-up.
#include "shell/FMResourceManager.h"

#include "LoginFixture.h"
#include "ShellFixture.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/ResourceManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace shelltest;
namespace fs = std::filesystem;

namespace {

const char* const kClothing = "[CLOTHING]\n1=800\n2=801\n3=802\n4=803\n5=804\n";

std::vector<int32_t> Clothing(const FMResourceManager& m, int32_t torso) {
    std::vector<int32_t> out;
    for (int i = 0; i < m.GetPieceCount(CLOTHING, torso); ++i)
        out.push_back(m.GetPieceNumber(CLOTHING, i, torso));
    return out;
}

class FaceCatalogueTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        SetFaceMakerPathSetting("");
        FMResourceManager::ForgetCatalogue();
    }
};

} // namespace

TEST_F(FaceCatalogueTest, TorsosNameTheirClothingByKeysAndRanges) {
    FMResourceManager m(std::string("[TORSO]\n1=700 1 3-5\n2=701 2 4\n3=702\n") + kClothing);
    ASSERT_EQ(m.GetPieceCount(TORSO, 0), 3);
    EXPECT_EQ(m.GetPieceNumber(TORSO, 1, 0), 701);
    EXPECT_EQ(Clothing(m, 700), (std::vector<int32_t>{800, 802, 803, 804}));
    EXPECT_EQ(Clothing(m, 701), (std::vector<int32_t>{801, 803}));
    // A torso without clothing, and a number that is no torso.
    EXPECT_EQ(m.GetPieceCount(CLOTHING, 702), 0);
    EXPECT_EQ(m.GetPieceCount(CLOTHING, 999), 0);
    EXPECT_EQ(m.GetPieceNumber(CLOTHING, 0, 999), -1);
    EXPECT_EQ(m.FindPieceIndex(CLOTHING, 803, 701), 1);
    EXPECT_EQ(m.FindTorsoIndex(702), 2);
    EXPECT_TRUE(m.HasResources());
}

TEST_F(FaceCatalogueTest, ClothingItemsOfEveryShape) {
    struct Case {
        const char* items;
        std::vector<int32_t> clothing;
    };
    const std::string longItem(50, '1');
    const Case cases[] = {
        {"5-3", {}},          // a range backwards adds nothing
        {"2  4", {801, 803}}, // two blanks: an empty item
        {"9 1", {800}},       // a key that is missing adds nothing
        {"1-2000000000", {800, 801, 802, 803, 804}},
        {"-2000000000-2", {800, 801}},
        {"3-", {}},      // no second number: no range
        {"x 4x", {803}}, // the leading number of an item
        {"4-4 4", {803, 803}},
    };
    // The ranges over two billion keys finish at once only if a range looks at
    // the keys the section holds, not at every number it spans.
    for (const Case& c : cases) {
        FMResourceManager m(std::string("[TORSO]\n1=700 ") + c.items + "\n" + kClothing);
        EXPECT_EQ(Clothing(m, 700), c.clothing) << c.items;
    }
    // An item of more than 49 characters is no key or range.
    FMResourceManager m(std::string("[TORSO]\n1=700 ") + longItem + " 2\n[CLOTHING]\n2=801\n" + longItem +
                        "=900\n");
    EXPECT_EQ(Clothing(m, 700), (std::vector<int32_t>{801}));
}

TEST_F(FaceCatalogueTest, SectionsEndAtTheirFirstGap) {
    FMResourceManager m("[HEAD]\n1=10\n2=20\n4=40\n[nose]\n1 = 30\n; a comment\nKEY=5\n2=31\n[NOSE]\n3=99\n");
    EXPECT_EQ(m.GetPieceCount(HEAD, 0), 2);
    EXPECT_EQ(m.GetPieceNumber(HEAD, 1, 0), 20);
    // Names of any case; only the first section of a name counts.
    EXPECT_EQ(m.GetPieceCount(NOSE, 0), 2);
    EXPECT_EQ(m.GetPieceNumber(NOSE, m.GetPieceCount(NOSE, 0), 0), -1);
    EXPECT_EQ(m.GetPieceCount(GLASSES, 0), 0);
    EXPECT_EQ(m.GetPieceCount(-1, 0), 0);
    EXPECT_EQ(m.GetPieceCount(12, 0), 0);
    EXPECT_EQ(m.GetRandomIndex(12, 0), -1);
    EXPECT_EQ(m.GetRandomIndex(GLASSES, 0), -1);
    const int drawn = m.GetRandomIndex(HEAD, 0);
    EXPECT_TRUE(drawn == 0 || drawn == 1);
    EXPECT_FALSE(FMResourceManager("").HasResources());
    EXPECT_FALSE(FMResourceManager("[HEAD]\n1=0\n2=5\n").HasResources());
    EXPECT_TRUE(FMResourceManager("[GLASSES]\n1=7\n").HasResources());

    // A list longer than the browser can keep is cut at 127 pieces.
    std::string many = "[MOUTH]\n";
    for (int k = 1; k <= 300; ++k)
        many += std::to_string(k) + "=" + std::to_string(1000 + k) + "\n";
    EXPECT_EQ(FMResourceManager(many).GetPieceCount(MOUTH, 0), MAX_CATALOGUE_PIECES);
}

TEST_F(FaceCatalogueTest, WithoutAnArchiveTheLooseFileOfTheFaceFolderIsRead) {
    // No face archive here: nothing at first, then the loose catalogue.
    EXPECT_FALSE(FMResourceManager().HasResources());
    fs::create_directories(GetFaceFolder());
    std::ofstream(GetFaceFolder() / "facemaker.ini") << "[HEAD]\n1=1001200\n";
    FMResourceManager m;
    EXPECT_EQ(m.GetPieceCount(HEAD, 0), 1);
    EXPECT_EQ(fs::path(m.GetIniPath()), GetFaceFolder() / "facemaker.ini");
    EXPECT_EQ(FMResourceManager::GetRememberedCatalogue(), 0);
}

namespace {

class FaceArchiveTest : public LoginFixture {
protected:
    void SetUp() override {
        AddResourcePackageName("1000000.prf");
        LoginFixture::SetUp();
        SetFaceMakerPathSetting("");
        FMResourceManager::ForgetCatalogue();
    }
};

} // namespace

TEST_F(FaceArchiveTest, TheArchivesCatalogueIsRememberedAndCopiedToTheFaceFolder) {
    fs::create_directories(GetFaceFolder());
    std::ofstream(GetFaceFolder() / "facemaker.ini") << "[HEAD]\n1=5\n";
    FMResourceManager first;
    EXPECT_EQ(first.GetPieceCount(HEAD, 0), 10);
    EXPECT_EQ(first.GetPieceCount(TORSO, 0), 6);
    EXPECT_EQ(FMResourceManager::GetRememberedCatalogue(), 1000009);
    EXPECT_EQ(FMResourceManager::GetCatalogueProbes(), 1);
    // The loose copy follows the archive's.
    const auto copy = zeltest::ReadFileBytes(GetFaceFolder() / "facemaker.ini");
    EXPECT_GT(copy.size(), 200u);
    EXPECT_EQ(FMResourceManager(std::string(copy.begin(), copy.end())).GetPieceCount(HAIR, 0), 32);
    // A second face maker goes straight to the remembered resource.
    FMResourceManager second;
    EXPECT_EQ(second.GetPieceCount(HEAD, 0), 10);
    EXPECT_EQ(FMResourceManager::GetCatalogueProbes(), 2);
}

TEST_F(FaceArchiveTest, ACopyThatCannotBeWrittenIsNoMatter) {
    // The face folder does not exist yet: the catalogue is read all the same.
    FMResourceManager m;
    EXPECT_TRUE(m.HasResources());
    EXPECT_FALSE(fs::exists(GetFaceFolder()));
}

TEST_F(FaceCatalogueTest, StartUpNamesTheTenArchivesAndTheFolderWithACatalogue) {
    FreePrfFolders();
    ClearPrfNames();
    SetUpFaceMakerResources();
    for (int i = 0; i < 10; ++i)
        EXPECT_STREQ(GetResourcePackageName(i), (std::to_string(1000000 + i) + ".prf").c_str());
    EXPECT_EQ(GetPrfFolder(0), nullptr);
    // With a catalogue in it, the face folder is searched for archives too.
    fs::create_directories(GetFaceFolder());
    std::ofstream(GetFaceFolder() / "facemaker.ini") << "[HEAD]\n1=1\n";
    ClearPrfNames();
    SetUpFaceMakerResources();
    ASSERT_NE(GetPrfFolder(0), nullptr);
    EXPECT_EQ(fs::path(GetPrfFolder(0)), GetFaceFolder());
    FreePrfFolders();
    ClearPrfNames();
}
