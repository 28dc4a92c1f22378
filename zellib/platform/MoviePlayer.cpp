/*
 * Plays a movie kept as a resource archive: a header, a sprite whose loop 0 holds the frames, and
 * an optional soundtrack. Open checks these and hands the archive to the movie's own resource
 * manager; Play notes the start time and starts the sound. The frame shown comes from the clock
 * alone: GetPosition turns elapsed time into a frame number, and Update draws that cel while
 * m_bShown is set, so late calls skip frames. Close undoes it all and also runs at the start of
 * Open and in the destructor.
 */
#include "zellib/platform/MoviePlayer.h"

#include "zellib/platform/Bytes.h"
#include "zellib/platform/Debug.h"
#include "zellib/platform/PRF.h"
#include "zellib/platform/Resource.h"
#include "zellib/platform/ResourceManager.h"
#include "zellib/platform/TSprite.h"
#include "zellib/platform/VApplication.h"
#include "zellib/platform/VSoundManager.h"
#include "zellib/platform/VTimer.h"
#include "zellib/platform/VWindow.h"

#include <algorithm>

namespace {

constexpr uint32_t kResMOVI = MakeResType("MOVI");
// The movie's own resources all have this number.
constexpr int32_t kMovieNumber = 1;
// A name no archive or folder has: the movie's manager searches nothing but its file.
constexpr const char* kNoArchive = "\x01movie";

} // namespace

bool ParseMovieHeader(const uint8_t* data, size_t size, MovieHeader* header) {
    if (!data || !header || size < MOVIE_HEADER_SIZE) {
        DebugPrintf("Movie header: %zu bytes, %zu needed\n", size, MOVIE_HEADER_SIZE);
        return false;
    }
    ByteReader in(data, size);
    // Filled locally, so *header is untouched when a check fails.
    MovieHeader h;
    h.uVersion = in.U16();
    h.uFramesPerSecond = in.U16();
    h.uWidth = in.U16();
    h.uHeight = in.U16();
    h.uFrameCount = in.U32();
    h.uFlags = in.U32();
    if (h.uVersion != MOVIE_VERSION || h.uFramesPerSecond < 1 || h.uFramesPerSecond > 60 || h.uWidth < 1 ||
        h.uWidth > 640 || h.uHeight < 1 || h.uHeight > 480 || h.uFrameCount < 1 || h.uFrameCount > 65535) {
        DebugPrintf("Movie header out of range: version %u, %u frames a second, %u x %u, %u frames\n",
                    h.uVersion, h.uFramesPerSecond, h.uWidth, h.uHeight, h.uFrameCount);
        return false;
    }
    *header = h;
    return true;
}

void WriteMovieHeader(const MovieHeader& h, uint8_t (&out)[MOVIE_HEADER_SIZE]) {
    // Same field order as ParseMovieHeader, little-endian: four 16-bit fields, then two of 32
    // bits.
    StoreLE16(out, uint16_t(h.uVersion));
    StoreLE16(out + 2, uint16_t(h.uFramesPerSecond));
    StoreLE16(out + 4, uint16_t(h.uWidth));
    StoreLE16(out + 6, uint16_t(h.uHeight));
    StoreLE32(out + 8, h.uFrameCount);
    StoreLE32(out + 12, h.uFlags);
}

MoviePlayer::~MoviePlayer() {
    Close();
}

bool MoviePlayer::IsDeviceAvailable() {
    VWindow* window = AppWindow();
    return window && window->GetFrameBuffer();
}

bool MoviePlayer::Open(const char* path) {
    Close();
    if (!path || !*path) return false;
    PRF* prf = new PRF;
    uint8_t* bytes = nullptr;
    uint32_t size = 0;
    MovieHeader header;
    const bool good = prf->Open(path, "rb") && prf->ReadResource(kResMOVI, kMovieNumber, &bytes, &size) &&
                      ParseMovieHeader(bytes, size, &header);
    delete[] bytes;
    const bool sound = good && (header.uFlags & MOVIE_FLAG_SOUNDTRACK);
    if (!good || (sound && !prf->Contains(kResWAV, kMovieNumber))) {
        DebugPrintf("The movie %s cannot be played\n", path);
        // No manager exists yet, so the archive is deleted by hand; once it is listed in the
        // manager, a failure deletes only the manager.
        delete prf;
        return false;
    }
    m_poResources = new ResourceManager(kNoArchive);
    m_poResources->GetArchives()->AddToFront(prf);
    TSprite* sprite = static_cast<TSprite*>(m_poResources->Get(kResTEX, kMovieNumber));
    // Update draws cels 0 to uFrameCount - 1 of loop 0, so each must exist; the loop count is
    // tested before loop 0 is asked for.
    if (!sprite || sprite->GetNumLoops() < 1 || sprite->GetNumCels(0) < int(header.uFrameCount)) {
        DebugPrintf("The movie %s lacks its frames\n", path);
        if (sprite) m_poResources->Release(sprite);
        delete m_poResources;
        m_poResources = nullptr;
        return false;
    }
    m_poSprite = sprite;
    m_oHeader = header;
    m_oDestination = Rect(0, 0, int32_t(header.uWidth), int32_t(header.uHeight));
    return true;
}

bool MoviePlayer::Play() {
    if (!IsOpen()) return false;
    m_bPlaying = true;
    m_uStartMs = Now();
    m_iFramesDrawn = 0;
    VSoundManager* sounds = g_poApplication ? g_poApplication->m_poSoundManager : nullptr;
    // Without a sound manager the movie still plays, silently.
    if (sounds && (m_oHeader.uFlags & MOVIE_FLAG_SOUNDTRACK))
        sounds->PlaySound(kMovieNumber, m_poResources, 0, &m_iSoundHandle, -1, -1, false);
    Update();
    return true;
}

void MoviePlayer::Close() {
    VSoundManager* sounds = g_poApplication ? g_poApplication->m_poSoundManager : nullptr;
    // The sound plays from the manager's resource, so it stops before the manager goes; the sprite
    // is likewise released first.
    if (sounds && m_iSoundHandle) sounds->StopByHandle(m_iSoundHandle, true);
    m_iSoundHandle = 0;
    if (m_poSprite && m_poResources) m_poResources->Release(m_poSprite);
    m_poSprite = nullptr;
    delete m_poResources;
    m_poResources = nullptr;
    m_bPlaying = false;
    m_bShown = false;
    m_oHeader = MovieHeader();
}

uint32_t MoviePlayer::Now() const {
    VTimer* timer = g_poApplication ? g_poApplication->m_poTimer : nullptr;
    // Without a timer time stands still and a playing movie stays at frame 0.
    return timer ? timer->GetMilliseconds() : 0;
}

int32_t MoviePlayer::GetPosition() const {
    if (!IsOpen() || !m_bPlaying) return 0;
    // Unsigned subtraction survives the counter's wrap: from 0xFFFFFF00 to 0x100 is 512 ms.
    const uint64_t elapsed = uint32_t(Now() - m_uStartMs);
    // At 15 frames a second 250 ms is 3750 / 1000, frame 3.
    const uint64_t frames = elapsed * m_oHeader.uFramesPerSecond / 1000u;
    return int32_t(std::min<uint64_t>(frames, m_oHeader.uFrameCount));
}

int32_t MoviePlayer::GetMode() const {
    if (!IsOpen()) return MODE_NOT_READY;
    // m_bPlaying stays set after the last frame; the end is read from the position.
    if (!m_bPlaying || GetPosition() >= GetLength()) return MODE_STOP;
    return MODE_PLAY;
}

void MoviePlayer::Update() {
    VWindow* window = AppWindow();
    FrameBuffer* frame = window ? window->GetFrameBuffer() : nullptr;
    if (!IsOpen() || !m_bShown || !m_bPlaying || !frame) return;
    // At the end the position equals the frame count, so the last cel keeps being drawn.
    const int32_t cel = std::min(GetPosition(), GetLength() - 1);
    const Rect& d = m_oDestination;
    m_poSprite->Draw(0, cel, frame, d.left, d.top, d.right, d.bottom, 0, 0, d.Width(), d.Height(), 255, 1);
    window->BlitRect(d);
    ++m_iFramesDrawn;
}
