#include "zellib/platform/RiffWave.h"

#include <algorithm>
#include <cstring>

namespace {

uint32_t Read32(const uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24);
}
uint16_t Read16(const uint8_t* p) {
    return uint16_t(p[0] | (p[1] << 8));
}
bool IsTag(const uint8_t* p, const char* tag) {
    return memcmp(p, tag, 4) == 0;
}

void Put32(uint8_t* p, uint32_t x) {
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(x >> (8 * i));
}
void Put16(uint8_t* p, uint16_t x) {
    p[0] = uint8_t(x);
    p[1] = uint8_t(x >> 8);
}

// Finds a chunk with the given id between begin and end (chunks are padded to
// even sizes). Answers the offset of its header, or 0 when there is none.
size_t FindChunk(const uint8_t* bytes, size_t begin, size_t end, const char* id) {
    size_t at = begin;
    while (at + 8 <= end) {
        uint64_t size = Read32(bytes + at + 4);
        if (IsTag(bytes + at, id)) return at;
        uint64_t next = at + 8 + size + (size & 1);
        if (next > end) break;
        at = size_t(next);
    }
    return 0;
}

} // namespace

RiffWave::Result RiffWave::Parse(const uint8_t* bytes, size_t size, WaveInfo& info) {
    info = WaveInfo();
    if (!bytes) return kNoWaveForm;
    // The "WAVE" form may follow other top-level chunks.
    size_t at = 0, formEnd = 0;
    bool found = false;
    while (at + 12 <= size) {
        uint64_t chunkSize = Read32(bytes + at + 4);
        uint64_t end = at + 8 + chunkSize;
        if (IsTag(bytes + at, "RIFF") && IsTag(bytes + at + 8, "WAVE")) {
            formEnd = end > size ? size : size_t(end);
            found = true;
            break;
        }
        end += chunkSize & 1;
        if (end > size) break;
        at = size_t(end);
    }
    if (!found) return kNoWaveForm;
    size_t first = at + 12;
    size_t fmt = FindChunk(bytes, first, formEnd, "fmt ");
    if (!fmt) return kNoFormat;
    uint32_t fmtSize = Read32(bytes + fmt + 4);
    if (fmtSize < 16 || fmt + 8 + 16 > formEnd) return kShortFormat;
    const uint8_t* f = bytes + fmt + 8;
    info.formatTag = Read16(f);
    info.channels = Read16(f + 2);
    info.samplesPerSec = Read32(f + 4);
    info.avgBytesPerSec = Read32(f + 8);
    info.blockAlign = Read16(f + 12);
    info.bitsPerSample = Read16(f + 14);
    uint64_t afterFmt = uint64_t(fmt) + 8 + fmtSize + (fmtSize & 1);
    if (afterFmt > formEnd) return kNoData;
    size_t data = FindChunk(bytes, size_t(afterFmt), formEnd, "data");
    if (!data) return kNoData;
    info.declaredDataSize = Read32(bytes + data + 4);
    size_t available = formEnd - (data + 8);
    info.dataSize = info.declaredDataSize > available ? uint32_t(available) : info.declaredDataSize;
    info.data = bytes + data + 8;
    return kOk;
}

const char* RiffWave::ResultText(Result result) {
    switch (result) {
    case kOk:
        return "ok";
    case kNoWaveForm:
        return "no RIFF WAVE form";
    case kNoFormat:
        return "no \"fmt \" chunk";
    case kShortFormat:
        return "\"fmt \" chunk shorter than 16 bytes";
    case kNoData:
        return "no \"data\" chunk";
    }
    return "?";
}

std::vector<uint8_t> RiffWave::Make(int channels, uint32_t rate, int bits, const void* data, size_t size,
                                    size_t trailingBytes) {
    uint8_t h[kCanonicalHeaderSize];
    uint16_t blockAlign = uint16_t(channels * (bits / 8));
    memcpy(h, "RIFF", 4);
    Put32(h + 4, uint32_t(36 + size + (size & 1)));
    memcpy(h + 8, "WAVEfmt ", 8);
    Put32(h + 16, 16);
    Put16(h + 20, 1);
    Put16(h + 22, uint16_t(channels));
    Put32(h + 24, rate);
    Put32(h + 28, rate * blockAlign);
    Put16(h + 32, blockAlign);
    Put16(h + 34, uint16_t(bits));
    memcpy(h + 36, "data", 4);
    Put32(h + 40, uint32_t(size));
    std::vector<uint8_t> v(kCanonicalHeaderSize + size + (size & 1) + trailingBytes, 0);
    std::copy(h, h + kCanonicalHeaderSize, v.begin());
    const uint8_t* p = static_cast<const uint8_t*>(data);
    if (size) std::copy(p, p + size, v.begin() + kCanonicalHeaderSize);
    return v;
}
