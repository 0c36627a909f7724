#include "common/safe_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
// The few calls the C runtime has no word for, declared here so that this file stays
// free of the Windows headers. MoveFileEx replaces an existing file in one step, which
// the C runtime's rename refuses to do.
extern "C" {
__declspec(dllimport) int __stdcall MoveFileExA(const char* from, const char* to, unsigned long flags);
__declspec(dllimport) unsigned long __stdcall GetFileAttributesA(const char* path);
__declspec(dllimport) unsigned long __stdcall GetLastError(void);
__declspec(dllimport) void __stdcall Sleep(unsigned long milliseconds);
__declspec(dllimport) unsigned long __stdcall GetCurrentProcessId(void);
__declspec(dllimport) unsigned long __stdcall GetTickCount(void);
}
static const unsigned long kMoveFileReplaceExisting = 0x1;
static const unsigned long kMoveFileWriteThrough = 0x8;
static const unsigned long kInvalidFileAttributes = 0xFFFFFFFFu;
static const unsigned long kFileAttributeReadOnly = 0x1;
static const unsigned long kFileAttributeDirectory = 0x10;
static const unsigned long kFileAttributeDevice = 0x40;
static const unsigned long kFileAttributeReparsePoint = 0x400;
static const unsigned long kErrorFileNotFound = 2, kErrorPathNotFound = 3;
static const unsigned long kErrorAccessDenied = 5;
static const unsigned long kErrorSharingViolation = 32, kErrorLockViolation = 33;
static const unsigned long kErrorDiskFull = 112;
// Another writer may hold the file for the moment of its own rename: try again briefly.
static const int kRenameAttempts = 40;
static const unsigned long kRenamePauseMs = 25;
#else
#include <unistd.h>
#endif

const char kSafeFileTempSuffix[] = ".tmp";

// Longest path accepted, temporary name included (paths of the programs are < 260).
static const std::size_t kMaxSafePath = 1024;
static const char kTemporaryPrefix[] = "~";
// Names tried for the temporary file before giving up (each is new and random).
static const int kTemporaryNameAttempts = 100;

// ---- Unique names --------------------------------------------------------------------

static std::uint64_t MixBits(std::uint64_t x)   // splitmix64's finaliser
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

static std::uint64_t ProcessNumber()
{
#ifdef _WIN32
    return (std::uint64_t)GetCurrentProcessId() << 32 | GetTickCount();
#else
    return (std::uint64_t)getpid() << 32 | (std::uint64_t)std::clock();
#endif
}

// A name for this process's attempt that no other writer picks at the same moment.
static std::uint64_t NextTemporaryNumber()
{
    static std::uint64_t counter;
    int local = 0;
    std::uint64_t seed = ProcessNumber() ^ (std::uint64_t)std::time(nullptr) << 20 ^
                         (std::uint64_t)(std::uintptr_t)&local;
    return MixBits(seed + 0x9e3779b97f4a7c15ull * ++counter);
}

// ---- Platform steps --------------------------------------------------------------------

#ifdef _WIN32
static SafeFileStatus StatusOfError(int error)
{
    switch (error) {
    case ENOSPC: return kSafeFileNoRoom;
    case EACCES: case EPERM: case EROFS: return kSafeFileNotAllowed;
    case ENOENT: case ENOTDIR: return kSafeFileNoFolder;
    default: return kSafeFileFailed;
    }
}

// A target that is anything but a plain file is not ours to replace.
static SafeFileStatus CheckTarget(const char* path, bool* exists, int* mode)
{
    *mode = 0;
    unsigned long attributes = GetFileAttributesA(path);
    *exists = attributes != kInvalidFileAttributes;
    if (!*exists) return kSafeFileWritten;
    if (attributes & (kFileAttributeDirectory | kFileAttributeDevice | kFileAttributeReparsePoint))
        return kSafeFileNotRegular;
    if (attributes & kFileAttributeReadOnly) return kSafeFileNotAllowed;
    return kSafeFileWritten;
}

static int CreateExclusively(const char* path, int)
{
    // _O_EXCL with _O_CREAT is CREATE_NEW: fails on anything already there, links included.
    return _open(path, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

static bool WriteAll(int file, const unsigned char* data, std::size_t size)
{
    while (size > 0) {
        unsigned int chunk = size > 0x10000000u ? 0x10000000u : (unsigned int)size;
        int written = _write(file, data, chunk);
        if (written <= 0) return false;
        data += written;
        size -= (std::size_t)written;
    }
    return true;
}

static bool FlushToDisk(int file) { return _commit(file) == 0; }
static int CloseFile(int file) { return _close(file); }
static bool KeepMode(int, bool, int) { return true; }

static SafeFileStatus RenameReplacing(const char* from, const char* to)
{
    for (int attempt = 0;; ++attempt) {
        if (MoveFileExA(from, to, kMoveFileReplaceExisting | kMoveFileWriteThrough)) return kSafeFileWritten;
        unsigned long error = GetLastError();
        bool busy = error == kErrorSharingViolation || error == kErrorLockViolation ||
                    error == kErrorAccessDenied;
        if (!busy || attempt + 1 >= kRenameAttempts) {
            if (error == kErrorSharingViolation || error == kErrorLockViolation) return kSafeFileInUse;
            if (error == kErrorAccessDenied) return kSafeFileNotAllowed;
            if (error == kErrorDiskFull) return kSafeFileNoRoom;
            if (error == kErrorFileNotFound || error == kErrorPathNotFound) return kSafeFileNoFolder;
            return kSafeFileFailed;
        }
        Sleep(kRenamePauseMs);
    }
}
#else
static SafeFileStatus StatusOfError(int error)
{
    switch (error) {
    case ENOSPC: case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return kSafeFileNoRoom;
    case EACCES: case EPERM: case EROFS: return kSafeFileNotAllowed;
    case ENOENT: case ENOTDIR: return kSafeFileNoFolder;
    case ETXTBSY: case EBUSY: return kSafeFileInUse;
    default: return kSafeFileFailed;
    }
}

// A target that is anything but a plain file (a link is not followed) is not ours to
// replace; a plain one gives its permission bits to its successor.
static SafeFileStatus CheckTarget(const char* path, bool* exists, int* mode)
{
    struct stat status;
    *mode = 0;
    *exists = lstat(path, &status) == 0;
    if (!*exists) return errno == ENOENT ? kSafeFileWritten : StatusOfError(errno);
    if (!S_ISREG(status.st_mode)) return kSafeFileNotRegular;
    *mode = (int)(status.st_mode & 07777);
    return kSafeFileWritten;
}

static int CreateExclusively(const char* path, int mode)
{
    return open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, (mode_t)mode);
}

static bool WriteAll(int file, const unsigned char* data, std::size_t size)
{
    while (size > 0) {
        ssize_t written = write(file, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = ENOSPC;
            return false;
        }
        data += written;
        size -= (std::size_t)written;
    }
    return true;
}

static bool FlushToDisk(int file) { return fsync(file) == 0 || errno == EINVAL; }
static int CloseFile(int file) { return close(file); }

// The umask applied to a new file; an existing one's bits are set as they were.
static bool KeepMode(int file, bool exists, int mode)
{
    return !exists || fchmod(file, (mode_t)mode) == 0;
}

static SafeFileStatus RenameReplacing(const char* from, const char* to)
{
    return std::rename(from, to) == 0 ? kSafeFileWritten : StatusOfError(errno);
}
#endif

// A permission for new files that the umask then narrows, as any program's files get.
static const int kNewFileMode = 0666;
// The temporary file of an existing one is private until its bits are set.
static const int kPrivateMode = 0600;

SafeFileStatus ReplaceFileSafely(const char* path, const void* data, std::size_t size)
{
    bool exists = false;
    int mode = 0;
    SafeFileStatus status = CheckTarget(path, &exists, &mode);
    if (status != kSafeFileWritten) return status;

    // "~XXXXXXXX.tmp" in the directory of path: no longer than most names it stands in
    // for, so that it fits wherever a path of the program's files fits (259 characters).
    char tempPath[kMaxSafePath];
    const char* slash = std::strrchr(path, '/');
    const char* backslash = std::strrchr(path, '\\');
    if (backslash != nullptr && (slash == nullptr || backslash > slash)) slash = backslash;
    int directoryLength = slash != nullptr ? (int)(slash - path) + 1 : 0;
    int file = -1;
    for (int attempt = 0; attempt < kTemporaryNameAttempts && file < 0; ++attempt) {
        unsigned long long number = (unsigned long long)NextTemporaryNumber();
        int length = std::snprintf(tempPath, sizeof tempPath, "%.*s%s%08lx%s", directoryLength, path,
                                   kTemporaryPrefix, (unsigned long)(number & 0xFFFFFFFFu), kSafeFileTempSuffix);
        if (length < 0 || (std::size_t)length >= sizeof tempPath) return kSafeFileFailed;
        file = CreateExclusively(tempPath, exists ? kPrivateMode : kNewFileMode);
        if (file < 0 && errno != EEXIST) return StatusOfError(errno);
    }
    if (file < 0) return kSafeFileFailed;

    status = kSafeFileWritten;
    if (!WriteAll(file, static_cast<const unsigned char*>(data), size) || !FlushToDisk(file) ||
        !KeepMode(file, exists, mode))
        status = StatusOfError(errno);
    if (CloseFile(file) != 0 && status == kSafeFileWritten) status = StatusOfError(errno);
    if (status == kSafeFileWritten) status = RenameReplacing(tempPath, path);
    if (status != kSafeFileWritten) std::remove(tempPath);
    return status;
}

const char* SafeFileStatusText(SafeFileStatus status)
{
    switch (status) {
    case kSafeFileWritten: return "written";
    case kSafeFileNotRegular: return "it is not a plain file (a folder, device, pipe or link), so it is left alone";
    case kSafeFileInUse: return "another program is using the file (a sharing conflict); try again when it is done";
    case kSafeFileNoRoom: return "the disk is full";
    case kSafeFileNotAllowed: return "the file or its folder may not be written (no permission, or read-only)";
    case kSafeFileNoFolder: return "its folder does not exist";
    case kSafeFileFailed: break;
    }
    return "the file could not be written";
}

bool WriteFileReplacing(const char* path, const void* data, std::size_t size)
{
    return ReplaceFileSafely(path, data, size) == kSafeFileWritten;
}
