// What the installer tests need besides the GUI driver: the setup and the uninstaller
// run silently or as wizards, the registry, the known folders, shortcuts, the version
// resources of a program and the modules a running program has loaded.
#ifndef DOVENAR_TESTS_GUI_INSTALLER_INSTALLATION_H
#define DOVENAR_TESTS_GUI_INSTALLER_INSTALLATION_H

#include <windows.h>

#include <string>
#include <vector>

extern const char kAppPathsKey[];    // under HKLM
extern const char kUninstallKey[];   // under HKLM (all users) or HKCU (one user)

// ---- Setup and uninstaller -------------------------------------------------------------
// "<build>\package\dovenar-<version>-setup.exe".
std::string SetupPath();
// Runs the setup with the arguments (e.g. "/S /CurrentUser") and waits for it; its exit
// code, or -1.
int RunSetup(const char* arguments);
// Runs the uninstaller command line that the installation registered under root
// ("QuietUninstallString") and waits until the uninstallation is complete: the silent
// uninstaller returns at once and finishes from a copy of itself.
bool UninstallSilently(HKEY root);

// A setup or uninstaller unpacks itself before it shows its wizard: slow on a loaded machine.
const DWORD kSetupWindowTimeoutMs = 30000;

// A top-level window of any process whose caption begins with caption, e.g. "Dovenar
// 1.10 Setup" (a wizard adds its page's title, or a space, to it).
HWND WaitForWindowCaption(const char* caption, DWORD timeoutMs = kSetupWindowTimeoutMs);
// The inner page of an NSIS wizard (the child dialog under the buttons).
HWND WizardPage(HWND wizard);
// A visible descendant of window of that class ("Button", "SysTreeView32") with the given
// text ("&" marks included; NULL: any text).
HWND FindDescendant(HWND window, const char* windowClass, const char* text = nullptr);
// The process that owns a window, opened to wait for it; NULL when it cannot be opened.
HANDLE OpenWindowProcess(HWND window);

// ---- Registry, folders, files -------------------------------------------------------------
bool ReadRegistryString(HKEY root, const char* key, const char* value, std::string* text);
bool RegistryKeyExists(HKEY root, const char* key);
// A known folder (CSIDL_COMMON_APPDATA, CSIDL_LOCAL_APPDATA, CSIDL_COMMON_PROGRAMS ...).
std::string KnownFolder(int csidl);
std::string Join(const std::string& directory, const char* name);
// The names of the files (not folders) in a directory, sorted; empty when it is missing.
std::vector<std::string> FileNamesIn(const std::string& directory);
bool SameFileBytes(const std::string& a, const std::string& b);
// A file of the source tree, e.g. "dovenar\\resources\\panim.dat".
std::string SourceFile(const char* relative);
bool AppendText(const std::string& path, const char* text);

struct Shortcut {
    std::string target;
    std::string arguments;
    std::string workingDirectory;
};
bool ReadShortcut(const std::string& path, Shortcut* shortcut);

// ---- Programs ------------------------------------------------------------------------------
// A string of the version resource ("CompanyName", "ProductVersion" ...), "" when absent.
std::string VersionString(const std::string& exe, const char* name);
// The program's application manifest (resource 1 of type 24) as text, "" when absent.
std::string ManifestOf(const std::string& exe);
// The file of the comctl32.dll that the running process has loaded, "" when none.
std::string LoadedCommonControls(HANDLE process);

#endif
