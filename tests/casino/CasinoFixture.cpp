/*
 * Names the pointer to the newest test table, set by CreateRoom and returned by EnterTable.
 */
#include "CasinoFixture.h"

namespace casinotest {
TestTableRoom* TestTableEntry::s_poLast = nullptr;
} // namespace casinotest
