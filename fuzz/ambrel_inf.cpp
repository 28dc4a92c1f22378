// "ambrel.inf" in the program folder names the product id that the web link
// carries, and the settings name the link ("PlayURL"); both come from outside.
// The input is that file; the link is its [Settings] PlayURL when it has one.
// Whatever they hold, only an http or https address without blanks or control
// characters, with an id of letters, digits, "-" and "_", may reach the
// desktop's opener, as one argument.
#include "fuzz/support/FuzzSupport.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"
#include "zellib/platform/IniFile.h"

#include <cctype>
#include <cstring>
#include <string>
#include <strings.h>

namespace {
int g_iOpened = 0;

bool SafeLink(const std::string& link) {
    size_t start = strncasecmp(link.c_str(), "https://", 8) == 0  ? 8
                   : strncasecmp(link.c_str(), "http://", 7) == 0 ? 7
                                                                  : 0;
    if (!start) return false;
    if (link.size() <= start) return false;
    for (unsigned char c : link)
        if (c <= 32 || c == 127) return false;
    size_t hash = link.rfind('#');
    if (hash == std::string::npos || hash + 1 == link.size()) return false;
    for (size_t i = hash + 1; i < link.size(); ++i)
        if (!isalnum(static_cast<unsigned char>(link[i])) && link[i] != '-' && link[i] != '_') return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zelfuzz::Init();
    SetProgramFolder(zelfuzz::ScratchDir());
    static Shell shell;
    SetDocumentOpener([](const char* address) {
        ++g_iOpened;
        ZEL_FUZZ_CHECK(address && SafeLink(address));
        return true;
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = zelfuzz::ScratchPath("ambrel.inf");
    zelfuzz::WriteFile(path, data, size);
    char url[260];
    IniFile(path.c_str(), "Settings")
        .GetString("PlayURL", "https://www.example.com/play", url, int(sizeof url));
    g_poProductShell->OpenWebLink(url);
    g_poProductShell->OpenWebLink("https://www.example.com/play");
    return 0;
}
