/*
 * Drives the archive tool through its command line and checks exit status, printed text and the
 * files it leaves. The first test carries one archive through create, add, list, extract and
 * delete, so its steps depend on their order. The second gives wrong input and expects a message,
 * a status and an untouched archive. The tool runs inside the test's temporary folder, which is
 * why plain file names suffice as arguments. After the delete the archive is also opened with the
 * PRF class, so that result does not rest on the tool's own word.
 */
#include "tests/tools/RunTool.h"
#include "zellib/platform/PRF.h"
#include "zellib/platform/Resource.h"

#include <gtest/gtest.h>

namespace {
zeltest::ToolResult Prf(const zeltest::TempDir& dir, const std::vector<std::string>& args) {
    return zeltest::RunTool(ZEL_PRF_TOOL, args, dir.Path());
}
void Write(const std::filesystem::path& p, const std::string& s) {
    zeltest::WriteFileBytes(p, std::vector<unsigned char>(s.begin(), s.end()));
}
} // namespace

TEST(PrfTool, CreateAddListExtractDelete) {
    zeltest::TempDir dir;
    Write(dir / "pic.bin", "pixels");
    Write(dir / "song.bin", "la la");
    EXPECT_EQ(Prf(dir, {"create", "a.prf"}).status, 0);
    // The type may be given in small letters: "tex" is listed below as 'TEX ', padded to four
    // characters. The last argument is an optional name.
    EXPECT_EQ(Prf(dir, {"add", "a.prf", "pic.bin", "tex", "5", "table"}).status, 0);
    EXPECT_EQ(Prf(dir, {"add", "a.prf", "song.bin", "SONG", "123"}).status, 0);
    EXPECT_EQ(Prf(dir, {"add", "a.prf", "song.bin", "INI", "7"}).status, 0);

    auto list = Prf(dir, {"list", "a.prf"});
    EXPECT_EQ(list.status, 0);
    // After the type come the number, the size in bytes (6 for "pixels") and the name. An entry
    // without a name ends in the two separating spaces, as the next check shows.
    EXPECT_NE(list.out.find("'TEX '          5          6  table\n"), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("'SONG'        123          5  \n"), std::string::npos) << list.out;

    std::filesystem::create_directory(dir / "out");
    auto all = Prf(dir, {"extract", "a.prf", "out"});
    EXPECT_EQ(all.status, 0) << all.err;
    EXPECT_EQ(zeltest::ReadFileBytes(dir / "out" / "5.TEX"), zeltest::ReadFileBytes(dir / "pic.bin"));
    // The file ending is not always the type: SONG is written out as SNG.
    EXPECT_EQ(zeltest::ReadFileBytes(dir / "out" / "123.SNG"), zeltest::ReadFileBytes(dir / "song.bin"));
    // Extracting everything passes over the INI resource; it comes out only when asked for by type
    // and number, as next.
    EXPECT_FALSE(std::filesystem::exists(dir / "out" / "7.INI"));
    EXPECT_EQ(Prf(dir, {"extract", "a.prf", "INI", "7", "seven.ini"}).status, 0);
    EXPECT_EQ(zeltest::ReadFileBytes(dir / "seven.ini"), zeltest::ReadFileBytes(dir / "song.bin"));

    EXPECT_EQ(Prf(dir, {"delete", "a.prf", "TEX", "5"}).status, 0);
    PRF prf;
    ASSERT_TRUE(prf.Open((dir / "a.prf").c_str(), "rb"));
    EXPECT_FALSE(prf.Contains(kResTEX, 5));
    EXPECT_TRUE(prf.Contains(kResSONG, 123));
    EXPECT_FALSE(std::filesystem::exists(dir / "a.prf.tmp"));
}

TEST(PrfTool, FailuresGiveAMessageAndANonZeroStatus) {
    zeltest::TempDir dir;
    Write(dir / "garbage.prf", "this is no archive, only some text that goes on");
    Write(dir / "x.bin", "x");
    Prf(dir, {"create", "a.prf"});
    auto before = zeltest::ReadFileBytes(dir / "a.prf");
    // Status 1 goes with a well-formed command that meets a missing or damaged archive, file or
    // resource, and status 2 with arguments that are refused as such. The name of 260 characters
    // is one over the limit of 259.
    const struct {
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {{"list", "missing.prf"}, 1, "no archive missing.prf"},
        {{"list", "garbage.prf"}, 1, "garbage.prf is damaged"},
        {{"extract", "garbage.prf"}, 1, "garbage.prf is damaged"},
        {{"add", "garbage.prf", "x.bin", "TEX", "1"}, 1, "garbage.prf is damaged"},
        {{"add", "missing.prf", "x.bin", "TEX", "1"}, 1, "no archive missing.prf"},
        {{"add", "a.prf", "nothing.bin", "TEX", "1"}, 1, "no file nothing.bin"},
        {{"delete", "a.prf", "TEX", "9"}, 1, "no resource 9 of type 'TEX '"},
        {{"extract", "a.prf", "TEX", "9", "out.bin"}, 1, "no resource 9"},
        {{"add", "a.prf", "x.bin", "TOOLONG", "1"}, 2, "not a type"},
        {{"add", "a.prf", "x.bin", "TEX", "0"}, 2, "not a resource number"},
        {{"add", "a.prf", "x.bin", "TEX", "12abc"}, 2, "not a resource number"},
        {{"add", "a.prf", "x.bin", "TEX", "1", std::string(260, 'n')}, 2, "at most 259"},
        {{"frobnicate", "a.prf"}, 2, "usage"},
        {{}, 2, "usage"},
    };
    // The cases share one folder and run in order, so the comparison after the loop covers them
    // all at once.
    for (const auto& c : cases) {
        auto r = Prf(dir, c.args);
        EXPECT_EQ(r.status, c.status) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    // Nothing of that changed the good archive or left a copy behind.
    EXPECT_EQ(zeltest::ReadFileBytes(dir / "a.prf"), before);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.prf.tmp"));
}
