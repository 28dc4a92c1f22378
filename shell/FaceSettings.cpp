/*
 * Keeps a list in memory of the faces found in the face folder, each a file name with its record.
 * LoadAll gathers the names and passes them in sorted order to LoadFace, which also refreshes or
 * drops a single entry later. The list does not follow changes on disk by itself, so
 * GetFaceDataByName and DeleteAt look at the file again before they act.
 */
#include "shell/FaceSettings.h"

#include "zellib/platform/Debug.h"
#include "zellib/platform/Windows1252.h"

#include <algorithm>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

FaceSettings::FaceSettings() {
    LoadAll();
}

FaceSettings::~FaceSettings() = default;

bool FaceSettings::LoadAll() {
    m_aFaces.clear();
    std::error_code ec;
    std::vector<std::string> names;
    // A folder that is missing or cannot be opened sets ec, the loop does not run and the list
    // stays empty.
    for (fs::directory_iterator it(GetFaceFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        // The face's name as the game keeps it; a file the code page cannot name is no face of ours.
        std::string leaf, problem;
        if (!Utf8ToWindows1252Strict(it->path().filename().string(), &leaf, &problem)) continue;
        if (IsFaceFile(leaf.c_str())) names.push_back(leaf);
    }
    // The folder's order is the system's; sorted, the list is the same on every run.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        LoadFace(name.c_str());
    return !m_aFaces.empty();
}

// Dropping an entry moves the later ones down: when entry 1 of three goes, the old entry 2 becomes
// 1. An index kept from before the call may then mean another face.
int FaceSettings::LoadFace(const char* fileName) {
    Face face;
    int at = FindByName(fileName);
    if (!ReadFaceFile(fileName, &face.oRecord)) {
        if (at >= 0) m_aFaces.erase(m_aFaces.begin() + at);
        return -1;
    }
    face.sName = fileName;
    if (at >= 0) {
        m_aFaces[size_t(at)] = face;
        return at;
    }
    m_aFaces.push_back(face);
    return Count() - 1;
}

const char* FaceSettings::GetName(int index) const {
    return index >= 0 && index < Count() ? m_aFaces[size_t(index)].sName.c_str() : "";
}

int FaceSettings::FindByName(const char* fileName) const {
    if (!fileName) return -1;
    for (int i = 0; i < Count(); ++i)
        if (m_aFaces[size_t(i)].sName == fileName) return i;
    return -1;
}

void FaceSettings::GetFaceData(int index, FaceRecord* out) const {
    if (!out) return;
    *out = index >= 0 && index < Count() ? m_aFaces[size_t(index)].oRecord : FaceRecord();
}

bool FaceSettings::GetFaceDataByName(const char* fileName, FaceRecord* out) const {
    int at = FindByName(fileName);
    if (at < 0 || !out || !FileExists(fileName)) return false;
    *out = m_aFaces[size_t(at)].oRecord;
    return true;
}

// Tries to open the file, so one that exists but cannot be read counts as absent.
bool FaceSettings::FileExists(const char* fileName) {
    fs::path path = GetFaceFilePath(fileName);
    return !path.empty() && std::ifstream(path, std::ios::binary).is_open();
}

bool FaceSettings::DeleteAt(int index) {
    if (index < 0 || index >= Count()) return false;
    const std::string name = m_aFaces[size_t(index)].sName;
    fs::path path = GetFaceFilePath(name.c_str());
    // fs::remove answers false both for a file already gone and for a real failure. Only the
    // failure sets ec, and only then does the entry stay.
    std::error_code ec;
    // Only a face is deleted; whatever else now has its name stays.
    if (IsFaceFile(name.c_str()) && !fs::remove(path, ec) && ec) {
        DebugPrintf("The face %s could not be deleted: %s\n", name.c_str(), ec.message().c_str());
        return false;
    }
    m_aFaces.erase(m_aFaces.begin() + index);
    return true;
}

bool FaceSettings::DeleteByName(const char* fileName) {
    int at = FindByName(fileName);
    return at < 0 || DeleteAt(at);
}
