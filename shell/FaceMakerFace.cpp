#include "shell/FaceMakerFace.h"

#include "shell/UserFiles.h"
#include "zellib/zelPlane.h"
#include "zellib/zelProp.h"

#include <cstring>
#include <fstream>

FaceMakerFace::~FaceMakerFace() {
    for (zelProp*& prop : m_apProps) {
        delete prop;
        prop = nullptr;
    }
}

void FaceMakerFace::CreateFeatures(zelPlane* plane, bool) {
    for (int i = 0; i < FACE_FEATURE_PROPS; ++i) {
        if (!m_apProps[i]) m_apProps[i] = new zelProp;
        if (plane) m_apProps[i]->SetPlane(plane);
        // The features lie over the face's priority in a fixed order, the head first.
        m_apProps[i]->InitView(0, m_iX, m_iY, m_iPriority + 1 + i, -1);
        m_apProps[i]->Hide();
    }
}

bool FaceMakerFace::LoadFile(const char* fileName) {
    if (!IsPlainFileName(fileName)) return false;
    std::ifstream f(GetFaceFolder() / fileName, std::ios::binary);
    if (!f) return false;
    char bytes[FACE_RECORD_SIZE] = {};
    f.read(bytes, FACE_RECORD_SIZE);
    if (f.gcount() != FACE_RECORD_SIZE) return false;
    memcpy(m_aucRecord, bytes, FACE_RECORD_SIZE);
    return true;
}

void FaceMakerFace::SetPosition(int32_t x, int32_t y) {
    m_iX = x;
    m_iY = y;
}

void FaceMakerFace::SetRecord(const uint8_t* record) {
    if (record) memcpy(m_aucRecord, record, FACE_RECORD_SIZE);
}

zelProp* FaceMakerFace::GetFeature(int index) const {
    return index >= 0 && index < FACE_FEATURE_PROPS ? m_apProps[index] : nullptr;
}

void FaceMakerFace::UpdateAllFeatures() {
    m_bShown = true;
    for (zelProp* prop : m_apProps) {
        if (!prop) continue;
        prop->MoveTo(m_iX, m_iY);
        prop->Show();
    }
}

void FaceMakerFace::HideAll() {
    m_bShown = false;
    for (zelProp* prop : m_apProps)
        if (prop) prop->Hide();
}

void FaceMakerFace::SetBasePriority(int32_t priority) {
    m_iPriority = priority;
    for (int i = 0; i < FACE_FEATURE_PROPS; ++i)
        if (m_apProps[i] && m_apProps[i]->IsInitialized()) m_apProps[i]->SetPriority(priority + 1 + i);
}

bool FaceMakerFace::HitTest(zelEvent* event) const {
    if (!event) return false;
    for (zelProp* prop : m_apProps)
        if (prop && prop->IsVisible() && prop->OnMe(event)) return true;
    return false;
}
