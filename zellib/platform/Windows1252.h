// Conversions between the Windows-1252 texts of the message table and the
// UTF-8 the system's windows, boxes and text input use.
#pragma once
#include <string>

std::string Windows1252ToUtf8(const char* text);
// A letter of the code page: A-Z, a-z, the accented and other Latin letters.
bool IsWindows1252Letter(unsigned char c);
// Each character that Windows-1252 has becomes its byte; any other is dropped.
std::string Utf8ToWindows1252(const char* text);
// The same, counting in dropped the characters that were left out.
std::string Utf8ToWindows1252(const char* text, int* dropped);
// The strict form, for texts that must arrive whole (the data set's sources):
// false, with what could not be converted in problem ("character U+4E2D is
// not in Windows-1252", "not UTF-8 at byte 3"), when any character is lost.
bool Utf8ToWindows1252Strict(const std::string& text, std::string* out, std::string* problem);
