// The settings file "varkel.cfg": the place in use as a 280-byte little-endian image of
// Location, with no header, version or checksum.
//   offset   0, 8 bytes: latitude, IEEE 754 double, degrees north
//   offset   8, 8 bytes: longitude, IEEE 754 double, degrees east
//   offset  16, 260 bytes: town name up to the first NUL (later bytes kept as they are)
//   offset 276, 4 bytes: time zone, signed 32-bit, hours east of Greenwich
// followed, when any setting added since differs from its default, by the versioned block
// of common/settings_block.h.
#ifndef DOVENAR_SHELL_SETTINGS_FILE_H
#define DOVENAR_SHELL_SETTINGS_FILE_H

#include "common/settings_block.h"
#include "common/location.h"
#include "common/safe_file.h"

#include <cstddef>

extern const char kSettingsFileName[];  // "varkel.cfg"
const std::size_t kSettingsRecordSize = 280;

// The byte image of location, exactly kSettingsRecordSize bytes into record.
void EncodeSettingsRecord(const Location& location, unsigned char* record);

// Reads the fields that lie wholly within the first length bytes of record into
// *location; the others keep their values. Numbers are taken as they are (no range
// check). A name field without a NUL is cut to 259 characters.
void DecodeSettingsRecord(const unsigned char* record, std::size_t length, Location* location);

// Fills *location from the file at path as DecodeSettingsRecord does. Returns false,
// leaving *location as it was, when the file cannot be opened or is no plain file.
bool ReadSettingsFile(const char* path, Location* location);

// Writes the 280-byte image of location to path through a temporary file, so that a
// failed save leaves the old file as it was. Returns false when it could not be saved.
bool WriteSettingsFile(const char* path, const Location& location);

// The place record and the block after it. A missing, short or damaged block leaves
// *block at its defaults; returns false, leaving both as they were, when the file cannot
// be opened or is no plain file (a folder, device or pipe, never waited on; then
// *notPlainFile, when given, is true).
// The town's name is UTF-8 in the program: the record holds it in Windows-1252 (a best
// fit where the code page lacks a character, for older versions) and the block, when the
// best fit lost anything, the whole name; a record's name an older version wrote is read
// as Windows-1252.
bool ReadSettingsWithBlock(const char* path, Location* location, SettingsBlock* block,
                           bool* notPlainFile = nullptr);

// Writes the record and, when it holds anything but defaults, the block, through a
// temporary file as WriteSettingsFile does.
bool WriteSettingsWithBlock(const char* path, const Location& location, const SettingsBlock& block);

// WriteSettingsWithBlock, saying why a save failed.
SafeFileStatus WriteSettingsWithBlockStatus(const char* path, const Location& location,
                                            const SettingsBlock& block);

#endif
