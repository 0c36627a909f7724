// A lock that programs (and copies of one program) take before they change a file, so
// that one reads, changes and replaces the file while the others wait. It is held on a
// lock file beside the file ("<path>.lock"), never on the file itself, which is replaced
// whole by a rename while the lock is held. The lock file stays; it holds no data.
// Portable; the lock ends with the process at the latest.
#ifndef DOVENAR_SHELL_FILE_LOCK_H
#define DOVENAR_SHELL_FILE_LOCK_H

extern const char kFileLockSuffix[];   // ".lock"

enum FileLockStatus {
    kFileLockTaken = 0,
    kFileLockBusy,          // another program held it for all of the wait
    kFileLockNotAllowed,    // the lock file cannot be made (read-only folder, no rights)
    kFileLockNotRegular,    // a folder, link, pipe or device is where the lock file goes
    kFileLockFailed,        // any other failure, a path too long among them
};

struct FileLock {
    int handle;   // the lock file, open while the lock is held; -1 when none
};

// Called now and then while another holder keeps the lock, with the milliseconds waited
// so far: a window keeps answering (and may show the wait).
typedef void (*FileLockWait)(int waitedMs, void* context);

// Takes the lock of path, waiting up to waitMs milliseconds for another holder to let go.
// The lock file is created exclusively where nothing is; whatever is there must be a
// plain file, opened as itself (a link is never followed).
FileLockStatus LockFileBeside(const char* path, int waitMs, FileLock* lock, FileLockWait wait = nullptr,
                              void* context = nullptr);

// Lets go of a lock taken by LockFileBeside (nothing for a lock not taken).
void UnlockFileBeside(FileLock* lock);

#endif
