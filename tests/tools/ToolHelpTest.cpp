#include "tests/tools/RunTool.h"

#include <gtest/gtest.h>

// Asking a tool how it is used is not an error: the usage goes to standard
// output and the tool ends with status 0, while a wrong call still fails.
TEST(ToolHelp, EveryToolAnswersHelpOnStandardOutput) {
    struct Case {
        const char* tool;
        const char* name;
    } cases[] = {
        {ZEL_PRF_TOOL, "prf"},         {ZEL_MKDATA_TOOL, "mkdata"},         {ZEL_DATAIDS_TOOL, "dataids"},
        {ZEL_TEX2PNG_TOOL, "tex2png"}, {ZEL_SLOTDESIGN_TOOL, "slotdesign"}, {ZEL_SIM_TOOL, "dovra-sim"},
    };
    zeltest::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* flag : {"--help", "-h"}) {
            zeltest::ToolResult r = zeltest::RunTool(c.tool, {flag}, dir.Path());
            EXPECT_EQ(r.status, 0) << flag << "\n" << r.err;
            EXPECT_EQ(r.out.rfind("usage:", 0), 0u) << flag << "\n" << r.out;
            EXPECT_NE(r.out.find(c.name), std::string::npos) << r.out;
            EXPECT_EQ(r.err, "") << flag;
        }
        zeltest::ToolResult wrong = zeltest::RunTool(c.tool, {"--no-such-option"}, dir.Path());
        EXPECT_NE(wrong.status, 0);
    }
}
