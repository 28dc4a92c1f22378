/*
 * Keeps the one shared set of product texts, whose buffers are filled cut and zero-terminated.
 */
#include "shell/ProductStrings.h"

#include <cstring>

ProductStrings& GetProductStrings() {
    static ProductStrings s;
    return s;
}

void SetProductString(char (&buffer)[kProductStringSize], const char* text) {
    if (!text) text = "";
    strncpy(buffer, text, kProductStringSize - 1);
    buffer[kProductStringSize - 1] = 0;
}
