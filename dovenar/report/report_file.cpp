#include "dovenar/report/report_file.h"

#include <cstdio>

#ifdef _WIN32
// The C runtime's rename does not replace an existing file on Windows; MoveFileEx does,
// in one step. Declared here so that this file stays free of the Windows headers.
extern "C" __declspec(dllimport) int __stdcall MoveFileExA(const char* from, const char* to,
                                                           unsigned long flags);
static const unsigned long kMoveFileReplaceExisting = 0x1;
static const unsigned long kMoveFileWriteThrough = 0x8;
#endif

static const char kTemporarySuffix[] = ".tmp";
static const size_t kLongestPath = 1024;   // bytes, suffix included

static bool RenameReplacing(const char* from, const char* to)
{
#ifdef _WIN32
    return MoveFileExA(from, to, kMoveFileReplaceExisting | kMoveFileWriteThrough) != 0;
#else
    return std::rename(from, to) == 0;
#endif
}

bool WriteReportFile(const char* path, const char* bytes, size_t size)
{
    char temporary[kLongestPath];
    int length = std::snprintf(temporary, sizeof temporary, "%s%s", path, kTemporarySuffix);
    if (length < 0 || (size_t)length >= sizeof temporary) return false;
    std::FILE* file = std::fopen(temporary, "wb");
    if (file == nullptr) return false;
    bool written = std::fwrite(bytes, 1, size, file) == size;
    written = std::fflush(file) == 0 && written;
    written = std::fclose(file) == 0 && written;   // a full disk may show only here
    if (written && RenameReplacing(temporary, path)) return true;
    std::remove(temporary);
    return false;
}
