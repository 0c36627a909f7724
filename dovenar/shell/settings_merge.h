// Which settings a program may write. Several copies of the program may run at once,
// each with the settings it read at start: a copy writes only what its user changed in
// it, over what the file holds by then, so that one copy never puts back old values over
// newer ones another copy saved. The settings fall into three parts, each taken whole:
// the place (name, latitude, longitude), the time zone (the record's hours and the
// block's zone name or offset), and the rest of the block. Portable.
#ifndef DOVENAR_SHELL_SETTINGS_MERGE_H
#define DOVENAR_SHELL_SETTINGS_MERGE_H

#include "common/location.h"
#include "common/safe_file.h"
#include "common/settings_block.h"

// What the settings file holds: the place record and the block after it.
struct StoredSettings {
    Location location;
    SettingsBlock block;
};

// Whether a part differs from `base` (what this copy read at start or wrote last) in
// `mine`. Names compare up to their NUL, numbers bit for bit.
bool PlaceChanged(const StoredSettings& base, const StoredSettings& mine);
bool TimeZoneChanged(const StoredSettings& base, const StoredSettings& mine);
bool OtherSettingsChanged(const StoredSettings& base, const StoredSettings& mine);

// What to write: `onDisk` (the file as it is now) with the parts that changed from
// `base` to `mine` taken from `mine`. Returns false, leaving *merged alone, when no part
// changed and so nothing is to be written.
bool MergeChangedSettings(const StoredSettings& base, const StoredSettings& mine, const StoredSettings& onDisk,
                          StoredSettings* merged);

// Saves this copy's settings `mine` to the file at `path`: the file is read again, as
// another copy may have saved it since, and only the parts changed from *saved (what
// this copy read or wrote last) go over it; a first run (no file yet) writes its
// settings all the same. On a write *saved becomes `mine`. kSafeFileWritten also when
// nothing was to be written.
SafeFileStatus SaveChangedSettings(const char* path, const StoredSettings& mine, StoredSettings* saved);

#endif
