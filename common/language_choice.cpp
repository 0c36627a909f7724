#include "common/language_choice.h"

#include "common/messages.h"

#include <cstdio>
#include <cstring>

// Primary language identifiers of Windows (winnt.h LANG_*) and our code for each.
static const struct { unsigned primary; const char* code; } kWindowsLanguages[] = {
    {0x01, "ar"}, {0x20, "ur"}, {0x29, "fa"}, {0x1F, "tr"}, {0x21, "id"}, {0x3E, "ms"},
    {0x45, "bn"}, {0x0C, "fr"}, {0x07, "de"}, {0x09, "en"},
};
static const unsigned kPrimaryLanguageMask = 0x3FF;
static const unsigned kSublanguageShift = 10;
// Bosnian shares its primary identifier (0x1A) with Croatian and Serbian; its own
// sublanguages are 0x05 (Latin) and 0x08 (Cyrillic).
static const unsigned kSerboCroatianPrimary = 0x1A;
static const unsigned kBosnianLatin = 0x05, kBosnianCyrillic = 0x08;

const char* LanguageOfWindowsId(unsigned languageId)
{
    unsigned primary = languageId & kPrimaryLanguageMask;
    unsigned sublanguage = languageId >> kSublanguageShift;
    if (primary == kSerboCroatianPrimary)
        return sublanguage == kBosnianLatin || sublanguage == kBosnianCyrillic ? "bs" : "en";
    for (const auto& known : kWindowsLanguages)
        if (known.primary == primary) return known.code;
    return "en";
}

const char* ChooseLanguage(const char* chosen, unsigned windowsLanguageId)
{
    if (chosen != nullptr && chosen[0] != '\0' && HasCldrNames(chosen)) return FindCldrNames(chosen)->code;
    return LanguageOfWindowsId(windowsLanguageId);
}

std::string LanguageFilePath(const char* directory, const char* code)
{
    std::string path = directory != nullptr ? directory : "";
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    return path + "lang/" + code + ".mo";
}

// The catalogue in use, for the whole run (at file scope: a function's static would need
// a guard, and with it the library's exception machinery in the programs).
static std::string LanguageBytes;

bool LoadLanguageFromDirectory(const char* directory, const char* code, bool westernDigits)
{
    SetWesternDigits(westernDigits);
    if (code == nullptr || std::strcmp(code, "en") == 0) {
        UseEnglish();
        return true;
    }
    std::string read;
    std::FILE* file = std::fopen(LanguageFilePath(directory, code).c_str(), "rb");
    if (file != nullptr) {
        char buffer[16384];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) read.append(buffer, got);
        std::fclose(file);
    }
    if (!IsMessageCatalogue(read.data(), read.size(), nullptr)) {
        UseEnglish();
        return false;
    }
    // The catalogue of a language used before stays: a text taken from it may still be
    // shown somewhere (a language is changed a few times a run at most).
    if (!LanguageBytes.empty()) (new std::string)->swap(LanguageBytes);
    LanguageBytes.swap(read);
    return UseLanguage(code, LanguageBytes.data(), LanguageBytes.size());
}
