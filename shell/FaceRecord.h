// A face built in the face maker: for each of twelve part kinds the picture
// chosen and a small shift of it, and a skin tone. The record is the whole of
// a ".fac" file, 76 bytes, read and written field by field; the face files
// live in the face folder, one face a file.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

constexpr int FACE_RECORD_SIZE = 76;
// A face name as the save dialog takes it (letters, digits, blanks), before ".fac".
constexpr int FACE_NAME_MAX = 20;
// The longest face file name, extension included; with its zero it fills 28 bytes.
constexpr int FACE_FILE_NAME_MAX = 27;
// What a face's name is made of, one byte each as the player's name keeps its
// letters (Windows-1252): letters, accented ones too, digits and blanks.
bool IsFaceNameCharacter(unsigned char c);

// The part kinds, in the order of the record, the catalogue and the face maker.
enum FacePartKind : int32_t {
    TORSO = 0,
    CLOTHING = 1,
    HEAD = 2,
    LEYE = 3,
    REYE = 4,
    HAIR = 5,
    NOSE = 6,
    MOUTH = 7,
    LBROW = 8,
    RBROW = 9,
    FACIALHAIR = 10,
    GLASSES = 11,
};
constexpr int NUM_FACE_PARTS = 12;
constexpr int NUM_SKIN_TONES = 4;
// Every face lies in a box of this size from its anchor.
constexpr int FACE_BOX_WIDTH = 100;
constexpr int FACE_BOX_HEIGHT = 84;

// The catalogue's section name of a kind ("TORSO" ...); "" outside 0-11.
const char* GetFacePartName(int kind);

struct FaceRecord {
    int32_t pieces[NUM_FACE_PARTS] = {}; // picture numbers; 0 = the kind is absent
    int8_t skinTone = 0;                 // 0-3
    int8_t xOffsets[NUM_FACE_PARTS] = {};
    int8_t yOffsets[NUM_FACE_PARTS] = {};
    uint8_t reserved[3] = {}; // kept as read, never looked at

    // From exactly 76 bytes; any other size answers false and changes nothing.
    bool Read(const uint8_t* bytes, size_t size);
    void Write(uint8_t out[FACE_RECORD_SIZE]) const;
    // The same face: tone, pieces and shifts agree (the reserved bytes do not count).
    bool SameFace(const FaceRecord& other) const;
};

// The face folder: the setting "FaceMakerPath" (absolute, or inside the user
// folder) read at start-up, else the folder named by message 500090 in the
// user folder.
void ReadFaceMakerPath();
// What ReadFaceMakerPath found; a test may set it ("" for the default).
void SetFaceMakerPathSetting(const std::string& setting);
std::filesystem::path GetFaceFolder();

// A face's file name: a plain name ending in ".fac" in any case, of at most 27 characters.
bool IsFaceFileName(const char* name);
// The file of a face name with ".fac" in the face folder; empty for any other name.
std::filesystem::path GetFaceFilePath(const char* fileName);
// A face file is one of those names holding exactly 76 bytes.
bool IsFaceFile(const char* fileName);
// Reads a face file; false (record unchanged) for a name or file that is not a face.
bool ReadFaceFile(const char* fileName, FaceRecord* record);
// Writes the face through the safe writer (the folder is made when missing);
// false, with the old file kept, when that fails.
bool WriteFaceFile(const char* fileName, const FaceRecord& record);
