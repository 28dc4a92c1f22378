/*
 * Stores object pointers in an array that doubles when full. Adding at either end or after an item
 * goes through InsertAt, while SetAt writes a slot directly and can lengthen the list. Slots past
 * the count stay null, which Grow, Remove and Clear maintain.
 */
#include "zellib/zelList.h"

#include "zellib/platform/Assert.h"

#include <cstddef>

zelList::zelList() : m_iCapacity(32), m_ppItems(new zelObject*[32]()) {}

zelList::~zelList() {
    Clear();
    delete[] m_ppItems;
}

void zelList::Grow() {
    zelObject** items = new zelObject*[std::size_t(m_iCapacity) * 2]();
    for (int i = 0; i < m_iCount; ++i)
        items[i] = m_ppItems[i];
    delete[] m_ppItems;
    m_ppItems = items;
    m_iCapacity *= 2;
}

void zelList::InsertAt(int index, zelObject* item) {
    if (m_iCount >= m_iCapacity) Grow();
    // Shifts from the end backwards, so no pointer is overwritten before it has moved.
    for (int i = m_iCount; i > index; --i)
        m_ppItems[i] = m_ppItems[i - 1];
    m_ppItems[index] = item;
    ++m_iCount;
}

void zelList::Add(zelObject* item) {
    InsertAt(m_iCount, item);
}

void zelList::AddToFront(zelObject* item) {
    InsertAt(0, item);
}

// Adds nothing when the existing item is not in the list.
void zelList::InsertAfter(zelObject* existing, zelObject* item) {
    int i = IndexOf(existing);
    if (i >= 0) InsertAt(i + 1, item);
}

// Takes out the first match only; a duplicate further on stays.
void zelList::Remove(zelObject* item) {
    int i = IndexOf(item);
    if (i < 0) return;
    for (; i < m_iCount - 1; ++i)
        m_ppItems[i] = m_ppItems[i + 1];
    m_ppItems[--m_iCount] = nullptr;
}

void zelList::SetAt(int index, zelObject* item) {
    // A negative index has no slot; the list stays as it was.
    if (!ZEL_ASSERT(index >= 0)) return;
    while (index >= m_iCapacity)
        Grow();
    m_ppItems[index] = item;
    // Writing index 5 in a list of 2 makes the count 6, with 2 to 4 reading null.
    if (index >= m_iCount) m_iCount = index + 1;
}

int zelList::IndexOf(zelObject* item) const {
    for (int i = 0; i < m_iCount; ++i)
        if (m_ppItems[i] == item) return i;
    return -1;
}

void zelList::Clear() {
    for (int i = 0; i < m_iCount; ++i)
        m_ppItems[i] = nullptr;
    m_iCount = 0;
}

void zelList::Sort(int (*compare)(zelObject* a, zelObject* b)) {
    for (int i = 0; i < m_iCount; ++i) {
        // After each pass the largest remaining item is last, so the next pass stops one pair
        // earlier.
        for (int j = 0; j <= m_iCount - 2 - i; ++j) {
            zelObject* a = At(j);
            zelObject* b = At(j + 1);
            if (compare(a, b) > 0) {
                SetAt(j, b);
                SetAt(j + 1, a);
            }
        }
    }
}
