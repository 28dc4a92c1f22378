// The saved faces of the face folder: one entry for each face file (a ".fac"
// file of exactly 76 bytes) with its name and record. Each dialog that shows
// saved faces keeps a list of its own, read from the folder when it is made
// and kept current by the face maker's calls after a save or a deletion.
#pragma once
#include "shell/FaceRecord.h"
#include "zellib/zelObject.h"

#include <string>
#include <vector>

class FaceSettings : public zelObject {
public:
    // Reads the face folder.
    FaceSettings();
    ~FaceSettings() override;

    // Empties the list and adds every face file of the folder, by name; false
    // when the folder held none.
    bool LoadAll();
    // Reads that face file into the entry of that exact name, or a new entry
    // at the end; answers the entry's index. A name or file that is not a face
    // adds nothing (an entry of that name leaves the list) and answers -1.
    int LoadFace(const char* fileName);
    int Count() const { return int(m_aFaces.size()); }
    const char* GetName(int index) const;
    // The first entry of exactly that name (case counts), or -1.
    int FindByName(const char* fileName) const;
    bool Contains(const char* fileName) const { return FindByName(fileName) != -1; }
    // Copies the entry's record; a zero record for an index not listed.
    void GetFaceData(int index, FaceRecord* out) const;
    // The listed face's record, when its file is still there; false (out untouched) otherwise.
    bool GetFaceDataByName(const char* fileName, FaceRecord* out) const;
    // The file opens in the face folder.
    static bool FileExists(const char* fileName);
    // Deletes the entry's file first and then the entry; true when the face is
    // gone (a file already gone counts). A file that cannot be deleted keeps
    // its entry and answers false; a file there that is no face is left alone.
    bool DeleteAt(int index);
    // DeleteAt of the entry of that name; a name not listed changes nothing (true).
    bool DeleteByName(const char* fileName);
    void Clear() { m_aFaces.clear(); }

private:
    struct Face {
        std::string sName;
        FaceRecord oRecord;
    };
    std::vector<Face> m_aFaces;
};
