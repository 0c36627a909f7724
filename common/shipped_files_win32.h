// The files shipped with a program (the manual, the pages of the author page): the
// folder of the running program file, where an installation puts them, and opening one
// with the program the system has for it. Shared by both programs.
#pragma once

#include <windows.h>
#include <shellapi.h>

// The folder of the program file itself ("C:\Program Files\Dovenar"); false when the
// path does not fit `size` bytes or has no folder part.
bool ProgramFileFolder(char* folder, DWORD size);

// ShellExecute's results up to this are errors; SE_ERR_NOASSOC: no program opens the file.
static const INT_PTR kShellExecuteFailure = 32;
static const INT_PTR kShellNoAssociation = SE_ERR_NOASSOC;

// Opens `document` (run in `folder`, which may be null) with the program the system has
// for it, asking nothing of the user where there is none (no "Open with" box). Returns
// ShellExecute's result: above kShellExecuteFailure when the program started.
INT_PTR OpenWithDefaultProgram(HWND owner, const char* document, const char* folder);
