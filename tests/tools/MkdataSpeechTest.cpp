// The speech step of mkdata, run as the build runs it: lines said in their
// voices into their archive, made again only when they change, and the
// mistakes in its sources named by file and line.
#include "tests/support/TestSupport.h"
#include "tests/tools/RunTool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class SpeechStep {
public:
    SpeechStep() { fs::create_directories(m_oDir / "data" / "speech"); }
    void Source(const std::string& name, const std::string& text) {
        zeltest::WriteFileBytes(m_oDir / "data" / "speech" / name,
                                std::vector<unsigned char>(text.begin(), text.end()));
    }
    fs::path Staged(const std::string& archive, int number) const {
        return zeltest::StagingDir(m_oDir / "out") / archive / (std::to_string(number) + ".CMP");
    }
    zeltest::ToolResult Run() const {
        return zeltest::RunTool(
            ZEL_MKDATA_TOOL,
            {"--source", (m_oDir / "data").string(), "--out", (m_oDir / "out").string(), "--only", "speech"},
            m_oDir.Path());
    }

private:
    zeltest::TempDir m_oDir;
};

const char* const kVoices = "# test voices\nclerk en-us+m3 pitch=40 rate=170\nteller en-us+f2 pitch=60\n";

TEST(MkdataSpeech, EachLineIsSpokenIntoItsArchiveAndMadeAgainOnlyWhenItChanges) {
    SpeechStep step;
    step.Source("voices.txt", kVoices);
    step.Source("dealers.txt",
                "archive dealers.prf\n900  clerk  Good evening.\n901 teller  Thank you, sir.  # a comment\n");
    zeltest::ToolResult r = step.Run();
    ASSERT_EQ(r.status, 0) << r.err;
    for (int n : {900, 901}) {
        ASSERT_TRUE(fs::exists(step.Staged("dealers.prf", n))) << n;
        // The 32-byte header and at least half a second of samples, two to a byte.
        EXPECT_GT(fs::file_size(step.Staged("dealers.prf", n)), 32u + 22050u / 4) << n;
    }
    const auto first = fs::last_write_time(step.Staged("dealers.prf", 900));
    const auto second = fs::last_write_time(step.Staged("dealers.prf", 901));
    // A new text for one line: only that line is said again; a line taken out leaves.
    step.Source("dealers.txt",
                "archive dealers.prf\n900  clerk  Good evening.\n902 teller  Thank you, madam.\n");
    r = step.Run();
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(fs::last_write_time(step.Staged("dealers.prf", 900)), first);
    EXPECT_TRUE(fs::exists(step.Staged("dealers.prf", 902)));
    EXPECT_FALSE(fs::exists(step.Staged("dealers.prf", 901)));
    (void)second;
}

TEST(MkdataSpeech, MistakesInTheSourcesStopTheBuildNamingWhere) {
    struct Case {
        const char* what;
        const char* voices;
        const char* lines;
        const char* expected; // in the error output
    };
    const Case cases[] = {
        {"a number given twice", kVoices, "archive a.prf\n10 clerk One.\n\n10 clerk Two.\n", "dealers.txt:4"},
        {"a voice that is not there", kVoices, "archive a.prf\n10 croupier One.\n", "no voice \"croupier\""},
        {"a line before its archive", kVoices, "10 clerk One.\n", "dealers.txt:1"},
        {"a line without text", kVoices, "archive a.prf\n10 clerk\n", "dealers.txt:2"},
        {"a voice out of range", "clerk en-us pitch=140\n", "archive a.prf\n10 clerk One.\n", "voices.txt:1"},
        {"a voice given twice", "clerk en-us\nclerk en-gb\n", "archive a.prf\n10 clerk One.\n",
         "voices.txt:2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpeechStep step;
        step.Source("voices.txt", c.voices);
        step.Source("dealers.txt", c.lines);
        zeltest::ToolResult r = step.Run();
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.err.find(c.expected), std::string::npos) << r.err;
    }
}

} // namespace
