// Replacing a file so that a failed or interrupted write never leaves it damaged or
// empty: the data go to a temporary file of a name of its own in the same directory
// first, created there exclusively (it never opens or follows anything already there),
// which is then renamed over the old file in one step. Two writers at once each have
// their own temporary file, so the file ends up as one of theirs, never a mixture. Both
// programs save their files this way: the settings, the town list, the monthly report
// and the companion's report.
#ifndef COMMON_SAFE_FILE_H
#define COMMON_SAFE_FILE_H

#include <cstddef>
#include <cstdio>

// How every temporary file's name ends: "~XXXXXXXX.tmp" (eight hexadecimal digits of
// its own), in the directory of the file it replaces.
extern const char kSafeFileTempSuffix[];

enum SafeFileStatus {
    kSafeFileWritten = 0,
    kSafeFileNotRegular,     // path is a folder, device, pipe or link: left alone
    kSafeFileInUse,          // another program holds the file (a sharing conflict)
    kSafeFileNoRoom,         // the disk (or the user's quota) is full
    kSafeFileNotAllowed,     // the folder or the file may not be written
    kSafeFileNoFolder,       // the folder does not exist
    kSafeFileFailed,         // any other failure, a path too long among them
};

// Writes size bytes of data to path, replacing what was there; a file that exists keeps
// its permission bits. On any status but kSafeFileWritten the old file (if any) is
// untouched and no temporary file is left behind.
SafeFileStatus ReplaceFileSafely(const char* path, const void* data, std::size_t size);

// A write past the process's file size limit (ulimit -f) then fails as on a full disk,
// instead of ending the process (SIGXFSZ) with its temporary file left behind. Called
// by the command-line tools at their start; nothing on Windows, which has no such limit.
void TreatFileSizeLimitAsFullDisk();

// Opens path to read ("rb") when it is a plain file (a link to one is followed); a
// folder, device or pipe is not opened, so that reading never waits for a pipe's other
// end: null with *notPlain true. Null with *notPlain false when it cannot be opened.
std::FILE* OpenPlainFileToRead(const char* path, bool* notPlain);

// Why a write failed, in words for a message ("the disk is full").
const char* SafeFileStatusText(SafeFileStatus status);

// ReplaceFileSafely, true when the whole file was written and is in place.
bool WriteFileReplacing(const char* path, const void* data, std::size_t size);

// The same in steps, for a file written piece by piece (a long town list is copied, not
// held in memory): Begin makes the temporary file, Write adds bytes to it, Finish puts
// it in place of the file (or, on any failure so far, removes it and says why), Abandon
// removes it. Any status but kSafeFileWritten leaves the old file untouched.
const std::size_t kMaxSafePath = 1024;   // longest path accepted, temporary name included
struct SafeFileReplacement {
    int file;                      // the temporary file, open; -1 when none
    bool exists;                   // whether the file to replace exists
    int mode;                      // its permission bits, kept
    SafeFileStatus status;         // the first failure, or kSafeFileWritten
    char path[kMaxSafePath];
    char tempPath[kMaxSafePath];
};
SafeFileStatus BeginFileReplacement(const char* path, SafeFileReplacement* replacement);
void WriteFileReplacement(SafeFileReplacement* replacement, const void* data, std::size_t size);
SafeFileStatus FinishFileReplacement(SafeFileReplacement* replacement);
void AbandonFileReplacement(SafeFileReplacement* replacement);

#endif
