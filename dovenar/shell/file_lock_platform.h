// The steps of the lock beside a file (dovenar/shell/file_lock.cpp) that differ between
// systems: file_lock_posix.cpp for the native build, file_lock_win32.cpp for the program.
#ifndef DOVENAR_SHELL_FILE_LOCK_PLATFORM_H
#define DOVENAR_SHELL_FILE_LOCK_PLATFORM_H

#include "dovenar/shell/file_lock.h"

// Opens the lock file at path, creating it exclusively where nothing is; never follows
// a link there. kFileLockTaken with *file open (the lock not yet held), or why not:
// kFileLockNotRegular for a folder, link, pipe or device in its place.
FileLockStatus OpenLockFile(const char* path, int* file);

// Takes the lock on the open lock file without waiting; false when another holds it.
bool TryLock(int file);

// Lets go of the lock (if held) and closes the file.
void CloseLockFile(int file);

// Waits that many milliseconds.
void PauseForLock(int milliseconds);

#endif
