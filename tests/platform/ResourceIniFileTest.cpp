#include "zellib/platform/ResourceIniFile.h"

#include "tests/support/TestSupport.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/VApplication.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
class ResourceIniTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(dir / "7.INI", std::ios::binary)
            << "; face parts\r\n[Eyes]\r\n  Width = 40 \r\nheight=12\r\n; "
               "note=no\r\nnoequals\r\n[Eyes2]\r\nOnly=2\n\n\n"
               "[Mouth]\rWidth=9\r[eyes]\r\nLate=1\r\n   \r\n[Hair]\nColor=red";
        AddResourceFolder(dir.Path().c_str());
        app.Init();
    }
    void TearDown() override {
        app.Exit();
        ClearResourceFolders();
    }
    std::string Get(ResourceIniFile& ini, const char* key, const char* def = "dflt", int size = 64) {
        char out[64] = "untouched";
        ini.GetString(key, def, out, size);
        return out;
    }
    zeltest::TempDir dir;
    VApplication app;
};
} // namespace

TEST_F(ResourceIniTest, KeysValuesAndSections) {
    ResourceIniFile ini(7);
    ASSERT_TRUE(ini.HasData());
    ini.SetSection("Eyes");
    EXPECT_STREQ(ini.GetFile(), "");
    EXPECT_EQ(Get(ini, "Width"), "40 "); // leading blanks go, trailing ones stay
    EXPECT_EQ(Get(ini, "width"), "40 ");
    EXPECT_EQ(Get(ini, "HEIGHT"), "12");
    EXPECT_EQ(ini.GetInt("Height", 0), 12);
    EXPECT_EQ(Get(ini, "Heigh"), "dflt"); // same length required
    EXPECT_EQ(Get(ini, "note"), "dflt");  // comment
    EXPECT_EQ(Get(ini, "Only"), "dflt");  // belongs to the next section
    EXPECT_EQ(Get(ini, "Late"), "dflt");  // a second section of the same name is never searched
    EXPECT_EQ(Get(ini, "Missing", nullptr), "");
    EXPECT_EQ(Get(ini, "Width", "", 3), "40"); // cut to size - 1

    ini.SetSection("MOUTH"); // lone CRs separate lines too
    EXPECT_EQ(Get(ini, "Width"), "9");
    ini.SetSection("Hair"); // past a line of blanks, and a last line without a break
    EXPECT_EQ(Get(ini, "Color"), "red");
    ini.SetSection("Nose");
    EXPECT_EQ(Get(ini, "Width"), "dflt");
    EXPECT_EQ(ini.GetInt("Width", 3), 3);
}

TEST_F(ResourceIniTest, CachedSectionIsSearchedAgainAfterAChange) {
    ResourceIniFile ini(7);
    ini.SetSection("Eyes");
    EXPECT_EQ(Get(ini, "Width"), "40 ");
    ini.SetSection("eyes"); // the same name in other letters keeps the cached start
    EXPECT_EQ(Get(ini, "height"), "12");
    ini.SetSection("Mouth");
    EXPECT_EQ(Get(ini, "Width"), "9");
    ini.SetSection("Eyes");
    EXPECT_EQ(Get(ini, "Width"), "40 ");
}

TEST_F(ResourceIniTest, NothingHappensWithoutSectionKeyOrBuffer) {
    ResourceIniFile ini(7);
    EXPECT_EQ(Get(ini, "Width"), "untouched"); // no section yet
    ini.SetSection("Eyes");
    EXPECT_EQ(Get(ini, ""), "untouched");
    EXPECT_EQ(Get(ini, nullptr), "untouched");
    EXPECT_EQ(Get(ini, "Width", "d", 0), "untouched");
    ini.GetString("Width", "d", nullptr, 10); // no crash
}

TEST_F(ResourceIniTest, MissingResourceAssertsAndGivesDefaults) {
    zeltest::LogCapture log;
    ResourceIniFile ini(8);
    EXPECT_TRUE(log.Contains("Assert: m_poResource"));
    EXPECT_FALSE(ini.HasData());
    ini.SetSection("Eyes");
    EXPECT_EQ(Get(ini, "Width"), "dflt");
    log.Clear();
    ini.WriteString("Width", "1");
    EXPECT_TRUE(log.Contains("Assert: false"));
}
