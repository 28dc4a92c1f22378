// The named numbers of data/DataIds.h: every one stands for something the built
// data set holds, and the generator refuses sources it cannot name safely.
#include "data/DataIdTable.h"
#include "shell/MessageTable.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/RunTool.h"
#include "zellib/platform/PRF.h"
#include "zellib/platform/Resource.h"
#include "zellib/zelFont.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Makes the parent folders first, since the sources go into subfolders such as strings/ of a new
// temporary folder.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    zeltest::WriteFileBytes(path, std::vector<unsigned char>(text.begin(), text.end()));
}

} // namespace

// Walks kDataIdTable and looks each number up by its kind letter: texts in strings.txt, the others
// in the .prf archives. It checks one direction only, so a resource without a name passes.
TEST(DataIds, EveryNamedNumberIsInTheBuiltDataSet) {
    MessageTable texts;
    ASSERT_TRUE(texts.LoadFile(zeltest::DataDir() / "strings.txt"));
    std::vector<std::unique_ptr<PRF>> archives;
    for (const auto& e : fs::directory_iterator(zeltest::DataDir()))
        if (e.path().extension() == ".prf") {
            archives.push_back(std::make_unique<PRF>());
            // Stops at an archive that doesn't open, because the lookups below read from every one
            // in the list.
            ASSERT_TRUE(archives.back()->Open(e.path().c_str(), "rb")) << e.path();
        }
    // With no archive each picture, sound and font would fail on its own; this gives one failure
    // instead.
    ASSERT_FALSE(archives.empty());
    // True if at least one archive holds the number under that resource type. ReadResource hands
    // over a buffer, which is freed here because only its presence matters.
    auto has = [&](uint32_t type, int32_t number) {
        for (auto& a : archives) {
            uint8_t* data = nullptr;
            uint32_t size = 0;
            if (a->ReadResource(type, number, &data, &size)) {
                delete[] data;
                return true;
            }
        }
        return false;
    };

    int checked = 0;
    for (const DataIdRecord& r : kDataIdTable) {
        SCOPED_TRACE(r.pszName);
        // A record covers iCount numbers from iNumber on: 100 with a count of 26 means 100 to 125,
        // and each must be present.
        for (int32_t n = r.iNumber; n < r.iNumber + r.iCount; ++n) {
            switch (r.cKind) {
            case 'T':
                EXPECT_NE(texts.Find(n), nullptr) << n;
                break;
            case 'P':
                EXPECT_TRUE(has(kResTEX, n)) << n;
                break;
            case 'S':
                // An effect may be stored as either type, while a song must be a WAV resource.
                EXPECT_TRUE(has(kResCMP, n) || has(kResWAV, n)) << n;
                break;
            case 'M':
                EXPECT_TRUE(has(kResWAV, n)) << n;
                break;
            // Sprite and scalable fonts are stored at SPRITE_FONT_BASE plus the number, a "FONT"
            // font at the number itself.
            case 'F':
                // A sprite font, a "FONT" font or a scalable font file.
                EXPECT_TRUE(has(kResTEX, int32_t(SPRITE_FONT_BASE) + n) || has(kResFONT, n) ||
                            has(kResFNTF, int32_t(SPRITE_FONT_BASE) + n))
                    << n;
                break;
            // A kind letter without a case above fails here instead of passing unchecked.
            default:
                ADD_FAILURE() << "kind " << r.cKind;
            }
            ++checked;
        }
    }
    // An empty table would skip the loop and pass without this.
    EXPECT_GT(checked, 0);
}

TEST(DataIds, RefusesNamesItCannotKeepApart) {
    struct Case {
        const char* what;
        const char* file;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"a label without the prefix", "strings/a.txt", "LABEL_OK 5 OK\n", "must start with STR_"},
        {"a label twice", "strings/a.txt", "STR_OK 5 OK\nSTR_OK 6 Okay\n",
         "STR_OK is already named at strings/a.txt:1"},
        {"a picture with two names", "art/made.txt", "PIC_A 100\nPIC_B 100\n",
         "100 already has the name PIC_A"},
        {"a font named as a picture", "fonts/fonts.txt", "SPRITE 31\n  name PIC_BODY\nend\n",
         "must start with FONT_"},
        {"a lower-case name", "sound/effects.txt", "100 CMP click name=SND_click\n",
         "is not a name of capitals"},
        {"two names in one block", "art/manifest.txt", "TEX 9 \"a.prf\"\n  name PIC_A\n  name PIC_B\nend\n",
         "a block has one name"},
    };
    // Every case gets its own folder with all the sources blank, then one bad text, so the refusal
    // can only come from that text.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zeltest::TempDir dir;
        const fs::path data = dir / "data";
        for (const char* f : {"strings/shell.txt", "art/manifest.txt", "art/made.txt", "sound/effects.txt",
                              "sound/songs.txt", "fonts/fonts.txt"})
            WriteText(data / f, "");
        WriteText(data / c.file, c.text);
        zeltest::ToolResult r = zeltest::RunTool(
            ZEL_DATAIDS_TOOL, {"--source", data.string(), "--out", (dir / "out").string()}, dir.Path());
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // A refusal must leave no header behind that a build could pick up.
        EXPECT_FALSE(fs::exists(dir / "out" / "data" / "DataIds.h"));
    }

    // The sources as they should be: each kind under its own prefix.
    zeltest::TempDir dir;
    const fs::path data = dir / "data";
    WriteText(data / "strings/shell.txt", "# texts\nSTR_OK 5 OK\n");
    WriteText(data / "art/manifest.txt", "TEX 9 \"a.prf\"\n  name PIC_TABLE\n  cel a.svg\nend\n");
    // A name with a count yields two constants, the first number and PIC_BACKS_COUNT. SND_CLICK
    // below is also 100: a number may repeat across kinds, though not within the pictures.
    WriteText(data / "art/made.txt", "PIC_BACKS 100 26\n");
    WriteText(data / "sound/effects.txt", "100 CMP click seed=1 name=SND_CLICK\n");
    // The # inside the chords must not keep the song's line from being read.
    WriteText(data / "sound/songs.txt", "200 style=swing name=SONG_LOBBY chords=C|G#m\n");
    WriteText(data / "fonts/fonts.txt", "SPRITE 31\n  name FONT_BODY\n  face a.ttf\nend\n");
    zeltest::ToolResult r = zeltest::RunTool(
        ZEL_DATAIDS_TOOL, {"--source", data.string(), "--out", (dir / "out").string()}, dir.Path());
    ASSERT_EQ(r.status, 0) << r.err;
    auto bytes = zeltest::ReadFileBytes(dir / "out" / "data" / "DataIds.h");
    const std::string header(bytes.begin(), bytes.end());
    for (const char* line :
         {"constexpr int32_t STR_OK = 5;\n", "constexpr int32_t PIC_TABLE = 9;\n",
          "constexpr int32_t PIC_BACKS = 100;\n", "constexpr int32_t PIC_BACKS_COUNT = 26;\n",
          "constexpr int32_t SND_CLICK = 100;\n", "constexpr int32_t SONG_LOBBY = 200;\n",
          "constexpr int32_t FONT_BODY = 31;\n"})
        EXPECT_NE(header.find(line), std::string::npos) << line;
}
