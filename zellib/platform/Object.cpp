#include "zellib/platform/Object.h"

namespace {
uint32_t g_uObjectCounter = 0;
}

Object::Object() : m_uSerial(++g_uObjectCounter) {}

// A copy is a new object and gets a serial of its own.
Object::Object(const Object&) : m_uSerial(++g_uObjectCounter) {}

Object::~Object() {
    m_uSerial = 0;
}

uint32_t Object::GetCreationCount() {
    return g_uObjectCounter;
}
