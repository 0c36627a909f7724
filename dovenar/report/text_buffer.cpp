#include "dovenar/report/text_buffer.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

// U+FFFD, the replacement character, in UTF-8.
static const char kReplacementCharacter[] = "\xEF\xBF\xBD";

void AppendFormat(std::string* text, const char* format, ...)
{
    char small[256];
    va_list arguments;
    va_start(arguments, format);
    // The return value is the full length even when the text was cut, so this pass also measures:
    // up to 255 characters are appended directly, longer text is formatted again. On a negative
    // result nothing is appended.
    int length = std::vsnprintf(small, sizeof small, format, arguments);
    va_end(arguments);
    if (length < 0) return;
    if ((size_t)length < sizeof small) {
        text->append(small, (size_t)length);
        return;
    }
    std::string large((size_t)length + 1, '\0');
    // The first pass used up the argument list, so it has to be started again.
    va_start(arguments, format);
    std::vsnprintf(&large[0], large.size(), format, arguments);
    va_end(arguments);
    text->append(large.data(), (size_t)length);
}

// A control character, which XML 1.0 allows neither as itself nor as a reference (but for
// tab, line feed and carriage return), and which has no business in a name anyway.
static bool IsMarkupControl(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F; }

void AppendEscapedMarkup(std::string* text, const char* raw)
{
    for (const char* c = raw; *c; ++c) {
        switch (*c) {
        case '&': text->append("&amp;"); break;
        case '<': text->append("&lt;"); break;
        case '>': text->append("&gt;"); break;
        case '"': text->append("&quot;"); break;
        default:
            if (IsMarkupControl((unsigned char)*c)) text->append(kReplacementCharacter);
            else text->push_back(*c);
        }
    }
}

void AppendJsonString(std::string* text, const char* raw)
{
    text->push_back('"');
    for (const unsigned char* c = (const unsigned char*)raw; *c; ++c) {
        if (*c == '"' || *c == '\\') {
            text->push_back('\\');
            text->push_back((char)*c);
        } else if (*c < 0x20) {
            AppendFormat(text, "\\u%04x", *c);
        } else {
            text->push_back((char)*c);
        }
    }
    text->push_back('"');
}

// The length of the well-formed UTF-8 sequence at s, of the `left` bytes there (RFC 3629:
// no overlong forms, no surrogates, nothing past U+10FFFF): 1 to 4; 0 when the bytes
// are malformed; -1 when they start a sequence that the end of the text cuts short.
static int SequenceLength(const unsigned char* s, size_t left)
{
    if (s[0] < 0x80) return 1;
    int length;
    unsigned char low = 0x80, high = 0xBF;   // the second byte's range
    if (s[0] >= 0xC2 && s[0] <= 0xDF) length = 2;
    else if (s[0] >= 0xE0 && s[0] <= 0xEF) length = 3;
    else if (s[0] >= 0xF0 && s[0] <= 0xF4) length = 4;
    else return 0;
    if (s[0] == 0xE0) low = 0xA0;
    if (s[0] == 0xED) high = 0x9F;
    if (s[0] == 0xF0) low = 0x90;
    if (s[0] == 0xF4) high = 0x8F;
    for (int i = 1; i < length; ++i) {
        if ((size_t)i >= left) return -1;
        unsigned char lowest = i == 1 ? low : 0x80, highest = i == 1 ? high : 0xBF;
        if (s[i] < lowest || s[i] > highest) return 0;
    }
    return length;
}

// Text that is UTF-8 (it holds at least one character of more than one byte): kept, a
// malformed byte replaced by U+FFFD, a character cut short at the end (a name cut at
// its field's length) left out. False, with *out untouched, for text with no such
// character, which is then no UTF-8.
static bool ReadAsUtf8(const unsigned char* s, size_t length, std::string* out)
{
    std::string text;
    bool multibyte = false;
    for (size_t i = 0; i < length;) {
        int sequence = SequenceLength(s + i, length - i);
        if (sequence < 0) break;
        if (sequence == 0) {
            text += kReplacementCharacter;
            ++i;
            continue;
        }
        multibyte |= sequence > 1;
        text.append((const char*)s + i, (size_t)sequence);
        i += (size_t)sequence;
    }
    if (!multibyte) return false;
    *out = text;
    return true;
}

// Windows-1252's characters 0x80..0x9F; the rest of the upper half is Latin-1.
static const unsigned short kWindows1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

std::string TextAsUtf8(const char* raw)
{
    const unsigned char* s = (const unsigned char*)raw;
    std::string out;
    bool ascii = true;
    for (const unsigned char* c = s; *c; ++c) ascii &= *c < 0x80;
    if (ascii) return raw;
    if (ReadAsUtf8(s, std::strlen(raw), &out)) return out;
    for (; *s; ++s) {
        unsigned code = *s < 0x80 ? *s : *s < 0xA0 ? kWindows1252High[*s - 0x80] : *s;
        if (code < 0x80) {
            out.push_back((char)code);
        } else if (code < 0x800) {
            out.push_back((char)(0xC0 | (code >> 6)));
            out.push_back((char)(0x80 | (code & 0x3F)));
        } else {
            out.push_back((char)(0xE0 | (code >> 12)));
            out.push_back((char)(0x80 | ((code >> 6) & 0x3F)));
            out.push_back((char)(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

// The bare letters of Latin Extended-A, U+0100..U+017F ('?' where there is none).
static const char kLatinExtendedBase[] =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi??JjKkkLlLlLlLlLlNnNnNnnNnOoOoOo??RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
static const unsigned kLatinExtendedFirst = 0x100;

// The next character of a UTF-8 text and its length; 0xFFFD and 1 for a byte that starts none.
static unsigned NextCharacter(const unsigned char* s, int* length)
{
    int follow = *s < 0x80 ? 0 : (*s & 0xE0) == 0xC0 ? 1 : (*s & 0xF0) == 0xE0 ? 2 : (*s & 0xF8) == 0xF0 ? 3 : -1;
    if (follow < 0) {
        *length = 1;
        return 0xFFFD;
    }
    unsigned code = follow == 0 ? *s : (unsigned)(*s & (0x3F >> follow));
    for (int i = 1; i <= follow; ++i) {
        if ((s[i] & 0xC0) != 0x80) {
            *length = 1;
            return 0xFFFD;
        }
        code = (code << 6) | (s[i] & 0x3F);
    }
    *length = follow + 1;
    return code;
}

std::string TextAsWindows1252(const char* text)
{
    std::string utf8 = TextAsUtf8(text);
    std::string out;
    for (const unsigned char* s = (const unsigned char*)utf8.c_str(); *s;) {
        int length = 1;
        unsigned code = NextCharacter(s, &length);
        s += length;
        char byte = '?';
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            byte = (char)code;
        } else if (code >= kLatinExtendedFirst && code < kLatinExtendedFirst + sizeof kLatinExtendedBase - 1) {
            byte = kLatinExtendedBase[code - kLatinExtendedFirst];
        }
        for (int i = 0; i < 32; ++i)   // the code page's own characters win over a bare letter
            if (kWindows1252High[i] == code && code != 0xFFFD) byte = (char)(0x80 + i);
        out.push_back(byte);
    }
    return out;
}
