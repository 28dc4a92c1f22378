// dataids: writes the header of the data set's named numbers (data/DataIds.h)
// and their table (data/DataIdTable.h) from the sources in data/. A header is
// rewritten only when its text changes, so that editing a text or a picture
// does not rebuild the code.
#include "tools/dataids/DataIds.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

const char kUsage[] = "usage: dataids --source <data folder> --out <folder>\n"
                      "Writes <folder>/data/DataIds.h and <folder>/data/DataIdTable.h from the named\n"
                      "entries of the data set's sources: labels in strings/*.txt, \"name\" lines in\n"
                      "art/manifest.txt and fonts/fonts.txt, art/made.txt, and name= in\n"
                      "sound/effects.txt and sound/songs.txt.\n";

// True means the file now holds the text, whether it was rewritten or already matched; a match
// leaves its timestamp alone.
bool WriteIfChanged(const dataids::fs::path& path, const std::string& text) {
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream old;
        old << in.rdbuf();
        // A file that could not be opened leaves the stream failed, so a missing header is written
        // even if the text is empty.
        if (in && old.str() == text) return true;
    }
    // An error here is not checked on its own: without the folder, the temporary file cannot open
    // and the flush below reports it.
    std::error_code ec;
    dataids::fs::create_directories(path.parent_path(), ec);
    dataids::fs::path temp = path;
    // DataIds.h is written as DataIds.h.tmp beside it, then renamed, so a failed write leaves the
    // old header whole.
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing first brings out errors of text still in the buffer.
        if (!out.flush()) return false;
    }
    dataids::fs::rename(temp, path, ec);
    return !ec;
}

} // namespace

int main(int argc, char** argv) {
    std::string source, out;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--help") || !strcmp(argv[i], "-h")) {
            fputs(kUsage, stdout);
            return 0;
        }
        // A trailing --source with no value falls through to the unknown-argument branch and exits
        // with 2.
        if (!strcmp(argv[i], "--source") && i + 1 < argc) {
            source = argv[++i];
        } else if (!strcmp(argv[i], "--out") && i + 1 < argc) {
            out = argv[++i];
        } else {
            fprintf(stderr, "dataids: unknown argument %s\n%s", argv[i], kUsage);
            return 2;
        }
    }
    if (source.empty() || out.empty()) {
        fputs(kUsage, stderr);
        return 2;
    }
    std::vector<std::string> errors;
    std::vector<dataids::Entry> entries = dataids::ReadSources(source, &errors);
    for (const std::string& e : errors)
        fprintf(stderr, "dataids: %s/%s\n", source.c_str(), e.c_str());
    // Entries in error are left out of the list, so stopping here keeps headers with missing names
    // from being written.
    if (!errors.empty()) return 1;
    const dataids::fs::path dir = dataids::fs::path(out) / "data";
    if (!WriteIfChanged(dir / "DataIds.h", dataids::HeaderText(entries)) ||
        !WriteIfChanged(dir / "DataIdTable.h", dataids::TableText(entries))) {
        fprintf(stderr, "dataids: cannot write into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
