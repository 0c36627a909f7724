// Whether a file chosen as the reminders' sound can be played at all: a plain file that
// starts as a WAV file does (a RIFF header of the WAVE form). Portable.
#ifndef DOVENAR_SHELL_WAVE_FILE_H
#define DOVENAR_SHELL_WAVE_FILE_H

// False for a missing file, a folder, a pipe, or a file that is no WAV file.
bool LooksLikeWaveFile(const char* path);

#endif
