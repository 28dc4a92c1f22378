// The engine's growable list of object pointers. It never owns what it points
// to: clearing, removing or destroying the list leaves the objects alive.
#pragma once
#include "zellib/zelObject.h"

class zelList : public zelObject {
public:
    zelList();
    ~zelList() override;
    zelList(const zelList&) = delete;
    zelList& operator=(const zelList&) = delete;

    void Add(zelObject* item);
    void AddToFront(zelObject* item);
    void InsertAfter(zelObject* existing, zelObject* item);
    void Remove(zelObject* item);
    void SetAt(int index, zelObject* item);
    zelObject* At(int index) const { return index < 0 || index >= m_iCount ? nullptr : m_ppItems[index]; }
    int IndexOf(zelObject* item) const;
    bool Contains(zelObject* item) const { return IndexOf(item) != -1; }
    int Size() const { return m_iCount; }
    bool IsEmpty() const { return m_iCount == 0; }
    void Clear();
    // Stable bubble sort; compare(a, b) > 0 swaps a and b.
    void Sort(int (*compare)(zelObject* a, zelObject* b));

    int Capacity() const { return m_iCapacity; }

private:
    void Grow();
    void InsertAt(int index, zelObject* item);

    int m_iCount = 0;
    int m_iCapacity = 0;
    zelObject** m_ppItems = nullptr;
};
