// A face built in the face maker, drawn from its 76-byte record by 27 layered
// facial-feature props: each part kind has one to three layers at fixed
// priorities over the face's base priority, so that the back of the hair lies
// behind the head and its front above the eyes. The face lies in a box of
// 100 x 84 from its anchor; the shifts of the parts keep them inside it.
#pragma once
#include "shell/FaceRecord.h"
#include "zellib/zelObject.h"
#include "zellib/zelProp.h"

#include <cstdint>

class Character;
class zelEvent;
class zelPlane;

constexpr int FACE_FEATURE_PROPS = 27;

// One layer of a face. Its clicks go to the current room's character hooks
// with the character that owns the face (none in the face maker's dialogs).
class FacialFeature : public zelProp {
public:
    explicit FacialFeature(Character* owner);
    ~FacialFeature() override = default;

    void OnMouseDown(zelEvent* event) override;
    void OnRightMouseDown(zelEvent* event) override;
    void OnMouseUp(zelEvent* event) override;
    void OnRightMouseUp(zelEvent* event) override;

    Character* GetOwner() const { return m_poOwner; }
    // No picture at all: the view number 0, the sprite let go.
    void ClearView();

private:
    Character* m_poOwner;
};

class FaceMakerFace : public zelObject {
public:
    FaceMakerFace() = default;
    ~FaceMakerFace() override;
    FaceMakerFace(const FaceMakerFace&) = delete;
    FaceMakerFace& operator=(const FaceMakerFace&) = delete;

    // Makes the layers that do not exist yet, puts them on the plane (when
    // given), joins them to it and lays them over the base priority.
    void CreateFeatures(zelPlane* plane, Character* owner = nullptr);
    void SetPlane(zelPlane* plane);
    // The anchor; the layers follow at the next UpdateAllFeatures.
    void SetPosition(int32_t x, int32_t y);
    void SetBasePriority(int32_t priority);
    // The record of that face file; false (record unchanged) when it is not a face.
    bool LoadFile(const char* fileName);

    // Draws every kind from the record, TORSO first.
    void UpdateAllFeatures();
    void UpdateFeature(int kind);
    // Each stores into the record and redraws the whole face.
    void SetPiece(int kind, int32_t viewNumber);
    void ClearPiece(int kind) { SetPiece(kind, 0); }
    void SetSkinTone(int tone);
    // One pixel in x (horizontal) or y, +1 when positive; the redraw keeps it in range.
    void Nudge(int kind, bool horizontal, bool positive);
    // Every piece 0, skin tone 1, no shifts; all layers hidden.
    virtual void Reset();

    int32_t GetPiece(int kind) const;
    int GetSkinTone() const { return m_oRecord.skinTone; }
    int GetXOffset(int kind) const;
    int GetYOffset(int kind) const;
    // The shifts that keep the kind's layers (with their current cels) in the box.
    int GetMinXOffset(int kind) const;
    int GetMaxXOffset(int kind) const;
    int GetMinYOffset(int kind) const;
    int GetMaxYOffset(int kind) const;

    static int GetLayerCount(int kind);
    static int GetFirstLayer(int kind);
    // The priority of the kind's layer j over the base priority.
    static int GetLayerOffset(int kind, int j);
    // The kind's first layer, or null.
    FacialFeature* GetFeatureProp(int kind) const;
    // Layer 0 to 26, or null.
    FacialFeature* GetFeature(int layer) const;

    void HideFeature(int kind);
    void HideAll();
    // At least one layer is visible.
    bool IsShown() const;
    bool AreAllHidden() const { return !IsShown(); }
    // The event's point lies on a solid pixel of a shown layer.
    bool HitTest(zelEvent* event) const;

    // The record is copied as a whole; the face is drawn at the next UpdateAllFeatures.
    const FaceRecord& GetRecord() const { return m_oRecord; }
    void SetRecord(const FaceRecord& record) { m_oRecord = record; }

    int32_t GetX() const { return m_iX; }
    int32_t GetY() const { return m_iY; }
    int32_t GetPriority() const { return m_iPriority; }

private:
    // Pulls the kind's shifts into its range and stores them back.
    void ClampOffsets(int kind);

    int32_t m_iX = 0;
    int32_t m_iY = 0;
    int32_t m_iPriority = 10;
    FaceRecord m_oRecord;
    FacialFeature* m_apLayers[FACE_FEATURE_PROPS] = {};
};
