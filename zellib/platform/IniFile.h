// Settings kept as keys in sections of ini text files. VIniFile holds a file
// and a section and layers typed reads and writes over two string operations;
// IniFile is the file on disk, read and written the way the classic
// private-profile functions do it (sections and keys case-insensitive, a
// missing file or key gives the default, a write creates what it needs).
#pragma once
#include "zellib/platform/Object.h"

#include <string>

class VIniFile : public Object {
public:
    VIniFile() = default;
    ~VIniFile() override = default;

    virtual bool Open(const char* file, const char* section);
    // Copies the key's value (or the default) into out: at most size - 1
    // characters, always terminated.
    virtual void GetString(const char* key, const char* defaultValue, char* out, int size) = 0;
    virtual void WriteString(const char* key, const char* value) = 0;
    virtual void SetSection(const char* section);

    int GetInt(const char* key, int defaultValue);
    void SetInt(const char* key, int value);
    bool GetBool(const char* key, bool defaultValue);
    void SetBool(const char* key, bool value);

    const char* GetFile() const { return m_sFile.c_str(); }
    const char* GetSection() const { return m_sSection.c_str(); }

protected:
    std::string m_sFile;
    std::string m_sSection;
};

class IniFile : public VIniFile {
public:
    IniFile(const char* file, const char* section);

    void GetString(const char* key, const char* defaultValue, char* out, int size) override;
    // A null value removes the key; a null key removes the whole section.
    void WriteString(const char* key, const char* value) override;
    // As WriteString; answers false (and logs) when the file could not be written.
    bool Write(const char* key, const char* value);
};
