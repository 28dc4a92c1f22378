// Printing without a print dialog: a document's pages are drawn at 300 dots
// per inch on A4 paper (portrait or landscape), each page is written to a PNG
// file in the user's "Prints" folder, and at the end of the document the pages
// are handed to the system's print command ("lp") when there is one.
#pragma once
#include "zellib/platform/VPrintJob.h"

#include <cstdint>
#include <string>
#include <vector>

class PrintJob : public VPrintJob {
public:
    static constexpr int kDotsPerInch = 300;
    static constexpr int kScreenDotsPerInch = 96;
    // A4 at 300 dpi, with a printable area a quarter of an inch inside the edges.
    static constexpr int kPaperWidth = 2480, kPaperHeight = 3508, kMargin = 75;

    PrintJob() = default;
    ~PrintJob() override;

    bool StartDoc(const char* name, int orientation) override;
    bool StartPage() override;
    bool EndPage() override;
    bool EndDoc() override;
    bool PrintWindow(VWindow* window, const Rect& source, Rect* destination, int mode, int flags) override;
    bool GetScale(double* x, double* y) override;
    bool GetMetrics(int* pageWidth, int* pageHeight, int* physicalWidth, int* physicalHeight,
                    int* physicalLeft, int* physicalTop) override;

    // Copies source of the window's frame buffer to destination on the page
    // (printer pixels), scaled; false when the source does not fit the window.
    bool PrintFrameBuffer(VWindow* window, const Rect& source, const Rect& destination);
    bool PrintInQuarters(VWindow* window, const Rect& source, const Rect& destination);

    // Where the pages go (default: the user's folder + "Prints"), and whether
    // they are handed to the print command (tests turn that off).
    void SetOutputFolder(const std::string& folder) { m_sFolder = folder; }
    void SetUsePrintCommand(bool on) { m_bUsePrintCommand = on; }
    const std::vector<std::string>& GetPageFiles() const { return m_aPages; }
    bool IsDocOpen() const { return m_bDocOpen; }
    // The page being drawn: rows of 0x00RRGGBB, white where nothing was printed.
    const std::vector<uint32_t>& GetPage() const { return m_aPixels; }

private:
    int Width() const { return m_bLandscape ? kPaperHeight : kPaperWidth; }
    int Height() const { return m_bLandscape ? kPaperWidth : kPaperHeight; }

    bool m_bDocOpen = false;
    bool m_bPageOpen = false;
    bool m_bLandscape = false;
    bool m_bUsePrintCommand = true;
    std::string m_sName;
    std::string m_sFolder;
    std::vector<uint32_t> m_aPixels; // the printable area
    std::vector<std::string> m_aPages;
};
