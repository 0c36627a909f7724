// The compiled translations built into the command-line tools.
#pragma once

#include <cstddef>

struct EmbeddedCatalogue {
    const char* code;                // "tr", ..., "qps" (the pseudo-language)
    const unsigned char* bytes;      // lang/CODE.mo
    std::size_t size;
};

extern const EmbeddedCatalogue kEmbeddedCatalogues[];
extern const int kEmbeddedCatalogueCount;
