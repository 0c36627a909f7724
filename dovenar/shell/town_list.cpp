#include "dovenar/shell/town_list.h"

#include "dovenar/shell/place_input.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

// Longest number field taken from a line (characters); longer ones make the line no town.
static const int kNumberFieldSize = 64;

// The fields of the line being read. A field that overflows its buffer spoils the line.
struct LineReader {
    int field;                        // 0 name, 1 latitude, 2 longitude, 3 rest of line
    int length;                       // characters in the current field
    bool spoiled;                     // the line can no longer be a town
    char name[kTownNameSize];
    char latitude[kNumberFieldSize];
    char longitude[kNumberFieldSize];
};

static void StartLine(LineReader* reader)
{
    reader->field = 0;
    reader->length = 0;
    reader->spoiled = false;
}

static char* FieldBuffer(LineReader* reader, int* size)
{
    if (reader->field == 0) {
        *size = kTownNameSize;
        return reader->name;
    }
    *size = kNumberFieldSize;
    return reader->field == 1 ? reader->latitude : reader->longitude;
}

// Turns the three complete fields into an entry; false when the numbers are no coordinates.
static bool MakeEntry(const LineReader& reader, int lineIndex, TownEntry* entry)
{
    double latitude = 0.0, longitude = 0.0;
    if (!ParseDecimalText(reader.latitude, &latitude) || fabs(latitude) > kLatitudeLimitDegrees)
        return false;
    if (!ParseDecimalText(reader.longitude, &longitude) ||
        fabs(longitude) > kLongitudeLimitDegrees)
        return false;
    entry->lineIndex = lineIndex;
    memcpy(entry->name, reader.name, sizeof entry->name);
    entry->latitude = latitude;
    entry->longitude = longitude;
    return true;
}

bool ReadTownList(const char* path, TownVisitor visit, void* context)
{
    FILE* file = fopen(path, "rb");
    if (file == nullptr) return false;

    LineReader reader;
    TownEntry entry;
    StartLine(&reader);
    int lineIndex = 0;
    bool reading = true;
    int c;
    while (reading && (c = getc(file)) != EOF) {
        if (c == '\n') {
            ++lineIndex;
            StartLine(&reader);
            continue;
        }
        if (reader.spoiled || reader.field == 3) continue;
        int size = 0;
        char* buffer = FieldBuffer(&reader, &size);
        if (c != ';') {
            if (reader.length + 1 >= size) {
                reader.spoiled = true;
            } else {
                buffer[reader.length++] = (char)c;
            }
            continue;
        }
        buffer[reader.length] = '\0';
        reader.length = 0;
        if (++reader.field == 3 && MakeEntry(reader, lineIndex, &entry))
            reading = visit(entry, context);
    }
    fclose(file);
    return true;
}

namespace {
struct LineSearch {
    int lineIndex;
    TownEntry* entry;
    bool found;
};
}

static bool TakeLine(const TownEntry& entry, void* context)
{
    LineSearch* search = (LineSearch*)context;
    if (entry.lineIndex < search->lineIndex) return true;
    if (entry.lineIndex == search->lineIndex) {
        *search->entry = entry;
        search->found = true;
    }
    return false;
}

bool ReadTownLine(const char* path, int lineIndex, TownEntry* entry)
{
    if (lineIndex < 0) return false;
    LineSearch search = {lineIndex, entry, false};
    return ReadTownList(path, TakeLine, &search) && search.found;
}

static char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c; }

bool TownEquals(const TownEntry& entry, const char* name, double latitude, double longitude)
{
    const char* a = entry.name;
    const char* b = name;
    while (*a != '\0' && AsciiLower(*a) == AsciiLower(*b)) {
        ++a;
        ++b;
    }
    return *a == '\0' && *b == '\0' && entry.latitude == latitude &&
           entry.longitude == longitude;
}

namespace {
struct EqualSearch {
    const char* name;
    double latitude, longitude;
    int position;        // towns seen so far
    int lastEqual;       // position of the last equal one, or -1
    bool stopAtFirst;
};
}

static bool CompareTown(const TownEntry& entry, void* context)
{
    EqualSearch* search = (EqualSearch*)context;
    if (TownEquals(entry, search->name, search->latitude, search->longitude)) {
        search->lastEqual = search->position;
        if (search->stopAtFirst) return false;
    }
    ++search->position;
    return true;
}

static int SearchEqualTown(const char* path, const char* name, double latitude,
                           double longitude, bool stopAtFirst)
{
    EqualSearch search = {name, latitude, longitude, 0, -1, stopAtFirst};
    ReadTownList(path, CompareTown, &search);
    return search.lastEqual;
}

int FindLastEqualTown(const char* path, const char* name, double latitude, double longitude)
{
    return SearchEqualTown(path, name, latitude, longitude, false);
}

bool FormatTownLine(const char* name, double latitude, double longitude, char* line, int size)
{
    int written = snprintf(line, (size_t)size, "%s;%.02f;%.02f;\r\n", name, latitude, longitude);
    return written > 0 && written < size;
}

// Whether the file is not empty and its last byte is no line feed. A missing or
// unreadable file has nothing to end.
static bool LastLineIsOpen(const char* path)
{
    FILE* file = fopen(path, "rb");
    if (file == nullptr) return false;
    bool open = false;
    if (fseek(file, -1, SEEK_END) == 0) open = getc(file) != '\n';
    fclose(file);
    return open;
}

// Room for a line: the longest name, two numbers of at most "-180.00" and the separators.
static const int kTownLineSize = kTownNameSize + 2 * kNumberFieldSize;

AppendTownResult AppendTownLine(const char* path, const char* name, double latitude,
                                double longitude)
{
    if (CheckTownName(name) != kTownNameGood) return kTownNameRefused;
    if (SearchEqualTown(path, name, latitude, longitude, true) >= 0) return kTownAlreadyListed;

    char line[kTownLineSize];
    if (!FormatTownLine(name, latitude, longitude, line, (int)sizeof line))
        return kTownWriteFailed;
    bool needsLineBreak = LastLineIsOpen(path);

    FILE* file = fopen(path, "ab");
    if (file == nullptr) return kTownWriteFailed;
    bool good = true;
    if (needsLineBreak) good = fputs("\r\n", file) >= 0;
    if (good) good = fputs(line, file) >= 0;
    if (fclose(file) != 0) good = false;
    return good ? kTownAppended : kTownWriteFailed;
}
