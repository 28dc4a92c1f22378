// Little-endian loads and stores, and readers and writers of byte buffers
// that go field by field. A reader never reads past its size: a read beyond
// it answers 0, leaves the output alone where it has one, and marks the
// reader failed, so a caller checks Ok() once after reading a whole record.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

inline uint16_t LoadLE16(const uint8_t* p) {
    return uint16_t(p[0] | unsigned(p[1]) << 8);
}
inline uint32_t LoadLE32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline uint64_t LoadLE64(const uint8_t* p) {
    return uint64_t(LoadLE32(p)) | uint64_t(LoadLE32(p + 4)) << 32;
}
inline int16_t LoadLE16s(const uint8_t* p) {
    return int16_t(LoadLE16(p));
}
inline int32_t LoadLE32s(const uint8_t* p) {
    return int32_t(LoadLE32(p));
}

inline void StoreLE16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
inline void StoreLE32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}
inline void StoreLE64(uint8_t* p, uint64_t v) {
    StoreLE32(p, uint32_t(v));
    StoreLE32(p + 4, uint32_t(v >> 32));
}

inline uint16_t LoadBE16(const uint8_t* p) {
    return uint16_t(unsigned(p[0]) << 8 | p[1]);
}
inline uint32_t LoadBE32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

// Reads fields in order from [data, data + size).
class ByteReader {
public:
    ByteReader(const void* data, size_t size)
        : m_pData(static_cast<const uint8_t*>(data)), m_uSize(data ? size : 0) {}

    bool Ok() const { return m_bOk; }
    size_t Position() const { return m_uPos; }
    size_t Size() const { return m_uSize; }
    size_t Remaining() const { return m_uSize - m_uPos; }
    bool Has(size_t n) const { return n <= Remaining(); }

    uint8_t U8() { return Has(1) ? m_pData[m_uPos++] : Fail<uint8_t>(1); }
    int8_t I8() { return int8_t(U8()); }
    uint16_t U16() { return Take(2) ? LoadLE16(m_pData + m_uPos - 2) : 0; }
    int16_t I16() { return int16_t(U16()); }
    uint32_t U32() { return Take(4) ? LoadLE32(m_pData + m_uPos - 4) : 0; }
    int32_t I32() { return int32_t(U32()); }
    uint64_t U64() { return Take(8) ? LoadLE64(m_pData + m_uPos - 8) : 0; }
    // An IEEE double stored as its eight bytes, little-endian.
    double F64() {
        const uint64_t bits = U64();
        double d;
        memcpy(&d, &bits, 8);
        return d;
    }
    // n bytes into out; short: out untouched, reader failed.
    bool Bytes(void* out, size_t n) {
        if (!Take(n)) return false;
        if (n) memcpy(out, m_pData + m_uPos - n, n);
        return true;
    }
    // A fixed field of n bytes holding a text; the result ends at the first zero
    // byte or at n (so a field without its zero still gives a bounded text).
    std::string Text(size_t n) {
        if (!Take(n)) return std::string();
        const char* p = reinterpret_cast<const char*>(m_pData + m_uPos - n);
        return std::string(p, strnlen(p, n));
    }
    bool Skip(size_t n) { return Take(n); }
    // The next n bytes without copying, or null (failed) when short.
    const uint8_t* Span(size_t n) { return Take(n) ? m_pData + m_uPos - n : nullptr; }

private:
    bool Take(size_t n) {
        if (!Has(n)) {
            Fail<int>(n);
            return false;
        }
        m_uPos += n;
        return true;
    }
    template <class T> T Fail(size_t) {
        m_bOk = false;
        m_uPos = m_uSize;
        return T(0);
    }
    const uint8_t* m_pData;
    size_t m_uSize;
    size_t m_uPos = 0;
    bool m_bOk = true;
};

// Appends fields in order to a growing buffer.
class ByteWriter {
public:
    void U8(uint8_t v) { m_aBytes.push_back(v); }
    void I8(int8_t v) { U8(uint8_t(v)); }
    void U16(uint16_t v) {
        uint8_t b[2];
        StoreLE16(b, v);
        Bytes(b, 2);
    }
    void I16(int16_t v) { U16(uint16_t(v)); }
    void U32(uint32_t v) {
        uint8_t b[4];
        StoreLE32(b, v);
        Bytes(b, 4);
    }
    void I32(int32_t v) { U32(uint32_t(v)); }
    void U64(uint64_t v) {
        uint8_t b[8];
        StoreLE64(b, v);
        Bytes(b, 8);
    }
    void F64(double d) {
        uint64_t bits;
        memcpy(&bits, &d, 8);
        U64(bits);
    }
    void Bytes(const void* p, size_t n) {
        if (n == 0) return;
        const uint8_t* b = static_cast<const uint8_t*>(p);
        m_aBytes.insert(m_aBytes.end(), b, b + n);
    }
    void Zeros(size_t n) { m_aBytes.insert(m_aBytes.end(), n, 0); }
    // A fixed field of n bytes: the text cut to n - 1 characters, then zeros.
    void Text(const std::string& s, size_t n) {
        if (n == 0) return;
        size_t len = s.size() < n - 1 ? s.size() : n - 1;
        Bytes(s.data(), len);
        Zeros(n - len);
    }

    size_t Size() const { return m_aBytes.size(); }
    const uint8_t* Data() const { return m_aBytes.data(); }
    const std::vector<uint8_t>& Vector() const { return m_aBytes; }
    std::vector<uint8_t> Take() { return std::move(m_aBytes); }

private:
    std::vector<uint8_t> m_aBytes;
};

// Copies src into dest[size] cut to fit, always ending with a zero (when size > 0).
// Answers dest.
inline char* CopyTextBounded(char* dest, size_t size, const char* src) {
    if (!dest || size == 0) return dest;
    size_t n = src ? strnlen(src, size - 1) : 0;
    if (n) memmove(dest, src, n);
    dest[n] = '\0';
    return dest;
}
template <size_t N> char* CopyTextBounded(char (&dest)[N], const char* src) {
    return CopyTextBounded(dest, N, src);
}
