#include "common/safe_file.h"

#include "common/safe_file_platform.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

const char kSafeFileTempSuffix[] = ".tmp";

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

// A name for this process's attempt that no other writer picks at the same moment.
static std::uint64_t NextTemporaryNumber()
{
    static std::uint64_t counter;
    int local = 0;
    std::uint64_t seed = ProcessNumber() ^ (std::uint64_t)std::time(nullptr) << 20 ^
                         (std::uint64_t)(std::uintptr_t)&local;
    return MixBits(seed + 0x9e3779b97f4a7c15ull * ++counter);
}

// A permission for new files that the umask then narrows, as any program's files get.
static const int kNewFileMode = 0666;
// The temporary file of an existing one is private until its bits are set.
static const int kPrivateMode = 0600;

SafeFileStatus BeginFileReplacement(const char* path, SafeFileReplacement* replacement)
{
    replacement->file = -1;
    replacement->status = kSafeFileFailed;
    int pathLength = std::snprintf(replacement->path, sizeof replacement->path, "%s", path);
    if (pathLength < 0 || (std::size_t)pathLength >= sizeof replacement->path) return kSafeFileFailed;
    SafeFileStatus status = CheckReplacedTarget(path, &replacement->exists, &replacement->mode);
    if (status != kSafeFileWritten) return replacement->status = status;

    // "~XXXXXXXX.tmp" in the directory of path: no longer than most names it stands in
    // for, so that it fits wherever a path of the program's files fits (259 characters).
    char* tempPath = replacement->tempPath;
    const char* slash = std::strrchr(path, '/');
    const char* backslash = std::strrchr(path, '\\');
    if (backslash != nullptr && (slash == nullptr || backslash > slash)) slash = backslash;
    int directoryLength = slash != nullptr ? (int)(slash - path) + 1 : 0;
    int file = -1;
    for (int attempt = 0; attempt < kTemporaryNameAttempts && file < 0; ++attempt) {
        unsigned long long number = (unsigned long long)NextTemporaryNumber();
        int length = std::snprintf(tempPath, kMaxSafePath, "%.*s%s%08lx%s", directoryLength, path,
                                   kTemporaryPrefix, (unsigned long)(number & 0xFFFFFFFFu), kSafeFileTempSuffix);
        if (length < 0 || (std::size_t)length >= kMaxSafePath) return kSafeFileFailed;
        file = CreateFileExclusively(tempPath, replacement->exists ? kPrivateMode : kNewFileMode);
        if (file < 0 && errno != EEXIST) return replacement->status = SafeFileStatusOfError(errno);
    }
    if (file < 0) return kSafeFileFailed;
    replacement->file = file;
    return replacement->status = kSafeFileWritten;
}

void WriteFileReplacement(SafeFileReplacement* replacement, const void* data, std::size_t size)
{
    if (replacement->file < 0 || replacement->status != kSafeFileWritten) return;
    if (!WriteAllBytes(replacement->file, static_cast<const unsigned char*>(data), size))
        replacement->status = SafeFileStatusOfError(errno);
}

SafeFileStatus FinishFileReplacement(SafeFileReplacement* replacement)
{
    if (replacement->file < 0) return replacement->status;
    SafeFileStatus status = replacement->status;
    if (status == kSafeFileWritten &&
        (!FlushFileToDisk(replacement->file) || !KeepFileMode(replacement->file, replacement->exists, replacement->mode)))
        status = SafeFileStatusOfError(errno);
    if (CloseWrittenFile(replacement->file) != 0 && status == kSafeFileWritten) status = SafeFileStatusOfError(errno);
    replacement->file = -1;
    if (status == kSafeFileWritten) status = RenameReplacing(replacement->tempPath, replacement->path);
    if (status != kSafeFileWritten) std::remove(replacement->tempPath);
    return replacement->status = status;
}

void AbandonFileReplacement(SafeFileReplacement* replacement)
{
    if (replacement->file < 0) return;
    CloseWrittenFile(replacement->file);
    replacement->file = -1;
    std::remove(replacement->tempPath);
}

SafeFileStatus ReplaceFileSafely(const char* path, const void* data, std::size_t size)
{
    SafeFileReplacement replacement;
    SafeFileStatus status = BeginFileReplacement(path, &replacement);
    if (status != kSafeFileWritten) return status;
    WriteFileReplacement(&replacement, data, size);
    return FinishFileReplacement(&replacement);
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
