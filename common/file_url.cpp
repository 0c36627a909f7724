#include "common/file_url.h"

#include <string.h>

namespace {
struct UrlWriter {
    char* url;
    size_t size;
    size_t length;
    bool fits;
};
}

static void Put(UrlWriter* w, char c)
{
    if (w->length + 1 >= w->size) {
        w->fits = false;
        return;
    }
    w->url[w->length++] = c;
}

static void PutText(UrlWriter* w, const char* text)
{
    for (; *text != '\0'; ++text) Put(w, *text);
}

static bool IsUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '-' || c == '.' || c == '_' || c == '~';
}

// One part of a path: separators become '/', everything unusual %XX.
static void PutPath(UrlWriter* w, const char* path)
{
    static const char kHexDigits[] = "0123456789ABCDEF";
    for (const unsigned char* p = (const unsigned char*)path; *p != '\0'; ++p) {
        if (*p == '\\' || *p == '/') {
            Put(w, '/');
        } else if (IsUnreserved(*p)) {
            Put(w, (char)*p);
        } else {
            Put(w, '%');
            Put(w, kHexDigits[*p >> 4]);
            Put(w, kHexDigits[*p & 15]);
        }
    }
}

bool MakeFileUrl(const char* directory, const char* fileName, char* url, size_t size)
{
    return MakeFileUrlAtSection(directory, fileName, "", url, size);
}

bool MakeFileUrlAtSection(const char* directory, const char* fileName, const char* section, char* url,
                          size_t size)
{
    if (size == 0) return false;
    UrlWriter w = {url, size, 0, true};
    bool unc = (directory[0] == '\\' || directory[0] == '/') &&
               (directory[1] == '\\' || directory[1] == '/');
    bool drive = ((directory[0] >= 'A' && directory[0] <= 'Z') ||
                  (directory[0] >= 'a' && directory[0] <= 'z')) && directory[1] == ':';
    if (unc) {
        PutText(&w, "file://");
        PutPath(&w, directory + 2);
    } else {
        PutText(&w, "file:///");
        if (drive) {
            Put(&w, directory[0]);
            Put(&w, ':');
            Put(&w, '/');
            directory += 2;
        }
        while (*directory == '\\' || *directory == '/') ++directory;
        PutPath(&w, directory);
    }
    if (w.length > 0 && url[w.length - 1] != '/') Put(&w, '/');
    PutPath(&w, fileName);
    if (section[0] != '\0') {
        Put(&w, '#');
        PutPath(&w, section);
    }
    if (!w.fits) {
        url[0] = '\0';
        return false;
    }
    url[w.length] = '\0';
    return true;
}
