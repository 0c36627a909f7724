#include "varkel/report_file.h"

#include <cstdio>

#ifdef _WIN32
// The C runtime's rename refuses an existing target on Windows; MoveFileEx replaces it
// in one step. Declared here so that this file stays free of the Windows headers.
extern "C" __declspec(dllimport) int __stdcall MoveFileExA(const char* from, const char* to,
                                                           unsigned long flags);
static const unsigned long kMoveFileReplaceExisting = 0x1;
static const unsigned long kMoveFileWriteThrough = 0x8;
#endif

static const char kTemporarySuffix[] = ".tmp";
static const std::size_t kMaxPath = 1024;   // temporary suffix included

static bool RenameReplacing(const char* from, const char* to)
{
#ifdef _WIN32
    return MoveFileExA(from, to, kMoveFileReplaceExisting | kMoveFileWriteThrough) != 0;
#else
    return std::rename(from, to) == 0;
#endif
}

bool ReplaceFileContents(const char* path, const void* bytes, std::size_t size)
{
    char temporary[kMaxPath];
    int length = std::snprintf(temporary, sizeof temporary, "%s%s", path, kTemporarySuffix);
    if (length < 0 || (std::size_t)length >= sizeof temporary) return false;

    std::FILE* file = std::fopen(temporary, "wb");
    if (file == nullptr) return false;
    bool written = std::fwrite(bytes, 1, size, file) == size;
    written = std::fflush(file) == 0 && written;
    written = std::fclose(file) == 0 && written;   // a full disk may only show here
    if (written && RenameReplacing(temporary, path)) return true;
    std::remove(temporary);
    return false;
}
