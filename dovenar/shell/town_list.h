// The town list file "ptdata.txt": one town a line, "NAME;LATITUDE;LONGITUDE;" or
// "NAME;LATITUDE;LONGITUDE;ZONE;" with CR LF line ends, latitude and longitude in degrees
// (north and east positive) with two decimals as written by the program, ZONE a tz
// database name ("Asia/Kolkata"; older readers ignore it). The user may edit it by hand, so the reader is
// lenient in what it skips and strict in what it takes. Portable; no window code.
#pragma once

#include "common/location.h"   // kTownNameSize: a listed name fits a `Location`
#include "dovenar/shell/file_lock.h"
#include "common/safe_file.h"
#include "common/settings_block.h"     // kZoneNameSize: a listed zone fits the settings

struct TownEntry {
    int lineIndex;              // line of the file it came from, counted from 0
    char name[kTownNameSize];   // NUL-terminated, as stored (case and blanks kept)
    double latitude;            // degrees, north positive
    double longitude;           // degrees, east positive
    char zone[kZoneNameSize];   // the fourth field, a tz database name, or "" when none
};

// Called for each town of the file in file order; returns false to stop the reading.
typedef bool (*TownVisitor)(const TownEntry& entry, void* context);

// Names are UTF-8 in an entry: a line's name that is valid UTF-8 is taken as it is, any
// other is read as Windows-1252 (as older versions wrote it) and converted, cut to fit.
// A name given to the functions below may be either.
// Reads the file line by line. A line ends at LF, at CR LF and at CR alone; a UTF-8
// byte-order mark at the start of the file is read as nothing. A line is a town when
// it starts with three fields each ended by ';' (name, latitude, longitude), the name
// at most 259 characters, not all blanks and without control characters, the numbers
// plain decimals (ParseDecimalText) within -90..90 and -180..180; whatever follows the
// third ';' is ignored but for a zone: a fourth field of at most 63 letters, digits and
// "/_-+", ended by ';' or the line's end (a field of other characters gives no zone). Any other line (blank, hand-edited,
// cut off) is skipped but still counted, so lineIndex always names the line itself. A
// last line without a line break counts.
// Returns false, without calling `visit`, when the file cannot be opened.
bool ReadTownList(const char* path, TownVisitor visit, void* context);

// The town on line `lineIndex` (counted from 0 as above). False when the file cannot
// be opened or that line is not a town.
bool ReadTownLine(const char* path, int lineIndex, TownEntry* entry);

// Equality of a listed town and a place: the names equal without regard to the case
// of ASCII letters, and both coordinates exactly equal as 64-bit floats.
bool TownEquals(const TownEntry& entry, const char* name, double latitude, double longitude);

// The position among the towns of the file (not the line index: skipped lines do not
// count) of the last town equal to the place, or -1 when none is (or no file).
int FindLastEqualTown(const char* path, const char* name, double latitude, double longitude);

// One line as the program writes it (the name as given): "%s;%.02f;%.02f;" and CR LF. Returns false when
// it does not fit `size`.
bool FormatTownLine(const char* name, double latitude, double longitude, char* line,
                    int size);
// The same with a zone (null or "" for none) as the fourth field: "%s;%.02f;%.02f;%s;".
bool FormatTownLineWithZone(const char* name, double latitude, double longitude,
                            const char* zone, char* line, int size);

enum AppendTownResult {
    kTownAppended = 0,
    kTownAlreadyListed,     // an equal town is in the file; nothing written
    kTownNameRefused,       // CheckTownName refused the name; nothing written
    kTownWriteFailed,       // the file could not be created or written
    kTownListBusy,          // another program kept the list locked; nothing written
    kTownLockNotAFile,      // a folder, link, pipe or device is where the lock file goes
    kTownListTooLarge,      // the list is longer than kMaxTownListBytes; nothing written
};

// The longest list a town is added to: it is copied piece by piece, never held whole,
// but a list of more than a gigabyte is no list of towns (and would take long to copy).
const unsigned long long kMaxTownListBytes = 1ull << 30;

// Adds the town, its name written in UTF-8, at the end of the file unless an equal town is already listed, the
// coordinates compared as the line stores them (two decimals). The file is changed
// under a lock beside it (waiting a few seconds for another saver), read again under
// it (piece by piece: memory does not grow with the list), and replaced whole through a
// temporary file, so that two programs saving at once
// both keep their towns and a failed write (a full disk) leaves the old file intact.
// Every byte of the file stays as it was; a last line without its line end gets CR LF
// first, so the new town starts a line of its own. A file that does not exist yet is
// created. On kTownWriteFailed, *writeStatus (when given) says why. The coordinates
// are expected in range (the caller checks the typed place first).
AppendTownResult AppendTownLine(const char* path, const char* name, double latitude,
                                double longitude, SafeFileStatus* writeStatus = nullptr);
// The same with a zone (null or "" for none) written as the line's fourth field; the
// zone plays no part in finding an equal town.
// While another program holds the lock, `wait` (when given) is called now and then.
AppendTownResult AppendTownLineWithZone(const char* path, const char* name, double latitude,
                                        double longitude, const char* zone,
                                        SafeFileStatus* writeStatus = nullptr, FileLockWait wait = nullptr,
                                        void* waitContext = nullptr);
