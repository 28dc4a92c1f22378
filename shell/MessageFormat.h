// Formatting of message-table texts. The texts come from a file outside the
// program, so they are never handed to printf as they stand: each conversion is
// filled only when the caller supplied an argument of a matching kind in that
// position, anything else is copied as it is, and the result is cut at the
// buffer's size.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

class MessageArg {
public:
    enum Kind { kNone, kInteger, kDouble, kString };

    MessageArg() = default;
    MessageArg(int v) : m_eKind(kInteger), m_llInt(v) {}
    MessageArg(long v) : m_eKind(kInteger), m_llInt(v) {}
    MessageArg(long long v) : m_eKind(kInteger), m_llInt(v) {}
    MessageArg(unsigned v) : m_eKind(kInteger), m_llInt((long long)v) {}
    MessageArg(unsigned long v) : m_eKind(kInteger), m_llInt((long long)v) {}
    MessageArg(unsigned long long v) : m_eKind(kInteger), m_llInt((long long)v) {}
    MessageArg(char v) : m_eKind(kInteger), m_llInt((unsigned char)v) {}
    MessageArg(double v) : m_eKind(kDouble), m_dValue(v) {}
    MessageArg(const char* v) : m_eKind(kString), m_pszText(v ? v : "") {}
    MessageArg(const std::string& v) : m_eKind(kString), m_pszText(v.c_str()) {}

    Kind GetKind() const { return m_eKind; }
    long long GetInteger() const { return m_llInt; }
    double GetDouble() const { return m_dValue; }
    const char* GetText() const { return m_pszText; }

private:
    Kind m_eKind = kNone;
    long long m_llInt = 0;
    double m_dValue = 0;
    const char* m_pszText = "";
};

// Formats text into out (size bytes, always terminated when size > 0). The n-th
// conversion takes the n-th argument when their kinds agree (d i u o x X c:
// an integer; e E f F g G a A: a number; s: a text); a conversion with no such
// argument, "%n", "%p", "*" widths and unknown sequences stay literally in the
// result; "%%" gives "%". Answers true when every conversion was filled and
// every argument used; otherwise the mismatch is logged once.
bool FormatMessageArgs(char* out, size_t size, const char* text, const MessageArg* args, size_t count);

inline bool FormatMessageText(char* out, size_t size, const char* text,
                              std::initializer_list<MessageArg> args) {
    return FormatMessageArgs(out, size, text, args.begin(), args.size());
}

template <size_t N>
bool FormatMessageText(char (&out)[N], const char* text, std::initializer_list<MessageArg> args) {
    return FormatMessageArgs(out, N, text, args.begin(), args.size());
}

// The same into a string, at most maxChars characters.
std::string FormatMessageString(const char* text, std::initializer_list<MessageArg> args,
                                size_t maxChars = 2047);
