#include "dovenar/shell/manual_page.h"

#include <cstdio>
#include <cstring>

const char kEnglishManualPage[] = "manual.html";

static const std::size_t kLongestLanguageCode = 3;   // "ar", "qps"

static bool IsLanguageCode(const char* code)
{
    std::size_t length = std::strlen(code);
    if (length < 2 || length > kLongestLanguageCode) return false;
    for (std::size_t i = 0; i < length; ++i)
        if (code[i] < 'a' || code[i] > 'z') return false;
    return true;
}

bool ManualPageForLanguage(const char* code, char* name, std::size_t size)
{
    if (size == 0) return false;
    int written;
    if (code == nullptr || std::strcmp(code, "en") == 0 || !IsLanguageCode(code))
        written = std::snprintf(name, size, "%s", kEnglishManualPage);
    else
        written = std::snprintf(name, size, "lang\\manual-%s.html", code);
    if (written < 0 || static_cast<std::size_t>(written) >= size) {
        name[0] = '\0';
        return false;
    }
    return true;
}
