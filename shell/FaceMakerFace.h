// A face built in the face maker, drawn by 27 facial-feature props from its
// 76-byte face record. The feature pictures are the face maker's own; until
// its archives are there the props carry the record and the layout but show
// no picture.
#pragma once
#include "shell/FaceSettings.h"
#include "zellib/zelObject.h"

#include <cstdint>

class zelEvent;
class zelPlane;
class zelProp;

constexpr int FACE_FEATURE_PROPS = 27;

class FaceMakerFace : public zelObject {
public:
    FaceMakerFace() = default;
    ~FaceMakerFace() override;

    // Makes the props that do not exist yet, puts them on the plane (when
    // given) and layers them over the face's priority.
    void CreateFeatures(zelPlane* plane, bool flag);
    // The record of that file in the face folder; false (record unchanged) when it does not open.
    bool LoadFile(const char* fileName);
    void SetPosition(int32_t x, int32_t y);
    void SetRecord(const uint8_t* record);
    const uint8_t* GetRecord() const { return m_aucRecord; }
    void UpdateAllFeatures();
    void HideAll();
    // The features lie just above this priority, in their fixed order.
    void SetBasePriority(int32_t priority);
    // The point of the event lies on a shown feature.
    bool HitTest(zelEvent* event) const;

    int32_t GetX() const { return m_iX; }
    int32_t GetY() const { return m_iY; }
    int32_t GetPriority() const { return m_iPriority; }
    zelProp* GetFeature(int index) const;
    bool IsShown() const { return m_bShown; }

private:
    zelProp* m_apProps[FACE_FEATURE_PROPS] = {};
    uint8_t m_aucRecord[FACE_RECORD_SIZE] = {};
    int32_t m_iX = 0;
    int32_t m_iY = 0;
    int32_t m_iPriority = 10;
    bool m_bShown = false;
};
