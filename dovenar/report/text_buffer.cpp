/*
 * Appends formatted, escaped or converted text to a std::string for the timetable writers. The
 * escapers work byte by byte and leave the encoding alone, so text of unknown encoding goes
 * through TextAsUtf8 first and is escaped afterwards.
 */
#include "dovenar/report/text_buffer.h"

#include <cstdarg>
#include <cstdio>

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

// Apostrophes pass unchanged, so attribute values built with this must stand in double quotes.
void AppendEscapedMarkup(std::string* text, const char* raw)
{
    for (const char* c = raw; *c; ++c) {
        switch (*c) {
        case '&': text->append("&amp;"); break;
        case '<': text->append("&lt;"); break;
        case '>': text->append("&gt;"); break;
        case '"': text->append("&quot;"); break;
        default: text->push_back(*c);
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

static bool IsUtf8(const unsigned char* s)
{
    while (*s) {
        int follow = *s < 0x80 ? 0 : (*s & 0xE0) == 0xC0 ? 1 : (*s & 0xF0) == 0xE0 ? 2 : (*s & 0xF8) == 0xF0 ? 3 : -1;
        // Refuses stray continuation bytes, and 0xC0 and 0xC1, which could only begin overlong
        // forms.
        if (follow < 0 || (follow == 1 && *s < 0xC2)) return false;
        ++s;
        // The terminating zero is no continuation byte, so a sequence cut short fails here before
        // anything past the end is read.
        for (int i = 0; i < follow; ++i, ++s)
            if ((*s & 0xC0) != 0x80) return false;
    }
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
    if (IsUtf8(s)) return raw;
    std::string out;
    for (; *s; ++s) {
        // Byte 0x80 becomes 0x20AC and is written as E2 82 AC; byte 0xE9 keeps its value and is
        // written as C3 A9.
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
