// The Win32 steps of the lock beside a file (see file_lock_platform.h): the file opened
// as itself (FILE_FLAG_OPEN_REPARSE_POINT: a link there is not followed), its first byte
// locked for this process.
#include "dovenar/shell/file_lock_platform.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <sys/locking.h>

static FileLockStatus StatusOfError(DWORD error)
{
    if (error == ERROR_ACCESS_DENIED || error == ERROR_WRITE_PROTECT) return kFileLockNotAllowed;
    return kFileLockFailed;
}

static bool IsPlainFile(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION information;
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &information)) return false;
    return (information.dwFileAttributes &
            (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

FileLockStatus OpenLockFile(const char* path, int* file)
{
    // A folder, a device or a link in its place is named as such, not taken for a
    // missing right (a folder cannot be opened as a file).
    DWORD attributes = GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT)))
        return kFileLockNotRegular;
    const DWORD kAccess = GENERIC_READ | GENERIC_WRITE;
    const DWORD kSharing = FILE_SHARE_READ | FILE_SHARE_WRITE;
    const DWORD kFlags = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT;
    HANDLE opened = CreateFileA(path, kAccess, kSharing, NULL, CREATE_NEW, kFlags, NULL);
    if (opened == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS)
        opened = CreateFileA(path, kAccess, kSharing, NULL, OPEN_EXISTING, kFlags, NULL);
    if (opened == INVALID_HANDLE_VALUE) return StatusOfError(GetLastError());
    if (!IsPlainFile(opened)) {
        CloseHandle(opened);
        return kFileLockNotRegular;
    }
    int descriptor = _open_osfhandle((intptr_t)opened, _O_RDWR | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(opened);
        return kFileLockFailed;
    }
    *file = descriptor;
    return kFileLockTaken;
}

bool TryLock(int file)
{
    _lseek(file, 0, SEEK_SET);
    return _locking(file, _LK_NBLCK, 1) == 0;
}

void CloseLockFile(int file)
{
    _lseek(file, 0, SEEK_SET);
    _locking(file, _LK_UNLCK, 1);
    _close(file);
}

void PauseForLock(int milliseconds) { Sleep((DWORD)milliseconds); }
