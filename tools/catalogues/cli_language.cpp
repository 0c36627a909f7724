#include "tools/catalogues/cli_language.h"

#include "common/cli_args.h"
#include "common/messages.h"
#include "tools/catalogues/embedded_catalogues.h"

#include <cstdio>
#include <cstring>

static void RemoveWords(int* argc, char** argv, int at, int count)
{
    for (int i = at; i + count <= *argc; ++i) argv[i] = argv[i + count];
    *argc -= count;
}

static bool SelectLanguage(const char* code)
{
    if (std::strcmp(code, "en") == 0) {
        UseEnglish();
        return true;
    }
    for (int i = 0; i < kEmbeddedCatalogueCount; ++i)
        if (std::strcmp(kEmbeddedCatalogues[i].code, code) == 0)
            return UseLanguage(code, kEmbeddedCatalogues[i].bytes, kEmbeddedCatalogues[i].size);
    return false;
}

bool TakeLanguageOptions(int* argc, char** argv, const char* tool)
{
    const char* code = nullptr;
    bool western = false;
    for (int a = 1; a < *argc;) {
        if (std::strcmp(argv[a], "--western-digits") == 0) {
            western = true;
            RemoveWords(argc, argv, a, 1);
        } else if (std::strcmp(argv[a], "--lang") == 0 && a + 1 < *argc) {
            code = argv[a + 1];
            RemoveWords(argc, argv, a, 2);
        } else {
            ++a;
        }
    }
    SetWesternDigits(western);
    if (code == nullptr || SelectLanguage(code)) return true;
    char quoted[kQuotedArgSize];
    std::fprintf(stderr, "%s: unknown language %s (one of: en", tool, QuoteArg(code, quoted, sizeof quoted));
    for (int i = 0; i < kEmbeddedCatalogueCount; ++i)
        if (std::strcmp(kEmbeddedCatalogues[i].code, "qps") != 0) std::fprintf(stderr, " %s", kEmbeddedCatalogues[i].code);
    std::fprintf(stderr, ")\n");
    return false;
}
