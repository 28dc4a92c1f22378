/*
 * Packs staged files into archives with mkdata's pack step and reads the results back through the
 * PRF class. A test stages files named number.TYPE in a folder named after the archive, runs the
 * step, then opens the archive from the output folder. The tests cover the order of the entries,
 * when an archive is made again, and which file names are refused. Staging and output live in the
 * fixture's one temporary folder, so repeated runs within a test build on each other.
 */
#include "tests/tools/RunTool.h"
#include "zellib/platform/PRF.h"
#include "zellib/platform/Resource.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
class PackStep : public ::testing::Test {
protected:
    zeltest::ToolResult Pack() {
        return zeltest::RunTool(
            ZEL_MKDATA_TOOL,
            {"--source", (dir / "src").string(), "--out", (dir / "out").string(), "--only", "pack"},
            dir.Path());
    }
    void Stage(const std::string& archive, const std::string& leaf, const std::string& text) {
        auto folder = zeltest::StagingDir(dir / "out") / archive;
        std::filesystem::create_directories(folder);
        // The stream is a temporary and closes at the end of the statement, so the data are on
        // disk before Pack runs. Staging the same leaf again replaces its content.
        std::ofstream(folder / leaf, std::ios::binary) << text;
    }
    // ReadResource hands over an array that is freed here once copied. A failed read gives
    // "<missing>", so it shows up as a plain mismatch in the comparison.
    static std::string Read(PRF& prf, uint32_t type, int32_t number) {
        uint8_t* data = nullptr;
        uint32_t size = 0;
        if (!prf.ReadResource(type, number, &data, &size)) return "<missing>";
        std::string s(reinterpret_cast<char*>(data), size);
        delete[] data;
        return s;
    }
    zeltest::TempDir dir;
};
} // namespace

TEST_F(PackStep, EachStagingFolderBecomesItsArchiveInAscendingOrder) {
    std::filesystem::create_directories(dir / "src");
    Stage("Main Archive.prf", "70000.TEX", "big");
    Stage("Main Archive.prf", "5.WAV", "wave");
    Stage("Main Archive.prf", "5.CDS", "lips"); // type "CDS " sorts before "WAV "
    Stage("Main Archive.prf", "12.FNTF", "font");
    Stage("other.prf", "1.INI", "[x]");
    auto r = Pack();
    ASSERT_EQ(r.status, 0) << r.err;

    PRF prf;
    ASSERT_TRUE(prf.Open((dir / "out" / "Main Archive.prf").c_str(), "rb"));
    // Four files are staged for this archive, so the directory holds one entry more than that. It
    // sits at index 0, since number 5, the lowest staged, begins at index 1.
    ASSERT_EQ(prf.GetCount(), 5);
    EXPECT_EQ(Read(prf, kResCDS, 5), "lips");
    EXPECT_EQ(Read(prf, kResWAV, 5), "wave");
    EXPECT_EQ(Read(prf, kResFNTF, 12), "font");
    EXPECT_EQ(Read(prf, kResTEX, 70000), "big");
    // The data lie in the directory's order: each datum starts where the one before it ends.
    for (int i = 1; i < prf.GetCount(); ++i)
        EXPECT_EQ(prf.GetEntry(i).m_uOffset, prf.GetEntry(i - 1).m_uOffset + prf.GetEntry(i - 1).m_uSize);
    EXPECT_EQ(prf.GetEntry(1).m_uType, kResCDS);
    EXPECT_EQ(prf.GetEntry(2).m_uType, kResWAV);
    PRF other;
    ASSERT_TRUE(other.Open((dir / "out" / "other.prf").c_str(), "rb"));
    EXPECT_EQ(Read(other, kResINI, 1), "[x]");
}

TEST_F(PackStep, RebuildsOnlyWhenAStagedFileChanged) {
    std::filesystem::create_directories(dir / "src");
    Stage("a.prf", "1.TEX", "one");
    ASSERT_EQ(Pack().status, 0);
    auto archive = dir / "out" / "a.prf";
    // A marker appended to the archive survives a run with nothing changed.
    { std::ofstream(archive, std::ios::binary | std::ios::app) << "MARK"; }
    auto marked = zeltest::ReadFileBytes(archive);
    ASSERT_EQ(Pack().status, 0);
    EXPECT_EQ(zeltest::ReadFileBytes(archive), marked);

    // Four bytes replace three, so the staged file changes in size as well as content.
    Stage("a.prf", "1.TEX", "ONE!");
    ASSERT_EQ(Pack().status, 0);
    EXPECT_NE(zeltest::ReadFileBytes(archive), marked);
    PRF prf;
    ASSERT_TRUE(prf.Open(archive.c_str(), "rb"));
    EXPECT_EQ(Read(prf, kResTEX, 1), "ONE!");
    // The same object is opened again below, on the archive as the next run leaves it.
    prf.Close();

    Stage("a.prf", "2.TEX", "two"); // a new file counts as a change
    ASSERT_EQ(Pack().status, 0);
    ASSERT_TRUE(prf.Open(archive.c_str(), "rb"));
    EXPECT_EQ(Read(prf, kResTEX, 2), "two");
}

TEST_F(PackStep, RefusesFilesThatAreNoStagedResource) {
    std::filesystem::create_directories(dir / "src");
    // In turn: no number, a leading zero, number zero, a type of more than four characters, an
    // empty type, and a letter before the number.
    for (const char* bad : {"notes.txt", "07.TEX", "0.TEX", "1.TOOLONG", "1.", "x1.TEX"}) {
        SCOPED_TRACE(bad);
        // Without this the bad file of the previous round would still be staged and could cause
        // the failure by itself.
        std::filesystem::remove_all(zeltest::StagingDir(dir / "out"));
        // A valid neighbour shows that one bad name is enough to fail the run.
        Stage("a.prf", "1.TEX", "one");
        Stage("a.prf", bad, "?");
        auto r = Pack();
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.err.find("not a staged resource"), std::string::npos) << r.err;
    }
}
