#include "common/shipped_files_win32.h"

#include <shellapi.h>

#include <cstring>

bool ProgramFileFolder(char* folder, DWORD size)
{
    DWORD length = GetModuleFileNameA(nullptr, folder, size);
    if (length == 0 || length >= size) return false;
    char* slash = std::strrchr(folder, '\\');
    if (slash == nullptr) return false;
    *slash = '\0';
    return true;
}

INT_PTR OpenWithDefaultProgram(HWND owner, const char* document, const char* folder)
{
    SHELLEXECUTEINFOA request;
    std::memset(&request, 0, sizeof request);
    request.cbSize = sizeof request;
    request.fMask = SEE_MASK_FLAG_NO_UI;
    request.hwnd = owner;
    request.lpVerb = "open";
    request.lpFile = document;
    request.lpDirectory = folder;
    request.nShow = SW_SHOWNORMAL;
    if (!ShellExecuteExA(&request) && reinterpret_cast<INT_PTR>(request.hInstApp) > kShellExecuteFailure) return 0;
    return reinterpret_cast<INT_PTR>(request.hInstApp);
}
