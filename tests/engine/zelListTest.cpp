/*
 * Checks that a growable list of borrowed zelObject pointers keeps its order, finds and sorts its
 * entries, answers null for positions it does not hold, and leaves deletion to the caller. The
 * Items are owned by the tests, on the stack or the heap, and outlive their use through the list.
 * A last test checks the fields of a fresh event.
 */
#include "zellib/zelList.h"
#include "zellib/zelEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
// The destructor reports through a flag that outlives the Item, so a test can tell a deletion
// without touching freed memory.
struct Item : zelObject {
    explicit Item(int v, bool* gone = nullptr) : value(v), gone(gone) {}
    ~Item() override {
        if (gone) *gone = true;
    }
    int value;
    bool* gone;
};
int Value(zelObject* o) {
    // The cast is unchecked: use it only on lists that hold nothing but Items.
    return static_cast<Item*>(o)->value;
}
} // namespace

TEST(zelList, GrowsByDoublingAndKeepsOrder) {
    std::vector<std::unique_ptr<Item>> items;
    zelList list;
    EXPECT_EQ(list.Capacity(), 32);
    // 33 is one past the starting capacity of 32, so the last Add forces a single doubling to 64.
    for (int i = 0; i < 33; ++i) {
        items.push_back(std::make_unique<Item>(i));
        list.Add(items.back().get());
    }
    EXPECT_EQ(list.Capacity(), 64);
    for (int i = 0; i < 33; ++i)
        EXPECT_EQ(list.At(i), items[i].get());
    EXPECT_EQ(list.At(-1), nullptr);
    EXPECT_EQ(list.At(33), nullptr);
}

TEST(zelList, InsertRemoveAndSetAt) {
    Item a(1), b(2), c(3), d(4);
    zelList list;
    list.Add(&a);
    list.Add(&b);
    list.AddToFront(&c);      // c a b
    list.InsertAfter(&a, &d); // c a d b
    Item stranger(0);
    list.InsertAfter(&stranger, &d); // absent: nothing
    ASSERT_EQ(list.Size(), 4);
    // Folds the order into one number: c a d b has the values 3 1 4 2, hence 3142.
    EXPECT_EQ(Value(list.At(0)) * 1000 + Value(list.At(1)) * 100 + Value(list.At(2)) * 10 + Value(list.At(3)),
              3142);

    list.Add(&a); // c a d b a: only the first a goes
    list.Remove(&a);
    // With the front a gone the list is c d b a, so the later a is found at 3.
    EXPECT_EQ(list.IndexOf(&a), 3);
    Item absent(9);
    list.Remove(&absent);
    EXPECT_EQ(list.Size(), 4);
    EXPECT_FALSE(list.Contains(&absent));

    zelList s;
    s.SetAt(0, &a); // index == count appends
    EXPECT_EQ(s.Size(), 1);
    s.SetAt(4, &b); // count + 3: the skipped entries are null
    EXPECT_EQ(s.Size(), 5);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(s.At(i), nullptr);
    s.SetAt(100, &c); // grows as needed
    EXPECT_EQ(s.Size(), 101);
    EXPECT_GE(s.Capacity(), 101);
    s.SetAt(-1, &d); // refused
    EXPECT_EQ(s.Size(), 101);
    s.Clear();
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_EQ(s.At(0), nullptr);
}

TEST(zelList, SortIsAStableBubbleSort) {
    Item i1(3), i2(1), i3(2), i4(1), i5(3);
    zelList list;
    for (Item* i : {&i1, &i2, &i3, &i4, &i5})
        list.Add(i);
    list.Sort([](zelObject*, zelObject*) { return 0; });
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(list.At(i), (std::vector<zelObject*>{&i1, &i2, &i3, &i4, &i5})[i]);
    // The values 3 1 2 1 3 become 1 1 2 3 3; i2 stays before i4 and i1 before i5.
    list.Sort([](zelObject* a, zelObject* b) { return Value(a) - Value(b); });
    EXPECT_EQ(std::vector<zelObject*>({list.At(0), list.At(1), list.At(2), list.At(3), list.At(4)}),
              std::vector<zelObject*>({&i2, &i4, &i3, &i1, &i5}));
}

TEST(zelList, NeverDeletesItsObjects) {
    bool gone = false;
    Item* item = new Item(1, &gone);
    {
        zelList list;
        list.Add(item);
        list.Clear();
        // Added again after Clear, so the list still holds the item when its destructor runs.
        list.Add(item);
    }
    EXPECT_FALSE(gone);
    delete item;
    EXPECT_TRUE(gone);
}

TEST(zelEvent, StartsCleared) {
    zelEvent e;
    EXPECT_FALSE(e.m_bClaimed);
    EXPECT_EQ(e.m_iType, 0);
    EXPECT_EQ(e.m_uModifiers, 0u);
    EXPECT_EQ(e.m_pPlane, nullptr);
}
