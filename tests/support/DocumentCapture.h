// Records the documents and pages the program asks to open, opening none,
// while it lives; the data folder meanwhile is the built data set's, so that
// help pages are found.
#pragma once
#include "shell/Shell.h"
#include "tests/support/TestSupport.h"
#include "zellib/platform/VApplication.h"

#include <string>
#include <utility>
#include <vector>

namespace zeltest {

class DocumentCapture {
public:
    explicit DocumentCapture(VApplication& app)
        : m_app(app), m_data(app.m_sDataFolder), m_old(SetDocumentOpener([this](const char* page) {
              m_opened.push_back(page);
              return true;
          })) {
        m_app.m_sDataFolder = DataDir().string();
    }
    ~DocumentCapture() {
        SetDocumentOpener(std::move(m_old));
        m_app.m_sDataFolder = m_data;
    }
    DocumentCapture(const DocumentCapture&) = delete;
    DocumentCapture& operator=(const DocumentCapture&) = delete;
    const std::vector<std::string>& Opened() const { return m_opened; }

private:
    VApplication& m_app;
    std::string m_data;
    std::vector<std::string> m_opened;
    DocumentOpener m_old;
};

} // namespace zeltest
