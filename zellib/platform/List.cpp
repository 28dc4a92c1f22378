/*
 * Holds object pointers in an array that grows by ten, with one cursor shared by every walk.
 * Adding, removing and searching go by index, and Find uses the cursor too, so AddAfter, Delete
 * and MoveToFront move a walk that is under way. Removing an entry leaves the object alive; only
 * DeleteAll destroys objects.
 */
#include "zellib/platform/List.h"

#include "zellib/platform/Assert.h"

#include <cstring>

List::List() : m_ppItems(new Object*[10]()), m_iCapacity(10) {}

List::~List() {
    DeleteAll();
    delete[] m_ppItems;
}

void List::Grow() {
    Object** items = new Object*[m_iCapacity + 10]();
    for (int i = 0; i < m_iCount; ++i)
        items[i] = m_ppItems[i];
    delete[] m_ppItems;
    m_ppItems = items;
    m_iCapacity += 10;
    // The cursor pointed into the freed array. m_iCursorPosition is an index and survives, so Next
    // can carry on after a Grow.
    m_ppCursor = nullptr;
}

void List::AddToEnd(Object* item) {
    if (m_iCount >= m_iCapacity) Grow();
    m_ppItems[m_iCount++] = item;
}

void List::InsertAt(Object* item, int index) {
    if (!ZEL_ASSERT(index >= 0 && index <= m_iCount)) return;
    if (m_iCount >= m_iCapacity) Grow();
    // Shifts from the end so no entry is overwritten before it is copied.
    for (int i = m_iCount; i > index; --i)
        m_ppItems[i] = m_ppItems[i - 1];
    m_ppItems[index] = item;
    ++m_iCount;
}

int List::Find(Object* item) {
    // Tests m_ppCursor rather than o, so a null entry does not end the search.
    for (Object* o = First(); m_ppCursor; o = Next()) {
        if (o == item) return int(m_ppCursor - m_ppItems);
    }
    return -1;
}

void List::AddAfter(Object* existing, Object* item) {
    int i = Find(existing);
    if (i >= 0) InsertAt(item, i + 1);
}

void List::Delete(Object* item) {
    int i = Find(item);
    if (i >= 0) DeleteAt(i);
}

void List::DeleteAt(int index) {
    if (index < 0 || index >= m_iCount) return;
    for (int i = index; i < m_iCount - 1; ++i)
        m_ppItems[i] = m_ppItems[i + 1];
    // Only the pointer is dropped: the object is the caller's from here, which lets MoveToFront
    // list it again.
    m_ppItems[--m_iCount] = nullptr;
}

void List::MoveToFront(Object* item) {
    Delete(item);
    InsertAt(item, 0);
}

Object* List::First() {
    m_iCursorPosition = 1;
    m_iReverseIndex = 0;
    if (m_iCount == 0) {
        m_ppCursor = nullptr;
        return nullptr;
    }
    m_ppCursor = &m_ppItems[0];
    return *m_ppCursor;
}

Object* List::Next() {
    if (m_iCursorPosition >= m_iCount) {
        m_ppCursor = nullptr;
        return nullptr;
    }
    ++m_iCursorPosition;
    m_ppCursor = &m_ppItems[m_iCursorPosition - 1];
    return *m_ppCursor;
}

Object* List::Last() {
    if (m_iCount == 0) {
        m_ppCursor = nullptr;
        return nullptr;
    }
    m_iReverseIndex = m_iCount - 1;
    m_ppCursor = &m_ppItems[m_iReverseIndex];
    return *m_ppCursor;
}

Object* List::Prev() {
    if (m_iReverseIndex < 1) {
        m_ppCursor = nullptr;
        return nullptr;
    }
    --m_iReverseIndex;
    m_ppCursor = &m_ppItems[m_iReverseIndex];
    return *m_ppCursor;
}

void List::DeleteAll() {
    while (m_iCount > 0) {
        // The entry leaves the list before its object is deleted, so a destructor that looks at
        // this list does not find the dying object.
        --m_iCount;
        Object* o = m_ppItems[m_iCount];
        m_ppItems[m_iCount] = nullptr;
        delete o;
    }
    m_ppCursor = nullptr;
}

Object* List::At(int index) const {
    if (index < 0 || index >= m_iCount) return nullptr;
    return m_ppItems[index];
}

// A zero or negative length copies nothing and answers true; 40,000 bytes go as 16,384, 16,384 and
// 7,232.
bool CopyFileData(FILE* target, FILE* source, long length) {
    static constexpr long kChunk = 16384;
    static char buffer[kChunk];
    while (length > 0) {
        long piece = length < kChunk ? length : kChunk;
        size_t got = fread(buffer, 1, size_t(piece), source);
        if (got > 0 && fwrite(buffer, 1, got, target) != got) return false;
        if (long(got) != piece) return false;
        length -= piece;
    }
    return true;
}
