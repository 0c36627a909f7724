#include "dovenar/shell/file_lock.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#include <sys/locking.h>
extern "C" __declspec(dllimport) void __stdcall Sleep(unsigned long milliseconds);
#else
#include <time.h>
#include <unistd.h>
#endif

const char kFileLockSuffix[] = ".lock";

static const int kMaxLockPath = 1024;
static const int kLockPauseMs = 20;   // between two tries while another program holds it

static void Pause(int milliseconds)
{
#ifdef _WIN32
    Sleep((unsigned long)milliseconds);
#else
    struct timespec pause = {0, milliseconds * 1000000L};
    nanosleep(&pause, nullptr);
#endif
}

#ifdef _WIN32
static int OpenLockFile(const char* path)
{
    return _open(path, _O_RDWR | _O_CREAT | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

// The first byte of the lock file, locked by the system for this process (LockFile).
static bool TryLock(int file)
{
    _lseek(file, 0, SEEK_SET);
    return _locking(file, _LK_NBLCK, 1) == 0;
}

static void Unlock(int file)
{
    _lseek(file, 0, SEEK_SET);
    _locking(file, _LK_UNLCK, 1);
    _close(file);
}
#else
static int OpenLockFile(const char* path)
{
    return open(path, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
}

static bool TryLock(int file)
{
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    return fcntl(file, F_SETLK, &whole) == 0;
}

static void Unlock(int file)
{
    close(file);   // closing lets go of the process's locks on it
}
#endif

FileLockStatus LockFileBeside(const char* path, int waitMs, FileLock* lock)
{
    lock->handle = -1;
    char lockPath[kMaxLockPath];
    int length = std::snprintf(lockPath, sizeof lockPath, "%s%s", path, kFileLockSuffix);
    if (length < 0 || length >= (int)sizeof lockPath) return kFileLockFailed;
    int file = OpenLockFile(lockPath);
    if (file < 0) return errno == EACCES || errno == EPERM || errno == EROFS ? kFileLockNotAllowed : kFileLockFailed;
    for (int waited = 0;; waited += kLockPauseMs) {
        if (TryLock(file)) {
            lock->handle = file;
            return kFileLockTaken;
        }
        if (waited >= waitMs) break;
        Pause(kLockPauseMs);
    }
#ifdef _WIN32
    _close(file);
#else
    close(file);
#endif
    return kFileLockBusy;
}

void UnlockFileBeside(FileLock* lock)
{
    if (lock->handle >= 0) Unlock(lock->handle);
    lock->handle = -1;
}
