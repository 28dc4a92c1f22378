// The product's fixed texts, copied by the shell's CacheProductStrings into
// buffers of 260 characters before anything else needs them: the settings
// file's name, the title, the file that marks the data, the help file's name
// and the main archive's name.
#pragma once

constexpr int kProductStringSize = 260;

struct ProductStrings {
    char iniFileName[kProductStringSize] = "";
    char productTitle[kProductStringSize] = "";
    char discMarkerFile[kProductStringSize] = "";
    char helpFileName[kProductStringSize] = "";
    char mainPackageName[kProductStringSize] = "";
    char secondName[kProductStringSize] = "";
};

ProductStrings& GetProductStrings();
// Copies text into one of the buffers, cut at its size.
void SetProductString(char (&buffer)[kProductStringSize], const char* text);
