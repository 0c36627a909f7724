#include "common/safe_file.h"

#include <cstdio>
#include <cstring>

#ifdef _WIN32
// The C runtime's rename does not replace an existing file on Windows; MoveFileEx does,
// as one step. Declared here so that this file stays free of the Windows headers.
extern "C" __declspec(dllimport) int __stdcall MoveFileExA(const char* from, const char* to,
                                                           unsigned long flags);
static const unsigned long kMoveFileReplaceExisting = 0x1;
static const unsigned long kMoveFileWriteThrough = 0x8;
#endif

const char kSafeFileTempSuffix[] = ".tmp";

// Longest path accepted, temporary suffix included (paths of the program are < 260).
static const std::size_t kMaxSafePath = 1024;

static bool RenameReplacing(const char* from, const char* to)
{
#ifdef _WIN32
    return MoveFileExA(from, to, kMoveFileReplaceExisting | kMoveFileWriteThrough) != 0;
#else
    return std::rename(from, to) == 0;  // POSIX rename replaces atomically
#endif
}

bool WriteFileReplacing(const char* path, const void* data, std::size_t size)
{
    char tempPath[kMaxSafePath];
    int length = std::snprintf(tempPath, sizeof tempPath, "%s%s", path, kSafeFileTempSuffix);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof tempPath) return false;

    std::FILE* file = std::fopen(tempPath, "wb");
    if (!file) return false;
    bool written = std::fwrite(data, 1, size, file) == size;
    written = std::fflush(file) == 0 && written;
    written = std::fclose(file) == 0 && written;  // a full disk may show only here
    if (written && RenameReplacing(tempPath, path)) return true;
    std::remove(tempPath);
    return false;
}
