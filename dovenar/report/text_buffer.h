// A growing text for the writers of timetables and exports: std::string with printf-style
// appends, and the escapes each format needs.
#pragma once

#include <string>

void AppendFormat(std::string* text, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

// Text for HTML and SVG element content and attribute values: & < > " escaped, a
// control character (but tab, LF and CR) as U+FFFD, so that the file stays valid XML.
void AppendEscapedMarkup(std::string* text, const char* raw);

// A string for JSON: quotes, backslashes and control characters escaped, in quotes.
void AppendJsonString(std::string* text, const char* raw);

// The text as well-formed UTF-8. Text with a character of UTF-8 (of more than one byte)
// is UTF-8: a malformed byte in it becomes U+FFFD, a character cut short at its end (a
// name cut at its field's length) is left out. Other text with bytes above 0x7F is read
// as Windows-1252 (the code page the town list and the program's boxes use) and converted.
std::string TextAsUtf8(const char* raw);

// The text (UTF-8, or Windows-1252 as above) in Windows-1252 for a reader of that code
// page: its characters where the code page has them, a Latin letter with a mark it lacks
// as the bare letter ("\xC5\x9F" s with cedilla as "s"), anything else as "?".
std::string TextAsWindows1252(const char* text);
