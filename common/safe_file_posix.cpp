// The POSIX steps of a file's replacement (see safe_file_platform.h).
#include "common/safe_file_platform.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

SafeFileStatus SafeFileStatusOfError(int error)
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
SafeFileStatus CheckReplacedTarget(const char* path, bool* exists, int* mode)
{
    struct stat status;
    *mode = 0;
    *exists = lstat(path, &status) == 0;
    if (!*exists) return errno == ENOENT ? kSafeFileWritten : SafeFileStatusOfError(errno);
    if (!S_ISREG(status.st_mode)) return kSafeFileNotRegular;
    *mode = (int)(status.st_mode & 07777);
    return kSafeFileWritten;
}

void TreatFileSizeLimitAsFullDisk()
{
    // Ignored, the signal no longer ends the process: the write fails with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
}

int CreateFileExclusively(const char* path, int mode)
{
    TreatFileSizeLimitAsFullDisk();
    return open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, (mode_t)mode);
}

bool WriteAllBytes(int file, const unsigned char* data, std::size_t size)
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

bool FlushFileToDisk(int file) { return fsync(file) == 0 || errno == EINVAL; }
int CloseWrittenFile(int file) { return close(file); }

// The umask applied to a new file; an existing one's bits are set as they were.
bool KeepFileMode(int file, bool exists, int mode)
{
    return !exists || fchmod(file, (mode_t)mode) == 0;
}

SafeFileStatus RenameReplacing(const char* from, const char* to)
{
    return std::rename(from, to) == 0 ? kSafeFileWritten : SafeFileStatusOfError(errno);
}

std::uint64_t ProcessNumber() { return (std::uint64_t)getpid() << 32 | (std::uint64_t)std::clock(); }

std::FILE* OpenPlainFileToRead(const char* path, bool* notPlain)
{
    *notPlain = false;
    // Without waiting: a pipe opened to read would wait for a writer.
    int file = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return nullptr;
    struct stat status;
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        *notPlain = true;
        close(file);
        return nullptr;
    }
    fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK);
    std::FILE* stream = fdopen(file, "rb");
    if (stream == nullptr) close(file);
    return stream;
}
