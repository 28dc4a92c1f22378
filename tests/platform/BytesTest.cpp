/*
 * Checks that the load and store helpers keep little-endian order and that the byte writer, reader
 * and text copy stay within their sizes.
 */
#include "zellib/platform/Bytes.h"

#include <gtest/gtest.h>

TEST(BytesTest, LittleEndianRoundTrips) {
    uint8_t b[8];
    StoreLE32(b, 0x12345678u);
    EXPECT_EQ(b[0], 0x78);
    EXPECT_EQ(b[3], 0x12);
    EXPECT_EQ(LoadLE32(b), 0x12345678u);
    StoreLE16(b, 0xBEEF);
    EXPECT_EQ(LoadLE16(b), 0xBEEF);
    StoreLE32(b, uint32_t(-5));
    EXPECT_EQ(LoadLE32s(b), -5);
    StoreLE64(b, 0x0102030405060708ull);
    EXPECT_EQ(LoadLE64(b), 0x0102030405060708ull);
    EXPECT_EQ(b[7], 0x01);
}

TEST(BytesTest, AReaderStopsAtItsSize) {
    ByteWriter w;
    w.I32(-2);
    w.U16(7);
    w.Text("Ann", 6);
    w.U8(9);
    // 4 + 2 + 6 + 1 bytes: the three letters of Ann still take their full field of six.
    ASSERT_EQ(w.Size(), 13u);
    ByteReader r(w.Data(), w.Size());
    EXPECT_EQ(r.I32(), -2);
    EXPECT_EQ(r.U16(), 7);
    EXPECT_EQ(r.Text(6), "Ann");
    EXPECT_EQ(r.U8(), 9);
    EXPECT_TRUE(r.Ok());
    // Past the end: zero, failed, and it stays failed.
    EXPECT_EQ(r.U32(), 0u);
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(r.U8(), 0);

    // A short field leaves the output alone.
    uint8_t out[4] = {1, 2, 3, 4};
    // Three bytes cannot fill four, so the read fails as a whole, and afterwards the reader
    // reports nothing left.
    ByteReader s(w.Data(), 3);
    EXPECT_FALSE(s.Bytes(out, 4));
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(s.Remaining(), 0u);

    // A text field without its zero byte is still bounded.
    const char full[4] = {'a', 'b', 'c', 'd'};
    ByteReader t(full, 4);
    EXPECT_EQ(t.Text(4), "abcd");

    // Null data counts as size 0 whatever length is passed, so the first read already fails.
    ByteReader none(nullptr, 100);
    EXPECT_EQ(none.Size(), 0u);
    EXPECT_EQ(none.U8(), 0);
    EXPECT_FALSE(none.Ok());
}

TEST(BytesTest, TextFieldsAndBoundedCopies) {
    ByteWriter w;
    // A field of five keeps four characters and a zero byte. The expected string is built with an
    // explicit length, or it would end before that zero.
    w.Text("longer than five", 5);
    ASSERT_EQ(w.Size(), 5u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(w.Data()), 5), std::string("long\0", 5));
    char d[4];
    EXPECT_STREQ(CopyTextBounded(d, "abcdef"), "abc");
    EXPECT_STREQ(CopyTextBounded(d, nullptr), "");
    EXPECT_STREQ(CopyTextBounded(d, "ab"), "ab");
}
