// The help pages: every data/help/<topic>.txt becomes <out>/help/topic-<topic>.html,
// and topic 1 becomes the contents page "Dovra Casino 6 Help.html" that links
// to all of them. One page per topic, so the program opens a page, never an anchor.
#include "tools/mkdata/Mkdata.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Goes into the stamp beside the topic files. Change it whenever Html, Body or STYLE changes,
// since the texts alone would not show that the pages are out of date.
const char* const HELP_RULES = "help pages 1";
const char* const CONTENTS_FILE = "Dovra Casino 6 Help.html";

// The topic is the page's identity and names its file and links; the order only places it among
// the other topics.
struct Page {
    long topic = 0;
    int order = 0;
    std::string title;
    std::vector<std::string> lines; // the body, as written
};

// Makes text fit for HTML content and quoted attributes: `A<B & C` becomes `A&lt;B &amp; C`. Other
// bytes pass through unchanged, so the topic files must already be in the UTF-8 that Html
// declares.
std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// The path is relative to the output folder. Link cuts off the five characters of "help/", so the
// two must change together.
std::string PageFile(const Page& p) {
    return p.topic == 1 ? std::string(CONTENTS_FILE) : "help/topic-" + std::to_string(p.topic) + ".html";
}

// A link from the page `from` to the page `to`.
std::string Link(const Page& from, const Page& to) {
    std::string target = PageFile(to);
    // Topic pages already sit in help/. From topic 3, topic 7 is "topic-7.html" and the contents
    // page is "../" plus its name; from the contents page, topic 7 stays "help/topic-7.html".
    if (from.topic != 1) target = to.topic == 1 ? "../" + target : target.substr(5);
    std::string href;
    for (char c : target)
        href += c == ' ' ? std::string("%20") : std::string(1, c);
    return "<a href=\"" + href + "\">" + Escape(to.title) + "</a>";
}

// On failure `why` holds the end of a sentence that Run prints after the file's name, and `page`
// may be partly filled, so the caller must drop it.
bool ReadPage(const fs::path& file, Page& page, std::string& why) {
    std::ifstream in(file);
    if (!in) {
        why = "cannot be read";
        return false;
    }
    std::string stem = file.stem().string();
    // Signs, spaces and letters are refused here because stol would accept "12abc" as 12.
    if (stem.empty() || stem.find_first_not_of("0123456789") != std::string::npos) {
        why = "is not named after a topic number";
        return false;
    }
    page.topic = std::stol(stem);
    std::string line;
    // With position 0, rfind can match only at the start of the line. The prefix is seven
    // characters long, hence the 7 in substr, and likewise for "order: " below.
    if (!std::getline(in, line) || line.rfind("title: ", 0) != 0) {
        why = "does not start with \"title: \"";
        return false;
    }
    page.title = line.substr(7);
    if (!std::getline(in, line) || line.rfind("order: ", 0) != 0) {
        why = "has no \"order: \" line after its title";
        return false;
    }
    // Text that is not a number gives order 0 rather than an error.
    page.order = std::atoi(line.c_str() + 7);
    while (std::getline(in, line))
        page.lines.push_back(line);
    return true;
}

// Collects plain lines into one paragraph until a blank line, heading or list item closes it. All
// text is escaped, so a topic file cannot contain HTML of its own.
std::string Body(const Page& page) {
    std::string html;
    bool inList = false;
    std::string paragraph;
    auto flush = [&] {
        if (!paragraph.empty()) html += "<p>" + Escape(paragraph) + "</p>\n";
        paragraph.clear();
    };
    auto endList = [&] {
        if (inList) html += "</ul>\n";
        inList = false;
    };
    for (const std::string& line : page.lines) {
        if (line.empty()) {
            flush();
            endList();
        } else if (line.rfind("## ", 0) == 0) {
            flush();
            endList();
            html += "<h2>" + Escape(line.substr(3)) + "</h2>\n";
        } else if (line.rfind("- ", 0) == 0) {
            // The list is left open here, so that neighbouring "- " lines share one <ul>.
            flush();
            if (!inList) html += "<ul>\n";
            inList = true;
            html += "<li>" + Escape(line.substr(2)) + "</li>\n";
        } else {
            paragraph += (paragraph.empty() ? "" : " ") + line;
        }
    }
    // The last line may be text or a list item with no blank line after it.
    flush();
    endList();
    return html;
}

// In the casino's colours: cream on felt green, gold headings.
const char* const STYLE =
    "body{margin:0;background:#0f3d24;color:#f4ead0;font:17px/1.55 'DejaVu Sans',sans-serif}"
    "main{max-width:46em;margin:0 auto;padding:1.5em 2em 3em}"
    "h1{color:#e8c35a;font-family:'DejaVu Serif',serif;border-bottom:2px solid #b8912f}"
    "h2{color:#e8c35a;font-size:1.15em;margin-top:1.6em}"
    "a{color:#ffd97a}nav{font-size:.9em;margin-bottom:1em}"
    "ul.topics li{margin:.3em 0}footer{margin-top:3em;font-size:.85em;color:#c9bf9f}";

// Needs `all` sorted as Run leaves it, with the contents page in front.
std::string Html(const Page& page, const std::vector<Page>& all) {
    const Page& contents = all.front();
    std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                       Escape(page.title) + " - Dovra Casino 6 Help</title>\n<style>" + STYLE +
                       "</style>\n</head>\n<body><main>\n";
    if (page.topic != 1) html += "<nav>" + Link(page, contents) + "</nav>\n";
    html += "<h1>" + Escape(page.title) + "</h1>\n" + Body(page);
    html += page.topic == 1 ? "<h2>Help topics</h2>\n<ul class=\"topics\">\n" : "<footer>More help: ";
    bool first = true;
    for (const Page& other : all) {
        if (other.topic == page.topic || other.topic == 1) continue;
        if (page.topic == 1)
            html += "<li>" + Link(page, other) + "</li>\n";
        else
            html += std::string(first ? "" : " &middot; ") + Link(page, other);
        first = false;
    }
    html += page.topic == 1 ? "</ul>\n" : "</footer>\n";
    html += "</main></body>\n</html>\n";
    return html;
}

bool Run(const mkdata::Context& ctx) {
    const fs::path dir = ctx.source / "help";
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".txt") files.push_back(it->path());
    // Directory order is unspecified; sorting feeds the stamp the same sequence on every run.
    std::sort(files.begin(), files.end());
    mkdata::Stamp stamp(ctx, "help pages");
    stamp.AddText(HELP_RULES);
    for (const fs::path& f : files)
        stamp.AddFile(f);
    if (stamp.UpToDate() && fs::exists(ctx.out / CONTENTS_FILE)) return true;

    std::vector<Page> pages;
    // Every page links to the others by title, so all are read before the first is written.
    for (const fs::path& f : files) {
        Page p;
        std::string why;
        if (!ReadPage(f, p, why)) {
            fprintf(stderr, "mkdata: %s %s\n", f.c_str(), why.c_str());
            return false;
        }
        pages.push_back(std::move(p));
    }
    std::sort(pages.begin(), pages.end(), [](const Page& a, const Page& b) {
        // Topic 1 leads whatever its order says. The test on b keeps the comparison strict when
        // both are topic 1, as std::sort requires.
        if (a.topic == 1 || b.topic == 1) return a.topic == 1 && b.topic != 1;
        return a.order != b.order ? a.order < b.order : a.topic < b.topic;
    });
    if (pages.empty() || pages.front().topic != 1) {
        fprintf(stderr, "mkdata: %s has no contents page (1.txt)\n", dir.c_str());
        return false;
    }
    for (const Page& p : pages) {
        std::string html = Html(p, pages);
        if (!mkdata::WriteFileAtomic(ctx.out / PageFile(p), html.data(), html.size())) return false;
    }
    // Reached only once every page is written, so a failed write leaves the stamp uncommitted.
    stamp.Commit();
    if (ctx.verbose) printf("mkdata: help: %zu pages\n", pages.size());
    return true;
}

mkdata::Registrar s_oHelpStep("help", 15, &Run);

} // namespace
