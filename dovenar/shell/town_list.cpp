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
    long offset;             // bytes seen, up to the length of a mark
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
    // Counted only as far as the mark reaches: a list of gigabytes would overflow it.
    bool inHead = scan->offset < (long)sizeof kByteOrderMark;
    if (inHead) ++scan->offset;
    if (inHead && scan->headLength == scan->offset - 1) {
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
    // Read in large blocks: one read for a list of the usual size, and no per-character
    // call into the C library (each takes the file's lock).
    // Short of memory, a small block on the stack does the same, more slowly.
    static const size_t kReadBlockBytes = 64 * 1024;
    unsigned char small[512];
    unsigned char* allocated = static_cast<unsigned char*>(malloc(kReadBlockBytes));
    unsigned char* block = allocated ? allocated : small;
    size_t blockBytes = allocated ? kReadBlockBytes : sizeof small;
    bool reading = true;
    size_t got = 0;
    while (reading && (got = fread(block, 1, blockBytes, file)) > 0) {
        for (size_t i = 0; reading && i < got; ++i) reading = ScanByte(&scan, block[i], visit, context);
    }
    if (reading) EndScan(&scan, visit, context);
    free(allocated);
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

// A piece of the list read at a time: the list is never held whole, whatever its size.
static const size_t kTownListChunkBytes = 65536;

// What a pass over the list saw: whether an equal town is listed, how long it is, and
// whether its last line has its line end.
namespace {
struct ListPass {
    TextSearch search;
    unsigned long long bytes;
    bool endsLine;
};
}

// Reads the list once, piece by piece, looking for the town. False when it cannot be
// read; a missing list is an empty one.
static bool LookThroughTownList(const char* path, ListPass* pass)
{
    pass->bytes = 0;
    pass->endsLine = true;
    FILE* file = fopen(path, "rb");
    if (file == nullptr) return errno == ENOENT;
    // Its length first, so that a list too large is not read at all (a length past what
    // ftell can give, 2 GB in the 32-bit program, is too large as well).
    long length = fseek(file, 0, SEEK_END) == 0 ? ftell(file) : -1;
    if (length < 0 || (unsigned long long)length > kMaxTownListBytes || fseek(file, 0, SEEK_SET) != 0) {
        pass->bytes = kMaxTownListBytes + 1;
        fclose(file);
        return true;
    }
    TownScan scan;
    StartScan(&scan);
    static unsigned char chunk[kTownListChunkBytes];
    size_t got;
    bool more = true;
    while (more && (got = fread(chunk, 1, sizeof chunk, file)) > 0) {
        pass->bytes += got;
        pass->endsLine = chunk[got - 1] == '\n' || chunk[got - 1] == '\r';
        if (pass->bytes > kMaxTownListBytes) break;
        for (size_t i = 0; more && i < got; ++i) more = ScanByte(&scan, chunk[i], CompareTownInText, &pass->search);
    }
    if (more && pass->bytes <= kMaxTownListBytes) EndScan(&scan, CompareTownInText, &pass->search);
    bool good = ferror(file) == 0;
    fclose(file);
    return good;
}

// The list as it is, then the line, into a new list that replaces it (see safe_file.h).
static SafeFileStatus CopyTownListAdding(const char* path, const char* line)
{
    SafeFileReplacement replacement;
    SafeFileStatus status = BeginFileReplacement(path, &replacement);
    if (status != kSafeFileWritten) return status;
    FILE* file = fopen(path, "rb");
    if (file == nullptr && errno != ENOENT) {
        AbandonFileReplacement(&replacement);
        return kSafeFileFailed;
    }
    bool endsLine = true;
    if (file != nullptr) {
        static unsigned char chunk[kTownListChunkBytes];
        size_t got;
        while ((got = fread(chunk, 1, sizeof chunk, file)) > 0) {
            endsLine = chunk[got - 1] == '\n' || chunk[got - 1] == '\r';
            WriteFileReplacement(&replacement, chunk, got);
        }
        bool good = ferror(file) == 0;
        fclose(file);
        if (!good) {
            AbandonFileReplacement(&replacement);
            return kSafeFileFailed;
        }
    }
    // A last line without its line end gets one, so the town starts a line.
    if (!endsLine) WriteFileReplacement(&replacement, "\r\n", 2);
    WriteFileReplacement(&replacement, line, strlen(line));
    return FinishFileReplacement(&replacement);
}

AppendTownResult AppendTownLineWithZone(const char* path, const char* name, double latitude,
                                        double longitude, const char* zone, SafeFileStatus* writeStatus,
                                        FileLockWait wait, void* waitContext)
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
    FileLockStatus locked = LockFileBeside(path, kTownListLockWaitMs, &lock, wait, waitContext);
    if (locked == kFileLockBusy) return kTownListBusy;
    if (locked == kFileLockNotRegular) return kTownLockNotAFile;
    if (locked != kFileLockTaken) {
        *writeStatus = locked == kFileLockNotAllowed ? kSafeFileNotAllowed : kSafeFileFailed;
        return kTownWriteFailed;
    }
    AppendTownResult result = kTownAppended;
    // Compared as the line will store it: 45.494 is listed where 45.49 is.
    ListPass pass = {{name, AsStored(latitude), AsStored(longitude), false}, 0, true};
    if (!LookThroughTownList(path, &pass)) {
        *writeStatus = kSafeFileFailed;
        result = kTownWriteFailed;
    } else if (pass.bytes > kMaxTownListBytes) {
        result = kTownListTooLarge;
    } else if (pass.search.found) {
        result = kTownAlreadyListed;
    } else {
        *writeStatus = CopyTownListAdding(path, line);
        if (*writeStatus != kSafeFileWritten) result = kTownWriteFailed;
    }
    UnlockFileBeside(&lock);
    return result;
}
