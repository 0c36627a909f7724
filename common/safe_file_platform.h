// The steps of a file's replacement (common/safe_file.cpp) that differ between systems:
// common/safe_file_posix.cpp for the native tools and tests, common/safe_file_win32.cpp
// for the programs. Each reports a failure through errno, as the C library does.
#ifndef COMMON_SAFE_FILE_PLATFORM_H
#define COMMON_SAFE_FILE_PLATFORM_H

#include "common/safe_file.h"

#include <cstddef>
#include <cstdint>

// What an errno value means for the user.
SafeFileStatus SafeFileStatusOfError(int error);

// Whether path exists, and whether it is a plain file that may be replaced (a link is
// not followed); a plain one's permission bits in *mode, to be kept.
SafeFileStatus CheckReplacedTarget(const char* path, bool* exists, int* mode);

// A new file at path, created exclusively (never opening or following anything there);
// -1 with errno (EEXIST when the name is taken).
int CreateFileExclusively(const char* path, int mode);

// Writes all of data; false with errno set (a full disk or a file size limit: ENOSPC or
// EFBIG).
bool WriteAllBytes(int file, const unsigned char* data, std::size_t size);

bool FlushFileToDisk(int file);
int CloseWrittenFile(int file);

// The new file gets the permission bits of the one it replaces.
bool KeepFileMode(int file, bool exists, int mode);

// Renames from over to in one step.
SafeFileStatus RenameReplacing(const char* from, const char* to);

// A number that differs between processes and moments, for unique names.
std::uint64_t ProcessNumber();

#endif
