#include "shell/FaceSettings.h"

#include "shell/UserFiles.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

fs::path GetFaceFolder() {
    return GetUserFolder() / "faces";
}

FaceSettings::FaceSettings() {
    LoadAll();
}

FaceSettings::~FaceSettings() = default;

bool FaceSettings::LoadAll() {
    m_aFaces.clear();
    std::error_code ec;
    bool any = false;
    std::vector<std::string> names;
    for (fs::directory_iterator it(GetFaceFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        any = true;
        std::string leaf = it->path().filename().string();
        if (leaf.size() <= 4 || leaf.compare(leaf.size() - 4, 4, ".fac") != 0) continue;
        if (!it->is_regular_file(ec) || it->file_size(ec) != uintmax_t(FACE_RECORD_SIZE)) continue;
        names.push_back(leaf);
    }
    // The folder's order is the system's; a sorted list is the same on every run.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        LoadFace(name.c_str());
    return any;
}

void FaceSettings::LoadFace(const char* fileName) {
    if (!IsPlainFileName(fileName)) return;
    Face face;
    face.sName = fileName;
    std::ifstream f(GetFaceFolder() / fileName, std::ios::binary);
    if (f) {
        char bytes[FACE_RECORD_SIZE] = {};
        f.read(bytes, FACE_RECORD_SIZE);
        if (f.gcount() == FACE_RECORD_SIZE) memcpy(face.aucRecord, bytes, FACE_RECORD_SIZE);
    }
    int at = FindByName(fileName);
    if (at >= 0)
        m_aFaces[size_t(at)] = face;
    else
        m_aFaces.push_back(face);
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

void FaceSettings::GetFaceData(int index, uint8_t* destination) const {
    if (!destination) return;
    if (index >= 0 && index < Count())
        memcpy(destination, m_aFaces[size_t(index)].aucRecord, FACE_RECORD_SIZE);
    else
        memset(destination, 0, FACE_RECORD_SIZE);
}

void FaceSettings::DeleteByName(const char* fileName) {
    int at = FindByName(fileName);
    if (at >= 0) DeleteAt(at);
}

void FaceSettings::DeleteAt(int index) {
    if (index < 0 || index >= Count()) return;
    std::error_code ec;
    fs::remove(GetFaceFolder() / m_aFaces[size_t(index)].sName, ec);
    m_aFaces.erase(m_aFaces.begin() + index);
}
