// The message table "strings.txt": parsing, lookups with the expansion codes,
// cut copies, and the checked formatter over every text with arguments of
// every kind (the texts come from outside and are never trusted as formats).
#include "fuzz/support/FuzzSupport.h"
#include "shell/MessageFormat.h"
#include "shell/MessageTable.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zelfuzz::Init();
    SetExpansionProductStrings("Dovra Casino 6", "Dovra");
    SetCurrentGameNameHook([] { return "Keno"; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MessageTable& table = GetMessageTable();
    table.LoadText(reinterpret_cast<const char*>(data), size);

    // The numbers the text holds (the stored ones among them), and a few more.
    std::vector<int32_t> numbers = {-1, 0, 1, INT32_MAX, INT32_MIN};
    for (size_t i = 0; i < size && numbers.size() < 64; ++i) {
        if (data[i] < '0' || data[i] > '9' || (i > 0 && data[i - 1] >= '0' && data[i - 1] <= '9')) continue;
        long long v = 0;
        for (size_t j = i; j < size && j < i + 10 && data[j] >= '0' && data[j] <= '9'; ++j)
            v = v * 10 + (data[j] - '0');
        if (i > 0 && data[i - 1] == '-') v = -v;
        numbers.push_back(int32_t(std::clamp<long long>(v, INT32_MIN, INT32_MAX)));
    }
    for (int32_t number : numbers) {
        const char* stored = table.Find(number);
        ZEL_FUZZ_CHECK(!stored || strlen(stored) <= size);
        const char* text = GetString(number);
        ZEL_FUZZ_CHECK(text != nullptr && strlen(text) < 2048 + size);
        char cut[9];
        GetStringN(number, cut, 8);
        ZEL_FUZZ_CHECK(strlen(cut) <= 8);

        char out[64];
        FormatMessageText(out, text, {42, "text", 2.5, -7LL, 'x'});
        ZEL_FUZZ_CHECK(strlen(out) < sizeof out);
        FormatMessageText(out, text, {});
        FormatMessageText(out, text, {"a", "b", "c", "d", "e", "f"});
        std::string s = FormatMessageString(text, {1, 2.0, "three"}, 100);
        ZEL_FUZZ_CHECK(s.size() <= 100);
    }
    return 0;
}
