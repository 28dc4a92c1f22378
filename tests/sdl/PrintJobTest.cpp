/*
 * Prints a window through a print job and checks the resulting page file pixel by pixel. The job
 * runs in a fixed order: StartDoc, StartPage, PrintWindow, EndPage, which leaves a PNG, and
 * EndDoc, which hands that file to the print command. Process starting is replaced by a recorder,
 * so no real print command runs.
 */
#include "zellib/platform/sdl/PrintJob.h"

#include "tests/sdl/SdlFixture.h"
#include "zellib/platform/Spawn.h"

#include <png.h>

#include <filesystem>

using namespace zeltest;

namespace {

// Outlives each test, so a test clears it before it counts what was started.
std::vector<std::vector<std::string>> g_started;
bool RecordSpawn(const std::vector<std::string>& argv) {
    g_started.push_back(argv);
    return true;
}

// Reads an RGB PNG back: width, height and 0x00RRGGBB pixels.
bool ReadPNG(const std::string& path, int* w, int* h, std::vector<uint32_t>& px) {
    // The simplified libpng API requires a zeroed struct with the version set before the first
    // call.
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    img.format = PNG_FORMAT_RGB;
    std::vector<png_byte> buf(PNG_IMAGE_SIZE(img));
    // A row stride of 0 means tightly packed rows, which the index i * 3 below relies on.
    if (!png_image_finish_read(&img, nullptr, buf.data(), 0, nullptr)) return false;
    *w = int(img.width);
    *h = int(img.height);
    px.resize(size_t(*w) * size_t(*h));
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = uint32_t(buf[i * 3]) << 16 | uint32_t(buf[i * 3 + 1]) << 8 | buf[i * 3 + 2];
    return true;
}

} // namespace

TEST_F(SdlApp, APrintedPageIsAPngHandedToThePrintCommand) {
    MakeWindow();
    FrameBuffer* fb = window->GetFrameBuffer();
    // The far edges are inclusive: 639 and 479 are the last column and row of the 640 x 480
    // picture. The red quarter painted next therefore ends at column 319 and row 239.
    fb->FillRect(0, 0, 639, 479, MakeColor(0, 128, 0), BLEND_ALPHA);
    fb->FillRect(0, 0, 319, 239, MakeColor(200, 0, 0), BLEND_ALPHA);
    VPrintJob* base = app->CreatePrintJob();
    PrintJob* job = static_cast<PrintJob*>(base);
    job->SetOutputFolder((dir / "Prints").string());
    EXPECT_FALSE(job->StartPage()); // no document yet
    ASSERT_TRUE(job->StartDoc("Table / Hand #1", 2));
    ASSERT_TRUE(job->StartPage());
    int pw = 0, ph = 0;
    ASSERT_TRUE(job->GetMetrics(&pw, &ph, nullptr, nullptr, nullptr, nullptr));
    // The paper's height becomes the page's width, less a margin on both sides.
    EXPECT_EQ(pw, PrintJob::kPaperHeight - 2 * PrintJob::kMargin); // landscape
    Rect d;
    ASSERT_TRUE(
        job->PrintWindow(window, Rect(0, 0, 640, 480), &d, PRINT_ACTUAL_SIZE, ALIGN_TOP | ALIGN_LEFT));
    EXPECT_EQ(d, Rect(0, 0, 640, 480)); // given back in screen pixels
    // Too large a source for the window is refused.
    Rect d2;
    EXPECT_FALSE(job->PrintWindow(window, Rect(0, 0, 641, 480), &d2, PRINT_ACTUAL_SIZE, 0));
    ASSERT_TRUE(job->EndPage());
    ASSERT_EQ(job->GetPageFiles().size(), 1u);
    std::string file = job->GetPageFiles()[0];
    EXPECT_EQ(std::filesystem::path(file).parent_path(), dir / "Prints");
    // Runs of spaces and punctuation in the title become single hyphens, so the slash cannot act
    // as a folder separator. rfind at position 0 is a starts-with test.
    EXPECT_EQ(std::filesystem::path(file).filename().string().rfind("Table-Hand-1-", 0), 0u) << file;

    int w, h;
    std::vector<uint32_t> px;
    ASSERT_TRUE(ReadPNG(file, &w, &h, px));
    EXPECT_EQ(w, pw);
    EXPECT_EQ(h, ph);
    // 640 x 480 at 3.125 printer pixels each: 2000 x 1500 from the page's corner.
    EXPECT_EQ(px[0], 0xC80000u);
    // The last pixel of the picture: 1999 / 3.125 = 639.68 and 1499 / 3.125 = 479.68, so source
    // pixel (639, 479), which is green.
    EXPECT_EQ(px[size_t(1499) * size_t(w) + 1999], 0x008000u);
    // Source pixel (384, 32), since 1200 / 3.125 = 384, which lies just to the right of the red
    // quarter.
    EXPECT_EQ(px[size_t(100) * size_t(w) + 1200], 0x008000u);
    EXPECT_EQ(px[size_t(1500) * size_t(w) + 2000], 0xFFFFFFu); // beyond the picture: paper

    g_started.clear();
    // The machine running the test may lack lp. EndDoc succeeds either way, but only a machine
    // that has it sees a command started.
    bool havePrinter = !FindProgramInPath("lp").empty();
    {
        ScopedSystemServices services;
        services->spawn = RecordSpawn;
        services.Apply();
        EXPECT_TRUE(job->EndDoc());
    }
    if (havePrinter) {
        ASSERT_EQ(g_started.size(), 1u);
        EXPECT_EQ(g_started[0].back(), file);
    } else {
        EXPECT_TRUE(g_started.empty());
    }
    // The first EndDoc closed the document, so a second one has nothing to finish.
    EXPECT_FALSE(job->EndDoc());
    delete base;
}

// A job without StartDoc refuses each step, reports a width of 0 and accepts null for all of the
// metrics.
TEST_F(SdlApp, WithoutAnOpenDocumentNothingPrints) {
    MakeWindow();
    PrintJob job;
    Rect d;
    EXPECT_FALSE(job.PrintWindow(window, Rect(0, 0, 10, 10), &d, PRINT_ACTUAL_SIZE, 0));
    EXPECT_FALSE(job.GetMetrics(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(job.PageWidth(), 0);
    EXPECT_FALSE(job.EndPage());
}
