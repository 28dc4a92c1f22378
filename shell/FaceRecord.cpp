/*
 * Turns a face record into its fixed byte layout and back, and maps a face file name to a path in
 * the face folder. The file functions all get their path from GetFaceFilePath, which answers an
 * empty path for a name that IsFaceFileName refuses, so each of them tests for the empty path
 * before it touches the disk. The folder setting is one string shared by the whole program; while
 * it is empty, GetFaceFolder uses the default folder.
 */
#include "shell/FaceRecord.h"

#include "data/DataIds.h"
#include "shell/MessageTable.h"
#include "shell/Shell.h"
#include "shell/Startup.h"
#include "shell/UserFiles.h"
#include "zellib/platform/Bytes.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/IniFile.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/Windows1252.h"

#include <cstring>
#include <fstream>
#include <string>
#include <strings.h>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The string is made at the first call, so it exists for whichever caller comes first, even one
// that runs before main.
std::string& FaceMakerPathSetting() {
    static std::string setting;
    return setting;
}

} // namespace

const char* GetFacePartName(int kind) {
    static const char* const kNames[NUM_FACE_PARTS] = {"TORSO", "CLOTHING", "HEAD",       "LEYE",
                                                       "REYE",  "HAIR",     "NOSE",       "MOUTH",
                                                       "LBROW", "RBROW",    "FACIALHAIR", "GLASSES"};
    return kind >= 0 && kind < NUM_FACE_PARTS ? kNames[kind] : "";
}

// The fields add up to the required size: 12 pieces of 4 bytes, 1 tone, 12 x shifts, 12 y shifts
// and 3 reserved bytes make 48 + 1 + 12 + 12 + 3 = 76. They go into a local record that is copied
// over this one only at the end, so a failed read changes nothing.
bool FaceRecord::Read(const uint8_t* bytes, size_t size) {
    if (!bytes || size != size_t(FACE_RECORD_SIZE)) return false;
    ByteReader r(bytes, size);
    FaceRecord f;
    for (int32_t& piece : f.pieces)
        piece = r.I32();
    f.skinTone = r.I8();
    for (int8_t& x : f.xOffsets)
        x = r.I8();
    for (int8_t& y : f.yOffsets)
        y = r.I8();
    r.Bytes(f.reserved, sizeof f.reserved);
    if (!r.Ok()) return false;
    *this = f;
    return true;
}

// The order must mirror Read: pieces from byte 0, the tone at 48, the x shifts from 49, the y
// shifts from 61, the reserved bytes from 73.
void FaceRecord::Write(uint8_t out[FACE_RECORD_SIZE]) const {
    ByteWriter w;
    for (int32_t piece : pieces)
        w.I32(piece);
    w.I8(skinTone);
    for (int8_t x : xOffsets)
        w.I8(x);
    for (int8_t y : yOffsets)
        w.I8(y);
    w.Bytes(reserved, sizeof reserved);
    // Copies 76 bytes whatever the writer holds, so a field added above must keep the sum.
    memcpy(out, w.Data(), FACE_RECORD_SIZE);
}

// The shifts count even for a kind whose piece is 0.
bool FaceRecord::SameFace(const FaceRecord& other) const {
    if (skinTone != other.skinTone) return false;
    for (int k = 0; k < NUM_FACE_PARTS; ++k)
        if (pieces[k] != other.pieces[k] || xOffsets[k] != other.xOffsets[k] ||
            yOffsets[k] != other.yOffsets[k])
            return false;
    return true;
}

void ReadFaceMakerPath() {
    // The program's settings file: the application's once it has one, else the start-up's.
    std::string file;
    if (g_poApplication && g_poApplication->m_poSettings) file = g_poApplication->m_poSettings->GetFile();
    if (file.empty() && g_oProductStrings.szIniFileName[0]) file = GetSettingsPath().string();
    char value[256] = {};
    if (!file.empty()) {
        IniFile settings(file.c_str(), "Settings");
        settings.GetString("FaceMakerPath", "", value, int(sizeof value));
    }
    // Stored even when empty, so that a path from an earlier call does not linger.
    FaceMakerPathSetting() = value;
}

void SetFaceMakerPathSetting(const std::string& setting) {
    FaceMakerPathSetting() = setting;
}

fs::path GetFaceFolder() {
    const std::string& setting = FaceMakerPathSetting();
    if (!setting.empty()) {
        fs::path p(setting);
        return p.is_absolute() ? p : GetUserFolder() / p;
    }
    // The folder's name is a text of the message table; a bad one falls back to the usual name.
    const char* name = GetMessageTable().Find(STR_FACE_FOLDER);
    // "." is refused by itself because it would make the user folder the face folder.
    if (!name || !IsPlainFileName(name) || !strcmp(name, ".")) name = "faces";
    return GetUserFolder() / name;
}

bool IsFaceFileName(const char* name) {
    if (!IsPlainFileName(name)) return false;
    size_t n = strlen(name);
    // At least one character must stand before the extension: ".fac" has 4 characters and fails,
    // "a.fac" has 5 and passes.
    return n > 4 && n <= size_t(FACE_FILE_NAME_MAX) && strcasecmp(name + n - 4, ".fac") == 0;
}

bool IsFaceNameCharacter(unsigned char c) {
    return (c >= '0' && c <= '9') || c == ' ' || IsWindows1252Letter(c);
}

fs::path GetFaceFilePath(const char* fileName) {
    if (!IsFaceFileName(fileName)) return {};
    // The name keeps the code page's letters; the system's file names are UTF-8.
    return GetFaceFolder() / Windows1252ToUtf8(fileName);
}

bool IsFaceFile(const char* fileName) {
    fs::path path = GetFaceFilePath(fileName);
    if (path.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(path, ec) && fs::file_size(path, ec) == uintmax_t(FACE_RECORD_SIZE) && !ec;
}

bool ReadFaceFile(const char* fileName, FaceRecord* record) {
    fs::path path = GetFaceFilePath(fileName);
    if (path.empty() || !record) return false;
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    // One byte more than a face, to tell a longer file from a face.
    uint8_t bytes[FACE_RECORD_SIZE + 1];
    f.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    // A file of 76 bytes gives a count of 76 and a longer one 77, which Read refuses like any
    // shorter count. Running into the end of the file is expected here, so only the count is
    // looked at.
    return record->Read(bytes, size_t(f.gcount()));
}

bool WriteFaceFile(const char* fileName, const FaceRecord& record) {
    fs::path path = GetFaceFilePath(fileName);
    if (path.empty()) return false;
    uint8_t bytes[FACE_RECORD_SIZE];
    record.Write(bytes);
    if (WriteFileReplacing(path, bytes, sizeof bytes)) return true;
    DebugPrintf("The face %s could not be written\n", fileName);
    return false;
}
