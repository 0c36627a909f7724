#include "common/library_search_win32.h"

#include <windows.h>

// Looked up at run time: Windows before 8 (without its 2011 update) lacks the first,
// Windows XP before SP1 the others; where they are missing, nothing else is done.
typedef BOOL(WINAPI* SetDefaultDllDirectoriesFunction)(DWORD);
typedef BOOL(WINAPI* SetDllDirectoryFunction)(LPCWSTR);
typedef BOOL(WINAPI* SetSearchPathModeFunction)(DWORD);

static const DWORD kSearchSystem32 = 0x00000800;          // LOAD_LIBRARY_SEARCH_SYSTEM32
static const DWORD kSafeSearchMode = 0x00000001;          // BASE_SEARCH_PATH_ENABLE_SAFE_SEARCHMODE
static const DWORD kSearchModePermanent = 0x00008000;     // BASE_SEARCH_PATH_PERMANENT

template <typename Function>
static Function KernelFunction(const char* name)
{
    return reinterpret_cast<Function>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), name)));
}

void RestrictLibrarySearch()
{
    // DLLs loaded by name come from the system folder only.
    if (SetDefaultDllDirectoriesFunction setDefault =
            KernelFunction<SetDefaultDllDirectoriesFunction>("SetDefaultDllDirectories"))
        setDefault(kSearchSystem32);
    // The current directory leaves the search order of the older way of loading.
    if (SetDllDirectoryFunction setDirectory = KernelFunction<SetDllDirectoryFunction>("SetDllDirectoryW"))
        setDirectory(L"");
    // A program found by name (SearchPath) is looked for in the current directory last.
    if (SetSearchPathModeFunction setMode = KernelFunction<SetSearchPathModeFunction>("SetSearchPathMode"))
        setMode(kSafeSearchMode | kSearchModePermanent);
}
