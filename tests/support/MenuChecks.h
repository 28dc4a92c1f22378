// What every menu of a room must be: no separator first or last, none right
// after another; and for the File menu, Quit last.
#pragma once
#include "zellib/zelMenu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace zeltest {

// The menu's item ids in order (separators as MENU_SEPARATOR).
inline std::vector<int32_t> MenuItemIds(const zelMenu* menu) {
    std::vector<int32_t> ids;
    for (int32_t i = 0; menu && i < menu->GetItemCount(); ++i)
        ids.push_back(menu->GetItem(i)->IsSeparator() ? MENU_SEPARATOR : menu->GetItem(i)->GetId());
    return ids;
}

inline ::testing::AssertionResult IsTidyMenu(const zelMenu* menu) {
    if (!menu) return ::testing::AssertionFailure() << "no menu";
    const std::vector<int32_t> ids = MenuItemIds(menu);
    if (ids.empty()) return ::testing::AssertionFailure() << "an empty menu";
    if (ids.front() == MENU_SEPARATOR) return ::testing::AssertionFailure() << "it starts with a separator";
    if (ids.back() == MENU_SEPARATOR) return ::testing::AssertionFailure() << "it ends with a separator";
    for (size_t i = 1; i < ids.size(); ++i)
        if (ids[i] == MENU_SEPARATOR && ids[i - 1] == MENU_SEPARATOR)
            return ::testing::AssertionFailure() << "a doubled separator after item " << i - 1;
    return ::testing::AssertionSuccess();
}

} // namespace zeltest
