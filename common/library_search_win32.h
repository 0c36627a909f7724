// Where the programs let Windows look for the DLLs and programs they load or start:
// never in the current directory or another folder a user may write to (a data
// directory shared by every user, a download folder), only in the system's.
#pragma once

// Call first thing in WinMain, before anything loads a DLL or starts a program.
void RestrictLibrarySearch();
