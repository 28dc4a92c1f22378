/*
 * Draws a face as a stack of layered views, driven by one record of piece numbers, pixel offsets
 * and skin tone. A constant table gives each part kind its run of layers and their drawing order.
 * The setters change the record and then redraw from it, so the layers hold nothing that the
 * record, position and base priority can't rebuild. CreateFeatures has to run before anything can
 * appear. Changing the position or loading a file shows only after the next update. Mouse events
 * on a layer go to the current room, together with the character that owns the layer.
 */
#include "shell/FaceMakerFace.h"

#include "shell/Room.h"
#include "zellib/zelCycle.h"
#include "zellib/zelEvent.h"
#include "zellib/zelPlane.h"

#include <algorithm>
#include <climits>

namespace {

// The runs in m_apLayers follow one another without gaps: NOSE has first 13 and count 3, so it
// fills layers 13 to 15 and MOUTH starts at 16. A changed count therefore moves the first of every
// later kind. Offsets past the count are filler and are not read.
struct KindLayers {
    int count;
    int first;
    int offsets[3];
};

// Each kind's layers and their priorities over the face's base priority.
constexpr KindLayers kKinds[NUM_FACE_PARTS] = {
    {2, 0, {10, 1, 0}},    // TORSO: the skin-toned body, its back layer
    {1, 2, {15, 0, 0}},    // CLOTHING
    {2, 3, {20, 2, 0}},    // HEAD: the skin-toned head, its back layer
    {3, 5, {62, 61, 60}},  // LEYE
    {3, 8, {62, 61, 60}},  // REYE
    {2, 11, {110, 6, 0}},  // HAIR: the front above the eyes, the back behind the head
    {3, 13, {32, 31, 30}}, // NOSE
    {3, 16, {52, 51, 50}}, // MOUTH
    {3, 19, {45, 44, 43}}, // LBROW
    {3, 22, {42, 41, 40}}, // RBROW
    {1, 25, {80, 0, 0}},   // FACIALHAIR
    {1, 26, {120, 0, 0}},  // GLASSES
};

// Guards both the table and the record's arrays, since callers may pass a kind from outside the
// range.
bool IsKind(int kind) {
    return kind >= 0 && kind < NUM_FACE_PARTS;
}

// The skin tone picks the cel of the first layer of these two.
bool IsToned(int kind) {
    return kind == TORSO || kind == HEAD;
}

// The glint of a pair of glasses goes round once every few seconds.
constexpr int32_t kGlintTicks = 10;
constexpr int32_t kStillTicks = 4;

} // namespace

// ---------------------------------------------------------------- FacialFeature

FacialFeature::FacialFeature(Character* owner) : m_poOwner(owner) {
    // Layers overlap, so a hit is judged by pixel and not by the layer's whole rectangle.
    SetPixelHitTest(true);
}

// The press starts tracking and the matching release stops it, so the two handlers must stay
// paired. The event is claimed even when there is no current room.
void FacialFeature::OnMouseDown(zelEvent* event) {
    StartTracking(event);
    event->m_bClaimed = true;
    if (Room* room = CurrentRoom()) room->OnCharacterMouseDown(event, m_poOwner);
}

void FacialFeature::OnRightMouseDown(zelEvent* event) {
    StartTracking(event);
    event->m_bClaimed = true;
    if (Room* room = CurrentRoom()) room->OnCharacterRightMouseDown(event, m_poOwner);
}

// The click is reported on release, not on press.
void FacialFeature::OnMouseUp(zelEvent* event) {
    StopTracking(event);
    event->m_bClaimed = true;
    if (Room* room = CurrentRoom()) room->OnCharacterClick(event, m_poOwner);
}

void FacialFeature::OnRightMouseUp(zelEvent* event) {
    StopTracking(event);
    event->m_bClaimed = true;
    if (Room* room = CurrentRoom()) room->CloseGamblerStatsDialog(event, m_poOwner);
}

// Clears the cel numbers and the size as well as the view, so nothing measured from the former
// piece lingers.
void FacialFeature::ClearView() {
    SetView(0);
    ReleaseSprite();
    m_iLastCel = 0;
    m_iCel = 0;
    SetSize(0, 0);
}

// ---------------------------------------------------------------- FaceMakerFace

FaceMakerFace::~FaceMakerFace() {
    for (FacialFeature*& layer : m_apLayers) {
        delete layer;
        layer = nullptr;
    }
}

int FaceMakerFace::GetLayerCount(int kind) {
    return IsKind(kind) ? kKinds[kind].count : 0;
}

int FaceMakerFace::GetFirstLayer(int kind) {
    return IsKind(kind) ? kKinds[kind].first : 0;
}

// No layer in use has an offset of 0, so 0 means that there is no such layer.
int FaceMakerFace::GetLayerOffset(int kind, int j) {
    return IsKind(kind) && j >= 0 && j < kKinds[kind].count ? kKinds[kind].offsets[j] : 0;
}

// Can be called again: existing layers are kept, and only those not yet initialized are set up.
// They start hidden, with no view, until an update gives them a piece.
void FaceMakerFace::CreateFeatures(zelPlane* plane, Character* owner) {
    for (FacialFeature*& layer : m_apLayers) {
        if (!layer) layer = new FacialFeature(owner);
        if (plane) layer->SetPlane(plane);
        if (!layer->IsInitialized()) {
            layer->InitView(0, m_iX, m_iY, m_iPriority, -1);
            layer->Hide();
        }
    }
    // InitView gave the new layers one shared priority; this spreads them out. It must come last
    // because uninitialized layers are skipped.
    SetBasePriority(m_iPriority);
}

void FaceMakerFace::SetPlane(zelPlane* plane) {
    for (FacialFeature* layer : m_apLayers)
        if (layer) layer->SetPlane(plane);
}

// Only stores the point; the layers move at the next update.
void FaceMakerFace::SetPosition(int32_t x, int32_t y) {
    m_iX = x;
    m_iY = y;
}

// With a base of 100, the front hair gets 210, the head 120, the back hair 106 and the head's back
// layer 102.
void FaceMakerFace::SetBasePriority(int32_t priority) {
    m_iPriority = priority;
    for (int kind = 0; kind < NUM_FACE_PARTS; ++kind)
        for (int j = 0; j < kKinds[kind].count; ++j)
            if (FacialFeature* layer = m_apLayers[kKinds[kind].first + j])
                if (layer->IsInitialized()) layer->SetPriority(priority + kKinds[kind].offsets[j]);
}

// Fills the record only; call UpdateAllFeatures to draw what was read.
bool FaceMakerFace::LoadFile(const char* fileName) {
    return ReadFaceFile(fileName, &m_oRecord);
}

FacialFeature* FaceMakerFace::GetFeature(int layer) const {
    return layer >= 0 && layer < FACE_FEATURE_PROPS ? m_apLayers[layer] : nullptr;
}

FacialFeature* FaceMakerFace::GetFeatureProp(int kind) const {
    return IsKind(kind) ? m_apLayers[kKinds[kind].first] : nullptr;
}

int32_t FaceMakerFace::GetPiece(int kind) const {
    return IsKind(kind) ? m_oRecord.pieces[kind] : 0;
}

int FaceMakerFace::GetXOffset(int kind) const {
    return IsKind(kind) ? m_oRecord.xOffsets[kind] : 0;
}

int FaceMakerFace::GetYOffset(int kind) const {
    return IsKind(kind) ? m_oRecord.yOffsets[kind] : 0;
}

void FaceMakerFace::UpdateAllFeatures() {
    for (int kind = 0; kind < NUM_FACE_PARTS; ++kind)
        UpdateFeature(kind);
}

// Works in two passes: first every layer gets its view and cel, then the offsets are limited and
// the layers placed. The limits are measured from the cels, so placing in the first pass would use
// the former piece's sizes.
void FaceMakerFace::UpdateFeature(int kind) {
    if (!IsKind(kind)) return;
    const KindLayers& k = kKinds[kind];
    const int32_t p = m_oRecord.pieces[kind];
    for (int j = 0; j < k.count; ++j) {
        FacialFeature* layer = m_apLayers[k.first + j];
        if (!layer) continue;
        // A piece of 0 or below, or one whose views would run past the last
        // number, shows nothing.
        if (p <= 0 || int64_t(p) + j > INT32_MAX) {
            layer->Hide();
            layer->ClearView();
            layer->SetCycle(nullptr);
            continue;
        }
        // The second layer of a torso, head or hair is another cel of the same view. Other kinds
        // use consecutive views: a nose of 500 takes 500, 501 and 502.
        if (j == 1 && (IsToned(kind) || kind == HAIR)) {
            layer->SetView(p);
            layer->SetCel(kind == HAIR ? 1 : 4);
        } else {
            layer->SetView(p + j);
            if (j == 0 && IsToned(kind))
                layer->SetCel(std::clamp(int(m_oRecord.skinTone), 0, NUM_SKIN_TONES - 1));
            if (j == 0 && kind == HAIR) layer->SetCel(0);
        }
        // Glasses with a single cel stand still. A cycle already running is left alone, or each
        // redraw would start the glint over.
        if (kind == GLASSES) {
            if (layer->GetLastCel() == 0) {
                layer->SetCycleSpeed(kStillTicks);
                layer->SetCycle(nullptr);
            } else if (!layer->GetCycle()) {
                layer->SetCycleSpeed(kGlintTicks);
                layer->SetCycle(new zelCycleForward);
            }
        }
    }
    // An empty part keeps its offsets in the record unchanged.
    if (p <= 0) return;
    if (kind != TORSO && kind != CLOTHING) ClampOffsets(kind);
    for (int j = 0; j < k.count; ++j) {
        if (FacialFeature* layer = m_apLayers[k.first + j]) {
            // Keeps hidden what the first pass hid: a nose numbered INT32_MAX shows its first
            // layer only.
            if (int64_t(p) + j > INT32_MAX) continue;
            layer->MoveTo(m_iX + m_oRecord.xOffsets[kind], m_iY + m_oRecord.yOffsets[kind]);
            layer->Show();
        }
    }
}

// Writes the limited offsets back to the record, so drawing can change what is later saved.
void FaceMakerFace::ClampOffsets(int kind) {
    int x = m_oRecord.xOffsets[kind], y = m_oRecord.yOffsets[kind];
    // Below the minimum: the minimum; then above the maximum: the maximum.
    if (x < GetMinXOffset(kind)) x = GetMinXOffset(kind);
    if (x > GetMaxXOffset(kind)) x = GetMaxXOffset(kind);
    if (y < GetMinYOffset(kind)) y = GetMinYOffset(kind);
    if (y > GetMaxYOffset(kind)) y = GetMaxYOffset(kind);
    // The record holds 8-bit offsets; without this clamp a limit of 200 would wrap to -56.
    m_oRecord.xOffsets[kind] = int8_t(std::clamp(x, -128, 127));
    m_oRecord.yOffsets[kind] = int8_t(std::clamp(y, -128, 127));
}

// Cel offsets of 40, 42 and 45 give -40: the smallest one decides how far up the part may go.
int FaceMakerFace::GetMinYOffset(int kind) const {
    if (!IsKind(kind)) return 0;
    int smallest = INT_MAX;
    for (int j = 0; j < kKinds[kind].count; ++j)
        if (FacialFeature* layer = m_apLayers[kKinds[kind].first + j])
            smallest = std::min(smallest, layer->GetCelYOffset());
    return smallest == INT_MAX ? 0 : -smallest;
}

int FaceMakerFace::GetMaxYOffset(int kind) const {
    if (!IsKind(kind)) return 0;
    int largestOffset = INT_MIN, largestHeight = 0;
    for (int j = 0; j < kKinds[kind].count; ++j)
        if (FacialFeature* layer = m_apLayers[kKinds[kind].first + j]) {
            largestOffset = std::max(largestOffset, layer->GetCelYOffset());
            largestHeight = std::max(largestHeight, layer->GetHeight());
        }
    if (largestOffset == INT_MIN) largestOffset = 0;
    // Offset and height may come from different layers: offsets 45 and 40 with heights 20 and 30
    // reserve 75 pixels. A part too tall for the box gets 0, never a negative maximum.
    return std::max(0, FACE_BOX_HEIGHT - largestOffset - largestHeight);
}

int FaceMakerFace::GetMinXOffset(int kind) const {
    if (!IsKind(kind)) return 0;
    int largest = INT_MIN;
    for (int j = 0; j < kKinds[kind].count; ++j)
        if (FacialFeature* layer = m_apLayers[kKinds[kind].first + j])
            largest = std::max(largest, layer->GetCelXOffset());
    return largest == INT_MIN ? 0 : -largest;
}

int FaceMakerFace::GetMaxXOffset(int kind) const {
    if (!IsKind(kind)) return 0;
    int smallestOffset = INT_MAX, largestWidth = 0;
    for (int j = 0; j < kKinds[kind].count; ++j)
        if (FacialFeature* layer = m_apLayers[kKinds[kind].first + j]) {
            smallestOffset = std::min(smallestOffset, layer->GetCelXOffset());
            largestWidth = std::max(largestWidth, layer->GetWidth());
        }
    if (smallestOffset == INT_MAX) smallestOffset = 0;
    return std::max(0, FACE_BOX_WIDTH - smallestOffset - largestWidth);
}

// The offsets carry over to the new piece and are limited to its size. A number of 0 or below
// removes the part.
void FaceMakerFace::SetPiece(int kind, int32_t viewNumber) {
    if (!IsKind(kind)) return;
    m_oRecord.pieces[kind] = viewNumber;
    UpdateAllFeatures();
}

// The tone is stored without a range check; UpdateFeature clamps it when choosing the cel.
void FaceMakerFace::SetSkinTone(int tone) {
    m_oRecord.skinTone = int8_t(tone);
    UpdateAllFeatures();
}

void FaceMakerFace::Nudge(int kind, bool horizontal, bool positive) {
    if (!IsKind(kind)) return;
    int8_t& shift = horizontal ? m_oRecord.xOffsets[kind] : m_oRecord.yOffsets[kind];
    // Stops at the ends of the 8-bit range, so 127 plus 1 stays 127; the redraw may then pull the
    // shift back further.
    shift = int8_t(std::clamp(shift + (positive ? 1 : -1), -128, 127));
    UpdateAllFeatures();
}

// Pieces of 0 make the update hide and clear every layer.
void FaceMakerFace::Reset() {
    for (int kind = 0; kind < NUM_FACE_PARTS; ++kind) {
        m_oRecord.pieces[kind] = 0;
        m_oRecord.xOffsets[kind] = 0;
        m_oRecord.yOffsets[kind] = 0;
    }
    m_oRecord.skinTone = 1;
    UpdateAllFeatures();
}

// The record stays as it is, so the next update shows the part again if it has a piece.
void FaceMakerFace::HideFeature(int kind) {
    if (!IsKind(kind)) return;
    for (int j = 0; j < kKinds[kind].count; ++j)
        if (FacialFeature* layer = m_apLayers[kKinds[kind].first + j]) layer->Hide();
}

void FaceMakerFace::HideAll() {
    for (FacialFeature* layer : m_apLayers)
        if (layer) layer->Hide();
}

bool FaceMakerFace::IsShown() const {
    for (FacialFeature* layer : m_apLayers)
        if (layer && layer->IsVisible()) return true;
    return false;
}

// Hidden layers don't count, so an empty face is never hit.
bool FaceMakerFace::HitTest(zelEvent* event) const {
    if (!event) return false;
    for (FacialFeature* layer : m_apLayers)
        if (layer && layer->IsVisible() && layer->OnMe(event)) return true;
    return false;
}
