/*
 * Formats printf-style message text from a list of typed arguments, so that a text that does not
 * fit its arguments cannot make snprintf read the wrong type. Each conversion is parsed, compared
 * with the kind of the next argument and rebuilt as a fresh format string; one that does not fit
 * is copied as it stands. Output goes through a bounded writer that cuts long text and keeps it
 * terminated.
 */
#include "shell/MessageFormat.h"

#include "zellib/platform/Debug.h"

#include <cstdio>
#include <cstring>

namespace {

// Widths and precisions above this are not meant for a message and are left literal.
constexpr int kMaxField = 512;

// The size must be at least 1, because one byte is kept for the terminator; FormatMessageArgs
// turns away 0 first. With size 8, putting 5 characters twice stores 5 and then 2.
class Output {
public:
    Output(char* out, size_t size) : m_pOut(out), m_uSize(size) { m_pOut[0] = 0; }
    void Put(const char* s, size_t n) {
        size_t room = m_uSize - 1 - m_uLen;
        if (n > room) n = room;
        memcpy(m_pOut + m_uLen, s, n);
        m_uLen += n;
        m_pOut[m_uLen] = 0;
    }
    void Pad(size_t n) {
        while (n-- > 0)
            Put(" ", 1);
    }

private:
    char* m_pOut;
    size_t m_uSize;
    size_t m_uLen = 0;
};

// Reads up to three digits' worth of a field; answers -1 for a value above kMaxField.
int ReadField(const char*& q) {
    int v = 0;
    while (*q >= '0' && *q <= '9') {
        v = v * 10 + (*q - '0');
        // Holding the value at 513 keeps a long run of digits from overflowing the int while the
        // loop still consumes them all. No digits at all gives 0.
        if (v > kMaxField) v = kMaxField + 1;
        ++q;
    }
    return v > kMaxField ? -1 : v;
}

MessageArg::Kind KindOfConversion(char c) {
    // The test of c comes first because strchr also finds the terminating zero, so the end of the
    // text would pass as a conversion.
    if (c && strchr("diouxXc", c)) return MessageArg::kInteger;
    if (c && strchr("eEfFgGaA", c)) return MessageArg::kDouble;
    if (c == 's') return MessageArg::kString;
    return MessageArg::kNone;
}

} // namespace

// Answers false for no buffer, a conversion that does not fit its argument, or a wrong number of
// arguments. Except without a buffer, the text is still written as far as it fits.
bool FormatMessageArgs(char* out, size_t size, const char* text, const MessageArg* args, size_t count) {
    if (!out || size == 0) return false;
    if (!text) text = "";
    Output o(out, size);
    size_t next = 0;
    bool matched = true;

    const char* p = text;
    while (*p) {
        if (*p != '%') {
            const char* run = p;
            while (*p && *p != '%')
                ++p;
            o.Put(run, size_t(p - run));
            continue;
        }
        if (p[1] == '%') {
            o.Put("%", 1);
            p += 2;
            continue;
        }

        const char* start = p;
        const char* q = p + 1;
        std::string flags;
        while (*q && strchr("-+ #0", *q))
            flags += *q++;
        bool literal = false;
        if (*q == '*') literal = true;
        int width = ReadField(q);
        int precision = -1;
        if (!literal && *q == '.') {
            ++q;
            if (*q == '*')
                literal = true;
            else
                precision = ReadField(q);
            if (precision < 0) literal = true;
        }
        if (width < 0) literal = true;
        // Length modifiers are dropped; the integer branches below add "ll" themselves, so "%hd"
        // and "%ld" both become "%lld".
        while (*q && strchr("hlLqjzt", *q))
            ++q;
        char conv = *q;
        MessageArg::Kind kind = KindOfConversion(conv);
        // "%n" and "%p" count as conversions but have no argument kind, so they use up an
        // argument, are copied literally and never reach snprintf.
        bool isConversion = kind != MessageArg::kNone || conv == 'n' || conv == 'p';
        // When the text ends inside a conversion, as in "50%", the end must stay on the terminator
        // and not step past it.
        const char* end = conv ? q + 1 : q;

        if (!isConversion) {
            // Not a printf conversion (a code of the message table, a lone "%"): as it stands.
            o.Put(start, size_t(end - start));
            p = end;
            continue;
        }
        const MessageArg* arg = next < count ? &args[next] : nullptr;
        // A conversion that is left literal still uses up its argument, so later ones stay
        // aligned: in "%600d %d" the second conversion gets the second argument.
        ++next;
        if (literal || !arg || arg->GetKind() != kind || kind == MessageArg::kNone) {
            matched = false;
            o.Put(start, size_t(end - start));
            p = end;
            continue;
        }

        std::string format = "%" + flags;
        if (width > 0) format += std::to_string(width);
        if (precision >= 0) format += "." + std::to_string(precision);
        // The longest number fits: "%.512f" of the largest double needs a sign, 309 digits, a
        // point and 512 decimals, 823 characters in all.
        char piece[1280];
        if (kind == MessageArg::kString) {
            // By hand: the text can be longer than any piece buffer.
            const char* s = arg->GetText();
            // Precision limits how much of the text is read. "%-8.3s" with "abcdef" gives "abc"
            // and 5 spaces.
            size_t n = precision >= 0 ? strnlen(s, size_t(precision)) : strlen(s);
            size_t pad = size_t(width) > n ? size_t(width) - n : 0;
            bool left = flags.find('-') != std::string::npos;
            if (!left) o.Pad(pad);
            o.Put(s, n);
            if (left) o.Pad(pad);
        } else if (kind == MessageArg::kDouble) {
            format += conv;
            snprintf(piece, sizeof piece, format.c_str(), arg->GetDouble());
            o.Put(piece, strlen(piece));
        } else if (conv == 'c') {
            format += conv;
            snprintf(piece, sizeof piece, format.c_str(), int((unsigned char)arg->GetInteger()));
            o.Put(piece, strlen(piece));
        } else if (conv == 'd' || conv == 'i') {
            format += "ll";
            format += conv;
            snprintf(piece, sizeof piece, format.c_str(), arg->GetInteger());
            o.Put(piece, strlen(piece));
        } else {
            format += "ll";
            format += conv;
            snprintf(piece, sizeof piece, format.c_str(), (unsigned long long)arg->GetInteger());
            o.Put(piece, strlen(piece));
        }
        p = end;
    }
    // Arguments left over are a mismatch too, although the text itself is complete.
    if (next < count) matched = false;
    if (!matched) DebugPrintf("Message text does not match its arguments: \"%.200s\"\n", text);
    return matched;
}

// The buffer has one character more than maxChars for the terminator, and the string is then cut
// to the length written. The match result is not passed on; a mismatch shows only in the debug
// output.
std::string FormatMessageString(const char* text, std::initializer_list<MessageArg> args, size_t maxChars) {
    std::string s(maxChars + 1, '\0');
    FormatMessageArgs(s.data(), s.size(), text, args.begin(), args.size());
    s.resize(strlen(s.c_str()));
    return s;
}
