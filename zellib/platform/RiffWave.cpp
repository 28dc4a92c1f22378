/*
 * Reads RIFF WAVE data from a caller's buffer and builds such files in memory. Parse walks the
 * top-level chunks to the WAVE form, then has FindChunk locate the format and, behind it, the
 * samples. The resulting WaveInfo points into the buffer, so those bytes must outlive it. Make
 * writes the same layout front to back.
 */
#include "zellib/platform/RiffWave.h"

#include "zellib/platform/Bytes.h"

#include <algorithm>
#include <cstring>

namespace {

bool IsTag(const uint8_t* p, const char* tag) {
    return memcmp(p, tag, 4) == 0;
}

// Finds a chunk with the given id between begin and end (chunks are padded to
// even sizes). Answers the offset of its header, or 0 when there is none.
size_t FindChunk(const uint8_t* bytes, size_t begin, size_t end, const char* id) {
    size_t at = begin;
    while (at + 8 <= end) {
        // Held in 64 bits so that a size near 4 GB cannot wrap the sum below.
        uint64_t size = LoadLE32(bytes + at + 4);
        // Matched before its size is checked, so a chunk running past end is still found; Parse
        // bounds the payload itself.
        if (IsTag(bytes + at, id)) return at;
        uint64_t next = at + 8 + size + (size & 1);
        if (next > end) break;
        at = size_t(next);
    }
    // Unambiguous, since both searches start at offset 12 or later.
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
        uint64_t chunkSize = LoadLE32(bytes + at + 4);
        uint64_t end = at + 8 + chunkSize;
        if (IsTag(bytes + at, "RIFF") && IsTag(bytes + at + 8, "WAVE")) {
            // A form that declares more than the buffer holds is cut to it, so a truncated file
            // still parses.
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
    uint32_t fmtSize = LoadLE32(bytes + fmt + 4);
    if (fmtSize < 16 || fmt + 8 + 16 > formEnd) return kShortFormat;
    ByteReader f(bytes + fmt + 8, 16);
    info.formatTag = f.U16();
    info.channels = f.U16();
    info.samplesPerSec = f.U32();
    info.avgBytesPerSec = f.U32();
    info.blockAlign = f.U16();
    info.bitsPerSample = f.U16();
    // A "data" chunk ahead of the format is therefore not found.
    uint64_t afterFmt = uint64_t(fmt) + 8 + fmtSize + (fmtSize & 1);
    if (afterFmt > formEnd) return kNoData;
    size_t data = FindChunk(bytes, size_t(afterFmt), formEnd, "data");
    if (!data) return kNoData;
    info.declaredDataSize = LoadLE32(bytes + data + 4);
    // Cannot go below zero: FindChunk only answers offsets with a whole 8-byte header before
    // formEnd.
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
    const uint16_t blockAlign = uint16_t(channels * (bits / 8));
    ByteWriter w;
    w.Bytes("RIFF", 4);
    // 36 is "WAVE" (4), the format chunk (8 + 16) and the data header (8); 5 sample bytes give 42.
    w.U32(uint32_t(36 + size + (size & 1)));
    w.Bytes("WAVEfmt ", 8);
    w.U32(16);
    w.U16(1);
    w.U16(uint16_t(channels));
    w.U32(rate);
    w.U32(rate * blockAlign);
    w.U16(blockAlign);
    w.U16(uint16_t(bits));
    w.Bytes("data", 4);
    w.U32(uint32_t(size));
    w.Bytes(data, size);
    // Only the pad byte is counted in the RIFF size; the data size leaves out both.
    w.Zeros((size & 1) + trailingBytes);
    std::vector<uint8_t> v = w.Take();
    return v;
}
