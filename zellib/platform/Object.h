// Root of the platform layer's classes. Each object carries the serial number
// it was created with, taken from one process-wide counter that only grows.
#pragma once
#include <cstdint>

class Object {
public:
    Object();
    Object(const Object&);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    uint32_t GetSerial() const { return m_uSerial; }
    static uint32_t GetCreationCount();

private:
    uint32_t m_uSerial;
};
