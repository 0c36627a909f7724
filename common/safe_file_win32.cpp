// The Win32 steps of a file's replacement (see safe_file_platform.h). MoveFileEx
// replaces an existing file in one step, which the C runtime's rename refuses to do.
#include "common/safe_file_platform.h"

#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

// Another writer may hold the file for the moment of its own rename: try again briefly.
static const int kRenameAttempts = 40;
static const DWORD kRenamePauseMs = 25;
// The C runtime writes at most this much in one call.
static const std::size_t kLargestWrite = 0x10000000u;

SafeFileStatus SafeFileStatusOfError(int error)
{
    switch (error) {
    case ENOSPC: case EFBIG: return kSafeFileNoRoom;
    case EACCES: case EPERM: case EROFS: return kSafeFileNotAllowed;
    case ENOENT: case ENOTDIR: return kSafeFileNoFolder;
    default: return kSafeFileFailed;
    }
}

// A target that is anything but a plain file is not ours to replace.
SafeFileStatus CheckReplacedTarget(const char* path, bool* exists, int* mode)
{
    *mode = 0;
    DWORD attributes = GetFileAttributesA(path);
    *exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!*exists) return kSafeFileWritten;
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT))
        return kSafeFileNotRegular;
    if (attributes & FILE_ATTRIBUTE_READONLY) return kSafeFileNotAllowed;
    return kSafeFileWritten;
}

int CreateFileExclusively(const char* path, int)
{
    // _O_EXCL with _O_CREAT is CREATE_NEW: fails on anything already there, links included.
    return _open(path, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

bool WriteAllBytes(int file, const unsigned char* data, std::size_t size)
{
    while (size > 0) {
        unsigned int chunk = (unsigned int)(size > kLargestWrite ? kLargestWrite : size);
        int written = _write(file, data, chunk);
        if (written <= 0) return false;
        data += written;
        size -= (std::size_t)written;
    }
    return true;
}

void TreatFileSizeLimitAsFullDisk() {}

bool FlushFileToDisk(int file) { return _commit(file) == 0; }
int CloseWrittenFile(int file) { return _close(file); }
bool KeepFileMode(int, bool, int) { return true; }

SafeFileStatus RenameReplacing(const char* from, const char* to)
{
    for (int attempt = 0;; ++attempt) {
        if (MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return kSafeFileWritten;
        DWORD error = GetLastError();
        bool busy = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
        if (!busy || attempt + 1 >= kRenameAttempts) {
            if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) return kSafeFileInUse;
            if (error == ERROR_ACCESS_DENIED) return kSafeFileNotAllowed;
            if (error == ERROR_DISK_FULL) return kSafeFileNoRoom;
            if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return kSafeFileNoFolder;
            return kSafeFileFailed;
        }
        Sleep(kRenamePauseMs);
    }
}

std::uint64_t ProcessNumber() { return (std::uint64_t)GetCurrentProcessId() << 32 | GetTickCount(); }

std::FILE* OpenPlainFileToRead(const char* path, bool* notPlain)
{
    DWORD attributes = GetFileAttributesA(path);
    *notPlain = attributes != INVALID_FILE_ATTRIBUTES &&
                (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0;
    return *notPlain ? nullptr : std::fopen(path, "rb");
}
