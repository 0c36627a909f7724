#include "dovenar/shell/town_list.h"

#include "dovenar/shell/file_lock.h"
#include "dovenar/shell/place_input.h"
#include "dovenar/report/text_buffer.h"
#include "common/cli_args.h"

#include <errno.h>
#include <math.h>
#include <stdlib.h>
#include <stdio.h>
#include <string.h>

#include <string>

// Longest number field taken from a line (characters); longer ones make the line no town.
static const int kNumberFieldSize = 64;

// The fields of the line being read. A field that overflows its buffer spoils the line.
struct LineReader {
    int field;                        // 0 name, 1 latitude, 2 longitude, 3 zone, 4 rest
    int length;                       // characters in the current field
    bool spoiled;                     // the line can no longer be a town
    bool zoneSpoiled;                 // the zone field is none
    bool visited;                     // the town of the line has been handed on
    char name[kTownNameSize];
    char latitude[kNumberFieldSize];
    char longitude[kNumberFieldSize];
    char zone[kZoneNameSize];
};

static void StartLine(LineReader* reader)
{
    reader->field = 0;
    reader->length = 0;
    reader->spoiled = false;
    reader->zoneSpoiled = false;
    reader->visited = false;
}

// The characters of tz database names ("America/Port-au-Prince", "Etc/GMT+5").
static bool IsZoneNameCharacter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '/' || c == '_' || c == '-' || c == '+';
}

// Adds c to the zone field; a character no zone name has, or one too many, spoils it.
static void TakeZoneCharacter(LineReader* reader, unsigned char c)
{
    if (reader->zoneSpoiled) return;
    if (!IsZoneNameCharacter(c) || reader->length + 1 >= (int)kZoneNameSize) {
        reader->zoneSpoiled = true;
        return;
    }
    reader->zone[reader->length++] = (char)c;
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
    // A name in UTF-8 is taken as it is, any other as Windows-1252 (older lists), each
    // line on its own: a list of old names may have new ones added in UTF-8.
    std::string name = TextAsUtf8(reader.name);
    size_t length = Utf8PrefixLength(name.c_str(), sizeof entry->name - 1);
    memcpy(entry->name, name.data(), length);
    entry->name[length] = '\0';
    entry->latitude = latitude;
    entry->longitude = longitude;
    entry->zone[0] = '\0';
    if (!reader.zoneSpoiled) {
        memcpy(entry->zone, reader.zone, (size_t)reader.length);
        entry->zone[reader.length] = '\0';
    }
    return true;
}

// The UTF-8 byte-order mark some editors put at the start of a text file: not text.
static const unsigned char kByteOrderMark[] = {0xEF, 0xBB, 0xBF};

// Where the reader is in the file: which line, and what of a line end or a byte-order
// mark it has seen.
struct TownScan {
    LineReader reader;
    int lineIndex;
    long offset;             // bytes seen
    bool afterCarriageReturn; // the last byte ended a line with CR (an LF now is its pair)
    unsigned char head[sizeof kByteOrderMark];   // the first bytes, held back until known
    int headLength;
};

static void StartScan(TownScan* scan)
{
    StartLine(&scan->reader);
    scan->lineIndex = 0;
    scan->offset = 0;
    scan->afterCarriageReturn = false;
    scan->headLength = 0;
}

// Control characters as the town name check has them: all but the tab.
static bool IsControl(unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; }

// A name of nothing but blanks, or one holding a control character (a 0x1A end-of-file
// mark of old editors among them), is no town's.
static bool IsListableName(const char* name)
{
    bool visible = false;
    for (const unsigned char* c = (const unsigned char*)name; *c != '\0'; ++c) {
        if (IsControl(*c)) return false;
        if (*c != ' ' && *c != '\t') visible = true;
    }
    return visible;
}

// The town of the line, once its zone field has ended (at ';', at the line's end or at
// the file's); false when the visitor wants no more.
static bool FinishTown(TownScan* scan, TownVisitor visit, void* context)
{
    LineReader* reader = &scan->reader;
    if (reader->visited || reader->spoiled || reader->field != 3) return true;
    reader->visited = true;
    TownEntry entry;
    if (IsListableName(reader->name) && MakeEntry(*reader, scan->lineIndex, &entry)) return visit(entry, context);
    return true;
}

// One byte of the file past the byte-order mark; false when the visitor wants no more.
static bool ScanTextByte(TownScan* scan, unsigned char c, TownVisitor visit, void* context)
{
    LineReader* reader = &scan->reader;
    bool pairedLineFeed = c == '\n' && scan->afterCarriageReturn;
    scan->afterCarriageReturn = c == '\r';
    if (pairedLineFeed) return true;   // CR LF is one line end
    if (c == '\n' || c == '\r') {    // so are LF and CR alone
        bool more = FinishTown(scan, visit, context);
        ++scan->lineIndex;
        StartLine(reader);
        return more;
    }
    if (reader->spoiled || reader->field == 4) return true;
    if (reader->field == 3) {
        if (c != ';') {
            TakeZoneCharacter(reader, c);
            return true;
        }
        bool more = FinishTown(scan, visit, context);
        reader->field = 4;
        return more;
    }
    int size = 0;
    char* buffer = FieldBuffer(reader, &size);
    if (c != ';') {
        if (reader->length + 1 >= size) {
            reader->spoiled = true;
        } else {
            buffer[reader->length++] = (char)c;
        }
        return true;
    }
    buffer[reader->length] = '\0';
    reader->length = 0;
    ++reader->field;
    return true;
}

// One byte of the file: the first three are held back until they are known to be, or
// not to be, a byte-order mark.
static bool ScanByte(TownScan* scan, unsigned char c, TownVisitor visit, void* context)
{
    if (scan->offset++ < (long)sizeof kByteOrderMark && scan->headLength == scan->offset - 1) {
        scan->head[scan->headLength++] = c;
        if (c == kByteOrderMark[scan->headLength - 1]) {
            if (scan->headLength == (int)sizeof kByteOrderMark) scan->headLength = -1;   // read as nothing
            else return true;
        }
        if (scan->headLength > 0) {   // not a mark after all: the held bytes are text
            int held = scan->headLength;
            scan->headLength = -1;
            for (int i = 0; i < held; ++i) {
                if (!ScanTextByte(scan, scan->head[i], visit, context)) return false;
            }
        }
        return true;
    }
    return ScanTextByte(scan, c, visit, context);
}

// The end of the file: a start of a mark held back is text after all, and a last line
// without its line end is a town too.
static void EndScan(TownScan* scan, TownVisitor visit, void* context)
{
    for (int i = 0; i < scan->headLength; ++i) {
        if (!ScanTextByte(scan, scan->head[i], visit, context)) return;
    }
    FinishTown(scan, visit, context);
}

bool ReadTownList(const char* path, TownVisitor visit, void* context)
{
    FILE* file = fopen(path, "rb");
    if (file == nullptr) return false;
    TownScan scan;
    StartScan(&scan);
    bool reading = true;
    int c;
    while (reading && (c = getc(file)) != EOF) reading = ScanByte(&scan, (unsigned char)c, visit, context);
    if (reading) EndScan(&scan, visit, context);
    fclose(file);
    return true;
}

static void ScanTownText(const char* text, size_t size, TownVisitor visit, void* context)
{
    TownScan scan;
    StartScan(&scan);
    for (size_t i = 0; i < size; ++i) {
        if (!ScanByte(&scan, (unsigned char)text[i], visit, context)) return;
    }
    EndScan(&scan, visit, context);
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
    std::string utf8 = TextAsUtf8(name);   // a name of the older code page names the same town
    const char* a = entry.name;
    const char* b = utf8.c_str();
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
    return FormatTownLineWithZone(name, latitude, longitude, nullptr, line, size);
}

bool FormatTownLineWithZone(const char* name, double latitude, double longitude, const char* zone,
                            char* line, int size)
{
    int written = zone != nullptr && zone[0] != '\0'
                      ? snprintf(line, (size_t)size, "%s;%.02f;%.02f;%s;\r\n", name, latitude, longitude, zone)
                      : snprintf(line, (size_t)size, "%s;%.02f;%.02f;\r\n", name, latitude, longitude);
    return written > 0 && written < size;
}

// How long a save waits for another program (or copy of this one) saving a town.
static const int kTownListLockWaitMs = 5000;

// Room for a line: the longest name, two numbers of at most "-180.00", a zone and the
// separators.
static const int kTownLineSize = kTownNameSize + 2 * kNumberFieldSize + (int)kZoneNameSize;

// The whole file in *text; a missing file is an empty one. False when it cannot be read.
static bool ReadWholeTownList(const char* path, std::string* text)
{
    text->clear();
    FILE* file = fopen(path, "rb");
    if (file == nullptr) return errno == ENOENT;
    char buffer[65536];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) text->append(buffer, got);
    bool good = ferror(file) == 0;
    fclose(file);
    return good;
}

namespace {
struct TextSearch {
    const char* name;
    double latitude, longitude;
    bool found;
};
}

static bool CompareTownInText(const TownEntry& entry, void* context)
{
    TextSearch* search = (TextSearch*)context;
    search->found = TownEquals(entry, search->name, search->latitude, search->longitude);
    return !search->found;
}

// The value as a line of the file keeps it: two decimals, read back.
static double AsStored(double value)
{
    char text[kNumberFieldSize];
    snprintf(text, sizeof text, "%.02f", value);
    return strtod(text, nullptr);
}

AppendTownResult AppendTownLine(const char* path, const char* name, double latitude,
                                double longitude, SafeFileStatus* writeStatus)
{
    return AppendTownLineWithZone(path, name, latitude, longitude, nullptr, writeStatus);
}

AppendTownResult AppendTownLineWithZone(const char* path, const char* name, double latitude,
                                        double longitude, const char* zone, SafeFileStatus* writeStatus)
{
    SafeFileStatus ignored;
    if (writeStatus == nullptr) writeStatus = &ignored;
    *writeStatus = kSafeFileWritten;
    if (CheckTownName(name) != kTownNameGood) return kTownNameRefused;
    std::string utf8 = TextAsUtf8(name);
    if (utf8.size() >= (size_t)kTownNameSize) return kTownNameRefused;   // no reader would take the line
    char line[kTownLineSize];
    if (!FormatTownLineWithZone(utf8.c_str(), latitude, longitude, zone, line, (int)sizeof line)) return kTownWriteFailed;

    // Under the lock: read the list as it is now, add the line, replace the list whole.
    FileLock lock;
    FileLockStatus locked = LockFileBeside(path, kTownListLockWaitMs, &lock);
    if (locked == kFileLockBusy) return kTownListBusy;
    if (locked != kFileLockTaken) {
        *writeStatus = locked == kFileLockNotAllowed ? kSafeFileNotAllowed : kSafeFileFailed;
        return kTownWriteFailed;
    }
    std::string text;
    AppendTownResult result = kTownAppended;
    if (!ReadWholeTownList(path, &text)) {
        *writeStatus = kSafeFileFailed;
        result = kTownWriteFailed;
    } else {
        // Compared as the line will store it: 45.494 is listed where 45.49 is.
        TextSearch search = {name, AsStored(latitude), AsStored(longitude), false};
        ScanTownText(text.data(), text.size(), CompareTownInText, &search);
        if (search.found) {
            result = kTownAlreadyListed;
        } else {
            // A last line without its line end gets one, so the town starts a line.
            char last = text.empty() ? '\n' : text[text.size() - 1];
            if (last != '\n' && last != '\r') text += "\r\n";
            text += line;
            *writeStatus = ReplaceFileSafely(path, text.data(), text.size());
            if (*writeStatus != kSafeFileWritten) result = kTownWriteFailed;
        }
    }
    UnlockFileBeside(&lock);
    return result;
}
