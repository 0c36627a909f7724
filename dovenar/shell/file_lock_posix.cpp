// The POSIX steps of the lock beside a file (see file_lock_platform.h).
#include "dovenar/shell/file_lock_platform.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

static FileLockStatus StatusOfOpenError(int error)
{
    if (error == ELOOP || error == EISDIR || error == ENXIO || error == ENODEV) return kFileLockNotRegular;
    if (error == EACCES || error == EPERM || error == EROFS) return kFileLockNotAllowed;
    return kFileLockFailed;
}

FileLockStatus OpenLockFile(const char* path, int* file)
{
    // A new one exclusively (a dangling link there is not followed to make its target);
    // else the one there, which must be a plain file (not opened through a link, and
    // without waiting for a pipe's other end).
    const int kFlags = O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    int opened = open(path, kFlags | O_CREAT | O_EXCL, 0666);
    if (opened < 0 && errno == EEXIST) opened = open(path, kFlags);
    if (opened < 0) return StatusOfOpenError(errno);
    struct stat status;
    if (fstat(opened, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(opened);
        return kFileLockNotRegular;
    }
    *file = opened;
    return kFileLockTaken;
}

bool TryLock(int file)
{
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    return fcntl(file, F_SETLK, &whole) == 0;
}

void CloseLockFile(int file)
{
    close(file);   // closing lets go of the process's locks on it
}

void PauseForLock(int milliseconds)
{
    struct timespec pause = {0, milliseconds * 1000000L};
    nanosleep(&pause, nullptr);
}
