// Conversions between the Windows-1252 texts of the message table and the
// UTF-8 the system's windows, boxes and text input use.
#pragma once
#include <string>

std::string Windows1252ToUtf8(const char* text);
// Each character that Windows-1252 has becomes its byte; any other is dropped.
std::string Utf8ToWindows1252(const char* text);
