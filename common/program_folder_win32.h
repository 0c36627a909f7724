// The folder of the running program file itself ("C:\Program Files\Dovenar"), where an
// installation puts the manual and the pages shipped with the program.
#pragma once

#include <windows.h>

// False when the path does not fit `size` bytes or has no folder part.
bool ProgramFileFolder(char* folder, DWORD size);
