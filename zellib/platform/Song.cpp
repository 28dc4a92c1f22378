#include "zellib/platform/Song.h"

#include "zellib/platform/Bytes.h"
#include "zellib/platform/Debug.h"

#include <cstring>

Song::Song(int32_t number, ResourceManager* manager) : Resource(kResWAV, number, manager, kStreamed) {
    uint8_t header[36] = {};
    if (m_pFile) {
        size_t want = m_uStreamSize < sizeof header ? m_uStreamSize : sizeof header;
        if (fseek(m_pFile, long(m_uStreamOffset), SEEK_SET) != 0 || fread(header, 1, want, m_pFile) != want)
            memset(header, 0, sizeof header);
        // The samples start after the canonical header; the resource's last two bytes are not played.
        m_uStreamOffset += 44;
        m_uStreamSize = m_uStreamSize >= 46 ? m_uStreamSize - 46 : 0;
    }
    if (!memcmp(header, "RIFF", 4) || !memcmp(header + 8, "WAVE", 4) || !memcmp(header + 12, "fmt ", 4)) {
        m_iBitsPerSample = LoadLE16(header + 34);
        m_iChannels = LoadLE16(header + 22);
        m_iRate = int32_t(LoadLE32(header + 24));
        m_iEightBitValue = m_iBitsPerSample == 8 ? 0x8000 : 0;
    } else {
        m_iBitsPerSample = 8;
        m_iChannels = 1;
        m_iRate = 22050;
        m_iEightBitValue = 0x8000;
    }
    if (!m_pFile) return;
    // A header the mixer cannot play leaves nothing to stream.
    if ((m_iBitsPerSample != 8 && m_iBitsPerSample != 16) || (m_iChannels != 1 && m_iChannels != 2) ||
        m_iRate < 1000 || m_iRate > 192000) {
        DebugPrintf("Song %d: %d bits, %d channels at %d Hz cannot be played.\n", number, m_iBitsPerSample,
                    m_iChannels, m_iRate);
        m_uStreamSize = 0;
        return;
    }
    // Whole frames only, so a loop never falls out of step with its channels.
    m_uStreamSize -= m_uStreamSize % uint32_t(GetFrameBytes());
}

size_t Song::ReadData(uint32_t at, uint8_t* out, size_t size) {
    if (!m_pFile || at >= m_uStreamSize) return 0;
    size_t left = m_uStreamSize - at;
    if (size > left) size = left;
    // The file may be an archive that other resources read too: always position first.
    if (fseek(m_pFile, long(m_uStreamOffset + at), SEEK_SET) != 0) return 0;
    return fread(out, 1, size, m_pFile);
}
