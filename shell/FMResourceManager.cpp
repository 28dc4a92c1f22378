/*
 * Reads the catalogue of the pieces that faces are built from and answers which piece numbers
 * there are of each kind. The text comes from a numbered resource or, failing that, from a loose
 * ini file. FaceCatalogueText splits it into sections, and Read turns these into lists of numbers,
 * with a clothing list attached to each torso. The lookups then go through ListOf, which uses the
 * torso's number only for clothing. SetUpFaceMakerResources registers the archives, so it belongs
 * before the first manager that loads its own text.
 */
#include "shell/FMResourceManager.h"

#include "shell/ShellUtilities.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/SafeWrite.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The resource number that last gave a catalogue on a first search, or 0 for none yet. It is
// shared by all managers, so later loads start there instead of at the top.
int32_t g_iRememberedCatalogue = 0;
int g_iCatalogueProbes = 0;

const char* const kCatalogueFile = "facemaker.ini";

std::string Upper(std::string s) {
    for (char& c : s)
        c = char(toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// The leading decimal number of a text as atoi reads it, held in 32 bits.
bool LeadingNumber(const char* text, const char** end, int32_t* value) {
    char* stop = nullptr;
    errno = 0;
    // Leading blanks and a sign are accepted, and what follows the digits is ignored. Numbers that
    // are too large end at the limit: "3000000000" gives 2147483647.
    long long v = strtoll(text, &stop, 10);
    // Without any digits the caller's value and end pointer stay untouched.
    if (stop == text) return false;
    if (end) *end = stop;
    *value = int32_t(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
    return true;
}

// A number written as "%d" writes it: an optional minus and digits without a leading zero.
bool IsPlainNumber(const std::string& key, int32_t* value) {
    const char* p = key.c_str();
    if (*p == '-') ++p;
    // Forms such as "007" or "+7" are refused because the number is later turned back into a key
    // with to_string, which gives "7" and would not find them.
    if (!isdigit(static_cast<unsigned char>(*p)) || (*p == '0' && p[1] != 0)) return false;
    for (const char* q = p; *q; ++q)
        if (!isdigit(static_cast<unsigned char>(*q))) return false;
    // "-0" would come back as "0" and miss its key. The longest 32-bit number, -2147483648, has 11
    // characters, so the limit also keeps strtoll from overflowing.
    if (key == "-0" || key.size() > 11) return false;
    long long v = strtoll(key.c_str(), nullptr, 10);
    if (v < INT32_MIN || v > INT32_MAX) return false;
    *value = int32_t(v);
    return true;
}

} // namespace

// ---------------------------------------------------------------- lists

ResNumberList::~ResNumberList() {
    // The list owns its entries. Clear then drops the pointers, so the base class is not left with
    // deleted ones.
    for (int i = 0; i < Size(); ++i)
        delete zelList::At(i);
    Clear();
}

ResNumber* ResNumberList::AddNumber(int32_t number) {
    ResNumber* entry = new ResNumber(number);
    Add(entry);
    return entry;
}

ResNumber* ResNumberList::At(int index) const {
    return static_cast<ResNumber*>(zelList::At(index));
}

int32_t ResNumberList::GetNumberAt(int index) const {
    ResNumber* entry = At(index);
    return entry ? entry->m_iNumber : -1;
}

// ---------------------------------------------------------------- the text

FaceCatalogueText::FaceCatalogueText(const std::string& text) {
    Keys* section = nullptr;
    bool skipping = true;
    size_t pos = 0;
    while (pos < text.size()) {
        // Either character ends a line, so a CR LF pair yields an extra empty line, which is
        // skipped below.
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        std::string line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            // What follows the bracket is dropped, and without a bracket the rest of the line is
            // the name: "[Torso] x" and "[Torso" both give TORSO.
            size_t close = line.find(']');
            std::string name =
                Upper(Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1)));
            // Only the first section of a name is read.
            skipping = m_aSections.count(name) != 0;
            section = skipping ? nullptr : &m_aSections[name];
            continue;
        }
        if (skipping || !section) continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // Sections and keys are stored in capitals and Find raises its arguments too, so case does
        // not matter. The value keeps its case.
        std::string key = Upper(Trim(line.substr(0, eq)));
        section->emplace(key, Trim(line.substr(eq + 1)));
    }
}

const std::string* FaceCatalogueText::Find(const char* section, const std::string& key) const {
    auto s = m_aSections.find(Upper(section ? section : ""));
    if (s == m_aSections.end()) return nullptr;
    auto k = s->second.find(Upper(key));
    return k == s->second.end() ? nullptr : &k->second;
}

// A missing key and a value without a number both give 0, which the catalogue readers take as the
// end of a list.
int FaceCatalogueText::GetInt(const char* section, const std::string& key) const {
    const std::string* value = Find(section, key);
    if (!value) return 0;
    // Read as the settings reader does: the first 30 characters, then the leading number.
    std::string head = value->substr(0, 30);
    int32_t v = 0;
    return LeadingNumber(head.c_str(), nullptr, &v) ? v : 0;
}

std::vector<int32_t> FaceCatalogueText::NumberKeys(const char* section) const {
    std::vector<int32_t> keys;
    auto s = m_aSections.find(Upper(section ? section : ""));
    if (s == m_aSections.end()) return keys;
    for (const auto& [key, value] : s->second) {
        int32_t n = 0;
        if (IsPlainNumber(key, &n)) keys.push_back(n);
    }
    // Sorted as numbers, which the lower_bound in ReadClothing needs; sorted as texts, "10" would
    // come before "9".
    std::sort(keys.begin(), keys.end());
    return keys;
}

// ---------------------------------------------------------------- the catalogue

FMResourceManager::FMResourceManager() {
    // The path has to be set before the text is loaded, as LoadCatalogueText uses it for the loose
    // copy.
    m_sIniPath = (GetFaceFolder() / kCatalogueFile).string();
    Read(FaceCatalogueText(LoadCatalogueText()));
}

// Works on the given text alone: no resource is searched and the remembered number does not
// change.
FMResourceManager::FMResourceManager(const std::string& catalogueText) {
    m_sIniPath = (GetFaceFolder() / kCatalogueFile).string();
    Read(FaceCatalogueText(catalogueText));
}

int32_t FMResourceManager::GetRememberedCatalogue() {
    return g_iRememberedCatalogue;
}

int FMResourceManager::GetCatalogueProbes() {
    return g_iCatalogueProbes;
}

void FMResourceManager::ForgetCatalogue() {
    g_iRememberedCatalogue = 0;
    g_iCatalogueProbes = 0;
}

std::string FMResourceManager::LoadCatalogueText() {
    // The search counts down, so the highest number that holds a catalogue wins. A remembered
    // number is only a starting point: if it gives nothing now, the search goes on below it.
    int32_t start = g_iRememberedCatalogue ? g_iRememberedCatalogue : FACE_ARCHIVE_LAST;
    for (int32_t n = start; n > FACE_ARCHIVE_FIRST; --n) {
        ++g_iCatalogueProbes;
        Resource r(kResINI, n, nullptr, Resource::kMemory);
        const char* data = static_cast<const char*>(r.GetData());
        if (!data || r.GetSize() == 0) continue;
        std::string text(data, r.GetSize());
        // Only the first find refreshes the loose file, and only when its size differs or cannot
        // be read. ForgetCatalogue makes the next find a first one again.
        if (!g_iRememberedCatalogue) {
            g_iRememberedCatalogue = n;
            // The loose copy in the face folder follows the archive's; a copy
            // that cannot be written is no matter.
            std::error_code ec;
            uintmax_t size = fs::file_size(m_sIniPath, ec);
            if (ec || size != uintmax_t(text.size())) WriteFileSafely(m_sIniPath, text);
        }
        return text;
    }
    // Reached when no resource gave a text. If the loose file is missing too, the text is empty,
    // and so are all the lists.
    std::ifstream f(m_sIniPath, std::ios::binary);
    if (!f) return "";
    std::ostringstream all;
    all << f.rdbuf();
    return all.str();
}

void FMResourceManager::Read(const FaceCatalogueText& text) {
    ReadTorsos(text);
    // The loop starts at HEAD because ReadTorsos has already dealt with the torsos and their
    // clothing, which are kept in m_oTorsos.
    for (int kind = HEAD; kind < NUM_FACE_PARTS; ++kind)
        ReadPartList(text, m_aoLists[kind], GetFacePartName(kind));
}

void FMResourceManager::ReadPartList(const FaceCatalogueText& text, ResNumberList& list,
                                     const char* section) {
    // Keys must run from 1 without a gap: with 1, 2 and 4 present, the missing 3 reads as 0 and
    // only two pieces are taken.
    for (int k = 1; list.Size() < MAX_CATALOGUE_PIECES; ++k) {
        int32_t value = text.GetInt(section, std::to_string(k));
        if (value == 0) break;
        list.AddNumber(value);
    }
}

void FMResourceManager::ReadTorsos(const FaceCatalogueText& text) {
    for (int k = 1; m_oTorsos.Size() < MAX_CATALOGUE_PIECES; ++k) {
        std::string key = std::to_string(k);
        int32_t value = text.GetInt("TORSO", key);
        if (value == 0) break;
        ResNumber* torso = m_oTorsos.AddNumber(value);
        // The same line is used twice: its leading number is the torso, and the rest names the
        // clothing that goes with it.
        const std::string* line = text.Find("TORSO", key);
        // The value is read with room for 255 characters.
        ReadClothing(text, line ? line->substr(0, 254) : std::string(), torso->m_oClothing);
    }
}

// For the value "12 3 5-7" and the CLOTHING keys 3, 5 and 7, the 12 is skipped as the torso and
// the list receives the views stored under 3, 5 and 7. Key 6 is absent and adds nothing.
void FMResourceManager::ReadClothing(const FaceCatalogueText& text, const std::string& value,
                                     ResNumberList& clothing) {
    // Past the torso's own number and the one character after it.
    size_t pos = 0;
    while (pos < value.size() && isdigit(static_cast<unsigned char>(value[pos])))
        ++pos;
    if (pos < value.size()) ++pos;
    const std::vector<int32_t> present = text.NumberKeys("CLOTHING");
    // The list holds the view numbers found under the keys, not the keys themselves. A key without
    // a view is left out.
    auto add = [&](int32_t key) {
        if (clothing.Size() >= MAX_CATALOGUE_PIECES) return;
        int32_t view = text.GetInt("CLOTHING", std::to_string(key));
        if (view != 0) clothing.AddNumber(view);
    };
    std::istringstream items(value.substr(pos));
    for (std::string item; items >> item && clothing.Size() < MAX_CATALOGUE_PIECES;) {
        if (item.size() > MAX_CLOTHING_ITEM) continue;
        const char* p = item.c_str();
        const char* rest = nullptr;
        int32_t a = 0, b = 0;
        // A minus anywhere makes the item a range, so "-5" alone is not a number here; it lacks a
        // second part and is dropped.
        if (item.find('-') == std::string::npos) {
            if (LeadingNumber(p, nullptr, &a)) add(a);
            continue;
        }
        // "a-b": every key of the section from a to b, in order; only the keys
        // the section holds can name clothing, so only those are looked at.
        if (!LeadingNumber(p, &rest, &a) || *rest != '-' || !LeadingNumber(rest + 1, nullptr, &b)) continue;
        // A range written backwards adds nothing: "7-5" starts at 7, which is already above 5.
        for (auto it = std::lower_bound(present.begin(), present.end(), a); it != present.end() && *it <= b;
             ++it)
            add(*it);
    }
}

// Null means that there is no such list, because the kind is out of range or the torso is unknown.
// The callers turn it into -1 or a count of 0. The list still belongs to the manager.
const ResNumberList* FMResourceManager::ListOf(int kind, int32_t torso) const {
    if (kind == TORSO) return &m_oTorsos;
    if (kind == CLOTHING) {
        int at = FindTorsoIndex(torso);
        return at >= 0 ? &m_oTorsos.At(at)->m_oClothing : nullptr;
    }
    return kind > CLOTHING && kind < NUM_FACE_PARTS ? &m_aoLists[kind] : nullptr;
}

bool FMResourceManager::HasResources() const {
    // Clothing needs no test of its own, since it exists only as part of a torso.
    if (m_oTorsos.Size() > 0) return true;
    for (int kind = HEAD; kind < NUM_FACE_PARTS; ++kind)
        if (m_aoLists[kind].Size() > 0) return true;
    return false;
}

int32_t FMResourceManager::GetPieceNumber(int kind, int index, int32_t torso) const {
    const ResNumberList* list = ListOf(kind, torso);
    return list ? list->GetNumberAt(index) : -1;
}

int FMResourceManager::GetPieceCount(int kind, int32_t torso) const {
    const ResNumberList* list = ListOf(kind, torso);
    return list ? list->Size() : 0;
}

int FMResourceManager::GetRandomIndex(int kind, int32_t torso) const {
    if (kind < 0 || kind >= NUM_FACE_PARTS) return -1;
    int count = GetPieceCount(kind, torso);
    // An empty list gives -1, so RandomNumber is not asked to choose from nothing.
    return count > 0 ? RandomNumber(count) : -1;
}

int FMResourceManager::FindPieceIndex(int kind, int32_t number, int32_t torso) const {
    const ResNumberList* list = ListOf(kind, torso);
    if (!list) return -1;
    for (int i = 0; i < list->Size(); ++i)
        if (list->GetNumberAt(i) == number) return i;
    return -1;
}

// If a torso number is listed twice the first entry counts, and with it that entry's clothing.
int FMResourceManager::FindTorsoIndex(int32_t torso) const {
    for (int i = 0; i < m_oTorsos.Size(); ++i)
        if (m_oTorsos.GetNumberAt(i) == torso) return i;
    return -1;
}

// ---------------------------------------------------------------- start-up

void SetUpFaceMakerResources() {
    ReadFaceMakerPath();
    const fs::path folder = GetFaceFolder();
    // The folder is added only if the catalogue file in it can be opened. The archive names below
    // are registered in either case.
    if (std::ifstream(folder / kCatalogueFile).is_open()) AddPrfFolder(folder.string().c_str());
    for (int32_t n = FACE_ARCHIVE_FIRST; n <= FACE_ARCHIVE_LAST; ++n)
        AddResourcePackageName((std::to_string(n) + ".prf").c_str());
}
