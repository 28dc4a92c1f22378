/*
 * Checks the resource archive by building files byte by byte and through the class itself. An
 * archive is a 24-byte header, the data, and a directory of 16-byte entries whose place and size
 * the header gives. Each datum is a zero-terminated name followed by the resource's bytes, and an
 * entry's size counts both. Entries are found by type and number, and a sentinel with type 0 and
 * number 0 is part of the count. Damaged input is made by changing single fields of a good
 * archive.
 */
#include "zellib/platform/PRF.h"

#include "tests/support/TestSupport.h"
#include "zellib/platform/Resource.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
using Bytes = std::vector<unsigned char>;

// Bytes are appended one at a time, so the result doesn't depend on the byte order of the machine
// running the test.
void Put32(Bytes& b, uint32_t v, bool big = false) {
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(big ? v >> (24 - 8 * i) : v >> (8 * i)));
}
void Put16(Bytes& b, uint16_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void PutText(Bytes& b, const std::string& s) {
    b.insert(b.end(), s.begin(), s.end());
    b.push_back(0);
}
uint32_t Get32(const Bytes& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

// ReadResource hands over an array that the caller must release with delete[]. The text
// "<missing>" stands for failure, so that an empty resource can still be told apart from an absent
// one.
std::string ReadAll(PRF& prf, uint32_t type, int32_t number) {
    uint8_t* data = nullptr;
    uint32_t size = 0;
    if (!prf.ReadResource(type, number, &data, &size)) return "<missing>";
    std::string s(reinterpret_cast<char*>(data), size);
    delete[] data;
    return s;
}

// The data of two resources: "SONG" 123 "abc" named "tune", "TEX " 70000 "pixels" named "".
struct Fixture {
    // The first datum takes 5 + 3 = 8 bytes and the second 1 + 6 = 7, so an unnamed resource still
    // has its terminating zero. The offsets and sizes in the directories below rest on these
    // lengths.
    static Bytes Data() {
        Bytes b;
        PutText(b, "tune");
        b.insert(b.end(), {'a', 'b', 'c'});
        PutText(b, "");
        for (char c : std::string("pixels"))
            b.push_back(uint8_t(c));
        return b;
    }
};

// Version 2, in either byte order.
Bytes Version2(bool big) {
    Bytes data = Fixture::Data();
    uint32_t dirOffset = 24 + uint32_t(data.size());
    Bytes b;
    // The first word is 1 in the file's own byte order, which is how a reader can tell the order.
    Put32(b, 1, big);
    Put32(b, PRF::kMagic); // the magic is never reversed
    Put32(b, 2, big);
    Put32(b, 0, big);
    // The directory has two leading words, 8 bytes, and then three entries: 56 bytes in all.
    Put32(b, 8 + 16 * 3, big);
    Put32(b, dirOffset, big);
    b.insert(b.end(), data.begin(), data.end());
    Put32(b, 3, big);
    Put32(b, 1, big);
    // Deliberately not sorted: readers sort on opening.
    Put32(b, kResTEX);
    Put32(b, 70000, big);
    // An entry is type, number, offset and size. This datum follows the 8 bytes of the first, at
    // 32. The type is written the same way in both byte orders, while the other fields follow the
    // file's order.
    Put32(b, 24 + 8, big);
    Put32(b, 7, big);
    Put32(b, 0);
    Put32(b, 0, big);
    Put32(b, 24, big);
    Put32(b, 0, big);
    Put32(b, kResSONG);
    Put32(b, 123, big);
    Put32(b, 24, big);
    Put32(b, 8, big);
    return b;
}

void ExpectFixtureContents(const std::filesystem::path& path) {
    PRF prf;
    ASSERT_TRUE(prf.Open(path.c_str(), "rb"));
    ASSERT_EQ(prf.GetCount(), 3);
    EXPECT_EQ(prf.GetEntry(0).m_iNumber, 0); // the sentinel sorts first
    EXPECT_EQ(ReadAll(prf, kResSONG, 123), "abc");
    std::string name;
    EXPECT_TRUE(prf.ReadEntryName(prf.FindEntry(kResSONG, 123), &name));
    EXPECT_EQ(name, "tune");
    uint32_t off = 0, size = 0;
    EXPECT_NE(prf.OpenResourceStream(kResSONG, 123, &off, &size), nullptr);
    // The datum starts at 24, and its name "tune" with the zero takes 5 bytes, so the content
    // starts at 29 and 8 - 5 = 3 bytes remain.
    EXPECT_EQ(off, 29u);
    EXPECT_EQ(size, 3u);
    // Type and number must both match: 123 exists only as a SONG.
    EXPECT_FALSE(prf.Contains(kResTEX, 123));
}
} // namespace

TEST(PRF, CreateWritesTheEmpty64ByteArchive) {
    zeltest::TempDir dir;
    auto path = dir / "a.prf";
    {
        PRF prf;
        ASSERT_TRUE(prf.Create(path.c_str()));
        EXPECT_FALSE(prf.Contains(kResTEX, 1));
    }
    Bytes b = zeltest::ReadFileBytes(path);
    ASSERT_EQ(b.size(), 64u);
    // The 40-byte directory at offset 24 holds a count of 1, the sentinel pointing at 24 with size
    // 0, and one spare entry of zeros. Header and directory together make the 64 bytes.
    const uint32_t expected[] = {1, 0x00465250, 2, 64, 40, 24, 1, 1, 0, 0, 24, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < 16; ++i)
        EXPECT_EQ(Get32(b, 4 * i), expected[i]) << "field " << i;
    PRF reopened;
    ASSERT_TRUE(reopened.Open(path.c_str(), "rb"));
    EXPECT_EQ(reopened.GetCount(), 1);
    EXPECT_FALSE(reopened.Contains(kResTEX, 5));
}

TEST(PRF, AddReopenReplaceAndDelete) {
    zeltest::TempDir dir;
    auto path = dir / "a.prf";
    {
        PRF prf;
        ASSERT_TRUE(prf.Create(path.c_str()));
        // Out of order on purpose: the open archive keeps finding what it holds.
        ASSERT_TRUE(prf.AddData("nine", 4, kResTEX, 9, "n9"));
        ASSERT_TRUE(prf.AddData("five!", 5, kResTEX, 5, "n5"));
        ASSERT_TRUE(prf.AddData("seven", 5, kResTEX, 7, nullptr));
        EXPECT_EQ(ReadAll(prf, kResTEX, 9), "nine");
        ASSERT_TRUE(prf.AddData("NINE-2", 6, kResTEX, 9, "n9")); // replaces the older copy
        // Three resources and the sentinel: replacing number 9 adds no entry.
        EXPECT_EQ(prf.GetCount(), 4);
    }
    PRF prf;
    ASSERT_TRUE(prf.Open(path.c_str(), "rb+"));
    EXPECT_EQ(ReadAll(prf, kResTEX, 5), "five!");
    EXPECT_EQ(ReadAll(prf, kResTEX, 7), "seven");
    EXPECT_EQ(ReadAll(prf, kResTEX, 9), "NINE-2");
    uint32_t off, size;
    ASSERT_NE(prf.OpenResourceStream(kResTEX, 5, &off, &size), nullptr);
    EXPECT_EQ(size, 5u); // the resource's own length, without its name
    std::string name;
    prf.ReadEntryName(prf.FindEntry(kResTEX, 5), &name);
    EXPECT_EQ(name, "n5");
    // Four entries are in use, and the fifth is the spare one.
    EXPECT_EQ(prf.GetDirectorySize(), 8u + 16 * 5);

    zeltest::LogCapture log;
    ASSERT_TRUE(prf.DeleteResource(kResTEX, 5)); // in the middle of the file
    EXPECT_TRUE(log.Contains("Deleteing resource 5 type 'TEX '.\n"));
    EXPECT_FALSE(prf.DeleteResource(kResTEX, 5));
    EXPECT_FALSE(prf.DeleteResource(0, 0)); // the sentinel stays
    EXPECT_EQ(ReadAll(prf, kResTEX, 7), "seven");
    EXPECT_EQ(ReadAll(prf, kResTEX, 9), "NINE-2");
    EXPECT_EQ(ReadAll(prf, kResTEX, 5), "<missing>");

    // Deleting the datum that lies last: the directory moves to where it began.
    uint32_t lastOffset = prf.GetEntry(prf.FindEntry(kResTEX, 9)).m_uOffset;
    Bytes before = zeltest::ReadFileBytes(path);
    ASSERT_TRUE(prf.DeleteResource(kResTEX, 9));
    EXPECT_EQ(prf.GetDirectoryOffset(), lastOffset);
    prf.Close();
    Bytes after = zeltest::ReadFileBytes(path);
    // The header is left out of the comparison because it records the directory's new place. The
    // data in front of the deleted datum must not change.
    EXPECT_TRUE(std::equal(before.begin() + 24, before.begin() + lastOffset, after.begin() + 24));
    PRF again;
    ASSERT_TRUE(again.Open(path.c_str(), "rb"));
    EXPECT_EQ(again.GetCount(), 2);
    EXPECT_EQ(ReadAll(again, kResTEX, 7), "seven");
}

TEST(PRF, AddFileCopiesInChunksAndReportsProblems) {
    zeltest::TempDir dir;
    Bytes big(40000);
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = uint8_t(i * 7);
    zeltest::WriteFileBytes(dir / "big.bin", big);
    PRF prf;
    ASSERT_TRUE(prf.Create((dir / "a.prf").c_str()));
    ASSERT_TRUE(prf.AddFile((dir / "big.bin").c_str(), kResWAV, 3, "big"));
    EXPECT_EQ(ReadAll(prf, kResWAV, 3), std::string(big.begin(), big.end()));

    zeltest::LogCapture log;
    EXPECT_FALSE(prf.AddFile((dir / "none.bin").c_str(), kResWAV, 4, nullptr));
    EXPECT_TRUE(log.Contains("Error opening file: "));
    // The longest name is 259 characters, 260 bytes with its zero.
    EXPECT_FALSE(prf.AddData("x", 1, kResWAV, 5, std::string(260, 'n').c_str())); // name too long
    EXPECT_TRUE(prf.AddData("x", 1, kResWAV, 5, std::string(259, 'n').c_str()));
    EXPECT_FALSE(prf.AddData("x", 1, kResWAV, 0, nullptr)); // 0 is the sentinel's number
    // The sentinel, number 3 and number 5: the refused additions leave no entry behind.
    EXPECT_EQ(prf.GetCount(), 3);

    PRF readOnly;
    ASSERT_TRUE(readOnly.Open((dir / "a.prf").c_str(), "rb"));
    EXPECT_FALSE(readOnly.AddData("x", 1, kResWAV, 6, nullptr));
    EXPECT_TRUE(log.Contains("not open for writing"));

    // A write that fails is reported, not taken for success.
    if (std::filesystem::exists("/dev/full")) {
        PRF full;
        // On Linux this device refuses every write as if the disc were full, so Create has to
        // notice that its bytes never arrived.
        EXPECT_FALSE(full.Create("/dev/full"));
    }
}

TEST(PRF, ExtractAllWritesKnownTypes) {
    zeltest::TempDir dir;
    PRF prf;
    ASSERT_TRUE(prf.Create((dir / "a.prf").c_str()));
    prf.AddData("song", 4, kResSONG, 123, "s");
    prf.AddData("abcd", 4, kResSYNC, 124, nullptr);
    prf.AddData("[x]", 3, kResINI, 125, nullptr);
    // A type that isn't extracted, such as INI here, is passed over without making the whole call
    // fail.
    ASSERT_TRUE(prf.ExtractAll(dir.Path().c_str()));
    EXPECT_EQ(zeltest::ReadFileBytes(dir / "123.SNG"), (Bytes{'s', 'o', 'n', 'g'}));
    EXPECT_EQ(zeltest::ReadFileBytes(dir / "124.RLS"), (Bytes{'b', 'a', 'd', 'c'})); // 16-bit pairs swapped
    EXPECT_FALSE(std::filesystem::exists(dir / "125.INI"));
    EXPECT_FALSE(std::filesystem::exists(dir / "0.")); // nor the sentinel
}

TEST(PRF, BigEndianAndVersion1ReadLikeVersion2) {
    zeltest::TempDir dir;
    zeltest::WriteFileBytes(dir / "le.prf", Version2(false));
    zeltest::WriteFileBytes(dir / "be.prf", Version2(true));

    Bytes data = Fixture::Data();
    Bytes v1;
    Put16(v1, 1); // byte order: only the low half counts in version 1
    Put16(v1, 0xBEEF);
    Put32(v1, PRF::kMagic);
    Put32(v1, 1);
    Put32(v1, 0);
    // Version 1 starts its directory with two 16-bit words, 4 bytes where version 2 has 8, so
    // widening 52 bytes needs 56.
    Put32(v1, 4 + 16 * 3); // exactly the old directory: the reader makes room to widen it
    Put32(v1, 24 + uint32_t(data.size()));
    v1.insert(v1.end(), data.begin(), data.end());
    Put16(v1, 3);
    Put16(v1, 1);
    const struct {
        uint32_t type;
        uint16_t number;
        uint32_t offset, size;
    } entries[] = {{0, 0, 24, 0}, {kResSONG, 123, 24, 8}, {kResTEX, 4464, 32, 7}};
    for (auto& e : entries) {
        Put32(v1, e.type);
        Put16(v1, e.number);
        Put16(v1, 0xFFFF); // not used
        Put32(v1, e.offset);
        Put32(v1, e.size);
    }
    zeltest::WriteFileBytes(dir / "v1.prf", v1);

    for (const char* name : {"le.prf", "be.prf", "v1.prf"}) {
        SCOPED_TRACE(name);
        // The shared check leaves the TEX resource out because its number differs in version 1; it
        // is read separately below.
        ExpectFixtureContents(dir / name);
    }
    PRF le, be, old;
    le.Open((dir / "le.prf").c_str(), "rb");
    be.Open((dir / "be.prf").c_str(), "rb");
    old.Open((dir / "v1.prf").c_str(), "rb");
    EXPECT_EQ(ReadAll(be, kResTEX, 70000), "pixels");
    EXPECT_EQ(ReadAll(le, kResTEX, 70000), "pixels");
    EXPECT_EQ(ReadAll(old, kResTEX, 4464), "pixels"); // 16-bit numbers
}

TEST(PRF, TruncatedAndGarbageArchivesAreRefused) {
    zeltest::TempDir dir;
    Bytes good = Version2(false);
    // Returns a copy of the good archive with one little-endian word replaced, so each case
    // differs from a readable file in a single field.
    auto withField = [&](size_t at, uint32_t v) {
        Bytes b = good;
        for (size_t i = 0; i < 4 && at + i < b.size(); ++i)
            b.at(at + i) = uint8_t(v >> (8 * i));
        return b;
    };
    size_t dirAt = Get32(good, 20);
    // Bytes 16 and 20 of the header hold the directory's size and offset. At dirAt stands the
    // count, and the first entry begins 8 bytes on, with its offset at +8 and its size at +12. The
    // count 0x10000001 times 16 is 0x100000010, which leaves 16 in 32 bits and would seem to fit
    // the directory, so the check needs wider arithmetic.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"empty file", {}},
        {"half a header", Bytes(good.begin(), good.begin() + 12)},
        {"cut inside the directory", Bytes(good.begin(), good.end() - 5)},
        {"directory offset past the end", withField(20, 0x7FFFFFF0)},
        {"directory offset inside the header", withField(20, 4)},
        {"directory size past the end", withField(16, 0xFFFFFFF0)},
        {"directory too small", withField(16, 4)},
        {"count larger than the directory", withField(dirAt, 1000000)},
        {"count that overflows 32 bits", withField(dirAt, 0x10000001)},
        {"entry size past the end", withField(dirAt + 8 + 12, 0xFFFFFFFF)},
        {"entry offset past the end", withField(dirAt + 8 + 8, 5000)},
        {"random bytes", Bytes{0xDE, 0xAD, 0xBE, 0xEF, 1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                               13,   14,   15,   16,   17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zeltest::WriteFileBytes(dir / "bad.prf", c.bytes);
        zeltest::LogCapture log;
        PRF prf;
        EXPECT_FALSE(prf.Open((dir / "bad.prf").c_str(), "rb"));
        EXPECT_TRUE(log.Contains("is damaged")) << log.All();
        // A refused archive leaves the object empty, so lookups, reads and additions fail instead
        // of working on a half-read directory.
        EXPECT_EQ(prf.GetCount(), 0);
        EXPECT_FALSE(prf.Contains(kResSONG, 123));
        EXPECT_EQ(ReadAll(prf, kResSONG, 123), "<missing>");
        EXPECT_FALSE(prf.AddData("x", 1, kResTEX, 1, nullptr));
    }

    // A name without its terminating zero inside the datum: that resource is not read.
    Bytes noEnd = good;
    // This overwrites the whole SONG datum, bytes 24 to 31. The next zero, at 32, belongs to the
    // TEX datum, so the search for the name's end must stop at the datum's own size.
    std::fill(noEnd.begin() + 24, noEnd.begin() + 32, 'x');
    zeltest::WriteFileBytes(dir / "name.prf", noEnd);
    zeltest::LogCapture log;
    PRF prf;
    ASSERT_TRUE(prf.Open((dir / "name.prf").c_str(), "rb"));
    EXPECT_EQ(ReadAll(prf, kResSONG, 123), "<missing>");
    EXPECT_TRUE(log.Contains("has no end to its name"));
    // One bad datum doesn't spoil the others.
    EXPECT_EQ(ReadAll(prf, kResTEX, 70000), "pixels");

    zeltest::LogCapture missing;
    EXPECT_FALSE(prf.Open((dir / "none.prf").c_str(), "rb"));
    EXPECT_TRUE(missing.Contains("Cannot open resource archive"));
}

TEST(PRF, RefusesToRewriteAnArchiveWhoseDataOverlap) {
    zeltest::TempDir dir;
    Bytes b = Version2(false);
    size_t dirAt = Get32(b, 20);
    // Make the TEX datum start inside the SONG datum.
    for (int i = 0; i < 4; ++i)
        b[dirAt + 8 + 8 + i] = uint8_t((26 >> (8 * i)) & 0xFF);
    zeltest::WriteFileBytes(dir / "x.prf", b);
    PRF prf;
    // Opening succeeds because each datum on its own lies within the file; the overlap matters
    // only when data are to be removed.
    ASSERT_TRUE(prf.Open((dir / "x.prf").c_str(), "rb+"));
    zeltest::LogCapture log;
    // SONG covers bytes 24 to 31 and TEX now begins at 26, so dropping the one would take bytes of
    // the other. The refusal has to come before anything is written, as the file is compared byte
    // for byte afterwards.
    EXPECT_FALSE(prf.DeleteResource(kResSONG, 123));
    EXPECT_TRUE(log.Contains("overlap"));
    EXPECT_EQ(zeltest::ReadFileBytes(dir / "x.prf"), b);
}
