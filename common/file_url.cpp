#include "common/file_url.h"

#include <cstring>

static bool KeptAsItIs(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == '/' || c == ':';
}

// Appends one byte of the address, percent-encoded unless it may stand as it is.
static bool PutAddressByte(unsigned char c, char* url, std::size_t size, std::size_t* at)
{
    static const char kHexDigits[] = "0123456789ABCDEF";
    if (c == '\\') c = '/';
    std::size_t need = KeptAsItIs(c) ? 1 : 3;
    if (*at + need >= size) return false;
    if (need == 1) {
        url[(*at)++] = (char)c;
    } else {
        url[(*at)++] = '%';
        url[(*at)++] = kHexDigits[c >> 4];
        url[(*at)++] = kHexDigits[c & 15];
    }
    return true;
}

bool MakeFileUrl(const char* path, const char* fragment, char* url, std::size_t size)
{
    static const char kScheme[] = "file:///";
    if (size == 0) return false;
    url[0] = '\0';
    std::size_t at = sizeof kScheme - 1;
    if (at >= size) return false;
    std::memcpy(url, kScheme, at);
    bool fits = true;
    for (const char* c = path; *c && fits; ++c) fits = PutAddressByte((unsigned char)*c, url, size, &at);
    if (fits && fragment[0] != '\0') {
        fits = at + 1 < size;
        if (fits) url[at++] = '#';
        for (const char* c = fragment; *c && fits; ++c) fits = PutAddressByte((unsigned char)*c, url, size, &at);
    }
    if (!fits) {
        url[0] = '\0';
        return false;
    }
    url[at] = '\0';
    return true;
}
