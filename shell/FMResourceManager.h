// The face maker's catalogue of parts: for each part kind the picture numbers
// of its pieces, and for each torso the clothing that fits it. The catalogue
// is the ini text "facemaker.ini", carried as the "INI " resource 1000009 (or
// a lower number down to 1000001) in a face archive, or as a loose file in the
// face folder; the pieces' pictures are in the face archives 1000000.prf to
// 1000009.prf. The face maker reads the catalogue once each time it opens.
#pragma once
#include "shell/FaceRecord.h"
#include "zellib/zelList.h"
#include "zellib/zelObject.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class ResNumber;

// An ordered list of catalogue entries that owns them.
class ResNumberList : public zelList {
public:
    ResNumberList() = default;
    ~ResNumberList() override;

    ResNumber* AddNumber(int32_t number);
    ResNumber* At(int index) const;
    // The entry's number, -1 past the end.
    int32_t GetNumberAt(int index) const;
};

// One piece: its picture number, and for a torso the clothing that fits it.
class ResNumber : public zelObject {
public:
    explicit ResNumber(int32_t number) : m_iNumber(number) {}
    ~ResNumber() override = default;

    int32_t m_iNumber;
    ResNumberList m_oClothing;
};

// The first and last numbers of the face archives ("1000000.prf" ...) and the
// catalogue's resources, searched from the last down.
constexpr int32_t FACE_ARCHIVE_FIRST = 1000000;
constexpr int32_t FACE_ARCHIVE_LAST = 1000009;
// The browser keeps a piece's index in a signed byte: longer lists are cut.
constexpr int MAX_CATALOGUE_PIECES = 127;
// A clothing item longer than this is no key or range.
constexpr size_t MAX_CLOTHING_ITEM = 49;

// The catalogue's text, split into sections of keys.
class FaceCatalogueText {
public:
    // Sections and keys as the ini readers take them: names without regard to
    // case, the first section and the first key of a name, ";" comments.
    explicit FaceCatalogueText(const std::string& text);
    // The key's value with leading blanks cut, or null.
    const std::string* Find(const char* section, const std::string& key) const;
    // The value's leading decimal number, 0 without one (or without the key).
    int GetInt(const char* section, const std::string& key) const;
    // The keys of the section written as "%d" would write a number, ascending.
    std::vector<int32_t> NumberKeys(const char* section) const;
    bool IsEmpty() const { return m_aSections.empty(); }

private:
    using Keys = std::map<std::string, std::string>; // upper-cased key -> value
    std::map<std::string, Keys> m_aSections;         // upper-cased section
};

class FMResourceManager : public zelObject {
public:
    // Finds the catalogue (the resource, else the loose file) and reads it.
    FMResourceManager();
    // Reads the given catalogue text (tests, the fuzzer).
    explicit FMResourceManager(const std::string& catalogueText);
    ~FMResourceManager() override = default;

    // Any list holds a piece: the face maker may open.
    bool HasResources() const;
    // The picture of the index-th piece of the kind, -1 when there is none;
    // for CLOTHING of the torso of that picture number.
    int32_t GetPieceNumber(int kind, int index, int32_t torso) const;
    int GetPieceCount(int kind, int32_t torso) const;
    // An index from 0 to the count - 1 drawn by RandomNumber; -1 for no list or an empty one.
    int GetRandomIndex(int kind, int32_t torso) const;
    int FindPieceIndex(int kind, int32_t number, int32_t torso) const;
    int FindTorsoIndex(int32_t torso) const;
    const char* GetIniPath() const { return m_sIniPath.c_str(); }

    // The catalogue resource found by the first search of the run (0 before).
    static int32_t GetRememberedCatalogue();
    // How many resource numbers the searches of the run have tried.
    static int GetCatalogueProbes();
    // Forgets the search (tests).
    static void ForgetCatalogue();

private:
    void Read(const FaceCatalogueText& text);
    void ReadPartList(const FaceCatalogueText& text, ResNumberList& list, const char* section);
    void ReadTorsos(const FaceCatalogueText& text);
    void ReadClothing(const FaceCatalogueText& text, const std::string& value, ResNumberList& clothing);
    const ResNumberList* ListOf(int kind, int32_t torso) const;
    // The catalogue's bytes: a face archive's resource, else the loose file.
    std::string LoadCatalogueText();

    ResNumberList m_oTorsos;
    // Heads to glasses, by kind (CLOTHING and TORSO unused).
    ResNumberList m_aoLists[NUM_FACE_PARTS];
    std::string m_sIniPath;
};

// At start-up, before the resource manager exists: reads the face folder's
// setting; registers the face folder for archives when it holds a
// "facemaker.ini"; names the ten face archives.
void SetUpFaceMakerResources();
