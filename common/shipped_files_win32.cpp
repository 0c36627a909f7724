#include "common/shipped_files_win32.h"

#include "common/file_url.h"

#include <shellapi.h>
#include <shlwapi.h>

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

// The program class of a document's kind: the user's own choice where the system keeps
// one (Windows 8 on), else the class HKEY_CLASSES_ROOT names for the extension.
static bool DocumentClass(const char* extension, char* kind, DWORD size)
{
    // ASSOCSTR_PROGID, which the headers declare only for Vista on; older systems refuse it.
    static const ASSOCSTR kAssocProgId = static_cast<ASSOCSTR>(20);
    DWORD length = size;
    if (AssocQueryStringA(ASSOCF_NOTRUNCATE, kAssocProgId, extension, nullptr, kind, &length) == S_OK &&
        kind[0] != '\0')
        return true;
    LONG bytes = (LONG)size;
    return RegQueryValueA(HKEY_CLASSES_ROOT, extension, kind, &bytes) == ERROR_SUCCESS && kind[0] != '\0';
}

INT_PTR OpenAtSection(HWND owner, const char* document, const char* section)
{
    static const DWORD kClassNameSize = 256;
    char folder[MAX_PATH], url[3 * MAX_PATH + 128], kind[kClassNameSize];
    const char* extension = std::strrchr(document, '.');
    const char* slash = std::strrchr(document, '\\');
    std::size_t folderLength = slash != nullptr ? (std::size_t)(slash - document) : 0;
    if (extension != nullptr && slash != nullptr && folderLength < sizeof folder) {
        std::memcpy(folder, document, folderLength);
        folder[folderLength] = '\0';
    }
    if (extension != nullptr && slash != nullptr && folderLength < sizeof folder &&
        MakeFileUrlAtSection(folder, slash + 1, section, url, sizeof url) &&
        DocumentClass(extension, kind, sizeof kind)) {
        // The class's own command, given the address where it would be given the file.
        SHELLEXECUTEINFOA request;
        std::memset(&request, 0, sizeof request);
        request.cbSize = sizeof request;
        request.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_CLASSNAME;
        request.hwnd = owner;
        request.lpVerb = "open";
        request.lpFile = url;
        request.lpClass = kind;
        request.nShow = SW_SHOWNORMAL;
        if (ShellExecuteExA(&request) && reinterpret_cast<INT_PTR>(request.hInstApp) > kShellExecuteFailure)
            return reinterpret_cast<INT_PTR>(request.hInstApp);
    }
    return OpenWithDefaultProgram(owner, document, nullptr);
}
