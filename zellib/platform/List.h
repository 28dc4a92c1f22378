// A growable list of platform objects with one built-in cursor. The list owns
// its entries: DeleteAll and the destructor delete what is still listed.
#pragma once
#include "zellib/platform/Object.h"

#include <cstdio>

class List : public Object {
public:
    List();
    ~List() override;
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    void AddToEnd(Object* item);
    void InsertAt(Object* item, int index);
    void AddToFront(Object* item) { InsertAt(item, 0); }
    void AddAfter(Object* existing, Object* item);
    void Delete(Object* item);
    void DeleteAt(int index);
    void MoveToFront(Object* item);

    Object* First();
    Object* Next();
    Object* Last();
    Object* Prev();

    void DeleteAll();
    Object* At(int index) const;
    int Size() const { return m_iCount; }
    int Capacity() const { return m_iCapacity; }

private:
    void Grow();
    // Walks from First until item is found; answers its index or -1.
    int Find(Object* item);

    int m_iCount = 0;
    Object** m_ppItems = nullptr;
    int m_iCapacity = 0;
    int m_iCursorPosition = 0;
    int m_iReverseIndex = 0;
    Object** m_ppCursor = nullptr;
};

// Copies length bytes from source's position to target's position in pieces of
// at most 16,384 bytes. Answers true only when every byte was read and written.
bool CopyFileData(FILE* target, FILE* source, long length);
