#include "dovenar/shell/file_lock.h"

#include "dovenar/shell/file_lock_platform.h"

#include <cstdio>

const char kFileLockSuffix[] = ".lock";

static const int kMaxLockPath = 1024;
static const int kLockPauseMs = 20;   // between two tries while another program holds it

FileLockStatus LockFileBeside(const char* path, int waitMs, FileLock* lock, FileLockWait wait, void* context)
{
    lock->handle = -1;
    char lockPath[kMaxLockPath];
    int length = std::snprintf(lockPath, sizeof lockPath, "%s%s", path, kFileLockSuffix);
    if (length < 0 || length >= (int)sizeof lockPath) return kFileLockFailed;
    int file = -1;
    FileLockStatus opened = OpenLockFile(lockPath, &file);
    if (opened != kFileLockTaken) return opened;
    for (int waited = 0;; waited += kLockPauseMs) {
        if (TryLock(file)) {
            lock->handle = file;
            return kFileLockTaken;
        }
        if (waited >= waitMs) break;
        if (wait != nullptr) wait(waited, context);
        PauseForLock(kLockPauseMs);
    }
    CloseLockFile(file);
    return kFileLockBusy;
}

void UnlockFileBeside(FileLock* lock)
{
    if (lock->handle >= 0) CloseLockFile(lock->handle);
    lock->handle = -1;
}
