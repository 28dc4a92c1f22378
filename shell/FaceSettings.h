// The player's saved faces: the 76-byte face records of the face folder, one
// ".fac" file each, as the face maker saves them. The login dialog's picture
// chooser lists them; the face maker tells the login dialog when it saves or
// deletes one.
#pragma once
#include "zellib/zelObject.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

constexpr int FACE_RECORD_SIZE = 76;
constexpr int FACE_NAME_MAX = 20; // typed in the face maker, before ".fac"

// The folder of the saved faces: "faces" in the user folder.
std::filesystem::path GetFaceFolder();

class FaceSettings : public zelObject {
public:
    // Reads the face folder.
    FaceSettings();
    ~FaceSettings() override;

    // Empties the list and adds every "*.fac" file of exactly 76 bytes; true
    // when the folder held any file.
    bool LoadAll();
    // Reads that file's record (zeros when it does not open) into the entry of
    // that name, or a new entry. Names that are not plain file names are ignored.
    void LoadFace(const char* fileName);
    const char* GetName(int index) const;
    int Count() const { return int(m_aFaces.size()); }
    int FindByName(const char* fileName) const;
    bool Contains(const char* fileName) const { return FindByName(fileName) != -1; }
    // Copies the entry's record into destination (76 bytes); zeros for a bad index.
    void GetFaceData(int index, uint8_t* destination) const;
    void DeleteByName(const char* fileName);
    // Removes the entry and deletes its file (a file already gone is no error).
    void DeleteAt(int index);

private:
    struct Face {
        std::string sName;
        uint8_t aucRecord[FACE_RECORD_SIZE] = {};
    };
    std::vector<Face> m_aFaces;
};
