/*
 * Checks the ordered pointer list, the serial numbers of objects and the copying of file data. The
 * list owns what it holds: objects still listed when it is destroyed are deleted with it, while
 * Delete only takes them out and leaves them to the caller. That is why most objects here are
 * created with new and have no matching delete. First, Next, Last and Prev share one position kept
 * inside the list.
 */
#include "zellib/platform/List.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Records the order in which objects are destroyed.
struct Tracked : Object {
    // A null log makes the object silent, for tests that don't look at destruction.
    Tracked(int id, std::vector<int>* log) : id(id), log(log) {}
    ~Tracked() override {
        if (log) log->push_back(id);
    }
    int id;
    std::vector<int>* log;
};
} // namespace

TEST(List, GrowsByTenAndKeepsOrder) {
    List list;
    std::vector<Object*> items;
    for (int i = 0; i < 21; ++i) {
        items.push_back(new Tracked(i, nullptr));
        list.AddToEnd(items.back());
        // Room is added only when an item no longer fits: the tenth still fits in 10, the eleventh
        // takes the capacity to 20 and the twenty-first to 30.
        if (i == 9) {
            EXPECT_EQ(list.Capacity(), 10);
        }
        if (i == 10) {
            EXPECT_EQ(list.Capacity(), 20);
        }
    }
    EXPECT_EQ(list.Capacity(), 30);
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(list.At(i), items[i]);
    EXPECT_EQ(list.At(21), nullptr);
    EXPECT_EQ(list.At(-1), nullptr);
}

TEST(List, ForwardAndBackwardWalks) {
    List list;
    EXPECT_EQ(list.First(), nullptr);
    // Stepping through an empty list gives null too, so the walking loops below simply don't run.
    EXPECT_EQ(list.Next(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
    Object *a = new Object, *b = new Object, *c = new Object;
    list.AddToEnd(a);
    list.AddToEnd(b);
    list.AddToEnd(c);
    std::vector<Object*> seen;
    for (Object* o = list.First(); o; o = list.Next())
        seen.push_back(o);
    EXPECT_EQ(seen, (std::vector<Object*>{a, b, c}));
    seen.clear();
    for (Object* o = list.Last(); o; o = list.Prev())
        seen.push_back(o);
    EXPECT_EQ(seen, (std::vector<Object*>{c, b, a}));
}

TEST(List, DeleteMoveAndInsert) {
    List list;
    Object *a = new Object, *b = new Object, *c = new Object;
    list.AddToEnd(a);
    list.AddToEnd(b);
    list.AddToEnd(a); // listed twice
    // The list goes from a, b, a to b, a. This also leaves a listed once when the list deletes its
    // contents.
    list.Delete(a);   // only the first occurrence goes
    ASSERT_EQ(list.Size(), 2);
    EXPECT_EQ(list.At(0), b);
    EXPECT_EQ(list.At(1), a);
    list.MoveToFront(c); // absent: added at the front
    EXPECT_EQ(list.At(0), c);
    // The new entry goes behind the first argument: c, null, b, a. A null entry counts towards the
    // size, so At giving null doesn't prove that the index is out of range.
    list.AddAfter(c, nullptr);
    EXPECT_EQ(list.Size(), 4);
    EXPECT_EQ(list.At(1), nullptr);
    list.DeleteAt(1);
    list.DeleteAt(7); // out of range: nothing
    EXPECT_EQ(list.Size(), 3);
    // The null entry is still there when the list is destroyed, so destruction has to cope with
    // it.
    list.AddToFront(nullptr);
    EXPECT_EQ(list.At(0), nullptr);
}

TEST(List, DestructionDeletesLastFirst) {
    std::vector<int> log;
    {
        // The inner block ends the list's life before the log is examined, and the log outlives
        // the objects that write to it.
        List list;
        for (int i = 0; i < 3; ++i)
            list.AddToEnd(new Tracked(i, &log));
        Object* taken = list.At(1);
        list.Delete(taken); // taken out, not deleted
        EXPECT_TRUE(log.empty());
        delete taken;
    }
    // The 1 comes from the explicit delete, then 2 and 0 from the list, last entry first.
    EXPECT_EQ(log, (std::vector<int>{1, 2, 0}));
}

TEST(ObjectSerial, GrowsWithEachObject) {
    Object a;
    Object b;
    EXPECT_GT(b.GetSerial(), a.GetSerial());
    // A copy is an object of its own and takes a new serial.
    Object c(a);
    EXPECT_NE(c.GetSerial(), a.GetSerial());
}

TEST(CopyFileData, CopiesInChunksAndReportsShortSource) {
    zeltest::TempDir dir;
    std::vector<unsigned char> data(40000);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<unsigned char>(i * 7);
    zeltest::WriteFileBytes(dir / "src", data);
    FILE* src = fopen((dir / "src").c_str(), "rb");
    FILE* dst = fopen((dir / "dst").c_str(), "wb");
    ASSERT_TRUE(src && dst);
    EXPECT_TRUE(CopyFileData(dst, src, 40000));
    // Closing flushes the stream; reading the file back earlier could miss buffered bytes.
    fclose(dst);
    EXPECT_EQ(zeltest::ReadFileBytes(dir / "dst"), data);
    // Asking for more than the source holds is a failure, not a silent success.
    rewind(src);
    dst = fopen((dir / "dst2").c_str(), "wb");
    EXPECT_FALSE(CopyFileData(dst, src, 50000));
    fclose(dst);
    fclose(src);
    // The 40000 bytes that could be read are still written before the failure is answered.
    EXPECT_EQ(zeltest::ReadFileBytes(dir / "dst2").size(), 40000u);
}
