#include "common/messages.h"

#include <cstdint>
#include <cstring>

// A .mo file: a header of 32-bit words (magic, revision, count N, offset of the table
// of originals, offset of the table of translations), each table N pairs of (length,
// offset) with the originals sorted by their bytes. Words are in the writer's byte
// order, told by the magic number.
static const std::uint32_t kMoMagic = 0x950412deu;
static const std::uint32_t kMoMagicSwapped = 0xde120495u;
static const std::size_t kMoHeaderBytes = 28;
static const std::size_t kMoPairBytes = 8;

struct Catalogue {
    const unsigned char* bytes;
    std::size_t size;
    bool swapped;   // written big-endian
    std::uint32_t count, originals, translations;
};

static Catalogue gCatalogue = {nullptr, 0, false, 0, 0, 0};
static char gCode[8] = "en";
static const CldrNames* gNames = nullptr;
static bool gWesternDigits = false;

static std::uint32_t Word(const Catalogue& c, std::size_t at)
{
    const unsigned char* p = c.bytes + at;
    if (c.swapped) return (std::uint32_t)p[3] | (std::uint32_t)p[2] << 8 | (std::uint32_t)p[1] << 16 | (std::uint32_t)p[0] << 24;
    return (std::uint32_t)p[0] | (std::uint32_t)p[1] << 8 | (std::uint32_t)p[2] << 16 | (std::uint32_t)p[3] << 24;
}

// A string of a table: false when its length and offset (and its NUL) leave the bytes.
static bool TableString(const Catalogue& c, std::uint32_t table, std::uint32_t i, const char** text,
                        std::uint32_t* length)
{
    std::size_t at = (std::size_t)table + (std::size_t)i * kMoPairBytes;
    *length = Word(c, at);
    std::uint32_t offset = Word(c, at + 4);
    if (offset > c.size || *length >= c.size - offset || c.bytes[offset + *length] != '\0') return false;
    *text = (const char*)c.bytes + offset;
    return true;
}

static bool OpenCatalogue(const void* bytes, std::size_t size, Catalogue* c)
{
    c->bytes = (const unsigned char*)bytes;
    c->size = size;
    if (bytes == nullptr || size < kMoHeaderBytes) return false;
    c->swapped = false;
    std::uint32_t magic = Word(*c, 0);
    if (magic == kMoMagicSwapped)
        c->swapped = true;
    else if (magic != kMoMagic)
        return false;
    if (Word(*c, 4) >> 16 != 0) return false;   // a major revision we do not know
    c->count = Word(*c, 8);
    c->originals = Word(*c, 12);
    c->translations = Word(*c, 16);
    std::size_t tableBytes = (std::size_t)c->count * kMoPairBytes;
    if (c->count > size / kMoPairBytes) return false;
    if (c->originals > size || tableBytes > size - c->originals) return false;
    if (c->translations > size || tableBytes > size - c->translations) return false;
    for (std::uint32_t i = 0; i < c->count; ++i) {
        const char* text;
        std::uint32_t length;
        if (!TableString(*c, c->originals, i, &text, &length) || !TableString(*c, c->translations, i, &text, &length))
            return false;
    }
    return true;
}

static const char* Find(const Catalogue& c, const char* english)
{
    std::uint32_t low = 0, high = c.count;
    while (low < high) {
        std::uint32_t middle = low + (high - low) / 2;
        const char* original = "";
        std::uint32_t length = 0;
        TableString(c, c.originals, middle, &original, &length);
        int order = std::strcmp(english, original);
        if (order == 0) {
            const char* translation = nullptr;
            TableString(c, c.translations, middle, &translation, &length);
            return length > 0 ? translation : nullptr;   // an empty translation: not translated
        }
        if (order < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return nullptr;
}

bool IsMessageCatalogue(const void* bytes, std::size_t size, unsigned* count)
{
    Catalogue c;
    if (!OpenCatalogue(bytes, size, &c)) return false;
    if (count != nullptr) *count = c.count;
    return true;
}

const char* FindInCatalogue(const void* bytes, std::size_t size, const char* english)
{
    Catalogue c;
    if (!OpenCatalogue(bytes, size, &c) || english == nullptr || english[0] == '\0') return nullptr;
    return Find(c, english);
}

bool UseLanguage(const char* code, const void* catalogue, std::size_t size)
{
    Catalogue c = {nullptr, 0, false, 0, 0, 0};
    if (catalogue != nullptr && !OpenCatalogue(catalogue, size, &c)) return false;
    gCatalogue = c;
    std::strncpy(gCode, code != nullptr && code[0] ? code : "en", sizeof gCode - 1);
    gCode[sizeof gCode - 1] = '\0';
    gNames = FindCldrNames(gCode);
    return true;
}

void UseEnglish() { UseLanguage("en", nullptr, 0); }

const char* Tr(const char* english)
{
    // The empty text is the catalogue's header: never a translation.
    if (gCatalogue.bytes == nullptr || english == nullptr || english[0] == '\0') return english;
    const char* translation = Find(gCatalogue, english);
    return translation != nullptr ? translation : english;
}

const char* LanguageCode() { return gCode; }

const CldrNames* LanguageNames() { return gNames != nullptr ? gNames : FindCldrNames("en"); }

void SetWesternDigits(bool western) { gWesternDigits = western; }

bool WesternDigits() { return gWesternDigits; }

std::string InLocalDigits(const char* text)
{
    std::string out;
    AppendLocalDigits(LanguageNames(), gWesternDigits, text, &out);
    return out;
}

bool UsingEnglish() { return std::strcmp(LanguageNames()->code, "en") == 0 && gCatalogue.bytes == nullptr; }
