// Replacing a file so that a failed or interrupted write never leaves it damaged or
// empty: the data go to a temporary file in the same directory first, which is then
// renamed over the old file in one step. Both programs save their files this way: the
// settings, the monthly report and the companion's report.
#ifndef COMMON_SAFE_FILE_H
#define COMMON_SAFE_FILE_H

#include <cstddef>

// The suffix of the temporary file: "<path>.tmp", in the directory of path.
extern const char kSafeFileTempSuffix[];

// Writes size bytes of data to path, replacing what was there. Returns true when the
// whole file was written and is in place. On false the old file (if any) is untouched
// and no temporary file is left behind.
bool WriteFileReplacing(const char* path, const void* data, std::size_t size);

#endif
