#include "tools/mkdata/art/Palette.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

// The template pictures' palette is the style guide's palette table, colour
// for colour, so that a change to one is a change to both.
TEST(Palette, MirrorsTheStyleGuidesPaletteTable) {
    auto bytes = zeltest::ReadFileBytes(zeltest::SourceDir() / "data/art/STYLE.md");
    std::string text(bytes.begin(), bytes.end());
    size_t start = text.find("## Palette");
    ASSERT_NE(start, std::string::npos);
    size_t end = text.find("\n## ", start + 1);
    std::string table = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::set<std::string> guide;
    std::regex colour("#[0-9a-f]{6}");
    for (auto it = std::sregex_iterator(table.begin(), table.end(), colour); it != std::sregex_iterator();
         ++it)
        guide.insert(it->str());
    // Black is written as a word in the guide.
    guide.insert("#000000");
    std::set<std::string> code;
    for (const char* c : mkdata::palette::kAll)
        EXPECT_TRUE(code.insert(c).second) << c << " stands twice in the palette";
    EXPECT_EQ(code, guide);
}
