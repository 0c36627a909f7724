#include "tests/gui/installer/installation.h"

#include <objbase.h>
#include <psapi.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "tests/gui/gui_driver_win32.h"
#include "tests/gui/gui_harness_win32.h"

const char kAppPathsKey[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Dovenar";
const char kUninstallKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Dovenar";

static const DWORD kSetupTimeoutMs = 60000;
static const DWORD kUninstallTimeoutMs = 30000;

// ---- Setup and uninstaller -------------------------------------------------------------

std::string SetupPath()
{
    return Join(Join(BuildDirectory(), "package"), "dovenar-" DOVENAR_VERSION "-setup.exe");
}

int RunSetup(const char* arguments)
{
    std::string line = "\"" + SetupPath() + "\" " + arguments;
    int code = RunCommand(line.c_str(), kSetupTimeoutMs);
    std::printf("  setup %s: exit code %d\n", arguments, code);
    return code;
}

bool UninstallSilently(HKEY root)
{
    std::string command, folder;
    if (!CHECK(ReadRegistryString(root, kUninstallKey, "QuietUninstallString", &command)) ||
        !CHECK(ReadRegistryString(root, kUninstallKey, "InstallLocation", &folder)))
        return false;
    DWORD start = GetTickCount();
    if (!CHECK(RunCommand(command.c_str(), kUninstallTimeoutMs) == 0)) return false;
    // The program folder goes last, after the keys.
    bool done = WaitFor([&] {
        return !RegistryKeyExists(root, kUninstallKey) && GetFileAttributesA(folder.c_str()) == INVALID_FILE_ATTRIBUTES;
    }, kUninstallTimeoutMs);
    std::printf("  silent uninstall finished after %lu ms\n", GetTickCount() - start);
    return CHECK(done);
}

struct CaptionSearch {
    const char* caption;
    HWND found;
};

static BOOL CALLBACK MatchCaption(HWND window, LPARAM context)
{
    CaptionSearch* search = reinterpret_cast<CaptionSearch*>(context);
    char text[256];
    if (!IsWindowVisible(window) || !GetWindowTextA(window, text, sizeof text)) return TRUE;
    if (std::strncmp(text, search->caption, std::strlen(search->caption)) != 0) return TRUE;
    search->found = window;
    return FALSE;
}

HWND WaitForWindowCaption(const char* caption, DWORD timeoutMs)
{
    CaptionSearch search = {caption, nullptr};
    WaitFor([&] {
        EnumWindows(MatchCaption, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    }, timeoutMs);
    return search.found;
}

HWND WizardPage(HWND wizard) { return FindWindowExA(wizard, nullptr, "#32770", nullptr); }

struct DescendantSearch {
    const char* windowClass;
    const char* text;  // NULL: any
    HWND found;
};

static BOOL CALLBACK MatchDescendant(HWND window, LPARAM context)
{
    DescendantSearch* search = reinterpret_cast<DescendantSearch*>(context);
    char name[64], text[256];
    GetClassNameOf(window, name, sizeof name);
    if (lstrcmpiA(name, search->windowClass) != 0 || !IsWindowVisible(window)) return TRUE;
    if (search->text) {
        GetText(window, text, sizeof text);
        if (std::strcmp(text, search->text) != 0) return TRUE;
    }
    search->found = window;
    return FALSE;
}

HWND FindDescendant(HWND window, const char* windowClass, const char* text)
{
    DescendantSearch search = {windowClass, text, nullptr};
    EnumChildWindows(window, MatchDescendant, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HANDLE OpenWindowProcess(HWND window)
{
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    return id ? OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, id) : nullptr;
}

// ---- Registry, folders, files -------------------------------------------------------------

bool ReadRegistryString(HKEY root, const char* key, const char* value, std::string* text)
{
    text->clear();
    HKEY opened;
    if (RegOpenKeyExA(root, key, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return false;
    char buffer[2048];
    DWORD size = sizeof buffer - 1, type = 0;
    LONG status = RegQueryValueExA(opened, value, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(opened);
    if (status != ERROR_SUCCESS || type != REG_SZ) return false;
    buffer[size] = '\0';
    *text = buffer;
    return true;
}

bool RegistryKeyExists(HKEY root, const char* key)
{
    HKEY opened;
    if (RegOpenKeyExA(root, key, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return false;
    RegCloseKey(opened);
    return true;
}

std::string KnownFolder(int csidl)
{
    char path[MAX_PATH];
    if (SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK) return "";
    return path;
}

std::string Join(const std::string& directory, const char* name) { return directory + "\\" + name; }

std::vector<std::string> FileNamesIn(const std::string& directory)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(Join(directory, "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

bool SameFileBytes(const std::string& a, const std::string& b)
{
    std::vector<unsigned char> first, second;
    return ReadFileBytes(a.c_str(), &first) && ReadFileBytes(b.c_str(), &second) && first == second;
}

std::string SourceFile(const char* relative)
{
    std::string path = "Z:" DOVENAR_SOURCE_DIR;  // the Unix root is Z: in Wine
    std::replace(path.begin(), path.end(), '/', '\\');
    return Join(path, relative);
}

bool AppendText(const std::string& path, const char* text)
{
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) return false;
    bool ok = std::fputs(text, file) >= 0;
    return std::fclose(file) == 0 && ok;
}

bool ReadShortcut(const std::string& path, Shortcut* shortcut)
{
    CoInitialize(nullptr);
    IShellLinkA* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&link))))
        return false;
    IPersistFile* file = nullptr;
    bool ok = SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)));
    if (ok) {
        wchar_t wide[MAX_PATH];
        MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH);
        ok = SUCCEEDED(file->Load(wide, STGM_READ));
        file->Release();
    }
    char text[MAX_PATH * 2];
    if (ok) {
        text[0] = '\0';
        link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
        shortcut->target = text;
        text[0] = '\0';
        link->GetArguments(text, sizeof text);
        shortcut->arguments = text;
        text[0] = '\0';
        link->GetWorkingDirectory(text, MAX_PATH);
        shortcut->workingDirectory = text;
    }
    link->Release();
    return ok;
}

// ---- Programs ------------------------------------------------------------------------------

std::string VersionString(const std::string& exe, const char* name)
{
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(exe.c_str(), &ignored);
    if (!size) return "";
    std::vector<char> data(size);
    if (!GetFileVersionInfoA(exe.c_str(), 0, size, data.data())) return "";
    // The programs write their strings in US English, Windows Latin-1 (040904E4).
    std::string query = std::string("\\StringFileInfo\\040904E4\\") + name;
    char* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(data.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) || !length) return "";
    return std::string(value);
}

std::string ManifestOf(const std::string& exe)
{
    HMODULE module = LoadLibraryExA(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) return "";
    std::string text;
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));  // RT_MANIFEST
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (bytes) text.assign(bytes, SizeofResource(module, found));
    FreeLibrary(module);
    return text;
}

std::string LoadedCommonControls(HANDLE process)
{
    HMODULE modules[512];
    DWORD needed = 0;
    if (!EnumProcessModules(process, modules, sizeof modules, &needed)) return "";
    DWORD count = std::min<DWORD>(needed / sizeof(HMODULE), sizeof modules / sizeof modules[0]);
    for (DWORD i = 0; i < count; ++i) {
        char path[MAX_PATH];
        if (!GetModuleFileNameExA(process, modules[i], path, sizeof path)) continue;
        const char* base = std::strrchr(path, '\\');
        if (!lstrcmpiA(base ? base + 1 : path, "comctl32.dll")) return path;
    }
    return "";
}
