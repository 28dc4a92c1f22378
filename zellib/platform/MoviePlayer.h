// A small movie player of our own, standing in for the system's video device:
// it opens a movie file, plays it over the program's window at its natural
// size wherever it is put, reports its mode, position and length as the video
// device did, and closes it. The main loop drives it (Update) once per tick.
//
// A movie file is a PRF archive holding:
//   "MOVI" 1  the header, 16 bytes, little-endian: u16 version (1), u16 frames
//             a second (1 to 60), u16 width, u16 height (1 to 640 x 480), u32
//             frame count (1 or more), u32 flags (bit 0: a soundtrack follows)
//   "TEX " 1  the frames: the cels of loop 0, one per frame, width x height
//   "WAV " 1  the soundtrack, when flag bit 0 is set
#pragma once
#include "zellib/platform/Rect.h"

#include <cstddef>
#include <cstdint>

class ResourceManager;
class TSprite;
class VWindow;

constexpr uint32_t MOVIE_VERSION = 1;
constexpr uint32_t MOVIE_FLAG_SOUNDTRACK = 1;
constexpr size_t MOVIE_HEADER_SIZE = 16;

struct MovieHeader {
    uint32_t uVersion = 0;
    uint32_t uFramesPerSecond = 0;
    uint32_t uWidth = 0;
    uint32_t uHeight = 0;
    uint32_t uFrameCount = 0;
    uint32_t uFlags = 0;
};

// Reads and checks a header; false (logged) for one that is short or out of range.
bool ParseMovieHeader(const uint8_t* data, size_t size, MovieHeader* header);
// The 16 header bytes.
void WriteMovieHeader(const MovieHeader& header, uint8_t (&out)[MOVIE_HEADER_SIZE]);

class MoviePlayer {
public:
    // The video device's modes.
    enum : int32_t { MODE_NOT_READY = 524, MODE_STOP = 525, MODE_PLAY = 526, MODE_PAUSE = 529 };

    MoviePlayer() = default;
    ~MoviePlayer();
    MoviePlayer(const MoviePlayer&) = delete;
    MoviePlayer& operator=(const MoviePlayer&) = delete;

    // There is a window with a frame buffer to play in.
    static bool IsDeviceAvailable();

    // Opens the file and checks that its frames and soundtrack are there.
    bool Open(const char* path);
    bool IsOpen() const { return m_poSprite != nullptr; }
    // From the first frame, with the soundtrack.
    bool Play();
    // Stops and lets go of the file.
    void Close();

    int32_t GetMode() const;
    // Frames played so far, and the movie's length in frames.
    int32_t GetPosition() const;
    int32_t GetLength() const { return int32_t(m_oHeader.uFrameCount); }
    int32_t GetNaturalWidth() const { return int32_t(m_oHeader.uWidth); }
    int32_t GetNaturalHeight() const { return int32_t(m_oHeader.uHeight); }
    const MovieHeader& GetHeader() const { return m_oHeader; }
    // Where the movie is shown, in the window's image pixels.
    void PutDestination(const Rect& rect) { m_oDestination = rect; }
    const Rect& GetDestination() const { return m_oDestination; }
    // The movie's picture is shown (drawn at every Update).
    void Show() { m_bShown = true; }
    bool IsShown() const { return m_bShown; }

    // Draws the frame due now into the window and copies it to the screen,
    // whether or not the window copies its own changes.
    void Update();
    int32_t GetFramesDrawn() const { return m_iFramesDrawn; }

private:
    uint32_t Now() const;

    ResourceManager* m_poResources = nullptr;
    TSprite* m_poSprite = nullptr;
    MovieHeader m_oHeader;
    Rect m_oDestination;
    bool m_bShown = false;
    bool m_bPlaying = false;
    uint32_t m_uStartMs = 0;
    int32_t m_iSoundHandle = 0;
    int32_t m_iFramesDrawn = 0;
};
