/*
 * Looks font records up by a linear walk that ends at the -1 entry, so that entry must stay last.
 */
#include "zellib/FTFontInfo.h"

#include "zellib/platform/Assert.h"

namespace {
const FTFontInfo g_aFTFontInfo[] = {
    {-1, 0, 0, 0, 0, 0, 0},
};
} // namespace

FTFontInfo GetFTFontInfo(int32_t id) {
    const FTFontInfo* info = g_aFTFontInfo;
    for (; info->iFTInfoID != -1; ++info)
        if (info->iFTInfoID == id) return *info;
    ZEL_FAIL("no scalable-font record has this id");
    return *info;
}
