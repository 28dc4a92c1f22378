// Small helpers through which the engine and the shell reach the system:
// file sizes and existence, and path clean-up. Paths use "/" as separator.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

// Length in bytes of a file opened with the C library, -1 when it cannot be told.
// The file's position is left where it was.
long GetFileLength(FILE* file);

// Length of the named file, or -1 when it cannot be opened for reading.
long GetFileSizeByName(const char* path);

// True when the system knows the path (a file, a folder or anything else).
bool PathExists(const char* path);

// Collapses each pair of separators into one (a run of three becomes two),
// keeping a leading pair, then drops trailing blanks. In place; answers path.
// A null or empty path is returned unchanged.
char* CleanPath(char* path);
std::string CleanPath(std::string path);

// CleanPath, then makes sure the folder ends with a separator; a path left
// empty becomes "/". capacity is the size of the buffer at path: when the
// separator does not fit, the path is left without it and false is reported
// through the assertion.
char* NormalizeFolderPath(char* path, size_t capacity);
std::string NormalizeFolderPath(std::string path);
